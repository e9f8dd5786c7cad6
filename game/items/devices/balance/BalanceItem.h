// Scales: a trigger volume that weighs what stands on it. Objects that weigh carry a BalanceWeightItem; the
// balance sums the weights inside it and reports the total and each change through scene events that the
// level wires to the devices that react (a pulley's weight, for one). BalanceUI shows a weight as a row of
// marks lit up to it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ZotCONSTS.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace zot {

class BalanceWeightItem : public eng::Component {
public:
    float Weight = 1.0f;
};

class BalanceItem : public eng::Component {
public:
    float _currentWeight = 0.0f;
    // Each weight at most once. A weight destroyed or switched off while it stands here reports no exit
    // and keeps counting: the list changes only by entries and exits.
    std::vector<eng::Ref<BalanceWeightItem>> itemsOnBalance;
    ZotCONSTS::EventFloat OnWeightChanged;    // the new total
    ZotCONSTS::EventFloat OnWeightIncreased;  // the weight that came in (also one already on)
    ZotCONSTS::EventFloat OnWeightDecreased;  // the weight that went out
    bool processAlsoEnemies = true;           // off: the evil faction weighs nothing

    float currentWeight() const { return _currentWeight; }

    void Awake() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

private:
    // The weight of a collider that counts here, with the destroy-on-death rule applied; none otherwise.
    BalanceWeightItem* Counted(eng::Collider* other, bool entering);
    void UpdateWeight();
};

class BalanceUI : public eng::Component {
public:
    eng::Ref<eng::GameObject> unitOff;  // the first unlit mark, placed in the scene
    eng::Ref<eng::GameObject> unitOn;   // the first lit mark
    float marginx = 1.0f;               // spacing of the marks along x
    std::vector<eng::Ref<eng::GameObject>> unitsOn, unitsOff;

    // A row of numSlots marks of each kind (at least one); the unlit ones stay on, the lit ones are off.
    void Init(int numSlots);
    // Lights the first `weight` marks (all of them for more, none for 0 or less).
    void SetWeight(int weight);
};

}  // namespace zot
