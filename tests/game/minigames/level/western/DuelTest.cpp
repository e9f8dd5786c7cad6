// The western duel in frames: who plays, which targets are in play, the seeded cross-sight sequences,
// the on-target test and the shots, the sights a player's view shows, the cabinet's key prompt on the
// sights, and both endings through the level logic; plus the bars' and the failure sequence's sums as
// tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/level/western/Minigame_Duel.h"

namespace {

using zot::Minigame_Duel;
using St = Minigame_Duel::StatusMG;
using CONTROLLER = zot::Player::CONTROLLER;
using CHARACTER = zot::Player::CHARACTER;

// Fixture that builds a whole duel in code and drives it frame by frame. A test calls Make once,
// waits for AIM with StepUntil, fires through ShootAt or Press, then waits for the level's next
// item with StepUntilItem. Players have to be joined and the two prompt flags set before Make,
// because Make starts the duel.
class Duel : public test::HeroesLevel {
protected:
    // `targetCount` targets in a row; the last `coopOnly` of them only play with two players.
    Minigame_Duel* Make(int targetCount, int coopOnly = 0, bool fakeFirst = false,
                        std::vector<zot::DuelDifficulty> rows = {}) {
        Build();
        eng::GameObject* go = eng::GameObject::Create("DUEL");
        // The object stays inactive while its fields are filled, so the duel first runs with its
        // exits, targets and sights already in place.
        go->SetActive(false);
        duel = go->AddComponent<Minigame_Duel>();
        duel->GoOnSuccess = "WON";
        duel->GoOnFailed = "LOST";
        duel->FadeOnExecute = false;
        // With no rows passed the duel keeps its own defaults; the tests that do so count on three
        // bullets for each player.
        duel->difficulties = std::move(rows);
        duel->ShowInputButtons = showInputButtons;
        for (int i = 0; i < targetCount; ++i) {
            eng::GameObject* aim = eng::GameObject::Create("Aim" + std::to_string(i));
            aim->transform()->SetPosition({10.0f + 3.0f * static_cast<float>(i), 2, 0});
            eng::GameObject* fig = eng::GameObject::Create("Figure" + std::to_string(i));
            fig->AddComponent<eng::ToolkitSprite>();
            // Figures and targets are paired by index: figure 3 is the one that must be hidden
            // when target 3 stays out of play.
            duel->enemiesPre.emplace_back(fig->AddComponent<eng::SpriteAnimator>());
            zot::DuelTarget t;
            t.target = aim->transform();
            // Counts from the end of the row: with 4 targets and 1 co-op one, only index 3
            // satisfies i >= 3.
            t.onlyCoop = i >= targetCount - coopOnly;
            t.isFakeTarget = fakeFirst && i == 0;
            duel->targets.push_back(t);
        }
        for (auto* cross : {&duel->quabCross, &duel->orvanelCross}) {
            eng::GameObject* c = eng::GameObject::Create("Cross");
            auto* sight = eng::GameObject::Create("Sight", c->transform())->AddComponent<eng::ToolkitSprite>();
            // Both sights start hidden, so a test that finds one active knows that the duel itself
            // turned it on.
            sight->gameObject()->SetActive(false);
            *cross = c->AddComponent<zot::DuelCrossSight>();
            (*cross)->crossShight = sight;
            if (withPrompts) AddPrompts(**cross);
        }
        go->SetActive(true);
        // The names are those given to GoOnSuccess and GoOnFailed, so the level's current item
        // tells which way the duel ended.
        for (const char* exit : {"WON", "LOST"})
            eng::GameObject::Create(exit)->AddComponent<zot::LTrigger>()->GoOnPassX = false;
        // Set before the level logic is created, so that the level begins at the duel's own item.
        zot::LevelLogic::currentCheckpoint = "DUEL";
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step();
        return duel;
    }
    // Counts 60 frames to the second and stops early once the status is reached. The return value
    // is read after the last step, so a status reached on the final frame still counts; a duel
    // already in that status takes no step at all.
    bool StepUntil(St s, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && duel->status != s; ++i) Step();
        return duel->status == s;
    }
    // Same frame budget as StepUntil, but it watches the level's current item: the duel's status
    // settles before the level moves on to an exit.
    bool StepUntilItem(const std::string& item, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && zot::LevelLogic::currentLogicItemName != item; ++i)
            Step();
        return zot::LevelLogic::currentLogicItemName == item;
    }
    // The hero's cross-sight on a target's aim point (or beside it) and one press of fire.
    void ShootAt(zot::Character* hero, int target, float miss = 0.0f) {
        zot::DuelCrossSight* cross = (hero == quab ? duel->quabCross : duel->orvanelCross).Get();
        // While aiming, the sight hops between targets by tween; a tween left running could carry
        // it off the point set next.
        eng::Tweens::KillFor(cross->crossShight->transform());
        cross->crossShight->transform()->SetPosition(
            duel->_targets[static_cast<std::size_t>(target)]->target->position() + eng::Vec3{miss, 0, 0});
        // The on-target flags come from the sight's position, so they are worked out again after
        // the move and before the shot that relies on them.
        duel->HiglightTargets();
        Press(hero);
    }
    // Hands the input straight to the duel without a pad or a frame in between. The shot timer
    // still applies, so two presses by one hero with no steps between them fire once.
    void Press(zot::Character* hero) {
        zot::InputState in;
        in.attack0 = zot::InputState::ButtonState::DOWN;
        duel->ProcessInput(hero, in);
    }
    // The pad prompt showing and the key prompt hidden, as a sight starts, with the clips they play.
    static void AddPrompts(zot::DuelCrossSight& cross) {
        // One library serves both prompts. Its clips carry nothing but names, which is enough for
        // a test that compares the name of the clip being played.
        auto lib = std::make_shared<eng::AnimationLibrary>("prompts");
        for (const char* n : {"xbONE_X_up", "keybSmall_up"}) {
            eng::SpriteClip clip;
            clip.name = n;
            lib->AddClip(clip);
        }
        for (auto* prompt : {&cross.btn, &cross.key}) {
            eng::GameObject* go = eng::GameObject::Create(prompt == &cross.btn ? "Btn" : "Key", cross.transform());
            go->AddComponent<eng::ToolkitSprite>();
            *prompt = go->AddComponent<eng::SpriteAnimator>();
            (*prompt)->SetLibrary(lib);
            go->SetActive(prompt == &cross.btn);
        }
        // The text hangs under the key prompt, so it is shown and hidden together with it.
        cross.text = eng::GameObject::Create("Text", cross.key->transform())->AddComponent<eng::TextMesh>();
    }
    // Make reads both flags, so changing them after it has no effect on the duel already built.
    bool withPrompts = false, showInputButtons = true;
    Minigame_Duel* duel = nullptr;
};

