// The human input source of one player slot: its frame's input state, the combo buffer it keeps, and the
// gamepad rumble. Lives on "_INPUT_PLAYER_<id>" under the commander. Reading the devices comes with the
// player-slot work; the buffering step is already here.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/ai/AI.h"
#include "game/characters/IInput.h"

namespace zot {

class CharacterCommander;

class Input_PLAYER : public eng::Component, public IInput {
public:
    static Input_PLAYER* Create(int playerID);

    int playerID = 0;

    InputState& state() override { return state_; }
    bool active() const override { return active_; }
    void SetActive(bool on) override { active_ = on; }
    std::string ToText() const override { return "PLAYER:" + std::to_string(playerID); }

    // Rumble of the player's pads; the last request is kept.
    void VibrateGamepad(float left, float right, float seconds);
    struct Vibration {
        float left = 0, right = 0, seconds = 0;
        int count = 0;
    };
    const Vibration& lastVibration() const { return vibration_; }

    // A flowchart drives the player's character until RemoveAI.
    void PlugAI(CharacterCommander* commander, const std::string& templateName);
    void RemoveAI() { ai_.reset(); }
    IAI* ai() const { return ai_.get(); }

    void Update() override;

protected:
    InputState state_;
    bool active_ = true;
    Vibration vibration_;
    std::unique_ptr<IAI> ai_;
    AIContext context_;
};

// The tied two-hero mode's source (one player drives both heroes).
class Input_PLAYER_DOUBLE : public Input_PLAYER {
public:
    static Input_PLAYER_DOUBLE* Create(int playerID);
    std::string ToText() const override { return "PLAYER DOUBLE:" + std::to_string(playerID); }
};

}  // namespace zot
