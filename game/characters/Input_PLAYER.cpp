/*
 * Creates the input sources for human players, each on a new game object named after its player
 * id, and passes the frame's buttons to the combo buffer while the source is active.
 */
#include "game/characters/Input_PLAYER.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/CharacterCommander.h"

namespace zot {

Input_PLAYER* Input_PLAYER::Create(int playerID) {
    auto* in = eng::GameObject::Create("_INPUT_PLAYER_" + std::to_string(playerID))->AddComponent<Input_PLAYER>();
    in->playerID = playerID;
    return in;
}

Input_PLAYER_DOUBLE* Input_PLAYER_DOUBLE::Create(int playerID) {
    auto* in = eng::GameObject::Create("_INPUT_PLAYER_DOUBLE_" + std::to_string(playerID))
                   ->AddComponent<Input_PLAYER_DOUBLE>();
    in->playerID = playerID;
    return in;
}

// The count goes up with each request, so two equal requests in a row can still be told apart.
void Input_PLAYER::VibrateGamepad(float left, float right, float seconds) {
    vibration_.left = left;
    vibration_.right = right;
    vibration_.seconds = seconds;
    ++vibration_.count;
}

// Initialize has to come before the move, which leaves the local pointer empty. An AI plugged in
// earlier is destroyed by the assignment.
void Input_PLAYER::PlugAI(CharacterCommander* commander, const std::string& templateName) {
    auto ai = AI::Get<AI_FC>();
    ai->Initialize(templateName, false);
    ai_ = std::move(ai);
    context_.commander = commander;
}

void Input_PLAYER::Update() {
    if (!active_) return;
    // The buttons of this frame are in the state by now; the presses feed the combo buffer.
    state_.buffer().ProcessBuffers(state_, state_.AnyButtonDown(), state_.NoButtonPressing());
}

static const auto kReg = eng::Register<Input_PLAYER, eng::Component>("Input_PLAYER").Order(-200);
static const auto kRegD = eng::Register<Input_PLAYER_DOUBLE, Input_PLAYER>("Input_PLAYER_DOUBLE").Order(-200);

}  // namespace zot
