// The rhythm maze in play, with the audio layer on its null output (it keeps the song's time by the
// frame times it is given). In the party chain one keyboard player, played closed-loop from what the
// screen shows (attack when the circle lights on an ordinary beat, a push towards the goal on a move
// beat), and three computer players go through every shipped layout to the final results on three
// seeds. Played directly with uneven frame times, every beat keeps its cue's place on the song and
// its window opens and closes on the song's clock.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/platform/Achievements.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/party/PartyGameManager.h"
#include "game/minigames/rhythmmaze/MGChorister.h"
#include "game/minigames/rhythmmaze/MGChorus.h"
#include "game/minigames/rhythmmaze/MGChorusAI.h"
#include "game/minigames/rhythmmaze/MGChorusButton.h"
#include "game/minigames/rhythmmaze/MGChorusPlayer.h"
#include "game/minigames/rhythmmaze/MGChorusPlayerControl.h"
#include "game/minigames/rhythmmaze/MGChorusUIManager.h"
#include "support/DirectLevelRun.h"
#include "support/HeldKey.h"

namespace {

using BEATSTATE = zot::MGChorusPlayerControl::MGBeat::BEATSTATE;

class ChorusPlay : public test::DirectLevelRun {
protected:
    ChorusPlay() : DirectLevelRun("zot-chorus") {}
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        DirectLevelRun::SetUp();
        eng::AudioSettings audio;
        audio.output = eng::AudioOutputKind::Null;
        ASSERT_TRUE(eng::Audio::Init(audio));
    }
    void TearDown() override {
        eng::Audio::Shutdown();
        zot::PartyGameManager::DestroyInstance();
        zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SINGLE;
        DirectLevelRun::TearDown();
        eng::Input::Shutdown();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    void Frame(float dt = 0.02f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) eng::Input::HandleEvent(e);
        eng::World::Frame(dt);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Drive();
            Frame();
        }
    }
    void Tap(SDL_Scancode key) {
        test::HoldKey(true, key);
        Run(2);
        test::HoldKey(false, key);
        Run(8);
    }

    // The keyboard player of seat 0, as a player plays the maze: nothing but on a lit circle; then the
    // attack button on an ordinary beat, or a push of the stick along the shortest way to the far side.
    void Drive() {
        for (SDL_Scancode k : held) test::HoldKey(false, k);
        const bool released = !held.empty();
        held.clear();
        if (released) return;  // every press is a fresh one: the stick comes back between pushes
        zot::MGChorus* maze = zot::MGChorus::instance.Get();
        if (!maze || !maze->IsRunning()) return;
        zot::MGChorusPlayer* me = maze->PlayerAt(0);
        zot::MGChorusPlayerControl* control = me ? me->playerController.Get() : nullptr;
        const zot::MGChorusPlayerControl::MGBeat* beat = control ? control->Oldest() : nullptr;
        if (!beat || beat->_state != BEATSTATE::CANPRESS || beat->cueTime == answered) return;
        answered = beat->cueTime;
        SDL_Scancode key = SDL_SCANCODE_G;
        if (control->IsMoveBeat()) {
            key = SDL_SCANCODE_D;
            if (!control->ai.Get()) control->ai = eng::World::FindFirst<zot::MGChorusAI>();
            zot::Node* here = control->GetAINodeFromPosition(me->playerDrawer->transform()->position());
            auto path = control->ai.Get() ? control->ai->FindPath(here, me->winColumn == 15) : std::nullopt;
            if (path && path->m_Nodes.size() >= 2) {
                const eng::Vec3 a = path->m_Nodes[0]->transform()->position();
                const eng::Vec3 b = path->m_Nodes[1]->transform()->position();
                if (b.y > a.y + 0.5f) key = SDL_SCANCODE_W;
                else if (b.y < a.y - 0.5f) key = SDL_SCANCODE_S;
                else key = b.x > a.x ? SDL_SCANCODE_D : SDL_SCANCODE_A;
            }
        }
        test::HoldKey(true, key);
        held.push_back(key);
    }

    std::vector<SDL_Scancode> held;
    double answered = -1.0;
};

