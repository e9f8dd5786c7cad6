// The developer cheats: their chords, the switch most of them wait for, the console sequence that turns
// it on, and what the polling parts of a level do with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/HeroesLevel.h"
#include "game/core/Game.h"
#include "game/devtools/Cheats.h"
#include "game/devtools/EnableCheatsConsoles.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/prompts/HintManager.h"

namespace {

using zot::Cheats;
using zot::EnableCheatsConsoles;
using STEPS = EnableCheatsConsoles::STEPS;

// Writes down the frames on which each query answered true.
struct CheatProbe : eng::Component {
    std::map<std::string, std::vector<std::int64_t>> fired;
    void Update() override {
        const std::int64_t f = eng::Time::Frame();
        if (Cheats::OnSkipLevel()) fired["skip"].push_back(f);
        if (Cheats::OnGodMode()) fired["god"].push_back(f);
        if (Cheats::OnKillAllEnemies()) fired["kill"].push_back(f);
        if (Cheats::OnLog()) fired["log"].push_back(f);
        if (Cheats::OnUnlockAll()) fired["unlock"].push_back(f);
        if (Cheats::OnHideGUI()) fired["gui"].push_back(f);
        if (Cheats::OnHideHUD()) fired["hud"].push_back(f);
    }
};

template <class Base>
class Scripted : public Base {
protected:
    // Script lines stamped relative to the next frame ("1 key C down" is applied in the next frame), then
    // frames up to one past the last line.
    void Play(const std::vector<std::string>& lines) {
        const std::int64_t f = eng::Time::Frame();
        std::string text;
        int last = 0;
        for (const std::string& l : lines) {
            const int k = std::stoi(l);
            last = std::max(last, k);
            text += std::to_string(f + k) + l.substr(l.find(' ')) + "\n";
        }
        start = f;
        ASSERT_TRUE(eng::Input::LoadScriptText(text));
        this->Step(last + 1);
    }
    // The frames, relative to the start of the last Play, on which `query` fired.
    std::vector<int> Fired(const CheatProbe& p, const std::string& query) const {
        std::vector<int> out;
        if (auto it = p.fired.find(query); it != p.fired.end())
            for (std::int64_t f : it->second) out.push_back(static_cast<int>(f - start));
        return out;
    }
    EnableCheatsConsoles* Console() {
        eng::GameObject* go = eng::GameObject::Create("_CHEATS");
        eng::GameObject* label = eng::GameObject::Create("CheatLabel");
        label->transform()->SetParent(go->transform());
        go->SetActive(false);
        auto* c = go->AddComponent<EnableCheatsConsoles>();
        c->CheatLabel = label;
        go->SetActive(true);
        return c;
    }
    // The whole sequence on the first player's keys, two frames a press, from frame `k` on.
    static std::vector<std::string> Sequence(int k = 1) {
        std::vector<std::string> out;
        for (const char* key : {"Y", "Y", "U", "Tab", "U", "Tab"}) {
            out.push_back(std::to_string(k) + " key " + key + " down");
            out.push_back(std::to_string(k + 1) + " key " + key + " up");
            k += 2;
        }
        out.push_back(std::to_string(k) + " key LeftShift down");
        out.push_back(std::to_string(k + 1) + " key Y down");
        out.push_back(std::to_string(k + 2) + " key Y up");
        out.push_back(std::to_string(k + 2) + " key LeftShift up");
        return out;
    }

