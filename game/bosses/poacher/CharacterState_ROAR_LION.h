// The lion's roar, after which it stands.
#pragma once

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_ROAR_LION : public CharacterState {
public:
    void Begin() override;
    void Update() override;
};

}  // namespace zot