TEST(DuelRules, AShuffleIsFixedByItsSeedAndMovesEveryId) {
    const std::vector<int> ids{0, 1, 2, 3, 4, 5};
    for (int seed : {124, 125, 999}) {
        SCOPED_TRACE(seed);
        const auto a = Minigame_Duel::Shuffle(ids, seed);
        EXPECT_EQ(a, Minigame_Duel::Shuffle(ids, seed));
        auto sorted = a;
        std::sort(sorted.begin(), sorted.end());
        // Sorting the result has to give the input back, which proves that no id was lost or
        // doubled.
        EXPECT_EQ(sorted, ids);
    }
    // Neighbouring seeds matter because shuffleSequence raises the seed by one on each call: equal
    // results here would make the sight repeat its path.
    EXPECT_NE(Minigame_Duel::Shuffle(ids, 124), Minigame_Duel::Shuffle(ids, 125));
    EXPECT_TRUE(Minigame_Duel::Shuffle({}, 1).empty());
}

TEST(DuelRules, BarsAndSlowMotionSums) {
    EXPECT_EQ(Minigame_Duel::BulletBarPortrait(0), (eng::Vec3{445, 1460, 0}));
    EXPECT_EQ(Minigame_Duel::BulletBarPortrait(1), (eng::Vec3{1545, 1460, 0}));
    struct Icon {
        int p, i;
        float d;
    };
    // The second player's offsets mirror the first's. From icon 0 to icon 2 the distance grows
    // from 70 to 190, or 120 over two icons.
    for (const Icon c : {Icon{0, 0, 70}, Icon{0, 2, 190}, Icon{1, 0, -70}, Icon{1, 2, -190}})
        EXPECT_FLOAT_EQ(Minigame_Duel::BulletIconOffset(c.p, c.i), c.d) << c.p << "," << c.i;
    struct Time {
        float time, limit, value;
        const char* left;
    };
    // The bar is the share of the limit used up: 5 of 20 gives 0.25 with 15.0 left. Time past the
    // limit is held at a full bar and 0.0, and a limit of zero gives 0 instead of a division by
    // zero.
    for (const Time c :
         {Time{0, 20, 0, "20.0"}, Time{5, 20, 0.25f, "15.0"}, Time{25, 20, 1, "0.0"}, Time{1, 0, 0, "0.0"}}) {
        EXPECT_FLOAT_EQ(Minigame_Duel::TimeBarValue(c.time, c.limit), c.value);
        EXPECT_EQ(Minigame_Duel::TimeLeftText(c.time, c.limit), c.left);
    }
    // A tenth of a second of real time or more lands on 0.18 at once; shorter steps close in.
    EXPECT_FLOAT_EQ(Minigame_Duel::ApproachSlowMotion(1.0f, 0.1f), 0.18f);
    // Half of the tenth covers half of the way from 1 to 0.18: 1 - 0.82 * 0.5 = 0.59.
    EXPECT_FLOAT_EQ(Minigame_Duel::ApproachSlowMotion(1.0f, 0.05f), 0.59f);
}

