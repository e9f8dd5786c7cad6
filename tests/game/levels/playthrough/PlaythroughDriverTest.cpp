// The playthrough driver in process, on the small play-test level (a start, a thug who fights back, an
// exit trigger and the level end): each frame it reads the level and presses the players' keys through
// the scripted input device, and so fights and walks both heroes to the level-complete screen; a set
// piece's strategy that applies takes the keys over from the general play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/rules/QuabRules.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Main.h"
#include "game/devtools/PlayerView.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/levels/runtime/LevelManager.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

using playthrough::PlaythroughDriver;

class PlaythroughInProcess : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zot::Main::StartDirect();  // as zot does for a level started by name
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
    }
    // Runs `frames` more frames with the driver at the keys, or until it sees the level end.
    void Play(PlaythroughDriver& driver, long frames) {
        for (long end = frame_ + frames; frame_ < end && driver.outcome() == PlaythroughDriver::Outcome::Playing;
             ++frame_) {
            driver.Step(frame_);
            Step();
        }
    }
    static zot::Character* Named(const char* name) {
        eng::GameObject* go = eng::World::FindByName(name);
        return go ? go->GetComponent<zot::Character>() : nullptr;
    }
    // Knocked down where he stands, and kept down: the beaten boss a hero may find at his feet.
    static void LayDown(zot::Character* c) {
        c->stats->dontStandUpAfterStun = true;
        ASSERT_NE(c->stateMachine->ChangeState<zot::CharacterState_STUNNED>(), nullptr);
    }
    // The driver's picture of the thug in the middle of a blow, facing `facing`.
    static playthrough::Fighter SwingingThug(zot::Character* thug, float facing) {
        playthrough::Fighter e;
        e.character = thug;
        e.position = thug->GetPosition();
        e.state = "CharacterState_ATTACK0_ENEMYBASE/swing";
        e.swinging = true;
        e.health = e.maxHealth = 50.0f;
        e.facing = facing;
        return e;
    }
    // The general play's keys in `frame` for player `playerId`'s `hero` at `at`, facing right, in `state`,
    // with `health` of his own and `enemy` in view.
    static playthrough::Keys Decide(PlaythroughDriver& driver, long frame, zot::Character* hero, int playerId,
                                    const eng::Vec3& at, const playthrough::Fighter& enemy,
                                    const char* state = "CharacterState_IDLE", float health = 100.0f) {
        playthrough::Situation s;
        s.frame = frame;
        s.gameState = "BEATEMUP";
        playthrough::Seat seat;
        seat.playerId = playerId;
        seat.hero.character = hero;
        seat.hero.position = at;
        seat.hero.state = state;
        seat.hero.health = seat.hero.maxHealth = health;
        seat.hero.facing = 1.0f;
        s.heroes = {seat.hero};
        s.enemies = {enemy};
        s.seats = {seat};
        playthrough::Keys keys;
        driver.DecideGeneral(s, seat, keys);
        return keys;
    }
    // The general play's keys for player `playerId`'s `hero` standing at `at` in `heroState`, facing along
    // the street, with the thug at `at + offset` in the middle of a blow, facing him.
    static playthrough::Keys BesideASwingingThug(PlaythroughDriver& driver, zot::Character* thug, zot::Character* hero,
                                                 int playerId, long frame, const eng::Vec3& at, const eng::Vec3& offset,
                                                 float health, const char* heroState = "CharacterState_IDLE") {
        thug->transform()->SetPosition(at + offset);
        EXPECT_NE(thug->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0), nullptr);
        auto* swing = thug->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        EXPECT_TRUE(swing && swing->currentAttack() && swing->currentAttack()->isRunning());
        return Decide(driver, frame, hero, playerId, at, SwingingThug(thug, -1.0f), heroState, health);
    }
    // The thugs gone, and the agile hero knocked out two steps from the heavy one.
    static zot::Character* KnockOutTheAgileHeroBesideTheOther() {
        for (const char* thug : {"Thug", "Thug2"}) Named(thug)->gameObject()->SetActive(false);
        zot::Character* quab = zot::LevelManager::instance()->quab.Get();
        zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
        EXPECT_TRUE(quab && orvanel);
        if (!quab || !orvanel) return nullptr;
        orvanel->transform()->SetPosition(quab->GetPosition() + eng::Vec3{2.0f, 0.0f, 0.0f});
        orvanel->stats->health = 0.0f;
        EXPECT_NE(orvanel->stateMachine->ChangeState<zot::CharacterState_STUNNED_PLAYER>(), nullptr);
        return orvanel;
    }
    long frame_ = 0;
};

