// The minigame base: computer players bound to the heroes nobody holds, forced heroes in story play, the
// entry's timing, the pause on a controller change and on the loss of the last pad, the ranking and the
// victory rule, a single end, the placeholder minigame's own exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ZotVARS.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/base/MGPlayer.h"
#include "game/minigames/base/MGResults.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/football/MGFootball.h"
#include "support/EngineFixture.h"

namespace {

using CH = zot::Player::CHARACTER;
using CT = zot::Player::CONTROLLER;

// Slots live in the static PlayerManager and not in the fixture, so what one test binds would
// still be there in the next unless SetUp clears it.
class MinigameBase : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        zot::PlayerManager::Clear();
    }
    // Binds by position from slot 0. A slot left out of the list keeps its earlier binding, which
    // is why the tests list all four.
    void Slots(std::initializer_list<std::pair<CT, CH>> slots) {
        int i = 0;
        for (auto [c, h] : slots) zot::PlayerManager::player(i++).Bind(nullptr, c, h);
    }
    // The id is the number of the PlayerManager slot the competitor plays for. The verdict and the
    // party points depend on that link, so ids have to match the order given to Slots.
    zot::MGPlayer* Competitor(int id, int score = 0) {
        auto* p = eng::GameObject::Create("P" + std::to_string(id))->AddComponent<zot::MGPlayer>();
        p->id = id;
        p->score = score;
        return p;
    }
};

TEST_F(MinigameBase, ComputerSlotsTakeTheHeroesNoHumanHolds) {
    struct Case {
        std::vector<std::pair<CT, CH>> slots;
        std::vector<CH> expected;
    };
    // Free heroes go out in the order QUAB, ORVANEL, QUAB_ALT, ORVANEL_ALT. With a human on
    // ORVANEL in slot 0, slots 1 to 3 get the other three in that order. In the second case
    // ORVANEL_ALT is left over, as only two computer slots remain.
    const std::vector<Case> cases = {
        {{{CT::HUMAN, CH::ORVANEL}, {CT::CPU, CH::NONE}, {CT::CPU, CH::NONE}, {CT::CPU, CH::NONE}},
         {CH::ORVANEL, CH::QUAB, CH::QUAB_ALT, CH::ORVANEL_ALT}},
        // Two humans on one hero free only one copy of it.
        {{{CT::HUMAN, CH::QUAB}, {CT::HUMAN, CH::QUAB}, {CT::CPU, CH::NONE}, {CT::CPU, CH::NONE}},
         {CH::QUAB, CH::QUAB, CH::ORVANEL, CH::QUAB_ALT}},
    };
    auto* mg = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
    for (const Case& c : cases) {
        int i = 0;
        for (auto [ct, h] : c.slots) zot::PlayerManager::player(i++).Bind(nullptr, ct, h);
        // By the second call the computer slots already hold heroes. Those must not count as
        // taken, or the order would shift.
        mg->InitCPUs();
        mg->InitCPUs();  // twice, as the party's entry does: the same heroes again
        for (int s = 0; s < 4; ++s) EXPECT_EQ(zot::PlayerManager::player(s).character, c.expected[s]) << s;
    }
}

TEST_F(MinigameBase, ForcedHeroesMoveThePlayersToTheSlotsHoldingThem) {
    Slots({{CT::HUMAN, CH::ORVANEL}, {CT::CPU, CH::QUAB}, {CT::CPU, CH::QUAB_ALT}, {CT::CPU, CH::ORVANEL_ALT}});
    auto* mg = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
    zot::MGPlayer* quab = Competitor(0);
    zot::MGPlayer* orvanel = Competitor(1);
    quab->forceCharacterInStory = CH::QUAB;
    orvanel->forceCharacterInStory = CH::ORVANEL;
    // CheckForcedPlayers takes no argument, so the list has to be set before it. The competitors
    // start on the wrong slots on purpose: id 0 wants QUAB, which slot 1 holds, and id 1 wants
    // ORVANEL, which slot 0 holds, so the two ids swap.
    mg->InitPlayersList({quab, orvanel});
    mg->CheckForcedPlayers();
    EXPECT_EQ(orvanel->id, 0);
    EXPECT_EQ(quab->id, 1);

    zot::PlayerManager::player(2).Bind(nullptr, CT::CPU, CH::QUAB);  // nobody holds the alternate now
    quab->forceCharacterInStory = CH::QUAB_ALT;
    mg->CheckForcedPlayers();
    EXPECT_EQ(orvanel->id, 0);
    EXPECT_EQ(quab->id, 1) << "a hero no slot holds leaves the players as they are";
}

