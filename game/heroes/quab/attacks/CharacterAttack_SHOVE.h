// The heavy hero's running shove: a slide along the level whose strength comes from how long he ran,
// bowling over whatever is in the way, then a short stop. The special charge is paid once, on the
// first frame that hits something.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/render/Effects.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_SHOVE : public CharacterAttack {
public:
    enum class SHOVE_STATE : std::int32_t { SLIDE = 0, STOP = 1 };
    static constexpr float FORCE_PER_RUN_SECOND = 15.0f;
    static constexpr float MIN_FORCE = 5.0f;
    static constexpr float MAX_FORCE = 20.0f;
    static constexpr float STOP_TIME = 2.0f;

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;

    // True when the slide is about to run into a wall (a breakable in the way is no wall).
    bool CheckWalls();

    std::int32_t _animationGroup = 2;  // ATTACK0
    eng::Vec3 _direction{0, 0, 0};
    float _force = MAX_FORCE;
    float _stopTime = 0.0f;
    std::vector<eng::Ref<Character>> _oppositeCharacters;
    eng::Ref<eng::ParticleSystem> smoke;  // dust while sliding
    SHOVE_STATE _shoveState = SHOVE_STATE::SLIDE;
    std::string sfxSlide;
    bool _alreadySubtractedCharge = false;
};

}  // namespace zot