    std::int64_t start = 0;
};

// Input alone, without a level whose game controller would act on the cheats.
class Chords : public Scripted<test::EngineFixture> {
protected:
    void SetUp() override {
        Scripted::SetUp();
        eng::Input::Initialize();
        // A pad each: the second player has no keys of its own outside a level.
        eng::Input::ConnectVirtualPad("Pad A");
        eng::Input::ConnectVirtualPad("Pad B");
        Step(2);
        ASSERT_EQ(eng::Input::Player(1)->joystickCount(), 1);
    }
};

using CheatsLevel = Scripted<test::HeroesLevel>;

// Each chord fires on one frame only: kill all on the press of M, the others on the release of their
// second key; a second release fires again. The five that need the switch stay silent without it.
TEST_F(Chords, EachChordFiresOnceOnItsFrameAndOnlyWithTheSwitchWhereItNeedsIt) {
    struct Case {
        const char* query;
        std::vector<std::string> lines;
        std::vector<int> firesOn;  // with the switch on
        bool needsSwitch;
    };
    const std::vector<Case> cases = {
        {"skip",
         {"1 key C down", "2 key H down", "3 key H up", "4 key H down", "5 key H up", "6 key C up"},
         {3, 5},
         true},
        {"skip", {"1 P1 press Attack1", "2 P1 tap Block", "4 P1 release Attack1"}, {3}, true},  // the second player
        {"god", {"1 key C down", "2 key G down", "3 key G up", "4 key C up"}, {3}, true},
        {"god", {"1 P0 press Run", "2 P0 tap Powerup", "4 P0 release Run"}, {3}, true},
        {"kill", {"1 key Z down", "2 key M down", "3 key M up", "4 key Z up"}, {2}, true},
        {"kill", {"1 P1 press Attack1", "2 P1 tap Grab", "4 P1 release Attack1"}, {3}, true},
        {"log", {"1 key Z down", "2 key X down", "3 key X up", "4 key Z up"}, {2}, true},
        {"unlock", {"1 key U down", "2 key N down", "3 key N up", "4 key U up"}, {2}, true},
        {"gui", {"1 key LeftControl down", "2 key H down", "3 key H up", "4 key LeftControl up"}, {3}, false},
        {"gui", {"1 key RightControl down", "2 key H down", "3 key H up", "4 key RightControl up"}, {}, false},
        {"hud", {"1 key LeftShift down", "2 key H down", "3 key H up", "4 key LeftShift up"}, {3}, false},
        {"hud", {"1 key RightShift down", "2 key H down", "3 key H up", "4 key RightShift up"}, {}, false},
    };
    for (const bool on : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.query) + " " + c.lines[0] + (on ? " (cheats on)" : " (cheats off)"));
            Cheats::enabled = on;
            auto* probe = eng::GameObject::Create("Probe")->AddComponent<CheatProbe>();
            Play(c.lines);
            const std::vector<int> expected = (on || !c.needsSwitch) ? c.firesOn : std::vector<int>{};
            EXPECT_EQ(Fired(*probe, c.query), expected);
            eng::Destroy(probe->gameObject());
            Step();
        }
    }
}

// The hint manager flips the prompt switch on each chord; two chords give it back.
TEST_F(CheatsLevel, HideGUITwiceTurnsThePromptsOffAndOnAgain) {
    Build();
    ASSERT_TRUE(zot::HintManager::toggle);
    Play({"1 key LeftControl down", "2 key H down", "3 key H up"});
    EXPECT_FALSE(zot::HintManager::toggle);
    Play({"1 key H down", "2 key H up", "3 key LeftControl up"});
    EXPECT_TRUE(zot::HintManager::toggle);
}

// God mode fills both heroes up once; blows taken afterwards count from there.
TEST_F(CheatsLevel, GodModeSetsBothHeroesOnceAndLaterDamageStillCounts) {
    Build();
    Cheats::enabled = true;
    Play({"1 key C down", "2 key G down", "3 key G up", "4 key C up"});
    for (zot::Character* hero : {quab, orvanel}) {
        EXPECT_EQ(hero->stats->health, 100000.0f);
        EXPECT_EQ(hero->stats->maxHealth, 100000.0f);
    }
    quab->stats->health -= 250.0f;
    Step(5);
    EXPECT_EQ(quab->stats->health, 99750.0f);
}

// Skip level takes the game controller to level complete from play and from the pause.
TEST_F(CheatsLevel, SkipLevelCompletesTheLevelFromAnyState) {
    Build();
    Cheats::enabled = true;
    for (zot::GameState* from :
         {static_cast<zot::GameState*>(level.beatEmUp), static_cast<zot::GameState*>(level.pause)}) {
        SCOPED_TRACE(from == level.pause ? "paused" : "playing");
        level.game->ChangeState(from);
        Play({"1 key C down", "2 key H down", "3 key H up", "4 key C up"});
        EXPECT_EQ(level.game->currentState.Get(), level.levelComplete);
    }
}

