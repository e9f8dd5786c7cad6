// The bowling hall's ball return: it owns a pool of balls made once at the start and keeps releasing the
// ones that have come back down two lanes, every 0.6 to 1 s. A rolling ball strikes what it meets and
// rolls on to the lane's end, where it drops back into the return.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/core/GameElements.h"

namespace eng {
class Collider;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class BowlingBall : public eng::Component, public IDamagerItem, public IGameElement {
public:
    static inline int Min = 8;   // slowest speed, units per second
    static inline int Max = 10;  // exclusive: the speeds drawn are 8 and 9

    float damage = 1.0f;  // the alley sets the difficulty's damage
    bool throwing = false;
    eng::Ref<eng::SpriteAnimator> _animator;  // found among the children at the first throw
    eng::Vec3 _offset{0.0f, 0.5f, 0.0f};      // balls roll half a unit above the lane line
    std::string sfxLoop;
    eng::AudioInstance _evtLoop;

    void Throw(const eng::Vec3& start, const eng::Vec3& end, float speed);
    void ResetBall();

    float GetDamageValue() override { return damage; }
    eng::Vec3 GetPosition() override;
    void OnMakeDamage(Character*, float) override {}

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider* other) override;

private:
    eng::Tween _roll;
    bool _animatorLooked = false;
};

class BowlingAlley : public eng::Component {
public:
    struct BowlingLane {
        eng::Ref<eng::Transform> start;
        eng::Ref<eng::Transform> end;  // further along +x than the start: a roll's time is its x distance
        bool operator==(const BowlingLane& o) const { return start.Get() == o.start.Get() && end.Get() == o.end.Get(); }
    };

    eng::TemplateRef bowlingBall;
    eng::Ref<eng::Transform> bowlingBallSocket;  // the return's mouth
    eng::Ref<eng::SpriteAnimator> ballRetriever;
    std::vector<BowlingLane> bowlingLanes;
    int ballsForLane = 1;
    float ballZOffset = 0.5f;  // largest sideways offset of a ball from its lane line
    bool throwOnTime = true;   // one release sends at most one ball per lane
    std::vector<eng::Ref<BowlingBall>> balls;
    bool enableAudio = true;
    std::string sfxReleaseBall;

    void Start() override;
    void Pick();
    void ResetRetriever();
    void StopBowlingAlley();
    void ToggleAudio(bool value) { enableAudio = value; }
    static float GetDifficultyDamage();
};

}  // namespace zot
