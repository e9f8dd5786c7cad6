// The jail's puzzle: hitting the pipe shakes a ceramic shard loose from the ceiling over one of a few
// marked spots. Hit towards the left while it falls, the shard hops onto the cage's button and the cage
// opens for good; any other end breaks it (hurting whoever it lands on) and the pipe may be hit again two
// seconds later.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/core/GameElements.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class ParticleSystem;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class AnimatedDoor;
class LVL09_MILITARYBASE_Shard;

class LVL09_MILITARYBASE_JailPipe : public InteractiveItem {
public:
    static constexpr float kReach = 1.5f;  // how far to the side of the pipe a hero must stand

    eng::Ref<LVL09_MILITARYBASE_Shard> shard;
    std::vector<eng::Ref<eng::Transform>> shardsTargetPos;
    float shardFallDelay = 0.5f;
    eng::Ref<eng::ParticleSystem> targetParticles;
    eng::Ref<eng::Transform> button;
    eng::Ref<eng::GameObject> buttonSprite;  // may be none
    eng::Ref<AnimatedDoor> door;
    eng::Ref<eng::GameObject> doorObstacle_CLOSE, doorObstacle_OPEN;
    eng::Ref<eng::Transform> _targetPos;
    bool _pipeReady = true;
    float _offsetY = 20.0f;

    void Begin() override;
    bool CanInteract(Character* character) override;
    void ResetPipe() { _pipeReady = true; }
    void OpenCage();

    void Update() override;
    void OnTriggerStay(eng::Collider* other) override;

private:
    static eng::Routine DropCR(eng::Ref<LVL09_MILITARYBASE_JailPipe> self);
    static eng::Routine OpenCageCR(eng::Ref<LVL09_MILITARYBASE_JailPipe> self);
};

class LVL09_MILITARYBASE_Shard : public eng::Component,
                                 public IDamageableItem,
                                 public IDamagerItem,
                                 public IGameElement {
public:
    enum class ShardState : std::int32_t { READY = 0, FALL = 1, BROKEN = 2, KICKED = 3, DONE = 4 };
    static constexpr float kGravity = 9.8f;
    static constexpr float kKick = 26.0f;
    static constexpr float kRespawn = 2.0f;

    eng::Ref<LVL09_MILITARYBASE_JailPipe> pipe;
    ShardState state = ShardState::READY;
    eng::Ref<eng::ParticleSystem> particle;
    eng::Ref<eng::SpriteRendererBase> shadow;
    float _gravity = 0.0f;  // current downward speed
    eng::Vec3 _targetPos;
    eng::Vec3 _direction;  // velocity besides gravity
    float damage = 1.0f;
    std::string breaksfx;

    void Fall(const eng::Vec3& targetPos);
    void Kicked(const eng::Vec3& kickDir);
    void Broken();
    void Done();

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    eng::Vec3 GetPosition() override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;

private:
    void BreakFx();
    static eng::Routine BrokenCR(eng::Ref<LVL09_MILITARYBASE_Shard> self);
};

}  // namespace zot
