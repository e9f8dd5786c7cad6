// The minigame's small screens and pieces: the results screen's points and winner, the tutorial card's
// per-seat blocks, the per-player panel, and the sprite order turned into depth.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/localization/Localization.h"
#include "game/minigames/base/MGButtonUI.h"
#include "game/minigames/base/MGPlayer.h"
#include "game/minigames/base/MGPlayerUI.h"
#include "game/minigames/base/MGResults.h"
#include "game/minigames/base/MGTutorialControls.h"
#include "game/minigames/base/MG_Multiplayer_Arrow.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/party/SpriteOrderToZ.h"
#include "support/EngineFixture.h"

namespace {

using CH = zot::Player::CHARACTER;
using CT = zot::Player::CONTROLLER;

// Seats and the current minigame are held statically and outlive a single test, so this fixture
// empties the seats on both sides of each test and drops the minigame at the end. Tests build only
// the pieces they need by hand and load no scene.
class MinigamePanels : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zot::PlayerManager::Clear();
    }
    void TearDown() override {
        // Dropped before the base teardown, so the next test does not begin with this one's
        // minigame as the current one.
        zot::Minigame::currentMinigame = nullptr;
        zot::PlayerManager::Clear();
        EngineFixture::TearDown();
    }
    // Makes a bare minigame the current one by writing the static directly, without calling
    // Enter(). A second call replaces the current one but leaves the earlier object in the world,
    // so a test that loops has to destroy it if it matters.
    zot::Minigame* Current(bool party) {
        auto* mg = eng::GameObject::Create("MG")->AddComponent<zot::Minigame>();
        mg->IsPartyGame = party;
        zot::Minigame::currentMinigame = mg;
        return mg;
    }
    // The parent matters where a component looks for its own texts: the panel test sets no
    // scoreText and expects the panel to find this child.
    eng::TextMesh* Text(eng::GameObject* parent, const std::string& name) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<eng::TextMesh>();
    }
};

