// Using an interactive device: walk to its nearest interaction point, start the interaction there and
// wait until the device says it is over. Until `processHit` is set, blows go to the device. A device that
// takes the character's buttons (a lever) hears them through this state, and the use is over when it gives
// them back. The state also ends when the device is switched off on the way or for good in use, and when
// its point is not reached in a few seconds.
#pragma once

#include "engine/core/Event.h"
#include "game/characters/CharacterState.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

class CharacterStateMachine;

class CharacterState_INTERACT : public CharacterState {
public:
    static constexpr float REACHED_DISTANCE = 0.1f;
    static constexpr float MAX_APPROACH_SECONDS = 5.0f;
    static constexpr float MAX_SWITCHED_OFF_SECONDS = 30.0f;  // longer than any ride a device is put away for

    void SetInteractiveItem(InteractiveItem* item);
    InteractiveItem* GetInteractiveItem() const { return item.Get(); }
    void hEndInteraction(InteractiveItem* item);

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessAttacked(CharacterAttack* attack) override;
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;

    bool interacted() const { return _interacted; }
    // Some object holds the character's buttons (an interceptor of any group).
    static bool ButtonsTaken(const CharacterStateMachine& m);

    eng::Ref<InteractiveItem> item;
    bool processHit = false;

protected:
    bool _interacted = false;
    float _approachTime = 0.0f;
    float _switchedOffTime = 0.0f;
    bool _buttonsTaken = false;  // the device took the character's buttons once the interaction began
    eng::EventToken _endToken = 0;
};

}  // namespace zot