// With two players the duel's loss is survived as long as one hero has health above zero, and the
// fallen one is raised to a positive value. With one player only the hero he plays decides, and
// his fall sets both healths to 0.
TEST(DuelRules, TheFailureSequenceSurvivalRule) {
    struct Case {
        bool coop, quabPlays;
        float q, o;
        bool lives;
        float qAfter, oAfter;
    };
    const Case cases[] = {
        {true, true, 10, 10, true, 10, 10},   // both still standing
        {true, true, 10, -5, true, 10, 5},    // the agile hero is put back on his feet
        {true, true, 0, 10, true, 5, 10},     // so is the heavy one
        {true, true, 0, -1, false, 0, -1},    // both down: game over, health as it is
        {false, true, -1, 100, false, 0, 0},  // the only player down: both heroes at 0
        {false, false, 100, 0, false, 0, 0},
        {false, false, 0, 3, true, 0, 3},  // a non-playing hero's health does not count
    };
    for (const Case& c : cases) {
        // Survive writes its results through the two health arguments, so each row works on copies
        // and the table stays unchanged.
        float q = c.q, o = c.o;
        EXPECT_EQ(Minigame_Duel::Survive(c.coop, c.quabPlays, q, o), c.lives) << c.q << "," << c.o;
        EXPECT_FLOAT_EQ(q, c.qAfter);
        EXPECT_FLOAT_EQ(o, c.oAfter);
    }
}

TEST_F(Duel, OnePlayerWinsThroughTheSuccessExitWithTheOtherHeroIdle) {
    using DL = zot::OptionsEnum_DIFFICULTYLEVEL::DIFFICULTY_LEVELS;
    // Only the third row can be chosen: the first is medium but disabled, the second is enabled
    // but hard, and the fourth also fits but comes later. The bullets (4) and the time limit (30)
    // checked below are its values.
    Make(4, 1, false,
         {{false, DL::MEDIUM, 7, 7, 7, 7, 7},
          {true, DL::HARD, 9, 1, 1, 1, 1},
          {true, DL::MEDIUM, 4, 30, 4, 0.7f, 25},
          {true, DL::MEDIUM, 5, 5, 5, 5, 5}});
    ASSERT_TRUE(StepUntil(St::AIM, 4.0f));
    EXPECT_FALSE(duel->CoopMode);
    EXPECT_TRUE(duel->quabIsPlayer);
    EXPECT_FALSE(duel->orvanelIsPlayer);
    EXPECT_EQ(duel->numBulletForPlayer, 4) << "the first enabled medium row";
    EXPECT_FLOAT_EQ(duel->timeout, 30.0f);
    EXPECT_EQ(duel->maxEnemies, 3);
    EXPECT_EQ(duel->_targets.size(), 3u) << "the co-op target stays out";
    EXPECT_FALSE(duel->enemiesPre[3]->gameObject()->activeSelf());
    EXPECT_EQ(duel->_quabBullets, 4);
    EXPECT_EQ(duel->_orvanelBullets, 0);
    EXPECT_TRUE(duel->quabCross->crossShight->gameObject()->activeSelf());
    EXPECT_FALSE(duel->orvanelCross->crossShight->gameObject()->activeSelf());
    Step(60);
    EXPECT_NEAR(eng::Time::Scale(), 0.18f, 0.01f) << "slow motion while aiming";
    EXPECT_EQ(duel->_bulletTimeState, Minigame_Duel::BULLETTIME_STATE::ON);
    EXPECT_FALSE(duel->targetSequenceQuab.empty()) << "the cross-sight hops";

    // Three hits out of four bullets leave one unspent, so the switch checked after the loop comes
    // from the targets being down and not from an empty gun.
    for (int t = 0; t < 3; ++t) {
        Step(15);  // past the shot timer
        ShootAt(quab, t);
        EXPECT_TRUE(duel->_targets[static_cast<std::size_t>(t)]->hit) << t;
    }
    EXPECT_EQ(duel->numHitQuab, 3);
    EXPECT_EQ(duel->status, St::SWITCH) << "every real target down ends the aim at once";
    Step(60);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f) << "normal speed for the result";
    ASSERT_TRUE(StepUntilItem("WON", 20.0f));
    EXPECT_EQ(duel->status, St::SUCCESS);
    EXPECT_FALSE(duel->isInitialized) << "ready to run again";
    EXPECT_GT(quab->stats->health, 99.0f);
}

