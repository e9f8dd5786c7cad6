// The settings documents as a whole: the XML form of each (golden texts, round trips, the shipped
// defaults), the load rule by version, first run, write-back of every key, and what happens to a saved
// text that does not read or a missing application object.
#include "game/save/SaveTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Resources.h"
#include "game/save/CharacterSkinSetsLibrary.h"
#include "game/save/GameConfig.h"
#include "game/save/KeyboardRemap.h"
#include "game/save/Options.h"

using zot::CharacterSkinSetsLibrary;
using zot::GameConfig;
using zot::KeyboardRemap;
using zot::Options;
using zot::Serializer;
using zot::UserSaveObject;

namespace {

// Takes four kinds of settings document through text, store and memory, on the fixture's fresh
// temporary folder. The Golden builders make documents whose text must equal the files in the
// golden folder, and the tests that call Serializer directly need no save manager. The loader
// tests depend on order: the store is filled first, StartManager then copies the stored texts into
// its cache, and instance() builds the document from that cache. A loaded document stays cached,
// so a test that wants a second load calls Empty() in between. The last two tests leave the
// documents and check the Serializer's plain text files in the same folder.
class SaveDocuments : public test::SaveFixture {};

// The documents of the golden files, built field by field.
GameConfig GoldenGameConfig() {
    // A value changed here has to change in the golden GameConfig.xml as well, since the whole
    // text is compared.
    GameConfig g;
    g.version = 4;
    g.lastPlayedLevel = "L2";
    GameConfig::Level l1;
    l1.ID = "L1";
    l1.sceneName = "LVL_TESTBED";
    l1.unlocked = true;
    l1.nextLevelID = "L2";
    l1.jumpDirectly = true;
    l1.wonInHardMode = true;
    l1.checkpoints = {{0, true, "TR_START"}, {1, false, "TR_BRIDGE"}};
    GameConfig::Level l2;
    l2.ID = "L2";
    l2.sceneName = "LVL_CAMERA_draft";
    l2.leaderboard = true;  // no next level: the attribute is left out; no checkpoints: an empty wrapper
    g.levels = {l1, l2};
    g.firstPlay = false;
    // The second flag has an empty text on purpose: it must survive the trip as a flag with an
    // empty value and not disappear.
    g.flags = {{"NO_HITS_SUPERMARKET_1", "false"}, {"SEEN_INTRO", ""}};
    GameConfig::AttackGroupData quab;
    quab.character = "Quab";
    // The ampersand has to be escaped in the XML and come back as a plain character. The space
    // before Punch3 is part of the string and must be kept as well.
    quab.attacks = {{"PUNCH", "Punch1,Punch2, Punch3", true}, {"KICK & RUN", "Kick", false}};
    g.attackGroups = {quab};
    return g;
}

Options GoldenOptions() {
    using namespace zot;
    Options o;
    o.version = 5;
    // The constructor takes the comma-separated list and a zero-based index into it, so 2 selects
    // GER here.
    o.language = std::make_unique<OptionsEnum_LANGUAGE>("ENG,ITA,GER", 2);
    o.language_voiceover = std::make_unique<OptionsEnum_VOICEOVER>("ENG,ITA", 1);
    o.language_voiceover->firstRun = false;
    o.subtitles = std::make_unique<OptionsEnum_TOGGLE>("OFF,ON", 0);
    o.difficultyLevel = std::make_unique<OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", 2);
    o.whiteFlash = std::make_unique<OptionsEnum_TOGGLE>("OFF,ON", 1);
    o.hitStop = std::make_unique<OptionsEnum_TOGGLE>("OFF,ON", 0);
    o.vibration = std::make_unique<OptionsEnum_TOGGLE>("", 1);  // no value list: "values" is left out
    o.resolution = std::make_unique<OptionsResolution>(1920, 1080);
    o.fullscreen = std::make_unique<OptionsEnum_TOGGLE>("OFF,ON", 1);
    o.invertY = std::make_unique<OptionsEnum_TOGGLE>("OFF,ON", 1);
    // The fields are set directly, not through Add(), so no clamping takes part in building the
    // document.
    auto volume = [](float min, float max, float value) {
        auto f = std::make_unique<OptionsEnum_FLOAT>();
        f->min = min;
        f->max = max;
        f->valueFloat = value;
        return f;
    };
    // 0.1 has no exact binary form. The written text must still read back to the very same float,
    // which the field test checks with plain equality.
    o.musicVolume = volume(-10, 100, 0.1f);
    o.sfxVolume = volume(0, 100, 33.5f);
    o.voVolume = volume(0, 1000, 100);
    o.jb_musicVolume = volume(0, 100, 75);
    o.jb_sfxVolume = volume(0, 100, 0);
    // jb_mode stays none and is not written.
    return o;
}

KeyboardRemap GoldenKeyboardRemap() {
    // Keys not set below keep the constructor's -1, which counts as not assigned by the user.
    // moveLeft is such a key and the field test relies on it.
    KeyboardRemap k;
    k.version = 2;
    k.player1.moveRight.keyCodeInt = 275;
    k.player1.attack0.keyCodeInt = 107;
    k.player1.run.keyCodeInt = 304;
    k.player1.switchPlayer.keyCodeInt = 9;
    // 257 must read back as eng::KeyCode::Keypad1, which ties the stored number to the engine's
    // key codes.
    k.player2.attack0.keyCodeInt = 257;
    return k;
}

CharacterSkinSetsLibrary GoldenSkins() {
    CharacterSkinSetsLibrary lib;
    lib.version = 1;
    zot::CharacterSkinSet quab;
    quab.ID = "Quab";
    zot::CharacterSkinSetElement shirt;
    shirt.ID = "SHIRT";
    shirt.INDEX = "1";
    // The strings are INDEX, R, G, B and A in that order. The numbers are held as text, so "0.25"
    // is written as it stands.
    shirt.colors = {{"0", "1", "0", "0", "1"}, {"1", "0.25", "0.5", "0.75", ""}};  // an empty A is left out
    zot::CharacterSkinSetElement hat;
    hat.ID = "HAT";
    hat.INDEX = "0";
    quab.elements = {shirt, hat};
    // A set without elements covers the empty list inside a library.
    zot::CharacterSkinSet orvanel;
    orvanel.ID = "Orvanel";
    lib.sets = {quab, orvanel};
    return lib;
}

// Two comparisons share each golden text. The first takes a document built in code and catches a
// change in the writer, the second parses the golden text and writes it again, and so catches a
// value the reader drops or alters.
TEST_F(SaveDocuments, EachDocumentWritesItsGoldenTextAndReadsItBackUnchanged) {
    struct Case {
        const char* file;
        std::string written;
        std::function<std::string(const std::string&)> roundTrip;
    };
    // The null pointer only carries the document type into the generic lambda and is not
    // dereferenced. The lambda it returns fits one std::function signature, which lets different
    // document types share a single table.
    auto trip = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return [](const std::string& text) {
            auto doc = Serializer::FromString<T>(text);
            // The marker turns a text that does not parse into an ordinary mismatch, with no
            // access through an empty result.
            return doc ? Serializer::ToString(*doc) : std::string("<unreadable>");
        };
    };
    const Case cases[] = {
        {"GameConfig.xml", Serializer::ToString(GoldenGameConfig()), trip(static_cast<GameConfig*>(nullptr))},
        {"Options.xml", Serializer::ToString(GoldenOptions()), trip(static_cast<Options*>(nullptr))},
        {"KeyboardRemap.xml", Serializer::ToString(GoldenKeyboardRemap()), trip(static_cast<KeyboardRemap*>(nullptr))},
        {"CharacterSkinSetsLibrary.xml", Serializer::ToString(GoldenSkins()),
         trip(static_cast<CharacterSkinSetsLibrary*>(nullptr))},
    };
    for (const Case& c : cases) {
        // Golden() gives an empty string for a file it cannot open, so the assertion names the
        // missing file before any long text difference is printed.
        const std::string golden = Golden(c.file);
        ASSERT_FALSE(golden.empty()) << c.file;
        EXPECT_EQ(c.written, golden) << c.file;
        EXPECT_EQ(c.roundTrip(golden), golden) << c.file;
    }
}

