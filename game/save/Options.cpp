// The options document and its option kinds.
#include "game/save/Options.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Display.h"
#include "game/localization/Localization.h"
#include "game/save/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace zot {

// Keeps the player's settings and turns them into effects on language, sound, window and input.
// Each option is an object that may be null, stored in XML by element name and reachable by field
// name through the class registry. The first call of instance() loads the document, gives the list
// options their owner, fits the resolution, pushes the volumes and then runs the two language
// reactions, which may save a first-run choice. Next and Prev step a list option and then call
// PostUpdateValue, whereas a changed volume reaches the mixer through the Sync methods. Indexes
// and volumes read from XML are brought into range on reading, the resolution once the screen's
// sizes are known.
template <class T>
struct IsOptionKind : std::bool_constant<std::is_base_of_v<OptionsEnum, T> || std::is_same_v<T, OptionsEnum_FLOAT> ||
                                         std::is_same_v<T, OptionsResolution>> {};

}  // namespace zot

namespace eng {

// The options as fields of the class registry: an option reads and writes as its selected value (an
// index, a number, or {"width", "height"} for the resolution); one the document lacks reads as null.
template <class T>
struct FieldCodec<std::unique_ptr<T>, std::enable_if_t<zot::IsOptionKind<T>::value>> {
    // JSON null removes the option and counts as success, while a value of the wrong shape fails
    // before anything is changed. An existing object is kept and just its value replaced, so its
    // list or range survives. Nothing is clamped and no change event is raised here.
    static bool Load(const Json& j, std::unique_ptr<T>& out, LoadContext&) {
        if (j.is_null()) return out.reset(), true;
        if constexpr (std::is_same_v<T, zot::OptionsResolution>) {
            if (!j.is_object() || !j.contains("width") || !j.contains("height") || !j["width"].is_number() ||
                !j["height"].is_number())
                return false;
            if (!out) out = std::make_unique<T>();
            out->width = j["width"].get<int>();
            out->height = j["height"].get<int>();
            return true;
        } else {
            if (!j.is_number()) return false;
            if (!out) out = std::make_unique<T>();
            if constexpr (std::is_same_v<T, zot::OptionsEnum_FLOAT>) out->valueFloat = j.get<float>();
            else out->valueInt = j.get<int>();
            return true;
        }
    }
    // A missing option becomes JSON null, which Load turns back into a missing option.
    static Json Save(const std::unique_ptr<T>& v, SaveContext&) {
        if (!v) return Json();
        if constexpr (std::is_same_v<T, zot::OptionsResolution>)
            return Json{{"width", v->width}, {"height", v->height}};
        else if constexpr (std::is_same_v<T, zot::OptionsEnum_FLOAT>) return Json(v->valueFloat);
        else return Json(v->valueInt);
    }
};

}  // namespace eng

