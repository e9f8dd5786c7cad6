/*
 * Aims, charges and throws a projectile whose position is computed from the time since launch, not
 * summed up frame by frame. Update aims while IDLE and flies while MOVING. The dotted preview and
 * the flight share ApplyProjectileMotion, the launch point, the angles and the clock `t`, so the
 * throw follows the dots; `t` must therefore be back at zero before a flight begins.
 */
#include "game/devtools/demo/KSBullet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quat.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "game/devtools/StateDump.h"

namespace zot {

namespace {
constexpr float kHalfG = KSBullet::G / 2.0f;  // 4.905
constexpr float kAimDegreesPerSecond = 10.0f;
}  // namespace

float KSBullet::ConvertToRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

KSBullet* KSBullet::FindLive() {
    // An object marked for destruction can still turn up in the search, so it is passed over.
    for (KSBullet* b : eng::World::FindAll<KSBullet>(true))
        if (!b->gameObject()->IsDestroyPending()) return b;
    return nullptr;
}

void KSBullet::SetLaunchPoint(const eng::Vec3& p) {
    x0 = p.x;
    y0 = p.y;
    z0 = p.z;
}

// Also overwrites x, y and z, during the preview too. With alpha 30, speed 10 and time 1, x gains
// 8.66 and y gains 5 - 4.905 = 0.095. beta only adds depth and takes nothing from x.
eng::Vec3 KSBullet::ApplyProjectileMotion(float time) {
    const float a = ConvertToRadians(alpha), b = ConvertToRadians(beta), v = startVelocity;
    x = x0 + time * v * std::cos(a);
    y = y0 + time * v * std::sin(a) - kHalfG * time * time;
    z = z0 + time * v * std::sin(b);
    return {x, y, z};
}

// Solves y = 0 for the time and takes the later root, the landing. For a level throw from y0 =
// 4.905, u is 0 and r is 9.81, so T is 1 second. The inner max keeps the root real when the launch
// point lies below the ground and the arc does not reach it.
eng::Vec3 KSBullet::GetGroundTarget() const {
    const float a = ConvertToRadians(alpha), b = ConvertToRadians(beta), v = startVelocity;
    const float u = v * std::sin(a);
    const float r = std::sqrt(std::max(0.0f, u * u + 4.0f * kHalfG * y0));
    const float T = std::max((r - u) / -G, (-u - r) / -G);
    return {x0 + v * std::cos(a) * T, 0.0f, z0 + v * std::sin(b) * T};
}

void KSBullet::UpdateTrajectory() {
    // The dots are made on the first call and only moved after that, so a later change of
    // numPoints has no effect while they exist.
    if (points.empty() && numPoints > 0) {
        const auto tpl = pointTrajectoryTemplate.Get();
        for (int i = 0; i < numPoints; ++i) {
            eng::GameObject* dot = tpl ? eng::Instantiate(tpl) : eng::GameObject::Create("TrajectoryPoint");
            points.emplace_back(dot);
        }
    }
    t = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        eng::GameObject* dot = points[i].Get();
        if (!dot) continue;
        dot->SetActive(true);
        if (static_cast<float>(i) > startVelocity - 5.0f || dot->transform()->position().y < 0.5f)
            dot->SetActive(false);
        // Dividing by the speed keeps the dots evenly spread: each step covers frequencyPoints *
        // cos(alpha) along x whatever the speed, which must not be zero. Stepping before placing
        // puts the first dot ahead of the launch point.
        t += frequencyPoints / startVelocity;
        dot->transform()->SetPosition(ApplyProjectileMotion(t));
    }
    // The loop borrowed the flight's clock; without this reset a throw would start at the last
    // dot's time.
    t = 0.0f;
    if (eng::GameObject* marker = targetTrajectory.Get()) marker->transform()->SetPosition(GetGroundTarget());
}

void KSBullet::Start() {
    SetLaunchPoint(transform()->position());
    UpdateTrajectory();
    // Detached so that it stays on the target while the bullet flies; Destroyed has to remove it
    // by itself for that reason.
    if (eng::GameObject* marker = targetTrajectory.Get()) marker->transform()->SetParent(nullptr, true);
    const float a = ConvertToRadians(alpha), b = ConvertToRadians(beta);
    _direction = eng::Vec3(std::cos(a), std::sin(a), std::sin(b));
}

void KSBullet::Update() {
    switch (state) {
        case BULLET_STATE::IDLE: Aim(); break;
        case BULLET_STATE::MOVING: Fly(); break;
        case BULLET_STATE::DESTROYED: break;
    }
}

