// The option widgets and screens on the shipped options document over a temporary save: list buttons and
// sliders bound by field name, what they show, when they save and what they push to the mixer; the video
// screen's list of sizes.
#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/text/TextMesh.h"
#include "game/localization/Localization.h"
#include "game/save/Options.h"
#include "game/save/SaveTestSupport.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/menu/GUIOptionEnumButton.h"
#include "game/ui/menu/GUIOptionSlider.h"
#include "game/ui/screens/options/GUIAudioContainer.h"
#include "game/ui/screens/options/GUIVideoContainer.h"

namespace {

using namespace zot;

class OptionWidgets : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        eng::AudioSettings settings;
        settings.output = eng::AudioOutputKind::Recording;  // the content's Master bank holds the VCAs
        ASSERT_TRUE(eng::Audio::Init(settings));
        eng::Input::Initialize();
        Options::Empty();
        Localization::Empty();
        Options::systemLanguageSource = [] { return eng::Language::English; };
        StartManager();
        eng::GameObject* cam = eng::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();
        GUIManager::instance();  // first, as in the menu scene: it updates before the widgets
        GUIManager::EnableMenuInputs();
    }
    void TearDown() override {
        Options::Empty();
        Localization::Empty();
        Options::systemLanguageSource = nullptr;
        Options::resolutionSource = nullptr;
        eng::Input::Shutdown();
        SaveFixture::TearDown();
        eng::Audio::Shutdown();
    }
    std::unique_ptr<Options> Stored() { return Serializer::FromString<Options>(store.GetString("OPTIONS")); }

    // A widget set up while inactive, as a scene builds it, then switched on.
    template <class W>
    W* Widget(const std::string& name, const std::function<void(W&)>& setup, eng::Vec3 pos = {}) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(pos);
        auto* text = go->AddComponent<eng::TextMesh>();
        W* w = go->AddComponent<W>();
        w->textMesh = text;
        setup(*w);
        go->SetActive(true);
        return w;
    }
    static std::string Text(const GUIButton* b) { return b->textMesh->text(); }
    void Script(const std::string& lines) {
        // Each line's leading number counts frames from the next one.
        std::string out;
        std::size_t at = 0;
        while (at < lines.size()) {
            std::size_t end = lines.find('\n', at);
            if (end == std::string::npos) end = lines.size();
            const std::string line = lines.substr(at, end - at);
            const std::size_t space = line.find(' ');
            out +=
                std::to_string(eng::Time::Frame() + 1 + std::stoi(line.substr(0, space))) + line.substr(space) + "\n";
            at = end + 1;
        }
        ASSERT_TRUE(eng::Input::LoadScriptText(out));
    }
};

TEST_F(OptionWidgets, ListButtonsStepTheirOptionShowItAndSaveOnEveryChange) {
    auto bind = [](const char* field, const char* suffix) {
        return std::function<void(GUIOptionEnumButton&)>([=](GUIOptionEnumButton& b) {
            b.optionFieldName = field;
            b.suffixTextID = suffix;
        });
    };
    GUIOptionEnumButton* a = Widget<GUIOptionEnumButton>("A", bind("vibration", "OPTION_VIBRATION"));
    GUIOptionEnumButton* b = Widget<GUIOptionEnumButton>("B", bind("vibration", ""));
    int raised = 0;
    a->OnValueChanged.Add([&] { ++raised; });
    EXPECT_EQ(Text(a), "Vibration: On");
    EXPECT_EQ(Text(b), "On");

    // A toggle confirmed twice shows its first value again; each change was saved and shown on both.
    a->ConfirmDown();
    EXPECT_EQ(Text(a), "Vibration: Off");
    EXPECT_EQ(Text(b), "Off");
    EXPECT_EQ(Stored()->vibration->valueInt, 0);
    a->ConfirmDown();
    EXPECT_EQ(Text(b), "On");
    EXPECT_EQ(Stored()->vibration->valueInt, 1);
    EXPECT_EQ(raised, 2);

    // The language takes hold at once on every text, this widget's own included.
    GUIOptionEnumButton* language = Widget<GUIOptionEnumButton>("L", bind("language", "OPTION_LANGUAGE"));
    GUIButton* plain = Widget<GUIButton>("P", [](GUIButton& p) { p.localizedSentenceID = "MENU_BACK_BUTTON"; });
    EXPECT_EQ(Text(plain), "Back");
    language->ConfirmDown();
    EXPECT_EQ(Localization::currentLangID(), "ita");
    EXPECT_EQ(Text(plain), "Indietro");
    EXPECT_EQ(Text(a), "Vibrazione: Sì");
    EXPECT_EQ(Stored()->language->valueInt, 1);
}

