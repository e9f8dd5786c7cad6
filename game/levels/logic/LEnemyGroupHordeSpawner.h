// Spawn points of the enemy waves: each puts a hidden enemy at its place, plays an entrance (fade in on
// the spot, walk in to a mark, through a door, jump in, slide down a pole, or jump in from beyond the
// screen edge) and hands the enemy to its flowchart AI standing. Several enemies of one wave at one point
// come in one after the other.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class Transform;
class Template;
}  // namespace eng

namespace zot {

class Character;

class LEnemyGroupHordeSpawner : public eng::Component {
public:
    bool OutOfScreen = false;
    bool CheckToTeleportOutOfScreen = true;
    float searchAfterTimeout = 1.0f;
    int _enemyCounter = 0;  // delay index of the next enemy of this wave
    float timeBetweenEnemySpawn = 1.0f;

    virtual void Spawn(Character* enemy);
    virtual void OnHordeStartSpawn() { _enemyCounter = 0; }

    eng::Routine ChangeStateToIdleBase(eng::Ref<Character> enemy, float delay);
    void SwitchStateToIdle(Character* enemy, float delay);
    void AfterSpawn(Character* enemy);
    static float GetXCameraBorder(bool left);
    eng::Vec3 BringOutOfScreen(const eng::Vec3& point, bool left) const;

protected:
    static void PlaceEnemy(Character* enemy, const eng::Vec3& position);
    static void HideForEntrance(Character* enemy);
};

class LEnemyGroupHordeSpawner_MoveSpawn : public LEnemyGroupHordeSpawner {
public:
    eng::Ref<eng::Transform> moveTarget;

    void Spawn(Character* enemy) override;
    virtual void DelegateSpawn(Character* enemy);
    virtual eng::Routine ChangeStateToIdle(eng::Ref<Character> enemy, float delay);
};

class LEnemyGroupHordeSpawner_DoorSpawn : public LEnemyGroupHordeSpawner_MoveSpawn {
public:
    // The door object; it answers "OpenDoor" and "CloseDoorWithCheck".
    eng::Ref<eng::GameObject> spawnDoor;
    float doorOpenTime = 0.666f;
    int _usingDoor = 0;  // enemies coming through the door now

    eng::Routine ChangeStateToIdle(eng::Ref<Character> enemy, float delay) override;
};

class LEnemyGroupHordeSpawner_JumpSpawn : public LEnemyGroupHordeSpawner_MoveSpawn {
public:
    std::vector<eng::Ref<eng::Transform>> jumpTargets;
    eng::Ref<eng::GameObject> spawnParticle;
    std::string sfxSpawn;

    eng::Transform* GetJumpPoint();
    void SpawnFx();
    eng::Routine ChangeStateToIdle(eng::Ref<Character> enemy, float delay) override;
};

// Slides each enemy down a pole, one at a time: the pole shakes, the enemy comes down, lands, steps off
// towards a hero. Level events may push the one on the pole back up (it dies up there).
class LEnemyGroupHordeSpawner_PoleSpawn : public LEnemyGroupHordeSpawner_MoveSpawn {
public:
    eng::Ref<eng::GameObject> pole;
    bool endWithJump = false;
    float height = 26.0f;
    float fallTime = 2.0f;
    float shakeTime = 0.25f;
    float afterShakeTime = 0.25f;
    eng::TemplateRef activator;  // rides down with the enemy
    eng::Ref<Character> _currentEnemy;
    std::map<const Character*, eng::RoutineHandle> SpawnCR;
    bool _busy = false;
    float moveDist = 0.0f;

    void Start() override;
    void Spawn(Character* enemy) override;
    eng::Routine ChangeStateToIdle(eng::Ref<Character> enemy, float delay) override;
    void StopEnemySpawn();
    eng::Routine PushUpEnemy();

private:
    eng::Ref<eng::GameObject> activatorCopy_;
};

// Brings each enemy in at once with a jump: from a mark to the spawn point, or from beyond a screen edge
// to just inside it.
class JumpSpawner : public LEnemyGroupHordeSpawner {
public:
    enum class JUMPDIR { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

    JUMPDIR jumpDir = JUMPDIR::UP;
    eng::Ref<eng::Transform> startJumpPosition;
    float jumpPower = 2.0f;
    float jumpTime = 1.0f;
    std::string jumpAnim;

    void Spawn(Character* enemy) override;
};

}  // namespace zot
