// Both loops start with the scene and are left to the audio layer; neither stops them itself.
#include "game/audio/LevelAudio.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"

namespace zot {

void LevelAudio::Start() {
    // Goes past AudioManager, so this start does not make sure a manager exists, and the loop gets
    // no position or volume from here.
    backgroundEvent_ = eng::Audio::CreateInstance(background);
    // Read once before the loop starts, so `backgroundParam` keeps that first value and does not
    // follow later changes.
    backgroundParam_ = backgroundEvent_.GetParameter("Position");
    backgroundEvent_.Start();
}

// ---- CameraAudioBackground ----

void CameraAudioBackground::Start() {
    eventInstance_ = AudioManager::PlayEvent(backgroundFx, transform()->position(), 1.0f);
}

void CameraAudioBackground::Update() {
    CameraManager* cam = CameraManager::existing();
    eng::Transform* handler = cam ? cam->gameCameraHandler() : nullptr;
    if (!handler) return;
    // With the default range 0 to 100, a handler at x = 25 gives 0.5, at 100 gives 2 and at 150
    // gives 3. The two bounds must differ, as their difference is the divisor. While there is no
    // camera handler, the last value sent stays in force.
    position = 2.0f * (handler->position().x - minCameraXPos) / (maxCameraXPos - minCameraXPos);
    eventInstance_.SetParameter("position", position);
}

static const auto kRegLevelAudio =
    eng::Register<LevelAudio, eng::Component>("LevelAudio").Field("background", &LevelAudio::background);

// `position` is not registered because Update computes it from the camera.
static const auto kRegCamBg = eng::Register<CameraAudioBackground, eng::Component>("CameraAudioBackground")
                                  .Field("backgroundFx", &CameraAudioBackground::backgroundFx)
                                  .Field("minCameraXPos", &CameraAudioBackground::minCameraXPos)
                                  .Field("maxCameraXPos", &CameraAudioBackground::maxCameraXPos);

}  // namespace zot
