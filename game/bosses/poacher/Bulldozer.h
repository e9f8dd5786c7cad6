// The poacher's bulldozer of the chase at the end of his fight: it rolls along the level toward +x,
// surging back and forth around its moving parent, crushes the heroes that fall behind it and smashes
// scenery, breakables and items in its way. Its two small pieces of scenery are here too: a prop the
// machine knocks down and the fence it breaks through at the end.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameElements.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class Collider;
class GameObject;
class ParticleSystem;
class SpriteAnimator;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class Bulldozer : public eng::Component, public IDamagerItem, public IGameElement, public ShownInTheView {
public:
    enum class STATE : std::int32_t { IDLE = 0, WALK = 1 };

    static constexpr float DAMAGE = 666.0f;
    static constexpr float SURGE = 1.666f;        // how far the machine swings either side of its offset
    static constexpr float SURGE_RATE = 0.6666f;  // radians of the swing per second

    STATE state = STATE::IDLE;
    float speed = 2.0f;  // units per second of the parent along its x
    eng::Ref<eng::SpriteAnimator> animator;
    eng::Ref<eng::Transform> aiRunAwayTarget;  // where computer heroes run ahead of it
    eng::Ref<eng::SpriteAnimator> bossAnimator;
    eng::Ref<eng::GameObject> navMeshObstaclesContainer;
    bool canKillSlowChars = true;
    float _speedVariationTime = 0.0f;
    float horizontalOffset = 12.0f;  // the machine's local x on its parent
    bool _checkCollisions = true;
    eng::Ref<eng::GameObject> soundEmitter;
    std::vector<eng::Ref<eng::Transform>> lionTargets;  // the lion's three landing points in the ending

    void TurnOn();
    void EndingCutscene();

    eng::Vec3 GetPosition() override;
    float GetDamageValue() override { return DAMAGE; }
    void OnMakeDamage(Character*, float) override {}

    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override { OnContact(other); }
    void OnTriggerStay(eng::Collider* other) override { OnContact(other); }
    // Driving, it charges along the street; its body hurts until the ending's scene takes it over.
    void ShowIn(PlayerView& view) override;

private:
    static eng::Routine TurnOnCR(eng::Ref<Bulldozer> self);
    void KillSlowCharacters();
    void OnContact(eng::Collider* other);
    void PlayUnlessPlaying(const char* clip);
};

class Bulldozer_BreakableTarget : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> sprite;
    eng::Ref<eng::ParticleSystem> particle;
    eng::Ref<eng::Collider> myCollider;
    void Break();
};

class BulldozerEndingFence : public eng::Component {
public:
    eng::Ref<eng::GameObject> mainSprite;
    std::vector<eng::Ref<eng::GameObject>> brokenObjects;
    void Break();
};

}  // namespace zot
