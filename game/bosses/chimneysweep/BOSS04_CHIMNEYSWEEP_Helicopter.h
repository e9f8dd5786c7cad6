// The helicopter of the roof fight's second phase: its body flies, turns and tilts, throws a shadow on the
// roof, hurts whoever it touches, and loses hit points to explosive hot dogs thrown back at it. Two riders
// are drawn on it: a thrower who plays the helicopter's own clips, and the sweep, who throws the food and
// falls out at the crash. What it does at each moment is one sub-phase object at a time: passes over the
// heroes dropping food, a hover at the side throwing explosive hot dogs, a run of charges across the roof,
// and the crash.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/core/GameElements.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class Collider;
class GameObject;
class SpriteAnimator;
class SpriteRendererBase;
struct SpriteClip;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class SoundEmitter_Environment;

class BOSS04_CHIMNEYSWEEP_Helicopter : public eng::Component,
                                       public IDamagerItem,
                                       public IGameElement,
                                       public ShownInTheView {
public:
    class Phase;
    class Phase_DROP_FROM_TOP;
    class Phase_DROP_FROM_SIDE;
    class Phase_FASTCHARGE;
    class Phase_ENDING;

    eng::Ref<eng::GameObject> helicopterGO;
    eng::Ref<eng::SpriteAnimator> helicopterAnimator;
    eng::Ref<eng::Collider> damagerCollider;
    eng::Ref<eng::Transform> hotDogSpawnPosition;
    eng::Ref<eng::Transform> hotDogSpawnFromSidePosition;
    eng::Ref<eng::Transform> ground;
    float side = 1.0f;
    eng::Ref<eng::SpriteRendererBase> shadow;
    eng::Ref<eng::SpriteAnimator> charHotDogAnimator;
    eng::Ref<eng::SpriteAnimator> charChimneySweepAnimator;
    bool charChimneySweepFalling = false;
    eng::Ref<eng::Transform> flyMainTarget;
    std::vector<eng::Ref<eng::Transform>> sideTargets;
    eng::Ref<eng::Transform> center;
    eng::TemplateRef explosiveHotDogTemplate;
    float chooMaxCount = 3.0f;
    float chooChargeTime = 1.0f;
    float dropFromSideCooldownTime = 2.0f;
    float dropFromTopModeChangeCount = 3.0f;
    float dropHromTopCooldownTime_hotDog = 0.333f;
    float dropHromTopCooldownTime_mayo = 0.5f;
    float explosionHitDMG = 10.0f;
    float hp = 100.0f;
    eng::Ref<SoundEmitter_Environment> sfxEmitter;

    BOSS04_CHIMNEYSWEEP_Helicopter();
    ~BOSS04_CHIMNEYSWEEP_Helicopter() override;

    Phase* currentPhase() const { return _currentPhase.get(); }
    float direction() const { return _side; }
    bool turning() const { return _turning; }
    const std::string& charChimneyIdleAnimName() const { return _charChimneyIdleAnimName; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider* other) override;

    // The sub-phase that was current stays alive until the next frame: it may be the one asking.
    void ChangePhase(std::unique_ptr<Phase> phase);
    void StartPhaseDropFromTop();
    void StartPreEndCutscene();
    void SetDirection(float s);
    void PlayAnimation(const std::string& clip);
    void PlayCharChimneyIdleAnimation(const std::string& clip);
    void PlayCharChimneyAnimation(const std::string& clip);  // unless he has fallen out
    void ToggleEngineSfx(bool enabled);
    void ExplosionHit();
    // The shadow's colour for the body's height above it and its distance from the fight's centre.
    static float ShadowAlpha(float heightAboveShadow, float distanceFromCentre);

    eng::Vec3 BodyPosition() const;
    void SetBodyPosition(const eng::Vec3& p);
    void MoveBody(const eng::Vec3& by);

    float GetDamageValue() override { return 10.0f; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override { return BodyPosition(); }
    // Its body and what it is seen doing, while it is at its moves.
    void ShowIn(PlayerView& view) override;

private:
    void hOnCharChimneyAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frame);
    static eng::Routine TurnCR(eng::Ref<BOSS04_CHIMNEYSWEEP_Helicopter> self);
    static eng::Routine WhiteFlashDo(eng::Ref<BOSS04_CHIMNEYSWEEP_Helicopter> self);

    std::unique_ptr<Phase> _currentPhase;
    std::vector<std::unique_ptr<Phase>> _retired;
    float _side = 1.0f;
    bool _turning = false;
    std::string _charChimneyIdleAnimName = "ns_idle";
    eng::EventToken _riderToken = 0;
};