// Follows the three default bullets: the first press leaves 2, the second is refused and costs
// nothing, the near miss leaves 1 and the last hit leaves 0 with targets still standing. The
// single hit at the end also shows that the opening press, fired from wherever the sight was,
// struck nothing.
TEST_F(Duel, MissesUseTheBulletsAndTheFailureExitCostsHealth) {
    Make(3);
    ASSERT_TRUE(StepUntil(St::AIM, 4.0f));
    const float before = quab->stats->health;
    Press(quab);  // the first shot is never held back by the timer
    Press(quab);  // too soon after it
    EXPECT_EQ(duel->_quabBullets, 2);
    Step(15);
    // A hundredth beyond the precision distance tests the edge of the ring; a wider miss would
    // pass even with a ring that is too large.
    ShootAt(quab, 1, duel->precisionDistance + 0.01f);  // just outside the ring
    EXPECT_FALSE(duel->_targets[1]->hit);
    EXPECT_EQ(duel->_quabBullets, 1);
    EXPECT_EQ(duel->status, St::AIM);
    Step(15);
    ShootAt(quab, 2);
    EXPECT_EQ(duel->status, St::SWITCH) << "out of bullets with targets left";
    ASSERT_TRUE(StepUntilItem("LOST", 20.0f));
    EXPECT_EQ(duel->status, St::FAIL);
    EXPECT_FLOAT_EQ(quab->stats->health, before - duel->damagOnFail);
    EXPECT_EQ(duel->numHitQuab, 1);
}

TEST_F(Duel, TheTimeLimitInRealSecondsFailsTheDuel) {
    Make(3);
    // One second is 60 frames of real time: 50 frames stay below it and the 15 after them make 65,
    // just over. Counted in slowed time, 65 frames would come to far less than a second and the
    // duel would still be aiming.
    duel->timeout = 1.0f;
    ASSERT_TRUE(StepUntil(St::AIM, 4.0f));
    Step(50);  // under a second of real time, though slowed
    EXPECT_EQ(duel->status, St::AIM);
    Step(15);
    EXPECT_EQ(duel->status, St::SWITCH);
    EXPECT_TRUE(StepUntilItem("LOST", 20.0f));
}

// All three shots cost a bullet, including those at the fake target and at the one already down,
// so the gun ends empty with one hit.
TEST_F(Duel, AFakeOrAlreadyHitTargetIsAMiss) {
    Make(3, 0, true);
    ASSERT_TRUE(StepUntil(St::AIM, 4.0f));
    ShootAt(quab, 0);  // the fake one
    EXPECT_FALSE(duel->quabCrossOnTarget);
    EXPECT_FALSE(duel->_targets[0]->hit);
    Step(15);
    ShootAt(quab, 1);
    EXPECT_TRUE(duel->_targets[1]->hit);
    Step(15);
    ShootAt(quab, 1);
    EXPECT_EQ(duel->numHitQuab, 1) << "a hit target can no longer be aimed at";
    EXPECT_EQ(duel->_quabBullets, 0);
}

