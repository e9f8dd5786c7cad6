// The poacher on the ring before the bout: he stands a moment, then shrugs off his jacket, which drops
// where he stands, and squares up.
#pragma once

#include "game/characters/states/CharacterState_CUTSCENE.h"

namespace zot {

class CharacterState_GETOFFJACKET : public CharacterState_CUTSCENE {
public:
    static constexpr float WAIT = 2.0f;
    static constexpr float JACKET_FALLS_AFTER = 0.58f;

    bool _wait = true;
    float _waitTime = 0.0f;
    bool _jacketFallen = false;

    void Begin() override;
    void Update() override;

private:
    void DropJacket();
};

}  // namespace zot
