// Using an interactive device: walk to its nearest interaction point, start the interaction there and
// wait until the device says it is over. Until `processHit` is set, blows go to the device.
#pragma once

#include "engine/core/Event.h"
#include "game/characters/CharacterState.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

class CharacterState_INTERACT : public CharacterState {
public:
    static constexpr float REACHED_DISTANCE = 0.1f;

    void SetInteractiveItem(InteractiveItem* item);
    InteractiveItem* GetInteractiveItem() const { return item.Get(); }
    void hEndInteraction(InteractiveItem* item);

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessAttacked(CharacterAttack* attack) override;
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;

    bool interacted() const { return _interacted; }

    eng::Ref<InteractiveItem> item;
    bool processHit = false;

protected:
    bool _interacted = false;
    eng::EventToken _endToken = 0;
};

}  // namespace zot
