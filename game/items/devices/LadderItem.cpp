/*
 * Starts a climb and keeps climbers apart. CanInteract decides who may use the ladder and, on the
 * way, where the hint goes; BeginCharacterInteraction then lines the character up and switches it
 * to the ladder state, which gets this item through SetLadder. The list of climbers is kept apart
 * from that start: AddCharacter and RemoveCharacter maintain it, and CheckOtherCharacters reads it
 * before a step.
 */
#include "game/items/devices/LadderItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"

namespace zot {

// Emptiness is tested first because front() on an empty vector is undefined. A first entry that no
// longer resolves falls back the same way.
eng::Vec3 LadderItem::FootPoint() const {
    const eng::Transform* foot = interactionPoints.empty() ? nullptr : interactionPoints.front().Get();
    return foot ? foot->position() : transform()->position();
}

eng::Vec3 LadderItem::RoofPoint() const {
    const eng::Transform* r = roof.Get();
    return r ? r->position() : transform()->position();
}

// Also has a side effect: for a character that may climb it stores the offset that GetHintOffset
// returns later. A refused character leaves the previous offset in place.
bool LadderItem::CanInteract(Character* character) {
    if (!character) return InteractiveItem::CanInteract(nullptr);
    if (character->faction == Character::Faction::EVIL) return false;
    // The two heroes tied together cannot climb.
    if (dynamic_cast<CharacterCommander_PLAYER_DOUBLE*>(character->commander.Get())) return false;
    const eng::Transform* r = roof.Get();
    // Within 1 unit of the roof's height counts as being at the top. With the roof at y = 8, a
    // character at 7.2 gets the roof hint and one at 6.5 the floor hint. Without a roof it is the
    // floor hint throughout.
    const bool atRoof = r && std::fabs(character->GetPosition().y - r->position().y) <= 1.0f;
    _hintOffset = atRoof ? r->localPosition() + hintRoofOffset : hintFloorOffset;
    return true;
}

void LadderItem::OnTriggerStay(eng::Collider* other) {
    if (colliderMeaning == COLLIDER_MEANING::AREA) EnterArea(other);
}

// The navigation agent is switched off before the character is moved onto the ladder line, and
// held items are dropped before the ladder state begins. A character without a state machine is
// still placed, but no climb starts.
void LadderItem::BeginCharacterInteraction(Character* character) {
    InteractiveItem::BeginCharacterInteraction(character);
    if (!character) return;
    character->ToggleNavMeshAgent(false);
    PlaceCharacterOnInteractivePoint(character, GetNearestInteractionPoint(character->GetPosition()));
    if (CharacterInteractions* i = character->interactions.Get()) i->DropAllItems(1.0f);
    CharacterStateMachine* m = character->stateMachine.Get();
    if (auto* s = m ? m->ChangeState<CharacterState_LADDER>() : nullptr) s->SetLadder(this);
}

// The climber keeps its own height: the ladder state decides from it which end it starts at.
void LadderItem::PlaceCharacterOnInteractivePoint(Character* character, const eng::Vec3& point) {
    if (!character) return;
    const eng::Vec3 p = character->GetPosition();
    character->transform()->SetPosition({point.x, p.y, point.z});
}

// Adding the same character twice keeps one entry. BeginCharacterInteraction does not call this.
void LadderItem::AddCharacter(Character* character) {
    if (!character) return;
    for (const auto& c : _characters)
        if (c.Get() == character) return;
    _characters.emplace_back(character);
}

// Also sweeps out entries whose character no longer exists, so dead references do not pile up.
void LadderItem::RemoveCharacter(Character* character) {
    std::erase_if(_characters,
                  [character](const eng::Ref<Character>& c) { return c.Get() == character || c == nullptr; });
}

bool LadderItem::CheckOtherCharacters(Character* characterToCheck, float verticalStep) const {
    if (!characterToCheck || verticalStep == 0.0f) return false;
    const float y = characterToCheck->GetPosition().y;
    for (const auto& ref : _characters) {
        Character* other = ref.Get();
        if (!other || other == characterToCheck) continue;
        const float dy = other->GetPosition().y - y;
        if (verticalStep > 0.0f && dy > 0.0f && dy < CLIMBERS_SPACING) return true;
        if (verticalStep < 0.0f && dy < 0.0f && -dy < CLIMBERS_SPACING) return true;
    }
    return false;
}

static const bool kRegEnums =
    (eng::RegisterEnum<LadderItem::EXIT_DIR>(
         "LadderItem.EXIT_DIR", {{"RIGHT", LadderItem::EXIT_DIR::RIGHT}, {"LEFT", LadderItem::EXIT_DIR::LEFT}}),
     true);
// Only the ladder's own settings are listed; InteractiveItem is named as the base.
static const auto kReg = eng::Register<LadderItem, InteractiveItem>("LadderItem")
                             .Field("roof", &LadderItem::roof)
                             .Field("exitDirection", &LadderItem::exitDirection)
                             .Field("canExitDown", &LadderItem::canExitDown)
                             .Field("hintRoofOffset", &LadderItem::hintRoofOffset)
                             .Field("hintFloorOffset", &LadderItem::hintFloorOffset);

}  // namespace zot