// The screen turns a place into 4 minus trophyID points, adds them to the seat's running score and
// picks the winner from the totals. Places 0, 0, 2, 3 give +4, +4, +2, +1.
TEST_F(MinigamePanels, ResultsGivePointsByPlaceAndTheWinnerIsTheLowestTiedRow) {
    for (int i = 0; i < 4; ++i) zot::PlayerManager::player(i).Bind(nullptr, i == 0 ? CT::HUMAN : CT::CPU, CH::QUAB);
    // The earlier score separates a total from the round's points: 3 + 4 = 7 for seat 0, against 4
    // for seat 1, which shares its place.
    zot::PlayerManager::player(0).score = 3;  // earlier rounds
    Current(true);
    auto* screenGo = eng::GameObject::Create("MGResults");
    auto* screen = screenGo->AddComponent<zot::MGResults>();
    std::vector<eng::Ref<zot::MGPlayer>> players;
    const int places[4] = {0, 0, 2, 3};
    // Players go in as 3, 2, 1, 0, while the expected points run by id. Without the sort, row 0
    // would show player 3's "+1" instead of "+4".
    for (int i = 3; i >= 0; --i) {  // out of id order: the screen sorts them
        screen->PtsList.emplace_back(Text(screenGo, "Pts" + std::to_string(i)));
        screen->PlayerNameList.emplace_back(Text(screenGo, "Name" + std::to_string(i)));
        screen->WinnerFrameList.emplace_back(eng::GameObject::Create("Frame" + std::to_string(i)));
        // Frames start hidden, so one that is active after ShowResults was turned on by the
        // screen.
        screen->WinnerFrameList.back()->SetActive(false);
        auto* p = eng::GameObject::Create("P" + std::to_string(i))->AddComponent<zot::MGPlayer>();
        p->id = i;
        // Places are written by hand here, which tests the screen apart from the ranking. No one
        // has place 1, because two players share place 0.
        p->trophyID = places[i];
        players.emplace_back(p);
    }
    screen->winnerText = Text(screenGo, "Winner");
    screen->ShowResults(players);
    const char* pts[4] = {"+4", "+4", "+2", "+1"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(screen->PtsList[static_cast<std::size_t>(i)]->text(), pts[i]) << i;
    EXPECT_EQ(zot::PlayerManager::player(0).score, 7);
    EXPECT_EQ(zot::PlayerManager::player(1).score, 4);
    EXPECT_EQ(zot::PlayerManager::player(3).score, 1);
    EXPECT_EQ(screen->PlayerNameList[1]->text(), "CPU");
    // Slot 0 leads on its earlier points; with equal totals the lower row would stay the winner.
    EXPECT_EQ(screen->idWinner, 0);
    EXPECT_EQ(screen->winnerText->text(), "P1 WIN!");
    EXPECT_TRUE(screen->WinnerFrameList[0]->activeSelf());
    EXPECT_FALSE(screen->WinnerFrameList[1]->activeSelf());
    // A computer seat is named in the player's language.
    ASSERT_TRUE(zot::Localization::SetLanguage("hun"));
    // The first call has already added its points to the seats, so the totals are checked before
    // this one, and only the name is checked after it.
    screen->ShowResults(players);
    EXPECT_EQ(screen->PlayerNameList[1]->text(), "G\u00e9p");
    ASSERT_TRUE(zot::Localization::SetLanguage("eng"));
}

// A tied round: the tied players share the place (and its points), and the screen names the lowest row
// among the tied best, P1 when every player ends level, in the player's language.
TEST_F(MinigamePanels, ATiedRoundSharesThePlaceAndNamesTheLowestTiedRow) {
    // Scores go in; places, banner and framed row are expected out. A place is the number of
    // players with a strictly higher score: in 5, 9, 9, 2 both nines get 0, the five has two above
    // it and gets 2, and the two gets 3.
    struct Case {
        int scores[4];
        int places[4];
        const char* winner;
        int row;
        // Cases that leave this out run in English; the last two name a language to check the
        // translated banner.
        const char* language = "eng";
    } cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}, "P1 WIN!", 0},
        {{5, 9, 9, 2}, {2, 0, 0, 3}, "P2 WIN!", 1},
        {{3, 3, 7, 7}, {2, 2, 0, 0}, "P3 WIN!", 2},
        {{1, 2, 3, 9}, {3, 2, 1, 0}, "P4 VINCE!", 3, "ita"},
        {{9, 9, 1, 1}, {0, 0, 2, 2}, "P1 GEWINNT!", 0, "ger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        ASSERT_TRUE(zot::Localization::SetLanguage(c.language));
        // Running scores must not pass from case to case, since the winner comes from the totals.
        // Carried over, the first three cases would leave 8, 10, 12, 9, and the fourth would bring
        // them to 9, 12, 15, 13, naming P3 instead of P4.
        zot::PlayerManager::Clear();
        for (int i = 0; i < 4; ++i) zot::PlayerManager::player(i).Bind(nullptr, i == 0 ? CT::HUMAN : CT::CPU, CH::QUAB);
        zot::Minigame* mg = Current(true);
        auto* screenGo = eng::GameObject::Create("MGResults");
        auto* screen = screenGo->AddComponent<zot::MGResults>();
        std::vector<zot::MGPlayer*> seats;
        for (int i = 0; i < 4; ++i) {
            screen->PtsList.emplace_back(Text(screenGo, "Pts" + std::to_string(i)));
            screen->WinnerFrameList.emplace_back(eng::GameObject::Create("Frame" + std::to_string(i)));
            screen->WinnerFrameList.back()->SetActive(false);
            auto* p = eng::GameObject::Create("P" + std::to_string(i))->AddComponent<zot::MGPlayer>();
            p->id = i;
            // This is the score within the round, which decides the place. The seat's score in
            // PlayerManager is a different number, and ShowResults adds to that one.
            p->score = c.scores[i];
            seats.push_back(p);
            mg->mgPlayers.emplace_back(p);
        }
        screen->winnerText = Text(screenGo, "Winner");
        // Has to come before ShowResults: it writes each trophyID from the scores, and the screen
        // reads those to give points.
        mg->InitWinnerListAndPlayerVictory(seats);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(seats[static_cast<std::size_t>(i)]->trophyID, c.places[i]) << i;
        // PlayerNameList stays empty in this test, so the screen must also work without name
        // texts.
        screen->ShowResults(mg->mgPlayers);
        EXPECT_EQ(screen->winnerText->text(), c.winner);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(screen->WinnerFrameList[static_cast<std::size_t>(i)]->activeSelf(), i == c.row) << i;
            EXPECT_EQ(screen->PtsList[static_cast<std::size_t>(i)]->text(), "+" + std::to_string(4 - c.places[i])) << i;
        }
        // No frame is stepped in this test, so a deferred Destroy would leave this screen and
        // minigame alive during the next case.
        eng::DestroyImmediate(screenGo);
        eng::DestroyImmediate(mg->gameObject());
    }
}

