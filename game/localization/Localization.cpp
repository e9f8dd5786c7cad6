// Sentence tables, lookups and markup expansion; see Localization.h.
#include "game/localization/Localization.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/text/RichText.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/save/Options.h"

namespace zot {

namespace {

// The holder is a function-local static, so it is built on first use and can be reached during
// static start-up of other units. It may hold null: instance() fills it, while Empty() and the
// callback handed to eng::Statics clear it.
std::unique_ptr<Localization>& Instance() {
    static std::unique_ptr<Localization> inst;
    return inst;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can have for bytes above 127.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Sentence references: "{ID}", the shortest text between braces on one line (a reference never spans a
// line break). Scanned by hand, in one pass: texts come from translators and can be of any length.
std::string ExpandReferences(const std::string& text) {
    // Only the source text is scanned, never the output, so a sentence that refers to itself
    // cannot loop. For "Press {A} now", open is 6 and stop is 8: "Press " is copied, the sentence
    // "A" is inserted and last becomes 9. An unknown ID comes back as itself, so it appears
    // without its braces.
    std::string out;
    std::size_t last = 0;
    std::size_t open = text.find('{');
    while (open != std::string::npos) {
        const std::size_t stop = text.find_first_of("}\n\r", open + 1);
        if (stop == std::string::npos) break;
        // The search stops at a line end as well as at "}", so a brace left open on one line
        // cannot swallow a reference on the next.
        if (text[stop] != '}') {
            // No brace before the line ends: no "{" up to here can open a reference.
            open = text.find('{', stop + 1);
            continue;
        }
        out.append(text, last, open - last);
        out += Localization::GetSentence(std::string_view(text).substr(open + 1, stop - open - 1));
        last = stop + 1;
        open = text.find('{', last);
    }
    // Copies the tail after the last reference. When nothing was replaced last is still 0, and
    // this copies the whole text.
    out.append(text, last, std::string::npos);
    return out;
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Colour runs open with "#RRGGBB", which becomes "<color=#RRGGBB>".
std::string ExpandColourOpenings(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // The length test comes first, so the six digits are read only when they exist: "#12345"
        // has six characters, 0 + 7 exceeds 6, and it stays text. "#FF0000Hi" becomes
        // "<color=#FF0000>Hi".
        if (text[i] == '#' && i + 7 <= text.size() &&
            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i + 1),
                        text.begin() + static_cast<std::ptrdiff_t>(i + 7), IsHexDigit)) {
            out += "<color=";
            out.append(text, i, 7);
            out += '>';
            i += 7;
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool TouchPlay() { return Game::TouchPlay(); }

// Virtual input devices of some handhelds show up as pads; they are not ones a player holds.
bool AnyJoystickConnected() {
    // Until the input system is ready the answer is false, which the glyph code treats the same as
    // having no pad connected.
    if (!eng::Input::IsReady()) return false;
    for (const eng::Controller* c : eng::Input::Controllers()) {
        if (c->type() != eng::ControllerType::Joystick) continue;
        const std::string name = eng::Lower(c->name());
        if (name == "uinput-fpc" || Contains(name, "fpc")) continue;
        return true;
    }
    return false;
}

// A null controller or one without templates gives an empty string, so callers can search the
// result without a check of their own.
std::string FirstTemplateUpper(const eng::Controller* c) {
    return c && !c->templates().empty() ? Upper(c->templates().front()) : std::string();
}

// Without a source the ids still have to be numbered 0 to 3, because TranslateAction matches slots
// by id and a default slot has id 0.
std::array<LocalizationSlot, 4> Slots() {
    std::array<LocalizationSlot, 4> slots;
    if (Localization::slotSource) slots = Localization::slotSource();
    else
        for (int i = 0; i < 4; ++i) slots[static_cast<std::size_t>(i)].id = i;
    return slots;
}

// "Grab+Attack1" gives two parts and "Grab" gives one. Empty parts are kept, so the result holds
// one entry more than the number of plus signs and is never empty.
std::vector<std::string> SplitPlus(std::string_view action) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t p = action.find('+', start);
        parts.emplace_back(action.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return parts;
}

}  // namespace

// ---- LocalizationDictionary ----

void LocalizationDictionary::Initialize() {
    // The index stores pointers into sentenceArray, so it must be built after the array is
    // complete. Adding sentences later can reallocate the array and leave the pointers dangling
    // until this runs again.
    sentenceDictionary_.clear();
    for (const auto& s : sentenceArray) sentenceDictionary_[s.ID] = &s;
}

std::string LocalizationDictionary::GetSentence(std::string_view id) const {
    const LocalizationSentence* s = GetSentenceData(id);
    return s ? s->text : std::string();
}

const LocalizationSentence* LocalizationDictionary::GetSentenceData(std::string_view id) const {
    // The map is keyed by std::string, so the view is copied into a temporary string for each
    // lookup.
    auto it = sentenceDictionary_.find(std::string(id));
    return it == sentenceDictionary_.end() ? nullptr : it->second;
}

bool LocalizationDictionary::HasSentence(std::string_view id) const { return GetSentenceData(id) != nullptr; }

// ---- Localization: tables ----

const std::array<const char*, 11>& Localization::localizedBankNames() {
    // These are base names without a language. The voice code appends one, as in
    // "Generic_Dialogue_ITA".
    static const std::array<const char*, 11> names = {
        "LVL01_Village", "LVL02_Market",  "LVL03_Estate",       "LVL04_CIA",  "LVL05_Chinatown", "LVL06_Sportcenter",
        "LVL07_Bowling", "LVL08_Theater", "LVL09_MilitaryBase", "LVL10_Cuba", "Generic_Dialogue"};
    return names;
}

std::string_view Localization::VoiceLangName(VOICELANG lang) {
    switch (lang) {
        case VOICELANG::ENG: return "ENG";
        case VOICELANG::ITA: return "ITA";
        case VOICELANG::DEU: return "DEU";
        case VOICELANG::ESP: return "ESP";
    }
    // Reached only by a value cast from outside the enum, which then reads as English.
    return "ENG";
}

Localization& Localization::instance() {
    auto& inst = Instance();
    if (!inst) {
        // The static flag registers the teardown callback once per run, even when the instance is
        // dropped by Empty() and made again.
        static const bool registered = [] {
            eng::Statics::Register([] { Instance().reset(); });
            return true;
        }();
        (void)registered;
        // The holder must be filled before SetLanguage runs. SetLanguage calls instance() when the
        // holder is empty, so the other order would recurse. If English fails to load, the
        // instance still exists, with no current dictionary.
        inst = std::make_unique<Localization>();
        SetLanguage("eng", false);
    }
    return *inst;
}

// Drops the loaded tables, the event's subscribers and the chosen voice language together.
// References and sentence pointers obtained earlier are invalid afterwards, and the next use of
// instance() starts again with English.
void Localization::Empty() { Instance().reset(); }

bool Localization::exists() { return Instance() != nullptr; }

const std::string& Localization::currentLangID() { return instance().currentLangID_; }

// The returned table has no index yet: lookups in it find nothing until the caller runs
// Initialize(), as both loaders here do. The strings are copied out because the XML document dies
// on return.
std::unique_ptr<LocalizationDictionary> Localization::LoadFromString(std::string_view xml) {
    pugi::xml_document doc;
    const pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = doc.child("LocalizationDictionary");
    // Both tests are needed: a text can be well-formed XML with another root, and a failed parse
    // can still leave a partial tree that has the root.
    if (!ok || !root) {
        eng::Log::Error(std::string("Localization: not a sentence table (") +
                        (ok ? "no LocalizationDictionary root" : ok.description()) + ")");
        return nullptr;
    }
    auto dict = std::make_unique<LocalizationDictionary>();
    for (pugi::xml_node n : root.children("Sentence")) {
        LocalizationSentence s;
        // An absent attribute reads as an empty string, so an incomplete sentence is still added
        // to the table.
        s.ID = n.attribute("ID").as_string();
        s.description = n.attribute("Description").as_string();
        s.character = n.attribute("Character").as_string();
        s.text = n.text().as_string();
        dict->sentenceArray.push_back(std::move(s));
    }
    return dict;
}

bool Localization::LoadDictionary(std::string_view langID, std::string_view xml) {
    // The new table is parsed and indexed before the stored ones are touched, so a broken text
    // changes nothing.
    auto dict = LoadFromString(xml);
    if (!dict) return false;
    dict->Initialize();
    Localization& self = instance();
    auto it = self.dictionaries_.find(langID);
    if (it != self.dictionaries_.end()) {
        // When the replaced table is the current one, the pointer has to move before the next line
        // destroys the old table. No language event is raised here, so texts already shown are not
        // told of the new content.
        if (self.currentDictionary_ == it->second.get()) self.currentDictionary_ = dict.get();
        it->second = std::move(dict);
    } else {
        self.dictionaries_.emplace(std::string(langID), std::move(dict));
    }
    return true;
}

bool Localization::SetLanguage(std::string_view langID, bool reload) {
    // Also called while the instance is being made (English first), so reach it without instance() then.
    if (!Instance()) instance();
    Localization& self = *Instance();
    auto it = self.dictionaries_.find(langID);
    // A table already in memory is reused without touching the resources, unless a reload is asked
    // for.
    if (it == self.dictionaries_.end() || reload) {
        const std::string code(langID);
        // The language code doubles as the resource path, so it is checked as a path before
        // anything is looked up with it.
        if (!eng::Resources::IsSafePath(code) || !eng::Resources::Exists(code)) {
            eng::Log::Error("Localization file for '" + code + "', not found in Resources!");
            return false;
        }
        auto res = eng::Resources::Load<eng::TextResource>(code);
        if (!res) {
            eng::Log::Error("Localization file for '" + code + "', not found in Resources!");
            return false;
        }
        auto dict = LoadFromString(res->text);
        if (!dict) return false;  // a broken table leaves the language as it was
        dict->Initialize();
        if (it != self.dictionaries_.end()) {
            // On a reload this destroys the old table, which may be the current one.
            // currentDictionary_ is set again below before anything reads it, but sentence
            // pointers that callers kept from the old table are dead.
            it->second = std::move(dict);
        } else {
            it = self.dictionaries_.emplace(code, std::move(dict)).first;
        }
    }
    self.currentDictionary_ = it->second.get();
    self.currentLangID_ = it->first;
    // Raised last, so listeners that look up sentences already get the new language. It is raised
    // even when the chosen language was current before.
    self.onLanguageChanged_.Raise();
    return true;
}

bool Localization::SetLanguageFromOptions() {
    Options* o = Options::instance();
    int index = 0;
    if (o && o->language) index = static_cast<int>(o->language->enumValue());
    // The option's number is used as an index into kLanguageCodes, so it is checked first: 2
    // selects "ger", while 10 lies past the ten codes and falls back to 0, "eng".
    if (index < 0 || index >= static_cast<int>(kLanguageCodes.size())) index = 0;
    return SetLanguage(kLanguageCodes[static_cast<std::size_t>(index)], false);
}

Localization::LOCALIZATION_EVENT& Localization::OnLanguageChanged() { return instance().onLanguageChanged_; }

// ---- Localization: lookups ----

std::string Localization::GetSentence(std::string_view sentenceId) {
    const Localization& self = instance();
    // This can be null only while no language has loaded successfully, for example when English
    // was not found as the instance was made.
    if (!self.currentDictionary_) {
        eng::Log::Error("Call SetLanguage() first!");
        return std::string(sentenceId);
    }
    const LocalizationSentence* s = self.currentDictionary_->GetSentenceData(sentenceId);
    if (!s) return std::string(sentenceId);
    // Works on a copy, so the table keeps its raw "|n" marks for callers of GetSentenceData.
    std::string text = s->text;
    eng::ReplaceAll(text, "|n", "\n");
    return text;
}

const LocalizationSentence* Localization::GetSentenceData(std::string_view sentenceId) {
    const Localization& self = instance();
    if (!self.currentDictionary_) {
        eng::Log::Error("Call SetLanguage() first!");
        return nullptr;
    }
    return self.currentDictionary_->GetSentenceData(sentenceId);
}

const std::unordered_map<std::string, const LocalizationSentence*>& Localization::GetSentences() {
    // The function returns a reference, so the case without a dictionary needs an empty map that
    // outlives the call.
    static const std::unordered_map<std::string, const LocalizationSentence*> none;
    const Localization& self = instance();
    return self.currentDictionary_ ? self.currentDictionary_->GetSentences() : none;
}

// ---- Localization: markup ----

std::string Localization::SpriteTag(std::string_view name) { return "<sprite name=\"" + std::string(name) + "\">"; }

void Localization::UseGlyphSprites() {
    eng::SpriteAsset::SetDefault(eng::SpriteAsset::FromCollection(eng::SpriteCollection::Load(GLYPH_COLLECTION)));
}

// The sentence ID goes along as the context, since some glyph rules depend on it. A missing
// sentence yields its ID, which is then expanded like any other text.
std::string Localization::GetParsedSentence(std::string_view sentenceId, int playerId,
                                            bool showPlayersIconsOnButtonsIcons) {
    return ParseText(GetSentence(sentenceId), sentenceId, playerId, showPlayersIconsOnButtonsIcons);
}

// The order of the passes matters. References come first, so colour runs, glyphs and sprites
// inside an inserted sentence are expanded too. Brackets are handled before the "((name))"
// sprites.
std::string Localization::ParseText(std::string text, std::string_view contextId, int playerId,
                                    bool showPlayersIconsOnButtonsIcons) {
    // References, one level deep: one pass over the text, so a reference inside an inserted sentence is
    // left as written.
    text = ExpandReferences(text);

    // Colour runs: #RRGGBB text ##.
    text = ExpandColourOpenings(text);
    eng::ReplaceAll(text, "##", "</color>");

    // Button glyphs: "[Action]", the action holding no bracket; a "[" without "]" and "[]" stay as text.
    // One pass, each distinct action translated once.
    {
        // On touch play every action in "MENU_SKIP" turns into nothing, while the words around it
        // stay.
        const bool skipOnTouch = TouchPlay() && contextId == "MENU_SKIP";
        // The transparent comparison lets a string_view be looked up without building a string
        // first.
        std::map<std::string, std::string, std::less<>> glyphs;
        std::string out;
        std::size_t last = 0;
        std::size_t open = text.find('[');
        std::size_t close = std::string::npos;
        while (open != std::string::npos) {
            const std::size_t next = text.find('[', open + 1);
            // The last "]" found is kept while it still lies beyond the open bracket, so a text
            // with many "[" is not searched again from each of them.
            if (close == std::string::npos || close <= open) close = text.find(']', open + 1);
            // With no "]" left in the text, none of the later "[" can close either, so the scan
            // ends.
            if (close == std::string::npos) break;
            // Only the innermost bracket counts. In "[a[b]" the first open is 0, next is 2 and
            // close is 4, so the first "[" stays text. The second one then takes "b" as its
            // action.
            if (close != open + 1 && (next == std::string::npos || close < next)) {
                const std::string_view action = std::string_view(text).substr(open + 1, close - open - 1);
                auto it = glyphs.find(action);
                if (it == glyphs.end()) {
                    std::string glyph =
                        skipOnTouch ? std::string()
                                    : TranslateAction(contextId, action, playerId, showPlayersIconsOnButtonsIcons);
                    it = glyphs.emplace(std::string(action), std::move(glyph)).first;
                }
                out.append(text, last, open - last);
                out += it->second;
                last = close + 1;
            }
            open = next;
        }
        // last is 0 only when no action was replaced, and then the text is kept without a copy.
        if (last > 0) {
            out.append(text, last, std::string::npos);
            text = std::move(out);
        }
    }

    // Sprites: ((name)).
    eng::ReplaceAll(text, "((", "<sprite name=\"");
    eng::ReplaceAll(text, "))", "\">");
    return text;
}

// Counts the slots that slotSource reports. Without a source the count is 0, which TranslateAction
// takes as the front end.
int Localization::GetPlayerCount_HUMAN() {
    int n = 0;
    for (const auto& s : Slots())
        if (s.human) ++n;
    return n;
}

// Builds one run of glyphs for each slot that qualifies and joins them in slot order. For each
// slot it first settles the device, then turns each part of the action into a glyph. The result is
// empty when no slot qualifies.
std::string Localization::TranslateAction(std::string_view sentenceId, std::string_view action, int playerId,
                                          bool showPlayersIconsOnButtonsIcons) {
    using CH = LocalizationSlot::CHARACTER;
    const int humans = GetPlayerCount_HUMAN();
    bool heavy = Contains(sentenceId, "_QUAB");
    // An ID containing "NEL_05" is never agile: "X_ORVANEL_05" matches the first test but is ruled
    // out by the last.
    bool agile =
        (Contains(sentenceId, "_ORVANEL") || Contains(sentenceId, "THROW_AIM_")) && !Contains(sentenceId, "NEL_05");
    if (sentenceId == "WIKI_ORVANEL_04_DESC") heavy = agile = false;
    const bool perPlayerIcons = showPlayersIconsOnButtonsIcons && humans >= 2;
    const bool touch = TouchPlay();
    const bool joystick = AnyJoystickConnected();
    const bool combined = Contains(action, "+");
    const std::vector<std::string> parts = SplitPlus(action);

    // With fewer than two humans the icon names the hero a move belongs to, and only when the slot
    // plays another character. With two or more it names the player, so slot 1 gives "P2".
    auto singleIcon = [&](const LocalizationSlot& slot, int number) -> std::string {
        if (humans < 2) {
            if (heavy && slot.character != CH::QUAB) return SpriteTag("quabIcon");
            if (agile && slot.character != CH::ORVANEL) return SpriteTag("orvanelIcon");
            return {};
        }
        return SpriteTag("P" + std::to_string(number));
    };

    // In the front end no slot is human yet: a prompt that names its player (hero selection's, the first
    // player's) shows that player's control rather than nothing.
    const int frontEndPlayer = humans == 0 ? playerId : -1;

    std::string result;
    for (const LocalizationSlot& slot : Slots()) {
        if (perPlayerIcons && ((heavy && slot.character != CH::QUAB) || (agile && slot.character != CH::ORVANEL)))
            continue;
        if (!slot.human && slot.id != frontEndPlayer) continue;
        // playerId -1 lets each human slot through; otherwise one slot remains. With no human and
        // playerId 0, frontEndPlayer is 0 and slot 0 passes both tests.
        if (playerId >= 0 && slot.id != playerId) continue;

        std::string text;
        if (combined) text += "<nobr>" + SpriteTag("groupBegin");
        const int number = std::clamp(slot.id + 1, 1, 4);
        // The device is chosen in a fixed order: the controller last used, then the one given to
        // the slot at hero selection, then the keyboard under the conditions below. It can still
        // be null after that.
        eng::InputPlayer* inputPlayer = eng::Input::IsReady() ? eng::Input::Player(slot.id) : nullptr;
        const eng::Controller* device = inputPlayer ? inputPlayer->lastActiveController() : nullptr;
        if (!device) device = slot.inputController;
        // On a desktop without pads a player who has not pressed anything yet plays on the keyboard.
        if (!device && !touch && !joystick && inputPlayer && inputPlayer->hasKeyboard())
            device = eng::Input::KeyboardController();
        const bool keyboard = device && device->type() == eng::ControllerType::Keyboard;

        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) text += SpriteTag("groupPlus");
            std::string name = parts[i];
            eng::Color colour = eng::Color::white();
            if (Game::IS_CAB) {
                // With IS_CAB set, a label replaces the action name in every later step for this
                // part. An empty label keeps the name, but the colour is taken either way.
                auto [c, label] = Game::GetActionCabBtn(name, slot.id);
                colour = c;
                if (!label.empty()) name = label;
            }
            std::string glyph;
            // Touch glyphs also serve when no joystick is connected and the device is not a
            // keyboard, which includes having no device.
            if (touch || (!joystick && !keyboard)) {
                glyph = MobileAction(name);
            } else if (!device) {
                glyph.clear();
            } else if (Contains(FirstTemplateUpper(device), "UNKNOWN")) {
                // A device whose first template contains "UNKNOWN" skips the binding lookup and
                // shows the sprite named after the action.
                glyph = GetActionSprite(name, device, colour, false);
            } else {
                // The binding with the lowest index over the device's enabled maps, whichever map lists it.
                std::optional<eng::ActionBinding> first;
                if (inputPlayer) first = Utils::GetFirstIndexElementMapWithAction(*inputPlayer, device, name, true);
                if (first) {
                    // The device goes along so the glyph family (pad make) is shown, not a bare name.
                    glyph = GetActionSprite(first->elementName, device, colour, false);
                } else if (auto b = GetElementFromDescriptiveAction(slot.id, device, name)) {
                    glyph = GetActionSprite(b->elementName, b->mapCategoryId == 2 ? nullptr : device, colour, false);
                } else {
                    // No binding was found under the action's name or its descriptive names, so
                    // the glyph is named after the action itself, with a "Controller_" or
                    // "Keyboard_" prefix.
                    glyph = GetActionSprite(name, device, colour, true);
                }
            }
            text += glyph;
            // A single action gets its player or hero icon right after the glyph. A combined one
            // gets only a space here and a single icon after the whole group.
            if (showPlayersIconsOnButtonsIcons) {
                if (combined) text += " ";
                else text += singleIcon(slot, number);
            }
        }
        if (combined) {
            text += SpriteTag("groupEnd") + "</nobr>";
            if (showPlayersIconsOnButtonsIcons) text += singleIcon(slot, number);
        }
        result += text;
    }
    return result;
}

std::string Localization::MobileAction(std::string_view action) {
    const std::string a = eng::Lower(action);
    if (a == "move" || a == "movealtx") return SpriteTag("Mobile_Move");
    if (a == "run") return SpriteTag("Mobile_Run");
    if (a == "attack0" || a == "brake") return SpriteTag("Green");
    if (a == "attack1" || a == "fire") return SpriteTag("Blue");
    if (a == "grab" || a == "gas") return SpriteTag("Yellow");
    if (a == "block") return SpriteTag("Red");
    // Uses the name as passed in, not the lowered copy, so an unlisted action keeps its spelling
    // in the sprite name.
    return SpriteTag(action);
}

std::string Localization::GetActionSprite(std::string_view action, const eng::Controller* controller, eng::Color colour,
                                          bool custom) {
    const bool joystick = AnyJoystickConnected();
    // A controller other than a keyboard yields no sprite at all while no joystick counts as
    // connected.
    if (controller && controller->type() != eng::ControllerType::Keyboard && !joystick) return {};
    std::string prefix;
    if (!custom || Game::IS_CAB) {
        if (controller) {
            if (Contains(FirstTemplateUpper(controller), "XBOX") || Contains(Upper(controller->name()), "XINPUT"))
                prefix = "Xbox_";
            else if (Contains(Upper(controller->name()), "SONY")) prefix = "Ps_";
        }
        // Touch play overrides the make of the pad. The cabinet prefix is put in front of whatever
        // was chosen, so "A" can end as "CAB_Xbox_A".
        if (TouchPlay()) prefix = "Mobile_";
    } else {
        prefix = controller && controller->type() != eng::ControllerType::Keyboard ? "Controller_" : "Keyboard_";
    }
    if (Game::IS_CAB) prefix = "CAB_" + prefix;
    std::string tag = SpriteTag(prefix + std::string(action));
    if (Game::IS_CAB) {
        // Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 gives 127.5 + 0.5 =
        // 128, written as "80". The clamp holds each channel to two digits, so eight digits and
        // the terminator fill the buffer exactly.
        auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        char hex[9];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b),
                      byte(colour.a));
        // Removes the closing ">" of the finished tag so the colour attribute can be added inside
        // it.
        tag.pop_back();
        tag += " color=#" + std::string(hex) + " >";
    }
    return tag;
}

