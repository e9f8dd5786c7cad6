// The village's first lesson: a punch and a heavy blow with each hero, taking over the other hero between
// the steps, each step closed by a short cutscene; at its end the held-back enemies come on and the fight
// begins.
#pragma once

#include <cstdint>

#include "game/levels/tutorials/ButtonTutorial.h"

namespace zot {

class HUDTutorialSplash;

class LVL01_VILLAGE_Tutorial01 : public VillageButtonTutorial {
public:
    enum class TUTORIAL_STATE : std::int32_t {
        HIT_MEZCAL = 0,
        HIT_QUAB = 1,
        MEZCAL_HITTED = 2,
        SWITCH_ORVANEL = 3,
        HIT_ORVANEL = 4,
        HENCHMAN_CS = 5,
        HIT_ORVANEL2 = 6,
        HENCHMAN2_CS = 7,
        HIT_QUAB2 = 8,
        FIGHT = 9,
        SWITCH_CHAR = 10,
    };

    TUTORIAL_STATE _state = TUTORIAL_STATE::HIT_MEZCAL;  // the scene's value is the first step
    eng::Ref<Cutscene> CS_tutorial01, CS_tutorial02, CS_tutorial03, CS_tutorial04, CS_tutorial05;
    eng::Ref<HUDTutorialSplash> switchCharacterTutorial;  // the switch card while one is open
    eng::Vec3 hintQuabPosition{0, 5, 0};
    eng::Vec3 hintOrvanelPosition{0, 5, 0};
    eng::Ref<Character> _switchToChar;
    TUTORIAL_STATE _nextState = TUTORIAL_STATE::HIT_QUAB;

    // For scene and animation events: the player has to take over `switchToChar`, then `nextState`.
    void SwitchCharTutorial(Character* switchToChar, TUTORIAL_STATE nextState);
    void ChangeState(TUTORIAL_STATE state);

    void Start() override;
    void Update() override;

protected:
    std::vector<Cutscene*> Cutscenes() const override;

private:
    void SwitchTo(Character* hero, TUTORIAL_STATE next);
    void SwitchCheck();
    void HideSwitchCard();
    // A prompt step: waits for the hero's press, then lets the player switch heroes and goes on.
    void PressStep(Character* hero, const char* action, const char* touch, TUTORIAL_STATE next);
};

}  // namespace zot
