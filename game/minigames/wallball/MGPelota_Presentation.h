// How the wall-ball court is shown: the court is simulated in 3D and watched by a perspective camera,
// while the players, the ball's shadow, the arrows and marks are sprites drawn by an orthographic
// camera. These small components keep the sprites over their 3D points (a world point goes to the screen
// through the court camera and back into the sprite layer through the sprite camera), and hold the
// per-hero animation sets, the selection marker, a flickering light and a visibility mirror.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Camera;
class GameObject;
class SpriteAnimator;
class SpriteRendererBase;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class MGPelota_Ball;

// The sprite-layer point over a court point: the court camera's screen point of `world`, taken back
// through the sprite camera at the same depth value.
eng::Vec3 PerspectiveToOrthographic(const eng::Camera& worldPosCamera, const eng::Camera& myCamera,
                                    const eng::Vec3& world);

class Follow_PerspectiveToOrthographic : public eng::Component {
public:
    eng::Ref<eng::Camera> worldPosCamera;  // the court camera
    eng::Ref<eng::Camera> myCamera;        // the sprite camera
    eng::Ref<eng::Transform> follow;
    eng::Vec3 offset;
    eng::Vec3 _screenPos;
    bool syncDisable = false;  // goes out with its target

    void ManualSyncPosition(const eng::Vec3& syncPos);
    void LateUpdate() override;

private:
    void Map(const eng::Vec3& world);
};

class MGPelota_BallShadow : public eng::Component {
public:
    eng::Ref<eng::GameObject> myBall;
    eng::Ref<eng::ToolkitSprite> mySpriteRenderer;
    eng::Ref<eng::Camera> worldPosCamera, myCamera;
    eng::Vec3 offset;
    eng::Vec3 followVector;
    eng::Vec3 _screenPos;

    void ManualSyncPosition(const eng::Vec3& syncPos);
    void LateUpdate() override;
};

class MGPelota_BounceArrow : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> topArrow, rightArrow, downArrow, leftArrow;
    bool isEnabled = false;
    eng::Ref<MGPelota_Ball> myBall;
    eng::Ref<Follow_PerspectiveToOrthographic> perspectiveToOrthographic;

    void Show(bool show);
    void Update() override;
};

class MGPelota_LightGlow : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> spriteRenderer;
    float lightFlickerSpeed = 1.0f;
    eng::Color lightColor = eng::Color::white();

    void Start() override;
    void Update() override;
};

class MGPelota_PlayerAnimations : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> characterAnimator, shadowAnimator, reflectionAnimator, shirtAnimator,
        helmetBeltAnimator;
    eng::Ref<Follow_PerspectiveToOrthographic> followTarget;
};

class MGPelota_PlayerSelector : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> animator;
};

class SpriteCopyEnableAndActive : public eng::Component {
public:
    eng::Ref<eng::GameObject> goToCopy;
    eng::Ref<eng::SpriteRendererBase> mySprite;

    void LateUpdate() override;
};

}  // namespace zot