// Load, save, load, save: the second text must be the first. A field whose empty or odd value is
// written in a form that reads back as something else fails here.
TEST_F(SaveDocuments, WhatIsLoadedAndSavedAgainReadsBackTheSame) {
    // An unreadable text gives nullopt, which keeps it apart from a document that was written as
    // an empty string.
    auto resave = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return [](const std::string& text) -> std::optional<std::string> {
            auto doc = Serializer::FromString<T>(text);
            if (!doc) return std::nullopt;
            return Serializer::ToString(*doc);
        };
    };
    // A missing resource becomes an empty text, which the assertion in the loop reports under the
    // name of its case.
    auto shipped = [](const char* key) {
        auto resource = eng::Resources::Load<eng::TextResource>(std::string("Settings/") + key);
        return resource ? resource->text : std::string();
    };
    struct Case {
        const char* name;
        std::function<std::optional<std::string>(const std::string&)> resave;
        std::string text;
    };
    const auto gameConfig = resave(static_cast<GameConfig*>(nullptr));
    const auto options = resave(static_cast<Options*>(nullptr));
    const auto remap = resave(static_cast<KeyboardRemap*>(nullptr));
    const auto skins = resave(static_cast<CharacterSkinSetsLibrary*>(nullptr));
    // The odd cases mix values that are no numbers or booleans, empty and absent attributes, and
    // missing elements. 99999999999, for instance, is beyond a 32-bit int and " 7 " has spaces
    // around its digit. What each one turns into is not asserted here, only that the result no
    // longer changes after the first pass.
    const Case cases[] = {
        {"progress golden", gameConfig, Golden("GameConfig.xml")},
        {"progress shipped", gameConfig, shipped("GAMECONFIG_MOBILE")},
        {"progress, empty checkpoint name", gameConfig,
         "<GameConfig version=\"3\"><Level ID=\"L\"><Checkpoints><LevelCheckpoint ID=\"0\" name=\"\" />"
         "<LevelCheckpoint ID=\"1\" /></Checkpoints></Level></GameConfig>"},
        {"progress, odd texts", gameConfig,
         "<GameConfig version=\"x\" LastPlayedLevel=\"a&amp;b&lt;&quot;\"><Level unlocked=\"maybe\" />"
         "<Flag ID=\"\">  </Flag><Flag ID=\"T\">tab\there</Flag><Flag>&#x1F600;</Flag>"
         "<AttackGroup><Attack names=\",,\" used=\"1\" /></AttackGroup><FirstPlay>0</FirstPlay></GameConfig>"},
        {"options golden", options, Golden("Options.xml")},
        {"options shipped", options, shipped("OPTIONS")},
        {"options, odd values", options,
         "<Options><Language values=\"\">nine</Language><Language_Voiceover firstRun=\"no\" />"
         "<MusicVolume min=\"NaN\" max=\"INF\">-0</MusicVolume><Resolution width=\"-1\" />"
         "<JukeBox_Mode values=\"A,,B,\">-3</JukeBox_Mode></Options>"},
        {"remap golden", remap, Golden("KeyboardRemap.xml")},
        {"remap shipped", remap, shipped("KEYBOARDREMAP")},
        {"remap, half a document", remap,
         "<KeyboardRemap version=\"2\"><Player1><Attack0>99999999999</Attack0><Run> 7 </Run></Player1>"
         "</KeyboardRemap>"},
        {"skins golden", skins, Golden("CharacterSkinSetsLibrary.xml")},
        {"skins shipped", skins, shipped("CHARACTERS_SKINS")},
        {"skins, empty parts", skins,
         "<CharacterSkinSetsLibrary><CharacterSkinSet ID=\"\"><CharacterSkinSetElement INDEX=\"\">"
         "<CharacterSkinSetElementColor R=\"\" A=\"x\" /></CharacterSkinSetElement></CharacterSkinSet>"
         "</CharacterSkinSetsLibrary>"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.text.empty()) << c.name;
        const std::optional<std::string> first = c.resave(c.text);
        ASSERT_TRUE(first) << c.name;
        // The comparison is with the first written text, not with the input, because odd input may
        // be normalised once. If the second pass cannot read the text, its nullopt differs from
        // the first result and fails as well.
        EXPECT_EQ(c.resave(*first), first) << c.name;
    }
}

