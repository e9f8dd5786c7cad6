/*
 * Writes the partner's input for getting onto and along a ladder, and for hitting the device that
 * lets a telescoping one down. The shared base walks to a point, presses grab until the ladder
 * state takes hold, then holds the stick; two small subclasses supply the point, the stick's sign
 * and the log name. Progress lives in _state and in the walk node, both kept between calls, so
 * ProcessAI has to be called repeatedly. The last block registers the types and their fields by
 * name at program start.
 */
#include "game/ai/delegates/LadderDelegates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"
#include "game/items/base/ITelescopingLadderActivator.h"
#include "game/items/devices/LadderItem.h"

namespace zot {

// ---- ladders ----

bool AIScriptDelegate_LadderBase::ProcessAI(AIContext& context) {
    Character* c = context.character();
    if (!c || !ladderItem) return false;
    const char* name = _state == STATE_LADDER::MOVETO_LADDER ? "MOVETO_LADDER"
                       : _state == STATE_LADDER::CLIMB       ? ClimbName()
                                                             : "IDLE";
    LogState(std::string(name) + " " + gameObject()->name());
    switch (_state) {
        case STATE_LADDER::CLIMB:
            // The stick is written before the state test, so the call that finds the character off
            // the ladder still holds the climb direction; the walk back starts with the next call.
            context.inputState.moveVector = {0, 0, ClimbStick()};
            if (!nodeutil::InState<CharacterState_LADDER>(c)) _state = STATE_LADDER::MOVETO_LADDER;
            return true;
        case STATE_LADDER::MOVETO_LADDER: {
            MOVETO_OBJECT* node = WalkTo(_moveToLadder, context, LadderPoint(), 0.3f, true);
            if (!node) return false;
            // Grab is pressed again on each call after arrival until the ladder state shows up.
            // The test below runs in the same call, but the climb stick is first written one call
            // later.
            if (node->result() || node->reached) PressGrab(context);
            if (nodeutil::InState<CharacterState_LADDER>(c)) _state = STATE_LADDER::CLIMB;
            return true;
        }
        case STATE_LADDER::IDLE: return true;
    }
    return true;
}

eng::GameObject* AIScriptDelegate_ClimbLadders::LadderPoint() const {
    return InteractionPoint(ladderItem.Get(), ladderInteractionPointIndex);
}

eng::GameObject* AIScriptDelegate_DownLadders::LadderPoint() const {
    LadderItem* ladder = ladderItem.Get();
    eng::Transform* roof = ladder ? ladder->roof.Get() : nullptr;
    return roof ? roof->gameObject() : nullptr;
}

// ---- AIScriptDelegate_TelescopicLadders ----

bool AIScriptDelegate_TelescopicLadders::ProcessAI(AIContext& context) {
    Character* c = context.character();
    // The reference can hold any component, so the cast doubles as the check: an empty one, or one
    // without the contract, gives null and the call returns false.
    auto* device = dynamic_cast<ITelescopingLadderActivator*>(activator.Get());
    if (!c || !device) return false;
    LogState("MOVETO_LADDER");
    eng::Transform* spot = device->aiTarget();
    MOVETO_OBJECT* node = WalkTo(_moveToLadder, context, spot ? spot->gameObject() : nullptr, 0.3f, true);
    if (!node) return false;
    // Once the ladder is down the call still returns true, with no further hit; before arrival,
    // true means the walk is still on.
    if (!node->reached || device->activated()) return true;
    FaceAlongX(context, activator->transform()->position());
    // No press while an attack is running, so the next one is asked for once the character has
    // left that state.
    if (!nodeutil::InState<CharacterState_ATTACK0>(c)) PressAttack0(context);
    return true;
}

namespace {

using LB = AIScriptDelegate_LadderBase;
using TL = AIScriptDelegate_TelescopicLadders;

// One state list for both ladder delegates: the climb is CLIMB_UP in one and CLIMB_DOWN in the other.
const bool kEnums = (eng::RegisterEnum<LB::STATE_LADDER>("AIScriptDelegate_LadderBase.STATE_LADDER",
                                                         {{"MOVETO_LADDER", LB::STATE_LADDER::MOVETO_LADDER},
                                                          {"CLIMB_UP", LB::STATE_LADDER::CLIMB},
                                                          {"CLIMB_DOWN", LB::STATE_LADDER::CLIMB},
                                                          {"IDLE", LB::STATE_LADDER::IDLE}}),
                     eng::RegisterEnum<TL::STATE_DOOR>("AIScriptDelegate_TelescopicLadders.STATE_DOOR",
                                                       {{"MOVETO_LADDER", TL::STATE_DOOR::MOVETO_LADDER}}),
                     true);

const auto r0 = eng::Register<LB, AIScriptDelegate>("AIScriptDelegate_LadderBase")
                    .Field("ladderItem", &LB::ladderItem)
                    .Field("_state", &LB::_state);
const auto r1 = eng::Register<AIScriptDelegate_ClimbLadders, LB>("AIScriptDelegate_ClimbLadders")
                    .Field("ladderInteractionPointIndex", &AIScriptDelegate_ClimbLadders::ladderInteractionPointIndex);
const auto r2 = eng::Register<AIScriptDelegate_DownLadders, LB>("AIScriptDelegate_DownLadders");
const auto r3 = eng::Register<TL, AIScriptDelegate>("AIScriptDelegate_TelescopicLadders")
                    .Field("activator", &TL::activator)
                    .Field("_state", &TL::_state);

}  // namespace

}  // namespace zot
