// The player's options document ("OPTIONS"): languages, subtitles, difficulty, hit feedback, video, the
// inverted vertical axis, volumes and the jukebox. Each option is a small object with its value list and
// selected value; the options screens step and save them and gameplay reads them.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Event.h"
#include "engine/scene/Application.h"
#include "game/save/UserSaveObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zot {

class Options;

// An option chosen from a comma-separated list of texts; the element's text is the selected index.
class OptionsEnum {
public:
    using EVENT = eng::Event<OptionsEnum&>;

    OptionsEnum() = default;
    OptionsEnum(std::string values, int index) : valuesString(std::move(values)), valueInt(index) {}
    virtual ~OptionsEnum() = default;

    std::string valuesString;  // attribute "values"
    int valueInt = 0;          // element text

    // valuesString split at each comma (computed once and kept).
    const std::vector<std::string>& values() const;
    // The selected value's text; empty when the index lies outside the list (a damaged save).
    std::string valueString() const;
    // Steps to the next value, back to the first after the last, then reacts to the change.
    void Next();
    // Steps to the previous value, to the last from the first (the options screens step both ways).
    void Prev();
    virtual void PostUpdateValue();

    EVENT OnValueChange;

    // The document the option belongs to (set when the document reads or adopts it); reactions that
    // depend on the document (first run, saving) look here, else at the loaded options.
    Options* owner = nullptr;

    virtual void ReadXml(const eng::XmlReader& r);
    virtual void WriteXml(eng::XmlWriter& w) const;

private:
    mutable std::vector<std::string> values_;
    mutable bool split_ = false;
    mutable std::string splitFrom_;
};

class OptionsEnum_TOGGLE : public OptionsEnum {
public:
    enum class TOGGLE { OFF = 0, ON = 1 };
    using OptionsEnum::OptionsEnum;
    TOGGLE enumValue() const { return static_cast<TOGGLE>(valueInt); }
    bool boolValue() const { return valueInt == 1; }
};

class OptionsEnum_DIFFICULTYLEVEL : public OptionsEnum {
public:
    enum class DIFFICULTY_LEVELS { EASY = 0, MEDIUM = 1, HARD = 2 };
    using OptionsEnum::OptionsEnum;
    DIFFICULTY_LEVELS enumValue() const { return static_cast<DIFFICULTY_LEVELS>(valueInt); }
};

class OptionsEnum_JUKEBOXMODE : public OptionsEnum {
public:
    enum class JUKEBOX_MODES {
        JUKEBOXMODE_ONCE = 0,
        JUKEBOXMODE_LOOPSONG = 1,
        JUKEBOXMODE_LOOPLIST = 2,
        JUKEBOXMODE_SHUFFLE = 3
    };
    using OptionsEnum::OptionsEnum;
    JUKEBOX_MODES enumValue() const { return static_cast<JUKEBOX_MODES>(valueInt); }
};

class OptionsEnum_LANGUAGE : public OptionsEnum {
public:
    enum class LANGUAGES { ENG = 0, ITA, GER, SPA, FRE, HUN, BRA, NLD, CHN, JAP };
    using OptionsEnum::OptionsEnum;
    LANGUAGES enumValue() const { return static_cast<LANGUAGES>(valueInt); }

    // The table code of an index ("ita" for 1 ...); English for any index outside the list.
    static const char* CodeOf(int index);
    // The text language of a system language: its index and code; -1 and "eng" for any other language.
    static int IndexOf(eng::Language systemLanguage);

    // On the first run takes the language from the system (and saves); then loads the table and tells.
    void PostUpdateValue() override;
};

class OptionsEnum_VOICEOVER : public OptionsEnum {
public:
    enum class LANGUAGES { ENG = 0, ITA, GER, SPA };
    using OptionsEnum::OptionsEnum;
    LANGUAGES enumValue() const { return static_cast<LANGUAGES>(valueInt); }

    bool firstRun = true;  // attribute "firstRun", after "values"

    // The voice index of a system language; -1 for a language without voices.
    static int IndexOf(eng::Language systemLanguage);
    // The value of the global audio parameter "Language" for a voice index (ENG 0, ITA 1, GER 4, SPA 2).
    static float AudioParameterOf(int index);

    // On the first run takes the voices from the system (and saves); then swaps the dialogue banks,
    // tells, and sets the audio parameter.
    void PostUpdateValue() override;
    void SyncAudio() const;

    void ReadXml(const eng::XmlReader& r) override;
    void WriteXml(eng::XmlWriter& w) const override;
};

// A number within a range; the element's text is the value.
class OptionsEnum_FLOAT {
public:
    float min = 0;         // attribute "min"
    float max = 0;         // attribute "max"
    float valueFloat = 0;  // element text

    int valueInt() const { return static_cast<int>(valueFloat); }
    // Moves the value by delta within min..max; no notification, no save.
    void Add(float delta);