TEST_F(SaveDocuments, GoldenTextsReadIntoTheRightFields) {
    // These checks look at single fields, so a failure points at the field and not at a difference
    // between two whole texts.
    auto g = Serializer::FromString<GameConfig>(Golden("GameConfig.xml"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->version, 4);
    EXPECT_EQ(g->lastPlayedLevel, "L2");
    ASSERT_EQ(g->levels.size(), 2u);
    // The golden text has no such attribute for this level, and its absence must read as the empty
    // string that caused it to be left out.
    EXPECT_EQ(g->levels[1].nextLevelID, "");
    EXPECT_TRUE(g->levels[1].checkpoints.empty());
    EXPECT_EQ(g->levels[0].checkpoints[1].name, "TR_BRIDGE");
    EXPECT_FALSE(g->firstPlay);
    EXPECT_EQ(g->flags[1].val, "");
    EXPECT_EQ(g->attackGroups[0].attacks[1].ID, "KICK & RUN");

    auto o = Serializer::FromString<Options>(Golden("Options.xml"));
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->jb_mode) << "an option the text lacks stays none";
    // The text stores the index 2, and the third entry of "ENG,ITA,GER" is GER.
    EXPECT_EQ(o->language->valueString(), "GER");
    EXPECT_FALSE(o->language_voiceover->firstRun);
    EXPECT_EQ(o->musicVolume->valueFloat, 0.1f);
    EXPECT_EQ(o->musicVolume->min, -10.0f);
    EXPECT_EQ(o->resolution->width, 1920);
    EXPECT_TRUE(o->invertY->boolValue());
    EXPECT_EQ(o->vibration->valuesString, "");

    auto k = Serializer::FromString<KeyboardRemap>(Golden("KeyboardRemap.xml"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->player1.moveRight.keyCodeInt, 275);
    EXPECT_FALSE(k->player1.moveLeft.isUserAssigned());
    EXPECT_EQ(k->player2.attack0.keyCode(), eng::KeyCode::Keypad1);
}

TEST_F(SaveDocuments, ShippedDefaultsReadAsTheirDocumentsAndAreWrittenBackIdentically) {
    // The assertions return from this lambda only, so a document that fails does not stop the
    // checks of the ones after it.
    auto check = [](auto* tag, const char* key) {
        using T = std::remove_pointer_t<decltype(tag)>;
        auto resource = eng::Resources::Load<eng::TextResource>(std::string("Settings/") + key);
        ASSERT_TRUE(resource) << key;
        // Works on a copy so that line ends at the end of the file can be cut off. Everything
        // before them must match the written text byte for byte, so a shipped file has to be kept
        // in exactly the writer's layout.
        std::string text = resource->text;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        auto doc = Serializer::FromString<T>(text);
        ASSERT_TRUE(doc) << key;
        // The loader decides between a saved copy and the defaults by version, so each shipped
        // document has to state a positive one.
        EXPECT_GT(doc->version, 0) << key;
        EXPECT_EQ(Serializer::ToString(*doc), text) << key;
    };
    check(static_cast<Options*>(nullptr), "OPTIONS");
    check(static_cast<GameConfig*>(nullptr), "GAMECONFIG_MOBILE");
    check(static_cast<KeyboardRemap*>(nullptr), "KEYBOARDREMAP");
    check(static_cast<CharacterSkinSetsLibrary*>(nullptr), "CHARACTERS_SKINS");
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveDocuments, FirstRunGivesTheDefaultsMarkedAsNotFromSaveAndWritesNothing) {
    // The store is still empty here, so the manager has no text to offer and the document must
    // come from the shipped resource.
    StartManager();
    KeyboardRemap* k = KeyboardRemap::instance();
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->fromSave);
    EXPECT_EQ(k->player1.attack0.keyCodeInt, 103) << "the shipped binding G";
    // The same address twice shows that the second call returns the cached document and does not
    // load again.
    EXPECT_EQ(KeyboardRemap::instance(), k) << "loaded once";
    EXPECT_FALSE(store.HasKey("KEYBOARDREMAP"));

    // Dropping the cached document forces a second load. The batch count must still be 0 after it,
    // because loading alone may not start a save.
    KeyboardRemap::Empty();
    EXPECT_NE(KeyboardRemap::instance(), nullptr);
    EXPECT_EQ(saveBatches, 0);
}

