// An attack charged while the button is held: the charge clip speeds up the longer it is held, damage and
// push grow with the charge, hits on the charger hurt without breaking the charge, and a charge released
// too early (or held too long) gives way to a fallback attack. The attacking state runs the charge and
// decides between the charged blow and its fallbacks; this class offers the clips and the loop.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_CHARGED : public CharacterAttack {
public:
    std::string animationClipName_charge_intro;         // optional, played once as the charge begins
    std::string animationClipName_charge;               // the loop; with "_walk" appended, the moving loop
    float animationSpeedMultiplierByChargeTime = 5.0f;  // clip frames per second gained per second held
    float minChargeTimeToPerformAttack = 0.5f;
    float maxChargeTimeToPerformAttack = 5.0f;  // ends the charge by itself; also the full-charge time
    // Set by the attacking state to the attack it had picked before the charge began.
    eng::Ref<CharacterAttack> fallbackAttack;
    eng::Ref<CharacterAttack> fallbackAttackOnChargeTimeExceeded;  // may be none: the plain fallback then
    std::string sfxChargeEachLoop;                                 // on every "SFX" clip event while charging
    bool _isCharging = false;
    float _chargingTime = 0.0f;  // the last time handed to UpdateCharge
    bool moveOnCharge = false;   // the charger may walk; the charge clips are then driven by time
    bool _haveIntro = false;

    void Begin(bool dontAddCharge = false) override;
    bool ProcessAttacked(CharacterAttack* attack) override;
    virtual void BeginCharge();
    // One frame of charging; true would fire the attack by itself (this kind never does).
    virtual bool UpdateCharge(float chargingTime);
    // Not clamped: damage and push clamp it themselves.
    float GetChargePercentage01() const;
};

}  // namespace zot
