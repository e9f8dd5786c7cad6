// The camera manager's zooms (with the game clock's multiplier), camera shakes and screen fades.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraManager.h"
#include "game/camera/GameCamera.h"
#include "game/core/Game.h"
#include "game/ui/touch/MultiTouchButton.h"

namespace zot {

// ---- zoom ----

void CameraManager::ZoomIn(float speed, bool checkAlreadyInZoomState) {
    StartZoom(0, speed, checkAlreadyInZoomState, ZOOM_IN_TIME_MUL);
}

void CameraManager::ZoomOut(float speed, bool checkAlreadyInZoomState) {
    StartZoom(1, speed, checkAlreadyInZoomState, ZOOM_OUT_TIME_MUL);
}

void CameraManager::StartZoom(int index, float speed, bool check, float timeMul) {
    Initialize();
    const ZoomState& preset = zoomStates[static_cast<std::size_t>(index)];
    // Already there: nothing starts and the clock keeps its multiplier.
    if (check && gameOrthoSize() == preset.orthoSize) return;
    if (zoomCR_) StopRoutine(zoomCR_);
    zoomCR_ = StartRoutine(ZoomTo(index, speed));
    // Never set back to the base value: the last zoom's multiplier holds, across scene loads too.
    Game::timeMul = timeMul;
}

void CameraManager::ApplyZoomTargets(const ZoomState& preset) {
    if (eng::Camera* cam = gameCamera.Get()) cam->SetTargetTexture(preset.texture);
    if (eng::Renderer* quad = screenQuad.Get()) quad->SetSharedMaterial(preset.mat);
}

eng::Routine CameraManager::ZoomTo(int zoomStateIndex, float speed) {
    if (zoomStateIndex < 0 || zoomStateIndex >= static_cast<int>(zoomStates.size())) {
        eng::Log::Error("CameraManager.ZoomTo: no zoom preset " + std::to_string(zoomStateIndex));
        co_return;
    }
    const ZoomState& preset = zoomStates[static_cast<std::size_t>(zoomStateIndex)];
    const float target = preset.orthoSize;
    currentZoomState_ = zoomStateIndex;
    // A speed of zero or less (bad content) zooms at once instead of never ending.
    const bool instant = !(speed > 0.0f);
    OnZoomState.Raise(preset, instant ? 0.0f : 1.0f / speed);
    // Widening switches to the wide picture first, so the larger view never draws into the small one.
    if (target > 9.0f) ApplyZoomTargets(preset);
    const float start = gameOrthoSize();
    float t = instant ? 1.0f : 0.0f;
    while (t < 1.0f) {
        SetGameOrthoSize(start + (target - start) * eng::Mathf::Clamp01(t));
        t += eng::Time::Delta() * speed;
        co_await eng::EndOfFrame;
    }
    SetGameOrthoSize(target);
    if (target <= 9.0f) ApplyZoomTargets(preset);
}

// ---- shake ----

void CameraManager::Shake(float duration, float strength, bool snapStep) {
    ShakeWith(duration, {1.2f * strength, 0.0f, 0.0f}, 0, 0.0f, snapStep, {});
}

void CameraManager::Shake(float duration, float strength, int vibrato, float randomness, bool snapStep,
                          OnShakeComplete onShakeComplete) {
    ShakeWith(duration, {strength, strength, strength}, vibrato, randomness, snapStep, std::move(onShakeComplete));
}

void CameraManager::ShakeWith(float duration, const eng::Vec3& strength, int vibrato, float randomness, bool snapStep,
                              OnShakeComplete onShakeComplete) {
    Initialize();
    eng::Camera* cam = gameCamera.Get();
    GameCamera* gc = gameCameraComponent_.Get();
    if (!cam || !gc) {
        // Nothing to shake; whoever waits for the end is not left waiting.
        if (onShakeComplete) onShakeComplete();
        return;
    }
    gc->UpdateWorldMatrixWithSnap();
    const double startTime = eng::Time::Now();
    ++shakingActive_;
    eng::Ref<CameraManager> self(this);
    eng::Tweens::ShakePosition(cam->transform(), duration, strength, vibrato, randomness, false, true)
        .OnLoopEnd([self, snapStep, startTime] {
            CameraManager* m = self.Get();
            if (!m) return;
            if (GameCamera* g = m->gameCameraComponent_.Get()) g->UpdateWorldMatrixWithSnap();
            if (snapStep) m->OnShakeStep();
            // The snapped view stays in force for as long again as the shake has lasted.
            m->shakingTime_ = static_cast<float>(eng::Time::Now() - startTime);
        })
        .OnComplete([self, snapStep, done = std::move(onShakeComplete)] {
            if (CameraManager* m = self.Get()) {
                if (GameCamera* g = m->gameCameraComponent_.Get()) g->UpdateWorldMatrixWithSnap();
                if (snapStep) m->ResetChildCameraPosition();
                m->shakingActive_ = std::max(0, m->shakingActive_ - 1);
            }
            if (done) done();
        });
}

void CameraManager::OnShakeStep() {
    if (eng::Transform* handler = gameCameraHandler()) SnapCameraHandlerPosition(handler->position(), false, false);
}

// ---- fades ----

eng::SpriteRendererBase* CameraManager::fadeImage() const {
    eng::Camera* screen = screenCamera.Get();
    if (!screen) return nullptr;
    for (eng::Transform* child : screen->transform()->children()) {
        // The touch buttons ride under the screen camera as well; their sprites are not the curtain.
        if (child->gameObject()->GetComponent<MultiTouchButton>()) continue;
        if (auto* img = child->gameObject()->GetComponentInChildren<eng::SpriteRendererBase>()) return img;
    }
    return nullptr;
}

void CameraManager::FadeTo(float alpha, float duration) {
    eng::SpriteRendererBase* img = fadeImage();
    if (!img) return;
    eng::Tweens::KillFor(img);
    eng::Ref<eng::SpriteRendererBase> ref(img);
    eng::Tweens::To<eng::Color>(
        eng::Ref<eng::Object>(img), [ref] { return ref ? ref->color() : eng::Color::black(); },
        [ref](const eng::Color& c) {
            if (ref) ref->SetColor(c);
        },
        eng::Color(0, 0, 0, alpha), duration)
        .SetClock(eng::TweenClock::Unscaled);
}

void CameraManager::FadeIn(float duration) { FadeTo(0.0f, duration); }
void CameraManager::FadeOut(float duration) { FadeTo(1.0f, duration); }

void CameraManager::FadeBlack() {
    // Leaves a running fade alone: it goes on writing its colour until it ends.
    if (eng::SpriteRendererBase* img = fadeImage()) img->SetColor(eng::Color::black());
}

}  // namespace zot
