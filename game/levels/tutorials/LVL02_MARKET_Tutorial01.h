// The market's lesson of the charged attack: after an opening cutscene and an explanation panel, the
// hero the player controls holds the heavy button to charge and lets go in time, and the blow launches
// the captain; a release too early or too late shows the prompt again. It shows the player's view its
// panel as a card that any button closes, and its prompt as one to hold for a charge let go in time.
#pragma once

#include <cstdint>
#include <string>

#include "game/devtools/ShownInTheView.h"
#include "game/levels/tutorials/ButtonTutorial.h"

namespace zot {

class LVL02_MARKET_Tutorial01 : public ButtonTutorial, public ShownInTheView {
public:
    enum class TUTORIAL_STATE : std::int32_t { CS_MOVEQO = 0, SHOW_PANEL = 1, HIT_QO = 2, LAUNCH_CAPTAIN = 3 };

    static constexpr float kHoldAtLeast = 0.5f;  // seconds: a shorter hold is no charge
    static constexpr float kLongestHold = 3.0f;  // held this long counts as let go

    TUTORIAL_STATE _state = TUTORIAL_STATE::CS_MOVEQO;
    eng::Ref<Cutscene> CS_quab_tutorial01, CS_orvanel_tutorial01;  // opening, per hero the player has
    eng::Ref<Cutscene> CS_quab_tutorial02, CS_orvanel_tutorial02;  // closing
    eng::Ref<eng::GameObject> chargedAttackQuabTutorial, chargedAttackOrvanelTutorial;  // the panels
    eng::Ref<Character> CharCaptain;
    eng::Ref<Character> _tutorialCharacter;
    bool _pressed = false;
    bool _charging = false;
    float _t = 0.0f;
    float chargeDuration = 0.0f;  // the chosen charged attack's longest charge; 0 until the charge starts
    std::string attackName = "ChargedUppercut";

    void ChangeState(TUTORIAL_STATE state);

    void Start() override;
    void Update() override;
    void ShowIn(PlayerView& view) override;

protected:
    std::vector<Cutscene*> Cutscenes() const override;

private:
    bool QuabIsTheComputers() const;
    void ShowChargePrompt();
    void ChargeCheck();
    // A press or a release of the heavy button, and the outcome of a hold that ended.
    void Down();
    void Released();
    void Retry();
    void ClearCharge();
    void End();

    bool _releasePending = false;  // ended, the heroes still to be let go
};

}  // namespace zot
