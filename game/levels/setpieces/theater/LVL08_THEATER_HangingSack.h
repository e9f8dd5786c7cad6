// The theatre's sandbags: each hangs in the fly loft, drops after a random wait, knocks down whoever is
// under it on the way down, lies on the floor a moment and is hoisted up again. Its shadow grows and
// darkens as it comes down. A sack switched off finishes its cycle and stays up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/core/GameElements.h"

namespace eng {
class Collider;
class SpriteAnimator;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class LVL08_THEATER_HangingSack : public eng::Component, public IDamagerItem, public IGameElement {
public:
    enum class SACK_STATE : std::int32_t { IDLE = 0, FALL = 1, HIT = 2, LIFT = 3 };

    SACK_STATE state = SACK_STATE::IDLE;
    eng::Ref<eng::SpriteAnimator> AnimatorSack;
    eng::Ref<eng::SpriteRendererBase> Shadow;
    std::string fallAnim, liftAnim, hitAnim;
    eng::Color _shadowColor = eng::Color::white();
    float hangHeight = 14.0f;  // local height it hangs at
    float fallSpeed = 6.0f;    // units a second
    float liftSpeed = 4.0f;
    eng::Vec2 timeRange{2.0f, 5.0f};  // wait before a fall, seconds
    float damage = 10.0f;
    bool _isActive = true;
    eng::Tween _tween;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void SetActive(bool value) { _isActive = value; }
    void Fall();
    void Hit();
    void Lift();
    void PlayClip(const std::string& clip);

    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;

private:
    void ScheduleFall();
};

// The sacks of one stretch of the level and the achievement of a human hero never hit by one.
class LVL08_THEATER_SacksManager : public eng::Component {
public:
    std::vector<eng::Ref<LVL08_THEATER_HangingSack>> sacks;
    bool _achievement = true;

    // The manager that registered itself, else the first in the scene.
    static LVL08_THEATER_SacksManager* instance();
    void Awake() override;
    void OnDestroy() override;
    // The sacks stop falling (those on their way down land) and the achievement is judged.
    void EndSacksSection();
    void CheckAchievement();
    void HitDelivered() { _achievement = false; }
};

}  // namespace zot