// The human block keeps its full colour and shows its human variant. The computer block swaps the
// variant and dims its own sprite and the sliced sprite on its child by different amounts.
TEST_F(MinigamePanels, AComputerSeatsTutorialBlockShowsItsVariantDimmed) {
    zot::PlayerManager::player(0).Bind(nullptr, CT::HUMAN, CH::QUAB);
    zot::PlayerManager::player(1).Bind(nullptr, CT::CPU, CH::ORVANEL);
    // The last two fields are the variants inside one block, so human.cpu below means the computer
    // variant of the human's block.
    struct Block {
        zot::MGTutorialControls* controls;
        eng::ToolkitSprite* sprite;
        eng::SlicedSprite* sliced;
        eng::GameObject* human;
        eng::GameObject* cpu;
    };
    // One sprite sits on the block itself and the other on a child, so the test covers both.
    // Fields are filled before the Step that lets the component act on them.
    auto make = [&](int seat) {
        auto* go = eng::GameObject::Create("Block" + std::to_string(seat));
        Block b{go->AddComponent<zot::MGTutorialControls>(), go->AddComponent<eng::ToolkitSprite>(), nullptr,
                eng::GameObject::Create("Human"), eng::GameObject::Create("Cpu")};
        auto* child = eng::GameObject::Create("Frame");
        child->transform()->SetParent(go->transform(), false);
        b.sliced = child->AddComponent<eng::SlicedSprite>();
        b.controls->playerID = seat;
        b.controls->toActivateIfHUMAN.emplace_back(b.human);
        b.controls->toActivateIfCPU.emplace_back(b.cpu);
        return b;
    };
    const Block human = make(0), cpu = make(1);
    Step();
    EXPECT_TRUE(human.human->activeSelf());
    EXPECT_FALSE(human.cpu->activeSelf());
    EXPECT_FLOAT_EQ(human.sprite->color().r, 1.0f);
    EXPECT_TRUE(cpu.cpu->activeSelf());
    EXPECT_FALSE(cpu.human->activeSelf());
    const eng::Color s = cpu.sprite->color(), f = cpu.sliced->color();
    // The block's own sprite is scaled in alpha as well as in colour, while the sliced one drops
    // to a third in colour and stays opaque.
    EXPECT_NEAR(s.r, 0.666f, 1e-4f);
    EXPECT_NEAR(s.a, 0.666f, 1e-4f);
    EXPECT_NEAR(f.g, 1.0f / 3, 1e-4f);
    EXPECT_FLOAT_EQ(f.a, 1.0f);
}

// The current minigame's IsPartyGame decides which set opens: the seat blocks in a party, the
// single hero block in the story. The other set must stay off.
TEST_F(MinigamePanels, TheTutorialManagerShowsThePartyOrTheStoryBlocks) {
    for (const bool party : {true, false}) {
        Current(party);
        auto* go = eng::GameObject::Create("Manager");
        auto* manager = go->AddComponent<zot::MGTutorialControls_Manager>();
        auto block = [](const char* name) {
            auto* b = eng::GameObject::Create(name);
            // Blocks begin switched off, so an active one shows that the manager opened it.
            b->SetActive(false);
            return b->AddComponent<zot::MGTutorialControls>();
        };
        zot::MGTutorialControls* seat = block("Seat");
        zot::MGTutorialControls* hero = block("Hero");
        manager->partyGamePlayerControls.emplace_back(seat);
        manager->storyModePlayerOneControls = hero;
        Step();
        EXPECT_FALSE(seat->gameObject()->activeSelf()) << "two frames after the card opens, not before";
        Step(2);
        EXPECT_EQ(seat->gameObject()->activeSelf(), party) << party;
        EXPECT_EQ(hero->gameObject()->activeSelf(), !party) << party;
    }
}

TEST_F(MinigamePanels, APlayerPanelFollowsItsCompetitorsSeatAndScore) {
    zot::PlayerManager::player(0).Bind(nullptr, CT::HUMAN, CH::ORVANEL);
    zot::PlayerManager::player(1).Bind(nullptr, CT::CPU, CH::QUAB_ALT);
    Current(false);
    auto* p = eng::GameObject::Create("P")->AddComponent<zot::MGPlayer>();
    auto* go = eng::GameObject::Create("Panel");
    auto* ui = go->AddComponent<zot::MGPlayerUI>();
    ui->player = p;
    ui->iconSpriteRenderer = go->AddComponent<eng::ToolkitSprite>();
    eng::TextMesh* score = Text(go, "Score");
    // Portraits are allowed in the story for this panel, which lets it stay up for the human seat
    // although the minigame is not a party game.
    ui->overridePortraitsInStory = true;
    Step(6);  // set up 0.05 s after it starts
    EXPECT_EQ(ui->scoreText.Get(), score) << "the first text of the panel is its score";
    EXPECT_EQ(score->text(), "0");
    // The panel reads the score each frame, so a plain write to the competitor shows one Step
    // later without any call to the panel.
    p->score = 3;
    Step();
    EXPECT_EQ(score->text(), "3");
    EXPECT_TRUE(go->activeSelf());
    p->id = 1;  // now a computer seat in a level, with no story portraits: the panel goes
    Step();
    EXPECT_FALSE(go->activeSelf());
}