// A place is the number of competitors with a strictly higher score, counted from 0. Scores 10,
// 10, 7, 3 give places 0, 0, 2, 3: the tie uses up place 1. Trophy points are 4 minus the place,
// here 4, 4, 2, 1.
TEST_F(MinigameBase, PlacesAreACompetitionRanking) {
    Slots({{CT::HUMAN, CH::QUAB}, {CT::CPU, CH::ORVANEL}, {CT::CPU, CH::QUAB_ALT}, {CT::CPU, CH::ORVANEL_ALT}});
    struct Case {
        std::vector<int> scores;
        std::vector<int> places;
    };
    for (const Case& c :
         {Case{{10, 10, 7, 3}, {0, 0, 2, 3}}, Case{{9, 5, 5, 5}, {0, 1, 1, 1}}, Case{{3, 7, 10, 10}, {3, 2, 0, 0}}}) {
        auto* mg = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
        std::vector<zot::MGPlayer*> players;
        for (int i = 0; i < 4; ++i) players.push_back(Competitor(i, c.scores[i]));
        mg->InitWinnerListAndPlayerVictory(players);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(players[i]->trophyID, c.places[i]) << i;
            EXPECT_EQ(players[i]->GetTrophyPTS(), 4 - c.places[i]);
        }
        // Compares the score and not the player, since with a tie on top either one may stand
        // first in the list.
        EXPECT_EQ(mg->mgPlayersWinnerList.front()->score, *std::max_element(c.scores.begin(), c.scores.end()));
    }
}

