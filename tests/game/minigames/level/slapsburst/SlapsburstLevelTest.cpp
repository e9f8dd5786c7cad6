// The slap bursts in their test level: the saloon brawl lost by players who stop slapping throws both
// heroes out hurt and takes them back with the bar restarted full, and then won it hands them back and
// the level goes on; the base game's loss only restarts its bar, low; two human players see the four pad
// prompts; the horror house shows one more of the ride's enemies per knock-out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/level/slapsburst/MinigameSlapsBurstSlider.h"
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST.h"
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_HORRORHOUSE.h"
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_SALOON.h"
#include "game/ui/prompts/HUDButtonMG.h"
#include "support/EngineFixture.h"

namespace {

// A ride as the horror house's brawl sees it: anything that answers "EnableEnemy".
class CountingRide : public eng::Component {
public:
    int shown = 0;
    void EnableEnemy() { ++shown; }
};
const auto kRegRide = eng::Register<CountingRide, eng::Component>("SlapsburstTest.CountingRide")
                          .Method("EnableEnemy", &CountingRide::EnableEnemy);

using zot::Character;
using MS = zot::InGameMinigame::MinigameState;
using BS = zot::InputState::ButtonState;

class SlapsburstLevel : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_SLAPSBURSTTEST"));
        lm = zot::LevelManager::instance();
        ASSERT_TRUE(lm && lm->quab != nullptr && lm->orvanel != nullptr);
        quab = lm->quab.Get();
        orvanel = lm->orvanel.Get();
        Step(2);
    }
    template <class T>
    T* Game(const char* name) {
        eng::GameObject* go = eng::World::FindByName(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static std::string Current() {
        zot::LogicItem* item = zot::LevelLogic::Instance()->currentLogicItem();
        return item ? item->gameObject()->name() : std::string();
    }
    template <class S>
    static bool In(Character* c) {
        return dynamic_cast<S*>(c->currentState()) != nullptr;
    }
    template <class Pred>
    bool StepUntil(Pred done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }
    // Both players hammer the buttons, each every fourth frame.
    template <class G>
    void Slap(G* game, int frame) {
        zot::InputState input;
        input.attack0 = frame % 4 == 0 ? BS::DOWN : BS::OFF;
        input.attack1 = frame % 4 == 2 ? BS::DOWN : BS::OFF;
        game->ProcessInput(quab, input);
        game->ProcessInput(orvanel, input);
    }
    template <class G>
    bool SlapUntilOver(G* game, float seconds) {
        int frame = 0;
        return StepUntil(
            [&] {
                Slap(game, frame++);
                return game->state == MS::END;
            },
            seconds);
    }
    zot::LevelManager* lm = nullptr;
    Character* quab = nullptr;
    Character* orvanel = nullptr;
};

TEST_F(SlapsburstLevel, TheSaloonLostThrowsBothHeroesOutHurtAndTakesThemBackWonItLetsThemGo) {
    auto* saloon = Game<zot::Minigame_SLAPSBURST_SALOON>("MG_SALOON");
    ASSERT_NE(saloon, nullptr);
    quab->transform()->SetPosition({60, 0, 0});  // far away: the saloon takes the heroes wherever they are
    zot::LevelLogic::Instance()->GoTo("MG_SALOON");
    ASSERT_TRUE(StepUntil([&] { return saloon->canProcessInput; }, 2.0f));
    EXPECT_EQ(saloon->state, MS::RUNNING);
    EXPECT_TRUE(In<zot::CharacterState_MINIGAME>(quab));
    EXPECT_TRUE(In<zot::CharacterState_MINIGAME>(orvanel));
    zot::MinigameSlapsBurstSlider* bar = saloon->slapsSlider.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->Percentage(), 50.0f);

    const float quabHp = quab->stats->health, orvanelHp = orvanel->stats->health;
    // Nobody slaps: the bar drains and the brawl wins.
    ASSERT_TRUE(StepUntil([&] { return !saloon->canProcessInput; }, 15.0f));
    EXPECT_EQ(CountLogged("MG_SALOON: the brawl is lost"), 1);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return saloon->canProcessInput; }, 6.0f));
    EXPECT_FLOAT_EQ(quab->stats->health, quabHp - quab->stats->maxHealth * 0.25f);
    EXPECT_FLOAT_EQ(orvanel->stats->health, orvanelHp - orvanel->stats->maxHealth * 0.25f);
    EXPECT_TRUE(In<zot::CharacterState_MINIGAME>(quab));
    EXPECT_TRUE(In<zot::CharacterState_MINIGAME>(orvanel));
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_NEAR(bar->Percentage(), 50.0f, 1.0f);  // the full start again, not the base game's low one
    EXPECT_EQ(saloon->state, MS::RUNNING);

    ASSERT_TRUE(SlapUntilOver(saloon, 20.0f));
    EXPECT_EQ(CountLogged("MG_SALOON: the brawl is won"), 1);
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(quab));
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(orvanel));
    ASSERT_TRUE(StepUntil([&] { return Current() == "MG_CONTAINER"; }, 3.0f));
    EXPECT_GT(quab->stats->points.addingPoints() + quab->stats->points.currentPoints(), 0.0f);
    // The thrown figures blink and go a few seconds after the win.
    const auto figures = saloon->throwedEnemies;
    EXPECT_FALSE(figures.empty());
    Step(60 * 4);
    for (const auto& f : figures) EXPECT_EQ(f, nullptr);
}

