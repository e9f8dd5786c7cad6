// The camera controller of a level scene. The world is drawn by the game camera (tagged "GameCamera")
// into a small fixed picture of 640 x 360 pixels at 20 pixels per world unit, and the screen camera shows
// that picture on a full-screen quad. The game camera hangs under a handler object and the manager moves
// only the handler: it follows the mean of a set of targets (normally the two heroes' mid-point
// markers), smoothed, kept inside the current camera area and snapped down to the pixel grid, and blends
// from where it stands whenever the targets or the area change. It also switches between the close and
// the wide zoom presets, shakes the game camera, fades the screen, and answers the viewport questions
// that characters, effects, items and the AI ask.
//
// There is one per level scene, placed in the scene; it is never created on demand. Code that may run
// without one goes through CameraServices (bottom of this file), which answers neutrally instead.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {
class SpriteRendererBase;
}

namespace zot {

class CameraArea;
class GameCamera;

class CameraManager : public eng::Component {
public:
    // The picture and world scale every presentation piece of the game works in.
    static constexpr eng::Vec3 FIXED_RESOLUTION{640, 360, 0};
    static constexpr float FIXED_ASPECTRATIO = 640.0f / 360.0f;
    static constexpr eng::Vec3 SCREEN_RESOLUTION{1280, 720, 0};
    static constexpr float PIXELS_PER_METERS = 20.0f;
    static constexpr float FIXED_PIXEL = 0.05f;
    static constexpr float WORLD_CAMERA_WIDTH = 32.0f;   // 640 / 20
    static constexpr float WORLD_CAMERA_HEIGHT = 18.0f;  // 360 / 20
    static constexpr int VERTICAL_OFFSET = 4;
    static constexpr std::string_view GAME_CAMERA_TAG = "GameCamera";
    // The game clock's multiplier after each zoom (the close view plays a little slower than the wide one).
    static constexpr float ZOOM_IN_TIME_MUL = 1.3666f;
    static constexpr float ZOOM_OUT_TIME_MUL = 1.566f;

    enum class CameraStatus {
        FREE_TO_FOLLOW = 0,  // blending towards the targets
        FOLLOWING = 1,
        FREE = 2,  // the handler is left alone
    };

    // A zoom preset: the view's half-height, and what the game camera draws into and the screen quad
    // shows while it is in force.
    struct ZoomState {
        float orthoSize = 9.0f;
        eng::MaterialPtr mat;
        std::shared_ptr<eng::RenderTexture> texture;
    };
    using ZOOMEVENT = eng::Event<const ZoomState&, float>;
    using OnShakeComplete = std::function<void()>;

    // ---- scene data ----
    eng::Ref<eng::Camera> screenCamera;  // none: the main camera
    eng::Ref<eng::Renderer> screenQuad;  // none: the renderer of the object named "ScreenQuad"
    eng::Ref<eng::Camera> gameCamera;    // none: the camera of the object tagged "GameCamera"
    // Entry 0 is the close view (ZoomIn), entry 1 the wide view (ZoomOut).
    std::array<ZoomState, 2> zoomStates;
    bool shearView = false;  // the level is drawn in the sheared view
    bool disable = false;    // size the screen camera, move nothing
    // Local position of the game camera under the handler; re-read from the camera 0.666 s after start.
    eng::Vec3 childCameraPos{0, 100, -100};
    // The heroes as the camera sees them, Quab first: their roots (the audio listener sits between them)
    // and their mid-point markers (what SetArea follows; a missing marker falls back to the root). The
    // level manager fills both when its heroes exist; a scene may name them.
    std::vector<eng::Ref<eng::Transform>> heroes;
    std::vector<eng::Ref<eng::Transform>> heroMidPoints;

    // ---- following state ----
    eng::Vec3 midPoint{0, 0, 0};  // mean of the targets in the last update
    CameraStatus status = CameraStatus::FOLLOWING;
    float linkStep = 0.0f;  // progress of the running blend, 0..1
    float linkTime = 1.0f;  // its duration in seconds
    // What the camera follows; empty: the handler's own position. Assigning it keeps the status (some
    // minigames swap targets this way).
    std::vector<eng::Ref<eng::Transform>> followTargets;
    eng::Vec3 startPoint{0, 0, 0};  // where the running blend started (snapped, vertical offset removed)
    bool lerpToNewArea = false;     // the running blend aims at the area-clamped target

    ZOOMEVENT OnZoomState;  // a zoom starts: the preset and its duration in seconds

    // The level's camera manager: the stored one, else the first in the scene. None, with an error
    // logged on every such access, when the level has none.
    static CameraManager* instance();
    // The same without the error, for code that is fine either way.
    static CameraManager* existing();

    // The object the manager moves: the game camera's parent. None without a game camera.
    eng::Transform* gameCameraHandler() const;
    GameCamera* gameCameraComponent() const { return gameCameraComponent_.Get(); }
    // The preset of the last zoom started; none before the first zoom.
    const ZoomState* currentZoomState() const;
    // Fills the references the scene left empty (main camera, "GameCamera" tag, "ScreenQuad" name).
    void Initialize();
    // Names the heroes (see `heroes`).
    void SetHeroes(eng::Transform* quab, eng::Transform* quabMidPoint, eng::Transform* orvanel,
                   eng::Transform* orvanelMidPoint);

