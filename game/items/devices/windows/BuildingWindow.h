// A facade from whose windows an enemy throws things at the heroes. The thrower is scenery, not a
// character: someone in its area makes it show up at a random window, wind up a back slap and throw its
// one throwable sideways; the throwable falls under gravity until it hits a character or breaks on the
// ground. Then the enemy hides again for a while.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/core/GameElements.h"

namespace eng {
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace eng

namespace zot {

class CharacterDrawer_ENEMYBASE;

struct BuildingWindow {
    eng::Ref<eng::GameObject> windowOn;  // shown while the enemy stands in the window
    eng::Ref<eng::Transform> enemyPos;
};

class BuildingWindow_Item : public eng::Component, public IDamagerItem, public IGameElement {
public:
    static constexpr float GRAVITY = 9.8f;
    static constexpr const char* HIT_SOUND = "event:/Levels/07_Bowling/Backgrounds/Props_GuyWindows";

    float damage = 1.0f;
    bool throwing = false;
    eng::Vec3 direction{0, 0, 0};
    float speed = 0.0f;
    float gravity = 0.0f;  // the fall speed gathered so far
    eng::Ref<eng::ParticleSystem> breakParticle;

    void Throw(const eng::Vec3& start, const eng::Vec3& direction, float speed);
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;
    void ResetItem();
    // The break shows where the item was, also after the item itself is switched off.
    void StartDamageFx();
    void ResetDamageFx();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
};

class BuildingWindow_Enemy : public eng::Component {
public:
    static constexpr const char* THROW_SOUND = "event:/Characters/Enemies/GenericSfx/Whooshes";

    bool isRight = true;
    eng::Vec2 throwRange{1, 2};  // the pause after a throw, drawn between these seconds
    eng::Ref<BuildingWindow_Item> throwable;
    float throwSpeed = 1.0f;
    bool _isThrowing = false;
    eng::Vec3 throwtarget{0, 0, 0};
    eng::Ref<eng::GameObject> enemy;
    eng::Ref<CharacterDrawer_ENEMYBASE> enemyDrawer;
    std::vector<BuildingWindow> windows;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;
    void Throw();
    // The figure's hand (0 "Hand0", 2 "Foot1", any other "Hand1") in the world; zero without a frame.
    eng::Vec3 GetHandPosition(int handID) const;

private:
    void Noticed(eng::Collider* other);
    static eng::Routine ThrowCR(eng::Ref<BuildingWindow_Enemy> self);
};

}  // namespace zot
