// What the helicopter drops from above: hot dogs that burst where they land and bottles of mayonnaise that
// leave a puddle draining a player's health for a few seconds. All three are pooled, and each is entered in
// the fight's danger grid while it exists, so that the computer partner steps out from under it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/stats/CharacterStatsModifier.h"
#include "game/core/GameElements.h"
#include "game/devtools/ShownInTheView.h"
#include "game/pools/IPoolable.h"

namespace eng {
class Collider;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class BOSS04_CHIMNEYSWEEP_Helicopter;
class Character;

// The common fall: straight down under gravity, a shadow that darkens as it comes, a hit on landing.
class BOSS04_CHIMNEYSWEEP_FallingFood : public eng::Component,
                                        public IPoolable,
                                        public IDamagerItem,
                                        public IGameElement,
                                        public ShownInTheView {
public:
    static constexpr float START_SPEED = 4.0f;
    static constexpr float GRAVITY = 9.81f;

    eng::Ref<eng::SpriteRendererBase> shadowRenderer;
    float hitRadius = 2.0f;
    eng::TemplateRef destroyTemplate;
    float damage = 10.0f;
    float _dropSpeed = START_SPEED;
    float _groundY = 0.0f;

    IPoolable* PullFromPool() override;
    IPoolable* PushInPool() override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;
    void Update() override;

    // Everyone within `hitRadius` who is not blocking takes a hit; how many did.
    int LandingHit();
    // Its shadow on the floor, where the landing hits, while it falls.
    void ShowIn(PlayerView& view) override;

protected:
    void StartFall(BOSS04_CHIMNEYSWEEP_Helicopter* helicopter, const eng::Vec3& from);
    virtual void Land() = 0;
    virtual void Spin(float) {}
};

class BOSS04_CHIMNEYSWEEP_HotDog : public BOSS04_CHIMNEYSWEEP_FallingFood {
public:
    void Drop(BOSS04_CHIMNEYSWEEP_Helicopter* helicopter);
    void Boom();

protected:
    void Land() override { Boom(); }
};

class BOSS04_CHIMNEYSWEEP_Mayo : public BOSS04_CHIMNEYSWEEP_FallingFood {
public:
    eng::Ref<eng::SpriteRendererBase> mainRenderer;
    eng::Ref<BOSS04_CHIMNEYSWEEP_Helicopter> _helicopter;

    void Drop(BOSS04_CHIMNEYSWEEP_Helicopter* helicopter);
    void Splash();
    // The rider's anchor of `hand` in the current frame, as a world position in `p`; false (p zero) when
    // the rider shows no frame.
    bool GetHandPosition(int hand, eng::Vec3& p) const;

protected:
    void Land() override { Splash(); }
    void Spin(float dt) override;
};

class BOSS04_CHIMNEYSWEEP_MayoSplash : public eng::Component,
                                       public IPoolable,
                                       public IDamagerItem,
                                       public IGameElement,
                                       public ShownInTheView {
public:
    float damage = 10.0f;
    float duration = 4.0f;
    float _time = 0.0f;
    CharacterStatsModifier _statsModifier;
    // Who stepped in since it was laid: a hero enters once per puddle, however many colliders he has.
    std::vector<eng::Ref<Character>> _entered;

    IPoolable* PullFromPool() override;
    IPoolable* PushInPool() override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    // The puddle on the floor while it lasts.
    void ShowIn(PlayerView& view) override;
};

}  // namespace zot
