// The fat enemy's "Charge": a second's wind-up facing a hero, then a run at him, fast at first and slowing,
// that knocks over everything in its way until the fat enemy stops advancing or runs out of time, and a
// stop clip. Its area strike around the body is also what a thrown fat enemy hits with.
#pragma once

#include <cstdint>

#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_ENEMYFAT_RUNCHARGE : public CharacterAttack {
public:
    enum class CHARGE_STATE : std::int32_t { PRE_CARGE = 0, CHARGE = 1, STOP = 2 };

    static constexpr float PRE_CHARGE_TIME = 1.0f;
    static constexpr float CHARGE_TIME = 4.0f;
    // The stop clip plays once; should it be missing or loop, the fat enemy still stands up after this.
    static constexpr float MAX_STOP_TIME = 1.5f;

    eng::Vec3 _direction{0, 0, 0};  // the heading, half a unit long
    float _chargeTime = 0.0f;       // run time left
    float _preChargeTime = 0.0f;
    eng::Vec3 _lastPosition{0, 0, 0};  // where the run stood the frame before
    CHARGE_STATE _chargeState = CHARGE_STATE::PRE_CARGE;

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;
    // An immediate strike around the enemy with the first area at `radius` (the area keeps it), then on
    // the breakables and other damageable things in it.
    void PEHPEH(float radius, bool inflictDamageAlsoIfTargetAlreadyHit);
    // One camera shake; repeated every second of the run.
    void Shake();
    CHARGE_STATE chargeState() const { return _chargeState; }

private:
    // Aims at one of the heroes, along the first leg of the path to him when there is one.
    void SetDirection();
    void PlayCustom(const char* clip);
    void Run(float dt);
    float _stopTime = 0.0f;
};

}  // namespace zot
