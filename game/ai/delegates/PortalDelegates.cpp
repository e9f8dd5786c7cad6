/*
 * Steers the partner through doors. One delegate walks to a given door and presses grab there; the
 * other follows the other hero. For the follower, Update notes in charDoors which door a hero is
 * using, and ProcessAI looks up the partner's entry, keeps it as the target and walks there when
 * no path joins the two heroes. A noted door outlasts its use, which lets the follower act after
 * the hero has gone through.
 */
#include "game/ai/delegates/PortalDelegates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/Character.h"
#include "game/core/Utils.h"
#include "game/items/base/IPortalDevice.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {

// ---- AIScriptDelegate_PortalDoor ----

bool AIScriptDelegate_PortalDoor::ProcessAI(AIContext& context) {
    InteractiveItem* door = portalDoorItem.Get();
    if (!context.character() || !door) return false;
    LogState(_state == STATE_DOOR::MOVETO_DOOR ? "MOVETO_DOOR" : _state == STATE_DOOR::OPEN ? "OPEN" : "IDLE");
    // OPEN and IDLE return true without touching the input.
    if (_state != STATE_DOOR::MOVETO_DOOR) return true;
    MOVETO_OBJECT* node = WalkTo(_moveToDoor, context, InteractionPoint(door, ladderInteractionPointIndex), 0.3f, true);
    if (!node) return false;
    if (node->result() || node->reached) PressGrab(context);
    return true;
}

// ---- AIScriptDelegate_PortalItem ----

void AIScriptDelegate_PortalItem::Awake() {
    // The handler captures this, so it has to be removed before the object goes; OnDestroy does
    // that with the token kept here.
    _playersChanged = PlayerManager::OnChange().Add([this] { OnPlayersChanged(); });
    _subscribed = true;
}

void AIScriptDelegate_PortalItem::OnDestroy() {
    if (_subscribed) PlayerManager::OnChange().Remove(_playersChanged);
    _subscribed = false;
}

void AIScriptDelegate_PortalItem::OnPlayersChanged() {
    eng::Collider* collider = gameObject()->GetComponentInParent<eng::Collider>(true);
    if (!collider) return;
    // The collider ends up enabled even if it was off before.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
}

void AIScriptDelegate_PortalItem::Update() {
    charDoors.Prune();
    for (const auto& ref : doors) {
        InteractiveItem* door = ref.Get();
        Character* user = door && door->IsInteracting() ? door->user() : nullptr;
        if (!user) continue;
        // The entry is overwritten when the hero uses another door, and stays when he lets go. If
        // two doors in the list report the same user, the later one wins.
        charDoors[eng::Ref<Character>(user)] = ref;
        if (auto* portal = dynamic_cast<IPortalDevice*>(door)) portal->SetForceCanInteractByCPUPlayers();
    }
}

bool AIScriptDelegate_PortalItem::ProcessAI(AIContext& context) {
    Character* c = context.character();
    Character* partner = c && LevelManager::exists() ? LevelManager::instance()->GetFriend(c) : nullptr;
    _lastFriend = partner;
    if (!c || !partner) return false;
    eng::Ref<InteractiveItem>* partnerDoor = charDoors.Find(eng::Ref<Character>(partner));
    bool changed = false;
    // With no entry, or one whose door is gone, the earlier target stands.
    if (partnerDoor && partnerDoor->Get()) {
        changed = partnerDoor->Get() != _targetDoor.Get();
        _targetDoor = *partnerDoor;
    }
    InteractiveItem* target = _targetDoor.Get();
    if (!target) return false;
    // An unchanged door keeps its node, so the walk goes on where it was; without an entry the
    // node is made anew on each call.
    if (!_moveToDoor || !partnerDoor || changed) {
        _moveToDoor.reset();
        // Made now, walked below; a door without points gives no node.
        if (eng::GameObject* point = InteractionPoint(target, 0)) {
            _moveToDoor = std::make_unique<MOVETO_OBJECT>();
            _moveToDoor->maxDist = 0.3f;
            _moveToDoor->SetObject(point);
        }
    }
    bool reachable = false;
    Utils::GetFirstPathNode(reachable, partner->GetPosition(), c->GetPosition());
    // A path exists, so the door is left alone. The target was stored above all the same and is
    // ready once the path breaks.
    if (reachable) return true;
    // The node already has its object from SetObject, hence the null target here.
    MOVETO_OBJECT* node = WalkTo(_moveToDoor, context, nullptr, 0.3f, false);
    if (!node) return false;
    if (node->reached) PressGrab(context);
    return true;
}

namespace {

using PD = AIScriptDelegate_PortalDoor;
using PI = AIScriptDelegate_PortalItem;

const bool kEnums = (eng::RegisterEnum<PD::STATE_DOOR>("AIScriptDelegate_PortalDoor.STATE_DOOR",
                                                       {{"MOVETO_DOOR", PD::STATE_DOOR::MOVETO_DOOR},
                                                        {"OPEN", PD::STATE_DOOR::OPEN},
                                                        {"IDLE", PD::STATE_DOOR::IDLE}}),
                     true);

const auto r1 = eng::Register<PD, AIScriptDelegate>("AIScriptDelegate_PortalDoor")
                    .Field("portalDoorItem", &PD::portalDoorItem)
                    .Field("ladderInteractionPointIndex", &PD::ladderInteractionPointIndex)
                    .Field("_state", &PD::_state);
const auto r2 = eng::Register<PI, AIScriptDelegate>("AIScriptDelegate_PortalItem").Field("doors", &PI::doors);

}  // namespace

}  // namespace zot
