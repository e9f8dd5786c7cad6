/*
 * Drives the alien's mood and decides from it how much of a blow gets through. GoMad schedules
 * GoReset and GoReset schedules GoDefault, where the chain rests; GoWaitNextPhase is the boss's
 * side path, which also leads to GoDefault. Each change sets the mood, plugs the matching chart
 * and updates the looks, while FilterAttackDamage reads mentalState and interPhase to pass, reduce
 * or parry the damage. One routine handle carries the pending change, so a new one replaces the
 * old.
 */
#include "game/enemies/alien/CharacterStats_ALIEN.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEmitter.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/combat/CharacterAttack.h"
#include "game/core/Game.h"
#include "game/core/GameStats.h"
#include "game/enemies/alien/CharacterDrawer_ALIEN.h"
#include "game/fx/ZotGFXS.h"
#include "game/props/Placement.h"
#include "game/ui/hud/HUDTextBalloon.h"

namespace zot {

using Self = CharacterStats_ALIEN;
using MS = Self::MENTAL_STATE;

namespace {
constexpr const char* kParryFX = "FXs/ParryFX_Alien";
constexpr const char* kParryBigFX = "FXs/ParryBigFX_Alien";
constexpr float kParryHeight = 2.5f;
}  // namespace

Self* Self::Get(Character* character) { return character ? dynamic_cast<Self*>(character->stats.Get()) : nullptr; }

CharacterDrawer_ALIEN* Self::alienDrawer() const {
    Character* me = character();
    return me ? dynamic_cast<CharacterDrawer_ALIEN*>(me->drawer.Get()) : nullptr;
}

void Self::PlugChart(const char* name) {
    Character* me = character();
    if (CharacterCommander* c = me ? me->commander.Get() : nullptr) c->PlugAI(name);
}

// The pending change is stopped before the next is started. Without that, a boss sent into its
// phase pause mid-rage would still get the rage's own GoReset later. With no Game nothing is
// scheduled and the mood stays as it is.
void Self::Delay(MentalState goMental, float duration) {
    Game* game = Game::exists() ? Game::instance() : nullptr;
    if (!game) return;
    game->StopRoutine(_mentalStateCR);
    _mentalStateCR = game->StartRoutine(ChangeMentalStateDelay(eng::Ref<Self>(this), std::move(goMental), duration));
}

eng::Routine Self::ChangeMentalStateDelay(eng::Ref<Self> self, MentalState goMental, float duration) {
    co_await Game::WaitForSecondsWithPause(duration);
    if (Self* s = self.Get(); s && goMental) goMental(*s);
}

// The reel and the rage share one timer: by default 2 + 4 = 6 seconds until GoReset.
void Self::GoMad() {
    mentalState = MS::MAD;
    PlugChart("EnemyAlien/Mad");
    Delay([](Self& s) { s.GoReset(); }, preMadDuration + madDuration);
    if (CharacterDrawer_ALIEN* d = alienDrawer()) {
        d->ShieldEffect(true);
        d->ElectricityEffect(true, false, true);
    }
    if (HasTag(TAGS::BOSS)) ClampInCamera(true);
    if (!madSentences.empty()) {
        // The drawn entry serves as the balloon's message and as the last part of the sound path,
        // so a new sentence needs a matching sound event.
        const std::string& sentence = madSentences[eng::Random::Int(0, static_cast<int>(madSentences.size()))];
        HUDTextBalloon::ShowMessage(sentence, character(), eng::Vec3::up() * 3.666f,
                                    "event:/Characters/Enemies/EnemieBase/Grunts/" + sentence, false);
    }
    if (SoundEmitter* s = madSfx.Get()) s->Play();
    targetTypeForOtherAIs = TARGET_TYPE::BUSY;
}

// The open window: FilterAttackDamage passes blows on in this mood unless the boss is between
// phases. A boss's camera clamp is left on here and is released by GoDefault.
void Self::GoReset() {
    mentalState = MS::RESET;
    PlugChart("EnemyAlien/Reset");
    Delay([](Self& s) { s.GoDefault(); }, resetDuration);
    if (CharacterDrawer_ALIEN* d = alienDrawer()) {
        d->ShieldEffect(false);
        d->ElectricityEffect(false, false, true);
    }
    // The AI may not turn the alien while it is exhausted; GoDefault and GoWaitNextPhase allow it
    // again.
    if (Character* me = character()) me->SetCanAIforceDirection(false);
    if (SoundEmitter* s = resetSfx.Get()) s->Play();
    if (SoundEmitter* s = madSfx.Get()) s->Stop(true);
    targetTypeForOtherAIs = TARGET_TYPE::TO_ATTACK_FROM_BACK;
}

// Can follow the reset or the phase pause, so it clears what either may have left on: the looks,
// the turning lock, the pause flag, the camera clamp and both sounds. It schedules nothing, so the
// alien stays in this mood until another change is asked for.
void Self::GoDefault() {
    mentalState = MS::DEFAULT;
    PlugChart("EnemyAlien/Default");
    if (CharacterDrawer_ALIEN* d = alienDrawer()) {
        d->ShieldEffect(false);
        d->ElectricityEffect(false, false, false);
    }
    if (Character* me = character()) me->SetCanAIforceDirection(true);
    interPhase = false;
    if (HasTag(TAGS::BOSS)) ClampInCamera(false);
    if (SoundEmitter* s = resetSfx.Get()) s->Stop(true);
    if (SoundEmitter* s = madSfx.Get()) s->Stop(true);
}

// Borrows the reset mood and chart, but interPhase turns its meaning round: blows are parried
// instead of passing. After one second GoDefault clears the flag.
void Self::GoWaitNextPhase() {
    mentalState = MS::RESET;
    PlugChart("EnemyAlien/Reset");
    interPhase = true;
    Delay([](Self& s) { s.GoDefault(); }, INTERPHASE_RESET);
    if (CharacterDrawer_ALIEN* d = alienDrawer()) {
        d->ShieldEffect(false);
        d->ElectricityEffect(false, false, false);
    }
    if (Character* me = character()) me->SetCanAIforceDirection(true);
}

// Swaps the opening electricity for the looping one and leaves the sparks running, the second half
// of what GoMad began.
void Self::MadFx() {
    if (CharacterDrawer_ALIEN* d = alienDrawer()) d->ElectricityEffect(false, true, true);
}

// The component is added on the first call and afterwards only enabled or disabled, so repeated
// rages do not pile up copies.
void Self::ClampInCamera(bool toggle) {
    Character* me = character();
    if (!me) return;
    if (!_clampCamera) _clampCamera = me->gameObject()->AddComponent<ClampInCameraArea>();
    if (ClampInCameraArea* c = _clampCamera.Get()) c->SetEnabled(toggle);
}

// A boss's damage is first limited to between 0 and its cap, then the mood decides. With a cap of
// 10, a blow of 30 does 10 during the reset, but 10 * 0.05 = 0.5 from behind in the default mood;
// an ordinary alien would take 30 and 1.5.
float Self::FilterAttackDamage(CharacterAttack* attack, eng::Object*, float damage) {
    const bool boss = HasTag(TAGS::BOSS);
    if (boss) {
        GameStats* gs = GameStats::instance();
        // Between phases the cap is 0. Without game stats the cap is the damage itself, which
        // leaves the blow unchanged.
        const float cap =
            interPhase ? 0.0f : (gs ? gs->BOSS05_THEATER_bossDamageTakenCap.GetValueByCurrentDifficulty() : damage);
        damage = damage < 0.0f ? 0.0f : std::min(damage, cap);
    }
    switch (mentalState) {
        case MS::RESET:
            if (boss && interPhase) {
                ParryEffect(attack, true);
                return 0.0f;
            }
            return damage;
        // The rage parries from every side, so the back and power-up exceptions below do not apply
        // to it.
        case MS::MAD: ParryEffect(attack, false); return 0.0f;
        case MS::DEFAULT: {
            if (boss && interPhase) {
                ParryEffect(attack, true);
                return 0.0f;
            }
            Character* me = character();
            Character* attacker = attack ? attack->character() : nullptr;
            CharacterDrawer* drawer = me ? me->drawer.Get() : nullptr;
            if (me && attacker && drawer) {
                const float s = drawer->side();
                // With side 1, an alien at x 5 and an attacker at x 3 give d = 1 and a product of
                // 1, a hit in the back. An attacker at x 7 gives -1 and goes on to the checks
                // below. Equal x counts as d = 1.
                const float d = me->GetPosition().x >= attacker->GetPosition().x ? 1.0f : -1.0f;
                // The attacker stands on the side the alien turns its back to.
                if (s * d >= 0.9f) return damage * BACK_DAMAGE;
            }
            // Matched by the attack object's exact name, so renaming that object would lose the
            // exception. It counts from the front as well.
            if (attack && attack->gameObject()->name() == "Slap_DOUBLE") return damage * BACK_DAMAGE;
            CharacterStats* as = attacker ? attacker->stats.Get() : nullptr;
            // The strength power-up breaks the shield from the front with the full, already capped
            // damage. The back check comes first, so a powered blow from behind has already been
            // cut to 5 percent.
            if (as && as->hasPowerupStrength) return damage;
            ParryEffect(attack, true);
            return 0.0f;
        }
    }
    return 0.0f;
}

// Shows the parry without touching the damage. A null attack skips only the effect at the attack;
// the shake, the big effect and the sound depend on the alien itself.
void Self::ParryEffect(CharacterAttack* attack, bool bigParry) {
    Character* me = character();
    if (CharacterDrawer* d = me ? me->drawer.Get() : nullptr) {
        eng::Ref<eng::Transform> t(d->transform());
        // The shake moves the drawer's transform, so its local position is set back to zero at the
        // end. The callback holds a Ref and tests it because the drawer may be gone by then.
        eng::Tweens::ShakePosition(d->transform(), 0.2f, d->transform()->right() * 0.2f, 10, 90.0f, false, true)
            .OnComplete([t] {
                if (t) t->SetLocalPosition({});
            });
    }
    if (attack) ZotGFXS::CreateAttackParryFX(attack, kParryFX);
    if (!me) return;
    if (bigParry) ZotGFXS::CreateParryFX(me->GetPosition() + eng::Vec3::up() * kParryHeight, kParryBigFX);
    AudioManager::PlayOneShot("event:/Characters/Enemies/GenericSfx/Hit", me->gameObject());
}

// The comma expression runs both registrations while the static is initialised and leaves true as
// its value. The strings are the names the enum values are registered under.
static const bool kRegEnums =
    (eng::RegisterEnum<MS>("CharacterStats_ALIEN.MENTAL_STATE",
                           {{"DEFAULT", MS::DEFAULT}, {"MAD", MS::MAD}, {"RESET", MS::RESET}}),
     eng::RegisterEnum<Self::COMBAT_TYPE>("CharacterStats_ALIEN.COMBAT_TYPE",
                                          {{"BOTH", Self::COMBAT_TYPE::BOTH},
                                           {"TELEKINETIC", Self::COMBAT_TYPE::TELEKINETIC},
                                           {"PSYCHIC", Self::COMBAT_TYPE::PSYCHIC},
                                           {"ONLY_SLAPS", Self::COMBAT_TYPE::ONLY_SLAPS}}),
     true);
// Only tuning values, sentences and sounds are registered; the current mood, the pause flag and
// the pending routine are run-time state.
static const auto kReg = eng::Register<Self, CharacterStats>("CharacterStats_ALIEN")
                             .Field("preMadDuration", &Self::preMadDuration)
                             .Field("madDuration", &Self::madDuration)
                             .Field("resetDuration", &Self::resetDuration)
                             .Field("madAimingCharacters", &Self::madAimingCharacters)
                             .Field("madDamageAlsoEVIL", &Self::madDamageAlsoEVIL)
                             .Field("combatType", &Self::combatType)
                             .Field("madSentences", &Self::madSentences)
                             .Field("madSfx", &Self::madSfx)
                             .Field("resetSfx", &Self::resetSfx);

}  // namespace zot
