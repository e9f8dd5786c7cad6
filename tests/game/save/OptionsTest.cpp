// The options document at work: both languages from the system language on the first run (once),
// volumes pushed to the mixer within its range, stepping both ways, the lookup by field name, the
// voice banks and screen sizes of the first use, the inverted vertical axis, and an older saved copy.
#include "game/save/SaveTestSupport.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/platform/Xml.h"
#include "game/localization/Localization.h"
#include "game/save/Options.h"

namespace {

using eng::Language;
using zot::Localization;
using zot::Options;
using zot::Serializer;

// Runs the options document against a recording audio output and a system language that the test
// picks. A test stores a saved text or leaves the store without one, starts the manager and calls
// Options::instance(), whose first use loads the document and applies it to the localization, the
// voice banks and the mixer. Later steps go through the option objects or the Sync methods, and
// the results are read from the audio, input and localization side. Options and Localization are
// shared statics, so they are emptied around each test.
class OptionsTest : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        eng::AudioSettings settings;
        settings.output = eng::AudioOutputKind::Recording;  // the content's Master bank: VCAs and "Language"
        ASSERT_TRUE(eng::Audio::Init(settings));
        Options::Empty();
        Localization::Empty();
        // The lambda reads the member at the moment it is called, so a test can change system at
        // any point before the first Options::instance() and still be heard.
        Options::systemLanguageSource = [this] { return system; };
    }
    void TearDown() override {
        Options::Empty();
        Localization::Empty();
        eng::Input::Shutdown();
        SaveFixture::TearDown();
        // Audio goes down last, after the options and languages that use its mixers and banks have
        // been emptied.
        eng::Audio::Shutdown();
    }
    // What is stored under "OPTIONS", read back as a document.
    std::unique_ptr<Options> Stored() { return Serializer::FromString<Options>(store.GetString("OPTIONS")); }

    Language system = Language::English;
};