TEST_F(SaveDocuments, ReadingADocumentTracesOneShortLineNotTheDocument) {
    StartManager();
    // This call does the reading whose trace is counted below, so it has to come first.
    ASSERT_TRUE(KeyboardRemap::instance());
    EXPECT_EQ(CountLogged("<Player1>"), 0) << "the bindings stay out of the output";
    EXPECT_EQ(CountLogged("KeyboardRemap: "), 1);
}

TEST_F(SaveDocuments, TheSavedCopyWinsUnlessTheDefaultsAreNewer) {
    auto defaults =
        Serializer::FromString<KeyboardRemap>(eng::Resources::Load<eng::TextResource>("Settings/KEYBOARDREMAP")->text);
    ASSERT_TRUE(defaults);
    // Taken from the shipped file and not written as a number, so the cases keep their meaning
    // when the defaults get a new version.
    const int current = defaults->version;
    struct Case {
        const char* name;
        int savedVersion;
        int expectedAttack0;
        int expectedVersion;
    };
    const Case cases[] = {
        {"equal", current, 50, current},
        {"higher", current + 1, 50, current + 1},
        {"lower: the defaults win and the keys are not kept", current - 1, 103, current},
    };
    for (const Case& c : cases) {
        // Only Player1's Attack0 is saved: whatever the copy lacks keeps the constructor's -1, even where
        // the defaults have a key.
        const std::string saved = "<KeyboardRemap version=\"" + std::to_string(c.savedVersion) +
                                  "\"><Player1><Attack0>50</Attack0></Player1><Extra>ignored</Extra></KeyboardRemap>";
        // The order matters: the manager copies the store when it starts, so the text must be
        // there before. Empty() then drops the document of the previous case, which instance()
        // would otherwise return again.
        store.SetString("KEYBOARDREMAP", saved);
        StartManager();
        KeyboardRemap::Empty();
        KeyboardRemap* k = KeyboardRemap::instance();
        // Expected even in the lower case, where every value comes from the defaults. The flag
        // says that a readable saved copy was found, not that its values won.
        EXPECT_TRUE(k->fromSave) << c.name;
        EXPECT_EQ(k->version, c.expectedVersion) << c.name;
        EXPECT_EQ(k->player1.attack0.keyCodeInt, c.expectedAttack0) << c.name;
        // With 50 the saved copy won, and as it has no moveRight the key stays at -1. With 103 the
        // defaults won, and their moveRight is 100.
        const int expectedRight = c.expectedAttack0 == 50 ? -1 : 100;
        EXPECT_EQ(k->player1.moveRight.keyCodeInt, expectedRight) << c.name;
    }
}