// Left and right of the menu stick change the selected widget's value, no confirm first: a list steps
// once a push (and on while held), back and forth; a slider moves while the stick is held and saves once
// it is let go. A widget that is not selected does not move.
TEST_F(OptionWidgets, LeftAndRightChangeTheSelectedValue) {
    GUIOptionEnumButton* difficulty =
        Widget<GUIOptionEnumButton>("V", [](GUIOptionEnumButton& b) { b.optionFieldName = "difficultyLevel"; });
    GUIOptionSlider* music = Widget<GUIOptionSlider>("Music", [](GUIOptionSlider& s) {
        s.optionFieldName = "musicVolume";
        s.localizedSentenceID = "OPTION_MUSIC";
    });
    ASSERT_NE(difficulty->option(), nullptr);
    const int first = difficulty->option()->valueInt;
    const int count = static_cast<int>(difficulty->option()->values().size());
    ASSERT_GE(count, 3);
    GUIManager* manager = GUIManager::instance();
    manager->SelectElement(difficulty);
    Step();
    struct Push {
        const char* script;
        int frames;
        int step;
    };
    for (const Push& p : {Push{"1 P0 axis Menu_AxisX 1\n3 P0 axis Menu_AxisX 0", 5, 1},
                          Push{"1 P0 axis Menu_AxisX -1\n3 P0 axis Menu_AxisX 0", 5, -1},
                          Push{"1 P0 axis Menu_AxisX -1\n3 P0 axis Menu_AxisX 0", 5, -1}}) {
        SCOPED_TRACE(p.script);
        const int before = difficulty->option()->valueInt;
        Script(p.script);
        Step(p.frames);
        EXPECT_EQ(difficulty->option()->valueInt, (before + p.step + count) % count);
        EXPECT_EQ(Stored()->difficultyLevel->valueInt, difficulty->option()->valueInt) << "saved at once";
    }
    EXPECT_EQ(difficulty->option()->valueInt, (first - 1 + count) % count);
    EXPECT_EQ(music->option()->valueInt(), 80) << "an unselected slider stays";

    manager->SelectElement(music);
    Step();
    Script("1 P0 axis Menu_AxisX -1\n30 P0 axis Menu_AxisX 0");
    Step(20);
    EXPECT_FALSE(music->editing());
    EXPECT_LT(music->option()->valueInt(), 80);
    EXPECT_EQ(Stored()->musicVolume->valueInt(), 80) << "not saved while the stick is held";
    Step(12);
    EXPECT_EQ(Stored()->musicVolume->valueInt(), music->option()->valueInt());
    EXPECT_EQ(Text(music), "Music:" + std::to_string(music->option()->valueInt()));
    EXPECT_EQ(difficulty->option()->valueInt, (first - 1 + count) % count) << "the list did not move with it";
}

