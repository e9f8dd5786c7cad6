// The aiming sequence of the train's boss: while aim mode lasts the HUD and the direction arrow are
// hidden, the heroes' hands are empty, the director's move rules rest and the heroes' attack buttons are
// taken away from their states; the scene's sights do the aiming. The success exit gives the buttons
// back.
#pragma once

#include "engine/core/Object.h"
#include "game/levels/logic/LMinigame.h"

namespace zot {

class Character;
class InputState;

class MG_Guns : public LMinigame {
public:
    bool DebugStartAimMode = false;  // starts aim mode on the next frame
    eng::Ref<Character> _quab;
    eng::Ref<Character> _orvanel;

    bool inAimMode() const { return _aimMode; }

    void Execute() override;
    void StartAimMode();
    void OnSuccess() override;
    // Takes the heroes' attack buttons while aim mode lasts, and does nothing with them.
    void ProcessAttackInput(Character* character, InputState* inputState);

    void Start() override;
    void Update() override;

private:
    bool _aimMode = false;
};

}  // namespace zot