TEST_F(SaveDocuments, SavingOneDocumentRewritesEveryStoredKeyWithItsCachedText) {
    // Each key gets a text of its own, so a batch that mixed up two keys would show.
    for (const std::string& key : zot::SaveManager::StartupKeys()) store.SetString(key, "cached " + key);
    StartManager();
    // The manager already holds the first texts in its cache. Changing the store afterwards makes
    // a key that the batch skips visible, as it would still say "changed behind".
    for (const std::string& key : zot::SaveManager::StartupKeys()) store.SetString(key, "changed behind");

    // Every cached text is unreadable, so the documents come from the defaults and keep the old texts
    // aside; the remap is then saved.
    KeyboardRemap* k = KeyboardRemap::instance();
    k->player1.attack0.keyCodeInt = 120;
    EXPECT_TRUE(k->Save());
    EXPECT_EQ(saveBatches, 1);
    EXPECT_TRUE(lastBatchOk);
    // The saved document is the exception: its new text replaces the cached one before the batch
    // is written.
    EXPECT_EQ(store.GetString("KEYBOARDREMAP"), Serializer::ToString(*k));
    for (const char* key : {"CHARACTERS_SKINS", "OPTIONS", "GAMECONFIG_MOBILE"})
        EXPECT_EQ(store.GetString(key), std::string("cached ") + key) << key;

    // A fresh load finds the edited 120 and not the shipped 103, so the save also updated the text
    // the loader reads.
    KeyboardRemap::Empty();
    EXPECT_EQ(KeyboardRemap::instance()->player1.attack0.keyCodeInt, 120);

    // A store that refuses the write makes the save say so.
    eng::KeyValueStore::SimulateCrashBeforeRename(true);
    // The batch still reports its completion, now with false, so the count goes up to 2 although
    // nothing was stored.
    EXPECT_FALSE(KeyboardRemap::instance()->Save());
    EXPECT_EQ(saveBatches, 2);
    EXPECT_FALSE(lastBatchOk);
}

