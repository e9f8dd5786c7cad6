// Character slots: booking and the manager's slot lists.
#include "game/characters/CharacterSlot.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"

namespace zot {

eng::Vec3 CharacterSlot::GetPosition() const { return transform()->position(); }

Character* CharacterSlot::owner() const {
    if (CharacterSlotsManager* m = manager_.Get())
        if (Character* c = m->character()) return c;
    for (eng::Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Character>()) return c;
    return nullptr;
}

ISlotItem* CharacterSlot::GetItem() const { return dynamic_cast<ISlotItem*>(_item.Get()); }

bool CharacterSlot::Book(ISlotItem* item) {
    if (!item || _state == State::FULL || _state == State::OFF) return false;
    if (CharacterSlot* held = item->GetBookedSlot(); held && held != this) held->UnBook();
    UnBook();
    _state = State::BOOKED;
    _item = dynamic_cast<eng::Object*>(item);
    item->AddBooking(this);
    return true;
}

void CharacterSlot::Awake() {
    if (!_originalLocalPosition) _originalLocalPosition = transform()->localPosition();
}

void CharacterSlot::UnBook() {
    if (ISlotItem* item = GetItem()) item->RemoveBooking(this);
    _item = nullptr;
    _state = State::FREE;
}

void CharacterSlotsManager::Initialize() {
    CharacterComponent::Initialize();
    Collect();
}

void CharacterSlotsManager::Collect() {
    collected_ = true;
    _slots.clear();
    // Depth first in child order.
    std::vector<CharacterSlot*> found;
    auto walk = [&](auto&& self, eng::Transform* t) -> void {
        for (int i = 0; i < t->childCount(); ++i) {
            eng::Transform* child = t->GetChild(i);
            if (auto* s = child->gameObject()->GetComponent<CharacterSlot>()) found.push_back(s);
            self(self, child);
        }
    };
    walk(walk, transform());
    for (CharacterSlot* s : found) {
        s->SetManager(this);
        _slots.emplace_back(s);
    }
}

const std::vector<eng::Ref<CharacterSlot>>& CharacterSlotsManager::GetSlots() {
    if (!collected_) Collect();
    return _slots;
}

namespace {

float FacingSign(Character* c) { return c && c->direction().x < 0.0f ? -1.0f : 1.0f; }

}  // namespace

const std::vector<eng::Ref<CharacterSlot>>& CharacterSlotsManager::GetFrontSlots() {
    _frontSlots.clear();
    const int sign = static_cast<int>(FacingSign(character()));
    for (const auto& s : GetSlots())
        if (CharacterSlot* slot = s.Get(); slot && slot->isFrontForDirection != 0 && slot->isFrontForDirection == sign)
            _frontSlots.push_back(s);
    return _frontSlots;
}

const std::vector<eng::Ref<CharacterSlot>>& CharacterSlotsManager::GetRearSlots() {
    _rearSlots.clear();
    const int sign = static_cast<int>(FacingSign(character()));
    for (const auto& s : GetSlots())
        if (CharacterSlot* slot = s.Get(); slot && slot->isFrontForDirection != 0 && slot->isFrontForDirection != sign)
            _rearSlots.push_back(s);
    return _rearSlots;
}

static const bool kRegEnums =
    (eng::RegisterEnum<CharacterSlot::Type>("CharacterSlot.Type", {{"MELEE", CharacterSlot::Type::MELEE},
                                                                   {"RANGED", CharacterSlot::Type::RANGED},
                                                                   {"FAR_MELEE", CharacterSlot::Type::FAR_MELEE}}),
     true);
static const auto kRegSlot = eng::Register<CharacterSlot, eng::Component>("CharacterSlot")
                                 .Field("type", &CharacterSlot::type)
                                 .Field("isFrontForDirection", &CharacterSlot::isFrontForDirection)
                                 .Field("isTop", &CharacterSlot::isTop)
                                 .Field("isBottom", &CharacterSlot::isBottom)
                                 .Field("moveAwayFromPlayers", &CharacterSlot::moveAwayFromPlayers);
static const auto kRegMgr = eng::Register<CharacterSlotsManager, CharacterComponent>("CharacterSlotsManager");

}  // namespace zot