    void ReadXml(const eng::XmlReader& r);
    void WriteXml(eng::XmlWriter& w) const;
};

class OptionsResolution {
public:
    OptionsResolution() = default;
    OptionsResolution(int w, int h) : width(w), height(h) {}
    int width = 0;   // attribute "width"
    int height = 0;  // attribute "height"

    void ReadXml(const eng::XmlReader& r);
    void WriteXml(eng::XmlWriter& w) const;
};

class Options : public UserSaveObject {
public:
    static constexpr const char* FILE_NAME = "OPTIONS";

    // The loaded options (loaded from the save, or the defaults, on first use).
    static Options* instance();
    static void Empty();
    bool Save();

    // Pushes the invert-Y option to the first joystick axis binding of "SteeringY0" and "Menu_AxisY" of
    // every player. Options that were never loaded invert nothing, which is every player's default.
    static void SyncInvertY();

    // What the machine says, asked through these when set (tools and tests stand in for the platform).
    static inline std::function<eng::Language()> systemLanguageSource;
    static inline std::function<std::vector<eng::Resolution>()> resolutionSource;
    static eng::Language SystemLanguage();

    // First use: lists the screen sizes, pushes the three volumes and picks the voice banks.
    void Initialize();
    const std::map<std::string, OptionsResolution>& GetSupportedResolutions() const { return supportedResolutions; }
    // The same sizes in the display's order, each size once.
    const std::vector<OptionsResolution>& SupportedResolutionsInOrder() const { return supportedResolutionList; }
    // A saved size the screen does not list becomes the nearest listed one, with a warning; nothing
    // changes while the screen lists no size.
    void ClampResolution();
    // Puts the chosen screen size and the full-screen choice on the window (a headless display keeps its
    // size), then reads the size the window has.
    void ApplyVideoSettings();

    // Mixer levels: the option's value times 0.01, within 0..10. An option the document lacks pushes
    // nothing.
    static float MixerLevel(const OptionsEnum_FLOAT* option);
    void SyncMusicVolume();
    void SyncSfxVolume();
    void SyncVoVolume();
    void SyncMusicVolume_JukeBox();
    void SyncSfxVolume_JukeBox();

    // An option by its field name ("musicVolume") or element name ("MusicVolume"), looked up through
    // the class registry; none when there is no such option, or when it is of the other kind.
    OptionsEnum* GetOption(std::string_view fieldName);
    OptionsEnum_FLOAT* GetFloatOption(std::string_view fieldName);

    // Every option is optional in the document: one the file lacks stays none.
    std::unique_ptr<OptionsEnum_LANGUAGE> language;
    std::unique_ptr<OptionsEnum_VOICEOVER> language_voiceover;
    std::unique_ptr<OptionsEnum_TOGGLE> subtitles;
    std::unique_ptr<OptionsEnum_DIFFICULTYLEVEL> difficultyLevel;
    std::unique_ptr<OptionsEnum_TOGGLE> whiteFlash;
    std::unique_ptr<OptionsEnum_TOGGLE> hitStop;
    std::unique_ptr<OptionsEnum_TOGGLE> vibration;
    std::unique_ptr<OptionsResolution> resolution;
    std::unique_ptr<OptionsEnum_TOGGLE> fullscreen;
    std::unique_ptr<OptionsEnum_TOGGLE> invertY;
    std::unique_ptr<OptionsEnum_FLOAT> musicVolume;
    std::unique_ptr<OptionsEnum_FLOAT> sfxVolume;
    std::unique_ptr<OptionsEnum_FLOAT> voVolume;
    std::unique_ptr<OptionsEnum_FLOAT> jb_musicVolume;
    std::unique_ptr<OptionsEnum_FLOAT> jb_sfxVolume;
    std::unique_ptr<OptionsEnum_JUKEBOXMODE> jb_mode;

    // Not written: screen sizes by "WxH".
    std::map<std::string, OptionsResolution> supportedResolutions;
    std::vector<OptionsResolution> supportedResolutionList;
    // The screen size ApplyVideoSettings last read.
    OptionsResolution currentScreen;

    // The difficulty index, MEDIUM when the document has no difficulty option.
    int difficultyIndex() const { return difficultyLevel ? difficultyLevel->valueInt : 1; }

    // Keeps nothing of the older copy; a subtitles option the defaults lack comes in switched off.
    void Migrate(const UserSaveObject& oldVersion) override;

    const char* rootName() const override { return "Options"; }
    void ReadXml(const eng::XmlReader& reader) override;
    void WriteXml(eng::XmlWriter& writer) const override;

    // Points every option back at this document (after reading, or after options were put in by hand).
    void AdoptOptions();

private:
    void PushVolume(eng::AudioVca& vca, const char* path, const OptionsEnum_FLOAT* option);
    // Mixer handles, looked up on first use and reused while valid.
    eng::AudioVca musicVca_, sfxVca_, voVca_;
};

}  // namespace zot