TEST_F(ChorusPlay, OneKeyboardPlayerAndThreeComputersPlayEveryLayoutInThePartyChainOnThreeSeeds) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        eng::Random::Seed(seed);
        zot::PartyGameManager::DestroyInstance();
        zot::PartyGameManager::partyGameMode = zot::PartyGameManager::MODE::SEQUENCE;
        ASSERT_TRUE(eng::SceneManager::LoadScene("MG_PARTYGAME"));
        Run(10);
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME");
        Tap(SDL_SCANCODE_G);  // joins the first seat
        // A chain of the maze alone, once per layout: each round's layout is set as its scene comes up.
        const std::vector<std::string> rounds(5, "MG_CHORUS");
        for (auto* m : eng::World::FindAll<zot::PartyGameManager>(true)) {
            m->partyameSceneList = rounds;
            m->minigameChainLenght = static_cast<int>(rounds.size());
        }
        int round = 0;
        std::set<int> layouts;
        const auto token = eng::SceneManager::OnSceneLoaded().Add([&](const std::string& name) {
            zot::MGChorus* maze = zot::MGChorus::instance.Get();
            if (name != "MG_CHORUS" || !maze) return;
            maze->randomConfigFilesCount = 0;
            maze->obstaclesConfigFile = round++;
        });
        Tap(SDL_SCANCODE_G);                  // confirms the hero; the countdown starts the chain
        test::HoldKey(true, SDL_SCANCODE_X);  // answers each tutorial card; no key of the maze
        struct Result {
            bool humanWon = false, ended = false;
            int layout = -1;
            std::vector<int> scores;
        };
        std::vector<Result> results;
        const zot::MGChorus* seen = nullptr;
        const std::size_t unlocksBefore = zot::Achievements::unlockRequests().size();
        for (int i = 0; i < 40000 && eng::SceneManager::ActiveSceneName() != "MG_PARTYGAME_RESULTS"; ++i) {
            Run(1);
            const zot::MGChorus* maze = zot::MGChorus::instance.Get();
            if (!maze || !maze->isEnded) continue;
            if (maze != seen) {
                seen = maze;
                Result r;
                r.ended = true;
                r.layout = maze->obstaclesConfigFile;
                r.humanWon = maze->PlayerAt(0) && maze->PlayerAt(0)->WIN();
                for (int p = 0; p < 4; ++p) r.scores.push_back(maze->PlayerAt(p) ? maze->PlayerAt(p)->score : -1);
                results.push_back(r);
                layouts.insert(r.layout);
            }
        }
        test::HoldKey(false, SDL_SCANCODE_X);
        eng::SceneManager::OnSceneLoaded().Remove(token);
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME_RESULTS");
        ASSERT_EQ(results.size(), 5u);
        EXPECT_EQ(layouts, (std::set<int>{0, 1, 2, 3, 4}));
        int unlocks = 0;
        for (std::size_t k = unlocksBefore; k < zot::Achievements::unlockRequests().size(); ++k)
            unlocks += zot::Achievements::unlockRequests()[k] == "ACHIEVEMENT_31";
        for (const Result& r : results) {
            SCOPED_TRACE(r.layout);
            EXPECT_TRUE(r.humanWon);
            // An arrival scores 15 and its place's bonus; the others their progress, never more than 14.
            EXPECT_GE(r.scores[0], 16);
            for (int p = 1; p < 4; ++p) EXPECT_GE(r.scores[static_cast<std::size_t>(p)], 0);
        }
        // The keyboard player never missed a beat: the achievement comes with every round's end.
        EXPECT_EQ(unlocks, 5);
        Run(400);
    }
}

TEST_F(ChorusPlay, UnevenFramesKeepEveryBeatOnTheSongsClock) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MG_CHORUS"));
    test::HoldKey(true, SDL_SCANCODE_X);
    const float frames[] = {0.004f, 0.29f, 0.016f, 0.11f, 0.033f, 0.2f, 0.008f};
    zot::MGChorus* maze = zot::MGChorus::instance.Get();
    ASSERT_NE(maze, nullptr);
    int windowsSeen = 0, lateCues = 0;
    std::set<double> cues;
    const double open = maze->TimePreBeat() - 0.5 * maze->TimeCanPress();
    const double close = maze->TimePreBeat() + 0.5 * maze->TimeCanPress();
    for (int i = 0; i < 900 && maze->SongTime() < 40.0; ++i) {
        const float dt = frames[static_cast<std::size_t>(i) % std::size(frames)];
        const double before = maze->SongTime();  // what this frame's routines measure against
        eng::World::Frame(dt);
        const double after = maze->SongTime();
        for (zot::MGChorusPlayer* p : {maze->PlayerAt(0), maze->PlayerAt(1)}) {
            zot::MGChorusPlayerControl* c = p ? p->playerController.Get() : nullptr;
            if (!c) continue;
            for (const auto& b : c->beatsQueue) {
                // Cues stand where the song's markers are (whole milliseconds), not where a long frame
                // happened to deliver them.
                EXPECT_NEAR(b->cueTime * 1000.0, std::round(b->cueTime * 1000.0), 1e-6);
                if (cues.insert(b->cueTime).second && after - b->cueTime > 0.05) ++lateCues;
                const double age = before - b->cueTime;
                if (b->_state == BEATSTATE::READY) EXPECT_LT(age, open) << b->cueTime;
                if (b->_state == BEATSTATE::CANPRESS) {
                    EXPECT_GE(age, open - 1e-9) << b->cueTime;
                    EXPECT_LT(age, close) << b->cueTime;
                    ++windowsSeen;
                }
            }
        }
    }
    test::HoldKey(false, SDL_SCANCODE_X);
    EXPECT_GT(maze->SongTime(), 20.0);
    EXPECT_GT(windowsSeen, 0);
    EXPECT_GT(lateCues, 0);  // some cues came in frames long after their marker, and kept its place
}

