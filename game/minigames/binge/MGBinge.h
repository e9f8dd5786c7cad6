// The eating contest: up to four seats at a long table, a cart bringing a course of four dishes at a
// time. A seat grabs a dish by entering its direction combo, then eats it by entering a second one. After
// the last course the base ranks the seats by score.
#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/base/Minigame.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class MGBinge_Character;
class MGBinge_Food;
class MGBinge_Player;
class MGPlayerUI;
class MG_Multiplayer_Arrow;

class MGBinge : public Minigame {
public:
    static inline eng::Ref<MGBinge> instance;
    std::vector<eng::Ref<MGBinge_Player>> playerList;
    std::vector<eng::Ref<MGPlayerUI>> playerUIList;
    std::vector<eng::Ref<MGBinge_Character>> characterList;
    std::vector<eng::Ref<MGBinge_Food>> foodList;
    std::vector<eng::Ref<MGBinge_Food>> chosenFoods;
    int dishToChoose = 4;
    eng::Ref<eng::GameObject> foodRoot;
    std::vector<eng::Ref<eng::GameObject>> foodPositions;
    eng::Ref<MG_Multiplayer_Arrow> multiplayerArrowTemplate;
    std::vector<int> difficultyList{2, 3, 4, 5};
    int maxDishCourses = 8;
    eng::Ref<eng::SpriteAnimator> tableReflex;  // optional
    eng::AudioInstance _ambientEventIstance;
    eng::Ref<eng::ToolkitSprite> dishCoursesIcon;
    std::vector<eng::Ref<eng::ToolkitSprite>> remaningDishCoursesIconList;
    eng::Vec3 mobilePlayersOffset;
    float uiIconsOffset = 1.333f;
    bool isChangingDishes = false;

    static constexpr float CART_SHIFT = 18.666f;
    static constexpr float CART_TIME = 1.666f;

    void MyAwake() override;
    void MyStart() override;
    void Enter() override { Minigame::Enter(); }
    eng::Routine IntroCutscene_CR() override;
    eng::Routine OnMinigameEnd_ZephrunFixEverything_CR() override;
    eng::Routine OnMinigameEnd_ShowResults() override;
    void Exit() override { Minigame::Exit(); }
    bool IsPlayerWinner(const std::vector<MGPlayer*>& players) override { return Minigame::IsPlayerWinner(players); }
    void MyUpdate() override;
    void OnControllerConnected(const eng::ControllerEventArgs* e) override { Minigame::OnControllerConnected(e); }
    void OnControllerPreDisconnect(const eng::ControllerEventArgs* e) override {
        Minigame::OnControllerPreDisconnect(e);
    }
    void OnControllerDisconnected(const eng::ControllerEventArgs* e) override { Minigame::OnControllerDisconnected(e); }
    void MyOnDestroy() override;

    void InitMinigame();
    void InitUI();
    void LoadNewDishes();
    void RemoveOneDishFromUI();
    void CartInSfx();
    void UnloadOldDishes();
    void CleanDishes();
    void ToggleReflex(bool on);
    void UnloadAndReloadDishes();
    eng::Routine UnloadAndReloadDishes_CR();
    void Update_SELECT_DISH();
    // A stick's direction: the stronger axis past 0.5, or none (-1). Equal axes also lift the lock.
    static int DirectionOf(float x, float y, bool& atRest);

private:
    eng::Vec3 IconPosition(int k) const;
    eng::Vec3 _iconStart;
};

}  // namespace zot
