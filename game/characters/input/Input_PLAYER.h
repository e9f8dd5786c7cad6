// The human input source of one player slot. Once per frame it reads the slot's input player (pad or
// keyboard) or, in touch play, the touch controls into the frame's input state, derives the run button
// from a double tap of the stick or the run action, and feeds the combo buffer. It can rumble the
// player's pads and hand the character to a flowchart for a while (auto-play). Lives on
// "_INPUT_PLAYER_<id>" under the commander. A frame whose state was written straight into the source
// (tests, developer tools) keeps that state instead of reading the devices. The tied double hero's source
// moves by one player and takes its buttons from the other.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"
#include "engine/input/InputMap.h"
#include "game/ai/AI.h"
#include "game/characters/input/IInput.h"

namespace eng {
class Controller;
class InputPlayer;
}  // namespace eng

namespace zot {

class CharacterCommander;

class Input_PLAYER : public eng::Component, public IInput {
public:
    using ButtonState = InputState::ButtonState;
    enum class DOUBLE_CLICK_RUN_STATE { BEGIN = 0, FIRST_MOVE = 1, MID_STOP = 2, SECOND_MOVE = 3, FAILED = 4 };
    enum class BUTTON_RUN_STATE { LISTEN_DOWN = 0, RUNNING = 1, ABORTED = 2 };
    static constexpr float DOUBLECLICK_TIMEPERSTATE = 0.3f;

    // A new source on "_INPUT_PLAYER_<id>", initialised for that slot.
    static Input_PLAYER* Create(int playerID);

    int playerID = 0;

    InputState& state() override { return state_; }
    bool active() const override { return active_; }
    void SetActive(bool on) override { active_ = on; }
    std::string ToText() const override { return "PLAYER:" + std::to_string(playerID); }

    // Binds the slot and its input player, looks the actions up, applies the player's keyboard keys and
    // reads the invert option.
    virtual void Initialize(int id);
    // DOWN on the frame the action went down, PRESSING while held, UP on release, else OFF.
    virtual ButtonState GetButtonState(int actionId);
    // The name of the first element bound to the action on the active controller's kind (" button" and
    // " Button" removed); empty when none.
    virtual std::string GetActionButton(int actionId, eng::ControllerType& controllerType);
    static std::string GetActionButton(eng::InputPlayer* player, int actionId, eng::ControllerType& controllerType);
    // The last active controller, else the keyboard when the player has no pad, else its first pad.
    virtual eng::Controller* GetActiveController();
    // An input-mapping player's last used device; else its first pad; else its keyboard.
    static eng::Controller* ActiveController(eng::InputPlayer* player);

    eng::InputPlayer* inputPlayer() const;
    ButtonState GetRun();
    ButtonState GetPowerup() { return GetButtonState(ACTION_POWERUP); }

    // Touch controls.
    static ButtonState GetMobileButtonState(std::string_view button);
    static eng::Vec3 GetMobileMoveVector();
    static ButtonState GetMobileRun();
    bool GetAnyActionDOWN();
    bool GetAnyActionPRESSED();
    bool GetMobileAnyButton();
    bool GetMobileAnyButtonDown();
    // Whether the touch controls are the input: no gamepad in use, and the level carries touch controls.
    static bool TouchPlay();

    // Rumble of the player's pads (left motor = forceRight, right motor = forceLeft) for `duration`
    // seconds of engine time, when the vibration option is on. The last request is kept either way.
    void VibrateGamepad(float forceRight, float forceLeft, float duration);
    struct Vibration {
        float left = 0, right = 0, seconds = 0;
        int count = 0;
    };
    const Vibration& lastVibration() const { return vibration_; }

    // A flowchart drives the player's character until RemoveAI.
    void PlugAI(CharacterCommander* commander, const std::string& templateName);
    void RemoveAI() { ai_.reset(); }
    IAI* ai() const { return ai_.get(); }

    DOUBLE_CLICK_RUN_STATE doubleClickRunState() const { return _doubleClickRunState; }
    BUTTON_RUN_STATE buttonRunState() const { return _buttonRunState; }

    void Update() override;
    void LateUpdate() override;

    // Action ids, looked up at initialisation.
    int AXISX = -1, AXISY = -1, ACTION_RUN = -1, ACTION_ATTACK0 = -1, ACTION_ATTACK1 = -1, ACTION_BLOCK = -1,
        ACTION_GRAB = -1, ACTION_POWERUP = -1;

protected:
    static ButtonState FourWay(const eng::InputPlayer* p, int actionId);
    ButtonState GetDoubleTapRun(const eng::Vec3& stick);
    ButtonState GetRunAction();
    bool RunBroken() const;

    InputState state_;
    InputState afterFrame_;  // the state as the last frame left it
    bool active_ = true;
    bool initialized_ = false;
    bool _invertY = false;
    Vibration vibration_;
    std::shared_ptr<IAI> ai_;  // shared: a re-plug during its own run must not free it
    std::shared_ptr<AIContext> context_ = std::make_shared<AIContext>();

    DOUBLE_CLICK_RUN_STATE _doubleClickRunState = DOUBLE_CLICK_RUN_STATE::BEGIN;
    float _doubleClickRunStateTimer = 0.0f;
    eng::Vec3 _firstMoveVector;
    BUTTON_RUN_STATE _buttonRunState = BUTTON_RUN_STATE::LISTEN_DOWN;
};

// The tied two-hero mode's source: one player moves, the other one's buttons act (never the block).
class Input_PLAYER_DOUBLE : public Input_PLAYER {
public:
    static Input_PLAYER_DOUBLE* Create(int playerID);
    std::string ToText() const override { return "PLAYER DOUBLE:" + std::to_string(playerID); }

    void Initialize(int id) override;
    ButtonState GetButtonState(int actionId) override;
    std::string GetActionButton(int actionId, eng::ControllerType& controllerType) override;
    eng::Controller* GetActiveController() override;

    int otherPlayerID() const { return otherPlayerID_; }

private:
    eng::InputPlayer* otherPlayer() const;
    int otherPlayerID_ = 0;
};

}  // namespace zot