// A plain value list (the leaderboards' board switch) steps the same way, each step told; a locked one
// stays.
TEST_F(OptionWidgets, AValueListStepsWithLeftAndRightUnlessLocked) {
    GUIEnumButton* boards = Widget<GUIEnumButton>("Boards", [](GUIEnumButton& b) {
        b._values = {KeyValue{"A", "0"}, KeyValue{"B", "1"}, KeyValue{"C", "2"}};
    });
    int changes = 0;
    boards->OnChange.Add([&](GUISelectableElement*) { ++changes; });
    GUIManager::instance()->SelectElement(boards);
    Step();
    for (const auto& [script, value] : {std::pair{"1 P0 axis Menu_AxisX 1\n3 P0 axis Menu_AxisX 0", "1"},
                                        std::pair{"1 P0 axis Menu_AxisX -1\n3 P0 axis Menu_AxisX 0", "0"},
                                        std::pair{"1 P0 axis Menu_AxisX -1\n3 P0 axis Menu_AxisX 0", "2"}}) {
        SCOPED_TRACE(script);
        Script(script);
        Step(5);
        EXPECT_EQ(boards->currentValue().value, value);
    }
    EXPECT_EQ(changes, 3);
    boards->Lock();
    Script("1 P0 axis Menu_AxisX 1\n3 P0 axis Menu_AxisX 0");
    Step(5);
    EXPECT_EQ(boards->currentValue().value, "2");
    EXPECT_EQ(changes, 3);
}

TEST_F(OptionWidgets, AWidgetNamingNoOptionSaysSoAndConfirmOnlyNotifies) {
    GUIOptionEnumButton* w =
        Widget<GUIOptionEnumButton>("W", [](GUIOptionEnumButton& b) { b.optionFieldName = "colour"; });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("OPTIONS ERROR:colour CAN'T BE FOUND IN 'OPTIONS' DEFAULT XML OR SAVED USER DATA"),
              std::string::npos);
    int confirmed = 0;
    w->OnConfirmDown.Add([&](GUISelectableElement*) { ++confirmed; });
    w->ConfirmDown();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(Text(w), "");
    // A slider naming a list option is just as unbound.
    GUIOptionSlider* s = Widget<GUIOptionSlider>("S", [](GUIOptionSlider& x) { x.optionFieldName = "vibration"; });
    EXPECT_EQ(s->option(), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    errors.clear();
}

TEST_F(OptionWidgets, ASliderFollowsTheDragWhileEditingAndSavesWhenEditingEnds) {
    GUIAudioContainer* audio = eng::GameObject::Create("Audio")->AddComponent<GUIAudioContainer>();
    GUIOptionSlider* music = Widget<GUIOptionSlider>("Music", [](GUIOptionSlider& s) {
        s.optionFieldName = "musicVolume";
        s.localizedSentenceID = "OPTION_MUSIC";
    });
    music->OnValueChanged.Add([audio] { audio->hMusicChanged(); });
    EXPECT_EQ(Text(music), "Music:80");
    GUIManager* manager = GUIManager::instance();
    manager->SelectElement(music);
    Step();
    music->ConfirmDown();
    EXPECT_TRUE(music->editing());

    // 50 pixels right at 0.2 a pixel gain 10; 100 down lose 20; the value stays within 0..100.
    Script("0 mouse move 100 100\n1 mouse 0 down\n2 mouse move 150 100\n3 mouse move 150 0\n4 mouse move 2000 0");
    Step(3);
    EXPECT_EQ(music->option()->valueInt(), 90);
    EXPECT_EQ(Text(music), "Music:90");
    EXPECT_NEAR(eng::Audio::GetVCA("vca:/MUSIC").GetVolume(), 0.9f, 1e-4f);
    Step();
    EXPECT_EQ(music->option()->valueInt(), 70);
    Step();
    EXPECT_EQ(music->option()->valueInt(), 100);
    EXPECT_EQ(Stored()->musicVolume->valueInt(), 80);  // nothing saved while editing

    // A confirm in the frame after editing began does not end it (the press that began it already
    // passed); one later does, and saves.
    music->ConfirmDown();
    Script("0 key Return down\n1 key Return up");
    Step();
    EXPECT_TRUE(music->editing());
    Script("1 key Return down\n2 key Return up");
    Step(3);
    EXPECT_FALSE(music->editing());
    EXPECT_TRUE(manager->toggle);
    EXPECT_EQ(Stored()->musicVolume->valueInt(), 100);

    // The menu stick moves the value too; abort always ends editing.
    music->ConfirmDown();
    Script("1 P0 axis Menu_AxisX -1\n30 P0 axis Menu_AxisX 0");
    Step(32);
    EXPECT_LT(music->option()->valueInt(), 100);
    EXPECT_GT(music->option()->valueInt(), 70);
    Script("0 P0 tap Menu_Abort");
    Step(2);
    EXPECT_FALSE(music->editing());

    // Closing the screen mid-edit gives the stick back to the menu and keeps the change.
    music->ConfirmDown();
    Script("0 mouse move 0 0\n1 mouse 0 down\n2 mouse move 0 -1000");
    Step(3);
    EXPECT_EQ(music->option()->valueInt(), 0);
    music->gameObject()->SetActive(false);
    EXPECT_TRUE(manager->toggle);
    EXPECT_EQ(Stored()->musicVolume->valueInt(), 0);
}

