// Sentence tables and the markup they expand into: references, colours, glyphs per device and player
// count, sprites and line breaks; and the shipped tables themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/ContentPath.h"
#include "engine/core/GameObject.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Resources.h"
#include "engine/text/RichText.h"
#include "game/GameLevel.h"
#include "game/core/Game.h"
#include "game/localization/Localization.h"
#include "game/save/Options.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "support/EngineFixture.h"

namespace {

using zot::Localization;
using zot::LocalizationSlot;
using CH = LocalizationSlot::CHARACTER;

const char* kTable = R"(<LocalizationDictionary>
  <Sentence ID="LINES">one|ntwo|nthree</Sentence>
  <Sentence ID="REF">Go {NAME}, go {NAME}! {NOPE}</Sentence>
  <Sentence ID="NAME" Description="hero">Quab</Sentence>
  <Sentence ID="OUTER">({INNER})</Sentence>
  <Sentence ID="INNER">{NAME} inside</Sentence>
  <Sentence ID="DUP">first</Sentence>
  <Sentence ID="DUP" Character="SPK">second</Sentence>
  <Sentence ID="EMPTY"/>
</LocalizationDictionary>)";

std::string Tag(const std::string& name) { return "<sprite name=\"" + name + "\">"; }

class LocalizationTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Localization::Empty();
        Localization::slotSource = nullptr;
        ASSERT_TRUE(Localization::LoadDictionary("tst", kTable));
        ASSERT_TRUE(Localization::SetLanguage("tst"));
    }
    void TearDown() override {
        Localization::slotSource = nullptr;
        Localization::Empty();
        zot::Game::IS_CAB = false;
        EngineFixture::TearDown();
    }
    // Slots 0..3; the listed ones are human with their hero and device.
    void Humans(std::vector<LocalizationSlot> humans) {
        Localization::slotSource = [humans] {
            std::array<LocalizationSlot, 4> slots;
            for (int i = 0; i < 4; ++i) slots[static_cast<std::size_t>(i)].id = i;
            for (auto h : humans) {
                h.human = true;
                slots[static_cast<std::size_t>(h.id)] = h;
            }
            return slots;
        };
    }
    eng::Controller* Pad(const char* name) {
        const int id = eng::Input::ConnectVirtualPad(name);
        Step(1);
        return eng::Input::FindController(id);
    }
};

TEST_F(LocalizationTest, MarkupCases) {
    struct Case {
        const char* text;
        std::string want;
    };
    const Case cases[] = {
        {"{NAME} and {NAME}", "Quab and Quab"},
        {"{MISSING}!", "MISSING!"},
        {"{INNER}", "{NAME} inside"},  // one level: the inserted sentence is not scanned again
        {"{LINES}", "one\ntwo\nthree"},
        {"{}", ""},  // the empty ID reads as itself
        {"#FF00aaRed## plain", "<color=#FF00aa>Red</color> plain"},
        {"#12345 short", "#12345 short"},
        {"#A1B2C3#00FF00x####", "<color=#A1B2C3><color=#00FF00>x</color></color>"},
        {"open [ never closed", "open [ never closed"},
        {"empty [] stays", "empty [] stays"},
        {"a]b and [x[y", "a]b and [x[y"},
        {"((Star)) and ((P1))", Tag("Star") + std::string(" and ") + Tag("P1")},
        {"[Attack0] nobody", " nobody"},  // no human slot: no glyph
        {"((unclosed", "<sprite name=\"unclosed"},
        {"{a\nb} {NAME}", "{a\nb} Quab"},  // a reference stays on one line
        {"{a\r{NAME}", "{a\rQuab"},
        {"{x{NAME}", "x{NAME"},  // the shortest run up to a closing brace, opening braces included
        {"#ABCDE", "#ABCDE"},
        {"[a][b][a]!", "!"},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::ParseText(c.text, "ANY"), c.want) << c.text;
    EXPECT_EQ(Localization::GetParsedSentence("REF"), "Go Quab, go Quab! NOPE");
    EXPECT_EQ(Localization::GetParsedSentence("OUTER"), "({NAME} inside)");
}