TEST_F(PlaythroughInProcess, BothPlayersFightAndWalkToTheLevelEnd) {
    PlaythroughDriver driver(1);
    Play(driver, 2400);
    EXPECT_EQ(driver.outcome(), PlaythroughDriver::Outcome::LevelComplete) << driver.WhereItStands();
    EXPECT_EQ(driver.situation().seats.size(), 2u) << "both heroes were the players'";
    for (const playthrough::Fighter& hero : driver.situation().heroes) EXPECT_GT(hero.health, 0.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The account of where the run stands reads what the driver saw last, which a retry's reload of the level
// has destroyed by the time the account is written between two frames.
TEST_F(PlaythroughInProcess, ItsAccountOutlivesTheLevelItRead) {
    PlaythroughDriver driver(1);
    Play(driver, 5);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
    Step();
    EXPECT_NE(driver.WhereItStands().find("Quab"), std::string::npos) << driver.WhereItStands();
}

// A strategy that walks the heroes back the way they came, which the general play never does: while it
// applies the keys are its own.
class WalkBack : public playthrough::PlaythroughStrategy {
public:
    std::string name() const override { return "walk back"; }
    bool Applies(const playthrough::Situation& s) const override { return s.frame >= kFrom; }
    void Decide(const playthrough::Situation&, const playthrough::Seat&, playthrough::Rng&,
                playthrough::Keys& keys) override {
        keys.x = -1.0f;
        ++decisions;
    }
    static constexpr long kFrom = 30;
    int decisions = 0;
};

// The driver with the walk-back strategy added.
WalkBack* AddWalkBack(PlaythroughDriver& driver) {
    auto strategy = std::make_unique<WalkBack>();
    WalkBack* walkBack = strategy.get();
    driver.AddStrategy(std::move(strategy));
    return walkBack;
}

TEST_F(PlaythroughInProcess, AStrategyThatAppliesTakesTheKeys) {
    PlaythroughDriver driver(1);
    WalkBack* walkBack = AddWalkBack(driver);
    Play(driver, WalkBack::kFrom);
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    ASSERT_NE(quab, nullptr);
    const float before = quab->GetPosition().x;
    Play(driver, 60);
    EXPECT_EQ(walkBack->decisions, 2 * 60) << "both seats, every frame";
    EXPECT_LT(quab->GetPosition().x, before - 1.0f) << driver.WhereItStands();
}

// A knocked-out partner is got up before anything else, even while a set piece's strategy applies.
TEST_F(PlaythroughInProcess, AKnockedOutPartnerIsRevivedBeforeAStrategysBusiness) {
    PlaythroughDriver driver(1);
    WalkBack* walkBack = AddWalkBack(driver);
    Play(driver, WalkBack::kFrom);
    zot::Character* orvanel = KnockOutTheAgileHeroBesideTheOther();
    ASSERT_NE(orvanel, nullptr);
    Play(driver, 600);
    EXPECT_GT(orvanel->stats->health, 0.0f) << driver.WhereItStands();
    EXPECT_GT(walkBack->decisions, 0) << "the strategy applied all along";
}

// A set piece's strategy may get a knocked-out partner up itself (its crowd would keep the general play from
// him for good): then the seat of the hero beside him is the strategy's, not the general play's.
class GetsThePartnerUpItself : public playthrough::PlaythroughStrategy {
public:
    std::string name() const override { return "gets the partner up"; }
    bool Applies(const playthrough::Situation& s) const override { return s.frame >= WalkBack::kFrom; }
    bool GetsThePartnerUp(const playthrough::Situation&, const playthrough::Seat&) const override { return true; }
    void Decide(const playthrough::Situation&, const playthrough::Seat& seat, playthrough::Rng&,
                playthrough::Keys&) override {
        if (seat.playerId == 0) ++forTheHeroOnHisFeet;
    }
    int forTheHeroOnHisFeet = 0;
};

TEST_F(PlaythroughInProcess, AStrategyThatGetsThePartnerUpItselfHasTheSeatBesideHim) {
    PlaythroughDriver driver(1);
    auto strategy = std::make_unique<GetsThePartnerUpItself>();
    GetsThePartnerUpItself* getsUp = strategy.get();
    driver.AddStrategy(std::move(strategy));
    Play(driver, WalkBack::kFrom);
    zot::Character* orvanel = KnockOutTheAgileHeroBesideTheOther();
    ASSERT_NE(orvanel, nullptr);
    getsUp->forTheHeroOnHisFeet = 0;
    Play(driver, 60);
    EXPECT_EQ(getsUp->forTheHeroOnHisFeet, 60) << driver.WhereItStands();
}

// A walk to a knocked-out partner is timed from its own start: one broken off long ago, and a hero who
// stood his ground since (fighting the last enemy of the fight), gave it up at once for ten seconds, and
// the level could end with the partner still down.
TEST_F(PlaythroughInProcess, AWalkToReviveThePartnerBegunAnewIsNotGivenUpAtOnce) {
    Step();
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
    ASSERT_TRUE(quab && orvanel);
    playthrough::Fighter down;
    down.character = orvanel;
    down.name = "Orvanel";
    down.position = quab->GetPosition() - eng::Vec3{7.0f, 0.0f, 0.0f};  // behind him: walking on goes the other way
    down.state = "CharacterState_STUNNED_PLAYER";
    down.maxHealth = 100.0f;
    playthrough::Situation s;
    s.gameState = "BEATEMUP";
    playthrough::Seat seat;
    seat.hero.character = quab;
    seat.hero.name = "Quab";
    seat.hero.position = quab->GetPosition();
    seat.hero.state = "CharacterState_IDLE_QUAB";
    seat.hero.health = seat.hero.maxHealth = 120.0f;
    s.heroes = {seat.hero, down};
    s.seats = {seat};
    PlaythroughDriver driver(1);
    for (long frame : {100L, 1000L}) {
        SCOPED_TRACE(frame);
        s.frame = frame;
        playthrough::Keys keys;
        driver.DecideGeneral(s, seat, keys);
        EXPECT_LT(keys.x, 0.0f) << "walks back to him";
    }
}

// The heavy hero dug in among the enemies only comes out of his scrum with the taps its prompt asks for:
// the general play gives them, even while a set piece's strategy holds the seat, or the enemies he drew in
// would wear him down there.
TEST_F(PlaythroughInProcess, TheScrumIsTappedOutOfWhileAStrategyApplies) {
    PlaythroughDriver driver(1);
    WalkBack* walkBack = AddWalkBack(driver);
    Play(driver, WalkBack::kFrom);
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    ASSERT_NE(quab, nullptr);
    zot::QUAB_SCRUM_RULE::cooldown = 0.0f;
    zot::CharacterState_BLOCK_QUAB::force_Scrum = true;
    auto* block =
        dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
    ASSERT_TRUE(block && block->currentBlock() == &zot::CharacterState_BLOCK_QUAB::scrum());
    Play(driver, 600);
    EXPECT_FALSE(dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->currentState()) &&
                 block->currentBlock() == &zot::CharacterState_BLOCK_QUAB::scrum())
        << driver.WhereItStands();
    EXPECT_GT(walkBack->decisions, 0) << "the strategy applied all along";
}

// A blow about to land that would take a large share of the hero's health claims his seat from a set
// piece's strategy, for the guard; an ordinary blow leaves the seat to the strategy.
TEST_F(PlaythroughInProcess, ACrushingBlowAboutToLandIsGuardedBeforeAStrategysBusiness) {
    PlaythroughDriver driver(1);
    WalkBack* walkBack = AddWalkBack(driver);
    Play(driver, WalkBack::kFrom);
    Named("Thug2")->gameObject()->SetActive(false);
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
    zot::Character* thug = Named("Thug");
    ASSERT_TRUE(quab && orvanel && thug);
    orvanel->transform()->SetPosition(quab->GetPosition() - eng::Vec3{6.0f, 0.0f, 0.0f});  // out of the blow's way
    struct Case {
        const char* what;
        float strength;
        int seatsToTheStrategy;
    };
    for (const Case& c : {Case{"a crushing blow", 100.0f, 1}, Case{"an ordinary blow", 0.5f, 2}}) {
        SCOPED_TRACE(c.what);
        thug->stats->strength = c.strength;
        thug->transform()->SetPosition(quab->GetPosition() + eng::Vec3{1.2f, 0.0f, 0.0f});
        thug->SetDirection({-1.0f, 0.0f, 0.0f});
        ASSERT_NE(thug->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0), nullptr);
        ASSERT_NE(thug->stateMachine->ChangeState<zot::CharacterState_ATTACK0>(), nullptr);
        const int before = walkBack->decisions;
        driver.Step(frame_++);
        EXPECT_EQ(walkBack->decisions - before, c.seatsToTheStrategy) << driver.WhereItStands();
    }
}