TEST_F(OptionWidgets, TheVideoScreenListsEachSizeOnceAndAppliesOnlyOnApply) {
    Options::resolutionSource = [] {
        return std::vector<eng::Resolution>{{1920, 1080, 60}, {1280, 720, 60}, {1920, 1080, 144}};
    };
    eng::GameObject* screen = eng::GameObject::Create("Video");
    screen->SetActive(false);
    auto* video = screen->AddComponent<GUIVideoContainer>();
    eng::GameObject* panel = eng::GameObject::Create("List");
    panel->transform()->SetParent(screen->transform(), false);
    eng::GameObject* root = eng::GameObject::Create("Root");
    root->transform()->SetParent(panel->transform(), false);
    auto* prefab = Widget<GUIOptionResolution>("Entry", [](GUIOptionResolution&) {});
    prefab->gameObject()->SetActive(false);
    prefab->transform()->SetParent(panel->transform(), false);
    GUIButton* chosen = Widget<GUIButton>("Resolution", [](GUIButton&) {});
    chosen->transform()->SetParent(screen->transform(), false);
    video->resolutionButtonPrefab = prefab;
    video->resolutionRoot = root->transform();
    video->resolutionButton = chosen;
    panel->SetActive(false);
    screen->SetActive(true);
    Step(8, 0.02f);

    ASSERT_EQ(video->resolutionButtons().size(), 2u);
    EXPECT_EQ(Text(video->resolutionButtons()[0].Get()), "1920x1080");
    EXPECT_EQ(video->resolutionButtons()[1]->transform()->localPosition().y, -0.25f);
    EXPECT_EQ(Text(chosen), "Resolution : 1280X720");

    // Opening selects the size in use; picking another closes the list, and Apply sets and saves it.
    video->ToggleResolution();
    EXPECT_TRUE(video->listOpen());
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), video->resolutionButtons()[1].Get());
    video->resolutionButtons()[0]->ConfirmDown();
    EXPECT_FALSE(video->listOpen());
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(), chosen);
    EXPECT_EQ(Text(chosen), "Resolution : 1920X1080");
    EXPECT_EQ(Options::instance()->resolution->width, 1280);
    video->Apply();
    EXPECT_EQ(Options::instance()->resolution->width, 1920);
    EXPECT_EQ(Stored()->resolution->height, 1080);

    // Back with the list open only closes it.
    video->ToggleResolution();
    video->hBack();
    EXPECT_FALSE(video->listOpen());
    EXPECT_TRUE(screen->activeSelf());
}

TEST_F(OptionWidgets, TheWindowTakesTheChosenSizeAndFullScreenChoice) {
    eng::DisplayOptions window;
    window.forceSoftware = true;  // a hidden window of the dummy video driver
    ASSERT_TRUE(eng::Display::Open(window));
    Options* o = Options::instance();
    o->resolution = std::make_unique<OptionsResolution>(800, 600);
    o->ApplyVideoSettings();
    EXPECT_EQ(eng::Display::width(), 800);
    EXPECT_EQ(eng::Display::height(), 600);
    EXPECT_FALSE(eng::Display::fullscreen());
    o->fullscreen->Next();
    o->ApplyVideoSettings();
    EXPECT_TRUE(eng::Display::fullscreen());
    eng::Display::Close();
}

}  // namespace
