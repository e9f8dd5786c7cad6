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
    bool MeetsHardBlows(const playthrough::Situation&, const playthrough::Seat&) const override {
        return meetsHardBlows;
    }
    void Decide(const playthrough::Situation&, const playthrough::Seat&, playthrough::Rng&,
                playthrough::Keys& keys) override {
        keys.x = -1.0f;
        ++decisions;
    }
    static constexpr long kFrom = 30;
    int decisions = 0;
    bool meetsHardBlows = false;  // it meets the hard blows at the heroes itself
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

// The heavy hero's block caught a thug's blow and holds him in the counter, whose moment passes in a blink:
// the general play strikes out of it, into the auto fist, even while a set piece's strategy holds the seat.
TEST_F(PlaythroughInProcess, TheCounterIsStruckOutOfWhileAStrategyApplies) {
    PlaythroughDriver driver(1);
    WalkBack* walkBack = AddWalkBack(driver);
    Play(driver, WalkBack::kFrom);
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* thug = Named("Thug");
    ASSERT_TRUE(quab && thug);
    thug->transform()->SetPosition(quab->GetPosition() + eng::Vec3{1.2f, 0.0f, 0.0f});
    quab->SetDirection({1, 0, 0});
    auto* block =
        dynamic_cast<zot::CharacterState_BLOCK_QUAB*>(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>());
    ASSERT_NE(block, nullptr);
    block->StartAutoFistOrDisarmState(thug);
    ASSERT_NE(dynamic_cast<zot::CharacterState_BLOCK_QUAB_PREATTACKBACK*>(quab->currentState()), nullptr);
    bool autoFist = false;
    for (int i = 0; i < 30 && !autoFist; ++i) {
        Play(driver, 1);
        auto* attack = dynamic_cast<zot::CharacterState_ATTACK0*>(quab->currentState());
        autoFist = attack && attack->currentAttack() && attack->currentAttack()->gameObject()->name() == "AutoFist";
    }
    EXPECT_TRUE(autoFist) << driver.WhereItStands();
    EXPECT_GT(walkBack->decisions, 0) << "the strategy applied all along";
}

// A blow about to land that would take a large share of the hero's health claims his seat from a set
// piece's strategy, for the guard, unless the strategy meets such blows itself; an ordinary blow leaves the
// seat to the strategy.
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
        bool strategyMeetsIt;
        int seatsToTheStrategy;
    };
    for (const Case& c : {Case{"a crushing blow", 100.0f, false, 1}, Case{"an ordinary blow", 0.5f, false, 2},
                          Case{"a crushing blow the strategy meets", 100.0f, true, 2}}) {
        SCOPED_TRACE(c.what);
        walkBack->meetsHardBlows = c.strategyMeetsIt;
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
// and the next press throws the one just taken: a beaten enemy who stays down beside a hero carrying a body
// could be taken and thrown for ever, and the body held never come down. It comes down.
TEST_F(PlaythroughInProcess, ACarrierBesideABodyThatStaysDownThrowsTheOneHeHolds) {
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
    for (long f = 0; f < 600 && holds(held); ++f) Play(driver, 1);
    EXPECT_FALSE(holds(held)) << "the held body was thrown\n" << driver.WhereItStands();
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
