// One seat of the eating contest: turns directions into combo steps (grab a dish of the cart, then eat
// it from the seat's plate), keeps the score, plays the seat for the computer, and counts the dishes it
// grabs from under other seats.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/minigames/base/MGPlayer.h"
#include "game/minigames/binge/MGBinge_Food.h"

namespace eng {
class TextMesh;
}

namespace zot {

class MGBinge_Character;
class MG_Multiplayer_Arrow;

class MGBinge_Player : public MGPlayer {
public:
    enum class PlayerState : int { IDLE = 0, SELECTING = 1, EATING = 2 };
    using ButtonType = MGBinge_Food::ButtonType;
    struct AchievementStealFoodCount {
        AchievementStealFoodCount(MGBinge_Player* p, int c) : stealedFromPlayer(p), stealedCount(c) {}
        eng::Ref<MGBinge_Player> stealedFromPlayer;
        int stealedCount = 0;
    };

    PlayerState state = PlayerState::IDLE;
    eng::Ref<MGBinge_Food> selectedFood;
    int iSelection = 0;
    eng::Ref<MGBinge_Character> character;
    eng::Ref<MGBinge_Food> foodToEat;
    bool isCPU = false;
    eng::Ref<eng::TextMesh> ptsText;
    ButtonType lastButtonPressed = ButtonType::LEFT;
    double lastButtonPressedTime = 0;
    std::vector<eng::Ref<MG_Multiplayer_Arrow>> buttonPressedList;
    float minimumReactionTime = 0.666f;
    float maximumReactionTime = 1.666f;
    std::vector<AchievementStealFoodCount> achievementStealedFoodList;
    float cpuTimer = 0;
    float cpuTime = 5;

    static constexpr float REPEAT_LOCK = 0.666f;
    // What a plate shows once its dish is eaten.
    static constexpr const char* EMPTY_PLATE = "MG_BINGE_EMPTY_PLATE";

    void SelectFood(MGBinge_Food* dish);
    bool Select_InputPressed(ButtonType direction);
    bool Eat_InputPressed(ButtonType direction);
    void Select_InputReleased() { lastButtonPressedTime = 0; }
    void Eat_InputReleased() { lastButtonPressedTime = 0; }
    void Update_SELECT_CPU();
    void SelectionCompleted();
    void SelectionFailed();
    void EatCompleted();
    void EatFailed();
    void StartEatingFood();
    void AddPts(int pts);
    ButtonType NextButton() const;
    void AchievementAddStealedFood(MGBinge_Player* seat);
    void AchievementAddStealedFood(int playerID);

    using MGPlayer::Lose;
    using MGPlayer::Win;
    void Win() override;
    void Lose() override;

    void Start() override;
    void Update() override;

private:
    // The repeat lock: false when the direction repeats the last one too soon; otherwise it stores it.
    bool Accept(ButtonType direction);
    void ReleaseMarks();
    void CheckStealAchievement() const;
};

}  // namespace zot
