// Performing the attack the attack manager chose. The state starts it at once, or first waits to see
// whether a human holds the button (a long hold swaps in a charged attack), runs it every frame, lets the
// player queue a follow-up on the clip's "CONCATENATE" frames, moves the fighter along the attack's own
// movement curve and filters the damage the attacker takes meanwhile. At the end it hands over to idle
// or straight into the queued follow-up. A state left with nothing to run (no attack, or an attack that
// ended while the hand-over took the character nowhere) goes back to idle rather than holding him.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_ATTACK0 : public CharacterState {
public:
    enum class STATE : std::int32_t { NONE = 0, STARTED = 1, ENDED = 2, CHARGING = 3 };
    static constexpr float CHARGE_HOLD_TIME = 0.3666f;

    bool canListenCombos = true;  // cleared when a combo took over the attack
    bool blocked = false;         // the current attack was blocked
    bool overrideButtonReleasedListening = false;
    std::function<void(Character*)> backState;
    eng::Event<> OnEnd;
    eng::Event<> OnAttack;
    eng::Event<Character*> OnAction;

    CharacterAttack* currentAttack() const { return _currentAttack.Get(); }
    STATE attackState() const { return _state; }
    virtual bool _canCPUuseChargeAttacks() const { return false; }

    void Begin() override;
    void Update() override;
    void LateUpdate() override;
    void End() override;
    void ProcessAttacked(CharacterAttack* attack) override;
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;

    virtual void BeginAttack();
    void BeginAttack(CharacterAttack* attack, bool dontAddCharge);
    void ForceTargets(const std::vector<Character*>& targets);
    virtual bool AttackButtonReleased();
    virtual void BackToPreviousState(Character* character);

protected:
    void Subscribe();
    void Unsubscribe();
    void hOnAction();
    void ApplyAttackMovement();
    // Nothing left to run: warns once why, and the next update goes back to idle.
    void WarnStuck(const char* why);

    STATE _state = STATE::NONE;
    eng::Ref<CharacterAttack> _currentAttack;
    bool _allowed = true;
    float _chargeTime = 0.0f;
    bool _aiCanMove = false;
    bool _stuckWarned = false;
    // The one subscription to an attack's action this state holds, and the attack it is held on: a state
    // begun by another that then begins its attack again subscribes twice, and each must go with the state.
    eng::EventToken _actionToken = 0;
    eng::Ref<CharacterAttack> _subscribedTo;
};

}  // namespace zot