// The grab button takes up a body lying at a hero's feet with his free hand before it throws what he holds,
// and the next press throws the one just taken: a hero carrying a body steps clear of a beaten enemy who
// stays down beside him, and throws the body he holds.
TEST_F(PlaythroughInProcess, ACarrierStepsClearOfABodyAtHisFeetToThrowTheOneHeHolds) {
    PlaythroughDriver driver(1);
    Play(driver, 2);
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* held = Named("Thug");
    zot::Character* lying = Named("Thug2");
    ASSERT_TRUE(quab && held && lying);
    zot::LevelManager::instance()->orvanel->gameObject()->SetActive(false);
    LayDown(held);
    ASSERT_TRUE(quab->interactions->PutInHand(held));
    lying->transform()->SetPosition(quab->GetPosition() + eng::Vec3{0.8f, 0.0f, 0.0f});
    LayDown(lying);
    Play(driver, 4);
    ASSERT_TRUE(quab->interactions->HaveISomePickableItemsAround()) << "the body lies within reach";
    zot::CharacterInteractions* hands = quab->interactions.Get();
    const auto holds = [hands](zot::Character* c) {
        return hands->GetItemInHand(0) == c || hands->GetItemInHand(1) == c;
    };
    bool lyingTaken = false;
    for (long f = 0; f < 600 && holds(held); ++f) {
        Play(driver, 1);
        lyingTaken = lyingTaken || holds(lying);
    }
    EXPECT_FALSE(holds(held)) << "the held body was thrown\n" << driver.WhereItStands();
    EXPECT_FALSE(lyingTaken) << "the one lying at his feet was left there";
}

// The general play against a still picture of a fight, the hero moved as the game moves him: a step of a
// walk per frame the stick is held (a tap turns him and steps him too).
// The enemies and the partner are stand-ins the driver only tells apart; the hero has none, since the
// driver looks into his hands.
struct StillFight {
    static constexpr float kStep = 0.137f;  // a frame's walk of the heavy hero
    zot::Character* partnerId = reinterpret_cast<zot::Character*>(0x20);
    playthrough::Situation s;
    playthrough::Seat seat;
    playthrough::Keys keys;

    StillFight(float heroX, float heroFacing, float heroHealth) {
        seat.hero.position = {heroX, 0.0f, 0.0f};
        seat.hero.state = "CharacterState_IDLE_QUAB";
        seat.hero.health = heroHealth;
        seat.hero.maxHealth = 120.0f;
        seat.hero.facing = heroFacing;
        playthrough::Fighter partner;
        partner.character = partnerId;
        partner.state = "CharacterState_IDLE_ORVANEL";
        partner.health = partner.maxHealth = 100.0f;
        s.gameState = "BEATEMUP";
        s.heroes = {seat.hero, partner};
    }
    void AddEnemy(int id, float x, const char* state) {
        playthrough::Fighter e;
        e.character = reinterpret_cast<zot::Character*>(0x100 + id);
        e.position = {x, 0.0f, 0.0f};
        e.state = state;
        e.health = e.maxHealth = 100.0f;
        e.facing = -1.0f;
        s.enemies.push_back(e);
    }
    // One frame: the driver decides, the hero walks (a blow or a block keeps him where he is).
    void Frame(PlaythroughDriver& driver, long frame) {
        s.frame = frame;
        s.heroes.front() = seat.hero;
        keys = {};
        driver.DecideGeneral(s, seat, keys);
        if (keys.x != 0.0f && !keys.block && !keys.attack0 && !keys.attack1 && !keys.grab) {
            seat.hero.facing = keys.x < 0.0f ? -1.0f : 1.0f;
            seat.hero.position.x += seat.hero.facing * kStep;
        }
    }
    // Where the hero stands after `frames` of it.
    float HeroXAfter(long frames) {
        PlaythroughDriver driver(2);
        for (long f = 0; f < frames; ++f) Frame(driver, f);
        return seat.hero.position.x;
    }
    bool Strikes() const { return keys.attack0 || keys.attack1 || keys.grab; }
    // Whether the general play presses `button` in any of the next `frames` frames.
    bool Presses(bool playthrough::Keys::*button, long frames) {
        PlaythroughDriver driver(2);
        bool pressed = false;
        for (long f = 0; f < frames; ++f) {
            Frame(driver, f);
            pressed = pressed || keys.*button;
        }
        return pressed;
    }
};

// Just inside striking distance and facing away, the hero steps back out of it, and the tap that turns him
// round steps him back in: he strikes from there rather than walking on the spot for good.
TEST(PlaythroughGeneralPlay, AHeroTooCloseToAnEnemyStrikesRatherThanWalkOnTheSpot) {
    PlaythroughDriver driver(2);
    StillFight fight(0.0f, -1.0f, 100.0f);
    fight.AddEnemy(1, 0.676f, "CharacterState_IDLE_ENEMY");
    bool struck = false;
    for (long f = 0; f < 300 && !struck; ++f) {
        fight.Frame(driver, f);
        struck = fight.Strikes();
    }
    EXPECT_TRUE(struck) << "hero at " << fight.seat.hero.position.x;
}

// A boss his fight keeps down takes no harm from blows: after a while the hero leaves him for the one on
// his feet.
TEST(PlaythroughGeneralPlay, AHeroLeavesAnEnemyWhoStaysDownForOneOnHisFeet) {
    StillFight fight(0.0f, 1.0f, 100.0f);
    fight.AddEnemy(1, 1.0f, "CharacterState_STUNNED_FORNAXI_BOSS");
    fight.AddEnemy(2, 12.0f, "CharacterState_IDLE_ENEMY");
    EXPECT_GT(fight.HeroXAfter(1200), 9.0f) << "the hero went over to the standing enemy";
}

// A boss whom no blow harms while others stand (his fight spares him) is nearer, but the hero goes for the
// one who can be beaten.
TEST(PlaythroughGeneralPlay, AHeroFightsOthersBeforeAnEnemyNoBlowHarms) {
    StillFight fight(0.0f, 1.0f, 100.0f);
    fight.AddEnemy(1, 1.0f, "CharacterState_IDLE_DRUVEX");
    fight.s.enemies.back().spared = true;
    fight.AddEnemy(2, 12.0f, "CharacterState_IDLE_ENEMY");
    EXPECT_GT(fight.HeroXAfter(240), 9.0f) << "the hero went over to the one he can beat";
}

