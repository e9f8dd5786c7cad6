// Placement components.
#include "game/props/Placement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/fx/ZotGFXS.h"

namespace zot {

// ---- MidPointUpdater ----

void MidPointUpdater::Start() {
    // Moved out from under the hero, the marker stays where it is: the camera that follows it must not
    // jump to wherever its offset from the hero lands under the new parent.
    const eng::Vec3 at = transform()->position();
    if (Game* g = Game::existing()) g->AddToBeatEmUp(transform());
    transform()->SetPosition(at);
}

void MidPointUpdater::LateUpdate() {
    Character* c = target.Get();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // Without a character or its drawer the marker simply stays where it is.
    if (!d) return;
    const eng::Vec3 p = transform()->position();
    // Each frame closes ten times the frame time of the gap: a sixth at 60 frames a second, all of
    // it once a frame lasts 0.1 s. The clamp stops longer frames from overshooting.
    transform()->SetPosition(p + (d->GetMidPoint() - p) * std::clamp(eng::Time::Delta() * 10.0f, 0.0f, 1.0f));
}

// ---- Snapper ----

void Snapper::Start() {
    // The offset is recorded only if the flag is already set here. Switching it on later would
    // make SnapStep use the zero default and pull the object to its parent's origin.
    if (fixLocalPosition) startLocal_ = transform()->localPosition();
}

void Snapper::Update() {
    // This test and its opposite in LateUpdate make sure the step runs in just one of the two
    // passes. The late one sees movement made during Update.
    if (!lateUpdate) SnapStep();
}

void Snapper::LateUpdate() {
    if (lateUpdate) SnapStep();
}

void Snapper::SnapStep() {
    // Going back to the start offset first drops last frame's rounding. Otherwise a slowly moving
    // parent could have its small steps rounded away again and again.
    if (fixLocalPosition) transform()->SetLocalPosition(startLocal_);
    transform()->SetPosition(ZotGFXS::Snap(transform()->position(), snapValue));
}

// ---- SpriteSnapper_Matrix ----

eng::Vec3 SpriteSnapper_Matrix::GetSnapPosition(const eng::Vec3& p) {
    // The snap value is steps per unit, not step size: 20 means a grid of 0.05, so 1.234 gives
    // floor(24.68) / 20 = 1.2. Floor goes down for negatives too, so -0.01 becomes -0.05. A value
    // of 0 leaves the axis alone and avoids dividing by zero.
    auto one = [](float c, float s) { return s != 0.0f ? std::floor(c * s) / s : c; };
    return {one(p.x, snap.x), one(p.y, snap.y), one(p.z, snap.z)};
}

void SpriteSnapper_Matrix::Start() {
    renderer_ = GetComponent<eng::Renderer>();
    eng::Renderer* r = renderer_.Get();
    if (!r) {
        // Only this component is removed; the object itself stays.
        eng::World::Destroy(this);
        return;
    }
    const eng::Bounds b = r->bounds();
    eng::Log::Info(gameObject()->name() + "  " + std::to_string(b.size().x) + "   (" + std::to_string(b.center.x) +
                   ", " + std::to_string(b.center.y) + ", " + std::to_string(b.center.z) + ")");
}

// ---- ClampInCameraArea ----

void ClampInCameraArea::Start() {
    // The band runs from the margin to one minus the margin, so 0.5 already narrows it to a single
    // point and more would turn it inside out. The vertical margin may be negative, which accepts
    // positions a little below the picture.
    PercMarginX = std::clamp(PercMarginX, 0.0f, 0.5f);
    PercMarginY = std::clamp(PercMarginY, -0.5f, 0.5f);
}

float ClampInCameraArea::BodyHalfWidth() const {
    // A negative halfWidth counts as 0, and the drawn body can only widen the result.
    float half = std::max(halfWidth, 0.0f);
    if (Character* c = GetComponent<Character>())
        if (CharacterDrawer* d = c->drawer.Get()) half = std::max(half, d->BodyReach());
    return half;
}

void ClampInCameraArea::Band(const eng::Camera& cam, const eng::Vec3& vp, float& lo, float& hi) const {
    // Measures the view's world width at the height and depth of vp, since the width can change
    // with depth. With 20 units in view, a half width of 1 is 0.05 of it; that beats a margin of
    // 0.02, so the band becomes 0.05 to 0.95. A width near zero drops the body from the sum.
    const float viewWidth =
        cam.ViewportToWorldPoint({1.0f, vp.y, vp.z}).x - cam.ViewportToWorldPoint({0.0f, vp.y, vp.z}).x;
    // The margin is for the position itself; a body wider than that asks for its own half width.
    const float body = viewWidth > 1e-4f ? BodyHalfWidth() / viewWidth : 0.0f;
    lo = std::max(PercMarginX, body);
    hi = 1.0f - lo;
    // A body wider than the view is centred in it.
    if (lo > hi) lo = hi = 0.5f;
}

bool ClampInCameraArea::IsInside() const {
    CameraManager* cm = CameraManager::existing();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    if (!cam) return true;  // nothing to be inside of
    const eng::Vec3 vp = cam->WorldToViewportPoint(transform()->position());
    float lo = 0.0f, hi = 1.0f;
    Band(*cam, vp, lo, hi);
    // Height counts here although LateUpdate corrects only x. An object that is out only
    // vertically goes through the clamp with x unchanged.
    return vp.x >= lo && vp.x <= hi && vp.y >= PercMarginY && vp.y <= 0.75f;
}

bool ClampInCameraArea::Admits(const eng::Vec3& point) const {
    CameraManager* cm = CameraManager::existing();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    // Unlike IsInside, this also says yes while the clamp is switched off, because nothing would
    // then pull the object back.
    if (!cam || !isActiveAndEnabled()) return true;
    const eng::Vec3 vp = cam->WorldToViewportPoint(point);
    float lo = 0.0f, hi = 1.0f;
    Band(*cam, vp, lo, hi);
    return vp.x >= lo && vp.x <= hi;
}

void ClampInCameraArea::LateUpdate() {
    if (IsInside()) return;
    CameraManager* cm = CameraManager::existing();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    if (!cam) return;
    const eng::Vec3 p = transform()->position();
    eng::Vec3 vp = cam->WorldToViewportPoint(p);
    float lo = 0.0f, hi = 1.0f;
    Band(*cam, vp, lo, hi);
    vp.x = std::clamp(vp.x, lo, hi);
    // The viewport depth is kept from the first projection, so the way back is made at the same
    // depth. Only x is taken from it; y and z stay exactly as they were.
    transform()->SetPosition({cam->ViewportToWorldPoint(vp).x, p.y, p.z});
}

// ---- SnapOnNavMesh ----

void SnapOnNavMesh::Update() {
    eng::Transform* t = target.Get();
    // The target only supplies the point to look up; it is this object that moves. With no target,
    // each frame's result is the next frame's input.
    if (!t) t = transform();
    if (eng::Transform* src = navMeshRaycastSource.Get())
        transform()->SetPosition(Utils::GetNavMeshPoint(t->position(), src->position(), 10.0f));
    else transform()->SetPosition(Utils::GetNavMeshPoint(t->position(), 10.0f));
}

// ---- NMATarget ----

void NMATarget::Start() { agent_ = GetComponent<eng::NavAgent>(); }

void NMATarget::Update() {
    eng::NavAgent* a = agent_.Get();
    eng::Transform* t = target.Get();
    // The destination is renewed every frame so that a moving target is followed. If the target
    // goes away, no new destination is given.
    if (a && t) a->SetDestination(t->position());
}

// ---- MoveAtStart ----

void MoveAtStart::Start() {
    if (eng::Transform* at = startPosition.Get()) {
        Character* c = GetComponent<Character>();
        eng::NavAgent* agent = c ? c->navMeshAgent() : nullptr;
        // The agent is off while the position is written, so the jump is not made under a live
        // agent. It ends up enabled even if it was disabled before.
        if (agent) agent->SetEnabled(false);
        transform()->SetPosition(at->position());
        if (agent) agent->SetEnabled(true);
    }
    for (eng::ToolkitSprite* s : gameObject()->GetComponentsInChildren<eng::ToolkitSprite>(true)) {
        const eng::Vec3 sc = s->scale();
        // The x scale is replaced, not multiplied: a sprite at 1.5, 1, 1 with direction -1 ends at
        // -1, 1, 1, mirrored and without its old width.
        s->SetScale({startDirection, sc.y, sc.z});
    }
    if (startAnimation.empty()) return;
    if (randomStartAnim) {
        // Stopping first keeps the sprites from playing another clip during the random wait.
        StopAnimations();
        StartRoutine(StartLater(eng::Random::Float(0.0f, 2.0f)));
    } else {
        DelayedStartAnimation();
    }
}

eng::Routine MoveAtStart::StartLater(float seconds) {
    co_await eng::Seconds(seconds);
    DelayedStartAnimation();
}

void MoveAtStart::StopAnimations() {
    for (eng::SpriteAnimator* a : gameObject()->GetComponentsInChildren<eng::SpriteAnimator>(true)) a->Stop();
}

void MoveAtStart::DelayedStartAnimation() {
    for (eng::SpriteAnimator* a : gameObject()->GetComponentsInChildren<eng::SpriteAnimator>(true))
        a->Play(startAnimation);
}

static const auto kRegMid =
    eng::Register<MidPointUpdater, eng::Component>("MidPointUpdater").Field("target", &MidPointUpdater::target);
static const auto kRegSnapper = eng::Register<Snapper, eng::Component>("Snapper")
                                    .Field("snapValue", &Snapper::snapValue)
                                    .Field("lateUpdate", &Snapper::lateUpdate)
                                    .Field("fixLocalPosition", &Snapper::fixLocalPosition);
static const auto kRegMatrix = eng::Register<SpriteSnapper_Matrix, eng::Component>("SpriteSnapper_Matrix");
// After the camera manager, which moves the view for the frame.
static const auto kRegClamp = eng::Register<ClampInCameraArea, eng::Component>("ClampInCameraArea")
                                  .Order(350)
                                  .Field("PercMarginX", &ClampInCameraArea::PercMarginX)
                                  .Field("PercMarginY", &ClampInCameraArea::PercMarginY)
                                  .Field("halfWidth", &ClampInCameraArea::halfWidth);
static const auto kRegNavSnap = eng::Register<SnapOnNavMesh, eng::Component>("SnapOnNavMesh")
                                    .Field("target", &SnapOnNavMesh::target)
                                    .Field("navMeshRaycastSource", &SnapOnNavMesh::navMeshRaycastSource);
static const auto kRegNma = eng::Register<NMATarget, eng::Component>("NMATarget").Field("target", &NMATarget::target);
// Both animation methods are registered by name, so they can also be called apart from Start;
// playing with an empty startAnimation is ruled out only in Start.
static const auto kRegMove = eng::Register<MoveAtStart, eng::Component>("MoveAtStart")
                                 .Field("startPosition", &MoveAtStart::startPosition)
                                 .Field("startDirection", &MoveAtStart::startDirection)
                                 .Field("startAnimation", &MoveAtStart::startAnimation)
                                 .Field("randomStartAnim", &MoveAtStart::randomStartAnim)
                                 .Method("StopAnimations", &MoveAtStart::StopAnimations)
                                 .Method("DelayedStartAnimation", &MoveAtStart::DelayedStartAnimation);

}  // namespace zot
