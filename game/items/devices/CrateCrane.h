// The crate crane: a hook carrying a crate above the play area, moved inside a rectangle, raised to a
// carrying height and lowered to the floor. As a damager it slams the crate down on whoever stands below
// and tells its listeners that it hit the floor and whom it hit. A character at its lever steers it, or
// its own small AI travels over the nearest target and slams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/core/GameElements.h"

namespace eng {
class GameObject;
class ParticleSystem;
class PlainSprite;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class Character;

class CrateCrane : public eng::Component, public IDamagerItem, public IGameElement {
public:
    enum class AIstate : std::int32_t { SEARCH_TARGET = 0, MOVE_TO_TARGET = 1, LEAVE = 2, TAKE = 3, MOVING = 4 };
    using EVENT = eng::Event<>;
    using EVENT_CHARACTER = eng::Event<Character*>;

    static constexpr float TAKE_DELAY = 1.0f;  // the hook grips the crate before it rises
    static constexpr float TAKE_DURATION = 2.0f;
    static constexpr float SLAM_DURATION = 0.3f;
    static constexpr float SLAM_SETTLE = 0.25f;  // on the floor before rising again
    static constexpr float HIT_PUSH = 3.0f;

    eng::Ref<eng::SpriteAnimator> animatorHook;
    eng::Ref<eng::GameObject> shadow;  // follows the crane on the floor
    std::string takeAnim, leaveAnim, hitAnim;
    float takeHeight = 10.0f;
    float leaveHeight = 0.0f;
    bool takeAlwaysIgnoringHeight = false;
    float speedMove = 2.0f;
    float speedLeave = 2.0f;  // the lowering takes 2 / speedLeave seconds
    eng::Ref<eng::Transform> minArea, maxArea;
    bool enableNavMeshOstacle = true;
    bool isGround = true;
    bool isDamager = true;
    float damage = 10.0f;
    eng::Ref<eng::ParticleSystem> hitParticle;
    eng::Ref<eng::PlainSprite> hitBreak;  // crack decal at the slam
    std::string sfxTake, sfxLeave, sfxHit, sfxMove;
    eng::AudioInstance audioEvent;  // the movement loop, paused while the crane stands
    bool EnableAI = false;
    std::vector<eng::Ref<eng::GameObject>> AItargets;
    AIstate AIst = AIstate::SEARCH_TARGET;
    eng::Vec3 currentAITarget{0, 0, 0};
    bool canMove = false;        // up and free; the first raise frees it
    eng::Vec3 movedir{0, 0, 0};  // this frame's steering, cleared after the move
    bool _taking = false, _leaving = false, _hitting = false;
    EVENT OnHit;
    EVENT_CHARACTER OnHitCharacter;
    bool ignoreEnemies = true;

    void TakeHook();
    void LeaveHook();
    void AttackHook();
    void Move(const eng::Vec3& dir);

    eng::Vec3 GetPosition() override;
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider* other) override;

private:
    void PlayHook(const std::string& clip);
    void SearchTarget();
    static eng::Routine TakeCR(eng::Ref<CrateCrane> self);
    static eng::Routine LeaveCR(eng::Ref<CrateCrane> self);
    static eng::Routine HitCR(eng::Ref<CrateCrane> self);
    static eng::Routine MoveToTargetCR(eng::Ref<CrateCrane> self);
};

}  // namespace zot
