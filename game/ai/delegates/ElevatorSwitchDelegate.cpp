/*
 * Lets one hero operate a lift switch on behalf of the other by alternating between watching and
 * serving. In IDLE it waits for the platform to rest up top with the heavy hero below it, then
 * turns to the switch. In MOVETO_SWITCH it walks there and uses the switch while either the ride
 * count completes or the platform rests up top, and returns to IDLE when the platform moves with
 * its rider. The ride count lives in one member, fed by QuabIsOnElevator from two places.
 */
#include "game/ai/delegates/ElevatorSwitchDelegate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/base/IElevatorDevice.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

// Asking is not free of effects: the call itself advances the count, so it must not be used as a
// plain query. Stepping off clears it, so the time has to be unbroken. At 0.125 s a frame the
// fourth call in a row returns true, and the count starts over. It looks at the friend of the
// context's character, whichever hero that is.
bool AIScriptDelegate_ElevatorSwitch::QuabIsOnElevator(AIContext& context) {
    auto* lift = dynamic_cast<IElevatorDevice*>(elevatorItem.Get());
    Character* c = context.character();
    Character* partner = c && LevelManager::exists() ? LevelManager::instance()->GetFriend(c) : nullptr;
    eng::GameObject* surface = lift ? lift->platformSurface() : nullptr;
    const bool on = partner && surface && partner->interactions && partner->interactions->GetGroundObject() == surface;
    if (!on) {
        _onElevatorTime = 0.0f;
        return false;
    }
    _onElevatorTime += eng::Time::Delta();  // the engine's frame time: the ride does not follow the game clock
    if (_onElevatorTime < kRideTime) return false;
    _onElevatorTime = 0.0f;
    return true;
}

bool AIScriptDelegate_ElevatorSwitch::ProcessAI(AIContext& context) {
    // An empty reference and a component without the contract both end up as null here, and the
    // delegate lets go in either case.
    auto* lift = dynamic_cast<IElevatorDevice*>(elevatorItem.Get());
    InteractiveItem* lever = switchItem.Get();
    if (!context.character() || !lift || !lever) return false;
    using S = STATE_ELEVATORSWITCH;
    using E = IElevatorDevice::STATE;
    LogState(_state == S::IDLE ? "IDLE" : "MOVETO_SWITCH");
    // Both questions are needed, since standing still can also mean resting at the lower end.
    const auto idleAndUp = [lift] { return lift->elevatorState() == E::IDLE && lift->isUp(); };
    if (_state == S::IDLE) {
        Character* heavy = LevelManager::exists() ? LevelManager::instance()->quab.Get() : nullptr;
        eng::GameObject* surface = lift->platformSurface();
        // The margin of one unit keeps a hero standing on or near the platform from counting as
        // below it. With the surface at y 5, he qualifies at 3.9 but not at 4.
        if (idleAndUp() && heavy && surface && heavy->GetPosition().y < surface->transform()->position().y - 1.0f)
            _state = S::MOVETO_SWITCH;
        return true;
    }
    MOVETO_OBJECT* node = WalkTo(_moveToSwitch, context, InteractionPoint(lever, 0), 0.3f, true);
    if (!node) return false;
    // Arrival is tested first, so this place does not advance the ride count while the partner is
    // still walking.
    if (node->reached && (QuabIsOnElevator(context) || idleAndUp())) {
        if (switchInteraction == INTERACTION_MODE::ATTACK) {
            // Turning comes before the press so that the attack is aimed at the lever's side; grab
            // is pressed without turning.
            FaceAlongX(context, lever->transform()->position());
            PressAttack0(context);
        } else {
            PressGrab(context);
        }
    }
    if (lift->elevatorState() == E::MOVING && QuabIsOnElevator(context)) {
        _state = S::IDLE;
        // Clears the count so that the next service does not begin with time left from this ride.
        _onElevatorTime = 0.0f;
    }
    return true;
}

namespace {

using ES = AIScriptDelegate_ElevatorSwitch;

const bool kEnums =
    (eng::RegisterEnum<ES::STATE_ELEVATORSWITCH>(
         "AIScriptDelegate_ElevatorSwitch.STATE_ELEVATORSWITCH",
         {{"MOVETO_SWITCH", ES::STATE_ELEVATORSWITCH::MOVETO_SWITCH}, {"IDLE", ES::STATE_ELEVATORSWITCH::IDLE}}),
     eng::RegisterEnum<ES::INTERACTION_MODE>(
         "AIScriptDelegate_ElevatorSwitch.INTERACTION_MODE",
         {{"ATTACK", ES::INTERACTION_MODE::ATTACK}, {"GRAB", ES::INTERACTION_MODE::GRAB}}),
     true);

// The ride count is registered along with the state, whereas the walking node is not and is made
// again on first use.
const auto r = eng::Register<ES, AIScriptDelegate>("AIScriptDelegate_ElevatorSwitch")
                   .Field("elevatorItem", &ES::elevatorItem)
                   .Field("switchItem", &ES::switchItem)
                   .Field("_state", &ES::_state)
                   .Field("switchInteraction", &ES::switchInteraction)
                   .Field("_onElevatorTime", &ES::_onElevatorTime);

}  // namespace

}  // namespace zot