// Each state shows its own entry of allDirs: 0 once the input is set, 1 when pressed, 2 on
// success. The first ending is final; about a quarter of a second later the callback runs once and
// the button destroys itself.
TEST_F(MinigamePanels, AnActionButtonWalksItsStatesAndGoesOnceAfterTheFirstEnd) {
    auto* go = eng::GameObject::Create("Button");
    auto* button = go->AddComponent<zot::MGButtonUI>();
    for (int s = 0; s < 4; ++s) button->allDirs.emplace_back(eng::GameObject::Create("Dirs" + std::to_string(s)));
    // Gives the highest active index, or -1 when none is active. All four objects start active, so
    // a result of 0 proves that 1, 2 and 3 were switched off, while 2 proves only that 3 is off.
    auto shown = [&] {
        int n = -1;
        for (int s = 0; s < 4; ++s)
            if (button->allDirs[static_cast<std::size_t>(s)]->activeSelf()) n = s;
        return n;
    };
    button->SetInput("AllDirs", 0);
    EXPECT_EQ(shown(), 0);
    button->Press();
    EXPECT_EQ(shown(), 1);
    int calls = 0;
    eng::GameObject* handed = nullptr;
    auto* token = eng::GameObject::Create("Token");
    // The callback receives the object given to Success. It captures locals by reference, so it
    // has to fire within the frames stepped below.
    button->Success(token, [&](eng::GameObject* o) {
        ++calls;
        handed = o;
    });
    EXPECT_EQ(shown(), 2);
    // This callback raises the same counter, so the final count of 1 also shows that the failure
    // never reported.
    button->Failed(token, [&](eng::GameObject*) { ++calls; });  // too late: the success stands
    EXPECT_EQ(shown(), 2);
    // Taken while the button is alive: the raw pointer cannot tell that its object has gone, but
    // the Ref compares equal to null.
    eng::Ref<eng::GameObject> self(go);
    Step(20);  // 0.25 s
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handed, token);
    EXPECT_TRUE(self == nullptr);
}

// Order 10 moves y from 2 to 2.01 and z from 3 to 2.99, and order 0 moves nothing. Two frames are
// stepped because a repeated shift would give 2.02; the component disables itself after the first.
TEST_F(MinigamePanels, SpriteOrderBecomesASmallDepthOffsetOnce) {
    for (const int order : {10, 0}) {
        auto* go = eng::GameObject::Create("S");
        go->transform()->SetLocalPosition({1, 2, 3});
        auto* s = go->AddComponent<eng::ToolkitSprite>();
        s->SetSortingOrder(order);
        auto* z = go->AddComponent<zot::SpriteOrderToZ>();
        Step(2);
        test::ExpectVec3(go->transform()->localPosition(), {1, 2 + order * 0.001f, 3 - order * 0.001f});
        EXPECT_FALSE(z->enabled());
    }
}

}  // namespace

namespace {

// Seats are emptied and none is bound, so a competitor in these tests is set up by its id alone.
class SelectionArrow : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zot::PlayerManager::Clear();
    }
    zot::MGPlayer* Player(int id) {
        auto* p = eng::GameObject::Create("P" + std::to_string(id))->AddComponent<zot::MGPlayer>();
        p->id = id;
        return p;
    }
};