// Badly hurt beside a sounder partner, the hero keeps out of the way while the partner takes the enemies
// on; with no enemy near the partner nobody is taking them on, and a fight staged ahead waits for the heroes
// to come: the hero goes on rather than wait there for good.
TEST(PlaythroughGeneralPlay, ABadlyHurtHeroWaitsOnlyWhileHisPartnerFights) {
    struct Case {
        const char* what;
        float partnerX;
        bool goesOn;
    };
    const Case cases[] = {{"the partner among the enemies", 10.0f, false}, {"the partner far behind", -8.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StillFight fight(0.0f, 1.0f, 20.0f);
        fight.s.heroes.back().position = {c.partnerX, 0.0f, 0.0f};
        fight.AddEnemy(1, 10.5f, "CharacterState_IDLE_ENEMY");
        EXPECT_EQ(fight.HeroXAfter(120) > 3.0f, c.goesOn);
    }
}

// The partner knocked out beside the hero with an enemy standing over them: the blows that land on a hero
// helping his partner up do not break his help off, so a sound hero helps him up there and then; a badly
// hurt one fights first, or the help would floor him too.
TEST(PlaythroughGeneralPlay, ASoundHeroRevivesHisPartnerAmongEnemiesABadlyHurtOneFightsFirst) {
    struct Case {
        const char* what;
        float health;  // of 120
        bool revives;
    };
    const Case cases[] = {{"sound", 90.0f, true}, {"badly hurt", 20.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StillFight fight(0.0f, 1.0f, c.health);
        playthrough::Fighter& partner = fight.s.heroes.back();
        partner.position = {1.5f, 0.0f, 0.0f};
        partner.health = 0.0f;
        partner.state = "CharacterState_STUNNED_PLAYER";
        fight.AddEnemy(1, -1.2f, "CharacterState_IDLE_ENEMY");
        EXPECT_EQ(fight.Presses(&playthrough::Keys::grab, 60), c.revives);
    }
}

// An enemy whose every blow takes a large share of the hero's health, facing him from within his reach, is
// fought first: a blow at the nearer man in front would be struck in the middle of his. Turned away, he is
// no danger yet, and the nearer man is struck.
TEST(PlaythroughGeneralPlay, ACrushingStrikerFacingTheHeroIsFoughtBeforeANearerMan) {
    struct Case {
        const char* what;
        float strikerFacing;
        bool turnsToHim;
    };
    const Case cases[] = {{"facing the hero", 1.0f, true}, {"turned away", -1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StillFight fight(0.0f, 1.0f, 120.0f);
        fight.AddEnemy(1, 1.2f, "CharacterState_IDLE_ENEMY");
        fight.AddEnemy(2, -1.6f, "CharacterState_IDLE_ENEMY");
        fight.s.enemies.back().facing = c.strikerFacing;
        fight.s.enemies.back().hardestBlow = 25.0f;
        PlaythroughDriver driver(2);
        bool struckHim = false, struckTheMan = false;
        for (long f = 0; f < 60; ++f) {
            fight.Frame(driver, f);
            if (fight.Strikes()) (fight.seat.hero.facing < 0.0f ? struckHim : struckTheMan) = true;
        }
        EXPECT_EQ(struckHim, c.turnsToHim);
        EXPECT_EQ(struckTheMan, !c.turnsToHim);
    }
}

// Reeling from a blow, the hero strikes back out of it at an enemy in front of him within his reach (an
// attack press cuts his recovery short); with the enemy at his back his blow would go the wrong way.
TEST(PlaythroughGeneralPlay, AReelingHeroStrikesBackOutOfTheHitAtAnEnemyInFront) {
    struct Case {
        const char* what;
        float enemyX;
        bool strikes;
    };
    const Case cases[] = {{"in front", 1.2f, true}, {"at his back", -1.2f, false}, {"out of reach", 4.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StillFight fight(0.0f, 1.0f, 100.0f);
        fight.seat.hero.state = "CharacterState_HITTED_QUAB";
        fight.AddEnemy(1, c.enemyX, "CharacterState_IDLE_ENEMY");
        EXPECT_EQ(fight.Presses(&playthrough::Keys::attack0, 8), c.strikes);
    }
}

// One waiting past the floor's end (behind a barrier that cuts his floor away) is nearer, but no one a hero
// gets to: the hero goes for the one on the floor, who is farther.
TEST_F(PlaythroughInProcess, AHeroGoesForTheEnemyOnTheFloorNotANearerOneOffIt) {
    Step();  // the level's floor and its navigation mesh
    StillFight fight(15.0f, 1.0f, 100.0f);
    fight.AddEnemy(1, 22.5f, "CharacterState_IDLE_ENEMY");
    fight.AddEnemy(2, 5.0f, "CharacterState_IDLE_ENEMY");
    EXPECT_LT(fight.HeroXAfter(120), 10.0f) << "the hero went over to the enemy on the floor";
}

// A hero whose last steps went in depth still faces that way, though on the thug's side of him, and his blow
// then is the back jab, which lands behind him: at striking distance he is turned along the street with a
// touch of the stick first, and strikes once he faces along it.
TEST_F(PlaythroughInProcess, AHeroWhoseLastStepsWentInDepthIsTurnedAlongTheStreetBeforeHeStrikes) {
    Step();
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* thug = Named("Thug");
    ASSERT_TRUE(quab && thug);
    const eng::Vec3 at = quab->GetPosition();
    thug->transform()->SetPosition(at + eng::Vec3{1.0f, 0.0f, 0.0f});
    playthrough::Fighter standing = SwingingThug(thug, -1.0f);
    standing.swinging = false;
    standing.state = "CharacterState_IDLE_ENEMY";
    for (const bool inDepth : {true, false}) {
        SCOPED_TRACE(inDepth ? "his way in depth" : "his way along the street");
        PlaythroughDriver driver(3);
        long strikes = 0, turns = 0;
        for (long f = 100; f < 130; ++f) {
            quab->SetDirection(inDepth ? eng::Vec3{0.2f, 0.0f, 1.0f}.Normalized() : eng::Vec3{1.0f, 0.0f, 0.0f});
            const playthrough::Keys keys = Decide(driver, f, quab, 0, at, standing);
            strikes += keys.attack0 || keys.attack1;
            turns += keys.x > 0.0f && keys.z == 0.0f;
        }
        EXPECT_EQ(strikes > 0, !inDepth);
        EXPECT_EQ(turns > 0, inDepth);
    }
}

// A muscled thug's blow is never traded: the hero guards against it wherever its hit spheres can still
// reach him (well off his line in depth too), and not against one that cannot reach him, nor one that
// has landed already.
TEST_F(PlaythroughInProcess, AHeroGuardsAgainstAHeavyOnesBlowWhereverItCanLand) {
    Step();
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* thug = Named("Thug");
    ASSERT_TRUE(quab && thug);
    thug->stats->tags |= static_cast<std::uint32_t>(zot::CharacterStats::TAGS::ISMUSCLED);
    struct Case {
        const char* what;
        float dx, dz;  // where the thug stands from the hero
        bool facesHero, landed;
        bool guards;
    };
    const Case cases[] = {
        {"in front, on his line", 1.5f, 0.0f, true, false, true},
        {"in front, well off his line in depth", 1.5f, 1.3f, true, false, true},
        {"beyond the blow's reach", 4.5f, 0.0f, true, false, false},
        {"his back to the hero", -1.5f, 0.0f, false, false, false},
        {"the blow landed already", 1.5f, 0.0f, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        thug->transform()->SetPosition(quab->GetPosition() + eng::Vec3{c.dx, 0.0f, c.dz});
        const float facing = (c.dx > 0.0f) == c.facesHero ? -1.0f : 1.0f;
        ASSERT_NE(thug->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0), nullptr);
        auto* swing = thug->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        ASSERT_TRUE(swing && swing->currentAttack() && swing->currentAttack()->isRunning());
        swing->currentAttack()->_performed = c.landed;

        playthrough::Situation s;
        s.gameState = "BEATEMUP";
        playthrough::Seat seat;
        seat.hero.character = quab;
        seat.hero.position = quab->GetPosition();
        seat.hero.state = "CharacterState_IDLE_QUAB";
        seat.hero.health = seat.hero.maxHealth = 120.0f;
        seat.hero.facing = c.dx > 0 ? 1.0f : -1.0f;
        s.heroes = {seat.hero};
        s.enemies = {SwingingThug(thug, facing)};
        s.seats = {seat};
        PlaythroughDriver driver(3);
        playthrough::Keys keys;
        driver.DecideGeneral(s, seat, keys);
        EXPECT_EQ(keys.block, c.guards);
        if (c.guards) {
            EXPECT_TRUE(keys.x == 0.0f && keys.z == 0.0f && !keys.attack0 && !keys.attack1);
        }
    }
}

// The agile hero's guard is a dodge as long as a heavy one's blow: guarding each blow of a heavy one who
// swings again at once, from a spot short of striking distance, kept him dodging there for good. The blow
// after one he guarded from the same spot is met with the forward roll (block, the stick towards the heavy
// one); from striking distance, from a new spot, after a pause, or as the heavy hero, he guards as before.
TEST_F(PlaythroughInProcess, TheAgileHeroRollsThroughAHeavyOnesChainedBlowsFromShortOfHisSpot) {
    Step();
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
    zot::Character* thug = Named("Thug");
    ASSERT_TRUE(quab && orvanel && thug);
    thug->stats->tags |= static_cast<std::uint32_t>(zot::CharacterStats::TAGS::ISMUSCLED);
    struct Case {
        const char* what;
        zot::Character* hero;
        float dx, dz;      // where the thug stands from the hero
        long gap;          // frames from the first blow's guard to the next blow
        float movedSince;  // how far the hero stands from where he guarded the first
        bool rolls;
    };
    const Case cases[] = {
        {"short of his spot, in depth", orvanel, 1.24f, 0.82f, 20, 0.0f, true},
        {"short of his spot, along the street", orvanel, 2.3f, 0.0f, 20, 0.0f, true},
        {"at striking distance", orvanel, 1.2f, 0.0f, 20, 0.0f, false},
        {"from a new spot", orvanel, 1.24f, 0.82f, 20, 0.5f, false},
        {"after a pause", orvanel, 1.24f, 0.82f, 60, 0.0f, false},
        {"the heavy hero", quab, 1.24f, 0.82f, 20, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaythroughDriver driver(3);
        auto decide = [&](long frame, const eng::Vec3& at) {
            return BesideASwingingThug(driver, thug, c.hero, c.hero == quab ? 0 : 1, frame, at, {c.dx, 0.0f, c.dz},
                                       100.0f);
        };
        const eng::Vec3 at = c.hero->GetPosition();
        const playthrough::Keys first = decide(100, at);
        EXPECT_TRUE(first.block && first.x == 0.0f) << "the first blow is guarded where he stands";
        const playthrough::Keys next = decide(100 + c.gap, at + eng::Vec3{c.movedSince, 0.0f, 0.0f});
        EXPECT_TRUE(next.block) << "the next blow is met with the block button";
        EXPECT_EQ(next.x, c.rolls ? 1.0f : 0.0f) << "the stick towards the heavy one: the forward roll";
        EXPECT_EQ(next.z, 0.0f);
    }
}

// A summoner whose fight keeps him from dying stands and strikes at no health left while he has men to call
// up: he is no one down, and each of his blows is guarded. A guard comes down by itself (the agile hero's
// duck in a moment) and rises again only on a new press: the button is let go for a frame, then pressed.
TEST_F(PlaythroughInProcess, AKeptUpSummonersBlowsAreGuardedAnewEachTimeTheGuardComesDown) {
    Step();
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
    zot::Character* thug = Named("Thug");
    ASSERT_TRUE(quab && orvanel && thug);

    playthrough::Fighter summoner = SwingingThug(thug, -1.0f);
    summoner.health = 0.0f;
    summoner.undying = true;
    EXPECT_FALSE(summoner.Down()) << "kept on his feet at no health";
    playthrough::Fighter beaten = summoner;
    beaten.undying = false;
    EXPECT_TRUE(beaten.Down()) << "one with no health left and nothing keeping him up";
    playthrough::Fighter dead = summoner;
    dead.state = "CharacterState_DEAD_ENEMY";
    EXPECT_TRUE(dead.Down());

    for (zot::Character* hero : {orvanel, quab}) {
        SCOPED_TRACE(hero == quab ? "the heavy hero" : "the agile hero");
        PlaythroughDriver driver(3);
        struct Frame {
            const char* heroState;
            bool blocks;
        };
        const Frame frames[] = {
            {"CharacterState_IDLE", true},      // the blow starts: the guard goes up
            {"CharacterState_BLOCK", true},     // held while it is up
            {"CharacterState_IDLE", false},     // it came down by itself: let go ...
            {"CharacterState_IDLE", true},      // ... and pressed anew
            {"CharacterState_ATTACK0", false},  // no press lost in the middle of his own blow
        };
        long frame = 100;
        for (const Frame& at : frames) {
            SCOPED_TRACE(at.heroState);
            thug->transform()->SetPosition(hero->GetPosition() + eng::Vec3{1.2f, 0.0f, 0.0f});
            ASSERT_NE(thug->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0), nullptr);
            auto* swing = thug->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
            ASSERT_TRUE(swing && swing->currentAttack() && swing->currentAttack()->isRunning());
            summoner.position = thug->GetPosition();
            const playthrough::Keys keys =
                Decide(driver, frame, hero, hero == quab ? 0 : 1, hero->GetPosition(), summoner, at.heroState);
            EXPECT_EQ(keys.block, at.blocks);
            EXPECT_TRUE(keys.x == 0.0f && keys.z == 0.0f && !keys.attack0 && !keys.attack1 && !keys.grab);
            ++frame;
        }
    }
}

// A blow that would take a large share of the hero's health is never traded, whoever strikes it (a
// summoner of the last fight is neither muscled nor kept up, and his blow takes a fifth of a hero): it is
// guarded as a kept-up summoner's is, the guard pressed anew as it comes down. An ordinary blow is not.
TEST_F(PlaythroughInProcess, ABlowThatWouldTakeALargeShareOfTheHerosHealthIsGuardedAnew) {
    Step();
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* thug = Named("Thug");
    ASSERT_TRUE(quab && thug);
    struct Case {
        const char* what;
        float strength;
        bool guardedAnew;
    };
    const Case cases[] = {{"a crushing blow", 100.0f, true}, {"an ordinary blow", 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        thug->stats->strength = c.strength;
        PlaythroughDriver driver(3);
        std::vector<bool> blocks;
        for (long frame = 100; frame < 103; ++frame)  // the guard down each frame
            blocks.push_back(
                BesideASwingingThug(driver, thug, quab, 0, frame, quab->GetPosition(), {1.2f, 0.0f, 0.0f}, 120.0f)
                    .block);
        // Pressed, let go for a frame as it came down, pressed again: a blow held off with a guard a random
        // block would hold throughout.
        EXPECT_EQ(blocks == std::vector<bool>({true, false, true}), c.guardedAnew);
    }
}

// The heavy hero's guard stops only a blow struck at his face (his facing and the striker's opposed): with
// his back to a crushing blow he guards with the stick against the striker's facing, which turns him in the
// guard. The agile hero's guard is a dodge whichever way he faces, and the stick would make it a roll.
TEST_F(PlaythroughInProcess, TheHeavyHeroGuardsACrushingBlowAtHisBackFacingTheStriker) {
    Step();
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
    zot::Character* thug = Named("Thug");
    ASSERT_TRUE(quab && orvanel && thug);
    thug->stats->strength = 100.0f;
    struct Case {
        const char* what;
        bool heavy;
        float heroFacing;
        float stick;
    };
    const Case cases[] = {{"the heavy hero, his back to the striker", true, -1.0f, 0.5f},
                          {"the heavy hero, facing him", true, 1.0f, 0.0f},
                          {"the agile hero, his back to the striker", false, -1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zot::Character* hero = c.heavy ? quab : orvanel;
        // The striker at the hero's right, facing left at him.
        thug->transform()->SetPosition(hero->GetPosition() + eng::Vec3{1.2f, 0.0f, 0.0f});
        ASSERT_NE(thug->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0), nullptr);
        ASSERT_NE(thug->stateMachine->ChangeState<zot::CharacterState_ATTACK0>(), nullptr);
        playthrough::Situation s;
        s.frame = 100;
        s.gameState = "BEATEMUP";
        playthrough::Seat seat;
        seat.playerId = c.heavy ? 0 : 1;
        seat.hero.character = hero;
        seat.hero.position = hero->GetPosition();
        seat.hero.state = "CharacterState_IDLE";
        seat.hero.health = seat.hero.maxHealth = 120.0f;
        seat.hero.facing = c.heroFacing;
        s.heroes = {seat.hero};
        s.enemies = {SwingingThug(thug, -1.0f)};
        s.seats = {seat};
        PlaythroughDriver driver(3);
        playthrough::Keys keys;
        driver.DecideGeneral(s, seat, keys);
        EXPECT_TRUE(keys.block);
        EXPECT_EQ(keys.x, c.stick);
    }
}

// The play-test level with its thugs gone and a telekinetic alien that stands where it is put, looking
// where it is turned, beside the two heroes.
struct AlienBeside {
    zot::Character* quab = nullptr;
    zot::Character* orvanel = nullptr;
    zot::Character* alien = nullptr;

    static void Place(zot::Character* c, const eng::Vec3& at, float facing) {
        c->transform()->SetPosition(at);
        if (eng::NavAgent* a = c->navMeshAgent(); a && a->enabled()) a->Warp(at);
        c->SetDirection({facing, 0, 0});
        if (zot::CharacterState* st = c->currentState()) st->inputState().lookVector = {facing, 0, 0};
    }
    // A player's picture of one of them standing at `at`, facing `facing`, on screen; the heroes as the
    // players `player` play them.
    static zot::PlayerView::Figure Seen(zot::Character* c, const eng::Vec3& at, float facing, int player = -1) {
        zot::PlayerView::Figure f;
        f.id = c->InstanceId();
        f.name = c->gameObject()->name();
        f.kind = player >= 0 ? zot::PlayerView::Kind::HERO : zot::PlayerView::Kind::ENEMY;
        f.player = player;
        f.position = at;
        f.health = f.maxHealth = c->stats->maxHealth;
        f.facing = facing;
        f.inView = true;
        if (player < 0) f.mood = zot::PlayerView::Mood::CALM;
        return f;
    }
};

// Call after the fixture's step that builds the level's floor and its navigation mesh.
void PutAnAlienIn(AlienBeside& scene, const std::function<void()>& step) {
    for (const char* thug : {"Thug", "Thug2"})
        if (eng::GameObject* go = eng::World::FindByName(thug)) go->SetActive(false);
    scene.quab = zot::LevelManager::instance()->quab.Get();
    scene.orvanel = zot::LevelManager::instance()->orvanel.Get();
    auto alienTemplate = eng::Resources::Load<eng::Template>("Characters/ENEMY_ALIEN_TELEKINETIC");
    ASSERT_TRUE(scene.quab && scene.orvanel && alienTemplate);
    eng::GameObject* go = eng::Instantiate(alienTemplate, {0, 0, 0}, eng::Quat{});
    scene.alien = go ? go->GetComponent<zot::Character>() : nullptr;
    ASSERT_TRUE(scene.alien && zot::CharacterStats_ALIEN::Get(scene.alien));
    scene.alien->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    step();
}

// The alien strategy as every driver registers it, to be asked for a seat's keys on its own.
std::unique_ptr<playthrough::PlaythroughStrategy> TheAlienStrategy() {
    for (const playthrough::StrategyMaker& make : playthrough::RegisteredStrategies())
        if (auto strategy = make(); strategy && strategy->name() == "alien") return strategy;
    return nullptr;
}

// A blow that knocks a hero back (a hit area doing more than 1) sets him down short of striking distance
// and still inside its reach: walking back in to strike met the next one. From short of striking distance
// his man's such blow that can land on him is guarded (no other enemy close about him), by either hero; a
// blow that does not knock back, one out of reach and one that has landed are walked in on; from striking
// distance the hero still mostly hits first.
TEST_F(PlaythroughInProcess, AKnockBackBlowIsGuardedFromShortOfStrikingDistanceNotWalkedInto) {
    Step();
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
    zot::Character* thug = Named("Thug");
    ASSERT_TRUE(quab && orvanel && thug);
    // The keys of the hero's player in `frame` with the thug `dx`, `dz` from him swinging `blow` at him.
    auto decide = [&](PlaythroughDriver& driver, long frame, zot::Character* hero, const char* blow, float dx, float dz,
                      bool landed) {
        thug->transform()->SetPosition(hero->GetPosition() + eng::Vec3{dx, 0.0f, dz});
        zot::CharacterAttack* attack = thug->attacks->GetByName(blow);
        EXPECT_TRUE(attack && attack->gameObject()->name() == blow);
        thug->attacks->SetAttack(attack);
        auto* swing = thug->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        EXPECT_TRUE(swing && swing->currentAttack() == attack && attack->isRunning());
        attack->_performed = landed;
        return Decide(driver, frame, hero, hero == quab ? 0 : 1, hero->GetPosition(), SwingingThug(thug, -1.0f));
    };
    struct Case {
        const char* what;
        zot::Character* hero;
        const char* blow;  // the kick does 2, the punch 1, from the same spot with the same reach
        float dx, dz;
        bool landed;
        bool guards;
    };
    const Case cases[] = {
        {"a kick, short of striking distance on his line", quab, "Kick", 2.15f, 0.0f, false, true},
        {"a kick, short of striking distance off his line", quab, "Kick", 1.9f, 0.8f, false, true},
        {"a kick at the agile hero", orvanel, "Kick", 1.9f, 0.8f, false, true},
        {"a punch, which does not knock back", quab, "Punch", 1.9f, 0.8f, false, false},
        {"a kick out of its reach", quab, "Kick", 4.0f, 0.0f, false, false},
        {"a kick that has landed", quab, "Kick", 1.9f, 0.8f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaythroughDriver driver(3);
        // The thug standing, the hero takes him for his man and walks up to strike him; then the thug swings.
        thug->transform()->SetPosition(c.hero->GetPosition() + eng::Vec3{c.dx, 0.0f, c.dz});
        playthrough::Fighter standing = SwingingThug(thug, -1.0f);
        standing.swinging = false;
        standing.state = "CharacterState_IDLE_ENEMY";
        Decide(driver, 100, c.hero, c.hero == quab ? 0 : 1, c.hero->GetPosition(), standing);
        const playthrough::Keys keys = decide(driver, 101, c.hero, c.blow, c.dx, c.dz, c.landed);
        EXPECT_EQ(keys.block, c.guards);
        if (c.guards) EXPECT_TRUE(keys.x == 0.0f && keys.z == 0.0f && !keys.attack0 && !keys.attack1);
        else EXPECT_TRUE(keys.x > 0.0f || keys.z > 0.0f) << "walks in to strike";
    }
    // From striking distance the play's mix is left as it is: now and then a block or a step back, else a
    // blow first (its press comes in the frame after it is chosen), which breaks the kick. The guard above
    // would leave no seed striking.
    int strikes = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        PlaythroughDriver driver(seed);
        decide(driver, 100, quab, "Kick", 1.2f, 0.0f, false);
        const playthrough::Keys keys = decide(driver, 101, quab, "Kick", 1.2f, 0.0f, false);
        strikes += keys.attack0 || keys.attack1;
    }
    EXPECT_GT(strikes, 0);
}

// The alien's shield parries the agile hero at its face; the heavy hero comes round it to its back and
// walks up to his spot there, facing the way he walked. The tap that turns him steps him too, and just
// inside the spot's edge out of it: he strikes from there, in reach of its back, rather than walk back in,
// turn again and never land a blow. Wherever the last step of his walk leaves him, he strikes.
TEST_F(PlaythroughInProcess, AHeroAtTheAliensBackStrikesFromWhereHisTurnLeftHim) {
    for (const float fromX : {0.5f, 0.55f, 0.6f, 0.65f}) {  // a walking step apart, and his spot 1.8 off
        SCOPED_TRACE(fromX);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_PLAYTEST"));
        Step();
        AlienBeside scene;
        PutAnAlienIn(scene, [this] { Step(); });
        ASSERT_NE(scene.alien, nullptr);
        AlienBeside::Place(scene.alien, {0, 0, 0}, -1.0f);  // looking at the agile hero
        AlienBeside::Place(scene.orvanel, {-1.8f, 0, 0}, 1.0f);
        AlienBeside::Place(scene.quab, {fromX, 0, 1.2f}, 1.0f);
        const float full = scene.alien->stats->health;
        PlaythroughDriver driver(1);
        Play(driver, 240);
        EXPECT_LT(scene.alien->stats->health, full) << driver.WhereItStands();
    }
}

// The alien strategy asked for a seat's keys on its own, against a still picture of the alien and the two
// players' heroes in the play-test level.
class BesideTheAlien : public PlaythroughInProcess {
protected:
    void SetUp() override {
        PlaythroughInProcess::SetUp();
        Step();
        PutAnAlienIn(scene, [this] { Step(); });
        ASSERT_NE(scene.alien, nullptr);
        strategy = TheAlienStrategy();
        ASSERT_NE(strategy, nullptr);
    }
    // The alien, calm, looks along `alienFacing`, each hero along the other facing given; the rest of the
    // view (the camera's edges) as the game shows it.
    playthrough::Situation Picture(const eng::Vec3& alienAt, float alienFacing, const eng::Vec3& quabAt,
                                   float quabFacing, const eng::Vec3& orvanelAt, float orvanelFacing) {
        view = zot::PlayerView::Read();
        view.figures = {AlienBeside::Seen(scene.alien, alienAt, alienFacing),
                        AlienBeside::Seen(scene.quab, quabAt, quabFacing, 0),
                        AlienBeside::Seen(scene.orvanel, orvanelAt, orvanelFacing, 1)};
        view.pickups.clear();
        playthrough::Situation s;
        s.gameState = "BEATEMUP";
        s.view = &view;
        s.seats = {{0, {}}, {1, {}}};
        s.seats[0].hero.name = "Quab";
        s.seats[1].hero.name = "Orvanel";
        return s;
    }
    zot::PlayerView view;
    AlienBeside scene;
    std::unique_ptr<playthrough::PlaythroughStrategy> strategy;
    playthrough::Rng rng;
};

// An alien beyond the screen's edge, where no hero follows it, has no room in front of it on that side:
// both heroes draw it out from the side towards the middle, the one whose side it is as well. The edge is
// where the screen holds a hero's body in, its margin inside the view's own.
TEST_F(BesideTheAlien, AnAlienBeyondTheScreensEdgeIsDrawnOutTowardsTheMiddle) {
    const zot::PlayerView::Camera camera = zot::PlayerView::Read().camera;
    ASSERT_GT(camera.edgeMargin, 0.0f);
    const float edge = camera.minX + camera.edgeMargin;
    const playthrough::Situation s =
        Picture({edge - 2.0f, 0, 0}, 1.0f, {edge + 0.5f, 0, 0}, -1.0f, {edge + 1.0f, 0, 0.5f}, -1.0f);
    for (const playthrough::Seat& seat : s.seats) {
        SCOPED_TRACE(seat.hero.name);
        playthrough::Keys keys;
        strategy->Decide(s, seat, rng, keys);
        EXPECT_GT(keys.x, 0.0f);
    }
}

// Pushed towards the alien's back without getting a step nearer (a body in the way, or a hold of the
// screen the driver does not see), the hero gives that way up for a while and draws the alien away,
// in front of it.
TEST_F(BesideTheAlien, AHeroWhoPushesTowardsTheAliensBackWithoutMovingDrawsItAway) {
    playthrough::Situation s = Picture({0, 0, 0}, -1.0f, {-1.2f, 0, 1.2f}, 1.0f, {-1.8f, 0, 0}, 1.0f);
    playthrough::Keys first, last;
    for (s.frame = 0; s.frame < 120; ++s.frame) {
        last = {};
        strategy->Decide(s, s.seats[0], rng, last);
        if (s.frame == 0) first = last;
    }
    EXPECT_GT(first.x, 0.0f) << "on his way round to its back";
    EXPECT_LT(last.x, 0.0f) << "drawing it away";
}

// Of two players, one at the alien's face strikes there while his partner draws its look from its other
// side. With the partner fighting elsewhere (another alien) nobody does: once its shield has taken all his
// blows for a good while, he goes round to its back.
TEST_F(BesideTheAlien, AHeroAtTheAliensFaceGoesRoundWhenHisPartnerFightsElsewhere) {
    for (const float partnerX : {-1.8f, -15.0f}) {
        SCOPED_TRACE(partnerX);
        strategy = TheAlienStrategy();
        playthrough::Situation s = Picture({0, 0, 0}, 1.0f, {1.8f, 0, 0}, -1.0f, {partnerX, 0, 0}, 1.0f);
        const bool partnerAtIt = partnerX > -5.0f;
        for (s.frame = 0; s.frame <= 660; s.frame += 60) {
            SCOPED_TRACE(s.frame);
            playthrough::Keys keys;
            strategy->Decide(s, s.seats[0], rng, keys);
            const bool round = !partnerAtIt && s.frame > 600;
            EXPECT_EQ(keys.attack0, !round) << "striking";
            EXPECT_EQ(keys.z != 0.0f, round) << "into the lane round it";
        }
    }
}

// A single player's hero whose blows the alien's shield takes for a good while (where he strikes is its face,
// whatever way it looks) tries its other side for as long again, going round to it, and then back.
TEST_F(BesideTheAlien, ASinglePlayersHeroWhoseBlowsItsShieldTakesTriesItsOtherSide) {
    playthrough::Situation s = Picture({0, 0, 0}, 1.0f, {-1.8f, 0, 0}, 1.0f, {-15.0f, 0, 0}, 1.0f);
    s.seats.resize(1);
    view.figures[2].player = -1;  // the computer partner, fighting elsewhere
    struct Case {
        long frame;
        bool strikes;
    };
    for (const Case& c : {Case{0, true}, Case{540, true}, Case{660, false}, Case{1260, true}}) {
        SCOPED_TRACE(c.frame);
        s.frame = c.frame;
        playthrough::Keys keys;
        strategy->Decide(s, s.seats[0], rng, keys);
        EXPECT_EQ(keys.attack0, c.strikes);
        EXPECT_EQ(keys.z != 0.0f, !c.strikes) << "round it to its other side";
    }
}

// A held hero presses the next button of the row over him, then watches the row: it shows a press taken a
// few frames later, and a press on a row not yet brought up to date would be the wrong button, which holds
// the row up. Once it shows the press taken, the next one.
TEST_F(BesideTheAlien, AHeldHeroPressesTheRowsNextButtonOnceTheRowShowsTheLastPressTaken) {
    playthrough::Situation s = Picture({0, 0, 0}, -1.0f, {1.8f, 0, 0}, -1.0f, {-1.8f, 0, 0}, 1.0f);
    view.figures[1].mindHeld = true;
    view.rows = {{{"Attack1", "Grab"}, view.figures[1].id, 0}};
    ASSERT_TRUE(strategy->Applies(s));
    ASSERT_TRUE(strategy->TakesSeat(s, s.seats[0]));
    std::vector<std::string> pressed;
    for (s.frame = 0; s.frame < 25; ++s.frame) {
        if (s.frame == 10) view.rows[0].actions = {"Grab"};  // the first press taken
        playthrough::Keys keys;
        strategy->Decide(s, s.seats[0], rng, keys);
        if (keys.attack1) pressed.push_back("Attack1");
        if (keys.grab) pressed.push_back("Grab");
        EXPECT_FALSE(keys.attack0 || keys.block) << s.frame;
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"Attack1", "Grab"}));
}

// Hurt, a hero is left to the general play to fetch food in view, but not food on screen past where the
// fight lets him go: the general play would give it up and beat at the alien's shield instead.
TEST_F(BesideTheAlien, AHurtHeroIsLeftToFetchOnlyFoodHeCanGetTo) {
    const float edge = zot::PlayerView::Read().camera.maxX;
    playthrough::Situation s = Picture({0, 0, 0}, -1.0f, {1.8f, 0, 0}, -1.0f, {-1.8f, 0, 0}, 1.0f);
    view.figures[1].health = 0.3f * view.figures[1].maxHealth;
    struct Case {
        const char* what;
        float foodX;
        bool leftToTheGeneralPlay;
    };
    for (const Case& c :
         {Case{"on the floor on screen", 4.0f, true}, Case{"past the fight's hold", edge - 1.0f, false}}) {
        SCOPED_TRACE(c.what);
        view.pickups = {{{c.foodX, 0, 0}, true}};
        EXPECT_EQ(strategy->TakesSeat(s, s.seats[0]), !c.leftToTheGeneralPlay);
    }
}

}  // namespace
