// Standing still: the standing clip, and the presses and stick moves that take the character out of it
// (attack, grab, throw, walk, block). The state machine's default entry state; heroes and enemies derive
// their own standing states from it.
#pragma once

#include "engine/core/Routine.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_IDLE : public CharacterState {
public:
    void Begin() override;
    void Update() override;
    // Plays the standing clip.
    virtual void InitAnimations();
    // Turns this frame's input into the next state.
    virtual void ListenChangeState();

    // The first idle of a character waits a random moment and restarts its standing clip, so characters
    // that enter together do not breathe in step. Runs on the game controller: it outlives the state.
    eng::Routine Desync();
};

}  // namespace zot
