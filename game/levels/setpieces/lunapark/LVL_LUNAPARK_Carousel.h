// The funfair's carousel, drawn flat with a faked depth: each horse circles the axis on an ellipse, bobs up
// and down on its pole and shows one of sixteen views of itself; a lever brings the ride to rest, and a
// little girl rides one horse with the fair's other animations kept in step with it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class SpriteAnimator;
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class Character;

class LVL_LUNAPARK_CarouselHorse : public eng::Component {
public:
    static constexpr const char* kViewsClip = "carouselHorse_horse";  // its frames are the sixteen views

    eng::Ref<eng::Transform> center;  // the carousel's axis
    float radius = 2.0f;
    float speed = 4.0f;   // degrees a second; the carousel overwrites it every frame
    float offset = 0.0f;  // the horse's place on the circle, in degrees
    float updownSpeed = 2.0f;
    float updownMag = 2.0f;
    float updownOffset = 0.0f;
    eng::Ref<eng::SpriteAnimator> horseAnimator;
    eng::Ref<eng::SpriteRendererBase> horseShadow;
    eng::Ref<eng::SpriteRendererBase> _stickRenderer;  // the pole, on the horse's own object
    float _time = 0.0f;
    float _angle = 0.0f;
    eng::Vec3 _pos;
    int frame = 0;  // the view shown

    float angle() const { return _angle; }
    // Back to the horse's starting place on the circle.
    void StopRotation() { _time = 0.0f; }
    // The view shown at `angle` degrees: the sixteen views mirror about the front (90 degrees).
    static int ViewAt(float angle);

    void Start() override;
    void Update() override;
};

class LVL_LUNAPARK_Carousel : public eng::Component {
public:
    float speed = 100.0f;  // degrees a second, handed to every horse
    std::vector<eng::Ref<LVL_LUNAPARK_CarouselHorse>> horses;

    void BringToStopPos();
    void Update() override;
};

// Brings the carousel to rest once switched on: the horses jump back to their starting places and the ride
// slows to a stop, 20 degrees a second less every second.
class LVL_LUNAPARK_StopCarousel : public eng::Component {
public:
    static constexpr float kBraking = 20.0f;

    eng::Ref<LVL_LUNAPARK_Carousel> carousel;  // found in the scene at start
    bool stop = true;                          // the horses still have to be put back

    void Start() override;
    void FixedUpdate() override;
};

// The carousel's lever: any hero may pull it, once.
class LVL_LUNAPARK_CarouselSwitch : public InteractiveItem {
public:
    static constexpr const char* kPullClip = "action";

    std::string sfx;  // played at the lever when it is pulled; empty: none

    void Initialize() override {}
    bool CanInteract(Character* character) override;
    void Begin() override;
    void Update() override;
    // Pulled once, for good.
    bool UsedByAPress() const override { return true; }
    bool Answered() const override { return interactingCharacter() != nullptr; }
};

// The girl riding a horse: she shows the horse's view, and the animators kept in step run four frames for
// every view change of the horse, so they slow down with the carousel.
class LVL_LUNAPARK_Dougther : public eng::Component {
public:
    static constexpr const char* kRideClip = "horse";

    eng::Ref<LVL_LUNAPARK_CarouselHorse> horse;
    eng::Ref<eng::SpriteAnimator> animator;  // the girl on the horse
    eng::Ref<Character> littlePinkGirl;      // drawn by `animator` while she rides
    eng::Vec3 littlePinkGirlLocalPos;
    int lastFrame = 0;
    std::vector<eng::Ref<eng::SpriteAnimator>> animatorsToStop;
    float m_fps = 0.0f;
    float m_lastTimer = 0.0f;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void SyncAnimators();
};

}  // namespace zot
