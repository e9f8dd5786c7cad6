/*
 * Runs a character's death from the first frame of the state to the removal of its body. Begin
 * checks achievements, strips the AI, frees the attack slot and empties the hands, then either
 * starts the blink or raises the death event and switches the character off itself. The blink is a
 * routine owned by the game controller, and _flash is the handle by which it is stopped or asked
 * about. PlayAnimation measures the death clip and leaves its length in _timeBeforeFlash, which
 * PlayFlash hands to the routine.
 */
#include "game/combat/states/CharacterState_DEAD.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/ReactionSteps.h"
#include "game/core/Game.h"
#include "game/core/platform/Achievements.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

std::string NameOf(Character* c) { return c ? c->gameObject()->name() : std::string("?"); }

void DisableCollider(Character* c) {
    if (auto* collider = c ? c->GetComponent<eng::Collider>() : nullptr) collider->SetEnabled(false);
}

// The blink's waits run on the engine clock and hold while the game is paused, so a pause never eats
// the warning.
eng::Routine beat(float seconds) {
    co_await eng::Seconds(seconds);
    co_await Game::StopOnPause{};
}

}  // namespace

// The push is only stored for readers of pushVector; nothing here moves the body. The clip is
// started again, and its length measured again with it.
void CharacterState_DEAD::AddPushForce(const eng::Vec3& pushVector) {
    _pushVector = pushVector;
    PlayAnimation();
}

void CharacterState_DEAD::PlayAnimation() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    d->PlayAnimation(CharacterAnimation::DEAD, 0.0f, 0.0f);
    const std::string clip = d->GetAnimationClipName(CharacterAnimation::DEAD, "");
    // The wait before the blink is the length of the clip: 12 frames at 24 fps give 0.5 s. Without
    // a clip, or with a rate of zero, the earlier value stays, and the rate check also keeps the
    // division valid.
    if (const eng::SpriteClip* found = d->GetClipByName(clip); found && found->fps > 0.0f) {
        _timeBeforeFlash = static_cast<float>(found->frameCount()) / found->fps;
        eng::Log::Info("**DEATH LEN =" + clip + " " + std::to_string(_timeBeforeFlash));
    }
}

void CharacterState_DEAD::CheckAchievements() {
    Character* c = character();
    CharacterCommander* commander = c ? c->commander.Get() : nullptr;
    if (!c || !commander || c->faction == Character::Faction::GOOD) return;
    const std::string name = NameOf(c);
    // Both the damager and the last attack may be null; dynamic_cast then gives null and the tests
    // below simply fail. The damager chain grants one achievement at most, but the kick test
    // further down stands apart from it, so one death can earn two.
    auto* damager = dynamic_cast<eng::Reflected*>(commander->GetLastDamagerThatHitMe());
    if (damager && eng::Registry::IsA(*damager, "SeeSawItem")) {
        eng::Log::Info(" DEAD BY SEESAW " + name);
        Achievements::UnlockAchievement("ACHIEVEMENT_02");
    } else if (damager && eng::Registry::IsA(*damager, "RotatingSwingItem")) {
        eng::Log::Info(" DEAD BY ROCKING CHAIR " + name);
        Achievements::UnlockAchievement("ACHIEVEMENT_04");
    } else if (auto* item = dynamic_cast<PickableBreakableItem*>(damager)) {
        Character* dropper = item->dropper.Get();
        // The item counts only if a human player on the good side let go of it; the same item
        // dropped by an AI earns nothing.
        if (dropper && dropper->faction == Character::Faction::GOOD && dropper->commander &&
            dropper->commander->isHuman()) {
            eng::Log::Info(" DEAD BY OGGETTO NUFFEL " + name + " BY " + NameOf(dropper));
            Achievements::UnlockAchievement("ACHIEVEMENT_17");
        }
    }
    const CharacterStats* s = c->stats.Get();
    if (dynamic_cast<CharacterAttack_POLEKICK*>(commander->GetLastAttackSuffered()) && s &&
        s->gameStatsID == "ENEMY_NINJA") {
        eng::Log::Info(" DEAD BY POLEKICK " + name);
        Achievements::UnlockAchievement("ACHIEVEMENT_06");
    }
}