TEST_F(SaveDocuments, ASavedTextThatDoesNotReadIsKeptAsideAndTheDefaultsAreUsed) {
    // Four ways to be unreadable: no XML at all, a well-formed text with another document's root
    // element, a text cut off in the middle, and one with a document type declaration. The second
    // has version 9, which must not help it win, and the last is refused although its root element
    // has the right name.
    const char* texts[] = {"not xml at all <", "<Options version=\"9\" />", "<KeyboardRemap version=\"1\"><Player1>",
                           "<!DOCTYPE KeyboardRemap [<!ENTITY x \"y\">]><KeyboardRemap version=\"1\" />"};
    for (const char* text : texts) {
        store.SetString("KEYBOARDREMAP", text);
        // Clears what the previous text left behind, so the copy found below must have been made
        // in this round.
        store.DeleteKey("KEYBOARDREMAP_UNREADABLE");
        errors.clear();
        StartManager();
        KeyboardRemap::Empty();
        KeyboardRemap* k = KeyboardRemap::instance();
        // Differs from an older but readable copy, which is replaced by the defaults too and still
        // sets the flag.
        EXPECT_FALSE(k->fromSave) << text;
        EXPECT_EQ(k->player1.attack0.keyCodeInt, 103) << text;
        EXPECT_EQ(store.GetString("KEYBOARDREMAP_UNREADABLE"), text) << "kept, not lost";
        // Both keys hold the damaged text at this point: loading copies it aside but leaves the
        // original where it was.
        EXPECT_EQ(store.GetString("KEYBOARDREMAP"), text) << "nothing overwritten until the game saves";
        EXPECT_EQ(CountLogged("kept as \"KEYBOARDREMAP_UNREADABLE\""), 1) << text;
    }
}

TEST_F(SaveDocuments, ASavedValueThatDoesNotReadIsKeptAsideBeforeTheNextSaveWritesOverIt) {
    // The saved copy gets the same version as the defaults so that it wins the version rule. With
    // a lower one the defaults would replace it and the damaged key would not be seen.
    const int version =
        Serializer::FromString<KeyboardRemap>(eng::Resources::Load<eng::TextResource>("Settings/KEYBOARDREMAP")->text)
            ->version;
    // One key flipped by a bad sector: the document reads, the key does not.
    const std::string saved = "<KeyboardRemap version=\"" + std::to_string(version) +
                              "\"><Player1><Attack0>5O</Attack0><Block>51</Block></Player1></KeyboardRemap>";
    // Attack0 holds the digit 5 and the letter O, so it is no number, while Block is intact.
    store.SetString("KEYBOARDREMAP", saved);
    StartManager();
    KeyboardRemap* k = KeyboardRemap::instance();
    EXPECT_TRUE(k->fromSave);
    EXPECT_EQ(k->player1.block.keyCodeInt, 51) << "the readable values are kept";
    // The damaged key falls back to the constructor's -1, not to the shipped 103, just like a key
    // that the saved copy lacks.
    EXPECT_EQ(k->player1.attack0.keyCodeInt, -1);
    EXPECT_EQ(CountLogged("Saved \"KEYBOARDREMAP\" has 1 unreadable value(s): the text is kept as "
                          "\"KEYBOARDREMAP_UNREADABLE\""),
              1);
    // This save writes the document without the damaged value, so from here on the copy set aside
    // is the one place that still has the original text.
    EXPECT_TRUE(k->Save());
    EXPECT_NE(store.GetString("KEYBOARDREMAP"), saved);
    EXPECT_EQ(store.GetString("KEYBOARDREMAP_UNREADABLE"), saved) << "the damaged text outlives the save";
}

