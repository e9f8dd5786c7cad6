#include "game/levels/cutscenes/TLCameraTrack.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"

namespace zot {

void TLCameraPlayable::Read(const eng::JsonView& data) {
    immediate = data.Bool("immediate", false);
    ease = data.String("ease", "Linear");
    zoomOut = data.Bool("zoomOut", false);
    fadeIn = data.Bool("fadeIn", false);
    fadeOut = data.Bool("fadeOut", false);
    cameraArea = data.String("cameraArea");
    zoomSpeed = data.Float("zoomSpeed", 2.0f);
}

void TLCameraPlayable::Fill(TLCameraPlayableBehaviour& b, eng::TimelineGraph&, eng::GameObject*) {
    b.immediate = immediate;
    if (!eng::ParseEase(ease, b.ease)) {
        eng::Log::Warning("Camera clip: unknown ease " + ease + ", moving linearly");
        b.ease = eng::Ease::Linear;
    }
    b.zoomOut = zoomOut;
    b.fadeIn = fadeIn;
    b.fadeOut = fadeOut;
    b.cameraArea = cameraArea;
    b.zoomSpeed = zoomSpeed;
}

void TLCameraPlayableBehaviour::UpdateBehaviour(float time) {
    if (Inside(time)) {
        OnEnter();
        CameraManualUpdate(time);
    } else if (time >= static_cast<float>(clipEnd())) {
        OnExit();
    }
}

void TLCameraPlayableBehaviour::OnEnter() {
    if (isPlayheadInside) return;
    PlayEvent();
    isPlayheadInside = true;
    _lastTime = static_cast<float>(clipStart());
}

void TLCameraPlayableBehaviour::PlayEvent() {
    CameraManager* cm = CameraManager::existing();
    eng::GameObject* mark = targetObject();
    eng::Transform* handler = cm ? cm->gameCameraHandler() : nullptr;
    if (mark && handler) {
        _cameraTW.Kill();
        const eng::Vec3 to = mark->transform()->position();
        if (immediate) {
            handler->SetPosition(to);
        } else {
            eng::Ref<eng::Transform> h(handler);
            _cameraTW = eng::Tweens::Move(handler, to, static_cast<float>(clipDuration()))
                            .SetEase(ease)
                            .SetClock(eng::TweenClock::Manual)
                            .OnUpdate([h] {
                                CameraManager* c = CameraManager::existing();
                                if (c && h != nullptr) c->SnapCameraHandlerPosition(h->position(), false, false);
                            });
        }
    }
    if (cm) {
        if (zoomOut) cm->ZoomOut(zoomSpeed, true);
        else cm->ZoomIn(zoomSpeed, true);
        const float d = static_cast<float>(clipDuration());
        if (fadeIn) cm->FadeIn(d);
        if (fadeOut) cm->FadeOut(d);
        if (!cameraArea.empty()) {
            eng::GameObject* go = eng::World::FindByName(cameraArea);
            if (CameraArea* area = go ? go->GetComponent<CameraArea>() : nullptr) cm->SetArea(area);
        }
    }
    _hasPlayed = true;
}

void TLCameraPlayableBehaviour::OnExit() {
    if (!isPlayheadInside && _hasPlayed) return;
    if (eng::GameObject* mark = targetObject()) {
        _cameraTW.Kill(true);
        CameraManager* cm = CameraManager::existing();
        if (eng::Transform* handler = cm ? cm->gameCameraHandler() : nullptr)
            handler->SetPosition(mark->transform()->position());
    }
    isPlayheadInside = false;
    _hasPlayed = true;
}

void TLCameraPlayableBehaviour::CameraManualUpdate(float time) {
    if (_cameraTW) _cameraTW.Advance(time - _lastTime);
    _lastTime = time;
}

static const auto kRegTrack = eng::Register<TLCameraTrack, eng::TimelineTrack>("TLCameraTrack");
static const auto kRegClip = eng::Register<TLCameraPlayable, eng::TimelineClipAsset>("TLCameraPlayable");

}  // namespace zot