TEST_F(MinigameBase, TheVictoryRuleFollowsWhoIsHumanAndIsDecidedOnce) {
    struct Case {
        const char* what;
        bool human1;
        bool party;
        zot::Minigame::MGDIFFICULTY difficulty;
        std::vector<int> scores;  // by slot
        bool victory;
    };
    using D = zot::Minigame::MGDIFFICULTY;
    // Slot 1 is the partner, or the second human when human1 is set; slots 2 and 3 are the
    // opponents. A lone human wins with 8 behind the partner's 9, but loses with 1, because an
    // opponent's 5 comes between. Three two-human rows share the scores 9, 1, 5, 3, where slot 1
    // is last: that passes in an easy story only, not at medium and not in a party.
    const std::vector<Case> cases = {
        {"human first", false, false, D::EASY, {9, 1, 5, 3}, true},
        {"partner first, human second", false, false, D::EASY, {8, 9, 5, 3}, true},
        {"partner first, opponent second", false, false, D::EASY, {1, 9, 5, 3}, false},
        {"two humans, opponent first, story easy", true, false, D::EASY, {9, 1, 5, 3}, true},
        {"two humans, story medium", true, false, D::MEDIUM, {9, 1, 5, 3}, false},
        {"two humans, party", true, true, D::EASY, {9, 1, 5, 3}, false},
        {"two humans on top", true, true, D::HARD, {9, 8, 5, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slots({{CT::HUMAN, CH::QUAB},
               {c.human1 ? CT::HUMAN : CT::CPU, CH::ORVANEL},
               {CT::CPU, CH::QUAB_ALT},
               {CT::CPU, CH::ORVANEL_ALT}});
        // Each row needs a new minigame, because a verdict once reached is kept.
        auto* mg = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
        mg->IsPartyGame = c.party;
        mg->difficulty = c.difficulty;
        std::vector<zot::MGPlayer*> players;
        for (int i = 0; i < 4; ++i) players.push_back(Competitor(i, c.scores[i]));
        EXPECT_EQ(mg->IsPlayerWinner(players), c.victory);
        // Negating the scores reverses the ranking. In the third row 1, 9, 5, 3 becomes -1, -9,
        // -5, -3, which puts the human first, yet the answer has to stay false.
        for (auto* p : players) p->score = -p->score;
        EXPECT_EQ(mg->IsPlayerWinner(players), c.victory) << "decided once";
    }
}

TEST_F(MinigameBase, EntryTakesTutorialAndIntroThenAControllerChangePausesIt) {
    Slots({{CT::HUMAN, CH::QUAB}, {CT::CPU, CH::NONE}, {CT::CPU, CH::NONE}, {CT::CPU, CH::NONE}});
    auto* mg = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
    mg->IsPartyGame = true;
    Step();  // its start enters it: a party game
    EXPECT_EQ(zot::Minigame::currentMinigame.Get(), mg);
    EXPECT_TRUE(mg->IsBaseMinigameInitialized());
    const float dt = 1.0f / 60.0f;
    // The cast cuts 79.92 to 79, so 77 frames run here, about 1.28 s. The four that follow make
    // 81, about 1.35 s, just past the 1.332 s needed.
    Step(static_cast<int>(1.332f / dt) - 2, dt);
    EXPECT_FALSE(mg->isStarted);
    Step(4, dt);
    EXPECT_TRUE(mg->isStarted) << "0.666 s of tutorial and 0.666 s of intro";
    EXPECT_TRUE(mg->IsRunning());

    eng::Input::ConnectVirtualPad("Pad");
    Step(2, dt);
    EXPECT_TRUE(mg->IsPaused());
    EXPECT_LT(eng::Time::Scale(), 1e-5f);
    mg->TogglePause();
    Step(40, dt);
    EXPECT_FALSE(mg->IsPaused()) << "a pad plugged in while paused asks nothing more";
    eng::Destroy(mg->gameObject());
}

// A game begun with a pad pauses when the pad goes; the player who resumes goes on without it, until a
// pad comes back and goes again. The resume gives back the time scale the game ran at.
TEST_F(MinigameBase, ALostPadPausesOnceAndTheResumeStands) {
    // The pad is connected before the game exists, so its arrival is not a change the game would
    // pause for.
    const int padId = eng::Input::ConnectVirtualPad("Pad");
    Step();
    auto* mg = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
    Step();
    mg->isStarted = true;
    const float dt = 1.0f / 60.0f;
    // Differs from the base scale on purpose: a resume that set the base value instead of the one
    // in use before the pause would fail the check.
    const float slowed = zot::ZotVARS::timeScaleBase * 0.8f;  // the game runs slowed
    eng::Time::SetScale(slowed);
    // The pause is checked first because TogglePause on a running game would pause it. A failed
    // ASSERT leaves only this lambda; the test itself goes on.
    auto resume = [&] {
        ASSERT_TRUE(mg->IsPaused());
        mg->TogglePause();
        EXPECT_FLOAT_EQ(eng::Time::Scale(), slowed);
        Step(90, dt);  // well past the half second after a resume
        EXPECT_FALSE(mg->IsPaused()) << "the resume stands";
    };
    eng::Input::DisconnectPad(padId);
    Step(2, dt);
    resume();
    // Two more seconds without a pad: only the moment of losing it pauses, not its absence.
    Step(120, dt);
    EXPECT_FALSE(mg->IsPaused());

    const int again = eng::Input::ConnectVirtualPad("Pad");
    Step(2, dt);
    resume();  // the pad's arrival paused it, as any controller change does
    // The earlier resume without a pad must not switch the check off for good, so this second loss
    // has to pause again.
    eng::Input::DisconnectPad(again);
    Step(2, dt);
    resume();
    // The time scale is global, so it is put back for whatever runs next.
    eng::Time::SetScale(1.0f);
}

// The developer cheat may end a game that is already ending: the party points are handed out once.
TEST_F(MinigameBase, ASecondEndChangesNothing) {
    Slots({{CT::HUMAN, CH::QUAB}, {CT::CPU, CH::ORVANEL}, {CT::CPU, CH::QUAB_ALT}, {CT::CPU, CH::ORVANEL_ALT}});
    eng::GameObject::Create("MGResults")->AddComponent<zot::MGResults>();
    auto* mg = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
    mg->IsPartyGame = true;
    std::vector<zot::MGPlayer*> players;
    // Scores 10, 9, 8, 7 give places 0 to 3 and so 4, 3, 2, 1 party points. Handing them out twice
    // would leave 8, 6, 4, 2.
    for (int i = 0; i < 4; ++i) players.push_back(Competitor(i, 10 - i));
    mg->InitPlayersList(players);
    // Set by hand because EndMinigame is called before any step has let the game's start run.
    zot::Minigame::currentMinigame = mg;
    mg->isStarted = true;
    mg->EndMinigame();
    Step(60);
    mg->EndMinigame();
    Step(60 * 6);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(zot::PlayerManager::player(i).score, 4 - i) << i;
    zot::Minigame::currentMinigame = nullptr;
}

TEST_F(MinigameBase, ThePlaceholderInThePartyEndsAfterFourSecondsAndShowsNoGame) {
    Slots({{CT::HUMAN, CH::QUAB}, {CT::CPU, CH::NONE}, {CT::CPU, CH::NONE}, {CT::CPU, CH::NONE}});
    auto* root = eng::GameObject::Create("MG_PLACEHOLDER");
    auto* placeholder = eng::GameObject::Create("Placeholder");
    // Switched off first, so that finding it active after one step shows the game turned it on.
    placeholder->SetActive(false);
    auto* mg = root->AddComponent<zot::MGFootball>();
    mg->IsPartyGame = true;
    mg->placeholder = placeholder;
    Step();
    EXPECT_TRUE(placeholder->activeSelf());
    // With the step above this makes 236 frames, about 3.93 s; the next ten pass the four seconds
    // at frame 240.
    Step(235);
    EXPECT_FALSE(mg->isEnded);
    Step(10);
    EXPECT_TRUE(mg->isEnded);

    // Without a placeholder it never leaves by itself.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<zot::MGFootball>();
    // Also a party game, so the absent placeholder is the only difference. The 300 frames are five
    // seconds, longer than the other took to end.
    bare->IsPartyGame = true;
    Step(300);
    EXPECT_FALSE(bare->isEnded);
}

}  // namespace