// Translators' texts can be of any length: a reference, a brace or a bracket run of tens of kilobytes
// must expand like a short one (these once overflowed the stack inside the pattern matcher).
TEST_F(LocalizationTest, VeryLongMarkupExpandsLikeShortMarkup) {
    const std::string id(60000, 'A');
    const std::string braces(60000, '{');
    const std::string brackets(60000, '[');
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"{" + id + "}", id},
        {"x {" + id, "x {" + id},
        {braces + "NAME}", braces.substr(1) + "NAME"},
        {braces + "\n{NAME}", braces + "\nQuab"},
        {brackets + "Attack0]", brackets.substr(1)},
        {std::string(60000, '#'),
         [] {
             std::string closes;
             for (int i = 0; i < 30000; ++i) closes += "</color>";
             return closes;
         }()},
    };
    for (const auto& c : cases) {
        const std::string got = Localization::ParseText(c.text, "ANY");
        EXPECT_EQ(got.size(), c.want.size()) << c.text.substr(0, 8);
        EXPECT_TRUE(got == c.want) << c.text.substr(0, 8);
    }
}

TEST_F(LocalizationTest, LookupsMissingIdsAndDuplicates) {
    EXPECT_EQ(Localization::GetSentence("LINES"), "one\ntwo\nthree");
    EXPECT_EQ(Localization::GetSentence("NOT_THERE"), "NOT_THERE");
    EXPECT_EQ(Localization::GetParsedSentence("NOT_THERE"), "NOT_THERE");
    EXPECT_EQ(Localization::GetSentence("EMPTY"), "");
    EXPECT_EQ(Localization::GetSentence("DUP"), "second");
    ASSERT_NE(Localization::GetSentenceData("NAME"), nullptr);
    EXPECT_EQ(Localization::GetSentenceData("NAME")->description, "hero");
    EXPECT_EQ(Localization::GetSentenceData("DUP")->character, "SPK");
    EXPECT_EQ(Localization::GetSentenceData("NOT_THERE"), nullptr);
    EXPECT_EQ(Localization::GetSentences().size(), 7u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalizationTest, LanguagesSwitchKeepTablesAndRefuseMissingOnes) {
    int changed = 0;
    Localization::OnLanguageChanged().Add([&] { ++changed; });
    EXPECT_FALSE(Localization::SetLanguage("xxx"));
    EXPECT_EQ(Localization::currentLangID(), "tst");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Localization file for 'xxx', not found in Resources!");
    EXPECT_FALSE(Localization::SetLanguage("../eng"));
    EXPECT_FALSE(Localization::LoadDictionary("bad", "<NotATable/>"));
    EXPECT_FALSE(Localization::LoadDictionary("bad", "<LocalizationDictionary><Sentence"));
    EXPECT_EQ(Localization::currentLangID(), "tst");
    EXPECT_EQ(changed, 0);

    errors.clear();
    ASSERT_TRUE(Localization::SetLanguage("ita"));
    EXPECT_EQ(Localization::GetSentence("MENU_OPTIONS"), "Opzioni");
    ASSERT_TRUE(Localization::SetLanguage("tst"));  // kept loaded: not read again from the resources
    EXPECT_EQ(Localization::GetSentence("NAME"), "Quab");
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalizationTest, ShippedTablesCoverTheFrontEndAndHud) {
    const char* ids[] = {"MENU_PLAY", "MENU_OPTIONS", "MENU_BACK",       "MENU_SKIP", "OPTION_LANGUAGE",
                         "PAUSE",     "GAMEOVER",     "LEVEL COMPLETE!", "HUD_SCORE", "OPTION_RESOLUTION"};
    ASSERT_TRUE(Localization::SetLanguage("eng"));
    const auto english = Localization::GetSentences();
    for (const char* code : Localization::kLanguageCodes) {
        ASSERT_TRUE(Localization::SetLanguage(code)) << code;
        for (const char* id : ids) EXPECT_NE(Localization::GetSentence(id), id) << code << " " << id;
        for (const auto& [id, s] : Localization::GetSentences())
            EXPECT_TRUE(english.count(id)) << code << " has " << id << " that English lacks";
        // A sentence written twice keeps only its last text: two blocks added side by side by the
        // same name would silently hide one of them.
        const auto table = Localization::LoadFromString(eng::Resources::Load<eng::TextResource>(code)->text);
        ASSERT_NE(table, nullptr) << code;
        EXPECT_EQ(table->sentenceArray.size(), Localization::GetSentences().size()) << code << " repeats an ID";
    }
    // Every language the options offer says everything English says: a player who picks one reads the
    // whole game in it, its cut-scenes and hints included.
    for (const char* code : Localization::kLanguageCodes) {
        ASSERT_TRUE(Localization::SetLanguage(code)) << code;
        for (const auto& [id, s] : english)
            EXPECT_TRUE(Localization::GetSentences().count(id)) << code << " lacks " << id;
    }
    EXPECT_TRUE(errors.empty());
    // A fresh instance starts in English.
    Localization::Empty();
    EXPECT_EQ(Localization::currentLangID(), "eng");
    EXPECT_EQ(Localization::GetSentence("LEVEL COMPLETE!"), "Level complete!");
}

// Every line a cut-scene speaks is written in each language's own words: a table that copies the English
// line shows English subtitles in the middle of a translated game. Names and cries with no letters to
// translate ("Quab!", "...") may stay as they are.
TEST_F(LocalizationTest, EveryCutsceneLineIsTranslatedInEveryLanguage) {
    ASSERT_TRUE(Localization::SetLanguage("eng"));
    std::map<std::string, std::string> english;
    for (const auto& [id, s] : Localization::GetSentences())
        if (id.rfind("CS_", 0) == 0) english[id] = s->text;
    std::size_t lines = 0;
    for (const char* code : Localization::kLanguageCodes) {
        if (std::string(code) == "eng") continue;
        ASSERT_TRUE(Localization::SetLanguage(code)) << code;
        for (const auto& [id, line] : english) {
            // A name or a cry is a word or two: the same in every language.
            if (std::count(line.begin(), line.end(), ' ') < 2) continue;
            ++lines;
            const auto* own = Localization::GetSentenceData(id);
            ASSERT_NE(own, nullptr) << code << " lacks " << id;
            EXPECT_NE(own->text, line) << code << " speaks " << id << " in English";
        }
    }
    EXPECT_GT(lines, 100u);
}

// Every text the main menu's and the party's screens name, and every value the option buttons show, reads
// as a text in each of the ten languages: a language that lacks one shows its code instead ("OPTION_VIDEO", "HUN").
TEST_F(LocalizationTest, EveryLanguageSaysWhatTheMenuScreensShow) {
    auto read = [](const std::string& relative) {
        std::ifstream in(eng::ContentPath::Root() / relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::set<std::string> ids;
    const std::regex named("\"(localizedSentenceID|suffixTextID|sentenceID)\": \"([^\"]+)\"");
    for (const char* scene : {"scenes/MENU.json", "scenes/MG_PARTYGAME.json", "scenes/MG_PARTYGAME_RESULTS.json"}) {
        const std::string text = read(scene);
        ASSERT_FALSE(text.empty()) << scene;
        for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) ids.insert((*m)[2]);
    }
    for (int place = 1; place <= 4; ++place) ids.insert("PARTY_PLACE_" + std::to_string(place));
    ids.insert("PARTY_PLAYER");
    ids.insert("MENU_CHOOSE_A_HERO");
    const std::string options = read("resources/Settings/OPTIONS.xml");
    const std::regex values("values=\"([^\"]+)\"");
    for (std::sregex_iterator m(options.begin(), options.end(), values), end; m != end; ++m) {
        std::stringstream list((*m)[1].str());
        for (std::string v; std::getline(list, v, ',');) ids.insert(v);
    }
    ASSERT_GT(ids.size(), 60u);
    for (const char* id : {"OPTION_VIDEO", "HUN", "ON", "MEDIUM", "SHUFFLE", "PARTY_FINAL_RESULTS"})
        ASSERT_TRUE(ids.count(id)) << id;
    for (const char* code : Localization::kLanguageCodes) {
        ASSERT_TRUE(Localization::SetLanguage(code)) << code;
        for (const std::string& id : ids) EXPECT_NE(Localization::GetSentence(id), id) << code << " lacks " << id;
    }
    EXPECT_TRUE(errors.empty());
}

// The throw lesson names the button that throws: a person throws what he holds with Grab, while the
// attack buttons strike with it.
TEST_F(LocalizationTest, TheThrowLessonNamesTheGrabButtonForTheThrow) {
    for (const char* code : Localization::kLanguageCodes) {
        ASSERT_TRUE(Localization::SetLanguage(code)) << code;
        const std::string lesson = Localization::GetSentence("TUTORIAL_THROW_DESC");
        EXPECT_EQ(lesson.find("[Attack"), std::string::npos) << code << ": " << lesson;
        const std::size_t pick = lesson.find("[Grab]");
        ASSERT_NE(pick, std::string::npos) << code;
        EXPECT_NE(lesson.find("[Grab]", pick + 1), std::string::npos) << code << ": to pick up and to throw";
    }
}

TEST_F(LocalizationTest, MobileAndSpriteNames) {
    const std::pair<const char*, const char*> rows[] = {
        {"Move", "Mobile_Move"}, {"MoveAltX", "Mobile_Move"}, {"run", "Mobile_Run"},
        {"Attack0", "Green"},    {"Brake", "Green"},          {"ATTACK1", "Blue"},
        {"Fire", "Blue"},        {"Grab", "Yellow"},          {"Gas", "Yellow"},
        {"Block", "Red"},        {"Powerup", "Powerup"}};
    for (const auto& [action, sprite] : rows) EXPECT_EQ(Localization::MobileAction(action), Tag(sprite)) << action;

    eng::Input::Initialize();
    eng::Controller* keyboard = eng::Input::KeyboardController();
    EXPECT_EQ(Localization::GetActionSprite("Space", keyboard, eng::Color::white(), false), Tag("Space"));
    EXPECT_EQ(Localization::GetActionSprite("Attack0", keyboard, eng::Color::white(), true), Tag("Keyboard_Attack0"));
    eng::Controller* pad = Pad("Xbox One Controller");
    EXPECT_EQ(Localization::GetActionSprite("Attack0", pad, eng::Color::white(), true), Tag("Controller_Attack0"));
    zot::Game::IS_CAB = true;
    EXPECT_EQ(Localization::GetActionSprite("A", pad, eng::Color(1, 0, 0, 1), true),
              "<sprite name=\"CAB_Xbox_A\" color=#FF0000FF >");
}

TEST_F(LocalizationTest, GlyphsFollowTheDeviceOfThePlayer) {
    eng::Input::Initialize();
    struct Row {
        const char* pad;
        std::string want;
    };
    const Row rows[] = {
        {"Xbox One Controller", Tag("Xbox_X")}, {"PS4 Controller", Tag("Ps_Square")}, {"Generic USB Pad", Tag("X")}};
    for (const auto& r : rows) {
        eng::Controller* pad = Pad(r.pad);
        ASSERT_NE(pad, nullptr);
        Humans({{0, false, CH::QUAB, pad}});
        EXPECT_EQ(Localization::ParseText("Hit [Attack0]", "HUD", 0), "Hit " + r.want) << r.pad;
        eng::Input::DisconnectPad(pad->id());
        Step(1);
    }
    // A human without a device while pads are about gets no glyph; with only the fpc virtual device
    // connected no pad is about, and the player's keyboard shows.
    eng::Controller* other = Pad("Generic USB Pad");
    Humans({{0, false, CH::QUAB, nullptr}, {1, false, CH::ORVANEL, other}});
    EXPECT_EQ(Localization::ParseText("[Attack0]", "HUD", 0), "");
    eng::Input::DisconnectPad(other->id());
    Step(1);
    Pad("uinput-fpc");
    EXPECT_EQ(Localization::ParseText("[Attack0]", "HUD", 0), Tag("G"));
}

// On a desktop without pads each player's glyph is the key his own keyboard layout binds, and in the
// front end, before anyone has joined, a prompt that names its player shows that player's key.
TEST_F(LocalizationTest, OnTheKeyboardGlyphsAreTheKeysOfEachPlayersLayout) {
    eng::Input::Initialize();
    // The second player shares the keyboard, on its other half.
    eng::Input::Player(1)->AddController(eng::Input::KeyboardController(), false);
    for (eng::InputPlayer* p : eng::Input::Players()) p->SetMapsEnabled(true, "Menu");
    struct Row {
        std::vector<LocalizationSlot> humans;
        const char* text;
        int player;
        std::string want;
    };
    const Row rows[] = {
        {{{0, false, CH::QUAB, nullptr}}, "Hit [Attack0]", 0, "Hit " + Tag("G")},
        {{{0, false, CH::QUAB, nullptr}, {1, false, CH::ORVANEL, nullptr}},
         "[Grab] Skip",
         -1,
         Tag("Y") + Tag("Keypad 5") + " Skip"},
        {{}, "[Menu_Confirm] Confirm", 0, Tag("G") + " Confirm"},
        {{}, "[Menu_Confirm] Confirm", 1, Tag("Keypad 1") + " Confirm"},
        {{}, "[Menu_Confirm] Confirm", -1, " Confirm"},
    };
    for (const Row& r : rows) {
        Humans(r.humans);
        EXPECT_EQ(Localization::ParseText(r.text, "HUD", r.player), r.want) << r.text << " " << r.player;
    }
}

// Every tag the glyph binding can name, for any key, for every element of a plain, an Xbox and a Sony
// pad, and for the touch buttons, marks and icons, has its sprite in the glyph atlas texts draw with.
TEST_F(LocalizationTest, TheGlyphAtlasHoldsEveryGlyphTheBindingCanName) {
    eng::Input::Initialize();
    Localization::UseGlyphSprites();
    const eng::SpriteAsset* atlas = eng::SpriteAsset::Default().get();
    ASSERT_NE(atlas, nullptr);
    auto name = [](const std::string& tag) {
        const std::size_t q = tag.find('"');
        return q == std::string::npos ? tag : tag.substr(q + 1, tag.rfind('"') - q - 1);
    };
    std::vector<std::string> wanted;
    eng::Controller* keyboard = eng::Input::KeyboardController();
    for (int code = 0; code < eng::kKeyCodeLimit; ++code)
        if (!eng::KeyCodeName(static_cast<eng::KeyCode>(code)).empty())
            wanted.push_back(name(Localization::GetActionSprite(eng::KeyElementName(static_cast<eng::KeyCode>(code)),
                                                                keyboard, eng::Color::white(), false)));
    for (const char* padName : {"Generic USB Pad", "Xbox One Controller", "PS4 Controller"}) {
        eng::Controller* pad = Pad(padName);
        ASSERT_NE(pad, nullptr);
        for (int i = 0; i < pad->buttonCount(); ++i)
            wanted.push_back(name(Localization::GetActionSprite(pad->ElementName(eng::ElementType::Button, i), pad,
                                                                eng::Color::white(), false)));
        for (int i = 0; i < pad->axisCount(); ++i)
            wanted.push_back(name(Localization::GetActionSprite(pad->ElementName(eng::ElementType::Axis, i), pad,
                                                                eng::Color::white(), false)));
    }
    for (const char* action : {"Move", "Run", "Attack0", "Attack1", "Grab", "Block"})
        wanted.push_back(name(Localization::MobileAction(action)));
    for (const char* mark : {"groupBegin", "groupPlus", "groupEnd", "P1", "P2", "P3", "P4", "quabIcon", "orvanelIcon"})
        wanted.push_back(mark);
    for (const std::string& w : wanted) EXPECT_NE(atlas->Find(w), nullptr) << w;
    eng::SpriteAsset::SetDefault(nullptr);
}

TEST_F(LocalizationTest, PlayerCountDecidesIconsAndCombinedActions) {
    eng::Input::Initialize();
    eng::Controller* padA = Pad("Xbox One Controller");
    eng::Controller* padB = Pad("PS4 Controller");

    // Two humans, nobody named, icons on: each player's glyph with its number, in slot order.
    Humans({{0, false, CH::QUAB, padA}, {1, false, CH::ORVANEL, padB}});
    EXPECT_EQ(Localization::ParseText("[Attack0]", "HUD", -1, true),
              Tag("Xbox_X") + Tag("P1") + Tag("Ps_Square") + Tag("P2"));
    // A heavy-hero sentence keeps only the slots that play him.
    EXPECT_EQ(Localization::ParseText("[Attack0]", "TUTORIAL_X_QUAB", -1, true), Tag("Xbox_X") + Tag("P1"));
    EXPECT_EQ(Localization::ParseText("[Attack0]", "HUD", 1, false), Tag("Ps_Square"));

    // One human: combined action in one group, and the hero icon when the sentence is for the other hero.
    Humans({{0, false, CH::ORVANEL, padA}});
    EXPECT_EQ(
        Localization::ParseText("[Grab+Attack0]", "HUD", 0),
        "<nobr>" + Tag("groupBegin") + Tag("Xbox_Y") + Tag("groupPlus") + Tag("Xbox_X") + Tag("groupEnd") + "</nobr>");
    EXPECT_EQ(Localization::ParseText("[Grab+Attack0]", "TIP_QUAB", 0, true),
              "<nobr>" + Tag("groupBegin") + Tag("Xbox_Y") + " " + Tag("groupPlus") + Tag("Xbox_X") + " " +
                  Tag("groupEnd") + "</nobr>" + Tag("quabIcon"));
    EXPECT_EQ(Localization::ParseText("[Attack0]", "TUTORIAL_THROW_AIM_DESC", 0, true), Tag("Xbox_X"));
    EXPECT_EQ(Localization::ParseText("[Attack0]", "WIKI_ORVANEL_04_DESC", 0, true), Tag("Xbox_X"));
    EXPECT_EQ(Localization::GetPlayerCount_HUMAN(), 1);
}

TEST_F(LocalizationTest, TouchPlayShowsTouchButtonsAndDropsSkipGlyphs) {
    eng::Input::Initialize();
    test::GameLevel level;
    ASSERT_TRUE(level.Load());
    eng::Controller* pad = Pad("Xbox One Controller");
    Humans({{0, false, CH::QUAB, pad}});
    eng::GameObject::Create("TouchControls")->AddComponent<zot::MobileInputManager>();
    level.game->controllerConnected = false;
    ASSERT_TRUE(Localization::LoadDictionary("tst", R"(<LocalizationDictionary>
        <Sentence ID="MENU_SKIP">[Attack0] Skip</Sentence><Sentence ID="HIT">Hit [Attack0]</Sentence>
        </LocalizationDictionary>)"));
    EXPECT_EQ(Localization::GetParsedSentence("HIT", 0), "Hit " + Tag("Green"));
    EXPECT_EQ(Localization::GetParsedSentence("MENU_SKIP", 0), " Skip");
    level.game->controllerConnected = true;
    EXPECT_EQ(Localization::GetParsedSentence("HIT", 0), "Hit " + Tag("Xbox_X"));
    EXPECT_EQ(Localization::GetParsedSentence("MENU_SKIP", 0), Tag("Xbox_X") + " Skip");
}

}  // namespace

namespace {

TEST_F(LocalizationTest, VoiceLanguageWithoutBankSaysSo) {
    EXPECT_EQ(Localization::CurrentVoiceLang(), Localization::VOICELANG::ENG);
    Localization::SetVoiceLanguage(Localization::VOICELANG::DEU, "");
    EXPECT_EQ(Localization::CurrentVoiceLang(), Localization::VOICELANG::DEU);
    EXPECT_EQ(CountLogged("LANGUAGE: DEU - NO BANK LOADED."), 1);
    EXPECT_EQ(Localization::localizedBankNames().back(), std::string("Generic_Dialogue"));
}

}  // namespace

namespace {

TEST_F(LocalizationTest, TheOptionsChooseTheTextLanguage) {
    zot::Options* o = zot::Options::instance();
    o->language = std::make_unique<zot::OptionsEnum_LANGUAGE>("ENG,ITA,GER,SPA,FRE,HUN,BRA,NLD,CHN,JAP", 9);
    ASSERT_TRUE(Localization::SetLanguageFromOptions());
    EXPECT_EQ(Localization::currentLangID(), "jap");
    o->language->valueInt = 42;  // out of range: English
    ASSERT_TRUE(Localization::SetLanguageFromOptions());
    EXPECT_EQ(Localization::currentLangID(), "eng");
    zot::Options::Empty();
}

}  // namespace
