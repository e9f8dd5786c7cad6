// The audio manager: positioned plays, one-shots, the music switch, the global music parameters and
// the master-bus clean-up when the manager goes; and the scene helper that raises the music parameters.
#include "game/audio/AudioManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace zot {
namespace {

// The comma expression runs Register while this constant is initialised, and the `true` only gives
// it a value. ResetStatics is thereby hooked into the class-wide resets before any manager exists.
const bool kReset = (eng::Statics::Register([] { AudioManager::ResetStatics(); }), true);

// Below this a position counts as "no position": the music and UI sounds are played that way.
constexpr float kNoPositionSqr = 1e-10f;

}  // namespace

// The strings are the global parameter names sent to the audio layer, so they must match what the
// music events read. A value outside the enum gives an empty name. A new enumerator needs its case
// here, a place in the loop of the by-name SetMusicParam and an entry in kEnums below.
const char* AudioManager::MusicParamName(MUSIC_PARAM param) {
    switch (param) {
        case MUSIC_PARAM::Orde: return "Orde";
        case MUSIC_PARAM::Boss: return "Boss";
        case MUSIC_PARAM::CutScene: return "CutScene";
        case MUSIC_PARAM::Mute: return "Mute";
    }
    return "";
}

// These members belong to the class, not to a manager object, so they outlive scenes and would
// carry over into a fresh run. A new class-wide member has to be put back here too. Handles are
// only dropped, nothing is stopped.
void AudioManager::ResetStatics() {
    instance_ = nullptr;
    currentMusicInstance_ = {};
    currentMusicName_.clear();
    currentMusicInstanceFight_ = 0.0f;
    currentSecondaryMusicInstance_ = {};
    RELEASE_EVENT_AFTER_USE = true;
}

// Looks in three places, cheapest first: the stored reference, a scene search, then a new object.
// Callers in this file use it for that side effect and ignore the result, so a null during
// unloading does not stop them from going on to the audio layer.
AudioManager* AudioManager::instance() {
    if (AudioManager* m = instance_.Get()) return m;
    if (AudioManager* found = eng::World::FindFirst<AudioManager>()) {
        instance_ = found;
        return found;
    }
    // Nothing may be added to scenes that are going away.
    if (eng::World::IsUnloading() || eng::World::IsQuitting()) return nullptr;
    // Storing the new component again is harmless if its Awake has already done so, because both
    // write the same object.
    eng::GameObject* go = eng::GameObject::Create("_AUDIOMANAGER");
    AudioManager* m = go->AddComponent<AudioManager>();
    instance_ = m;
    return m;
}

void AudioManager::Awake() {
    // The first manager to wake keeps the place; a later one does not take over the stored
    // reference while that one is alive.
    if (instance_ == nullptr) instance_ = this;
}

void AudioManager::OnDestroy() {
    // The cut depends on this object's own flag and not on whether it is the stored manager, so a
    // second manager that is destroyed silences the master bus as well. On quitting the bus is
    // left alone.
    if (!dontCleanBusOnDestroy && !eng::World::IsQuitting())
        eng::Audio::GetBus("bus:/").StopAllEvents(eng::AudioStopMode::Immediate);
    // The next PlayMusic starts its music even under the same name: the clean-up may have cut it.
    currentMusicName_.clear();
    // A manager that was never the stored one must not clear the reference to the one still in
    // use.
    if (instance_.Get() == this) instance_ = nullptr;
}

eng::EventDescription AudioManager::GetEvent(std::string_view eventName) {
    instance();
    return eng::Audio::GetEvent(eventName);
}

// Shared end of the two positioned PlayEvent overloads, which have already turned away empty paths
// and invalid descriptions. Parameters, position and volume are all set before Start, so the sound
// begins with them instead of changing just after it is heard.
eng::AudioInstance AudioManager::Play(const eng::EventDescription& description, eng::Vec3 position, float volume,
                                      const std::vector<AudioParam>& audioParams) {
    eng::AudioInstance inst = description.CreateInstance();
    for (const AudioParam& p : audioParams)
        if (description.HasParameter(p.name)) inst.SetParameter(p.name, p.val);
    // The squared length avoids a root: 1e-10 stands for a distance of 0.00001. A position of
    // (0.001, 0, 0) gives 1e-6 and is placed, while (0, 0, 0) is not, so a sound meant for the
    // exact origin gets no 3D attributes from here.
    if (position.SqrLength() >= kNoPositionSqr) inst.Set3DAttributes(position);
    inst.SetVolume(volume);
    inst.Start();
    // The flag is read at each play, so changing it affects later sounds only. With it off, the
    // caller has to release the returned instance.
    if (RELEASE_EVENT_AFTER_USE) inst.Release();
    return inst;
}

eng::AudioInstance AudioManager::PlayEvent(std::string_view sfx, eng::Vec3 position, float volume,
                                           const std::vector<AudioParam>& audioParams) {
    instance();
    if (sfx.empty()) return {};
    return Play(eng::Audio::GetEvent(sfx), position, volume, audioParams);
}

