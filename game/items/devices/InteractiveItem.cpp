#include "game/items/devices/InteractiveItem.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"

namespace zot {

bool InteractiveItem::CanInteract(Character*) { return !inUse_; }

void InteractiveItem::BeginCharacterInteraction(Character* character) {
    user_ = character;
    inUse_ = true;
}

void InteractiveItem::EndCharacterInteraction() {
    user_ = nullptr;
    inUse_ = false;
    OnEnd.Raise(this);
}

eng::Vec3 InteractiveItem::GetNearestInteractionPoint(const eng::Vec3&) { return transform()->position(); }

void InteractiveItem::PlaceCharacterOnInteractivePoint(Character* character, const eng::Vec3& point) {
    if (character) character->transform()->SetPosition(point);
}

static const auto kReg = eng::Register<InteractiveItem, Item>("InteractiveItem")
                             .Field("showHint", &InteractiveItem::showHint)
                             .Field("disableNavMeshAgent", &InteractiveItem::disableNavMeshAgent)
                             .Field("canInteractByGrabButton", &InteractiveItem::canInteractByGrabButton)
                             .Field("canInteractByAttackButton", &InteractiveItem::canInteractByAttackButton)
                             .Field("toggleFriendAI", &InteractiveItem::toggleFriendAI)
                             .Field("processFriendAIWithHighPriority", &InteractiveItem::processFriendAIWithHighPriority);

}  // namespace zot
