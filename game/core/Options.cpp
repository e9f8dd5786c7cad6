// The options document and its option kinds.
#include "game/core/Options.h"

#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"

#include <algorithm>

namespace zot {
namespace {

// The registered reset drops the held options document, so a fresh run does not go on with the
// previous run's choices.
const bool kReset = (eng::Statics::Register([] { DocumentInstance<Options>::Empty(); }), true);

// An absent element leaves the option as it was, null included, so a document that lacks some
// options still loads. An option that already exists is read into rather than replaced, which
// keeps the listeners attached to it.
template <class T>
void ReadOption(const eng::XmlReader& parent, const char* name, std::unique_ptr<T>& option) {
    eng::XmlReader r = parent.Child(name);
    if (!r) return;
    if (!option) option = std::make_unique<T>();
    option->ReadXml(r);
}

// A null option writes no element at all, so what was absent when read is still absent after a
// save.
template <class T>
void WriteOption(eng::XmlWriter& parent, const char* name, const std::unique_ptr<T>& option) {
    if (!option) return;
    eng::XmlWriter w = parent.Child(name);
    option->WriteXml(w);
}

}  // namespace

// ---- OptionsEnum --------------------------------------------------------------------------------------

const std::vector<std::string>& OptionsEnum::values() const {
    // Kept once split; split again only when the list text itself was replaced.
    if (!split_ || splitFrom_ != valuesString) {
        values_.clear();
        // An empty list text gives no entries, not one empty entry.
        if (!valuesString.empty()) {
            std::size_t start = 0;
            while (true) {
                std::size_t comma = valuesString.find(',', start);
                // For "OFF,ON" the first comma is at 3, giving "OFF", and the search resumes at 4.
                // No further comma is found, so substr runs to the end, gives "ON", and the loop
                // stops. Empty pieces are kept, so each index matches its position in the text.
                values_.push_back(valuesString.substr(start, comma - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
        splitFrom_ = valuesString;
        split_ = true;
    }
    // This is the cache itself: a call made after valuesString changes refills it in place, so
    // copy the entries if they must outlive such a change.
    return values_;
}

// The index can come straight from a stored document, so its range is checked here: with "OFF,ON",
// both -1 and 2 give an empty string.
std::string OptionsEnum::valueString() const {
    const auto& list = values();
    if (valueInt < 0 || valueInt >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(valueInt)];
}

// With two values the index goes 0, 1, 0. An empty list, or an index already past the end, comes
// back to 0. Listeners are told even when a one-entry list leaves the value unchanged.
void OptionsEnum::Next() {
    ++valueInt;
    if (valueInt >= static_cast<int>(values().size())) valueInt = 0;
    PostUpdateValue();
}

void OptionsEnum::PostUpdateValue() { OnValueChange.Raise(*this); }

// Reading raises no OnValueChange, so code that depends on the value must fetch it after a load. A
// new list text needs no extra step, since values() notices the difference.
void OptionsEnum::ReadXml(const eng::XmlReader& r) {
    r.ReadAttribute("values", valuesString);
    r.ReadText(valueInt);
}

void OptionsEnum::WriteXml(eng::XmlWriter& w) const {
    WriteAttributeIfSet(w, "values", valuesString);
    w.SetText(valueInt);
}

void OptionsEnum_VOICEOVER::ReadXml(const eng::XmlReader& r) {
    OptionsEnum::ReadXml(r);
    r.ReadAttribute("firstRun", firstRun);
}

// Writes the base's parts itself instead of calling it, which puts both attributes before the
// text.
void OptionsEnum_VOICEOVER::WriteXml(eng::XmlWriter& w) const {
    WriteAttributeIfSet(w, "values", valuesString);
    w.WriteAttribute("firstRun", firstRun);
    w.SetText(valueInt);
}

// ---- OptionsEnum_FLOAT, OptionsResolution -------------------------------------------------------------

void OptionsEnum_FLOAT::Add(float delta) { valueFloat = std::clamp(valueFloat + delta, min, std::max(min, max)); }

// The value is taken as stored; the next Add brings it within the bounds.
void OptionsEnum_FLOAT::ReadXml(const eng::XmlReader& r) {
    r.ReadAttribute("min", min);
    r.ReadAttribute("max", max);
    r.ReadText(valueFloat);
}

void OptionsEnum_FLOAT::WriteXml(eng::XmlWriter& w) const {
    w.WriteAttribute("min", min);
    w.WriteAttribute("max", max);
    w.SetText(valueFloat);
}

void OptionsResolution::ReadXml(const eng::XmlReader& r) {
    r.ReadAttribute("width", width);
    r.ReadAttribute("height", height);
}

void OptionsResolution::WriteXml(eng::XmlWriter& w) const {
    w.WriteAttribute("width", width);
    w.WriteAttribute("height", height);
}

// ---- Options ------------------------------------------------------------------------------------------

Options* Options::instance() { return DocumentInstance<Options>::Get(); }

void Options::Empty() { DocumentInstance<Options>::Empty(); }

bool Options::Save() { return SaveMe(FILE_NAME); }

void Options::SyncInvertY() {
    // Without a loaded document the bindings keep the directions they have, and instance() is not
    // asked at all.
    if (!DocumentInstance<Options>::loaded()) return;
    const Options* options = instance();
    if (!options->invertY) return;
    const bool invert = options->invertY->boolValue();
    std::vector<eng::ActionBinding> bindings;
    for (eng::InputPlayer* player : eng::Input::Players()) {
        for (const char* action : {"SteeringY0", "Menu_AxisY"}) {
            const int id = eng::Input::ActionId(action);
            // A negative ID means the input service does not know the action.
            if (id < 0) continue;
            player->BindingsOf(id, eng::ControllerType::Joystick, true, bindings);
            for (const eng::ActionBinding& b : bindings) {
                // Only the first axis bound to the action gets the flag. Other element types are
                // passed over, and the break leaves any further axis alone.
                if (b.elementType != eng::ElementType::Axis) continue;
                b.SetInvert(invert);
                break;
            }
        }
    }
}

// Fills in the subtitles only when absent, so a choice already read stays. The old version's
// contents play no part.
void Options::Migrate(const UserSaveObject& oldVersion) {
    (void)oldVersion;
    // A subtitles toggle put in here needs its value list, or stepping and showing it would have none.
    if (!subtitles) subtitles = std::make_unique<OptionsEnum_TOGGLE>("OFF,ON", 0);
}

// The element names are the stored format and must match those in WriteXml. Several differ from
// the member names, and changing one here makes existing documents read as if that option were
// absent.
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

}  // namespace zot
