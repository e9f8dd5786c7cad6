/*
 * Each frame this moves the camera rig part of the way towards the midpoint of two heroes, or
 * towards a target that is set and active, then eases the main camera's orthographic size. The
 * zoom is a three-state machine kept in `stateOrtho`, and it is stepped even while a forced size
 * overrides its result. The two smaller components only write into the follower's fields when they
 * are switched on or off, and the follower's Update picks the values up from there.
 */
#include "game/devtools/demo/KSCamera.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace zot {

// The thresholds are compared with a squared distance, so the default `dmid` of 15 is crossed at
// about 3.9 units. Stepping out uses the plain threshold and stepping back a lower one: with the
// defaults near becomes middle above 15, and middle becomes near again below 10 - 2 = 8. A call
// climbs one step at most, so a jump from near to beyond `dmax` takes two calls to reach far.
float KSCamerafollow::NextOrthoSize(float d) {
    float size = minOrthoSize;
    switch (stateOrtho) {
        case 2:
            // Far may drop straight to near, so the lower bound has to be tested first. With the
            // defaults 12 gives near, 15 gives middle and 19 stays far.
            if (d < dmid - margin) stateOrtho = 0, size = minOrthoSize;
            else if (d < dmax - margin) stateOrtho = 1, size = midOrthoSize;
            else size = maxOrthoSize;
            break;
        case 1:
            if (d > dmax) stateOrtho = 2, size = maxOrthoSize;
            else if (d < dmin - margin) stateOrtho = 0, size = minOrthoSize;
            else size = midOrthoSize;
            break;
        default:
            if (d > dmid) stateOrtho = 1, size = midOrthoSize;
            else size = minOrthoSize;
            break;
    }
    return size;
}

void KSCamerafollow::Update() {
    eng::Transform* q = quab.Get();
    eng::Transform* o = orvanel.Get();
    // Both heroes are needed even while a target is followed, because the zoom is worked out from
    // their distance.
    if (!q || !o) return;
    eng::Vec3 aim = (q->position() + o->position()) * 0.5f;
    if (eng::Transform* t = target.Get(); t && t->gameObject()->activeInHierarchy()) aim = t->position();
    // A larger `delay` follows faster: at 2 and a frame of 0.02 s the rig covers 4% of the
    // remaining way. The clamp keeps a long frame from overshooting the goal.
    const float f = std::clamp(eng::Time::Delta() * delay, 0.0f, 1.0f);
    eng::Vec3 p = transform()->position();
    p = p + (aim + offset - p) * f;
    // A limit of exactly 0 counts as unset. The limits bound the rig's own position, offset
    // included, not the point it follows.
    if (LimitLeft != 0.0f && p.x < LimitLeft) p.x = LimitLeft;
    if (LimitRight != 0.0f && p.x > LimitRight) p.x = LimitRight;
    if (LimitTop != 0.0f && p.y > LimitTop) p.y = LimitTop;
    if (LimitBottom != 0.0f && p.y < LimitBottom) p.y = LimitBottom;
    transform()->SetPosition(p);

    const float d = (q->position() - o->position()).SqrLength();
    // The state logged here is the one before this frame's step.
    eng::Log::Info(std::to_string(d) + " state: " + std::to_string(stateOrtho));
    const float wanted = NextOrthoSize(d);
    if (eng::Camera* cam = eng::Camera::main()) {
        // A forced size of 0 means that nothing is forced.
        const float goal = forceOrthoSize != 0.0f ? forceOrthoSize : wanted;
        const float size = cam->orthographicSize();
        cam->SetOrthographicSize(size + (goal - size) * std::clamp(eng::Time::Delta() * 4.0f, 0.0f, 1.0f));
    }
}

void KSCameraForceOrthoSize::OnEnable() {
    if (KSCamerafollow* f = camFollow.Get()) f->forceOrthoSize = orthoSize;
}

// Zero hands the zoom back to the step that Update has kept current in the meantime.
void KSCameraForceOrthoSize::OnDisable() {
    if (KSCamerafollow* f = camFollow.Get()) f->forceOrthoSize = 0.0f;
}

// Nothing is undone on disable: the target stays set until it is replaced, and Update falls back
// to the heroes' midpoint while it is inactive.
void KSSwitchCameraTarget::OnEnable() {
    if (KSCamerafollow* c = Cam.Get()) c->target = target;
}

static const auto kFollow = eng::Register<KSCamerafollow, eng::Component>("KSCamerafollow")
                                .Field("quab", &KSCamerafollow::quab)
                                .Field("orvanel", &KSCamerafollow::orvanel)
                                .Field("target", &KSCamerafollow::target)
                                .Field("offset", &KSCamerafollow::offset)
                                .Field("delay", &KSCamerafollow::delay)
                                .Field("forceOrthoSize", &KSCamerafollow::forceOrthoSize)
                                .Field("minOrthoSize", &KSCamerafollow::minOrthoSize)
                                .Field("midOrthoSize", &KSCamerafollow::midOrthoSize)
                                .Field("maxOrthoSize", &KSCamerafollow::maxOrthoSize)
                                .Field("dmin", &KSCamerafollow::dmin)
                                .Field("dmid", &KSCamerafollow::dmid)
                                .Field("dmax", &KSCamerafollow::dmax)
                                .Field("margin", &KSCamerafollow::margin)
                                .Field("stateOrtho", &KSCamerafollow::stateOrtho)
                                .Field("LimitRight", &KSCamerafollow::LimitRight)
                                .Field("LimitLeft", &KSCamerafollow::LimitLeft)
                                .Field("LimitTop", &KSCamerafollow::LimitTop)
                                .Field("LimitBottom", &KSCamerafollow::LimitBottom);
static const auto kForce = eng::Register<KSCameraForceOrthoSize, eng::Component>("KSCameraForceOrthoSize")
                               .Field("camFollow", &KSCameraForceOrthoSize::camFollow)
                               .Field("orthoSize", &KSCameraForceOrthoSize::orthoSize);
static const auto kSwitch = eng::Register<KSSwitchCameraTarget, eng::Component>("KSSwitchCameraTarget")
                                .Field("Cam", &KSSwitchCameraTarget::Cam)
                                .Field("target", &KSSwitchCameraTarget::target);

}  // namespace zot
