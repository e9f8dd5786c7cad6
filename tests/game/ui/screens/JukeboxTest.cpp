// The shipped jukebox scene: what follows a song in each play mode, the options panel and Back, and the
// now-playing caption.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/Options.h"
#include "game/save/SaveTestSupport.h"
#include "game/ui/menu/GUIJukeButton.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/screens/JukeboxV2.h"

namespace {

using namespace zot;
using Mode = OptionsEnum_JUKEBOXMODE::JUKEBOX_MODES;

class Jukebox : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        eng::AudioSettings settings;
        settings.output = eng::AudioOutputKind::Recording;
        ASSERT_TRUE(eng::Audio::Init(settings));
        eng::Input::Initialize();
        StartManager();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("JUKEBOXV2"));
        Step(2, 0.02f);
        jukebox = JukeboxV2::instance();
        ASSERT_NE(jukebox, nullptr);
        ASSERT_EQ(jukebox->songButtonsList.size(), 4u);
    }
    void TearDown() override {
        eng::Input::Shutdown();
        SaveFixture::TearDown();
        eng::Audio::Shutdown();
    }
    void SetMode(Mode m) { Options::instance()->jb_mode->valueInt = static_cast<int>(m); }
    // The song stops as if it had played to its end; the index playing a frame later.
    int AfterTheEnd() {
        eng::AudioInstance song = jukebox->currentSong();
        song.Stop(eng::AudioStopMode::Immediate);
        Step(2, 0.02f);
        return jukebox->lastSongIndex;
    }
    JukeboxV2* jukebox = nullptr;
};

// The song list and the options panel keep to the sides of the picture, where the camera keeps the heroes
// in the middle: no song title and no panel lies over a hero or his name plate.
TEST_F(Jukebox, TheListAndTheOptionsLeaveTheHeroesClear) {
    Step(60, 0.02f);
    eng::Camera* screen = nullptr;
    eng::Camera* game = nullptr;
    for (eng::Camera* cam : eng::World::FindAll<eng::Camera>()) (cam->targetTexture() ? game : screen) = cam;
    ASSERT_TRUE(screen && game);
    LevelManager* level = LevelManager::instance();
    ASSERT_NE(level, nullptr);
    struct Span {
        float x0, x1;
    };
    auto span = [](eng::Camera* cam, const eng::Bounds& b) {
        const float a = cam->WorldToViewportPoint(b.min()).x, c = cam->WorldToViewportPoint(b.max()).x;
        return Span{std::min(a, c), std::max(a, c)};
    };
    std::vector<Span> heroes;
    for (Character* hero : {level->quab.Get(), level->orvanel.Get()}) {
        ASSERT_NE(hero, nullptr);
        for (eng::Renderer* r : {static_cast<eng::Renderer*>(hero->drawer->GetMainSprite()),
                                 hero->transform()->Find("NameTag")
                                     ? hero->transform()->Find("NameTag")->gameObject()->GetComponent<eng::Renderer>()
                                     : nullptr})
            if (r && r->enabled()) heroes.push_back(span(game, r->bounds()));
    }
    ASSERT_GE(heroes.size(), 2u);
    std::vector<std::pair<std::string, Span>> ui;
    for (const char* panel : {"ListPanel", "RightPanel"}) {
        eng::GameObject* go = eng::World::FindByName(panel);
        ASSERT_NE(go, nullptr) << panel;
        ui.push_back({panel, span(screen, go->GetComponent<eng::Renderer>()->bounds())});
    }
    for (const auto& b : jukebox->songButtonsList)
        if (b && b->IsVisible()) ui.push_back({b->textMesh->text(), span(screen, b->textMesh->bounds())});
    for (const auto& [what, u] : ui)
        for (const Span& h : heroes) EXPECT_TRUE(u.x1 <= h.x0 || h.x1 <= u.x0) << what;
}

TEST_F(Jukebox, EachPlayModeChoosesWhatFollowsASong) {
    EXPECT_NE(jukebox->lastSongIndex, 0) << "the first song after start is never the first of the list";
    EXPECT_TRUE(jukebox->currentSong().IsValid());

    SetMode(Mode::JUKEBOXMODE_LOOPLIST);
    jukebox->PlaySongAt(2);
    EXPECT_EQ(AfterTheEnd(), 3);
    EXPECT_EQ(AfterTheEnd(), 0) << "after the last song, the first";
    EXPECT_EQ(jukebox->playingButton(), jukebox->songButtonsList[0].Get());

    SetMode(Mode::JUKEBOXMODE_LOOPSONG);
    EXPECT_EQ(AfterTheEnd(), 0);
    EXPECT_TRUE(jukebox->currentSong().IsValid());

    SetMode(Mode::JUKEBOXMODE_SHUFFLE);
    for (int i = 0; i < 6; ++i) {
        const int before = jukebox->lastSongIndex;
        EXPECT_NE(AfterTheEnd(), before) << "never the song that just ended";
    }

    SetMode(Mode::JUKEBOXMODE_ONCE);
    const int last = AfterTheEnd();
    Step(5, 0.02f);
    EXPECT_EQ(jukebox->lastSongIndex, last) << "nothing more plays";
}