class BOSS04_CHIMNEYSWEEP_Helicopter::Phase {
public:
    explicit Phase(BOSS04_CHIMNEYSWEEP_Helicopter* helicopter) : _helicopter(helicopter) {}
    virtual ~Phase() = default;
    virtual void Begin() {}
    virtual void Update();
    virtual void End() {}
    virtual void hOnCharChimneyAnimationEvent(const std::string&) {}
    float phaseTime() const { return _phaseTime; }

protected:
    BOSS04_CHIMNEYSWEEP_Helicopter* _helicopter;  // the owner, which outlives its sub-phases
    float _phaseTime = 0.0f;
};

class BOSS04_CHIMNEYSWEEP_Helicopter::Phase_DROP_FROM_TOP : public Phase {
public:
    enum class TARGET_MODE : int { BOTH = 0, QUAB = 1, ORVANEL = 2 };
    enum class MOVE_MODE : int { IDLE = 0, MOVE = 1, DROP = 2 };
    enum class BULLET_MODE : int { HOT_DOG = 0, MAYO = 1, BOTH = 2 };

    using Phase::Phase;
    TARGET_MODE _targetMode = TARGET_MODE::BOTH;
    MOVE_MODE _moveMode = MOVE_MODE::IDLE;
    BULLET_MODE _bulletMode = BULLET_MODE::HOT_DOG;
    float _targetTime = 0.0f;
    float _targetMaxTime = 4.0f;
    float _dropTime = 0.0f;
    int _dropCount = 0;
    int _phaseCount = 0;
    eng::Vec3 _lastDir{0, 0, 0};
    eng::Vec3 _lastPos{0, 0, 0};
    bool _dropMayo = false;

    void Begin() override;
    void Update() override;
    void hOnCharChimneyAnimationEvent(const std::string& eventName) override;

private:
    eng::Vec3 TargetPoint() const;
    void DropHotDog();
    void ThrowMayo();
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class BOSS04_CHIMNEYSWEEP_Helicopter::Phase_DROP_FROM_SIDE : public Phase {
public:
    enum class STATE : int { REACH_TARGET = 0, STAY_AND_DROP = 1 };

    using Phase::Phase;
    eng::Ref<eng::Transform> _target;
    float _startHP = 100.0f;
    STATE _state = STATE::REACH_TARGET;
    float _hintTime = 0.0f;
    float _dropTime = 0.0f;
    bool _dropMayo = false;

    void Begin() override;
    void Update() override;
    void End() override;
    void hOnCharChimneyAnimationEvent(const std::string& eventName) override;
};

class BOSS04_CHIMNEYSWEEP_Helicopter::Phase_FASTCHARGE : public Phase {
public:
    enum class STATE : int { REACH_TARGET = 0, CHARGE_INTRO = 1, CHOO_CHOO = 2 };

    using Phase::Phase;
    eng::Ref<eng::Transform> _target;
    int _targetIndex = 0;
    STATE _state = STATE::REACH_TARGET;
    float _chargeTime = 0.0f;
    int chooCount = 0;

    void Begin() override;
    void Update() override;
    void Setup(int index);
};

class BOSS04_CHIMNEYSWEEP_Helicopter::Phase_ENDING : public Phase {
public:
    using Phase::Phase;
    ~Phase_ENDING() override;
    eng::TemplateRef _radialExplosionTemplate;
    eng::RoutineHandle _explosionsCR;

    void Begin() override;
    void Update() override;

private:
    static eng::Routine ExplosionsCR(eng::Ref<BOSS04_CHIMNEYSWEEP_Helicopter> heli);
    static eng::Routine FallAnimationCR(eng::Ref<BOSS04_CHIMNEYSWEEP_Helicopter> heli, Phase_ENDING* self,
                                        std::weak_ptr<void> life);
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace zot
