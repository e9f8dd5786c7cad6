// A hero handed to a level minigame: every frame's input goes to the minigame node that owns the heroes,
// which decides what the hero does. The node sets `minigame` right after changing the hero to this state;
// the state does not own it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/characters/CharacterState.h"

namespace zot {

class LMinigame;

class CharacterState_MINIGAME : public CharacterState {
public:
    // The level minigame node; none drops the input.
    eng::Ref<LMinigame> minigame;

    void Begin() override { CharacterState::Begin(); }
    void Update() override { CharacterState::Update(); }
    void End() override {}
    void ProcessInput(InputState& source) override;
};

}  // namespace zot
