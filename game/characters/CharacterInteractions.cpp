#include "game/characters/CharacterInteractions.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/items/InteractiveItem.h"
#include "game/items/PickableItem.h"

namespace zot {

CharacterInteractions::CharacterInteractions() = default;

bool CharacterInteractions::IsHandFree(int index) const {
    return index < 0 || index >= static_cast<int>(_hands.size()) || _hands[static_cast<std::size_t>(index)].IsFree();
}

bool CharacterInteractions::HaveIAFreeHand() const {
    return std::any_of(_hands.begin(), _hands.end(), [](const CharacterHand& h) { return h.IsFree(); });
}

bool CharacterInteractions::AreAllHandsFree() const {
    return std::all_of(_hands.begin(), _hands.end(), [](const CharacterHand& h) { return h.IsFree(); });
}

bool CharacterInteractions::HasItemInHands() const { return !AreAllHandsFree(); }

IPickableItem* CharacterInteractions::GetFirstItemInHands() {
    for (CharacterHand& h : _hands) {
        if (IPickableItem* item = h.item()) return item;
        h.Clear();  // a destroyed item leaves the hand
    }
    return nullptr;
}

IPickableItem* CharacterInteractions::GetItemInHand(int hand) const {
    if (hand < 0 || hand >= static_cast<int>(_hands.size())) return nullptr;
    return _hands[static_cast<std::size_t>(hand)].item();
}

float CharacterInteractions::GetItemsInHandsDamage() const {
    // An enemy's blow counts only its first held item.
    const Character* c = character();
    const bool evil = c && c->faction == Character::Faction::EVIL;
    float sum = 0.0f;
    for (const CharacterHand& h : _hands) {
        IPickableItem* item = h.item();
        if (!item) continue;
        if (auto* damager = dynamic_cast<IDamagerItem*>(item)) sum += damager->GetDamageValue();
        if (evil) break;
    }
    return sum;
}

bool CharacterInteractions::IsItemInHand_TWO_HANDS() {
    auto* p = dynamic_cast<PickableItem*>(GetFirstItemInHands());
    return p && p->type == PickableItem::Type::TWO_HANDS;
}

bool CharacterInteractions::PutInHand(IPickableItem* item) {
    if (!item) return false;
    for (CharacterHand& h : _hands)
        if (h.IsFree() && item->TryToPick(character(), &h)) return true;
    return false;
}

void CharacterInteractions::DropFirstItem(float force) {
    for (CharacterHand& h : _hands) {
        IPickableItem* item = h.item();
        if (!item) continue;
        const float dirX = character() ? character()->direction().x : 1.0f;
        item->Drop((eng::Vec3{0, 150, 0} + eng::Vec3{300 * dirX, 0, 0}) * force);
        h.Clear();
        return;
    }
}

void CharacterInteractions::DropAllItems(float force) {
    DropFirstItem(force);
    DropFirstItem(force);
}

void CharacterInteractions::SyncActivePickableItemsInHand(bool toggle) {
    if (auto* p = dynamic_cast<PickableItem*>(GetFirstItemInHands())) p->gameObject()->SetActive(toggle);
}

void CharacterInteractions::AddPickableCandidate(IPickableItem* item) {
    auto* obj = dynamic_cast<eng::Object*>(item);
    if (!obj) return;
    for (const auto& r : candidates_)
        if (r.Get() == obj) return;
    candidates_.emplace_back(obj);
}

void CharacterInteractions::RemovePickableCandidate(IPickableItem* item) {
    auto* obj = dynamic_cast<eng::Object*>(item);
    std::erase_if(candidates_, [obj](const eng::Ref<eng::Object>& r) { return r.Get() == obj || r == nullptr; });
}

bool CharacterInteractions::HaveISomePickableItemsAround() { return GetFirstPickableItem() != nullptr; }

IPickableItem* CharacterInteractions::GetFirstPickableItem() {
    for (const auto& r : candidates_)
        if (auto* item = dynamic_cast<IPickableItem*>(r.Get()); item && item->IsPickable()) return item;
    return nullptr;
}

void CharacterInteractions::SetNearInteractiveItem(InteractiveItem* item) { _nearInteractiveItem = item; }

bool CharacterInteractions::HaveISomeInteractiveItemAround(InteractiveItem*& item) {
    item = _nearInteractiveItem.Get();
    return item != nullptr;
}

bool CharacterInteractions::HaveISomeJumpableElementAbove(JumpableElement*& element, float) {
    element = nullptr;
    return false;
}

void CharacterInteractions::FallFromCurrentClimbableElement() { _currentClimbableElement = nullptr; }

static const auto kReg = eng::Register<CharacterInteractions, CharacterComponent>("CharacterInteractions");

}  // namespace zot
