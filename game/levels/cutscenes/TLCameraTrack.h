// The camera track: each clip moves the camera to the track's mark over the clip (or at once), zooms
// in or out, fades, and may make a camera area current. The move is a tween advanced by timeline time,
// so a fast-forward lands it where the time says; a clip skipped over still leaves the camera on its mark.
#pragma once

#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/levels/cutscenes/CutsceneTrack.h"

namespace zot {

class TLCameraPlayableBehaviour : public CutsceneClipBehaviour {
public:
    bool immediate = false;
    eng::Ease ease = eng::Ease::Linear;
    bool zoomOut = false;
    bool fadeIn = false;
    bool fadeOut = false;
    std::string cameraArea;
    float zoomSpeed = 2.0f;

    bool isPlayheadInside = false;
    bool _hasPlayed = false;

    void UpdateBehaviour(float time) override;
    void OnEnter();
    void PlayEvent();
    void OnExit();
    void CameraManualUpdate(float time);
    void OnClipDestroyed() override { _cameraTW.Kill(); }

private:
    eng::Tween _cameraTW;
    float _lastTime = 0.0f;
};

class TLCameraPlayable : public CutsceneClipAsset<TLCameraPlayableBehaviour> {
public:
    bool immediate = false;
    std::string ease = "Linear";
    bool zoomOut = false;
    bool fadeIn = false;
    bool fadeOut = false;
    std::string cameraArea;
    float zoomSpeed = 2.0f;
    float eventLength = 1.0f;

    void Read(const eng::JsonView& data) override;

protected:
    void Fill(TLCameraPlayableBehaviour& b, eng::TimelineGraph& graph, eng::GameObject* owner) override;
};

class TLCameraMixerBehaviour : public CutsceneMixer {};
class TLCameraTrack : public CutsceneTrack<TLCameraMixerBehaviour> {};

}  // namespace zot
