/*
 * Plays the train's running loop and the wind, and switches the slow-motion mix on and off. Scene
 * events reach it through the registered methods, with the loop's number turned into a TRAINSFX by
 * the converter below. SwitchTrainMode replaces the loop held in _trainEvent, and SetTrainLocation
 * then steers whichever loop is held there. The latest component to wake is kept in instance_.
 */
#include "game/levels/setpieces/train/LVL_TRAIN_Audio.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"

// Scene events name the loop by its number.
namespace eng::detail {
template <>
struct ArgTraits<zot::LVL_TRAIN_Audio::TRAINSFX> {
    static constexpr ArgKind kind = ArgKind::Int;
};
// An argument that is not an int is refused and out keeps its value.
template <>
bool ConvertArg<zot::LVL_TRAIN_Audio::TRAINSFX>(const ArgValue& v, zot::LVL_TRAIN_Audio::TRAINSFX& out) {
    const int* i = std::get_if<int>(&v);
    if (!i) return false;
    out = static_cast<zot::LVL_TRAIN_Audio::TRAINSFX>(*i);
    return true;
}
}  // namespace eng::detail

namespace zot {

namespace {
constexpr const char* kSlowMotionSnapshot = "snapshot:/Slowmotion";
constexpr const char* kLocation = "Location";
}  // namespace

void LVL_TRAIN_Audio::Awake() { instance_ = this; }

void LVL_TRAIN_Audio::OnDestroy() {
    // The slow-motion mix must never outlive the level that asked for it.
    DisableSlowMotion();
    // Cleared only if it still points here, so an old component destroyed after a new one woke
    // does not wipe the new one.
    if (instance_.Get() == this) instance_ = nullptr;
}

eng::AudioInstance LVL_TRAIN_Audio::Play(const std::string& path) {
    return AudioManager::PlayEvent(path, transform()->position());
}

// Fades out the old loop before its handle is overwritten, as it could not be stopped through
// _trainEvent afterwards. EXTRERN and BOSS start the wind and INTERN0 fades it out; INTERN1 leaves
// it alone, so coming from INTERN0 it stays off.
void LVL_TRAIN_Audio::SwitchTrainMode(TRAINSFX mode) {
    if (_trainEvent.IsValid()) _trainEvent.Stop(eng::AudioStopMode::AllowFadeout);
    _currentTrain = mode;
    switch (mode) {
        case TRAINSFX::EXTRERN:
            _trainEvent = Play(trainExternLOOP);
            // Takes the new loop's own starting value, so that the field matches what is playing.
            _trainExternLocation = _trainEvent.GetParameter(kLocation);
            _windEvent = Play(westWind);
            break;
        case TRAINSFX::INTERN0:
            if (_windEvent.IsValid()) _windEvent.Stop(eng::AudioStopMode::AllowFadeout);
            _trainEvent = Play(trainInternWagon0);
            break;
        case TRAINSFX::INTERN1: _trainEvent = Play(trainInternWagon1); break;
        case TRAINSFX::BOSS:
            _windEvent = Play(westWind);
            _trainEvent = Play(trainExternBoss);
            break;
    }
}

// Without a valid loop the value is dropped, not kept for the next one, so the mode has to be
// switched first.
void LVL_TRAIN_Audio::SetTrainLocation(float value) {
    if (!_trainEvent.IsValid()) return;
    _trainExternLocation = value;
    _trainEvent.SetParameter(kLocation, value);
}

// One snapshot instance is made on first need and reused, so stopping acts on the same one that
// was started. Disabling before any enabling just creates it and stops it.
void LVL_TRAIN_Audio::MakeSnapshotIfMissing() {
    if (!_bulletTimeSnapShot.IsValid()) _bulletTimeSnapShot = eng::Audio::CreateInstance(kSlowMotionSnapshot);
}

void LVL_TRAIN_Audio::EnableSlowMotion() {
    MakeSnapshotIfMissing();
    _bulletTimeSnapShot.Start();
}

void LVL_TRAIN_Audio::DisableSlowMotion() {
    MakeSnapshotIfMissing();
    _bulletTimeSnapShot.Stop(eng::AudioStopMode::AllowFadeout);
}

static const auto kRegTrainAudio = eng::Register<LVL_TRAIN_Audio, eng::Component>("LVL_TRAIN_Audio")
                                       .Field("trainExternLOOP", &LVL_TRAIN_Audio::trainExternLOOP)
                                       .Field("trainInternWagon0", &LVL_TRAIN_Audio::trainInternWagon0)
                                       .Field("trainInternWagon1", &LVL_TRAIN_Audio::trainInternWagon1)
                                       .Field("trainExternBoss", &LVL_TRAIN_Audio::trainExternBoss)
                                       .Field("westWind", &LVL_TRAIN_Audio::westWind)
                                       .Method("SwitchTrainMode", &LVL_TRAIN_Audio::SwitchTrainMode)
                                       .Method("SetTrainLocation", &LVL_TRAIN_Audio::SetTrainLocation)
                                       .Method("EnableSlowMotion", &LVL_TRAIN_Audio::EnableSlowMotion)
                                       .Method("DisableSlowMotion", &LVL_TRAIN_Audio::DisableSlowMotion);

}  // namespace zot