// The number of selectors picks the root to show, and the ring for that number has one segment per
// selector, coloured in list order. The arrow reads the list each frame, so the test just replaces
// it and steps.
TEST_F(SelectionArrow, TheRingShowsOneSegmentPerSelectorInItsColour) {
    auto* go = eng::GameObject::Create("Arrow");
    auto* arrow = go->AddComponent<zot::MG_Multiplayer_Arrow>();
    auto root = [](const char* n) { return eng::GameObject::Create(n); };
    arrow->unselected_root = root("None");
    arrow->selectedByOne_root = root("One");
    arrow->selectedByTwo_root = root("Two");
    auto segment = [] { return eng::GameObject::Create("S")->AddComponent<eng::ToolkitSprite>(); };
    arrow->border_1_renderers = {segment()};
    arrow->border_1_renderers_glow = {segment()};
    arrow->border_2_renderers = {segment(), segment()};
    arrow->border_2_renderers_glow = {segment(), segment(),
                                      segment()};  // longer than its ring: walked as far as there are players
    Step();
    EXPECT_TRUE(arrow->unselected_root->activeSelf());
    zot::MGPlayer* p0 = Player(0);
    zot::MGPlayer* p1 = Player(1);
    arrow->selectedByPlayers = {p0};
    Step();
    EXPECT_TRUE(arrow->selectedByOne_root->activeSelf());
    EXPECT_FALSE(arrow->unselected_root->activeSelf());
    // Glow strength depends on the ring: a lone selector's glow is at a third of full alpha, while
    // the second segment of the two-player ring below is at full.
    EXPECT_NEAR(arrow->border_1_renderers_glow[0]->color().a, 0.333f, 1e-4f);
    arrow->selectedByPlayers = {p0, p1};
    Step();
    EXPECT_TRUE(arrow->selectedByTwo_root->activeSelf());
    EXPECT_FALSE(arrow->selectedByOne_root->activeSelf());
    const eng::Color c0 = p0->GetColor(), c1 = p1->GetColor();
    EXPECT_FLOAT_EQ(arrow->border_2_renderers[0]->color().b, c0.b);
    EXPECT_FLOAT_EQ(arrow->border_2_renderers[1]->color().b, c1.b);
    EXPECT_FLOAT_EQ(arrow->border_2_renderers_glow[1]->color().a, 1.0f);
}

// A single selector's segment pulses towards white and back, 0.3 s each way, its glow following.
TEST_F(SelectionArrow, OneSelectorsSegmentPulsesToWhiteAndBack) {
    // The three roots stay unset here, so the arrow must also run without them.
    auto* arrow = eng::GameObject::Create("Arrow")->AddComponent<zot::MG_Multiplayer_Arrow>();
    arrow->pulseWhite = true;
    arrow->border_1_renderers = {eng::GameObject::Create("S")->AddComponent<eng::ToolkitSprite>()};
    arrow->border_1_renderers_glow = {eng::GameObject::Create("G")->AddComponent<eng::ToolkitSprite>()};
    zot::MGPlayer* p = Player(2);
    arrow->selectedByPlayers = {p};
    const eng::Color c = p->GetColor();
    auto segment = [&] { return arrow->border_1_renderers[0]->color(); };
    // Compares red, green and blue only; the glow's alpha is checked on its own below.
    auto expectNear = [](const eng::Color& got, const eng::Color& want, const char* when) {
        EXPECT_NEAR(got.r, want.r, 2e-3f) << when;
        EXPECT_NEAR(got.g, want.g, 2e-3f) << when;
        EXPECT_NEAR(got.b, want.b, 2e-3f) << when;
    };
    const float dt = 0.05f;  // a sixth of a half pulse per frame
    // Three frames of 0.05 s make 0.15 s, half of the 0.3 s rise, so a channel at 0.2 should stand
    // at 0.6.
    Step(3, dt);
    const eng::Color half{c.r + (1 - c.r) * 0.5f, c.g + (1 - c.g) * 0.5f, c.b + (1 - c.b) * 0.5f, 1};
    expectNear(segment(), half, "half way to white");
    EXPECT_NEAR(arrow->border_1_renderers_glow[0]->color().a, 0.333f, 1e-4f);
    // Seven frames have now run, though six are enough to reach white, and six more lead back to
    // the colour. The thirteenth frame is spent at the turn.
    Step(4, dt);
    expectNear(segment(), eng::Color::white(), "white after 0.3 s");
    Step(6, dt);
    expectNear(segment(), c, "back to the player's colour");
    // The glow is the colour times 1.666 with no clamp to 1, so a channel at 0.9 is expected at
    // about 1.5.
    expectNear(arrow->border_1_renderers_glow[0]->color(), {c.r * 1.666f, c.g * 1.666f, c.b * 1.666f, 0.333f}, "glow");
}

// The first CARD stores LEFT as the previous direction. The second must not store CARD over it, or
// RevertDirection would have no real direction to return to.
TEST_F(SelectionArrow, TouchPlayKeepsTheLastRealDirectionForTheCard) {
    auto* arrow = eng::GameObject::Create("Arrow")->AddComponent<zot::MG_Multiplayer_Arrow>();
    using AD = zot::MG_Multiplayer_Arrow::ArrowDirection;
    arrow->SetArrowDirection(AD::LEFT);
    arrow->SetArrowDirection(AD::CARD);  // no game controller here: touch play
    arrow->SetArrowDirection(AD::CARD);
    EXPECT_EQ(arrow->GetPrevDirection(), AD::LEFT);
    arrow->RevertDirection();
    EXPECT_EQ(arrow->direction, AD::LEFT);
}

}  // namespace