    // ---- following and areas ----
    // Makes `area` current (or none) and blends to the heroes over 2 s; without an area they are then
    // followed unbounded.
    void SetArea(CameraArea* area);
    CameraArea* GetArea() const;
    // No area, and the handler stays where it stands until the next FollowObjects or SetArea.
    void SetFree();
    // Follows the mean of `targets`, blending over `time` seconds (0.01..10); empty frees the camera.
    void FollowObjects(const std::vector<eng::Ref<eng::Transform>>& targets, float time);
    // Moves the handler to `target`: clamped into the current area (unless testLerp), snapped down to the
    // pixel grid, raised by VERTICAL_OFFSET when addVOffset. Returns the handler (none without one).
    eng::Transform* SnapCameraHandlerPosition(const eng::Vec3& target, bool addVOffset, bool testLerp);
    eng::Transform* SetCameraPosition(const eng::Vec3& pos) { return SnapCameraHandlerPosition(pos, true, false); }
    // Where the handler would go for a cutscene: `target` clamped into the area and snapped to 1/20 on
    // every axis, without the vertical offset. Moves nothing.
    eng::Vec3 SetCameraPositionCutscene(const eng::Vec3& target) const;
    // Puts the handler on the targets at once: no smoothing, no blend.
    void ForceCameraOnTargets();
    eng::Vec3 GetMidPoint() const { return midPoint; }
    void ResetChildCameraPosition();

    // ---- zoom, shake, fades ----
    void ZoomIn(float speed, bool checkAlreadyInZoomState);
    void ZoomOut(float speed, bool checkAlreadyInZoomState);
    // The zoom itself: 1 / speed seconds from the current size to the preset's.
    eng::Routine ZoomTo(int zoomStateIndex, float speed);
    // A sideways shake of 1.2 × strength fading out over `duration`.
    void Shake(float duration, float strength, bool snapStep);
    void Shake(float duration, float strength, int vibrato, float randomness, bool snapStep,
               OnShakeComplete onShakeComplete);
    bool isShaking() const { return shakingActive_ > 0; }
    // The fade image (the first image among the screen camera's children) to clear or to black, on
    // unscaled time.
    void FadeIn(float duration);
    void FadeOut(float duration);
    void FadeBlack();
    eng::SpriteRendererBase* fadeImage() const;
    // Enables or disables the game camera's image effects of type T.
    template <class T>
    void EnablePostProcessComponent(bool enable) {
        eng::EnableEffect<T>(gameCamera.Get(), enable);
    }
    // Keeps the snapped view matrix every frame.
    void ForceSnap(bool toggle) { forceSnap_ = toggle; }

    // ---- viewport queries (on the game camera) ----
    bool IsInViewPort(const eng::Vec3& worldPosition, float extraBorder = 0.0f) const;
    // Any game element with GetPosition(); false for none.
    template <class E>
    bool IsInViewPort(const E* gameElement, float extraBorder = 0.0f) const {
        return gameElement && IsInViewPort(eng::Vec3(gameElement->GetPosition()), extraBorder);
    }
    // Nudges a point back towards the view: x by ±1 near the left and right edges, z by ±1 near the
    // bottom and top ones; y unchanged.
    eng::Vec3 ClampInCamera(const eng::Vec3& position, float margin) const;
    // x moved into the view (y and z kept). `margin` is not used.
    eng::Vec3 ClampInCamera2(const eng::Vec3& position, float margin = 0.0f) const;
    eng::Vec3 ClampInCameraWithCheck(const eng::Vec3& position, bool& clamped) const;
    float GetCameraBorderMinX() const;
    float GetCameraBorderMaxX() const;
    // Our own viewport conversion from the game camera's last rendered position, for the sheared view.
    eng::Vec3 WorldToViewportPoint(const eng::Vec3& point) const;
    // Walking in depth also moves sideways in the sheared view.
    eng::Vec3 ShearMovement(const eng::Vec3& moveVector) const;

    // Grid snapping used by the camera: floor(c × grid) / grid per axis.
    static eng::Vec3 SnapDown(const eng::Vec3& p, float grid);
    static float SnapDown(float c, float grid);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Timed call 0.666 s after start (engine use).
    void ReadChildCameraPosition();

private:
    void StartZoom(int index, float speed, bool check, float timeMul);
    void ApplyZoomTargets(const ZoomState& preset);
    void ShakeWith(float duration, const eng::Vec3& strength, int vibrato, float randomness, bool snapStep,
                   OnShakeComplete onShakeComplete);
    void OnShakeStep();
    float gameOrthoSize() const;
    void SetGameOrthoSize(float size);
    eng::Vec3 ComputeMidPoint() const;
    std::vector<eng::Ref<eng::Transform>> HeroTargets() const;
    void FadeTo(float alpha, float duration);

    static inline eng::Ref<CameraManager> instance_;

    eng::Ref<CameraArea> currentArea_;
    eng::Ref<GameCamera> gameCameraComponent_;
    eng::Vec3 lerpedMidPoint_{0, 0, 0};
    int currentZoomState_ = -1;
    bool firstIteration_ = true;
    eng::RoutineHandle zoomCR_;
    bool forceSnap_ = false;
    float shakingTime_ = 0.0f;
    int shakingActive_ = 0;
};

// What code that may run outside a level with a camera manager calls instead: each call goes to the
// level's manager, or, when there is none, logs that and answers neutrally (nothing moves, nothing is on
// screen, vectors come back unchanged).
struct CameraServices {
    static void Shake(float duration, float strength, bool snapStep = false);
    static bool IsInViewPort(const eng::Vec3& worldPosition, float extraBorder = 0.0f);
    static eng::Vec3 ClampInCamera(const eng::Vec3& position, float margin);
    static eng::Vec3 ClampInCamera2(const eng::Vec3& position);
    static float GetCameraBorderMinX();
    static float GetCameraBorderMaxX();
    static eng::Vec3 ShearMovement(const eng::Vec3& moveVector);
    static eng::Vec3 GetMidPoint();
    static eng::Transform* gameCameraHandler();
    static float currentOrthoSize();
};

}  // namespace zot
