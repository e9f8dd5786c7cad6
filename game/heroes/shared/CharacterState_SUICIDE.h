// A developer gag: the hero floats up, shrinks, explodes and takes lethal damage. Only a cheat of the
// player input asks for it. Being a cutscene state, it ignores input and blows meanwhile.
#pragma once

#include "engine/core/Routine.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"

namespace zot {

class CharacterState_SUICIDE : public CharacterState_CUTSCENE {
public:
    void Begin() override;

private:
    static eng::Routine Explode(eng::Ref<Character> hero);
};

}  // namespace zot
