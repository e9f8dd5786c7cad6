// Base of every character state: a plain object made fresh on each change, with its own copy of the
// frame's input, the time spent in it, the hooks the machine and the hits call, and the shared button
// listeners with which standing and walking states turn presses into attacks, grabs, climbs, throws and
// blocks.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/InputState.h"
#include "game/combat/CharacterAttack.h"
#include "game/core/GameElements.h"

namespace eng {
class RigidBody;
}

namespace zot {

class Character;
class CharacterDrawer;

class CharacterState : public eng::Reflected {
public:
    CharacterState() = default;
    ~CharacterState() override = default;

    CharacterStateMachine* stateMachine() const { return _stateMachine.Get(); }
    Character* character() const;
    InputState& inputState() { return _inputState; }
    float stateTime() const { return _stateTime; }
    bool autoChangeToHitted() const { return _autoChangeToHitted; }
    const std::vector<eng::Ref<CharacterAttack>>& comboAttacks() const { return _comboAttacks; }

    // Binds the machine and takes the commander's current input (when there is one).
    void Initialize(CharacterStateMachine* machine);

    virtual void Begin();
    virtual void Update();
    virtual void LateUpdate() {}
    virtual void End() {}

    template <class T>
    T* ChangeState() {
        CharacterStateMachine* m = stateMachine();
        return m ? m->template ChangeState<T>() : nullptr;
    }

    virtual void ProcessInput(InputState& source);
    virtual bool ListenAttackInputs();
    // The victim's side of a hit.
    virtual void ProcessAttacked(CharacterAttack* attack);
    virtual void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushForce, DamagerHitType hitType);
    virtual float FilterAttackDamage(CharacterAttack* attack, float damage);
    // The damage an item hit of that type deals in this state (the item's own value unless the state says
    // otherwise).
    virtual float FilterHitDamage(IDamagerItem* damager, DamagerHitType hitType);
    virtual void SnapOnGroundNavMesh(float, float) {}
    virtual void MakeNavMeshAgentPushableByPlayers(bool apply);

    // What follows a damaging blow on `victim` once the damage is in: adrenaline, effects, shake,
    // hit-stop, points, the attack-hit event and the counters. Reads nothing of the state, which the
    // hit state may have replaced by then.
    static void ResolveAttackConsequences(Character* victim, Character* attacker, CharacterAttack* attack,
                                          float damage);
    static void PlayAttackFXs(Character* victim, CharacterAttack* attack);
    // This character flying as a thrown body knocks down those of its own side it meets, breaks what it
    // touches and takes its own blow; true when it hit anything. (Defined with the thrown state.)
    bool ProcessHitsCausedByMe(std::vector<eng::Ref<Character>>& hittedCharacters, const eng::Vec3& direction,
                               eng::RigidBody* rigidBody);

    void SyncDirection();
    void ForceDirection(const eng::Vec3& dir);
    void PlayAnimationByName(std::int32_t anim, const std::string& animName, float fps);
    void DontAutoChangeToHittedStateOnHits() { _autoChangeToHitted = false; }

    // Attack button: an interaction when a device around takes the attack button, else the group's
    // attack and a change to T.
    template <class T>
    bool ListenAttackInput(bool buttonState, CharacterAttack::GROUP attackGroup, bool ignoreIfGotSomethingInHands) {
        switch (PrepareAttackInput(buttonState, attackGroup, ignoreIfGotSomethingInHands)) {
            case AttackInput::None: return false;
            case AttackInput::Interacted: return true;
            case AttackInput::Attack: ChangeState<T>(); return true;
        }
        return false;
    }
    // Combos: the first attack of the group whose pattern the buffer holds.
    template <class T>
    bool ListenAttackComboInput(InputBuffer& buffer, CharacterAttack::GROUP attackGroup) {
        CharacterAttack* picked = FindComboAttack(buffer, attackGroup);
        if (!picked) return false;
        PlayComboAttack<T>(buffer, picked);
        return true;
    }
    template <class T>
    void PlayComboAttack(InputBuffer& buffer, CharacterAttack* attack) {
        BeforeComboChange(buffer, attack);
        ChangeState<T>();
        AfterComboChange();
    }
    bool ListenGrabInputs();
    bool ListenThrowInputs();
    bool ListenBlockInput();

protected:
    enum class AttackInput { None, Interacted, Attack };
    AttackInput PrepareAttackInput(bool buttonState, CharacterAttack::GROUP group, bool ignoreIfGotSomethingInHands);
    CharacterAttack* FindComboAttack(InputBuffer& buffer, CharacterAttack::GROUP group);
    void BeforeComboChange(InputBuffer& buffer, CharacterAttack* attack);
    void AfterComboChange();

    eng::Ref<CharacterStateMachine> _stateMachine;
    InputState _inputState;
    float _stateTime = 0.0f;
    bool _autoChangeToHitted = true;
    std::vector<eng::Ref<CharacterAttack>> _comboAttacks;
    std::int32_t _originalAvoidance = 1;
};

}  // namespace zot
