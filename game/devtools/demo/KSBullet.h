// The showcase demo's throwing toy: a projectile aimed with the arrow keys, charged with the space bar and
// thrown on release along a closed-form ballistic path, with a row of dots previewing the path and a marker
// where it meets the ground. While idle it sits on its aiming arrow (`_freccia`), which it stretches with
// the throw speed and turns with the aim.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
}

namespace zot {

class KSBullet : public eng::Component {
public:
    enum class BULLET_STATE : std::int32_t { IDLE = 0, MOVING = 1, DESTROYED = 2 };

    static constexpr float G = 9.81f;

    float startVelocity = 5.0f;
    float maxStartVelocity = 50.0f;
    float alpha = 45.0f;  // elevation, degrees
    float minAlpha = 5.0f;
    float maxAlpha = 90.0f;
    float beta = 0.0f;  // sideways, degrees
    float minBeta = -50.0f;
    float maxBeta = 50.0f;
    float speedCharge = 3.0f;
    float speedMultiplier = 1.0f;
    BULLET_STATE state = BULLET_STATE::IDLE;
    eng::TemplateRef pointTrajectoryTemplate;
    eng::Ref<eng::GameObject> targetTrajectory;
    int numPoints = 20;
    float frequencyPoints = 0.1f;
    eng::Ref<eng::GameObject> _freccia;
    float t = 0.0f;
    float x0 = 0.0f, y0 = 0.0f, z0 = 0.0f;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    eng::Vec3 _direction;
    std::vector<eng::Ref<eng::GameObject>> points;

    eng::Vec3 direction() const { return _direction; }

    void Start() override;
    void Update() override;

    void Charge();
    void Launch();
    // The point of the path at time `time` (also kept in x, y, z).
    eng::Vec3 ApplyProjectileMotion(float time);
    // Where the path comes down to height 0.
    eng::Vec3 GetGroundTarget() const;
    void UpdateTrajectory();
    void Bounce(float bounciness);
    void ChangeState(BULLET_STATE s);
    void Moving();
    void Destroyed();
    static float ConvertToRadians(float degrees);
    // A projectile of the scene that is not on its way out (one removed this frame stays until the frame's
    // destruction pass); none when there is none.
    static KSBullet* FindLive();

private:
    void Aim();
    void Fly();
    void SetLaunchPoint(const eng::Vec3& p);
};

}  // namespace zot
