// Enemy deaths, put in place of the generic death and stun states by the enemy templates: a body that
// flies along its death push before it ends, the fat body that bounces three times, a fake death that
// gets up again once something gives health back, and a knock-down that kills at once.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"

namespace zot {

class CharacterState_DEAD_ENEMY : public CharacterState_DEAD {
public:
    // The death fall clip; unlike the knock-down, a falling push only lies face down when it goes right.
    static const char* FallClip(const eng::Vec3& push);

    void Begin() override;
    void Update() override;
    void AddPushForce(const eng::Vec3& pushVector) override;
    void PlayAnimation() override;
    virtual void UpdatePush();

    bool stopFall() const { return _stopFall; }
    bool _snapToNavMeshOnEndOfPush = true;

protected:
    bool _stopFall = false;
};

class CharacterState_DEAD_ENEMYFAT : public CharacterState_DEAD_ENEMY {
public:
    static constexpr int BOUNCES = 3;
    void Update() override;
    int smokes() const { return _smokes; }
    float bounceForce() const { return _bounceForce; }

protected:
    float _bounceForce = 0.15f;
    float _moveForce = 0.15f;
    int _smokes = 0;
};

class CharacterState_FAKEDEAD_ENEMY : public CharacterState_DEAD {
public:
    enum class TYPE { UP_LEFT = 0, DOWN_RIGHT = 1 };
    enum class STATE { FLYING = 0, ON_FLOOR = 1, TURNING = 2, STANDUP = 3 };
    static constexpr float STAND_UP_HEALTH = 100.0f;

    // None of the real death's set-up: the enemy keeps its AI, hands, slot and life.
    void Begin() override {}
    void Update() override;
    void End() override {}
    void PlayAnimation() override;
    void StandUp();
    STATE phase() const { return _state; }

protected:
    TYPE _type = TYPE::UP_LEFT;
    STATE _state = STATE::FLYING;
    float _time = 0.0f;
};

class CharacterState_STUNNED_DEAD : public CharacterState_STUNNED {
public:
    void Begin() override;
    void Update() override;
    void AddPushForce(const eng::Vec3&, float) override {}

protected:
    bool _changed = false;
};

}  // namespace zot
