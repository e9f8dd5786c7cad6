// The biker's states. It never attacks: idle until its chart tells it to ride, then back and forth along
// its facing, running over whoever stands in the way and smashing breakables, turning at walls, at the
// end of the walkable floor and once it has left the screen heading away from the heroes. After three
// turns it is put back at its start instead. The first blow of any kind, or a knock-down, drops the rider
// and leaves the bike lying as scenery.
#pragma once

#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/GameElements.h"

namespace zot {

class CharacterStats_BIKER;

class CharacterState_IDLE_BIKER : public CharacterState_IDLE {
public:
    // Nothing of the ordinary idle entry: the bike just stands until told to ride.
    void Begin() override {}
    void Update() override;
};

class CharacterState_BIKER : public CharacterState {
public:
    void Begin() override;
    // A blow never hurts the bike: it knocks the rider off.
    void ProcessAttacked(CharacterAttack* attack) override;
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;
    void Drop();

protected:
    CharacterStats_BIKER* _stats = nullptr;  // cached at entry; the stats live as long as the state's character
};

class CharacterState_BIKER_MOVE : public CharacterState_BIKER, public IDamagerItem, public IGameElement {
public:
    static constexpr float RUN_OVER_RADIUS = 1.666f;
    static constexpr float RUN_OVER_DEPTH_MUL = 3.1666f;
    static constexpr float PUSH = 6.66f;
    static constexpr float SMASH_RADIUS = 4.0f;

    void Begin() override;
    void Update() override;
    float GetDamageValue() override;
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;

    float moveTime() const { return _moveTime; }

private:
    void RunOver(Character* me);
    void Smash(Character* me);
    // Whether the turn rule asks for a turn where the bike is now (puts it back at its start after three).
    bool TurnRule(Character* me);
    // Whether the bike cannot go on at `next`: no floor under it, or a wall ahead.
    static bool Blocked(Character* me, const eng::Vec3& next);

    float _moveTime = 0.0f;
    float _sfxEngineSpeed = 0.0f;
};

class CharacterState_BIKER_TURN : public CharacterState_BIKER {
public:
    void Begin() override;
    void Update() override;
    void End() override;

private:
    float _sfxEngineSpeed = 1.0f;
};

class CharacterState_STUNNED_BIKER : public CharacterState_STUNNED {
public:
    // A knocked-down biker is beaten exactly as a hit one.
    void Begin() override;
};

class CharacterState_BIKER_DROP : public CharacterState_BIKER {
public:
    void Begin() override;
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}
};

}  // namespace zot