void CharacterState_DEAD::Begin() {
    CharacterState::Begin();
    CheckAchievements();
    Character* c = character();
    if (!c) return;
    if (CharacterCommander* commander = c->commander.Get()) commander->RemoveAI();
    reaction::ReleaseSlot(c);
    reaction::DropHands(c, 1.0f);
    // The death event is raised once on either path: PlayFlash sees to it for characters that are
    // removed, so only the other branch calls it here.
    if (c->destroyOnDeath) {
        PlayFlash();
    } else {
        c->events.CallDeath();
        c->SetEnabled(false);
        DisableCollider(c);
    }
    MakeNavMeshAgentPushableByPlayers(true);
    if (LevelManager::exists() && c->faction == Character::Faction::EVIL) {
        PickablesManager* pm = LevelManager::instance()->pickablesManager();
        if (const CharacterStats* s = c->stats.Get()) {
            // Both rates go up before the drop is spawned, and they go up even for variants whose
            // DropsItemOnDeath says no.
            pm->IncrementHPItemsDropRate(s->hpItemsDropRateIncrementOnDeath);
            pm->IncrementManaItemsDropRate(s->manaItemsDropRateIncrementOnDeath);
        }
        if (DropsItemOnDeath()) CharacterState_HITTED::SpawnItemOnDeath(c);
    }
}

// Both arguments are taken by value, so the routine does not depend on the state that started it.
// The character is looked up again after each wait, because it may have been destroyed in the
// meantime; the remaining steps then do nothing.
eng::Routine CharacterState_DEAD::FlashRoutine(eng::Ref<Character> character, float timeBeforeFlash) {
    if (Character* c = character.Get()) {
        c->events.CallDeath();
        DisableCollider(c);
    }
    co_await eng::EndOfFrame;
    eng::Log::Info("Death flash " + std::to_string(timeBeforeFlash));
    // Adds up frame time until the clip has had its length. A time of zero or less skips the loop
    // and the blink starts right away.
    for (float t = 0.0f; t < timeBeforeFlash;) {
        t += eng::Time::Delta();
        co_await eng::EndOfFrame;
    }
    // The capture by reference holds across the waits because the parameter lives in the
    // coroutine's own frame.
    auto show = [&](bool on) {
        Character* c = character.Get();
        if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->Toggle(on);
    };
    // The blink: one slow beat, then five quick ones.
    show(false);
    co_await beat(0.1f);
    show(true);
    co_await beat(0.1f);
    // Five rounds of 0.05 s off and 0.05 s on add 0.5 s to the 0.2 s of the slow beat, so an
    // unpaused blink takes about 0.7 s after the first wait.
    for (int i = 0; i < 5; ++i) {
        show(false);
        co_await beat(0.05f);
        show(true);
        co_await beat(0.05f);
    }
    show(false);
    if (Character* c = character.Get()) c->gameObject()->SetActive(false);
}

void CharacterState_DEAD::PlayFlash() {
    Game* g = Game::exists() ? Game::instance() : nullptr;
    if (!g) {
        // Nothing to run the blink on: remove the body at once rather than leave it standing forever.
        Character* c = character();
        // A body that is already switched off is left alone, so this path does not raise the death
        // event for it again.
        if (!c || !c->gameObject()->activeSelf()) return;
        eng::Log::Warning("Death flash without a game controller: " + NameOf(c) + " removed at once");
        c->events.CallDeath();
        DisableCollider(c);
        c->gameObject()->SetActive(false);
        return;
    }
    // Any earlier blink is stopped first, since _flash can track only one. The time is copied into
    // the new routine, so a later SetTimeBeforeFlash does not reach a blink already running.
    StopFlash();
    _flash = g->StartRoutine(FlashRoutine(eng::Ref<Character>(character()), _timeBeforeFlash));
}

void CharacterState_DEAD::StopFlash() {
    // Only the routine ends. If it is stopped during an off beat the drawer stays hidden until
    // VisibilityToggle or a new blink shows it.
    if (eng::Routines::IsRunning(_flash)) eng::Routines::Stop(_flash);
}

void CharacterState_DEAD::VisibilityToggle(bool on) {
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->Toggle(on);
}

static const auto kReg = eng::Register<CharacterState_DEAD, CharacterState>("CharacterState_DEAD");

}  // namespace zot