// While the bar fills the view shows the heroes the brawl holds and the buttons they hammer; thrown out
// of the lost brawl, they are in no game of hammering until they are back in it.
TEST_F(SlapsburstLevel, TheViewShowsTheHeroesInTheBrawlHammeringWhileItsBarFills) {
    auto* saloon = Game<zot::Minigame_SLAPSBURST_SALOON>("MG_SALOON");
    ASSERT_NE(saloon, nullptr);
    EXPECT_FALSE(zot::PlayerView::Read().hammering.on);
    zot::LevelLogic::Instance()->GoTo("MG_SALOON");
    ASSERT_TRUE(StepUntil([&] { return saloon->canProcessInput; }, 2.0f));
    const zot::PlayerView::Hammering seen = zot::PlayerView::Read().hammering;
    EXPECT_TRUE(seen.on);
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Attack0", "Attack1"}));
    EXPECT_EQ(seen.heroes, (std::vector<std::uint64_t>{quab->InstanceId(), orvanel->InstanceId()}));
    ASSERT_TRUE(StepUntil([&] { return !saloon->canProcessInput; }, 15.0f)) << "nobody slaps: the brawl wins";
    EXPECT_FALSE(zot::PlayerView::Read().hammering.on) << "thrown out";
    ASSERT_TRUE(StepUntil([&] { return saloon->canProcessInput; }, 6.0f));
    EXPECT_TRUE(zot::PlayerView::Read().hammering.on) << "back in";
}

