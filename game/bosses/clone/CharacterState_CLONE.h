// The heroes' clones of the last fight: enemies built from the heroes' own characters and move sets,
// with a fall that may leave them down for good, an attack that walks on and lets the computer hold
// charged moves, and hit reactions that never knock them down by the heroes' own stun rule.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/heroes/orvanel/CharacterState_HITTED_ORVANEL.h"
#include "game/heroes/quab/CharacterState_HITTED_QUAB.h"

namespace zot {

class HUDStunnedFriendHint;

class CharacterState_STUNNED_CLONE : public CharacterState_STUNNED {
public:
    enum class STATE : std::int32_t { FALLING = 0, WAIT = 1, DYING = 2, DEAD = 3, STANDUP = 4 };
    static constexpr float PUSH_SPEED = 5.0f;
    static constexpr float KICK_UP_DISTANCE = 4.5f;

    eng::Ref<HUDStunnedFriendHint> hint;  // nothing here makes one; whoever does leaves it to be cleared
    float wait_time = 0.0f;               // seconds lying before the fall is resolved
    std::string suffixDirection = "Front";

    void Begin() override;
    void Update() override;
    void End() override;
    void AddPushForce(const eng::Vec3& pushVector, float speed) override;
    CharacterState_STUNNED* GoingToDie() override;
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}

    void ProcessOrvanelException();
    STATE phase() const { return _state; }

private:
    // Only the level's own agile hero keeps a facing suffix: the clones have one set of stun clips.
    void ClearSuffixUnlessAgileHero();
    void PlayStun(const std::string& tail);

    eng::Ref<Character> _friend;
    float _resCounter = 0.0f;
    STATE _state = STATE::WAIT;
};

class CharacterState_ATTACK0_CLONE : public CharacterState_ATTACK0 {
public:
    static constexpr float CPU_CHARGE_HOLD = 1.6666f;

    bool _canCPUuseChargeAttacks() const override { return true; }
    void Begin() override;
    bool AttackButtonReleased() override;
    void Update() override;

private:
    float _chargedCPUTimer = 0.0f;
};

class CharacterState_HITTED_QUAB_CLONE : public CharacterState_HITTED_QUAB {
public:
    bool ProcessGoingToStun(CharacterAttack*, CharacterAttack::AttackArea*) override { return false; }
};

class CharacterState_HITTED_ORVANEL_CLONE : public CharacterState_HITTED_ORVANEL {
public:
    bool ProcessGoingToStun(CharacterAttack*, CharacterAttack::AttackArea*) override { return false; }
};

}  // namespace zot