eng::AudioInstance AudioManager::PlayEvent(const eng::EventDescription& sfx, eng::Vec3 position, float volume,
                                           const std::vector<AudioParam>& audioParams) {
    instance();
    if (!sfx.IsValid()) return {};
    return Play(sfx, position, volume, audioParams);
}

// Does not go through Play, and differs from it in two ways: a source standing at the origin still
// gets its 3D attributes, and RELEASE_EVENT_AFTER_USE is not consulted. With `releaseAfterStart`
// false the caller has to release the instance.
eng::AudioInstance AudioManager::PlayEvent(std::string_view sfx, eng::Transform* source, float volume,
                                           bool releaseAfterStart, const std::vector<AudioParam>& audioParams) {
    instance();
    if (sfx.empty()) return {};
    eng::EventDescription description = eng::Audio::GetEvent(sfx);
    eng::AudioInstance inst = description.CreateInstance();
    for (const AudioParam& p : audioParams)
        if (description.HasParameter(p.name)) inst.SetParameter(p.name, p.val);
    if (source) inst.Set3DAttributes(source->position(), {}, source->forward(), source->up());
    inst.SetVolume(volume);
    inst.Start();
    if (releaseAfterStart) inst.Release();
    return inst;
}

void AudioManager::Follow(eng::AudioInstance& instance, eng::Transform* source) {
    if (!source) return;
    // The callback can run long after this call, so it holds a Ref and looks the transform up each
    // time. A captured raw pointer would dangle once the object is destroyed.
    eng::Ref<eng::Transform> followed = source;
    instance.AttachTo([followed](eng::Vec3& position, eng::Vec3&) {
        eng::Transform* t = followed.Get();
        // Returning false reports that there is nothing left to follow. The position is not
        // written in that case, which leaves the last one in force.
        if (!t) return false;
        position = t->position();
        return true;
    });
}

// Position and follower are both in place before Start, so the sound does not begin somewhere else
// and jump to the source. Release comes straight after Start because no handle is given back
// through which anyone could do it later.
void AudioManager::OneShot(const eng::EventDescription& description, eng::GameObject* source) {
    eng::AudioInstance inst = description.CreateInstance();
    if (source) {
        inst.Set3DAttributes(source->transform()->position());
        Follow(inst, source->transform());
    }
    inst.Start();
    inst.Release();
}

void AudioManager::PlayOneShot(std::string_view sfx) {
    instance();
    if (sfx.empty()) return;
    OneShot(eng::Audio::GetEvent(sfx), nullptr);
}

void AudioManager::PlayOneShot(const eng::EventDescription& sfx) {
    instance();
    if (!sfx.IsValid()) return;
    OneShot(sfx, nullptr);
}

void AudioManager::PlayOneShot(std::string_view sfx, eng::GameObject* source) {
    instance();
    if (sfx.empty()) return;
    OneShot(eng::Audio::GetEvent(sfx), source);
}

void AudioManager::PlayOneShot(const eng::EventDescription& sfx, eng::GameObject* source) {
    instance();
    if (!sfx.IsValid()) return;
    OneShot(sfx, source);
}

// "Boss" and "Mute" are left as they are. Once raised they stay up through later calls for "Orde"
// or "CutScene", until they are set to 0 by name.
void AudioManager::ResetMusicParam() {
    instance();
    eng::Audio::SetGlobalParameter(MusicParamName(MUSIC_PARAM::Orde), 0.0f);
    eng::Audio::SetGlobalParameter(MusicParamName(MUSIC_PARAM::CutScene), 0.0f);
}

// The reset has to come first, or it would wipe the value just set for "Orde" or "CutScene". With
// "Orde" at 1, a call for CutScene with 1 ends with "Orde" at 0 and "CutScene" at 1.
void AudioManager::SetMusicParam(MUSIC_PARAM param, float value) {
    ResetMusicParam();
    eng::Audio::SetGlobalParameter(MusicParamName(param), value);
}

// The match is exact and case-sensitive: "boss" only logs a warning. A refused name changes
// nothing, since the reset happens in the enum overload, after the match.
void AudioManager::SetMusicParam(std::string_view name, float value) {
    for (MUSIC_PARAM p : {MUSIC_PARAM::Orde, MUSIC_PARAM::Boss, MUSIC_PARAM::CutScene, MUSIC_PARAM::Mute}) {
        if (name == MusicParamName(p)) {
            SetMusicParam(p, value);
            return;
        }
    }
    eng::Log::Warning("AudioManager: \"" + std::string(name) + "\" is not a music parameter");
}

