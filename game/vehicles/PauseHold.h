// Behind the pause menu a vehicle stands still: its body is held where it is, with the speed and spin it
// had kept aside, and once play goes on it moves on with them. The vehicles' own drivers skip their work
// meanwhile, as every character does (GameState_PAUSE::IsUp).
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class RigidBody;
}

namespace zot {

class PauseHold {
public:
    // Once every fixed step, before the vehicle drives: true while the pause menu is up (the body is held
    // and the step must not drive); false in play, after letting a held body go.
    bool Hold(eng::RigidBody* body);
    bool holding() const { return held_.Get() != nullptr; }
    // Lets a held body go now (its vehicle is switched off, say).
    void Let();

private:
    eng::Ref<eng::RigidBody> held_;
    eng::Vec3 velocity_{}, spin_{};
    std::uint32_t constraints_ = 0;
};

}  // namespace zot
