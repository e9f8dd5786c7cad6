// The entrance of a spawned character under a spawner's control: it walks (or jumps) through a list of
// points, ignoring input and hits meanwhile and marked for other computer characters as one to leave
// alone, then calls the spawner back. A spawner changes an enemy to this state and then calls MoveTo
// or JumpTo.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/characters/CharacterState.h"

namespace eng {
class Transform;
}

namespace zot {

class CharacterState_SPAWN : public CharacterState {
public:
    using SPAWN_CALLBACK = std::function<void(Character*)>;

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessInput(InputState&) override {}
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }

    virtual void UpdateSpawn();
    // Walks through the points with the clip `animName` (mapped to WALK and kept there).
    virtual void MoveTo(const std::vector<eng::Transform*>& targets, SPAWN_CALLBACK endMoveCallback,
                        const std::string& animName);
    // Jumps through the points, four times as fast, with the clip `animName` (mapped to CUSTOM).
    virtual void JumpTo(const std::vector<eng::Transform*>& targets, SPAWN_CALLBACK endMoveCallback,
                        const std::string& animName);
    void PlaySpawnAnimation(const std::string& animName, SPAWN_CALLBACK updateSpawnCallback);

    // A ready-made end callback: back to standing.
    static void MoveToCallbackToIdle(Character* character);

    bool triggerHit = false;  // the clip raised "HIT" during the spawn

    float distance() const { return _distance; }
    float spawnMoveSpeed() const { return _spawnMoveSpeed; }
    std::size_t targetsLeft() const { return _moveTargets ? _moveTargets->size() : 0; }

protected:
    void TakeTargets(const std::vector<eng::Transform*>& targets, SPAWN_CALLBACK endMoveCallback);

    SPAWN_CALLBACK _updateSpawnCallback;
    SPAWN_CALLBACK _endMoveCallback;
    float _distance = 0.0f;
    float _spawnMoveSpeed = 5.0f;
    float _spawnJumpSpeed = 20.0f;
    std::optional<std::vector<eng::Ref<eng::Transform>>> _moveTargets;  // none until MoveTo or JumpTo
};

}  // namespace zot