// A shown circle's ring takes the scene's gradient in the player's hue and the alpha of its curve; the
// prompt can be told to show the directions, and the waiting prompt refresh sets the prompt only once
// the beat is over two seconds old and never for a beat that has gone.
TEST_F(ChorusPlay, TheRingTakesThePlayersHueAndThePromptWaitsForAnOldEnoughBeat) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MG_CHORUS"));
    zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
    test::HoldKey(true, SDL_SCANCODE_X);
    zot::MGChorus* maze = zot::MGChorus::instance.Get();
    zot::MGChorusUIManager* ui = zot::MGChorusUIManager::instance.Get();
    ASSERT_NE(maze, nullptr);
    ASSERT_NE(ui, nullptr);
    const double shows = maze->TimePreBeat() - 1.0;
    const double open = maze->TimePreBeat() - 0.5 * maze->TimeCanPress();
    zot::MGChrousUIPlayerBtn* circle = nullptr;
    for (int i = 0; i < 3000 && !circle; ++i) {
        Frame();
        for (const auto& c : ui->CirclesOf(0)) {
            const double age = maze->SongTime() - c->beat()->cueTime;
            if (c->canShowButton() && age > shows + 0.3 && age < open - 0.1) circle = c.Get();
        }
    }
    ASSERT_NE(circle, nullptr);
    float h = 0, s = 0, v = 0, playerHue = 0;
    eng::Color::RGBToHSV(maze->PlayerAt(0)->GetColor(), playerHue, s, v);
    eng::Color::RGBToHSV(circle->circle->color(), h, s, v);
    EXPECT_NEAR(h, playerHue, 0.01f);
    EXPECT_GT(s, 0.4f);  // the scene's gradient, not a white ring
    EXPECT_GT(circle->circle->color().a, 0.66f);

    circle->_playerHue = 0.25f;
    const struct {
        eng::Color in;
        float s, v;
    } hues[] = {{eng::Color(1, 0.4f, 0.4f, 0.3f), 0.6f, 1.0f}, {eng::Color(0.2f, 0.5f, 0.1f, 1), 0.8f, 0.5f}};
    for (const auto& c : hues) {
        const eng::Color out = circle->ConvertHue(c.in);
        eng::Color::RGBToHSV(out, h, s, v);
        EXPECT_NEAR(h, 0.25f, 1e-3f);
        EXPECT_NEAR(s, c.s, 1e-3f);
        EXPECT_NEAR(v, c.v, 1e-3f);
        EXPECT_EQ(out.a, 1.0f);
    }
    EXPECT_EQ(circle->ConvertHue(eng::Color::white()), eng::Color::white());

    zot::MGChorusPlayerControl* control = maze->PlayerAt(0)->playerController.Get();
    zot::MGChorusButton* prompt = ui->ButtonOf(0);
    ASSERT_NE(prompt, nullptr);
    auto newest = [&] { return control->beatsQueue.empty() ? nullptr : control->beatsQueue.back().get(); };
    for (int i = 0; i < 600 && !(newest() && maze->SongTime() - newest()->cueTime < 0.5); ++i) Frame();
    zot::MGChorusPlayerControl::MGBeat* fresh = newest();
    ASSERT_NE(fresh, nullptr);
    control->Active = false;  // the control's own refresh and the circles keep out of the way
    ui->DestroyAllCricles();
    prompt->ButtonOff();
    ui->ShowDirectionsForPlayer(0);
    EXPECT_TRUE(prompt->allDirs->gameObject()->activeSelf());

    prompt->ButtonOff();
    zot::MGChorusPlayerControl::MGBeat stray;
    ui->StartRoutine(ui->ShowButtonCR(0, &stray));
    ASSERT_LT(maze->SongTime() - fresh->cueTime, 1.9);
    ui->StartRoutine(ui->ShowButtonCR(0, fresh));
    for (int i = 0; i < 200 && maze->SongTime() - fresh->cueTime < 1.9; ++i) {
        Frame();
        ASSERT_TRUE(prompt->IsOff());
    }
    for (int i = 0; i < 50 && maze->SongTime() - fresh->cueTime < 2.2; ++i) Frame();
    ASSERT_GE(maze->SongTime() - fresh->cueTime, 2.2);
    EXPECT_FALSE(prompt->IsOff());
    test::HoldKey(false, SDL_SCANCODE_X);
}

}  // namespace
