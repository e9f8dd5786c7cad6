// The game's one front to the audio layer: sound events by path or by description, with named
// parameters, a position and a volume; one-shots at the origin or riding on an object; the current
// music (switched by name, "stop" silences it) and a secondary music; and the global music parameters
// the music events read to change section (fight, boss, cutscene, mute).
//
// The manager is a scene component. Its operations are class-wide calls, and each one first makes
// sure a manager exists (the first found in the scene, else a new "_AUDIOMANAGER" in the active scene):
// that object's life is what ties the sounds to the scene, because when it is destroyed every event on
// the master bus is cut, unless `dontCleanBusOnDestroy` is set. The music handles are class-wide and
// survive scene loads. Everything works with no sound content: unknown paths play nothing and their
// instances still answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

// A named value handed to an event when it starts.
struct AudioParam {
    std::string name;
    float val = 0.0f;

    AudioParam() = default;
    AudioParam(std::string paramName, float paramValue) : name(std::move(paramName)), val(paramValue) {}
};

class AudioManager : public eng::Component {
public:
    // The global parameters the music events use; the enumerator's name is the parameter's name.
    enum class MUSIC_PARAM { Orde = 0, Boss = 1, CutScene = 2, Mute = 3 };
    static const char* MusicParamName(MUSIC_PARAM param);

    // The positioned plays let go of their instance right after starting it; it stays usable until the
    // sound ends.
    static inline bool RELEASE_EVENT_AFTER_USE = true;

    // Scene setting: leave the other sounds playing when this manager goes.
    bool dontCleanBusOnDestroy = false;

    // The stored manager; else the first one found in the loaded scenes; else a new "_AUDIOMANAGER" in
    // the active scene. None only while scenes are being unloaded or the game is quitting.
    static AudioManager* instance();

    static eng::EventDescription GetEvent(std::string_view eventName);

    // Starts an event and hands back its instance. An empty path (or an invalid description) plays
    // nothing and gives an empty instance. Parameters the event lacks are skipped; a zero position sets
    // no 3D attributes.
    static eng::AudioInstance PlayEvent(std::string_view sfx, eng::Vec3 position = {}, float volume = 1.0f,
                                        const std::vector<AudioParam>& audioParams = {});
    static eng::AudioInstance PlayEvent(const eng::EventDescription& sfx, eng::Vec3 position = {}, float volume = 1.0f,
                                        const std::vector<AudioParam>& audioParams = {});
    // Placed from `source` (position and orientation) when one is given; released only when asked.
    static eng::AudioInstance PlayEvent(std::string_view sfx, eng::Transform* source, float volume,
                                        bool releaseAfterStart, const std::vector<AudioParam>& audioParams = {});

    // Keeps an instance where `source` is while both live; once the object is gone the sound stays where
    // it was last heard.
    static void Follow(eng::AudioInstance& instance, eng::Transform* source);

    // Fire and forget, at the world origin or following `source` while it plays.
    static void PlayOneShot(std::string_view sfx);
    static void PlayOneShot(const eng::EventDescription& sfx);
    static void PlayOneShot(std::string_view sfx, eng::GameObject* source);
    static void PlayOneShot(const eng::EventDescription& sfx, eng::GameObject* source);

    // Drops "Orde" and "CutScene" to 0, then sets the named parameter: only one of those two sections
    // is up at a time, and raising "Boss" or "Mute" drops them too.
    static void SetMusicParam(MUSIC_PARAM param, float value);
    // The same by parameter name ("Orde", "Boss", "CutScene", "Mute"); other names are refused.
    static void SetMusicParam(std::string_view name, float value);
    static void ResetMusicParam();

    // Switches the music: the same name again leaves it playing and gives an empty instance (unless it
    // has ended meanwhile, which starts it again); "stop" fades the current one out; anything else
    // fades the current one out and starts the new one.
    static eng::AudioInstance PlayMusic(std::string_view eventName, float volume = 1.0f);
    static void StopMusic();
    static eng::AudioInstance PlaySecondaryMusic(std::string_view eventName, float volume = 1.0f);
    static void StopSecondaryMusic();

    static const eng::AudioInstance& currentMusicInstance() { return currentMusicInstance_; }
    static const std::string& currentMusicName() { return currentMusicName_; }
    // The current music's "Fight" value when it started.
    static float currentMusicInstanceFight() { return currentMusicInstanceFight_; }
    static const eng::AudioInstance& currentSecondaryMusicInstance() { return currentSecondaryMusicInstance_; }

    void Awake() override;
    void OnDestroy() override;

    // Back to a fresh run's values (registered with the class-wide resets).
    static void ResetStatics();

private:
    static eng::AudioInstance Play(const eng::EventDescription& description, eng::Vec3 position, float volume,
                                   const std::vector<AudioParam>& audioParams);
    static void OneShot(const eng::EventDescription& description, eng::GameObject* source);

    static inline eng::Ref<AudioManager> instance_;
    static inline eng::AudioInstance currentMusicInstance_;
    static inline std::string currentMusicName_;
    static inline float currentMusicInstanceFight_ = 0.0f;
    static inline eng::AudioInstance currentSecondaryMusicInstance_;
};

// Exposes the global music parameters as argument-free calls for scene events and clip events. Each one
// goes through SetMusicParam, so each also drops "Orde" and "CutScene" first.
class MusicParamsSetter : public eng::Component {
public:
    void SetOrdeParam1();
    void SetOrdeParam0();
    void SetCSParam1();
    void SetCSParam0();
    void SetBossParam1();
    void SetBossParam0();
    void SetMuteParam1();
    void SetMuteParam0();
};

}  // namespace zot
