// The aiming guide of an aimed throw. The thrower's aimed-throw state makes it from "Hud/HUDThrowAim",
// binds it to the thrower and places its aim point; the player steers the point with the move stick and
// the state reads back the direction and the landing point when the throw is let go. The guide draws, on
// the screen camera's overlay, a dotted path from the hand to the landing point, the dots' shadows on the
// floor, a landing circle turned to the surface hit, a cross on the floor below the landing point with a
// line up to it, and a cross where a wall blocks the way. It runs on unscaled time: aimed throws slow the
// game down.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/SceneLoader.h"

namespace eng {
class Collider;
class GameObject;
class LineStrip;
class SpriteAnimator;
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class CharacterDrawer;
class EnemyThrower;

class HUDThrowAim : public eng::Component {
public:
    static constexpr const char* TEMPLATE = "Hud/HUDThrowAim";
    static constexpr int DOTS = 30;
    static constexpr float RAY_LENGTH = 200.0f;
    static constexpr float STEER_SPEED = 16.666f;
    static constexpr float FOLLOW_SPEED = 80.0f;
    static inline const eng::Color BLOCKED_COLOR{1, 0, 0, 1};

    eng::Ref<Character> character;  // the thrower
    // Game-world points: the hand, the smoothed aim point, the steered aim point, the landing point.
    eng::Vec3 startTarget, endTarget, aimTarget, rayCastEndTarget;
    float speed = 1.0f;  // steering speed factor, set by the throw states
    eng::TemplateRef dotPrefab, dotShadowPrefab;
    std::vector<eng::Ref<eng::GameObject>> dots, dotsShadows;
    std::vector<eng::Ref<eng::SpriteRendererBase>> dotsSprites;
    eng::Vec3 worldVector;  // unit direction from the hand to the landing point; read by the throw states
    eng::Vec3 worldTarget;  // the landing point; read by the throw states
    eng::Ref<eng::SpriteAnimator> circle;
    eng::Ref<eng::SpriteRendererBase> circleSprite;
    eng::Ref<eng::SpriteRendererBase> crossair;
    eng::Ref<eng::LineStrip> lineFromFloor, lineFromHand;
    eng::Ref<eng::SpriteRendererBase> obstacleCross, floorCross;
    eng::Color originalCircleColor = eng::Color::white();
    eng::Color originalDotColor = eng::Color::white();
    bool enableRaycastFromCameraToGrounds = true;
    bool locked = false;  // the stick does not steer
    bool showCrossair = false;
    bool useMoveVectorCurve = false;
    eng::Curve moveVectorCurve;
    eng::Ref<Character> targetEnemy;                  // the aim sticks to it until the stick is pushed fully
    eng::Ref<EnemyThrower> targetThrowTutorialEnemy;  // likewise, a thrower of the village's throw lesson
    eng::Vec3 lastPosition, lastNormal;

    // What the last late step found; for the throw states' checks and the tests.
    bool blocked() const { return blocked_; }
    int activeDots() const { return activeDots_; }

    void SetCharacter(Character* c);
    eng::Vec3 GetStartPositionOnBegin() const;
    void SetStartPositionOnBegin(const eng::Vec3& pos);
    void KeepTargetEnemy(Character* enemy);
    void KeepTargetEnemy(EnemyThrower* enemy);
    void SetSpeed(float s) { speed = s; }
    // Moves the point so that its game-camera viewport x and y lie in [0, 1], keeping its depth.
    static eng::Vec3 ClampWorldTransformInsideScreen(const eng::Vec3& p);
    static CharacterDrawer* GetEnemyDrawerFromCollider(eng::Collider* collider);
    void SyncCircleAnim(const eng::Vec3& normal);
    // The frame's work; late, after every other update has moved the thrower.
    void Step();

    void Start() override;
    void LateUpdate() override;

private:
    eng::Vec3 Hand() const;
    bool started_ = false;
    bool blocked_ = false;
    int activeDots_ = 0;
};

}  // namespace zot