// Finds the first action whose negative or positive name equals the text, then the binding for
// that same pole. If the action is bound only at its other pole on this controller, there is no
// result.
std::optional<eng::ActionBinding> Localization::GetElementFromDescriptiveAction(int playerId,
                                                                                const eng::Controller* controller,
                                                                                std::string_view text) {
    if (!eng::Input::IsReady()) return std::nullopt;
    const eng::ActionInfo* found = nullptr;
    for (const auto& a : eng::Input::Actions()) {
        if (a.negativeName == text || a.positiveName == text) {
            found = &a;
            break;
        }
    }
    eng::InputPlayer* p = eng::Input::Player(playerId);
    if (!found || !p) return std::nullopt;
    std::vector<eng::ActionBinding> bindings;
    p->BindingsOf(found->id, controller, true, bindings);
    // The pole whose descriptive name is the text is the binding we want.
    for (const auto& b : bindings) {
        const std::string& poleName = b.pole == eng::Pole::Negative ? found->negativeName : found->positiveName;
        if (poleName == text) return b;
    }
    return std::nullopt;
}

// ---- Voice-over ----

Localization::VOICELANG Localization::CurrentVoiceLang() { return instance().currentVoiceLang_; }

// The new language must be stored first, because UnloadVoices reads it to decide which banks to
// load.
void Localization::SetVoiceLanguage(VOICELANG lang) {
    instance().currentVoiceLang_ = lang;
    UnloadVoices();
}

