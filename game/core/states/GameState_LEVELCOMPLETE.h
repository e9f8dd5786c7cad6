// End of a level: the points screen over the last game frame, the scores sent to the leaderboards, then
// the level map with the next level unlocked, and the next level (or the story's ending after the last one)
// on a key.
// Each screen takes keys only after it has been shown for a while, so a key held from play skips nothing.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Curve.h"
#include "game/core/states/GameState.h"
#include "game/save/GameConfig.h"

namespace eng {
class GameObject;
class Renderer;
class TextMesh;
}  // namespace eng

namespace zot {

class GUILevelButton;
class GUIVerticalMenu;
class HUDLevelCompleteStats;

class GameState_LEVELCOMPLETE : public GameState {
public:
    static constexpr float POINTSTATEMAXTIME = 4.0f;
    static constexpr float NEXTLEVELSTATEMAXTIME = 2.0f;

    // Scene data; every one may be missing.
    eng::Ref<eng::GameObject> pointsState;     // active at first
    eng::Ref<eng::GameObject> nextLevelState;  // inactive at first
    eng::Ref<eng::Renderer> screenQuad;        // the last game frame, darkened by its "_FadeOut"
    eng::Ref<eng::Renderer> blurQuadSRC;       // the same picture for a blurred copy
    eng::Curve animCurveBG;                    // the backdrop's darkening over the fade, 0..1
    eng::Curve animCurveText;                  // the title's rise over 0..1, in steps of 200 units
    eng::Ref<eng::GameObject> statsContainer;
    eng::Ref<HUDLevelCompleteStats> stats;
    eng::Ref<eng::TextMesh> mainText;       // the title
    eng::Ref<eng::Renderer> quab, orvanel;  // the heroes shown beside the statistics
    eng::Ref<eng::GameObject> hand;
    std::vector<eng::Ref<GUILevelButton>> levels;  // the map's buttons in map order
    eng::Ref<GUIVerticalMenu> levelSelectionMenu;

    float pointsStateTime = 0.0f;
    float nextLevelStateTime = 0.0f;
    GameConfig::Level* nextLevel() const;
    bool jumped() const { return jumped_; }

    void hConfirmButton();
    void UnlockEndLevelAchievements() {}

    void Start() override;
    void Update() override;

private:
    eng::Routine LevelCompleteAnimation();
    eng::Routine MapAnimation();
    // Loads the next level, or the ending after the story's last level; once.
    void GoOn(bool withLoader);
    bool jumped_ = false;
    bool storyEnds_ = false;  // the level names no successor: the ending follows it
    bool mapShown_ = false;   // stands in for the points screen's flag when the scene has none
    std::string nextLevelID_;
};

}  // namespace zot
