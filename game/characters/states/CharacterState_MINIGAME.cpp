// Input hand-off to the level minigame.
#include "game/characters/states/CharacterState_MINIGAME.h"

#include "engine/core/Registry.h"
#include "game/levels/logic/LMinigame.h"

namespace zot {

// Hands the minigame the state's own `_inputState`, filled from the source first, and not the
// caller's object. Without a minigame the source is not even read.
void CharacterState_MINIGAME::ProcessInput(InputState& source) {
    LMinigame* receiver = minigame.Get();
    if (!receiver) return;
    _inputState.CopyFrom(source, true);
    receiver->ProcessInput(character(), _inputState);
}

static const auto kReg = eng::Register<CharacterState_MINIGAME, CharacterState>("CharacterState_MINIGAME");

}  // namespace zot
