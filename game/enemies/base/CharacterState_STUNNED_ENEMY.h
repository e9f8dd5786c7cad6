// The knock-down of ordinary enemies: the body flies along the blow with a fall clip picked from the
// push, falls under its own gravity with ceiling and ground tests, may die of a long fall, lies liftable
// for the heroes when the situation allows it, and stands up (turning first when it lies face down); one who
// never stands up and is left lying dies.
// The class-wide count of enemies lying down feeds the stun decision.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/nav/NavAgent.h"
#include "game/combat/states/CharacterState_STUNNED.h"

namespace eng {
class RigidBody;
class SphereCollider;
}  // namespace eng

namespace zot {

class CharacterState_STUNNED_ENEMY : public CharacterState_STUNNED {
public:
    enum class TYPE { UP_LEFT = 0, DOWN_RIGHT = 1 };
    enum class STATE { FLYING = 0, ON_FLOOR = 1, TURNING = 2, STANDUP = 3 };

    static constexpr float FALL_DEATH_HEIGHT = 6.0f;
    static constexpr float PICK_RADIUS = 1.6f;
    // One who stays down for good (his stats say so) and can die is beaten when nobody has lifted him
    // this long: he would otherwise lie there to the end, unhurt by blows, and hold his fight open.
    static constexpr float LEFT_LYING_SECONDS = 10.0f;
    static inline int currentStunnedEnemies = 0;

    // The fall clip of a knock-down push, and how the body ends up lying (`lies` keeps its value for a
    // flat push).
    static const char* FallClip(const eng::Vec3& push, TYPE& lies);
    // Whether a landed enemy may be lifted: more than one enemy left in the running logic element, no
    // level logic at all, stats that always allow it, or a boss fight or in-level minigame running.
    static bool IsLiftable(bool levelManager, int enemiesInElement, bool levelLogicRunning, bool alwaysPickable,
                           bool bossOrMinigame);

    // A body unloaded while it lies (a retry, a level change) stops counting as lying down.
    ~CharacterState_STUNNED_ENEMY() override {
        if (_counted) --currentStunnedEnemies;
    }

    void Begin() override;
    void Update() override;
    void End() override;
    void AddPushForce(const eng::Vec3& pushVector, float speed) override;
    void UpdatePush() override;
    virtual std::string SelectAnimation(const eng::Vec3& pushVector);
    virtual void CreatePickCollider();

    void StandUp();
    void DestroyPickCollider();
    void SetStunnedTime(float t) { _stunnedTime = t; }

    TYPE type() const { return _type; }
    STATE phase() const { return _state; }
    float stunnedTime() const { return _stunnedTime; }
    bool hasPickCollider() const { return _pickCollider.Get() != nullptr; }

protected:
    // One step of the flight with its ceiling and ground tests (shared with the death fall).
    static void FlyStep(Character* c, eng::Vec3& push, float dt, bool& stopFall, bool switchAgentOn,
                        eng::ObstacleAvoidance* storeAvoidance);

    TYPE _type = TYPE::UP_LEFT;
    STATE _state = STATE::FLYING;
    float _time = 0.0f;
    float _stunnedTime = 4.0f;
    eng::Vec3 _startPosition{0, 0, 0};
    std::string _standUpAnimName = "standUp";
    std::string _standUpTurnAnimName = "standUp_turn";
    bool _stopFall = false;
    eng::ObstacleAvoidance _originalAvoidanceType = eng::ObstacleAvoidance::Medium;
    eng::Ref<eng::SphereCollider> _pickCollider;
    eng::Ref<eng::RigidBody> _pickRigidBody;
    bool _counted = false;

    friend class CharacterState_DEAD_ENEMY;
};

}  // namespace zot
