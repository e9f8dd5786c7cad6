/*
 * Keeps a hero standing and picks which idle clip he shows. InitAnimations chooses the clip on
 * entry; Update then tries to catch tossed items, may play the head flip, runs the base idle and
 * settles him on the ground. Catching or the base update can move him to another state, so Update
 * checks twice that it is still current. The head flip and the re-seating both read _stateTime.
 */
#include "game/heroes/shared/CharacterState_IDLE_PLAYER.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

// Adrenaline of exactly 0.5 already gives the fighting clip; a hero without stats stays calm.
std::string CharacterState_IDLE_PLAYER::CalmOrFightClip() const {
    Character* c = character();
    CharacterStats* stats = c ? c->stats.Get() : nullptr;
    return stats && stats->adrenaline >= FIGHT_ADRENALINE ? "idle_fight" : "idle";
}

void CharacterState_IDLE_PLAYER::PlayIdleClip(const std::string& clip) {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    d->SetAnimationClipName(CharacterAnimation::IDLE, clip, false);
    d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

void CharacterState_IDLE_PLAYER::InitAnimations() {
    Character* c = character();
    // Sneaking keeps whatever idle clip the stealth set-up chose.
    if (c && c->interactions && c->interactions->stealthMode) {
        CharacterState_IDLE::InitAnimations();
        return;
    }
    // The clip name has to be set before the base initialises, so that the base works with the
    // right one.
    SelectAnimation();
    CharacterState_IDLE::InitAnimations();
    if (LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        _hasFlipHeadAnimation = c && (c == lm->quab.Get() || c == lm->orvanel.Get());
    }
}

void CharacterState_IDLE_PLAYER::SelectAnimation() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    // Set first as the default; the catching clip below replaces it while items are in the air.
    d->SetAnimationClipName(CharacterAnimation::IDLE, CalmOrFightClip(), false);
    // Items he tossed up are still in the air: he looks up to catch them.
    if (c->interactions && c->interactions->throwedItemsInAir()) {
        d->SetAnimationClipName(CharacterAnimation::IDLE, "idle_catch", false);
        _lookingInAir = true;
    }
}

void CharacterState_IDLE_PLAYER::ListenItemsToReCatch() {
    Character* c = character();
    if (c && c->interactions) c->interactions->ListenItemsToReCatch();
}

void CharacterState_IDLE_PLAYER::UpdateLookingInAir() {
    if (!_lookingInAir) return;
    _lookingInAirTime += eng::Time::Delta();
    if (_lookingInAirTime <= LOOKING_IN_AIR_TIME) return;
    // Whatever became of the tossed items, he stops looking up for them.
    PlayIdleClip(CalmOrFightClip());
    _lookingInAirTime = 0.0f;
    _lookingInAir = false;
    Character* c = character();
    // Without this the next SelectAnimation would make him look up again for the same toss.
    if (c && c->interactions) c->interactions->SetThrowedItemsInAir(false);
}

void CharacterState_IDLE_PLAYER::UpdateAlternativeIdles() {
    if (!_hasFlipHeadAnimation) return;
    // The limit is drawn anew on each update, so the flip cannot come in the first 3 seconds and
    // tends to come well before 20.
    if (_stateTime <= static_cast<float>(eng::Random::Int(3, 20))) return;
    if (!_lookingInAir) PlayIdleClip("idleHeadFlip");
    // Used up even when he was looking up and the clip was skipped.
    _hasFlipHeadAnimation = false;
}

void CharacterState_IDLE_PLAYER::Update() {
    CharacterStateMachine* m = stateMachine();
    ListenItemsToReCatch();
    // If a catch has put him in another state, going on would play idle clips over it.
    if (!m || m->currentState() != this) return;
    UpdateAlternativeIdles();
    CharacterState_IDLE::Update();
    if (m->currentState() != this) return;
    SnapOnGroundNavMesh(5.0f, 1.0f);
    Character* c = character();
    if (!c) return;
    const bool human = c->commander && c->commander->isHuman();
    if (!human && _stateTime > CPU_RESEAT_TIME) {
        c->transform()->SetPosition(Utils::GetNavMeshPoint(c->GetPosition(), 10.0f));
        c->ToggleNavMeshAgent(true);
        // Restarting the clock spaces out the re-seating, and also puts off a head flip still to
        // come.
        _stateTime = 0.0f;
    }
    UpdateLookingInAir();
}

static const auto kReg = eng::Register<CharacterState_IDLE_PLAYER, CharacterState_IDLE>("CharacterState_IDLE_PLAYER");

}  // namespace zot