TEST_F(Jukebox, BackWithTheOptionsOpenOnlyClosesThem) {
    jukebox->hOpenOptions();
    EXPECT_TRUE(jukebox->optionsOpen());
    jukebox->hOnBack();
    EXPECT_FALSE(jukebox->optionsOpen());
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "JUKEBOXV2");
}

// A song that ends while the player is in the options panel is followed without closing the panel; closing it
// puts the cursor on the song then playing.
TEST_F(Jukebox, TheNextSongLeavesTheOptionsPanelOpen) {
    SetMode(Mode::JUKEBOXMODE_LOOPLIST);
    jukebox->PlaySongAt(1);
    jukebox->hOpenOptions();
    ASSERT_TRUE(jukebox->optionsOpen());
    EXPECT_EQ(AfterTheEnd(), 2);
    EXPECT_TRUE(jukebox->optionsOpen());
    jukebox->hCloseOptions();
    EXPECT_EQ(GUIManager::instance()->currentElement.Get(),
              static_cast<GUISelectableElement*>(jukebox->songButtonsList[2].Get()));
}

// Player one's keys down the song list: each press moves to the next song, round from the last to the
// first and never out of the list to Back, which a confirm would have pressed (back to the main menu).
// The entry the cursor is on comes to the list's row, lit by the highlight, and both keep inside the
// list's panel.
TEST_F(Jukebox, DownTheListGoesRoundItAndConfirmPlaysTheSongItIsOn) {
    SetMode(Mode::JUKEBOXMODE_ONCE);  // no song's end moves the cursor meanwhile
    eng::Camera* screen = nullptr;
    for (eng::Camera* cam : eng::World::FindAll<eng::Camera>())
        if (!cam->targetTexture()) screen = cam;
    ASSERT_NE(screen, nullptr);
    eng::GameObject* panel = eng::World::FindByName("ListPanel");
    ASSERT_TRUE(panel && jukebox->selectionGlow);
    auto onScreen = [&](const eng::Bounds& b) {
        const eng::Vec3 lo = screen->WorldToViewportPoint(b.min()), hi = screen->WorldToViewportPoint(b.max());
        return std::pair{eng::Vec3{std::min(lo.x, hi.x), std::min(lo.y, hi.y), 0},
                         eng::Vec3{std::max(lo.x, hi.x), std::max(lo.y, hi.y), 0}};
    };
    auto current = [] { return dynamic_cast<GUIJukeButton*>(GUIManager::instance()->currentElement.Get()); };
    auto tap = [](const char* key) {
        const auto f = eng::Time::Frame();
        ASSERT_TRUE(eng::Input::LoadScriptText(std::to_string(f + 1) + " key " + key + " down\n" +
                                               std::to_string(f + 3) + " key " + key + " up\n"));
    };
    const std::size_t count = jukebox->songButtonsList.size();
    std::vector<GUIJukeButton*> visited;
    for (std::size_t i = 0; i < count + 2; ++i) {
        tap("S");
        Step(40, 0.02f);
        GUIJukeButton* on = current();
        ASSERT_NE(on, nullptr) << "down " << i + 1 << " left the list";
        if (!visited.empty()) {
            const auto at = [&](GUIJukeButton* b) {
                return std::find_if(jukebox->songButtonsList.begin(), jukebox->songButtonsList.end(),
                                    [&](const auto& r) { return r.Get() == b; }) -
                       jukebox->songButtonsList.begin();
            };
            EXPECT_EQ(std::size_t(at(on)), (std::size_t(at(visited.back())) + 1) % count) << "the next song";
        }
        visited.push_back(on);
        const auto [p0, p1] = onScreen(panel->GetComponent<eng::Renderer>()->bounds());
        eng::GameObject* glow = jukebox->selectionGlow.Get();
        ASSERT_TRUE(glow->activeInHierarchy());
        eng::Renderer* quad = glow->transform()->GetChild(0)->gameObject()->GetComponent<eng::Renderer>();
        ASSERT_NE(quad, nullptr);
        const auto [g0, g1] = onScreen(quad->bounds());
        const auto [t0, t1] = onScreen(on->textMesh->bounds());
        EXPECT_TRUE(p0.x <= g0.x && g1.x <= p1.x && p0.y <= g0.y && g1.y <= p1.y) << "the highlight in the panel";
        EXPECT_TRUE(p0.x <= t0.x && t1.x <= p1.x && p0.y <= t0.y && t1.y <= p1.y) << "the entry in the panel";
        const float mid = (t0.y + t1.y) / 2;
        EXPECT_TRUE(g0.y < mid && mid < g1.y) << "the highlight on the entry, down " << i + 1;
    }
    tap("G");
    Step(10, 0.02f);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "JUKEBOXV2");
    EXPECT_EQ(jukebox->playingButton(), visited.back());
}

