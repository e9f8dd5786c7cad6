/*
 * Steers a partner up a ladder in two alternating phases, walking to interaction point 0 and then
 * matching his height to that of his friend. The phase follows the character's real ladder state,
 * so falling off leads back to the walk and getting on by other means skips it. While climbing,
 * the pad's move vector is written in order of priority, and the last matching rule wins. Every
 * path returns false, so the result tells the caller nothing about progress.
 */
#include "game/ai/delegates/BuildingWindowDelegate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/characters/Character.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"
#include "game/items/devices/LadderItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

bool BuildingWindow_AI::ProcessAI(AIContext& context) {
    Character* c = context.character();
    LadderItem* ladder = ladderItem.Get();
    if (!c || !ladder) return false;
    // Sampled before the walk and the grab, so a grab pressed below shows up here in a later frame
    // at the earliest.
    const bool onLadder = nodeutil::InState<CharacterState_LADDER>(c);
    if (_state == STATE::MOVETO_LADDER) {
        LogState("STATE = MOVETO_LADDER");
        // The 1.5 applies when the node is made; afterwards its own distance is passed back, which
        // WalkTo ignores for an existing node.
        MOVETO_OBJECT* node =
            WalkTo(_moveTo, context, InteractionPoint(ladder, 0), _moveTo ? _moveTo->maxDist : 1.5f, false);
        if (node && node->result()) {
            context.inputState.grab = InputState::ButtonState::DOWN;
            _state = STATE::CLIMB_UP;
        }
        if (onLadder) _state = STATE::CLIMB_UP;
        return false;
    }
    LogState("STATE = CLIMB_UP");
    Character* other = LevelManager::exists() ? LevelManager::instance()->GetFriend(c) : nullptr;
    const float b = c->GetPosition().y;
    // Without a friend both heights are equal, which falls into the climbing case below.
    const float h = other ? other->GetPosition().y : b;
    eng::GameObject* foot = InteractionPoint(ladder, 0);
    const float footY = foot ? foot->transform()->position().y : 0.0f;
    // With b at 10, a friend at 18 is more than 7 above and gives up (z 1), while one at 12 is
    // less than 4 above and gives down (z -1), provided b is over the foot of the ladder. A friend
    // at 15 lies between the limits, and the move vector stays as it was. Being level with the
    // friend or above him also means up.
    if (b >= h || h > b + TOO_FAR_BELOW) context.inputState.moveVector = {0, 0, 1};
    else if (h < b + CLOSE_BELOW && b > footY) context.inputState.moveVector = {0, 0, -1};
    if (!onLadder) _state = STATE::MOVETO_LADDER;
    // Comes last on purpose: a friend who is not on the ladder is no measure for keeping distance,
    // so this overrides a step down chosen above.
    if (!other || !nodeutil::InState<CharacterState_LADDER>(other)) context.inputState.moveVector = {0, 0, 1};
    return false;
}

namespace {
const bool kEnum = (eng::RegisterEnum<BuildingWindow_AI::STATE>(
                        "BuildingWindow_AI.STATE", {{"MOVETO_LADDER", BuildingWindow_AI::STATE::MOVETO_LADDER},
                                                    {"CLIMB_UP", BuildingWindow_AI::STATE::CLIMB_UP},
                                                    {"CLIMB_DOWN", BuildingWindow_AI::STATE::CLIMB_DOWN}}),
                    true);
const auto kReg = eng::Register<BuildingWindow_AI, AIScriptDelegate>("BuildingWindow_AI")
                      .Field("ladderItem", &BuildingWindow_AI::ladderItem)
                      .Field("_state", &BuildingWindow_AI::_state);
}  // namespace

}  // namespace zot