TEST_F(OptionsTest, FirstRunTakesBothLanguagesFromTheSystemAndSavesThem) {
    // text and voice are indexes into two different lists, and audioLanguage follows a third
    // numbering: German is voice 2 but parameter 4, Spanish is voice 3 but parameter 2. A language
    // without voices of its own, such as Japanese with text 9, falls back to voice 0.
    struct Row {
        Language system;
        int text;
        const char* code;
        int voice;
        float audioLanguage;
    };
    // The shipped defaults start at English for both.
    const Row rows[] = {
        {Language::German, 2, "ger", 2, 4.0f},
        {Language::Italian, 1, "ita", 1, 1.0f},
        {Language::Spanish, 3, "spa", 3, 2.0f},
        {Language::Japanese, 9, "jap", 0, 0.0f},
        {Language::ChineseTraditional, 8, "chn", 0, 0.0f},
        {Language::Portuguese, 6, "bra", 0, 0.0f},
        {Language::Unknown, 0, "eng", 0, 0.0f},
    };
    for (const Row& r : rows) {
        // A first run needs both the stored text and the cached instance gone. The system language
        // is set before instance(), because that call is the one that reads it.
        store.Delete("OPTIONS");
        Options::Empty();
        StartManager();
        system = r.system;
        Options* o = Options::instance();
        EXPECT_EQ(o->language->valueInt, r.text) << r.code;
        EXPECT_EQ(Localization::currentLangID(), r.code);
        EXPECT_EQ(o->language_voiceover->valueInt, r.voice) << r.code;
        EXPECT_EQ(static_cast<int>(Localization::CurrentVoiceLang()), r.voice);
        EXPECT_FLOAT_EQ(eng::Audio::GetGlobalParameter("Language"), r.audioLanguage) << r.code;
        EXPECT_TRUE(o->fromSave);
        // Reading the stored text into a separate object shows that the choice was saved, not just
        // held in memory. The cleared firstRun is what keeps the voice language from being chosen
        // again.
        auto saved = Stored();
        ASSERT_TRUE(saved) << r.code;
        EXPECT_EQ(saved->language->valueInt, r.text);
        EXPECT_FALSE(saved->language_voiceover->firstRun);
        EXPECT_EQ(saved->language_voiceover->valueInt, r.voice);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Once saved, the system language no longer decides.
    Options::Empty();
    // The store still holds the copy from the last row, Unknown, which was saved as English.
    // German must therefore change neither the text nor the voices.
    system = Language::German;
    Options* o = Options::instance();
    EXPECT_EQ(Localization::currentLangID(), "eng");
    EXPECT_EQ(o->language_voiceover->valueInt, 0);
}

TEST_F(OptionsTest, FirstUseListsScreenSizesAndLoadsTheVoiceBanksOfItsLanguage) {
    // Two of the three entries differ only in refresh rate, so they count as one size and two
    // remain, keyed as width x height.
    Options::resolutionSource = [] {
        return std::vector<eng::Resolution>{{1920, 1080, 60}, {1280, 720, 60}, {1920, 1080, 144}};
    };
    // Both languages are saved as index 1, Italian, and firstRun is already false, so the system
    // language, English here, must not be asked.
    store.SetString("OPTIONS", R"(<Options version="3">
        <Language values="ENG,ITA">1</Language>
        <Language_Voiceover values="ENG,ITA,GER,SPA" firstRun="false">1</Language_Voiceover></Options>)");
    StartManager();
    Options* o = Options::instance();
    EXPECT_EQ(o->GetSupportedResolutions().size(), 2u);
    EXPECT_EQ(o->GetSupportedResolutions().count("1920x1080"), 1u);
    EXPECT_TRUE(eng::Audio::IsBankLoaded("LVL01_Village_ITA"));
    EXPECT_TRUE(eng::Audio::IsBankLoaded("Generic_Dialogue_ITA"));
    EXPECT_FALSE(eng::Audio::IsBankLoaded("Generic_Dialogue_ENG"));
    EXPECT_EQ(Localization::currentLangID(), "ita");
    EXPECT_EQ(CountLogged("FIRST RUN"), 0);
    // Switching the voices swaps the banks and the audio parameter.
    o->language_voiceover->Next();
    // One step goes from index 1 to 2, which the list calls GER while the bank names end in DEU;
    // the two spellings must not be mixed up when a bank is added.
    EXPECT_TRUE(eng::Audio::IsBankLoaded("LVL10_Cuba_DEU"));
    EXPECT_FALSE(eng::Audio::IsBankLoaded("LVL10_Cuba_ITA"));
    EXPECT_FLOAT_EQ(eng::Audio::GetGlobalParameter("Language"), 4.0f);
}

// A saved screen size reaches the window only when the screen lists it; another becomes the nearest
// listed size, said in a warning.
TEST_F(OptionsTest, ASavedScreenSizeTheScreenDoesNotListBecomesTheNearestListedOne) {
    Options::resolutionSource = [] {
        return std::vector<eng::Resolution>{{1920, 1080, 60}, {1280, 720, 60}, {800, 600, 60}};
    };
    struct Row {
        const char* saved;
        int width, height;
        bool warned;
    };
    // 1290 x 700 is 10 and 20 away from 1280 x 720, so it lands there with a warning. Sizes beyond
    // either end of the list, such as 99999 x 5 or -4 x 0, still get a listed size instead of
    // being refused.
    const Row rows[] = {
        {R"(width="1280" height="720")", 1280, 720, false},  {R"(width="1290" height="700")", 1280, 720, true},
        {R"(width="99999" height="5")", 1920, 1080, true},   {R"(width="-4" height="0")", 800, 600, true},
        {R"(width="2560" height="1440")", 1920, 1080, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.saved);
        Options::Empty();
        // Cleared for each row, since the count below would otherwise include the warnings of
        // earlier rows.
        warnings.clear();
        store.SetString("OPTIONS", std::string(R"(<Options version="3"><Resolution )") + r.saved + " /></Options>");
        StartManager();
        Options* o = Options::instance();
        ASSERT_TRUE(o->resolution);
        EXPECT_EQ(o->resolution->width, r.width);
        EXPECT_EQ(o->resolution->height, r.height);
        EXPECT_EQ(CountLogged("is not a size of this screen"), r.warned ? 1 : 0);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The source is static and would outlast this test, so it is taken away again.
    Options::resolutionSource = nullptr;
}

TEST_F(OptionsTest, VolumesReachTheMixerWithinItsRange) {
    StartManager();
    Options* o = Options::instance();
    // The shipped defaults: music 80, effects 100, voices 100.
    EXPECT_FLOAT_EQ(eng::Audio::GetVCA("vca:/MUSIC").GetVolume(), 0.8f);
    EXPECT_FLOAT_EQ(eng::Audio::GetVCA("vca:/VO").GetVolume(), 1.0f);
    struct Row {
        float value;
        float level;
    };
    // The level is the value divided by 100 and then held between 0 and 10: 150 gives 1.5, -5
    // gives 0, and 2000 would give 20 but stops at 10.
    for (const Row r : {Row{150, 1.5f}, Row{-5, 0.0f}, Row{2000, 10.0f}, Row{33, 0.33f}}) {
        o->musicVolume->valueFloat = r.value;  // loaded values are not corrected; the mixer level is
        o->SyncMusicVolume();
        EXPECT_FLOAT_EQ(eng::Audio::GetVCA("vca:/MUSIC").GetVolume(), r.level) << r.value;
    }
    // The jukebox levels go to the same mixers.
    o->jb_sfxVolume->valueFloat = 50;
    o->SyncSfxVolume_JukeBox();
    // Both sets of options write to the same mixer, so the last sync decides: 50 from the jukebox
    // gives 0.5, then the normal effects volume of 100 brings it back to 1.
    EXPECT_FLOAT_EQ(eng::Audio::GetVCA("vca:/SFX").GetVolume(), 0.5f);
    o->SyncSfxVolume();
    EXPECT_FLOAT_EQ(eng::Audio::GetVCA("vca:/SFX").GetVolume(), 1.0f);
    // An option the document lacks leaves the mixer as it was.
    o->voVolume.reset();
    o->SyncVoVolume();
    EXPECT_FLOAT_EQ(eng::Audio::GetVCA("vca:/VO").GetVolume(), 1.0f);
}

TEST_F(OptionsTest, OptionsFoundByNameStepBothWaysAndReact) {
    StartManager();
    Options* o = Options::instance();
    // The pointers are compared, not the values: the lookup hands out the document's own option,
    // so stepping the result changes the document.
    EXPECT_EQ(o->GetOption("difficultyLevel"), o->difficultyLevel.get());
    EXPECT_EQ(o->GetOption("DifficultyLevel"), o->difficultyLevel.get()) << "the element name serves too";
    EXPECT_EQ(o->GetFloatOption("jb_musicVolume"), o->jb_musicVolume.get());
    EXPECT_EQ(o->GetOption("musicVolume"), nullptr) << "a number is not a list option";
    EXPECT_EQ(o->GetFloatOption("invertY"), nullptr);
    EXPECT_EQ(o->GetOption("noSuchOption"), nullptr);
    EXPECT_EQ(o->GetOption("version"), nullptr);

    zot::OptionsEnum* difficulty = o->GetOption("difficultyLevel");
    // The shipped difficulty is the second value. The first step back reaches EASY, the next wraps
    // round to HARD, and one step forward wraps to EASY again.
    difficulty->Prev();
    difficulty->Prev();
    EXPECT_EQ(difficulty->valueString(), "HARD") << "before the first comes the last";
    difficulty->Next();
    EXPECT_EQ(difficulty->valueString(), "EASY");

    // The language option loads its table and tells the texts.
    int changed = 0;
    Localization::OnLanguageChanged().Add([&] { ++changed; });
    zot::OptionsEnum* language = o->GetOption("language");
    // Starting from English at index 0, the steps go to 1, back to 0 and then round to the last
    // entry, Japanese. Each of the three changes tells the listener once, including the one that
    // returns to English.
    language->Next();
    EXPECT_EQ(Localization::currentLangID(), "ita");
    language->Prev();
    language->Prev();
    EXPECT_EQ(Localization::currentLangID(), "jap");
    EXPECT_EQ(changed, 3);

    // A list without values (a damaged or hand-made document) steps to its only index.
    zot::OptionsEnum_TOGGLE bare("", 0);
    bare.Next();
    bare.Prev();
    EXPECT_EQ(bare.valueInt, 0);
    EXPECT_EQ(bare.valueString(), "");
}

TEST_F(OptionsTest, InvertYReachesTheFirstPadAxisOfBothActions) {
    ASSERT_TRUE(eng::Input::Initialize());
    const int padId = eng::Input::ConnectVirtualPad("Xbox One Controller");
    // The connected pad is handed to player 0 during a step, so the checks on its owner and the
    // map switches come after this.
    Step(1);
    eng::Controller* pad = eng::Input::FindController(padId);
    ASSERT_TRUE(pad);
    eng::InputPlayer* p0 = eng::Input::Player(0);
    ASSERT_TRUE(p0->HasController(pad));
    p0->SetMapsEnabled(true, "Menu");
    p0->SetMapsEnabled(true, "BananaBoat");
    // Bindings that are not axes are passed over and the first axis answers. An action with no pad
    // axis is reported as a failure, because the plain false returned for it would look like an
    // axis that is not inverted.
    auto firstAxisInverted = [&](const char* action) {
        std::vector<eng::ActionBinding> found;
        p0->BindingsOf(eng::Input::ActionId(action), pad, true, found);
        for (const auto& b : found)
            if (b.elementType == eng::ElementType::Axis) return b.invert;
        ADD_FAILURE() << action << " has no pad axis";
        return false;
    };
    StartManager();
    Options* o = Options::instance();
    o->invertY->valueInt = 1;
    // Setting the value does not touch the bindings by itself; the sync carries it to both
    // actions. Next() then leaves 1, and a second sync has to clear the flag again, not just set
    // it.
    Options::SyncInvertY();
    EXPECT_TRUE(firstAxisInverted("Menu_AxisY"));
    EXPECT_TRUE(firstAxisInverted("SteeringY0"));
    o->invertY->Next();
    Options::SyncInvertY();
    EXPECT_FALSE(firstAxisInverted("Menu_AxisY"));
    EXPECT_FALSE(firstAxisInverted("SteeringY0"));
}

TEST_F(OptionsTest, ASavedVolumeThatIsNoVolumeIsBroughtIntoRangeAndSaid) {
    struct Case {
        const char* saved;  // the MusicVolume element of the saved copy
        float value, min, max;
    };
    // Text that is not a finite number ends at 100, as does one far too large, while -50 stops at
    // 0. In the last row the bounds are the broken part: they become 0 and 100, and the good value
    // 40 is kept.
    const Case cases[] = {
        {R"(<MusicVolume min="0" max="100">nan</MusicVolume>)", 100, 0, 100},
        {R"(<MusicVolume min="0" max="100">inf</MusicVolume>)", 100, 0, 100},
        {R"(<MusicVolume min="0" max="100">1e30</MusicVolume>)", 100, 0, 100},
        {R"(<MusicVolume min="0" max="100">-50</MusicVolume>)", 0, 0, 100},
        {R"(<MusicVolume min="nan" max="-inf">40</MusicVolume>)", 40, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // The element is read directly into a lone option, so neither the manager nor the store
        // takes part.
        const eng::XmlDoc doc = eng::XmlDoc::Parse(c.saved, "MusicVolume", "MusicVolume").value();
        zot::OptionsEnum_FLOAT volume;
        warnings.clear();
        volume.ReadXml(doc.reader());
        EXPECT_FLOAT_EQ(volume.valueFloat, c.value);
        EXPECT_FLOAT_EQ(volume.min, c.min);
        EXPECT_FLOAT_EQ(volume.max, c.max);
        // At least one and not exactly one, because a single element can have several things put
        // right, as in the row with two bad bounds.
        EXPECT_GE(CountLogged("Options: <MusicVolume>"), 1);
        // The slider moves it again.
        volume.Add(-10);
        // 100 goes to 90 and 40 to 30, while 0 stays at 0. A NaN left in place would stay NaN
        // after any subtraction, and the slider could never leave it.
        EXPECT_FLOAT_EQ(volume.valueFloat, std::max(c.value - 10, 0.0f));
    }
}

TEST_F(OptionsTest, AnOlderSavedCopyGivesTheDefaultsWithoutATextFirstRun) {
    system = Language::German;
    // The copy names Italian for text and voices and marks the first run as done, so any of these
    // showing up later would mean that old values had leaked through.
    store.SetString("OPTIONS", R"(<Options version="1"><Language values="ENG,ITA">1</Language>
        <Language_Voiceover values="ENG,ITA" firstRun="false">1</Language_Voiceover></Options>)");
    StartManager();
    Options* o = Options::instance();
    // A stored copy counts as found even though its values give way to the defaults of version 3.
    // That is why the text stays at index 0, English, on a German system.
    EXPECT_TRUE(o->fromSave);
    EXPECT_EQ(o->version, 3);
    EXPECT_EQ(o->language->valueInt, 0);
    EXPECT_EQ(Localization::currentLangID(), "eng") << "the text language is the defaults', not the system's";
    // The defaults' voice option has not had its first run yet: it has now, once.
    EXPECT_EQ(o->language_voiceover->valueInt, 2);
    EXPECT_EQ(CountLogged("FIRST RUN"), 1);
    auto saved = Stored();
    ASSERT_TRUE(saved);
    // The old text has been replaced in the store by a version 3 document with firstRun cleared,
    // so the next start loads it as it is and does not pick the voices again.
    EXPECT_EQ(saved->version, 3);
    EXPECT_FALSE(saved->language_voiceover->firstRun);
}

}  // namespace