// Does more than unload: it drops the dialogue banks of all four languages, then loads the whole
// set for the current one. Without audio it changes nothing.
void Localization::UnloadVoices() {
    const VOICELANG current = instance().currentVoiceLang_;
    const bool audio = eng::Audio::IsInitialized();
    for (const char* base : localizedBankNames()) {
        for (VOICELANG l : {VOICELANG::ENG, VOICELANG::ITA, VOICELANG::DEU, VOICELANG::ESP}) {
            const std::string bank = std::string(base) + "_" + std::string(VoiceLangName(l));
            if (audio && eng::Audio::IsBankLoaded(bank)) eng::Audio::UnloadBank(bank);
        }
    }
    if (!audio) return;
    for (const char* base : localizedBankNames())
        eng::Audio::LoadBank(std::string(base) + "_" + std::string(VoiceLangName(current)), false);
}

// Switches the language with its full bank set, then loads the named bank and waits for sample
// data. The bank is given without its language suffix. An empty name skips only this last step, as
// the language has already changed.
void Localization::SetVoiceLanguage(VOICELANG lang, std::string_view bank) {
    SetVoiceLanguage(lang);
    const std::string langName(VoiceLangName(lang));
    if (bank.empty()) {
        eng::Log::Warning("LANGUAGE: " + langName + " - NO BANK LOADED.");
        return;
    }
    if (!eng::Audio::IsInitialized()) return;
    eng::Audio::LoadBank(std::string(bank) + "_" + langName, true);
    eng::Audio::WaitForSampleData();
    eng::Log::Info("LANGUAGE: " + langName + " - BANK " + std::string(bank) + " LOADED!");
}

}  // namespace zot
