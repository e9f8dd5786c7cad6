// A thrown body in flight. Only the push it starts with is here so far.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_THROWED : public CharacterState {
public:
    void AddPushForce(const eng::Vec3& force) { pushForce = pushForce + force; }
    eng::Vec3 pushForce;
};

}  // namespace zot
