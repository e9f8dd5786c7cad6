// How the two named summoners, Tellumo and Fornaxi, take blows. Hit: Fornaxi drops his trousers at a
// double slap, and as bosses neither is floored by a charged blow unless the stun rules say so, and never
// twice. Knocked down: the AI may not turn them while they lie, and Tellumo falls with his own clips; the
// boss variants stay down until their boss fight lifts them, offer no pick-up and only die of the stun with
// no health left.
#pragma once

#include <string>

#include "engine/core/math/Vector.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"

namespace zot {

class CharacterState_HITTED_FORNAXI : public CharacterState_HITTED_ENEMY {
public:
    void SelectAnimationByAttack(CharacterAttack* attack) override;
};

// The enemy hit's stun decision without the rule that charged blows always floor.
class HittedSummonerBoss : public CharacterState_HITTED_ENEMY {
public:
    void CheckStun() override;
};

class CharacterState_HITTED_TELLUMO_BOSS : public HittedSummonerBoss {};

class CharacterState_HITTED_FORNAXI_BOSS : public HittedSummonerBoss {};

class CharacterState_STUNNED_TELLUMO : public CharacterState_STUNNED_ENEMY {
public:
    void Begin() override;
    void End() override;
    std::string SelectAnimation(const eng::Vec3& pushVector) override;
};

class CharacterState_STUNNED_FORNAXI : public CharacterState_STUNNED_ENEMY {
public:
    void Begin() override;
    void End() override;
};

// The shared boss behaviour over either enemy variant.
template <class Base>
class StunnedSummonerBoss : public Base {
public:
    // Long enough never to run out: the boss fight ends the stun by changing the state.
    static constexpr float BOSS_STUNNED_TIME = 20000.0f;

    void Begin() override;
    void Update() override;
    void CreatePickCollider() override;
    void End() override;
    CharacterState_STUNNED* GoingToDie() override;

protected:
    // Time since the knock-down; hides the enemy state's phase timer, which keeps running on its own.
    float _time = 0.0f;
};

class CharacterState_STUNNED_TELLUMO_BOSS : public StunnedSummonerBoss<CharacterState_STUNNED_TELLUMO> {};

class CharacterState_STUNNED_FORNAXI_BOSS : public StunnedSummonerBoss<CharacterState_STUNNED_FORNAXI> {};

}  // namespace zot