TEST_F(SlapsburstLevel, TheBaseGameLostRestartsItsBarLowAndTwoPlayersSeeThePadPrompts) {
    auto* game = Game<zot::Minigame_SLAPSBURST>("MG_SLAPSBURST_DIRECT");
    ASSERT_NE(game, nullptr);
    zot::LevelLogic::Instance()->GoTo("MG_SLAPSBURST_DIRECT");
    ASSERT_TRUE(StepUntil([&] { return game->canProcessInput; }, 3.0f));
    EXPECT_NEAR(quab->GetPosition().x, game->teleportPoint->position().x, 0.01f);
    for (zot::HUDButtonMG* b : {game->btnAplayer1.Get(), game->btnBplayer2.Get()}) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->keyboardButton->gameObject()->activeSelf() || b->gamepadButton->gameObject()->activeSelf());
    }
    EXPECT_EQ(game->btnAplayer2->character.Get(), orvanel);
    EXPECT_EQ(game->btnBplayer1->startFrame, 1);
    zot::MinigameSlapsBurstSlider* bar = game->slapsSlider.Get();
    ASSERT_TRUE(StepUntil([&] { return CountLogged("MG_SLAPSBURST_DIRECT: the brawl is lost") > 0; }, 15.0f));
    // The bar starts again at a quarter of its usual start, and the game goes on at once.
    EXPECT_FLOAT_EQ(bar->startingHp, 0.25f);
    EXPECT_LE(bar->Percentage(), 5.0f);
    EXPECT_TRUE(game->canProcessInput);
    EXPECT_TRUE(In<zot::CharacterState_MINIGAME>(quab));
    EXPECT_EQ(game->pointsQuab, 0.0f);
    ASSERT_TRUE(SlapUntilOver(game, 30.0f));
    EXPECT_EQ(CountLogged("MG_SLAPSBURST_DIRECT: the brawl is won"), 1);
}

// A game that needs only the agile hero is set up by his own sequence: its bar runs and it can be won.
TEST_F(SlapsburstLevel, AGameWithoutTheHeavyHeroIsSetUpByTheAgileOne) {
    auto* game = Game<zot::Minigame_SLAPSBURST>("MG_SLAPSBURST_DIRECT");
    ASSERT_NE(game, nullptr);
    game->isQuabNeeded = false;
    game->isQuabReady = true;
    zot::LevelLogic::Instance()->GoTo("MG_SLAPSBURST_DIRECT");
    ASSERT_TRUE(StepUntil([&] { return game->canProcessInput; }, 3.0f));
    EXPECT_TRUE(game->slapsSlider->isUpdating);
    ASSERT_TRUE(SlapUntilOver(game, 30.0f));
}

TEST_F(SlapsburstLevel, EveryKnockOutInTheHorrorHouseShowsOneMoreOfTheRidesEnemies) {
    auto* horror = Game<zot::Minigame_SLAPSBURST_HORRORHOUSE>("MG_HORRORHOUSE");
    ASSERT_NE(horror, nullptr);
    EXPECT_EQ(horror->hitToKillAnEnemy, 8);
    eng::GameObject* ride = eng::GameObject::Create("Ride");
    auto* counter = ride->AddComponent<CountingRide>();
    horror->HorrorHouse = ride;
    for (int i = 0; i < 3; ++i) horror->ThrowEnemy();
    EXPECT_EQ(counter->shown, 3);
    horror->HorrorHouse = nullptr;  // no ride: the knock-out still counts
    horror->ThrowEnemy();
    EXPECT_EQ(horror->enemyThrowed, 4);
}

// The placeholder games shrink the heroes who walk in, hold them in the minigame state and never end.
TEST_F(SlapsburstLevel, APlaceholderGameHoldsTheShrunkHeroesForGood) {
    auto* game = Game<zot::InGameMinigame>("MG_PUNGIBALL");
    ASSERT_NE(game, nullptr);
    zot::LevelLogic::Instance()->GoTo("MG_PUNGIBALL");
    Step();
    ASSERT_FALSE(game->TriggersList.empty());
    for (Character* hero : {quab, orvanel}) game->OnCharacterEnter(hero, game->TriggersList.front().Get());
    EXPECT_EQ(game->state, MS::RUNNING);
    EXPECT_FLOAT_EQ(quab->transform()->localScale().x, 0.25f);
    EXPECT_TRUE(quab->IsIgnorable());
    zot::InputState input;
    input.attack0 = BS::DOWN;
    game->ProcessInput(quab, input);
    Step(60 * 5);
    EXPECT_EQ(game->state, MS::RUNNING);
    EXPECT_TRUE(In<zot::CharacterState_MINIGAME>(orvanel));
    EXPECT_EQ(Current(), "MG_PUNGIBALL");
}

}  // namespace
