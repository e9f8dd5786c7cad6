// Cutscene subtitles: lines appear and hide by their own ID as the subtitle clips play, tinted in the
// speaker's colour, and the HUD's band rises to the rows of the line and sinks a while after it goes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/TextMesh.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/core/ZotCONSTS.h"
#include "game/levels/cutscenes/TLSubtitlesTrack.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/HUDSubTitlesBG.h"
#include "support/EngineFixture.h"

namespace {

class Subtitles : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zot::Options* o = zot::Options::instance();
        ASSERT_TRUE(o && o->subtitles);
        o->subtitles->valueInt = 1;
        eng::GameObject* hudGo = eng::GameObject::Create("HUD");
        hudGo->SetActive(false);
        hud = hudGo->AddComponent<zot::HUDManager>();
        band = eng::GameObject::Create("SubtitlesBG", hudGo->transform())->AddComponent<zot::HUDSubTitlesBG>();
        hud->subTitlesBG = band;
        hudGo->SetActive(true);
        eng::GameObject* uiGo = eng::GameObject::Create("CutsceneUI");
        uiGo->SetActive(false);
        subs = uiGo->AddComponent<zot::Zot2UISubtitles>();
        line = eng::GameObject::Create("Line", uiGo->transform())->AddComponent<eng::TextMesh>();
        subs->textSubtitles = {line};
        uiGo->SetActive(true);
        eng::GameObject::Create("Quab");
        Step();
    }
    zot::HUDManager* hud = nullptr;
    zot::HUDSubTitlesBG* band = nullptr;
    zot::Zot2UISubtitles* subs = nullptr;
    eng::TextMesh* line = nullptr;
};

TEST_F(Subtitles, OverlappingClipsReplaceTheLineAndOnlyTheCurrentIdHidesIt) {
    auto* d = eng::GameObject::Create("Director")->AddComponent<eng::TimelineDirector>();
    d->SetAsset(eng::TimelineAsset::Parse(R"({ "duration": 5, "tracks": [
        { "type": "TLSubtittlesTrack", "name": "Quab lines", "binding": "Quab", "clips": [
          { "start": 0, "duration": 2, "asset": "TLSubtitlesPlayable", "data": { "textId": "MENU_PLAY", "character": "QUAB", "subs": "CutsceneUI" } } ] },
        { "type": "TLSubtittlesTrack", "name": "Orvanel lines", "clips": [
          { "start": 1, "duration": 2, "asset": "TLSubtitlesPlayable", "data": { "textId": "MENU_QUIT", "character": "orvanel", "subs": "CutsceneUI" } } ] }
      ] })",
                                          "subs"));
    EXPECT_FALSE(line->gameObject()->activeSelf()) << "texts start hidden";
    d->Play();
    Step(1, 0.0f);
    Step(2, 0.25f);  // t 0.5
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_EQ(subs->currentId(), "MENU_PLAY");
    EXPECT_EQ(line->text(), "Play");
    EXPECT_TRUE(band->showing());
    Step(1, 0.25f);  // colour tween of 0.3 s done
    const eng::Color quab = zot::ZotCONSTS::Get().DCOLOR_QUAB;
    EXPECT_NEAR(line->color().r, quab.r, 1e-3f);
    EXPECT_NEAR(line->color().b, quab.b, 1e-3f);

    Step(3, 0.25f);  // t 1.5: the second line took the slot
    EXPECT_EQ(subs->currentId(), "MENU_QUIT");
    Step(4, 0.25f);  // t 2.5: the first clip ended, but its line is no longer the one shown
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_TRUE(band->showing());
    Step(3, 0.25f);  // t 3.25: the second ended
    EXPECT_FALSE(line->gameObject()->activeSelf());
    EXPECT_FALSE(band->showing());
}