TEST_F(Duel, SequencesRepeatFromTheSeedAndSkipHitAndHeadedForTargets) {
    Make(5);
    // Called directly, since the sequences need the target list but not the aim phase.
    duel->Initialize();
    duel->seed = 123;
    const auto first = duel->shuffleSequence();
    // The seed is raised first and the shuffle then uses the new value, so 123 gives the order of
    // seed 124.
    EXPECT_EQ(duel->seed, 124);
    EXPECT_EQ(first, Minigame_Duel::Shuffle({0, 1, 2, 3, 4}, 124));
    duel->_targets[2]->hit = true;
    // The target the heavy hero's sight is heading for is left out, so it never hops to where it
    // already goes. Of 0 to 4, the hit 2 and this 4 drop out, leaving 0, 1 and 3.
    duel->_endQuabTarget = 4;
    const auto second = duel->shuffleSequence();
    auto sorted = second;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 3}));
    duel->disableTargetOnHit = false;
    // Only the headed-for target 4 is still left out, so the hit target 2 makes the count four.
    EXPECT_EQ(duel->shuffleSequence().size(), 4u) << "hit targets stay in the sequence";
}

TEST_F(Duel, TwoPlayersPlayEveryTargetWithTheirOwnBullets) {
    // Joined before Make, because the duel settles co-op play, the targets in play and the bullets
    // from the players present when it starts.
    zot::PlayerManager::Join(0, CONTROLLER::HUMAN, CHARACTER::QUAB);
    zot::PlayerManager::Join(1, CONTROLLER::HUMAN, CHARACTER::ORVANEL);
    Make(4, 1);
    ASSERT_TRUE(StepUntil(St::AIM, 4.0f));
    EXPECT_TRUE(duel->CoopMode);
    EXPECT_EQ(duel->_targets.size(), 4u);
    EXPECT_EQ(duel->maxEnemies, 4);
    EXPECT_EQ(duel->_orvanelBullets, duel->numBulletForPlayer);
    ShootAt(quab, 0);
    // Fired in the same frame as the other hero's shot and still counted: each player has a shot
    // timer of his own.
    ShootAt(orvanel, 1);
    ShootAt(orvanel, 2);  // too soon for the agile hero
    EXPECT_EQ(duel->numHitQuab, 1);
    EXPECT_EQ(duel->numHitOrvanel, 1);
    Step(15);
    ShootAt(orvanel, 2);
    Step(15);
    ShootAt(quab, 3);
    EXPECT_EQ(duel->status, St::SWITCH);
    EXPECT_TRUE(StepUntilItem("WON", 20.0f));
}

TEST_F(Duel, TheViewShowsEachPlayersSightUpWhileHeAimsAndRedOnATargetUntilTheLevelGoesOn) {
    zot::PlayerManager::Join(0, CONTROLLER::HUMAN, CHARACTER::QUAB);
    Make(3);
    ASSERT_TRUE(StepUntil(St::AIM, 4.0f));
    std::vector<zot::PlayerView::Sight> v = zot::PlayerView::Read().sights;
    ASSERT_EQ(v.size(), 1u) << "the computer's hero holds no sight";
    EXPECT_EQ(v[0].user, quab->InstanceId());
    EXPECT_TRUE(v[0].raised);
    EXPECT_FALSE(v[0].onTheMark);
    zot::DuelCrossSight* cross = duel->quabCross.Get();
    eng::Tweens::KillFor(cross->crossShight->transform());
    cross->crossShight->transform()->SetPosition(duel->_targets[0]->target->position());
    duel->HiglightTargets();
    EXPECT_TRUE(zot::PlayerView::Read().sights[0].onTheMark);
    // With no time allowed, the limit has already passed, so the aim ends without a shot being
    // fired.
    duel->timeout = 0.0f;
    ASSERT_TRUE(StepUntil(St::SWITCH, 1.0f));
    // The list is a copy taken at the time of reading, so it has to be read again after the status
    // changes.
    v = zot::PlayerView::Read().sights;
    ASSERT_EQ(v.size(), 1u) << "the duel still holds the heroes";
    EXPECT_FALSE(v[0].raised);
    EXPECT_FALSE(v[0].onTheMark);
    ASSERT_TRUE(StepUntilItem("LOST", 20.0f));
    EXPECT_TRUE(zot::PlayerView::Read().sights.empty());
}

