/*
 * Fills in the partner's input with simple movement. Three of the delegates own a walk node that
 * WalkTo advances from call to call, and the fourth copies a fixed vector to the stick. What
 * differs is the answer: walking to an object goes on returning true after arrival, the device
 * delegate returns true until it arrives and false from then on, and the example returns false
 * from the first call.
 */
#include "game/ai/delegates/MoveDelegates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/Character.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

namespace {
// The node's defaults: MOVETO_OBJECT's own arrival distance.
constexpr float kDefaultArrival = 1.5f;
}  // namespace

bool AiScriptDelegate_InteractiveItem::ProcessAI(AIContext& context) {
    Character* c = context.character();
    InteractiveItem* item = interactiveItem.Get();
    if (!c || !item || !AiPoint) return false;
    MOVETO_OBJECT* node = WalkTo(moveTo, context, AiPoint->gameObject(), 0.2f, false);
    if (!node) return false;
    if (!node->reached) return true;
    // Three things must hold before the grab: the other hero exists, the device is in use, and its
    // user is that hero. Otherwise the call returns false with no grab pressed.
    Character* partner = LevelManager::exists() ? LevelManager::instance()->GetFriend(c) : nullptr;
    if (partner && item->IsInteracting() && item->user() == partner) {
        // The node goes, so a later call starts a fresh walk; the node pointer must not be used
        // past this point.
        moveTo.reset();
        PressGrab(context);
    }
    return false;
}

bool AIScriptDelegate_MoveToObject::ProcessAI(AIContext& context) {
    // Cleared first, so the early returns below cannot leave an arrival from an earlier call
    // standing.
    reached = false;
    if (!context.character() || !target) return false;
    MOVETO_OBJECT* node = WalkTo(_moveToObjectNode, context, target.Get(), kDefaultArrival, false);
    if (!node) return false;
    if (node->result()) reached = true;
    return true;
}

bool AIScriptDelegate_MoveVector::ProcessAI(AIContext& context) {
    context.inputState.moveVector = moveVector;
    return true;
}

bool AIScriptDelegate_Example::ProcessAI(AIContext& context) {
    if (context.character()) WalkTo(_moveTo, context, target.Get(), kDefaultArrival, false);
    return false;
}

namespace {

using II = AiScriptDelegate_InteractiveItem;
using MO = AIScriptDelegate_MoveToObject;

const auto r1 = eng::Register<II, AIScriptDelegate>("AiScriptDelegate_InteractiveItem")
                    .Field("AiPoint", &II::AiPoint)
                    .Field("interactiveItem", &II::interactiveItem);
const auto r2 = eng::Register<MO, AIScriptDelegate>("AIScriptDelegate_MoveToObject").Field("target", &MO::target);
const auto r3 = eng::Register<AIScriptDelegate_MoveVector, AIScriptDelegate>("AIScriptDelegate_MoveVector")
                    .Field("moveVector", &AIScriptDelegate_MoveVector::moveVector);
const auto r4 = eng::Register<AIScriptDelegate_Example, AIScriptDelegate>("AIScriptDelegate_Example")
                    .Field("target", &AIScriptDelegate_Example::target);

}  // namespace

}  // namespace zot
