// The train boss's shoot-out props: the wandering cross-hair a hero aims with, the boss's turning
// machine gun that sprays the cover and is hurt by the heroes' shots, and the stacks of crates that soak
// up the gun's bullets one piece at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class ParticleSystem;
class SpriteAnimator;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class BreakableItem;
class Bullet;
class Character;
class InputState;

namespace LVL_TRAINBOSS {

class CrossSight : public eng::Component {
public:
    enum class STATE : std::int32_t { OFF = 0, ON = 1 };
    using SHOOTEVENT = eng::Event<Bullet*>;

    static constexpr float kRedReach = 0.8f;  // the sight is red while its wander stays this close

    eng::Ref<Character> character;
    eng::Ref<eng::Transform> target;
    eng::Vec3 _offset;
    STATE _state = STATE::OFF;
    float _time = 0.0f;
    eng::Ref<eng::ToolkitSprite> playerSprite;
    eng::Ref<eng::ToolkitSprite> crossairSprite;
    SHOOTEVENT OnShoot;

    bool isOn() const { return _state == STATE::ON; }
    // Red: the wander is close to the target's centre, the moment to shoot.
    bool isRed() const { return _offset.Length() <= kRedReach; }
    void ProcessInput(InputState& inputState);
    void Show();
    void Hide();
    void Shoot();
    void BackToIdle();

    // The wander offset at clock t.
    static eng::Vec3 WanderOffset(float t);

    void Update() override;

private:
    void Wander();
};

class Gatling : public eng::Component {
public:
    struct GatlingOrientation {
        eng::Ref<eng::GameObject> root;
        eng::Ref<eng::SpriteAnimator> main;
        eng::Ref<eng::Transform> mouth;
        eng::Ref<eng::GameObject> handB;
        eng::Ref<eng::GameObject> muzzle;
    };
    using HITEVENT = eng::Event<Bullet*>;

    static constexpr float kHitReach = 1.0f;

    eng::Vec3 direction;  // zero: the gun holds its fire
    eng::Vec3 _lerpDirection = eng::Vec3::left();
    bool _paused = true;
    std::vector<GatlingOrientation> orientations;
    eng::Ref<eng::GameObject> bossArmF;
    eng::Ref<eng::GameObject> bossArmB;
    eng::Ref<eng::SpriteAnimator> gear;
    eng::Vec3 _originalPosition;
    eng::Ref<eng::ParticleSystem> shellsParticles;
    eng::Ref<eng::Transform> hitBoxOrigin;
    HITEVENT OnHit;
    int _lastDir = -1;  // none shown yet

    eng::Transform* mouth() const;
    void Stop() { _paused = true; }
    void Resume() { _paused = false; }
    void Toggle(bool on) { _paused = !on; }
    // Which drawn orientation a smoothed aim picks among `count`.
    static int OrientationIndex(const eng::Vec3& lerpDirection, int count);
    // One cycle of the fire loop: fires (or not) and shakes; false when the gun held still.
    bool FireCycle();

    void Start() override;
    void Update() override;

private:
    static eng::Routine FireLoop(eng::Ref<Gatling> self);
};

class Pile : public eng::Component {
public:
    using PILE_EVENT = eng::Event<Pile*>;

    static constexpr float kPieceHeight = 2.27f;
    static constexpr float kBulletDamage = 0.1f;

    PILE_EVENT OnDestroyEvent;
    std::vector<eng::Ref<BreakableItem>> items;  // bottom first
    float _offsetY = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace LVL_TRAINBOSS
}  // namespace zot