TEST_F(SaveDocuments, OptionIndexesOutsideTheirListAreTakenToTheNearestValueAndSaid) {
    auto o = Serializer::FromString<Options>(
        "<Options version=\"3\"><Language values=\"ENG,ITA,GER\">99</Language>"
        "<DifficultyLevel values=\"EASY,MEDIUM,HARD\">-5</DifficultyLevel>"
        "<Subtitles values=\"OFF,ON\">1</Subtitles></Options>");
    ASSERT_TRUE(o);
    // 99 lies beyond the three entries and is taken to the last index, 2. Below, -5 is taken to 0,
    // which is EASY.
    EXPECT_EQ(o->language->valueInt, 2);
    EXPECT_EQ(o->difficultyLevel->valueString(), "EASY");
    EXPECT_EQ(o->subtitles->valueInt, 1);
    EXPECT_EQ(CountLogged("Options: <Language> 99 is outside its 3 values; 2 is used"), 1);
    EXPECT_EQ(CountLogged("Options: <DifficultyLevel> -5 is outside its 3 values; 0 is used"), 1);
    // The total of two shows that the Subtitles index, which is within its list, gives no message.
    EXPECT_EQ(CountLogged("is outside its"), 2);
    const std::string written = Serializer::ToString(*o);
    // The corrected index is what gets written, so the next load of that text finds a value inside
    // the list.
    EXPECT_NE(written.find(">2</Language>"), std::string::npos) << written;
}

TEST_F(SaveDocuments, WithoutTheApplicationObjectTheDefaultsAreUsedAndTheErrorIsLogged) {
    // StartManager() is left out on purpose, and the fixture's SetUp has cleared any manager set
    // before.
    GameConfig* g = GameConfig::instance();
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->fromSave);
    // A list with levels shows that the shipped defaults were read, and not merely an empty
    // document created.
    EXPECT_FALSE(g->levels.empty());
    EXPECT_EQ(CountLogged(UserSaveObject::NO_MAIN_ERROR), 1);
    // Without a manager there is nowhere to write, and Save() says so through its result.
    EXPECT_FALSE(g->Save());
}

TEST_F(SaveDocuments, OptionsKeepNothingOfAnOlderCopyAndPutInASteppableSubtitlesToggle) {
    using zot::OptionsEnum_TOGGLE;
    // This text has no Subtitles on purpose, so the toggle found after Migrate() must have been
    // put in by it.
    auto defaults =
        Serializer::FromString<Options>("<Options version=\"3\"><Language values=\"ENG,ITA\">0</Language></Options>");
    auto old = Serializer::FromString<Options>(
        "<Options version=\"2\"><Language values=\"ENG,ITA\">1</Language>"
        "<Subtitles values=\"OFF,ON\">1</Subtitles></Options>");
    ASSERT_TRUE(defaults && old);
    // Called on the newer document with the older one as argument. The old language 1 is not taken
    // over, and the new toggle starts at 0 although the old copy had 1.
    defaults->Migrate(*old);
    EXPECT_EQ(defaults->language->valueInt, 0);
    ASSERT_TRUE(defaults->subtitles);
    EXPECT_EQ(defaults->subtitles->valueInt, 0);
    // Stepping from 0 to ON proves that the toggle came with a value list. Without one,
    // valueString() would have no name to give.
    defaults->subtitles->Next();
    EXPECT_EQ(defaults->subtitles->valueString(), "ON");

    // Through the loader: an older saved options document gives the shipped defaults.
    store.SetString("OPTIONS",
                    "<Options version=\"1\"><DifficultyLevel values=\"A,B,C\">2</DifficultyLevel></Options>");
    StartManager();
    Options* o = Options::instance();
    EXPECT_TRUE(o->fromSave);
    // The old copy had index 2 in a list of its own, so getting 1 with the name MEDIUM shows that
    // both the index and the list are the shipped ones.
    EXPECT_EQ(o->difficultyLevel->valueInt, 1);
    EXPECT_EQ(o->difficultyLevel->valueString(), "MEDIUM");
}

TEST_F(SaveDocuments, OptionValuesStepWrapAndClamp) {
    zot::OptionsEnum_JUKEBOXMODE mode("ONCE,LOOPSONG,LOOPLIST,SHUFFLE", 3);
    int changes = 0;
    mode.OnValueChange.Add([&](zot::OptionsEnum&) { ++changes; });
    // Starts at index 3, the last of four values, so one step has to wrap.
    mode.Next();
    EXPECT_EQ(mode.valueInt, 0) << "after the last value comes the first";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(mode.values().size(), 4u);

    // Assigned directly, so nothing corrects the index. valueString() has to cope with it and
    // gives an empty text.
    mode.valueInt = 7;  // a damaged save
    EXPECT_EQ(mode.valueString(), "");

    zot::OptionsEnum_FLOAT volume;
    volume.min = 0;
    volume.max = 100;
    volume.valueFloat = 150;  // out of range on load stays as loaded
    EXPECT_EQ(volume.valueInt(), 150);
    // 150 - 10 is 140, still above the maximum, so the result is clamped to 100. The value is
    // brought into range by the first change, not by the load.
    volume.Add(-10);
    EXPECT_EQ(volume.valueFloat, 100.0f);
    // 100 - 250.5 is -150.5, which is clamped to the minimum of 0.
    volume.Add(-250.5f);
    EXPECT_EQ(volume.valueFloat, 0.0f);
}

}  // namespace