// The sequence, fed frame by frame: where it stands after each script.
TEST_F(Chords, TheConsoleSequenceAdvancesOnlyOnTheFirstPlayersExpectedPresses) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        STEPS after;
    };
    const std::vector<Case> cases = {
        {"expected press", {"1 key Y down", "2 key Y up"}, STEPS::STEP1},
        {"expected press with another in the same frame",
         {"1 key Y down", "1 key G down", "2 key Y up", "2 key G up"},
         STEPS::STEP1},
        {"wrong press at the start", {"1 key G down", "2 key G up"}, STEPS::STEP0},
        {"wrong press after three",
         {"1 key Y down", "2 key Y up", "3 key Y down", "4 key Y up", "5 key U down", "6 key U up", "7 key W down",
          "8 key W up"},
         STEPS::STEP0},
        {"frames without presses change nothing",
         {"1 key Y down", "2 key Y up", "40 key Y down", "41 key Y up"},
         STEPS::STEP2},
        {"the second player's presses", {"1 P1 tap Grab", "3 P1 tap Attack0", "5 P1 tap Switch"}, STEPS::STEP0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnableCheatsConsoles* console = Console();
        Step();
        Play(c.lines);
        EXPECT_EQ(console->currentStep, c.after);
        EXPECT_FALSE(Cheats::enabled);
        eng::Destroy(console->gameObject());
        Step();
    }
}

// At the last step only the four fighting and pause buttons start over; any other press waits.
TEST_F(Chords, AtTheLastStepOnlyTheResetButtonsStartOver) {
    std::vector<std::string> six = Sequence();
    six.resize(12);  // the six presses, without the two held keys
    EnableCheatsConsoles* console = Console();
    Step();
    Play(six);
    ASSERT_EQ(console->currentStep, STEPS::STEP6);
    Play({"1 key Space down", "2 key Space up", "3 key W down", "4 key W up", "5 P1 tap Attack0"});
    EXPECT_EQ(console->currentStep, STEPS::STEP6);
    Play({"1 key J down", "2 key J up"});
    EXPECT_EQ(console->currentStep, STEPS::STEP0);
    EXPECT_FALSE(Cheats::enabled);
}

// The whole sequence switches the cheats on, shows the label and keeps the console through scene loads,
// where its chord ends the running minigame, and a console brought by the next scene stands down.
TEST_F(Chords, TheSequenceTurnsCheatsOnAndTheConsoleOutlivesSceneLoads) {
    eng::GameObject* parent = eng::GameObject::Create("Canvas");
    EnableCheatsConsoles* console = Console();
    console->transform()->SetParent(parent->transform());
    eng::GameObject* label = console->CheatLabel.Get();
    Step();
    ASSERT_FALSE(label->activeSelf());
    Play(Sequence());
    ASSERT_TRUE(Cheats::enabled);
    EXPECT_EQ(console->currentStep, STEPS::CHEATS_ENABLED);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_EQ(console->transform()->parent(), nullptr);
    EXPECT_EQ(EnableCheatsConsoles::kept(), console);

    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_TESTBED"));
    Step();
    ASSERT_EQ(EnableCheatsConsoles::kept(), console);
    EXPECT_TRUE(label->activeInHierarchy());
    eng::Ref<EnableCheatsConsoles> newcomer = Console();
    Step(2);
    EXPECT_EQ(newcomer.Get(), nullptr);
    EXPECT_EQ(eng::World::FindAll<EnableCheatsConsoles>().size(), 1u);

    // No minigame runs: the chord does nothing.
    const std::size_t errorsBefore = errors.size();
    Play({"1 P0 press Attack1", "2 P0 tap Grab", "4 P0 release Attack1"});
    EXPECT_EQ(errors.size(), errorsBefore);

    auto* minigame = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
    minigame->Enter();
    Play({"1 P1 press Attack1", "2 P1 tap Grab", "4 P1 release Attack1"});
    EXPECT_TRUE(minigame->isEnded);
}

}  // namespace