// The order of the checks matters. A dead handle clears the stored name first, so asking for the
// same name falls through to a restart; only then does an equal name mean "already playing".
eng::AudioInstance AudioManager::PlayMusic(std::string_view eventName, float volume) {
    instance();
    // The music ended or was stopped behind our back (a bus clean-up): start it again.
    if (eventName == currentMusicName_ && !currentMusicInstance_.IsValid()) currentMusicName_.clear();
    if (eventName == currentMusicName_) return {};
    // Must run before the new state is stored, because StopMusic clears both the handle and the
    // name. It also comes before the "stop" test, so "stop" is never kept as a current name.
    StopMusic();
    if (eventName == "stop") return {};
    eng::AudioInstance music = PlayEvent(eventName, eng::Vec3{}, volume);
    currentMusicInstance_ = music;
    // Read once, here; later changes of "Fight" on the playing instance do not show in the stored
    // value.
    currentMusicInstanceFight_ = music.GetParameter("Fight");
    currentMusicName_ = std::string(eventName);
    return music;
}

// Harmless with no music playing: the handle is checked first, and clearing handle and name again
// changes nothing. The name has to go with the handle, so that a later request for the same music
// is not taken for one already playing.
void AudioManager::StopMusic() {
    if (currentMusicInstance_.IsValid()) {
        currentMusicInstance_.Stop(eng::AudioStopMode::AllowFadeout);
        currentMusicInstance_.Release();
    }
    currentMusicInstance_ = {};
    currentMusicName_.clear();
}

// Unlike PlayMusic this keeps no name, so asking for the same event again fades the running one
// out and starts it anew. The main music is not touched.
eng::AudioInstance AudioManager::PlaySecondaryMusic(std::string_view eventName, float volume) {
    StopSecondaryMusic();
    currentSecondaryMusicInstance_ = PlayEvent(eventName, eng::Vec3{}, volume);
    return currentSecondaryMusicInstance_;
}

void AudioManager::StopSecondaryMusic() {
    if (currentSecondaryMusicInstance_.IsValid()) {
        currentSecondaryMusicInstance_.Stop(eng::AudioStopMode::AllowFadeout);
        currentSecondaryMusicInstance_.Release();
    }
    currentSecondaryMusicInstance_ = {};
}

// ---- MusicParamsSetter ----

void MusicParamsSetter::SetOrdeParam1() { AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Orde, 1.0f); }
void MusicParamsSetter::SetOrdeParam0() { AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Orde, 0.0f); }
void MusicParamsSetter::SetCSParam1() { AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::CutScene, 1.0f); }
// Ends in the same state as SetOrdeParam0: either call leaves both "Orde" and "CutScene" at 0.
void MusicParamsSetter::SetCSParam0() { AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::CutScene, 0.0f); }
void MusicParamsSetter::SetBossParam1() { AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Boss, 1.0f); }
// Lowering "Boss" also ends a raised "Orde" or "CutScene" section, because of the reset in
// SetMusicParam.
void MusicParamsSetter::SetBossParam0() { AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Boss, 0.0f); }
void MusicParamsSetter::SetMuteParam1() { AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Mute, 1.0f); }
void MusicParamsSetter::SetMuteParam0() { AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Mute, 0.0f); }

namespace {

// The names here repeat those of MusicParamName and have to be kept in step with them.
const bool kEnums = (eng::RegisterEnum<AudioManager::MUSIC_PARAM>("AudioManager.MUSIC_PARAM",
                                                                  {{"Orde", AudioManager::MUSIC_PARAM::Orde},
                                                                   {"Boss", AudioManager::MUSIC_PARAM::Boss},
                                                                   {"CutScene", AudioManager::MUSIC_PARAM::CutScene},
                                                                   {"Mute", AudioManager::MUSIC_PARAM::Mute}}),
                     true);

const auto kRegParam =
    eng::RegisterRecord<AudioParam>("AudioParam").Field("name", &AudioParam::name).Field("val", &AudioParam::val);

const auto kRegManager = eng::Register<AudioManager, eng::Component>("AudioManager")
                             .Field("dontCleanBusOnDestroy", &AudioManager::dontCleanBusOnDestroy);

// The methods are registered under these strings, so renaming a C++ method should leave its string
// alone, or calls made by name would no longer find it.
const auto kRegSetter = eng::Register<MusicParamsSetter, eng::Component>("MusicParamsSetter")
                            .Method("SetOrdeParam1", &MusicParamsSetter::SetOrdeParam1)
                            .Method("SetOrdeParam0", &MusicParamsSetter::SetOrdeParam0)
                            .Method("SetCSParam1", &MusicParamsSetter::SetCSParam1)
                            .Method("SetCSParam0", &MusicParamsSetter::SetCSParam0)
                            .Method("SetBossParam1", &MusicParamsSetter::SetBossParam1)
                            .Method("SetBossParam0", &MusicParamsSetter::SetBossParam0)
                            .Method("SetMuteParam1", &MusicParamsSetter::SetMuteParam1)
                            .Method("SetMuteParam0", &MusicParamsSetter::SetMuteParam0);

}  // namespace
}  // namespace zot