void KSBullet::Aim() {
    eng::GameObject* arrow = _freccia.Get();
    if (arrow) {
        // The bullet and the launch point both follow the arrow, so the throw starts where the
        // arrow is now.
        transform()->SetPosition(arrow->transform()->position());
        SetLaunchPoint(arrow->transform()->position());
    }
    if (eng::Keyboard::GetKey(eng::KeyCode::Space)) Charge();
    // Letting go throws at once and skips the turning below, so the angles stay as the last
    // preview showed them.
    if (eng::Keyboard::GetKeyUp(eng::KeyCode::Space)) {
        Launch();
        return;
    }
    const float step = kAimDegreesPerSecond * eng::Time::Delta();
    bool turned = false;
    if (eng::Keyboard::GetKey(eng::KeyCode::UpArrow)) alpha = std::min(alpha + step, maxAlpha), turned = true;
    if (eng::Keyboard::GetKey(eng::KeyCode::DownArrow)) alpha = std::max(alpha - step, minAlpha), turned = true;
    if (eng::Keyboard::GetKey(eng::KeyCode::LeftArrow)) beta = std::min(beta + step, maxBeta), turned = true;
    if (eng::Keyboard::GetKey(eng::KeyCode::RightArrow)) beta = std::max(beta - step, minBeta), turned = true;
    // Redrawn only after a turn; Charge redraws by itself.
    if (turned) UpdateTrajectory();
    if (arrow) {
        eng::Transform* at = arrow->transform();
        const eng::Vec3 s = at->localScale();
        // The arrow's length shows the charge: speed 10 gives an x scale of 2.
        at->SetLocalScale(eng::Vec3(startVelocity * 0.2f, s.y, s.z));
        at->SetLocalRotation(eng::Quat::Euler(0.0f, beta, alpha));
    }
}

void KSBullet::Fly() {
    const eng::Vec3 before = transform()->position();
    // speedMultiplier scales time, not speed: at 2 the bullet runs the same arc in half the time
    // and still lands on the marker.
    t += eng::Time::Delta() * speedMultiplier;
    const eng::Vec3 now = ApplyProjectileMotion(t);
    transform()->SetPosition(now);
    const eng::Vec3 moved = now - before;
    // A step too short to give a direction yields zero instead of a division by almost nothing.
    _direction = moved.Length() < 1e-5f ? eng::Vec3() : moved.Normalized();
}

void KSBullet::Charge() {
    startVelocity = std::min(startVelocity + eng::Time::Delta() * speedCharge, maxStartVelocity);
    UpdateTrajectory();
}

void KSBullet::Launch() {
    if (state != BULLET_STATE::IDLE) return;
    eng::Log::Info("LANCIO!!!!!");
    StateDump::NoteMilestone("demo throw");
    ChangeState(BULLET_STATE::MOVING);
}

// Starts a new arc from here with the same angles, so it rises again as at launch. A bounciness of
// 0.5 turns speed 10 into 5 and gives a quarter of the height.
void KSBullet::Bounce(float bounciness) {
    startVelocity *= bounciness;
    SetLaunchPoint(transform()->position());
    t = 0.0f;
}

void KSBullet::ChangeState(BULLET_STATE s) {
    state = s;
    if (s == BULLET_STATE::DESTROYED) Destroyed();
    else if (s == BULLET_STATE::MOVING) Moving();
}

void KSBullet::Moving() {
    for (auto& p : points)
        if (eng::GameObject* dot = p.Get()) dot->SetActive(false);
}

// The dots and the detached marker are objects of their own and would outlive the bullet, so they
// go first.
void KSBullet::Destroyed() {
    for (auto& p : points)
        if (eng::GameObject* dot = p.Get()) eng::Destroy(dot);
    points.clear();
    if (eng::GameObject* marker = targetTrajectory.Get()) eng::Destroy(marker);
    eng::Destroy(gameObject());
}

static const auto kReg = eng::Register<KSBullet, eng::Component>("KSBullet")
                             .Field("startVelocity", &KSBullet::startVelocity)
                             .Field("maxStartVelocity", &KSBullet::maxStartVelocity)
                             .Field("alpha", &KSBullet::alpha)
                             .Field("minAlpha", &KSBullet::minAlpha)
                             .Field("maxAlpha", &KSBullet::maxAlpha)
                             .Field("beta", &KSBullet::beta)
                             .Field("minBeta", &KSBullet::minBeta)
                             .Field("maxBeta", &KSBullet::maxBeta)
                             .Field("speedCharge", &KSBullet::speedCharge)
                             .Field("speedMultiplier", &KSBullet::speedMultiplier)
                             .Field("pointTrajectoryTemplate", &KSBullet::pointTrajectoryTemplate)
                             .Field("targetTrajectory", &KSBullet::targetTrajectory)
                             .Field("numPoints", &KSBullet::numPoints)
                             .Field("frequencyPoints", &KSBullet::frequencyPoints)
                             .Field("state", &KSBullet::state)
                             .Field("_freccia", &KSBullet::_freccia);

}  // namespace zot
