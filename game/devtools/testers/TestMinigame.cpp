/*
 * Runs a minigame that ends by itself once its clock passes the timeout, or earlier when a human
 * hero presses block.
 */
#include "game/devtools/testers/TestMinigame.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

void TestMinigame::OnStart(Character* character) {
    // Cleared before the checks, so the clock restarts even when no character can enter the state.
    elapsed = 0.0f;
    if (!character || character->stateMachine == nullptr) return;
    // The state gets its link to this minigame only if the change of state yields one.
    if (auto* s = character->stateMachine->ChangeState<CharacterState_MINIGAME>()) s->minigame = this;
}

void TestMinigame::MinigameUpdate() {
    // Paused frames leave before the clock is advanced. The game ends on the first frame past the
    // timeout, not on one that equals it.
    if (Game::isPaused()) return;
    elapsed += eng::Time::Delta();
    if (elapsed <= timeout) return;
    elapsed = 0.0f;
    EndMinigame();
}

// Only a player gives up: the partner's own presses must not decide the outcome.
void TestMinigame::CheckGiveUp(Character* hero, const InputState& inputState) {
    if (state != MinigameState::RUNNING || !IsHuman(hero)) return;
    if (inputState.block == InputState::ButtonState::DOWN) Close(false);
}

void TestMinigame::ShowIn(PlayerView& view) {
    if (state == MinigameState::RUNNING) view.giveUp = "Block";
}

// Both heroes' events go through the same check, each with its own hero.
void TestMinigame::QuabInputEvent(InputState& inputState) { CheckGiveUp(Quab(), inputState); }
void TestMinigame::OrvanelInputEvent(InputState& inputState) { CheckGiveUp(Orvanel(), inputState); }

static const auto kReg =
    eng::Register<TestMinigame, InGameMinigame>("TestMinigame").Field("timeout", &TestMinigame::timeout);

}  // namespace zot
