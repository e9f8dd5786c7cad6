// The slap bursts' rules, table by table: how many knock-outs a game asks for, when slaps knock an
// enemy out, how the power bar fills, drains, is hit and reads as one percentage, the brawl sound's
// stages by bar and by tempo, the container yard's countdown and its easier games after many tries, and
// the swinging power gauge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/HeroesLevel.h"
#include "game/RandomPin.h"
#include "game/characters/CharacterCommander.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/level/slapsburst/MinigameSlapsBurstSlider.h"
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST.h"
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_CONTAINER.h"
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_PELOTACAFE.h"
#include "game/minigames/level/slapsburst/SlapsburstParts.h"
#include "game/save/Options.h"

namespace {

using zot::Minigame_SLAPSBURST;
using zot::Minigame_SLAPSBURST_CONTAINER;
using zot::MinigameSlapsBurstSlider;
using HUMAN = zot::Player::CONTROLLER;
using BS = zot::InputState::ButtonState;

class SlapsburstRules : public test::HeroesLevel {
protected:
    void Heroes(HUMAN quabBy, HUMAN orvanelBy) {
        zot::PlayerManager::Join(0, quabBy, zot::Player::CHARACTER::QUAB);
        zot::PlayerManager::Join(1, orvanelBy, zot::Player::CHARACTER::ORVANEL);
        Build();
    }
    static void SetDifficulty(int d) {
        zot::Options* o = zot::Options::instance();
        if (!o->difficultyLevel)
            o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", d);
        o->difficultyLevel->valueInt = d;
    }
    MinigameSlapsBurstSlider* Bar() {
        eng::GameObject* go = eng::GameObject::Create("PowerBar");
        auto* bar = go->AddComponent<MinigameSlapsBurstSlider>();
        for (auto* side : {&bar->powerBarQuab, &bar->powerBarOrvanel}) {
            eng::GameObject* s = eng::GameObject::Create("Bar", go->transform());
            *side = s->AddComponent<eng::SlicedSprite>();
        }
        return bar;
    }
};

TEST_F(SlapsburstRules, KnockOutsByDifficultyWithTwoPlayersAndWithTheComputerPartner) {
    struct Case {
        HUMAN partner;
        int level;
        float multiplier;
        int knockOuts;
    };
    Heroes(HUMAN::HUMAN, HUMAN::HUMAN);
    const Case humans[] = {{HUMAN::HUMAN, 0, 1.0f, 18},
                           {HUMAN::HUMAN, 1, 1.0f, 28},
                           {HUMAN::HUMAN, 2, 1.0f, 38},
                           {HUMAN::HUMAN, 1, 0.5f, 14},
                           {HUMAN::HUMAN, 5, 1.0f, 0}};
    for (const Case& c : humans) {
        SCOPED_TRACE(c.level);
        SetDifficulty(c.level);
        EXPECT_EQ(Minigame_SLAPSBURST::GetDifficulty(c.multiplier), c.knockOuts);
    }
}

TEST_F(SlapsburstRules, AComputerDrivenHeroCutsTheKnockOutsOnce) {
    Heroes(HUMAN::HUMAN, HUMAN::CPU);
    ASSERT_TRUE(zot::slapsburst::IsCpu(orvanel));
    struct Case {
        int level;
        float multiplier;
        int knockOuts;
    };
    for (const Case& c : {Case{0, 1.0f, 11}, Case{1, 1.0f, 18}, Case{2, 1.0f, 24}, Case{2, 0.5f, 12}}) {
        SCOPED_TRACE(c.level);
        SetDifficulty(c.level);
        EXPECT_EQ(Minigame_SLAPSBURST::GetDifficulty(c.multiplier), c.knockOuts);
    }
}

TEST(SlapCount, AnEnemyGoesOnceTheCounterPassesTheThresholdAndBothButtonsCountTwice) {
    struct Case {
        const char* what;
        bool a0, a1;
        int start, draw1, draw2;
        int slaps, counterAfter, knockOuts;
        float points;
    };
    const Case cases[] = {
        {"six is not yet a knock-out", true, false, 5, 1, 1, 1, 6, 0, 0.0f},
        {"seven is, and pays seven", true, false, 5, 2, 1, 1, 0, 1, 7.0f},
        {"eight pays eight", false, true, 6, 2, 1, 1, 0, 1, 8.0f},
        {"both buttons in one frame are two slaps", true, true, 3, 2, 2, 2, 0, 1, 7.0f},
        {"no button down, no slap", false, false, 6, 2, 2, 0, 6, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PinNextWhere([&](eng::Rng& r) { return r.Int(1, 3) == c.draw1 && r.Int(1, 3) == c.draw2; });
        zot::InputState input;
        input.attack0 = c.a0 ? BS::DOWN : BS::PRESSING;
        input.attack1 = c.a1 ? BS::DOWN : BS::OFF;
        int counter = c.start, slapsSeen = 0, knockOuts = 0;
        float points = 0.0f;
        const int slaps = zot::slapsburst::CountSlaps(
            input, counter, points, 6, [&](int) { ++slapsSeen; }, [&] { ++knockOuts; });
        EXPECT_EQ(slaps, c.slaps);
        EXPECT_EQ(slapsSeen, c.slaps);
        EXPECT_EQ(counter, c.counterAfter);
        EXPECT_EQ(knockOuts, c.knockOuts);
        EXPECT_FLOAT_EQ(points, c.points);
    }
}

TEST_F(SlapsburstRules, TheBarIsScaledForFewerKnockOutsThanTheGameAsksFor) {
    Heroes(HUMAN::HUMAN, HUMAN::HUMAN);
    MinigameSlapsBurstSlider* bar = Bar();
    EXPECT_FLOAT_EQ(bar->Percentage(), 50.0f);  // before it runs, whatever it shows
    for (auto [asked, scaled] : {std::pair{18, 14}, {28, 23}, {38, 31}, {11, 9}, {24, 20}, {1, 0}}) {
        SCOPED_TRACE(asked);
        bar->Init(asked);
        EXPECT_EQ(bar->enemyCount, scaled);
        EXPECT_FLOAT_EQ(bar->Percentage(), 50.0f);  // 2.5 units each of the ten the two bars need
    }
    // Too few knock-outs to divide: one fills the bar instead of none ever doing so.
    EXPECT_FLOAT_EQ(bar->barScaleIncrementForEnemy, 10.0f);
    bar->Init(18);
    for (int i = 0; i < 14; ++i) bar->QuabKill();
    EXPECT_FLOAT_EQ(bar->QuabCurrentSlider(), 10.0f);  // a bar holds ten units at most
    EXPECT_FLOAT_EQ(bar->powerBarQuab->dimensions().x, 573.0f);
    EXPECT_FLOAT_EQ(MinigameSlapsBurstSlider::ScaleToPixels(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(MinigameSlapsBurstSlider::ScaleToPixels(5.0f), 286.5f);
}

TEST_F(SlapsburstRules, TheBarsDrainAndAnIdlePlayerIsHitOnceASecondFromFourSecondsOn) {
    Heroes(HUMAN::HUMAN, HUMAN::HUMAN);
    MinigameSlapsBurstSlider* bar = Bar();
    bar->Init(18);
    bar->enemiesDefeatedByQuab = 2;  // as knocked out before; a knock-out itself would hold the hits off
    Step(60);                        // a second of nobody slapping: half a unit gone from each bar
    EXPECT_NEAR(bar->QuabHpLost, 0.5f, 0.02f);
    EXPECT_NEAR(bar->Percentage(), (2.5f + 2 * 10.0f / 14 - 0.5f + 2.5f - 0.5f) * 10.0f, 0.3f);
    EXPECT_EQ(bar->enemiesDefeatedByQuab, 2);  // no hit within four seconds of the start
    Step(60 * 2 + 50);
    EXPECT_EQ(bar->enemiesDefeatedByQuab, 2);
    Step(20);  // past four seconds: the brawl hits back
    EXPECT_EQ(bar->enemiesDefeatedByQuab, 1);
    Step(60);
    EXPECT_EQ(bar->enemiesDefeatedByQuab, 0);
    Step(60);
    EXPECT_EQ(bar->enemiesDefeatedByQuab, 0);  // never below none
    // A knock-out holds the next hit off for a second; a slap does so too, and cancels a frame's drain.
    bar->QuabKill();
    Step(55);
    EXPECT_EQ(bar->enemiesDefeatedByQuab, 1);
    Step(10);
    EXPECT_EQ(bar->enemiesDefeatedByQuab, 0);
    const int before = bar->enemiesDefeatedByOrvanel;
    for (int i = 0; i < 90; ++i) {
        bar->OrvanelHit();
        Step();
    }
    EXPECT_EQ(bar->enemiesDefeatedByOrvanel, before);
}

TEST_F(SlapsburstRules, WithTheComputerPartnerOnlyTheHumansBarCountsAndAFailRestartsItLow) {
    Heroes(HUMAN::HUMAN, HUMAN::CPU);
    MinigameSlapsBurstSlider* bar = Bar();
    bar->Init(11);
    EXPECT_FLOAT_EQ(bar->OrvanelCurrentSlider(), 0.0f);
    EXPECT_FLOAT_EQ(bar->Percentage(), 25.0f);
    Step(30);
    EXPECT_FLOAT_EQ(bar->OrvanelHpLost, 0.0f);  // the computer's bar does not drain
    EXPECT_FALSE(bar->powerBarOrvanel->enabled());
    bar->Reset(11);
    EXPECT_EQ(bar->enemyCount, 11);
    EXPECT_FLOAT_EQ(bar->Percentage(), 2.5f);
    bar->Init(11);  // a later start keeps the low start
    EXPECT_FLOAT_EQ(bar->Percentage(), 2.5f);
}

TEST(SlapsburstSound, TheStageFollowsTheBarAndThePressTempo) {
    for (auto [percent, stage] :
         {std::pair{0.0f, 1}, {19.9f, 1}, {20.0f, 2}, {40.0f, 3}, {60.0f, 4}, {79.9f, 4}, {80.0f, 5}, {100.0f, 5}}) {
        SCOPED_TRACE(percent);
        EXPECT_EQ(zot::Minigame_SLAPSBURST_SoundFX::StageFor(percent), stage);
    }
    // Seconds between presses; two human players double what is measured.
    for (auto [interval, stage] :
         {std::pair{0.5f, 1}, {0.41f, 1}, {0.35f, 2}, {0.24f, 3}, {0.12f, 4}, {0.1f, 5}, {0.05f, 5}}) {
        SCOPED_TRACE(interval);
        EXPECT_EQ(Minigame_SLAPSBURST_CONTAINER::StageForInterval(interval), stage);
    }
}

class ContainerYard : public SlapsburstRules {
protected:
    Minigame_SLAPSBURST_CONTAINER* Yard() {
        eng::GameObject* go = eng::GameObject::Create("MG_YARD");
        auto* yard = go->AddComponent<Minigame_SLAPSBURST_CONTAINER>();
        eng::GameObject* t = eng::GameObject::Create("Countdown", go->transform());
        yard->countdownText = t->AddComponent<eng::TextMesh>();
        Step();
        return yard;
    }
};

TEST_F(ContainerYard, TheEasiestGameAsksForHalfTheKnockOutsOnceStartedMoreOftenThanItsTries) {
    Heroes(HUMAN::HUMAN, HUMAN::HUMAN);
    struct Case {
        int level;
        int starts;  // OnStart calls so far: two per start of a two-hero game
        int knockOuts;
    };
    for (const Case& c : {Case{0, 4, 10}, Case{0, 5, 5}, Case{0, 6, 5}, Case{1, 9, 16}, Case{2, 9, 24}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.starts));
        SetDifficulty(c.level);
        Minigame_SLAPSBURST_CONTAINER* yard = Yard();
        for (int i = 0; i < c.starts; ++i) yard->OnStart(quab);
        EXPECT_EQ(yard->enemyCount, c.knockOuts);
        EXPECT_EQ(yard->currentTry, c.level == 0 ? c.starts : 0);
    }
}

TEST_F(ContainerYard, WithTheComputerPartnerTheEasyGameIsHalvedTwice) {
    Heroes(HUMAN::HUMAN, HUMAN::CPU);
    SetDifficulty(0);
    Minigame_SLAPSBURST_CONTAINER* yard = Yard();
    for (int i = 0; i < 5; ++i) yard->OnStart(quab);
    EXPECT_EQ(yard->enemyCount, 2);
}

TEST_F(ContainerYard, TheCountdownShowsTheLastElevenSecondsAndLosesTheGameWhenItRunsOut) {
    Heroes(HUMAN::HUMAN, HUMAN::HUMAN);
    Minigame_SLAPSBURST_CONTAINER* yard = Yard();
    yard->timeout = 12.0f;
    yard->InitCountdown();
    yard->canProcessInput = true;
    eng::TextMesh* text = yard->countdownText.Get();
    std::vector<std::string> shown;
    for (int i = 0; i < 60 * 14 && yard->canProcessInput; ++i) {
        Step();
        if (text->gameObject()->activeSelf() && (shown.empty() || shown.back() != text->text()))
            shown.push_back(text->text());
        if (i == 50) {
            EXPECT_FALSE(text->gameObject()->activeSelf());  // nothing shown above 11 s
        }
    }
    EXPECT_FALSE(yard->canProcessInput);  // run out: the game is lost
    EXPECT_FLOAT_EQ(yard->_t_countdown, 12.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));

    yard->timeout = 0.0f;  // no countdown at all
    yard->_t_countdown = 0.0f;
    yard->canProcessInput = true;
    Step(60);
    EXPECT_TRUE(yard->canProcessInput);
}

TEST_F(SlapsburstRules, ThePowerGaugeSwingsAndOnlyAboveTheGoalIsAHit) {
    auto& gauge = *eng::GameObject::Create("Gauge")->AddComponent<zot::MinigamePowerSlider>();
    for (auto [power, hit] : {std::pair{0.8f, false}, {0.81f, true}, {0.2f, false}, {1.0f, true}}) {
        SCOPED_TRACE(power);
        gauge.powerBarScale.x = power;
        gauge.isUpdating = true;
        EXPECT_EQ(gauge.CheckPower(), hit);
        EXPECT_FALSE(gauge.isUpdating);
    }
    gauge.StartPowerBar(nullptr);
    Step(90);  // up to full in a second, then back down
    EXPECT_FALSE(gauge.increasing);
    EXPECT_NEAR(gauge.powerBarScale.x, 0.5f, 0.05f);
    EXPECT_FALSE(gauge.CheckPower());
    Step(30);
    EXPECT_FALSE(gauge.isUpdating);
    Step(40);  // a second after a miss it swings on from where it stopped
    EXPECT_TRUE(gauge.isUpdating);
}

TEST_F(SlapsburstRules, ACafeWindowBreaksOnceAndOnlyAfterThatThrowsSplinters) {
    zot::Minigame_SLAPSBURST_PELOTACAFE::Minigame_SLAPSBURST_Window w;
    eng::GameObject* whole = eng::GameObject::Create("Whole");
    eng::GameObject* broken = eng::GameObject::Create("Broken");
    broken->SetActive(false);
    w.windowWhole = whole;
    w.windowBroken = broken;
    zot::Minigame_SLAPSBURST_PELOTACAFE::BreakWindow(w);
    EXPECT_TRUE(w._broken);
    EXPECT_FALSE(whole->activeSelf());
    EXPECT_TRUE(broken->activeSelf());
    zot::Minigame_SLAPSBURST_PELOTACAFE::BreakWindow(w);  // no splinters set: nothing more happens
    EXPECT_TRUE(broken->activeSelf());
}

}  // namespace