TEST_F(Subtitles, SpeakerColoursIgnoreCaseAndStrangersSpeakWhite) {
    const auto& k = zot::ZotCONSTS::Get();
    struct Case {
        const char* name;
        eng::Color color;
    };
    const Case cases[] = {{"quab", k.DCOLOR_QUAB},     {"QUAB", k.DCOLOR_QUAB},       {"Orvanel", k.DCOLOR_ORVANEL},
                          {"enemy3", k.DCOLOR_ENEMY3}, {"friend1", k.DCOLOR_FRIEND1}, {"barman", eng::Color::white()},
                          {"", eng::Color::white()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Color got = subs->ColorOf(c.name);
        EXPECT_FLOAT_EQ(got.r, c.color.r);
        EXPECT_FLOAT_EQ(got.g, c.color.g);
        EXPECT_FLOAT_EQ(got.b, c.color.b);
    }
}

// A lesson card freezes the scene, sometimes just after a line has shown: the line still takes its
// speaker's colour in its own time, rather than staying a dark, nearly transparent smudge on the band.
TEST_F(Subtitles, ALineTakesItsColourThoughTheSceneFreezesUnderIt) {
    subs->Show("CS_LVL01_INTRO_01", "quab", nullptr, 0);  // the first line starts from white; the next do not
    subs->Hide("CS_LVL01_INTRO_01");
    subs->Show("CS_LVL01_INTRO_02", "orvanel", nullptr, 0);
    Step();
    eng::Time::SetScale(0.0001f);
    Step(30);
    eng::Time::SetScale(1.0f);
    const eng::Color want = zot::ZotCONSTS::Get().DCOLOR_ORVANEL;
    EXPECT_NEAR(line->color().r, want.r, 0.01f);
    EXPECT_NEAR(line->color().g, want.g, 0.01f);
    EXPECT_NEAR(line->color().b, want.b, 0.01f);
    EXPECT_NEAR(line->color().a, 1.0f, 0.01f);
}

// With fading on, a clip ends and the next begins in the same frame: the line before fades out in the
// slot the new line takes. The new line fades in and stays, whole, to its own end.
TEST_F(Subtitles, ALineShownAsTheLastFadesOutStaysWhole) {
    subs->EnableFade = true;
    subs->Show("CS_LVL01_INTRO_01", "quab", nullptr, 0);
    Step(60);
    subs->Hide("CS_LVL01_INTRO_01");
    Step(6);  // part way out
    subs->Show("CS_LVL01_INTRO_02", "orvanel", nullptr, 0);
    Step(60);
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_EQ(subs->currentId(), "CS_LVL01_INTRO_02");
    const eng::Color want = zot::ZotCONSTS::Get().DCOLOR_ORVANEL;
    EXPECT_NEAR(line->color().r, want.r, 0.01f);
    EXPECT_NEAR(line->color().b, want.b, 0.01f);
    EXPECT_NEAR(line->color().a, 1.0f, 0.01f);
    subs->Hide("CS_LVL01_INTRO_02");
    Step(60);
    EXPECT_FALSE(line->gameObject()->activeSelf()) << "its own end still fades it out";
}

TEST_F(Subtitles, SubtitlesOffShowNothingAndMissingIdsShowThemselves) {
    zot::Options::instance()->subtitles->valueInt = 0;
    subs->Show("MENU_PLAY", "quab", nullptr, 0);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    EXPECT_EQ(subs->currentId(), "");
    zot::Options::instance()->subtitles->valueInt = 1;
    subs->Show("NO_SUCH_LINE", "quab", nullptr, 0);
    EXPECT_EQ(line->text(), "NO_SUCH_LINE");
}

TEST_F(Subtitles, BandRisesByRowsAndSinksOnlyAfterItsGraceTime) {
    struct Case {
        int rows;
        float height;
    };
    for (const Case& c : {Case{1, -300}, Case{12, 30}, Case{50, 1000}})
        EXPECT_FLOAT_EQ(zot::HUDSubTitlesBG::HeightForRows(c.rows), c.height);

    // The band is raised for as many rows as the line laid out.
    subs->Show("MENU_QUIT_CONFIRM", "quab", nullptr, 0);  // a sentence with one line break
    EXPECT_EQ(band->rows(), line->lineCount());
    EXPECT_EQ(band->rows(), 2);

    band->Show(3);
    Step(60);
    EXPECT_NEAR(band->transform()->localPosition().y, -240.0f, 0.5f);
    band->Hide();
    float lowest = band->transform()->localPosition().y;
    for (int i = 0; i < 60; ++i) {  // one second hidden: still inside the grace time
        Step();
        lowest = std::min(lowest, band->transform()->localPosition().y);
    }
    band->Show(3);
    Step(30);
    EXPECT_GE(lowest, -240.5f) << "shown again in time, the band never started to sink";
    band->Hide();
    Step(180);
    EXPECT_LT(band->transform()->localPosition().y, -900.0f);
}

}  // namespace

namespace {

TEST_F(Subtitles, ASkipLandingExactlyOnALinesStartShowsTheLine) {
    auto* d = eng::GameObject::Create("Director")->AddComponent<eng::TimelineDirector>();
    d->SetAsset(eng::TimelineAsset::Parse(R"({ "duration": 8, "tracks": [
        { "type": "TLSubtittlesTrack", "name": "Lines", "clips": [
          { "start": 4.2, "duration": 2, "asset": "TLSubtitlesPlayable", "data": { "textId": "MENU_PLAY", "subs": "CutsceneUI" } } ] } ] })",
                                          "subs"));
    d->Play();
    Step(1, 0.0f);
    d->SetTime(4.2);  // 4.2 has no exact float: the clip must still count as entered
    Step(1, 0.0f);
    Step(2, 0.25f);
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_EQ(subs->currentId(), "MENU_PLAY");
}

}  // namespace
