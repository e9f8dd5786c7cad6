/*
 * Keeps a list of the weights inside the trigger and turns each entry and exit into weight events.
 * Both trigger methods pass the collider through Counted, which filters it, and let UpdateWeight
 * rebuild the total from the changed list. BalanceUI works apart from the scales: it holds two
 * parallel rows of marks built by Init, which has to run before SetWeight has marks to light.
 */
#include "game/items/devices/balance/BalanceItem.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"

namespace zot {

void BalanceItem::Awake() { itemsOnBalance.clear(); }

// Looks for the weight only on the collider's own object, and does more than look: a counted
// character has destroyOnDeath switched off on entering and on again on leaving, whatever it was
// before. The enemy test comes first, so an enemy that does not count keeps his setting.
BalanceWeightItem* BalanceItem::Counted(eng::Collider* other, bool entering) {
    if (!other) return nullptr;
    eng::GameObject* go = other->gameObject();
    auto* weight = go->GetComponent<BalanceWeightItem>();
    if (!weight) return nullptr;
    if (auto* c = go->GetComponent<Character>()) {
        if (c->faction == Character::Faction::EVIL && !processAlsoEnemies) return nullptr;
        // Whoever falls on the scales stays there for the weight to be right.
        c->destroyOnDeath = !entering;
    }
    return weight;
}

void BalanceItem::OnTriggerEnter(eng::Collider* other) {
    BalanceWeightItem* weight = Counted(other, true);
    if (!weight) return;
    const bool known = std::any_of(itemsOnBalance.begin(), itemsOnBalance.end(),
                                   [&](const eng::Ref<BalanceWeightItem>& r) { return r.Get() == weight; });
    if (!known) itemsOnBalance.emplace_back(weight);
    UpdateWeight();
    OnWeightIncreased.Raise(weight->Weight);
}

void BalanceItem::OnTriggerExit(eng::Collider* other) {
    BalanceWeightItem* weight = Counted(other, false);
    if (!weight) return;
    // Raised before the list changes, so listeners still read the old total here. With weights 1
    // and 2 on the scales and the 2 leaving, this reports 2 while currentWeight() is 3;
    // UpdateWeight then reports 1. On entry the new total comes first, then the increase.
    OnWeightDecreased.Raise(weight->Weight);
    std::erase_if(itemsOnBalance, [&](const eng::Ref<BalanceWeightItem>& r) { return r.Get() == weight; });
    UpdateWeight();
}

void BalanceItem::UpdateWeight() {
    float sum = 0.0f;
    for (const auto& ref : itemsOnBalance)
        if (const BalanceWeightItem* w = ref.Get()) sum += w->Weight;
    _currentWeight = sum;
    OnWeightChanged.Raise(_currentWeight);
}

namespace {

eng::GameObject* CopyAlong(eng::GameObject* first, float dx, bool active) {
    eng::Transform* parent = first->transform()->parent();
    eng::GameObject* copy = eng::Instantiate(first, parent);
    // Measured from the first mark, not the previous copy: with marginx 1 and the first at x 5,
    // Init(3) puts marks at 5, 6 and 7.
    eng::Vec3 p = first->transform()->position();
    p.x += dx;
    copy->transform()->SetPosition(p);
    copy->SetActive(active);
    return copy;
}

}  // namespace

void BalanceUI::Init(int numSlots) {
    unitsOn.clear();
    unitsOff.clear();
    eng::GameObject* off = unitOff.Get();
    eng::GameObject* on = unitOn.Get();
    if (off) {
        off->SetActive(true);
        unitsOff.emplace_back(off);
    }
    if (on) {
        on->SetActive(false);
        unitsOn.emplace_back(on);
    }
    for (int k = 1; k < numSlots; ++k) {
        if (off) unitsOff.emplace_back(CopyAlong(off, static_cast<float>(k) * marginx, true));
        if (on) unitsOn.emplace_back(CopyAlong(on, static_cast<float>(k) * marginx, false));
    }
}

void BalanceUI::SetWeight(int weight) {
    // All lit marks go dark first, so a weight smaller than the last one also shows right.
    for (const auto& ref : unitsOn)
        if (eng::GameObject* g = ref.Get()) g->SetActive(false);
    // The size is cast to int so that a negative weight stays negative in the comparison and
    // lights nothing.
    const int lit = std::min(weight, static_cast<int>(unitsOn.size()));
    for (int i = 0; i < lit; ++i)
        if (eng::GameObject* g = unitsOn[static_cast<std::size_t>(i)].Get()) g->SetActive(true);
}

static const auto kRegWeight =
    eng::Register<BalanceWeightItem, eng::Component>("BalanceWeightItem").Field("Weight", &BalanceWeightItem::Weight);

static const auto kRegBalance = eng::Register<BalanceItem, eng::Component>("BalanceItem")
                                    .Field("OnWeightChanged", &BalanceItem::OnWeightChanged)
                                    .Field("OnWeightIncreased", &BalanceItem::OnWeightIncreased)
                                    .Field("OnWeightDecreased", &BalanceItem::OnWeightDecreased)
                                    .Field("processAlsoEnemies", &BalanceItem::processAlsoEnemies);

static const auto kRegUI = eng::Register<BalanceUI, eng::Component>("BalanceUI")
                               .Field("unitOff", &BalanceUI::unitOff)
                               .Field("unitOn", &BalanceUI::unitOn)
                               .Field("marginx", &BalanceUI::marginx)
                               .Method("Init", &BalanceUI::Init)
                               .Method("SetWeight", &BalanceUI::SetWeight);

}  // namespace zot
