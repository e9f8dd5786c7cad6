// Two background characters of the bowling hall, each on its own timed routine: the bartender who turns
// his head towards the heavy hero and, while a fight is on, ducks behind the counter or peeks out; and
// the pool player who walks between six spots round his table, idles, and now and then plays a shot.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class NavAgent;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class CharacterDrawer;

class LVL07_BOWLING_Bartender : public eng::Component {
public:
    enum class STATUS : std::int32_t { IDLE = 0, HIDDEN = 1, LOOKOUT = 2 };
    static constexpr float kTurnTime = 0.08333f;  // the duck down or the come up

    eng::Ref<eng::SpriteAnimator> animator;         // behind the counter: idle and hide clips
    eng::Ref<eng::SpriteAnimator> animatorLookOut;  // peeking out
    eng::Ref<eng::GameObject> hands, legs;
    STATUS status = STATUS::IDLE;
    bool headFlip = false;  // the heavy hero is not to his left
    bool _fromIdle = true;  // the last pose shown was the idle one
    eng::Ref<eng::Transform> quab;

    void Start() override;

private:
    static eng::Routine CheckCR(eng::Ref<LVL07_BOWLING_Bartender> self);
    void ShowParts();
};

class LVL07_BOWLING_PoolPlayer : public eng::Component {
public:
    static constexpr int kPositions = 6;
    static constexpr float kShotFrame = 0.83333f;  // one cue stroke

    std::vector<eng::Ref<eng::Transform>> poolPositions;  // 0 and 5 are the shot spots
    eng::Ref<eng::SpriteAnimator> animator;
    eng::Ref<eng::NavAgent> agent;
    eng::Ref<eng::GameObject> stick;  // the cue, hidden while a shot plays
    eng::Ref<CharacterDrawer> _drawer;
    int lastPos = -1;
    int currentPos = 0;

    void Start() override;
    void LateUpdate() override;
    // -2..7 clamped into the spots: the shot spots three chances in ten each.
    static int NextPosition(int draw);

private:
    static eng::Routine ActionCR(eng::Ref<LVL07_BOWLING_PoolPlayer> self);
    void Face(float sign);
    float facing() const;
};

}  // namespace zot
