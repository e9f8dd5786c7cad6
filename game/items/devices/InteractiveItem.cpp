/*
 * Keeps track of who is near a device and who is using it. For AREA devices the trigger callbacks
 * set and clear the character's near item and maintain the area list. A use starts in
 * BeginCharacterInteraction, which binds the user and calls the virtual Begin, and finishes in
 * FinishInteraction, which frees the device, calls End and raises OnEnd. The remaining methods
 * answer questions about hints, standing points and facing from the same state.
 */
#include "game/items/devices/InteractiveItem.h"

#include <algorithm>
#include "engine/core/Fields.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace zot {
namespace {

Character* CharacterOf(eng::Collider* other) {
    return other ? other->gameObject()->GetComponent<Character>() : nullptr;
}

}  // namespace

void InteractiveItem::Initialize() {
    Item::Initialize();
    if (colliderMeaning != COLLIDER_MEANING::AREA) return;
    // A trigger reports the characters standing in it only with a body on its object.
    auto* body = GetComponent<eng::RigidBody>();
    // A body already on the object is reused, but it too is made kinematic and free of gravity, so
    // that physics does not move the device.
    if (!body) body = gameObject()->AddComponent<eng::RigidBody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
}

// Permission is asked only on entry. A character who comes in while the device is in use is
// neither listed nor given it as near item, and gets it by entering again later. OnCharacterEnter
// runs regardless, with null for a collider that has no character.
void InteractiveItem::EnterArea(eng::Collider* other) {
    Character* c = CharacterOf(other);
    if (c && CanInteract(c)) {
        if (c->interactions) c->interactions->SetNearInteractiveItem(this);
        // An entry can already be there, since OnDisable leaves the list alone; the test keeps
        // each character in it once.
        const bool known = std::any_of(_charactersInArea.begin(), _charactersInArea.end(),
                                       [&](const eng::Ref<Character>& r) { return r.Get() == c; });
        if (!known) _charactersInArea.emplace_back(c);
    }
    OnCharacterEnter(c);
}

void InteractiveItem::OnTriggerEnter(eng::Collider* other) {
    if (colliderMeaning == COLLIDER_MEANING::AREA) EnterArea(other);
}

// Whichever device the character had near, leaving this area clears it.
void InteractiveItem::OnTriggerExit(eng::Collider* other) {
    if (colliderMeaning != COLLIDER_MEANING::AREA) return;
    Character* c = CharacterOf(other);
    // CanInteract is not asked on the way out: the device may have become busy since he entered,
    // and he must still be taken off the list.
    if (c) {
        if (c->interactions) c->interactions->SetNearInteractiveItem(nullptr);
        std::erase_if(_charactersInArea, [&](const eng::Ref<Character>& r) { return !r || r.Get() == c; });
    }
    OnCharacterExit(c);
}

// The list stays: a device switched on again under the same characters finds them by their next entry.
void InteractiveItem::OnDisable() {
    for (const auto& ref : _charactersInArea)
        if (Character* c = ref.Get(); c && c->interactions) c->interactions->SetNearInteractiveItem(nullptr);
}

// BeginCharacterInteraction does not repeat this test, so its caller has to ask first.
bool InteractiveItem::CanInteract(Character*) { return !_interacting; }

// User and flag are set before Begin, because overrides read them there, as EscalatorItem does
// through interactingCharacter(). A second call during a use replaces the recorded user without
// ending the first use.
void InteractiveItem::BeginCharacterInteraction(Character* character) {
    _interactingCharacter = character;
    _interacting = true;
    Begin();
}

// Without a clip name, a living user or a current state on him, nothing is played and the use
// still counts as begun.
void InteractiveItem::Begin() {
    Character* c = _interactingCharacter.Get();
    if (characterAnimName.empty() || !c) return;
    if (CharacterState* s = c->currentState())
        s->PlayAnimationByName(CharacterAnimation::CUSTOM, characterAnimName, 0.0f);
}

void InteractiveItem::EndCharacterInteraction() { FinishInteraction(true); }

// The flag is cleared before End and OnEnd, so a listener finds user() null and the base
// CanInteract true, and may start the next use at once. interactingCharacter() still gives the
// last user. Nothing checks that a use was running: on an idle item End and OnEnd happen as well.
void InteractiveItem::FinishInteraction(bool forgetNear) {
    if (Character* c = _interactingCharacter.Get(); forgetNear && c && c->interactions)
        c->interactions->SetNearInteractiveItem(nullptr);
    _interacting = false;
    End();
    OnEnd.Raise(this);
}