// The cabinet build (with the duel's prompts allowed) shows the fire key on the player's sight in his
// colour with the key's name on it, as the aim starts and again on a target; any other build leaves the
// sight's prompts as they were.
struct CabinetRow {
    // The key is expected only when the first two flags are both true.
    bool cab, showInputButtons, keyShown;
};

class DuelCabinet : public Duel, public testing::WithParamInterface<CabinetRow> {
protected:
    void TearDown() override {
        // The flag is static and would carry over into later tests. Resetting it here works even
        // after a failed ASSERT, since TearDown still runs.
        zot::Game::IS_CAB = false;
        Duel::TearDown();
    }
};

TEST_P(DuelCabinet, TheSightShowsTheFireKeyInThePlayersColour) {
    const CabinetRow row = GetParam();
    zot::PlayerManager::Join(0, CONTROLLER::HUMAN, CHARACTER::QUAB);
    zot::Game::IS_CAB = row.cab;
    withPrompts = true;
    showInputButtons = row.showInputButtons;
    Make(3);
    ASSERT_TRUE(StepUntil(St::AIM, 4.0f));
    // The cast succeeds only for a hero commanded by a player, which is why the hero is joined
    // above.
    auto* input = dynamic_cast<zot::Input_PLAYER*>(quab->commander->input());
    ASSERT_TRUE(input);
    eng::ControllerType type{};
    // The expected text is taken from the player's own binding, so the test holds whatever key is
    // bound to the action. The name must not be empty, or a prompt whose text was never set would
    // pass.
    const std::string name = input->GetActionButton(eng::Input::ActionId("Attack0"), type);
    EXPECT_FALSE(name.empty());
    zot::DuelCrossSight* cross = duel->quabCross.Get();
    // An ASSERT in here leaves only this lambda, so the test goes on to its next step after a
    // failure; the label tells which of the two moments failed.
    auto expectPrompt = [&](const char* when) {
        if (!row.keyShown) {
            EXPECT_TRUE(cross->btn->gameObject()->activeSelf()) << when;
            EXPECT_FALSE(cross->key->gameObject()->activeSelf()) << when;
            EXPECT_EQ(cross->text->text(), "") << when;
            return;
        }
        EXPECT_FALSE(cross->btn->gameObject()->activeSelf()) << when;
        ASSERT_TRUE(cross->key->gameObject()->activeSelf()) << when;
        ASSERT_TRUE(cross->key->currentClip()) << when;
        EXPECT_EQ(cross->key->currentClip()->name, "keybSmall_up") << when;
        EXPECT_EQ(cross->key->gameObject()->GetComponent<eng::ToolkitSprite>()->color(),
                  zot::ZotCONSTS::Get().PLAYER_COLORS[0])
            << when;
        EXPECT_EQ(cross->text->text(), name) << when;
    };
    expectPrompt("as the aim starts");
    // Put the prompts back as they started; the on-target test shows the key again.
    cross->btn->gameObject()->SetActive(true);
    cross->key->gameObject()->SetActive(false);
    // The old text is cleared too, so the second check cannot pass on what the start of the aim
    // left behind.
    cross->text->SetText("");
    eng::Tweens::KillFor(cross->crossShight->transform());
    cross->crossShight->transform()->SetPosition(duel->_targets[0]->target->position());
    duel->HiglightTargets();
    ASSERT_TRUE(duel->quabCrossOnTarget);
    expectPrompt("on a target");
}

INSTANTIATE_TEST_SUITE_P(Builds, DuelCabinet,
                         testing::Values(CabinetRow{false, true, false}, CabinetRow{true, false, false},
                                         CabinetRow{true, true, true}),
                         [](const testing::TestParamInfo<CabinetRow>& info) {
                             // Builds names such as CabinetWithoutPrompts. GoogleTest needs them
                             // to be unique and free of spaces and punctuation, so a new row must
                             // differ in one of these two flags.
                             return std::string(info.param.cab ? "Cabinet" : "Plain") +
                                    (info.param.showInputButtons ? "WithPrompts" : "WithoutPrompts");
                         });

}  // namespace
