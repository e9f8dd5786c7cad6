// The military base's electric cubes: floor blocks that warn, rise, block the way and shock whoever
// touches them for a while, then sink back and rest; a manager keeps a fixed number of them running,
// picked at random among the resting ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameElements.h"

namespace eng {
class Collider;
class GameObject;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class LVL09_MILITARYBASE_ElectricCube : public eng::Component, public IDamagerItem, public IGameElement {
public:
    enum class CUBE_STATE : std::int32_t { COOLDOWN = 0, ACTIVATION = 1, DAMAGER = 2, DEACTIVATION = 3, HIT = 4 };

    CUBE_STATE _state = CUBE_STATE::COOLDOWN;
    eng::Ref<eng::SpriteAnimator> cube;
    eng::Ref<eng::Collider> damagerCollider;  // its object is active only while the cube shocks
    eng::Ref<eng::GameObject> obstacle;
    float damage = 1.0f;
    float startTime = 0.0f;  // set by the manager
    float cooldownTime = 2.0f, activationTime = 1.0f, damagerTime = 3.0f;
    std::string activationAnim, raiseAnim, descendAnim, activeAnim, dischargeAnim;
    float _t = 0.0f;  // time spent shocking
    std::string hitEvt, cubeEvt;
    eng::AudioInstance _cubeSfx;
    bool syncHit = false;  // a discharge does not lengthen the shocking time

    void SetActivation();
    void SetDamager();
    void SetHit();
    void SetDeactivation();
    void SetCooldown();

    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override { OnTriggerEnter(other); }
    void OnDestroy() override;

    // Seconds of a clip of the cube's animator; 0 for none.
    float ClipLength(const std::string& clip) const;

private:
    void Run(eng::Routine r);
    void Play(const std::string& clip);
    static eng::Routine ActivationCR(eng::Ref<LVL09_MILITARYBASE_ElectricCube> self);
    static eng::Routine HitCR(eng::Ref<LVL09_MILITARYBASE_ElectricCube> self);
    static eng::Routine DeactivationCR(eng::Ref<LVL09_MILITARYBASE_ElectricCube> self);
    static eng::Routine CooldownCR(eng::Ref<LVL09_MILITARYBASE_ElectricCube> self);
};

class LVL09_MILITARYBASE_ElectricCubesManager : public eng::Component {
public:
    std::vector<eng::Ref<LVL09_MILITARYBASE_ElectricCube>> electricCubes;  // resting
    std::vector<eng::Ref<LVL09_MILITARYBASE_ElectricCube>> currentCubes;   // running
    int maxCubes = 3;
    bool randomDelay = false;

    static LVL09_MILITARYBASE_ElectricCubesManager* instance();

    void StartRandomCubes();
    void ActivateRandomCube(float startDelay);
    void CubeAvailable(LVL09_MILITARYBASE_ElectricCube* cube);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<LVL09_MILITARYBASE_ElectricCubesManager> _instance;
    friend struct CubesStatics;
};

}  // namespace zot
