// The camera manager: finding the level's instance and its cameras, the per-frame camera update
// (screen size, smoothing, blends, area clamp, pixel snap, snapped view during shakes), following and
// camera areas. Zoom, shake and fades are in CameraManager_Effects.cpp, the viewport queries in
// CameraManager_Viewport.cpp.
#include "game/camera/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/camera/CameraArea.h"
#include "game/camera/GameCamera.h"
#include "game/core/platform/MobileAdapters.h"

namespace zot {

// ---- access ----

CameraManager* CameraManager::existing() {
    if (CameraManager* m = instance_.Get()) return m;
    CameraManager* found = eng::World::FindFirst<CameraManager>();
    if (found) instance_ = found;
    return found;
}

CameraManager* CameraManager::instance() {
    CameraManager* m = existing();
    if (!m) eng::Log::Error("You must add a CameraManager in your scene to use this 'singleton'");
    return m;
}

eng::Transform* CameraManager::gameCameraHandler() const {
    eng::Camera* cam = gameCamera.Get();
    return cam ? cam->transform()->parent() : nullptr;
}

const CameraManager::ZoomState* CameraManager::currentZoomState() const {
    if (currentZoomState_ < 0 || currentZoomState_ >= static_cast<int>(zoomStates.size())) return nullptr;
    return &zoomStates[static_cast<std::size_t>(currentZoomState_)];
}

void CameraManager::Initialize() {
    if (screenCamera == nullptr) screenCamera = eng::Camera::main();
    if (gameCamera == nullptr) {
        if (eng::GameObject* go = eng::World::FindByTag(GAME_CAMERA_TAG)) gameCamera = go->GetComponent<eng::Camera>();
    }
    if (gameCameraComponent_ == nullptr && gameCamera != nullptr)
        gameCameraComponent_ = gameCamera->GetComponent<GameCamera>();
    if (screenQuad == nullptr) {
        if (eng::GameObject* go = eng::World::FindByName("ScreenQuad")) screenQuad = go->GetComponent<eng::Renderer>();
    }
}

void CameraManager::SetHeroes(eng::Transform* quab, eng::Transform* quabMidPoint, eng::Transform* orvanel,
                              eng::Transform* orvanelMidPoint) {
    heroes = {quab, orvanel};
    heroMidPoints = {quabMidPoint, orvanelMidPoint};
}

// ---- snapping ----

float CameraManager::SnapDown(float c, float grid) {
    // floor(c × grid) / grid, in double, with anything within a float's rounding of a grid line counted
    // as on it: the handler is snapped again from its own position (blend starts, shake steps) and must
    // never creep down a pixel at a time.
    const double s = static_cast<double>(c) * static_cast<double>(grid);
    const double k = std::floor(s + std::abs(s) * 1e-6 + 1e-9);
    return static_cast<float>(k / static_cast<double>(grid));
}

eng::Vec3 CameraManager::SnapDown(const eng::Vec3& p, float grid) {
    return {SnapDown(p.x, grid), SnapDown(p.y, grid), SnapDown(p.z, grid)};
}

float CameraManager::gameOrthoSize() const {
    if (GameCamera* gc = gameCameraComponent_.Get()) return gc->orthoSize;
    if (eng::Camera* cam = gameCamera.Get()) return cam->orthographicSize();
    return 9.0f;
}

void CameraManager::SetGameOrthoSize(float size) {
    if (GameCamera* gc = gameCameraComponent_.Get()) gc->orthoSize = size;
    else if (eng::Camera* cam = gameCamera.Get()) cam->SetOrthographicSize(size);
}

eng::Transform* CameraManager::SnapCameraHandlerPosition(const eng::Vec3& target, bool addVOffset, bool testLerp) {
    eng::Transform* handler = gameCameraHandler();
    if (!handler) return nullptr;
    // A wider view snaps to a coarser grid.
    const float grid = gameOrthoSize() <= 9.0f ? PIXELS_PER_METERS : 10.0f;
    eng::Vec3 p = target;
    if (CameraArea* area = currentArea_.Get(); area && !testLerp) p = area->Clamp(p, false);
    p = SnapDown(p, grid);
    if (addVOffset) p.y += static_cast<float>(VERTICAL_OFFSET);
    handler->SetPosition(p);
    return handler;
}

eng::Vec3 CameraManager::SetCameraPositionCutscene(const eng::Vec3& target) const {
    eng::Vec3 p = target;
    if (CameraArea* area = currentArea_.Get()) p = area->Clamp(p, false);
    return SnapDown(p, PIXELS_PER_METERS);
}

// ---- following ----

eng::Vec3 CameraManager::ComputeMidPoint() const {
    eng::Vec3 sum{0, 0, 0};
    int n = 0;
    // Targets destroyed since they were given are left out rather than followed to where they died.
    for (const auto& t : followTargets) {
        if (eng::Transform* tr = t.Get()) {
            sum += tr->position();
            ++n;
        }
    }
    if (n > 0) return sum / static_cast<float>(n);
    // Nothing to follow: the point the handler looks at, so a camera without targets stays where it is
    // instead of climbing by the vertical offset every frame.
    eng::Transform* handler = gameCameraHandler();
    if (!handler) return midPoint;
    eng::Vec3 p = handler->position();
    p.y -= static_cast<float>(VERTICAL_OFFSET);
    return p;
}

std::vector<eng::Ref<eng::Transform>> CameraManager::HeroTargets() const {
    std::vector<eng::Ref<eng::Transform>> out;
    for (std::size_t i = 0; i < 2; ++i) {
        eng::Transform* mid = i < heroMidPoints.size() ? heroMidPoints[i].Get() : nullptr;
        eng::Transform* root = i < heroes.size() ? heroes[i].Get() : nullptr;
        if (eng::Transform* t = mid ? mid : root) out.emplace_back(t);
    }
    return out;
}

void CameraManager::FollowObjects(const std::vector<eng::Ref<eng::Transform>>& targets, float time) {
    linkStep = 0.0f;
    linkTime = std::clamp(time, 0.01f, 10.0f);
    if (!(linkTime == linkTime)) linkTime = 1.0f;  // NaN from bad content
    if (eng::Transform* handler = gameCameraHandler()) {
        eng::Vec3 p = handler->position();
        p.y -= static_cast<float>(VERTICAL_OFFSET);
        startPoint = SnapDown(p, PIXELS_PER_METERS);
    }
    followTargets = targets;
    status = targets.empty() ? CameraStatus::FREE : CameraStatus::FREE_TO_FOLLOW;
}

void CameraManager::SetArea(CameraArea* area) {
    if (area) lerpToNewArea = area->lerpTo;
    currentArea_ = area;
    FollowObjects(HeroTargets(), 2.0f);
    eng::Log::Info("New Area:" +
                   (area ? " " + area->name() + " (" + eng::Registry::TypeName(*area) + ")" : std::string()));
}

CameraArea* CameraManager::GetArea() const { return currentArea_.Get(); }

void CameraManager::SetFree() {
    SetArea(nullptr);
    FollowObjects({}, 1.0f);
}

void CameraManager::ForceCameraOnTargets() {
    midPoint = ComputeMidPoint();
    SnapCameraHandlerPosition(midPoint, true, false);
}

void CameraManager::ResetChildCameraPosition() {
    if (eng::Camera* cam = gameCamera.Get()) cam->transform()->SetLocalPosition(childCameraPos);
}

void CameraManager::ReadChildCameraPosition() {
    if (eng::Camera* cam = gameCamera.Get()) childCameraPos = cam->transform()->localPosition();
}

// ---- life cycle ----

void CameraManager::Awake() { instance_ = this; }

void CameraManager::Start() {
    Initialize();
    status = CameraStatus::FOLLOWING;
    linkStep = 0.0f;
    Invoke("ReadChildCameraPosition", 0.666f);
    // A preset the scene left without a picture keeps the one the level starts with, so a zoom never
    // leaves the screen without its game picture.
    for (ZoomState& z : zoomStates) {
        if (!z.texture && gameCamera != nullptr) z.texture = gameCamera->targetTexture();
        if (!z.mat && screenQuad != nullptr) z.mat = screenQuad->sharedMaterial();
    }
    if (gameCamera == nullptr) eng::Log::Error("CameraManager: the level has no camera tagged \"GameCamera\"");
    // The picture keeps 16:9 on any screen, with bars where the screen is wider or narrower.
    auto* adapter = GetComponent<MobileAspectRatioAdapter>();
    if (!adapter && screenCamera != nullptr)
        adapter = screenCamera->gameObject()->AddComponent<MobileAspectRatioAdapter>();
    if (adapter) adapter->cameraToAdapt = {screenCamera};
}

void CameraManager::LateUpdate() {
    const float dt = eng::Time::Delta();

    // 1. The screen camera shows the 640-wide picture whole: 360 at 16:9, 480 at 4:3, never below 360.
    if (eng::Camera* screen = screenCamera.Get()) {
        const float aspect = screen->aspect();
        if (aspect > 0.0f) {
            // The small allowance keeps 640 / (16/9) at 360 despite float rounding.
            const int size = static_cast<int>(std::ceil(640.0f / aspect - 1e-3f));
            screen->SetOrthographicSize(static_cast<float>(std::max(size, 360)));
        }
    }
    if (disable) return;
    if (!gameCameraHandler()) return;

    // 3-5. Mid-point and its smoothing (engine frame time, no dead zone).
    midPoint = ComputeMidPoint();
    if (firstIteration_) {
        lerpedMidPoint_ = midPoint;
        firstIteration_ = false;
    }
    const float k = std::clamp(5.0f * dt, 0.0f, 1.0f);
    lerpedMidPoint_ += (midPoint - lerpedMidPoint_) * k;

    // 6. By status.
    switch (status) {
        case CameraStatus::FOLLOWING: SnapCameraHandlerPosition(lerpedMidPoint_, true, false); break;
        case CameraStatus::FREE_TO_FOLLOW: {
            linkStep += dt / linkTime;
            if (linkStep > 1.0f) {
                // The blend is over; the handler stays put this frame.
                status = CameraStatus::FOLLOWING;
                linkStep = 0.0f;
                lerpToNewArea = false;
                break;
            }
            const float t = linkStep;
            CameraArea* area = currentArea_.Get();
            if (lerpToNewArea && area) {
                // Straight from the start to the clamped target: no second clamp on the way.
                const eng::Vec3 aim = area->Clamp(lerpedMidPoint_, false);
                SnapCameraHandlerPosition(startPoint + (aim - startPoint) * t, true, true);
            } else {
                const eng::Vec3 aim = lerpedMidPoint_;
                SnapCameraHandlerPosition(startPoint + (aim - startPoint) * std::max(t, 0.0f), true, false);
            }
            break;
        }
        case CameraStatus::FREE: break;
    }

    // 7. The view matrix: snapped while a shake's after-time runs or when forced.
    shakingTime_ -= dt;
    if (GameCamera* gc = gameCameraComponent_.Get()) {
        if (shakingTime_ > 0.0f || forceSnap_) gc->UpdateWorldMatrixWithSnap();
        else gc->UpdateWorldMatrixWithoutSnap();
    }
}

void CameraManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

// ---- registration ----

namespace {

const bool kEnums = (eng::RegisterEnum<CameraManager::CameraStatus>(
                         "CameraManager.CameraStatus", {{"FREE_TO_FOLLOW", CameraManager::CameraStatus::FREE_TO_FOLLOW},
                                                        {"FOLLOWING", CameraManager::CameraStatus::FOLLOWING},
                                                        {"FREE", CameraManager::CameraStatus::FREE}}),
                     true);

const auto kRegZoom = eng::RegisterRecord<CameraManager::ZoomState>("CameraManager.ZoomState")
                          .Field("orthoSize", &CameraManager::ZoomState::orthoSize);

const auto kRegManager = eng::Register<CameraManager, eng::Component>("CameraManager")
                             .Order(300)
                             .Field("screenCamera", &CameraManager::screenCamera)
                             .Field("screenQuad", &CameraManager::screenQuad)
                             .Field("gameCamera", &CameraManager::gameCamera)
                             .Field("status", &CameraManager::status)
                             .Field("linkTime", &CameraManager::linkTime)
                             .Field("followTargets", &CameraManager::followTargets)
                             .Field("zoomStates", &CameraManager::zoomStates)
                             .Field("shearView", &CameraManager::shearView)
                             .Field("childCameraPos", &CameraManager::childCameraPos)
                             .Field("disable", &CameraManager::disable)
                             .Field("heroes", &CameraManager::heroes)
                             .Field("heroMidPoints", &CameraManager::heroMidPoints)
                             .Method("SetArea", &CameraManager::SetArea)
                             .Method("SetFree", &CameraManager::SetFree)
                             .Method("ForceCameraOnTargets", &CameraManager::ForceCameraOnTargets)
                             .Method("ResetChildCameraPosition", &CameraManager::ResetChildCameraPosition)
                             .Method("ReadChildCameraPosition", &CameraManager::ReadChildCameraPosition)
                             .Method("FadeIn", &CameraManager::FadeIn)
                             .Method("FadeOut", &CameraManager::FadeOut)
                             .Method("FadeBlack", &CameraManager::FadeBlack)
                             .Method("ForceSnap", &CameraManager::ForceSnap);

}  // namespace

}  // namespace zot