namespace {

// Every regular file under a folder, as paths relative to it.
std::vector<std::string> FilesUnder(const std::filesystem::path& root) {
    // The folder must exist, as the directory iterator throws otherwise. The order in which it
    // visits entries is unspecified, so the list is sorted before it is compared, and
    // generic_string() gives forward slashes.
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(std::filesystem::relative(e.path(), root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(SaveDocuments, TextFilesAreWrittenWholeIntoAFolderTheyMakeAndReadBack) {
    const std::string dir = (folder / "notes" / "deep").string();
    // Neither "notes" nor "deep" exists yet, so the write has to make both levels.
    ASSERT_TRUE(Serializer::WriteFile(dir, "log", "first text, longer than the next"));
    ASSERT_TRUE(Serializer::WriteFile(dir, "log", "second", 7));
    // The second text is shorter, so a write that did not truncate the file would leave the tail
    // of the first one behind it.
    EXPECT_EQ(Serializer::ReadFile(dir, "log"), "second") << "a write replaces the whole content";
    ASSERT_TRUE(Serializer::WriteFile(dir, "empty", ""));
    EXPECT_EQ(Serializer::ReadFile(dir, "empty"), "");
    // The full list shows that ".txt" is added to each name and that no temporary file stays in
    // the folder.
    EXPECT_EQ(FilesUnder(folder / "notes"), (std::vector<std::string>{"deep/empty.txt", "deep/log.txt"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveDocuments, AFileNameThatWouldLeaveItsFolderOrAFailedWriteLogsAndGivesFalse) {
    const std::filesystem::path dir = folder / "files";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // cases use it as a folder.
    std::ofstream(folder / "plain") << "a file where a folder is asked for";
    struct Case {
        std::string path, name;
    };
    // Most cases have a bad name: a parent step, a separator of either kind, nothing at all, or a
    // zero byte. That last string needs its explicit length 3, or it would end after the "a". The
    // empty path must not lead to the file system root, and the final case has a good name whose
    // folder is a plain file.
    const std::vector<Case> cases = {
        {dir.string(), "../escaped"},
        {dir.string(), "sub/name"},
        {dir.string(), "..\\escaped"},
        {dir.string(), ".."},
        {dir.string(), ""},
        {"", "rootfile"},
        {dir.string(), std::string("a\0b", 3)},
        {(folder / "plain").string(), "inside"},
    };
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_FALSE(Serializer::WriteFile(c.path, c.name, "data")) << c.path << " / " << c.name;
        ASSERT_EQ(errors.size(), 1u) << c.name;
        // rfind with position 0 tests whether the message starts with this text.
        EXPECT_EQ(errors[0].rfind("File Write Error\n", 0), 0u) << errors[0];
        // Cleared again so that the error of the read is counted apart from the error of the
        // write.
        errors.clear();
        EXPECT_EQ(Serializer::ReadFile(c.path, c.name), "") << c.name;
        EXPECT_EQ(errors.size(), 1u) << c.name;
    }
    EXPECT_TRUE(FilesUnder(dir).empty());
    // This is where "../escaped" would have ended up, one level above the folder given.
    EXPECT_FALSE(std::filesystem::exists(folder / "escaped.txt"));
    EXPECT_FALSE(std::filesystem::exists("/rootfile.txt"));

    errors.clear();
    // The name is valid this time. The result is the same empty string that an empty file gives,
    // so the logged error is what tells the two apart.
    EXPECT_EQ(Serializer::ReadFile(dir.string(), "never_written"), "");
    EXPECT_EQ(errors.size(), 1u) << "a missing file is said, not thrown";
}

}  // namespace