namespace zot {
namespace {

// Besides dropping the document, the callback clears the two source functions, after which the
// language and the screen modes come from eng::Application again.
const bool kReset = (eng::Statics::Register([] {
                         DocumentInstance<Options>::Empty();
                         Options::systemLanguageSource = nullptr;
                         Options::resolutionSource = nullptr;
                     }),
                     true);

eng::FieldFlags Key(const char* element) {
    eng::FieldFlags f;
    f.key = element;
    return f;
}

// Field names as the code has them, element names as keys: the options screens name either.
const auto kReg = eng::RegisterRecord<Options>("Options")
                      .Field("language", &Options::language, Key("Language"))
                      .Field("language_voiceover", &Options::language_voiceover, Key("Language_Voiceover"))
                      .Field("subtitles", &Options::subtitles, Key("Subtitles"))
                      .Field("difficultyLevel", &Options::difficultyLevel, Key("DifficultyLevel"))
                      .Field("whiteFlash", &Options::whiteFlash, Key("WhiteFlash"))
                      .Field("hitStop", &Options::hitStop, Key("HitStop"))
                      .Field("vibration", &Options::vibration, Key("Vibration"))
                      .Field("resolution", &Options::resolution, Key("Resolution"))
                      .Field("fullscreen", &Options::fullscreen, Key("Fullscreen"))
                      .Field("invertY", &Options::invertY, Key("InvertY"))
                      .Field("musicVolume", &Options::musicVolume, Key("MusicVolume"))
                      .Field("sfxVolume", &Options::sfxVolume, Key("SfxVolume"))
                      .Field("voVolume", &Options::voVolume, Key("VoVolume"))
                      .Field("jb_musicVolume", &Options::jb_musicVolume, Key("JukeBox_MusicVolume"))
                      .Field("jb_sfxVolume", &Options::jb_sfxVolume, Key("JukeBox_SfxVolume"))
                      .Field("jb_mode", &Options::jb_mode, Key("JukeBox_Mode"));

const char* const kFirstRun = "====================================FIRST RUN!========================================";

// The document an option reacts for: its own, else the loaded options, else none.
Options* DocumentOf(const OptionsEnum& option) {
    if (option.owner) return option.owner;
    // The loaded() test comes first because instance() would otherwise load the document and run
    // the language reactions from inside an option's own reaction.
    return DocumentInstance<Options>::loaded() ? Options::instance() : nullptr;
}

// The first run is written down at once, so that it happens once. Without a save manager there is
// nowhere to write (the loader has said so already).
void SaveFirstRun(Options* doc) {
    if (doc && UserSaveObject::saveManager()) doc->Save();
}

template <class T>
void ReadOption(const eng::XmlReader& parent, const char* name, std::unique_ptr<T>& option) {
    eng::XmlReader r = parent.Child(name);
    // A missing element leaves the option as it was; a null option stays null.
    if (!r) return;
    if (!option) option = std::make_unique<T>();
    option->ReadXml(r);
}

template <class T>
void WriteOption(eng::XmlWriter& parent, const char* name, const std::unique_ptr<T>& option) {
    // A null option writes no element, so it is still missing after the next load.
    if (!option) return;
    eng::XmlWriter w = parent.Child(name);
    option->WriteXml(w);
}

}  // namespace

// ---- OptionsEnum --------------------------------------------------------------------------------------

const std::vector<std::string>& OptionsEnum::values() const {
    // Kept once split; split again only when the list text itself was replaced.
    if (!split_ || splitFrom_ != valuesString) {
        // For "OFF,ON" the comma at 3 gives "OFF", the search goes on from 4, finds no comma and
        // takes the rest, "ON". Two commas in a row give an empty value between them, and an empty
        // text gives no values at all.
        values_.clear();
        if (!valuesString.empty()) {
            std::size_t start = 0;
            while (true) {
                std::size_t comma = valuesString.find(',', start);
                values_.push_back(valuesString.substr(start, comma - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
        splitFrom_ = valuesString;
        split_ = true;
    }
    return values_;
}

std::string OptionsEnum::valueString() const {
    const auto& list = values();
    // An index outside the list reads as an empty string, so callers need no check of their own.
    if (valueInt < 0 || valueInt >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(valueInt)];
}

void OptionsEnum::Next() {
    ++valueInt;
    // Stepping past the end starts over: with "OFF,ON" the index goes from 1 to 2 and back to 0.
    // An empty list stays at 0.
    if (valueInt >= static_cast<int>(values().size())) valueInt = 0;
    PostUpdateValue();
}

void OptionsEnum::Prev() {
    --valueInt;
    // Stepping back from 0 goes to the last value. The outer max keeps an empty list at 0, where
    // size minus one would give -1.
    if (valueInt < 0) valueInt = std::max(0, static_cast<int>(values().size()) - 1);
    PostUpdateValue();
}

void OptionsEnum::PostUpdateValue() { OnValueChange.Raise(*this); }

// ---- languages -----------------------------------------------------------------------------------------

const char* OptionsEnum_LANGUAGE::CodeOf(int index) {
    // IndexOf answers -1 for a language without a table, and that lands here as English.
    if (index < 0 || index >= static_cast<int>(Localization::kLanguageCodes.size())) return "eng";
    return Localization::kLanguageCodes[static_cast<std::size_t>(index)];
}

// The numbers are positions in Localization::kLanguageCodes, since CodeOf looks them up there;
// reordering that table means changing them too. The three Chinese variants share one entry.
int OptionsEnum_LANGUAGE::IndexOf(eng::Language l) {
    using L = eng::Language;
    switch (l) {
        case L::Chinese:
        case L::ChineseSimplified:
        case L::ChineseTraditional: return 8;
        case L::Dutch: return 7;
        case L::English: return 0;
        case L::French: return 4;
        case L::German: return 2;
        case L::Hungarian: return 5;
        case L::Italian: return 1;
        case L::Japanese: return 9;
        case L::Portuguese: return 6;
        case L::Spanish: return 3;
        default: return -1;
    }
}

void OptionsEnum_LANGUAGE::PostUpdateValue() {
    Options* doc = DocumentOf(*this);
    std::string code;
    // A stored choice, or an option that belongs to no document, uses its own index. Otherwise
    // this is the first run and the device's language decides: German gives index 2 and the code
    // at position 2.
    if (!doc || doc->fromSave) {
        code = CodeOf(valueInt);
    } else {
        // Traced only: the first run is not an error.
        eng::Log::Info(kFirstRun);
        const int index = IndexOf(Options::SystemLanguage());
        if (index >= 0) valueInt = index;
        code = CodeOf(index);  // a language we have no table for reads English, whatever the index
        SaveFirstRun(doc);
        // From here on the index counts as the player's choice. Left false, the next step through
        // the languages would be overwritten with the device's language again.
        doc->fromSave = true;
    }
    // The language is switched before the event is raised, so listeners that fetch texts get them
    // in the new language.
    Localization::SetLanguage(code, false);
    OnValueChange.Raise(*this);
}

// Four languages have a voice. Any other, such as French, gives -1, and the caller then keeps the
// index it has.
int OptionsEnum_VOICEOVER::IndexOf(eng::Language l) {
    switch (l) {
        case eng::Language::English: return 0;
        case eng::Language::Italian: return 1;
        case eng::Language::German: return 2;
        case eng::Language::Spanish: return 3;
        default: return -1;
    }
}

// The audio parameter counts the voices differently from the option's list: German is 2 in the
// list and 4 here, Spanish is 3 in the list and 2 here. An index outside the list gives 0, the
// same as English.
float OptionsEnum_VOICEOVER::AudioParameterOf(int index) {
    switch (index) {
        case 1: return 1.0f;
        case 2: return 4.0f;
        case 3: return 2.0f;
        default: return 0.0f;
    }
}

void OptionsEnum_VOICEOVER::PostUpdateValue() {
    // The voice option has its own first-run mark, stored with it, and does not depend on the
    // document's fromSave.
    if (firstRun) {
        eng::Log::Info(kFirstRun);
        const int index = IndexOf(Options::SystemLanguage());
        if (index >= 0) valueInt = index;
        // Cleared before the save so that the written copy already says the first run is over; the
        // other way round, the next start would pick the device's language again.
        firstRun = false;
        SaveFirstRun(DocumentOf(*this));
    }
    // A damaged index speaks English rather than a bank that does not exist.
    const int lang = valueInt >= 0 && valueInt <= 3 ? valueInt : 0;
    Localization::SetVoiceLanguage(static_cast<Localization::VOICELANG>(lang));
    OnValueChange.Raise(*this);
    SyncAudio();
}

void OptionsEnum_VOICEOVER::SyncAudio() const {
    eng::Audio::SetGlobalParameter("Language", AudioParameterOf(valueInt));
}

void OptionsEnum::ReadXml(const eng::XmlReader& r) {
    // The list is read before the check below, which needs its length to judge the index.
    r.ReadAttribute("values", valuesString);
    r.ReadText(valueInt);
    // An index outside the list would be saved again as it is and read as no value at all; the nearest
    // value of the list is taken instead, and said.
    const int count = static_cast<int>(values().size());
    // With "OFF,ON" an index of 7 becomes 1 and -3 becomes 0. An option without a list has nothing
    // to compare with and keeps its number.
    if (count > 0 && (valueInt < 0 || valueInt >= count)) {
        const int clamped = std::clamp(valueInt, 0, count - 1);
        eng::Log::Warning("Options: <" + r.name() + "> " + std::to_string(valueInt) + " is outside its " +
                          std::to_string(count) + " values; " + std::to_string(clamped) + " is used");
        valueInt = clamped;
    }
}

void OptionsEnum::WriteXml(eng::XmlWriter& w) const {
    WriteAttributeIfSet(w, "values", valuesString);
    w.SetText(valueInt);
}

void OptionsEnum_VOICEOVER::ReadXml(const eng::XmlReader& r) {
    OptionsEnum::ReadXml(r);
    r.ReadAttribute("firstRun", firstRun);
}

// Repeats OptionsEnum::WriteXml with firstRun between the list and the index, so a change to one
// has to be made in the other.
void OptionsEnum_VOICEOVER::WriteXml(eng::XmlWriter& w) const {
    WriteAttributeIfSet(w, "values", valuesString);
    w.WriteAttribute("firstRun", firstRun);
    w.SetText(valueInt);
}

// ---- OptionsEnum_FLOAT, OptionsResolution -------------------------------------------------------------

void OptionsEnum_FLOAT::Add(float delta) { valueFloat = std::clamp(valueFloat + delta, min, std::max(min, max)); }

void OptionsEnum_FLOAT::ReadXml(const eng::XmlReader& r) {
    // The range must be settled before the value is judged against it, and std::clamp is undefined
    // when the upper bound is below the lower one.
    r.ReadAttribute("min", min);
    r.ReadAttribute("max", max);
    r.ReadText(valueFloat);
    // The float options are the volumes, in percent. A range or value that cannot be one (NaN, infinite,
    // far past the top or below zero) would be played as it is, saved again, and leave the slider
    // nothing to move: it is brought into range, and said.
    if (!std::isfinite(min) || !std::isfinite(max) || max < min) {
        eng::Log::Warning("Options: <" + r.name() + "> has no usable range (" + std::to_string(min) + ".." +
                          std::to_string(max) + "); 0..100 is used");
        min = 0.0f;
        max = 100.0f;
    }
    if (!std::isfinite(valueFloat) || valueFloat < min || valueFloat > max) {
        // NaN compares false with everything, so clamp would hand it back; it becomes the top of
        // the range instead. In 0..100, infinity becomes 100 and -5 becomes 0.
        const float fixed = std::isnan(valueFloat) ? max : std::clamp(valueFloat, min, max);
        eng::Log::Warning("Options: <" + r.name() + "> " + std::to_string(valueFloat) + " is outside " +
                          std::to_string(min) + ".." + std::to_string(max) + "; " + std::to_string(fixed) + " is used");
        valueFloat = fixed;
    }
}

void OptionsEnum_FLOAT::WriteXml(eng::XmlWriter& w) const {
    w.WriteAttribute("min", min);
    w.WriteAttribute("max", max);
    w.SetText(valueFloat);
}

// The size is taken unchecked, because the screen's sizes are not known while reading;
// ClampResolution checks it during Initialize.
void OptionsResolution::ReadXml(const eng::XmlReader& r) {
    r.ReadAttribute("width", width);
    r.ReadAttribute("height", height);
}

void OptionsResolution::WriteXml(eng::XmlWriter& w) const {
    w.WriteAttribute("width", width);
    w.WriteAttribute("height", height);
}

// ---- Options ------------------------------------------------------------------------------------------

Options* Options::instance() {
    // A loaded document has been set up already. This early return also ends the recursion when a
    // reaction below asks for the options again.
    if (DocumentInstance<Options>::loaded()) return DocumentInstance<Options>::Get();
    // Loaded first and only then set up, so that the reactions below find the document loaded.
    Options* o = DocumentInstance<Options>::Get();
    // Owners come first, so that the language reactions and their first-run save work on this very
    // document.
    o->AdoptOptions();
    // Runs ahead of the reactions, so a first-run save already contains the fitted resolution.
    o->Initialize();
    // Called on every load, not just the first run, since this is what puts the stored language
    // into effect.
    if (o->language) o->language->PostUpdateValue();
    if (o->language_voiceover) o->language_voiceover->PostUpdateValue();
    return o;
}

eng::Language Options::SystemLanguage() {
    return systemLanguageSource ? systemLanguageSource() : eng::Application::SystemLanguage();
}

// The owner is a plain pointer back to this document. An option object created later has none
// until this runs again, as Migrate does. Volumes and the resolution are not list options and take
// no owner.
void Options::AdoptOptions() {
    for (OptionsEnum* e :
         {static_cast<OptionsEnum*>(language.get()), static_cast<OptionsEnum*>(language_voiceover.get()),
          static_cast<OptionsEnum*>(subtitles.get()), static_cast<OptionsEnum*>(difficultyLevel.get()),
          static_cast<OptionsEnum*>(whiteFlash.get()), static_cast<OptionsEnum*>(hitStop.get()),
          static_cast<OptionsEnum*>(vibration.get()), static_cast<OptionsEnum*>(fullscreen.get()),
          static_cast<OptionsEnum*>(invertY.get()), static_cast<OptionsEnum*>(jb_mode.get())})
        if (e) e->owner = this;
}

void Options::Initialize() {
    const std::vector<eng::Resolution> modes =
        resolutionSource ? resolutionSource() : eng::Application::SupportedResolutions();
    for (const eng::Resolution& m : modes) {
        // The first of several modes of one size (they differ in refresh rate) is the one kept.
        const std::string key = std::to_string(m.width) + "x" + std::to_string(m.height);
        // try_emplace reports false for a size already present, so 1920x1080 at two refresh rates
        // is listed once. The map serves lookups by name, while the list keeps the device's order.
        if (supportedResolutions.try_emplace(key, m.width, m.height).second)
            supportedResolutionList.emplace_back(m.width, m.height);
    }
    // Needs the size list filled just above; with an empty list it would do nothing.
    ClampResolution();
    SyncMusicVolume();
    SyncSfxVolume();
    SyncVoVolume();
    // Sets the voice language directly, without raising a change event or saving. A missing option
    // or an index outside 0..3 speaks English.
    const int voice = language_voiceover ? language_voiceover->valueInt : 0;
    Localization::SetVoiceLanguage(static_cast<Localization::VOICELANG>(voice >= 0 && voice <= 3 ? voice : 0));
}

void Options::ClampResolution() {
    // A size the device does not offer (an edited or carried-over save) would be asked of the window as
    // it is; the nearest size of the device's list is taken instead, and said, as for the other options.
    if (!resolution || supportedResolutionList.empty()) return;
    const std::string key = std::to_string(resolution->width) + "x" + std::to_string(resolution->height);
    if (supportedResolutions.count(key)) return;
    const OptionsResolution* nearest = nullptr;
    long long best = 0;
    for (const OptionsResolution& r : supportedResolutionList) {
        // The distance is the difference in width plus the difference in height. A saved 1900x1000
        // is 20 + 80 = 100 away from 1920x1080 and 620 + 280 = 900 away from 1280x720, so the
        // first is taken. The wider type keeps extreme saved numbers from overflowing the
        // subtraction.
        const long long d = std::llabs(static_cast<long long>(r.width) - resolution->width) +
                            std::llabs(static_cast<long long>(r.height) - resolution->height);
        // The first size is taken unconditionally, so nearest is set after the loop because the
        // list is not empty. On a tie the earlier size stays.
        if (!nearest || d < best) {
            nearest = &r;
            best = d;
        }
    }
    const std::string used = std::to_string(nearest->width) + "x" + std::to_string(nearest->height);
    eng::Log::Warning("Options: <Resolution> " + key + " is not a size of this screen; " + used + " is used");
    *resolution = *nearest;
}

void Options::ApplyVideoSettings() {
    // Tests and the headless runs keep the size they were started with: their frames are compared.
    if (eng::Display::isOpen() && !eng::Display::headless()) {
        // A missing fullscreen option means windowed. A missing size, or one of zero or less,
        // falls back to the window's present size.
        const bool full = fullscreen && fullscreen->boolValue();
        const int w = resolution && resolution->width > 0 ? resolution->width : eng::Display::width();
        const int h = resolution && resolution->height > 0 ? resolution->height : eng::Display::height();
        // The window is asked to change when at least one of the three differs, so applying the
        // same settings twice does not disturb it.
        if (full != eng::Display::fullscreen() || w != eng::Display::width() || h != eng::Display::height())
            eng::Display::SetResolution(w, h, full);
    }
    // Recorded even when the window was left alone, so it reflects the actual screen and not the
    // wish.
    currentScreen = OptionsResolution(eng::Application::ScreenWidth(), eng::Application::ScreenHeight());
}

// Turns percent into a factor: 80 becomes 0.8, and the ceiling of 10 corresponds to 1000 percent.
// A missing option is silent, and so is a level that is not finite, which clamp could not be
// trusted to catch for NaN.
float Options::MixerLevel(const OptionsEnum_FLOAT* option) {
    if (!option) return 0.0f;
    const float level = option->valueFloat * 0.01f;
    return std::isfinite(level) ? std::clamp(level, 0.0f, 10.0f) : 0.0f;
}

void Options::PushVolume(eng::AudioVca& vca, const char* path, const OptionsEnum_FLOAT* option) {
    // Without an option the mixer keeps the volume it has, instead of going silent as
    // MixerLevel(nullptr) would make it.
    if (!option) return;
    // The handle is fetched on first use and again whenever it has become invalid; otherwise the
    // cached one is used.
    if (!vca.IsValid()) vca = eng::Audio::GetVCA(path);
    vca.SetVolume(MixerLevel(option));
}

void Options::SyncMusicVolume() { PushVolume(musicVca_, "vca:/MUSIC", musicVolume.get()); }
void Options::SyncSfxVolume() { PushVolume(sfxVca_, "vca:/SFX", sfxVolume.get()); }
void Options::SyncVoVolume() { PushVolume(voVca_, "vca:/VO", voVolume.get()); }
// The jukebox drives the same mixer channels and cached handles as the normal volumes. Whichever
// was pushed last stays in force, so the normal level returns with the next SyncMusicVolume.
void Options::SyncMusicVolume_JukeBox() { PushVolume(musicVca_, "vca:/MUSIC", jb_musicVolume.get()); }
void Options::SyncSfxVolume_JukeBox() { PushVolume(sfxVca_, "vca:/SFX", jb_sfxVolume.get()); }

namespace {
const eng::FieldInfo* OptionField(std::string_view name) {
    // Looked up once and kept. The class is known here because kReg registers it at start-up.
    static const eng::ClassInfo* cls = eng::Registry::Of(typeid(Options));
    return cls ? eng::FindField(*cls, name) : nullptr;
}
template <class T>
T* OptionAs(Options& o, const eng::FieldInfo* f) {
    // The field's address carries no type, so the exact pointer type is compared before the cast.
    // An unknown name or another option kind gives null.
    if (!f || *f->type != typeid(std::unique_ptr<T>)) return nullptr;
    return static_cast<std::unique_ptr<T>*>(f->address(&o))->get();
}
}  // namespace

OptionsEnum* Options::GetOption(std::string_view fieldName) {
    const eng::FieldInfo* f = OptionField(fieldName);
    // Each kind is tried in turn because a unique_ptr to a derived option cannot be read as a
    // unique_ptr to OptionsEnum. A new list kind needs its own line here. An option that is
    // registered but null also ends in null.
    if (OptionsEnum* e = OptionAs<OptionsEnum_LANGUAGE>(*this, f)) return e;
    if (OptionsEnum* e = OptionAs<OptionsEnum_VOICEOVER>(*this, f)) return e;
    if (OptionsEnum* e = OptionAs<OptionsEnum_TOGGLE>(*this, f)) return e;
    if (OptionsEnum* e = OptionAs<OptionsEnum_DIFFICULTYLEVEL>(*this, f)) return e;
    if (OptionsEnum* e = OptionAs<OptionsEnum_JUKEBOXMODE>(*this, f)) return e;
    return nullptr;
}

OptionsEnum_FLOAT* Options::GetFloatOption(std::string_view fieldName) {
    // Volumes are not OptionsEnum objects: GetOption gives null for them, and this gives null for
    // list options.
    return OptionAs<OptionsEnum_FLOAT>(*this, OptionField(fieldName));
}

void Options::Empty() { DocumentInstance<Options>::Empty(); }

bool Options::Save() { return SaveMe(FILE_NAME); }

void Options::SyncInvertY() {
    // Without loaded options there is no choice to apply, and calling instance() would load them
    // as a side effect.
    if (!DocumentInstance<Options>::loaded()) return;
    const Options* options = instance();
    if (!options->invertY) return;
    const bool invert = options->invertY->boolValue();
    std::vector<eng::ActionBinding> bindings;
    for (eng::InputPlayer* player : eng::Input::Players()) {
        for (const char* action : {"SteeringY0", "Menu_AxisY"}) {
            const int id = eng::Input::ActionId(action);
            if (id < 0) continue;
            player->BindingsOf(id, eng::ControllerType::Joystick, true, bindings);
            for (const eng::ActionBinding& b : bindings) {
                if (b.elementType != eng::ElementType::Axis) continue;
                b.SetInvert(invert);
                // Stops after the first axis binding, so further axes bound to the same action
                // keep their direction; buttons before it are passed over.
                break;
            }
        }
    }
}

void Options::Migrate(const UserSaveObject& oldVersion) {
    (void)oldVersion;
    // A subtitles toggle put in here needs its value list, or stepping and showing it would have none.
    if (!subtitles) subtitles = std::make_unique<OptionsEnum_TOGGLE>("OFF,ON", 0);
    // The toggle created above has no owner yet, and its reactions should find this document.
    AdoptOptions();
}

void Options::ReadXml(const eng::XmlReader& r) {
    UserSaveObject::ReadXml(r);
    ReadOption(r, "Language", language);
    ReadOption(r, "Language_Voiceover", language_voiceover);
    ReadOption(r, "Subtitles", subtitles);
    ReadOption(r, "DifficultyLevel", difficultyLevel);
    ReadOption(r, "WhiteFlash", whiteFlash);
    ReadOption(r, "HitStop", hitStop);
    ReadOption(r, "Vibration", vibration);
    ReadOption(r, "Resolution", resolution);
    ReadOption(r, "Fullscreen", fullscreen);
    ReadOption(r, "InvertY", invertY);
    ReadOption(r, "MusicVolume", musicVolume);
    ReadOption(r, "SfxVolume", sfxVolume);
    ReadOption(r, "VoVolume", voVolume);
    ReadOption(r, "JukeBox_MusicVolume", jb_musicVolume);
    ReadOption(r, "JukeBox_SfxVolume", jb_sfxVolume);
    ReadOption(r, "JukeBox_Mode", jb_mode);
}

// The element names have to match ReadXml, and kReg uses them as keys. A new option needs a line
// in all three places, and one in AdoptOptions if it is a list option.
void Options::WriteXml(eng::XmlWriter& w) const {
    UserSaveObject::WriteXml(w);
    WriteOption(w, "Language", language);
    WriteOption(w, "Language_Voiceover", language_voiceover);
    WriteOption(w, "Subtitles", subtitles);
    WriteOption(w, "DifficultyLevel", difficultyLevel);
    WriteOption(w, "WhiteFlash", whiteFlash);
    WriteOption(w, "HitStop", hitStop);
    WriteOption(w, "Vibration", vibration);
    WriteOption(w, "Resolution", resolution);
    WriteOption(w, "Fullscreen", fullscreen);
    WriteOption(w, "InvertY", invertY);
    WriteOption(w, "MusicVolume", musicVolume);
    WriteOption(w, "SfxVolume", sfxVolume);
    WriteOption(w, "VoVolume", voVolume);
    WriteOption(w, "JukeBox_MusicVolume", jb_musicVolume);
    WriteOption(w, "JukeBox_SfxVolume", jb_sfxVolume);
    WriteOption(w, "JukeBox_Mode", jb_mode);
}

// The difficulty as content names it: rows of tuning per level in minigame scenes.
using DL = OptionsEnum_DIFFICULTYLEVEL::DIFFICULTY_LEVELS;
// The comma expression makes the registration part of an initialiser, so the names are known
// before content that uses them is read. Renaming one would break content that refers to it.
static const bool kRegDifficultyLevels =
    (eng::RegisterEnum<DL>("OptionsEnum_DIFFICULTYLEVEL.DIFFICULTY_LEVELS",
                           {{"EASY", DL::EASY}, {"MEDIUM", DL::MEDIUM}, {"HARD", DL::HARD}}),
     true);

}  // namespace zot