// CanInteract is virtual, so the hint follows each device's own rule; with the base rule it
// disappears while somebody uses the device.
bool InteractiveItem::ShowsHintTo(Character* character) { return showHint && CanInteract(character); }

// ATTACKS accepts more than one button but shows Attack0, and ALL shows Grab. The views point at
// string literals, so they stay valid for as long as the program runs.
std::string_view InteractiveItem::HintButton() const {
    switch (interactionType) {
        case InteractionType::ATTACK0:
        case InteractionType::ATTACKS: return "Attack0";
        case InteractionType::ATTACK1: return "Attack1";
        case InteractionType::NOTHING: return "";
        case InteractionType::GRAB:
        case InteractionType::ALL: break;
    }
    return "Grab";
}

// Squared lengths are enough to compare: points 3 and 2 away give 9 and 4, and the second wins.
// Dead references and points inactive in the hierarchy are skipped; if none is left, the caller's
// own position comes back.
eng::Vec3 InteractiveItem::GetNearestInteractionPoint(const eng::Vec3& position) {
    const eng::Transform* best = nullptr;
    float bestDist = 0.0f;
    for (const auto& ref : interactionPoints) {
        const eng::Transform* t = ref.Get();
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        const float d = (t->position() - position).SqrLength();
        if (!best || d < bestDist) {  // the first of equals stays
            best = t;
            bestDist = d;
        }
    }
    return best ? best->position() : position;
}

// The vector runs from the item to the standing point, so looking at the item gives a negative
// product. With the item at x 0 and the point at x 1, direction -1 gives -1 and matches, while a
// look at right angles gives 0 and does not. Without points the character's own position takes the
// point's place.
bool InteractiveItem::IsInteractionDirectionMatching(const eng::Vec3& position, const eng::Vec3& direction) {
    return eng::Vec3::Dot(direction, GetNearestInteractionPoint(position) - transform()->position()) < 0.0f;
}

void InteractiveItem::PlaceCharacterOnInteractivePoint(Character* character, const eng::Vec3& point) {
    if (character) character->transform()->SetPosition(point);
}

using CM = InteractiveItem::COLLIDER_MEANING;
// Content refers to these values by name, so each string has to stay with its enumerator.
static const bool kRegMeaning = (eng::RegisterEnum<CM>("InteractiveItem.COLLIDER_MEANING",
                                                       {{"RAYCAST_TARGET", CM::RAYCAST_TARGET}, {"AREA", CM::AREA}}),
                                 true);
using IT = InteractiveItem::InteractionType;
static const bool kRegEnums = (eng::RegisterEnum<IT>("InteractiveItem.INTERACTION_TYPE", {{"GRAB", IT::GRAB},
                                                                                          {"ATTACK0", IT::ATTACK0},
                                                                                          {"ATTACK1", IT::ATTACK1},
                                                                                          {"ATTACKS", IT::ATTACKS},
                                                                                          {"ALL", IT::ALL},
                                                                                          {"NOTHING", IT::NOTHING}}),
                               true);

// ForceEndInteraction is registered under its name for level logic. It calls the virtual
// EndCharacterInteraction, so a device's own override runs there too.
static const auto kReg =
    eng::Register<InteractiveItem, Item>("InteractiveItem")
        .Field("colliderMeaning", &InteractiveItem::colliderMeaning)
        .Field("interactionType", &InteractiveItem::interactionType)
        .Field("interactionPoints", &InteractiveItem::interactionPoints)
        .Field("characterAnimName", &InteractiveItem::characterAnimName)
        .Field("showHint", &InteractiveItem::showHint)
        .Field("disableNavMeshAgent", &InteractiveItem::disableNavMeshAgent)
        .Field("canInteractByGrabButton", &InteractiveItem::canInteractByGrabButton)
        .Field("canInteractByAttackButton", &InteractiveItem::canInteractByAttackButton)
        .Field("toggleFriendAI", &InteractiveItem::toggleFriendAI)
        .Field("processFriendAIWithHighPriority", &InteractiveItem::processFriendAIWithHighPriority)
        .Method("ForceEndInteraction", &InteractiveItem::ForceEndInteraction);

}  // namespace zot
