// The ninja's flying kick: a war cry on the spot, then a long jump along its facing (depth input tilts it
// only a little) whose distance and height follow two curves, testing for hits every 0.2 s while it
// flies and lands.
#pragma once

#include <cstdint>

#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_NINJA_FLYINGKICK : public CharacterAttack {
public:
    enum class ANIMSTATE : std::int32_t { PRE = 0, INTRO = 1, LOOP = 2, OUTRO = 3, END = 4 };

    static constexpr float SCREAM_TIME = 1.0f;
    static constexpr float LOOP_TIME = 0.75f;  // after take-off the landing starts
    static constexpr float HIT_INTERVAL = 0.2f;

    std::int32_t _animationGroup = CharacterAnimation::ATTACK0;
    ANIMSTATE _animState = ANIMSTATE::PRE;
    float _animTime = 0.0f;
    eng::Curve fwdMove;  // seconds since take-off to distance along the kick
    eng::Curve upMove;   // seconds since take-off to height above the ground path
    eng::Vec3 _direction{0, 0, 0};
    eng::Vec3 _startPosition{0, 0, 0};
    float _preAnticipationTime = 0.0f;
    float _attackCooldown = 0.0f;  // kept between uses on purpose

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;
    void CheckHits();

private:
    void Play(const char* clip);
    bool ClipStopped() const;
};

}  // namespace zot
