// One stretch of an obstacle-course lane: how it is laid out after the one before it, how it shows its
// button prompts, how a computer racer makes its inputs in it, when it counts as passed and how it hands
// the racer on to the next stretch. The running stretch and the challenges derive from it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/input/InputState.h"

namespace eng {
class BoxCollider;
class SpriteAnimator;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class MGButtonHint;
class MGTraining_Player;

class MGTraining_TrainingModule : public eng::Component {
public:
    enum class TrainingModuleType : int {
        TEST = 0,
        RUNNING = 1,
        WALL = 2,
        OBSTACLE = 3,
        MOVING_TARGET = 4,
        STATIC_TARGET = 5
    };
    enum class TrainingModulePosition : int { START = 0, CONTINUOUS = 1, END = 2, WIN = 3 };

    eng::Ref<MGTraining_Player> myPlayer;  // the racer running this copy; set when built
    eng::Vec3 startPoint;                  // left end, world
    eng::Vec3 endingPoint;                 // right end: startPoint + moduleLenght along x
    std::vector<eng::Ref<MGButtonHint>> mgButtons;
    eng::Ref<eng::BoxCollider> myBox;  // the floor; found among the children when the template leaves it
    float moduleLenght = 1.0f;
    float moveStep = 0.1f;  // distance factor of a running racer's speed
    float endingAnimationDuration = 0.666f;
    bool isEnding = false;
    TrainingModulePosition modulePosition = TrainingModulePosition::START;
    TrainingModuleType trainingModuleType = TrainingModuleType::TEST;
    float ai_timer = 0.0f;  // seconds since the computer's last input here

    // Lays the module out from startPos for the racer. The place and length are for the stretches that
    // use them; the base takes neither.
    virtual MGTraining_TrainingModule* BuildModule(const eng::Vec3& startPos, MGTraining_Player* player,
                                                   TrainingModulePosition position, float overrideLenght);
    virtual void EnterModule();
    virtual void UpdateModule(MGTraining_Player* player, bool isCPU);
    virtual void UpdateModule_CPU();
    virtual void OnCorrectInput_CPU() {}
    virtual void OnWrongInput_CPU() {}
    virtual bool IsEndReached(const MGTraining_Player* player) const;
    virtual void EndModule();
    virtual void OnEndModuleAnimationComplete();

protected:
    using ButtonState = InputState::ButtonState;
    // Whether the racer's player pressed the action this frame: on its own controls, or on the touch
    // controls while no controller is connected.
    bool PressedThisFrame(std::string_view action, ButtonState InputState::*touchButton) const;
    void SetHintsActive(bool on);
    eng::SpriteAnimator* Body() const;             // the racer's body animator, or none
    bool BodyClipIs(std::string_view clip) const;  // the body's current clip has that name
    void PlayAtModule(std::string_view sfx);
    // Broken pieces flying off: each fades out after `fadeDelay` and makes one jump of `jumpTime` to its
    // place plus a drawn x offset in [dx0, dx1] and a drawn fall in [down0, down1], as high as a draw in
    // [h0, h1].
    static void ThrowPieces(const std::vector<eng::Ref<eng::ToolkitSprite>>& pieces, float dx0, float dx1, float down0,
                            float down1, float h0, float h1, float jumpTime, float fadeDelay);
    // A breakable prop's pictures: the intact ones shown exactly while it stands, the broken ones after.
    static void ShowBroken(const std::vector<eng::Ref<eng::ToolkitSprite>>& intact,
                           const std::vector<eng::Ref<eng::ToolkitSprite>>& broken, bool destroyed);
    // Every sprite under `t` drawn at `order`: the whole prop as one layer.
    static void SetSortingOrderUnder(eng::Transform* t, int order);
};

}  // namespace zot
