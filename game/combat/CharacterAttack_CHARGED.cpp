/*
 * Drives the animation and sound of an attack while it is being charged. BeginCharge starts the
 * intro or the loop, and UpdateCharge takes the time held so far, speeds up the clip and, for
 * chargers that can move, switches between a standing and a walking loop. Begin marks the end of
 * charging and starts the blow itself; the last time passed to UpdateCharge remains stored for
 * GetChargePercentage01.
 */
#include "game/combat/CharacterAttack_CHARGED.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Utils.h"

namespace zot {
namespace {

float ClipFPS(CharacterDrawer* d, const std::string& clip) {
    // With no drawer, an empty name or an unknown clip the rate is 12 frames per second.
    const eng::SpriteClip* c = d && !clip.empty() ? d->GetClipByName(clip) : nullptr;
    return c ? c->fps : 12.0f;
}

}  // namespace

void CharacterAttack_CHARGED::BeginCharge() {
    _isCharging = true;
    _haveIntro = !animationClipName_charge_intro.empty();
    CharacterDrawer* d = DrawerOf(character());
    if (!d) return;
    // Without an intro the loop starts straight away.
    const std::string& clip = _haveIntro ? animationClipName_charge_intro : animationClipName_charge;
    d->SetAnimationClipName(CharacterAnimation::ATTACK0, clip, true);
    d->PlayAnimation(CharacterAnimation::ATTACK0, ClipFPS(d, clip), 0.0f);
}

bool CharacterAttack_CHARGED::UpdateCharge(float chargingTime) {
    _chargingTime = chargingTime;
    CharacterDrawer* d = DrawerOf(character());
    auto* sprite = dynamic_cast<CharacterDrawer_DEFAULT*>(d);
    // At the default multiplier of 5, a clip of 12 frames per second held for 2 seconds plays at
    // 22.
    if (sprite)
        sprite->SetSpeed(ClipFPS(d, animationClipName_charge) + animationSpeedMultiplierByChargeTime * chargingTime);
    // The intro plays in the ATTACK0 slot and must finish before the loops below take over.
    // Without an intro that slot holds the loop itself, so waiting for it would be pointless and
    // the test is skipped.
    if (moveOnCharge && d && (!_haveIntro || !d->IsAnimationPlaying(CharacterAnimation::ATTACK0))) {
        // The extra time grows faster than the hold. With a multiplier of 5, 3 seconds give k =
        // 0.5 and add 3.75 to the animator time; 6 seconds give k = 1 and add 10.
        const float k = chargingTime / 6.0f;
        const float t = d->GetAnimatorTime() + k * ((k + 1.0f) * animationSpeedMultiplierByChargeTime);
        Character* c = character();
        CharacterState* s = c ? c->currentState() : nullptr;
        const bool moving = s && s->inputState().moveVector.Length() > 0.0f;
        if (moving) {
            const std::string walk = animationClipName_charge + "_walk";
            // Replaces the speed set above, because the walking clip has its own frame rate.
            if (sprite) sprite->SetSpeed(ClipFPS(d, walk) + animationSpeedMultiplierByChargeTime * chargingTime);
            d->SetAnimationClipName(CharacterAnimation::CUSTOM, walk, true);
            // Started only when not yet playing, since a fresh start on every update would keep
            // interrupting the loop.
            if (!d->IsAnimationPlaying(CharacterAnimation::CUSTOM))
                d->PlayAnimation(CharacterAnimation::CUSTOM, ClipFPS(d, walk), 0.0f);
            d->SetAnimationFrame(CharacterAnimation::CUSTOM, t, true);
        } else {
            // The standing loop uses a different slot from the intro and the walk, so each can be
            // tested for on its own.
            d->SetAnimationClipName(CharacterAnimation::ATTACK1, animationClipName_charge, true);
            if (!d->IsAnimationPlaying(CharacterAnimation::ATTACK1))
                d->PlayAnimation(CharacterAnimation::ATTACK1, ClipFPS(d, animationClipName_charge), 0.0f);
            d->SetAnimationFrame(CharacterAnimation::ATTACK1, t, true);
        }
    }
    // Asking consumes the event, so the sound follows every loop of the clip.
    if (d && d->HasEvent("SFX") && !sfxChargeEachLoop.empty())
        AudioManager::PlayEvent(sfxChargeEachLoop, transform()->position(), 1.0f);
    return false;
}

void CharacterAttack_CHARGED::Begin(bool dontAddCharge) {
    // From here on the attack is the blow and no longer the charge.
    _isCharging = false;
    eng::Log::Info("PERFORM CHARGED ATTACK");
    CharacterAttack::Begin(dontAddCharge);
}

bool CharacterAttack_CHARGED::ProcessAttacked(CharacterAttack* attack) {
    // A charger takes the blow on his health and keeps charging or striking.
    ProcessAttackedWithoutEnterInHitState(attack);
    return true;
}

float CharacterAttack_CHARGED::GetChargePercentage01() const {
    // A full-charge time of zero counts as fully charged, which also avoids the division. At the
    // default of 5, 2.5 seconds give 0.5 and 6 seconds give 1.2.
    return maxChargeTimeToPerformAttack != 0.0f ? _chargingTime / maxChargeTimeToPerformAttack : 1.0f;
}

using C = CharacterAttack_CHARGED;
static const auto kReg = eng::Register<C, CharacterAttack>("CharacterAttack_CHARGED")
                             .Field("animationClipName_charge_intro", &C::animationClipName_charge_intro)
                             .Field("animationClipName_charge", &C::animationClipName_charge)
                             .Field("animationSpeedMultiplierByChargeTime", &C::animationSpeedMultiplierByChargeTime)
                             .Field("minChargeTimeToPerformAttack", &C::minChargeTimeToPerformAttack)
                             .Field("maxChargeTimeToPerformAttack", &C::maxChargeTimeToPerformAttack)
                             .Field("fallbackAttack", &C::fallbackAttack)
                             .Field("fallbackAttackOnChargeTimeExceeded", &C::fallbackAttackOnChargeTimeExceeded)
                             .Field("sfxChargeEachLoop", &C::sfxChargeEachLoop)
                             .Field("moveOnCharge", &C::moveOnCharge);

}  // namespace zot
