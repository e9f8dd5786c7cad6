// The western chases' small pieces: a hero's horse (four sprite layers, a jump arc, a white-flash
// knock-back when an obstacle strikes it, hit points with a bar), the ground shadow under a sprite that
// leaves the ground, and the barrel or crate that rolls at the riders in bouncing arcs.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/levels/setpieces/trainchase/RollingBarrel.h"

namespace eng {
class GameObject;
class Renderer;
class SpriteAnimator;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class Minigame_TRAINCHASE;

namespace LVL_TRAINCHASE {

class Horse : public eng::Component {
public:
    enum class STATE : std::int32_t { RUNNING = 0, JUMPING = 1, HIT = 2 };

    static constexpr float kJumpPeak = 4.5f;
    static constexpr float kGroundY = 0.0431113206f;

    eng::Ref<Minigame_TRAINCHASE> minigame;  // set by the chase at its start; the knock-back lowers its progress
    std::string prefix = "wquab";            // of the rider's clips
    STATE state = STATE::RUNNING;
    eng::Ref<eng::Renderer> _horseRenderer;  // of the first child: flashed white on a hit
    eng::Ref<eng::SpriteAnimator> _horseAnim, _mainAnim, _shadowAnim, _sellaAnim;
    float _jumpTime = 0.0f;
    float hp = 5.0f;
    float _maxhp = 5.0f;
    eng::Ref<eng::ToolkitSprite> hpBar;  // may be none
    float jumpHeight = 4.0f;             // both replaced by 4.5 and 1 on every jumping frame
    float jumpTime = 0.8f;
    float flashFRQ = 0.0f;

    void Awake() override;
    void Update() override;

    void SetDifficulty();
    void Run();
    void Walk();
    void Idle();
    void Jump();
    void HitAnimation();
    void hAnimationEvent(eng::SpriteAnimator* animator, const std::string& clip, int frame);

    // The arc's height `t` seconds into a jump: 4.5 × sin(t × 1.090909 × 180°), never below 0 nor above
    // the peak.
    static float JumpHeightAt(float t);
    // The hit-point bar's tint: white at full health, red when empty.
    static float BarTint(float hp, float maxhp) { return maxhp != 0.0f ? hp / maxhp : 0.0f; }

private:
    void PlaySet(const char* body, const char* saddle, const char* rider, float fps = 0.0f);
    static eng::Routine KnockBack(eng::Ref<Horse> self);
};

}  // namespace LVL_TRAINCHASE

class HorseShadow : public eng::Component {
public:
    eng::Vec3 localStartingPos;

    void Awake() override;
    void LateUpdate() override;

    // Shadow scale for a parent `p` units above the ground.
    static eng::Vec3 ScaleAt(float p) { return {1.0f - p / 40.0f, 1.0f - p / 12.0f, 1.0f}; }
};

}  // namespace zot