TEST_F(Jukebox, TheCaptionCreditsTheComposersAndScrollsAfterAHold) {
    EXPECT_EQ(jukebox->Caption("Quab's Stomp", 7000), "Quab's Stomp - Ilse Brandauer ( 00:07 )");
    EXPECT_EQ(jukebox->Caption("Night-Run", 0), "  Night-Celia MoraesRun  ");
    EXPECT_EQ(jukebox->Caption("Tune", 0), "   Tune - Celia Moraes   ");
    EXPECT_EQ(jukebox->Caption("Tune", 0).size(), 25u);

    jukebox->PlaySongAt(0);
    const std::string caption = jukebox->nowPlayingTitle;
    ASSERT_GT(caption.size(), 20u);
    eng::TextMesh* text = jukebox->nowPlayingText.Get();
    EXPECT_EQ(text->text(), caption.substr(0, 20));
    Step(45, 0.02f);  // 0.9 s: still held
    EXPECT_EQ(text->text(), caption.substr(0, 20));
    Step(10, 0.02f);  // 1.1 s: one step on
    EXPECT_EQ(text->text(), caption.substr(1, 20));
    // It runs to an empty text at the end, then starts again from the first character.
    bool emptied = false, again = false;
    for (int f = 0; f < 600 && !again; ++f) {
        Step(1, 0.02f);
        emptied = emptied || text->text().empty();
        again = emptied && text->text() == caption.substr(0, 20);
    }
    EXPECT_TRUE(again);
}

TEST_F(Jukebox, ASongOfNoLengthIsNotFollowedEveryFrame) {
    // The bank's event of length 0 and no sound ends as it starts.
    ASSERT_TRUE(eng::Audio::LoadBankFromText("JukeboxEmpty", R"({"events": {
        "event:/Music/Jukebox/Empty": {"bus": "bus:/MUSIC", "length": 0}}})"));
    jukebox->songsList[1].musicEvent = "event:/Music/Jukebox/Empty";
    for (Mode m : {Mode::JUKEBOXMODE_LOOPLIST, Mode::JUKEBOXMODE_LOOPSONG, Mode::JUKEBOXMODE_SHUFFLE}) {
        SCOPED_TRACE(static_cast<int>(m));
        SetMode(m);
        jukebox->PlaySongAt(1);
        warnings.clear();
        Step(10, 0.02f);
        EXPECT_EQ(jukebox->lastSongIndex, 1);
        EXPECT_EQ(CountLogged("has nothing to play"), 1);
    }
    // A picked song plays, and what follows it plays again.
    SetMode(Mode::JUKEBOXMODE_LOOPLIST);
    jukebox->PlaySongAt(2);
    EXPECT_EQ(AfterTheEnd(), 3);
}

class JukeboxTitles : public test::SaveFixture {};

TEST_F(JukeboxTitles, AHugeTitleIsCutToWholeCharactersWhenTheSceneIsRead) {
    std::string huge = "xy";
    while (huge.size() < 100000)
        huge +=
            "\xC3\xA9"
            "a";  // e-acute and a: a cut may fall inside a character
    eng::Json doc = eng::Json::parse(R"({"objects": [{"name": "Box", "components": [{"class": "JukeboxV2",
        "fields": {"songsList": [{"title": "", "musicEvent": "event:/Music/Jukebox/Song01"},
                                 {"title": "Short", "musicEvent": "event:/Music/Jukebox/Song02"}]}}]}]})");
    doc["objects"][0]["components"][0]["fields"]["songsList"][0]["title"] = huge;
    eng::SceneLoader::LoadInto(eng::World::CreateScene("Titles"), doc, "titles.json");
    JukeboxV2* box = JukeboxV2::instance();
    ASSERT_NE(box, nullptr);
    const std::string& title = box->songsList[0].title;
    EXPECT_LE(title.size(), JukeboxV2::kMaxTitleBytes);
    EXPECT_GE(title.size(), JukeboxV2::kMaxTitleBytes - 2);
    EXPECT_EQ(title, huge.substr(0, title.size()));
    EXPECT_NE(static_cast<unsigned char>(huge[title.size()]) & 0xC0, 0x80) << "not inside a character";
    EXPECT_EQ(box->songsList[1].title, "Short");
    EXPECT_EQ(CountLogged("is cut to"), 1);
}

}  // namespace
