// Sentence tables of the text languages, lookups by ID in the current language, and the expansion of a
// sentence's markup into rich text: references to other sentences, colour runs, button glyphs for the
// device of each player, named sprites and line breaks. Also keeps the voice-over language and swaps
// the dialogue banks to match. A missing ID always reads as the ID itself.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "engine/input/InputMap.h"

namespace eng {
class Controller;
}

namespace zot {

// One sentence of a table: <Sentence ID="..." Description="..." Character="...">text</Sentence>.
struct LocalizationSentence {
    std::string ID;
    std::string description;  // a note for translators
    std::string character;    // key of the speaking character, read by the subtitles
    std::string text;
};

// One language's table, as read from its XML document.
class LocalizationDictionary {
public:
    std::vector<LocalizationSentence> sentenceArray;

    // Indexes the sentences by ID; a later duplicate replaces an earlier one.
    void Initialize();
    // The raw text (markup untouched), empty when the table lacks the ID.
    std::string GetSentence(std::string_view id) const;
    const LocalizationSentence* GetSentenceData(std::string_view id) const;
    bool HasSentence(std::string_view id) const;
    const std::unordered_map<std::string, const LocalizationSentence*>& GetSentences() const {
        return sentenceDictionary_;
    }

private:
    std::unordered_map<std::string, const LocalizationSentence*> sentenceDictionary_;
};

// What the glyph choice needs to know about a player slot. The player table fills these in through
// Localization::slotSource; without a source every slot is an empty computer slot.
struct LocalizationSlot {
    enum class CHARACTER { NONE = 0, AUTO = 1, QUAB = 2, ORVANEL = 3, QUAB_ALT = 4, ORVANEL_ALT = 5 };
    int id = 0;
    bool human = false;
    CHARACTER character = CHARACTER::NONE;
    eng::Controller* inputController = nullptr;  // the device hero selection gave the slot
};

class Localization {
public:
    enum class VOICELANG { ENG = 0, ITA = 1, DEU = 2, ESP = 3 };
    using LOCALIZATION_EVENT = eng::Event<>;

    // Text language codes in the order of the language option.
    static constexpr std::array<const char*, 10> kLanguageCodes = {"eng", "ita", "ger", "spa", "fre",
                                                                   "hun", "bra", "nld", "chn", "jap"};
    static const std::array<const char*, 11>& localizedBankNames();
    static std::string_view VoiceLangName(VOICELANG lang);

    // The single instance, created on first use with English loaded; Empty drops it.
    static Localization& instance();
    static void Empty();
    // Whether the instance exists now (asking never creates it): components that leave on teardown
    // unsubscribe only from a living instance.
    static bool exists();

    static const std::string& currentLangID();
    // Loads the table of `langID` when it is not loaded yet (or when `reload`), then makes it current and
    // raises OnLanguageChanged. A missing or broken table logs and leaves the language as it was.
    static bool SetLanguage(std::string_view langID, bool reload = false);
    // The language the options chose (English when the options have none or an unknown value).
    static bool SetLanguageFromOptions();
    // Parses a table from text and stores it under the code (replacing one loaded before) without making
    // it current; tools and tests feed tables this way.
    static bool LoadDictionary(std::string_view langID, std::string_view xml);
    // Parses a table document; none (logged) when the text is not one.
    static std::unique_ptr<LocalizationDictionary> LoadFromString(std::string_view xml);

    // The sentence with "|n" as line breaks, or the ID itself when the current table lacks it.
    static std::string GetSentence(std::string_view sentenceId);
    static const LocalizationSentence* GetSentenceData(std::string_view sentenceId);
    static const std::unordered_map<std::string, const LocalizationSentence*>& GetSentences();

    // The sentence with its markup expanded into rich text. playerId -1: every human slot.
    static std::string GetParsedSentence(std::string_view sentenceId, int playerId = -1,
                                         bool showPlayersIconsOnButtonsIcons = false);
    // Expands any text (not a sentence ID) the same way, `contextId` standing for the sentence ID in the
    // rules that depend on it.
    static std::string ParseText(std::string text, std::string_view contextId, int playerId = -1,
                                 bool showPlayersIconsOnButtonsIcons = false);
    // The glyphs of one bracketed action ("Attack0", "Grab+Attack1").
    static std::string TranslateAction(std::string_view sentenceId, std::string_view action, int playerId,
                                       bool showPlayersIconsOnButtonsIcons);
    static std::string MobileAction(std::string_view action);
    static std::string GetActionSprite(std::string_view action, const eng::Controller* controller, eng::Color colour,
                                       bool custom);
    static std::optional<eng::ActionBinding> GetElementFromDescriptiveAction(int playerId,
                                                                             const eng::Controller* controller,
                                                                             std::string_view text);
    // `<sprite name="NAME">`.
    static std::string SpriteTag(std::string_view name);
    // The sprite collection the glyph tags name: key caps by the keys' prompt names, pad buttons (plain
    // and with the "Xbox_" and "Ps_" prefixes), the touch buttons, the group marks and the player icons.
    static constexpr const char* GLYPH_COLLECTION = "button_glyphs";
    // Makes that collection the sprites every text draws its tags with, unless it names its own.
    static void UseGlyphSprites();

    static LOCALIZATION_EVENT& OnLanguageChanged();

    // Voice-over language and its dialogue banks.
    static VOICELANG CurrentVoiceLang();
    static void SetVoiceLanguage(VOICELANG lang);
    static void SetVoiceLanguage(VOICELANG lang, std::string_view bank);
    static void UnloadVoices();

    // Player slots as the glyph choice sees them (the player table installs this).
    static inline std::function<std::array<LocalizationSlot, 4>()> slotSource;
    static int GetPlayerCount_HUMAN();

private:
    std::map<std::string, std::unique_ptr<LocalizationDictionary>, std::less<>> dictionaries_;
    LocalizationDictionary* currentDictionary_ = nullptr;
    std::string currentLangID_;
    VOICELANG currentVoiceLang_ = VOICELANG::ENG;
    LOCALIZATION_EVENT onLanguageChanged_;
};

}  // namespace zot
