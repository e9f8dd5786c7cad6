// The clone test level played in process: the balloons, their bunches and stands, the black widow's
// states, kick and dance roll, the heroes' clones and Druvex, the four phases of the fight to the level's
// end, and a retry from the checkpoint before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/Nav.h"
#include "engine/physics/Collider.h"
#include "engine/render/Effects.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/bosses/clone/Balloon.h"
#include "game/bosses/clone/BalloonSpawner.h"
#include "game/bosses/clone/BossFight_BOSS06_CLONES.h"
#include "game/bosses/clone/CharacterAttack_BLACKWIDOW_KICK.h"
#include "game/bosses/clone/CharacterState_BLACKWIDOW.h"
#include "game/bosses/clone/CharacterState_CLONE.h"
#include "game/bosses/clone/CharacterState_DANCEROLL.h"
#include "game/bosses/clone/CharacterState_DRUVEX.h"
#include "game/bosses/clone/CharacterStats_BLACKWIDOW.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_GRAB.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/devtools/PlayerView.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/props/Placement.h"
#include "support/EngineFixture.h"
#include "support/LevelTestHelpers.h"
#include "support/ScriptedPad.h"
#include "tests/support/playthrough/OutOfTheFight.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace {

using Fight = zot::BossFight_BOSS06_CLONES;
using zot::Character;

template <class T>
T* StateOf(Character* c) {
    return c ? dynamic_cast<T*>(c->currentState()) : nullptr;
}

class CloneTestLevel : public test::BossTestLevelFixture {
protected:
    void Load(int humans = 2) {
        LoadBossLevel("LVL_CLONETEST", humans);
        Bind();
    }
    void Bind() {
        BindBossLevel();
        FindFight("BOSS06_CLONES", fight);
        widow = fight->blackWidow.Get();
        druvex = fight->druvex.Get();
        ASSERT_TRUE(widow && druvex && fight->quabClone && fight->orvanelClone);
    }
    bool WalkIntoTheFight() {
        for (int i = 0; i < 900 && !fight->isRunning(); ++i) {
            quabPad->state().moveVector = {1, 0, 0};
            if (orvanelPad) orvanelPad->state().moveVector = {1, 0, 0};
            Step();
        }
        quabPad->state().moveVector = {};
        if (orvanelPad) orvanelPad->state().moveVector = {};
        return fight->isRunning();
    }
    template <class P>
    P* Phase() const {
        return dynamic_cast<P*>(fight->currentPhase());
    }
    static void Put(Character* c, const eng::Vec3& at) {
        if (auto* clamp = c->gameObject()->GetComponent<zot::ClampInCameraArea>()) clamp->SetEnabled(false);
        zot::BossFightPhase::SetCharacterPosition(c, at);
    }
    void BeatTheHenchmen() {
        for (auto& h : fight->_henchmens)
            if (h) h->gameObject()->SetActive(false);
    }
    void KeepTheHeroesUp() {
        for (Character* hero : {quab, orvanel}) hero->stats->health = hero->stats->maxHealth;
    }
    template <class P>
    bool StepUntilPhase(int frames) {
        for (int i = 0; i < frames && !Phase<P>(); ++i) {
            KeepTheHeroesUp();
            Step();
        }
        return Phase<P>() != nullptr;
    }
    // Phase 1 run out: its minute over and its men gone.
    void WinPhase1() {
        Phase<Fight::Phase1>()->_time = 61.0f;
        Step();
        BeatTheHenchmen();
        ASSERT_TRUE(StepUntilPhase<Fight::Phase2>(200));
    }
    // The widow's entrance over: she stands in the arena under her AI.
    void WidowIn() {
        for (int i = 0; i < 1200 && Phase<Fight::Phase2>()->cutsceneIsRunning(); ++i) {
            KeepTheHeroesUp();
            Step();
        }
        ASSERT_FALSE(Phase<Fight::Phase2>()->cutsceneIsRunning());
    }
    // The widow in the arena, facing left, with her kick begun; the hero stands `dx` left of her.
    zot::CharacterAttack_BLACKWIDOW_KICK* KickAt(Character* hero, float dx, float heroFacing) {
        widow->gameObject()->SetActive(true);
        Step();
        const eng::Vec3 at{0, 0, 0};
        Put(widow, at);
        Put(hero, at + eng::Vec3{-dx, 0, 0});
        widow->SetDirection({-1, 0, 0});
        hero->SetDirection({heroFacing, 0, 0});
        if (zot::CharacterState* s = hero->currentState()) s->ForceDirection({heroFacing, 0, 0});
        zot::CharacterCommander_CPU::ToggleInput(widow, false);
        widow->attacks->SetAttack("Kick");
        widow->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        return dynamic_cast<zot::CharacterAttack_BLACKWIDOW_KICK*>(widow->attacks->GetByName("Kick"));
    }
    // Phase 2 won: the widow carried off by her bunches.
    void WinPhase2() {
        WidowIn();
        zot::CharacterStats_BLACKWIDOW::Get(widow)->attachedBalloonsQty = Fight::MAX_BALLOONS_TO_ATTACH;
        widow->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        ASSERT_TRUE(StepUntilPhase<Fight::Phase3>(60 * 15));
    }
    // A phase's entrance cutscene over.
    template <class P>
    void CutsceneOver() {
        for (int i = 0; i < 60 * 30 && Phase<P>() && Phase<P>()->cutsceneIsRunning(); ++i) {
            KeepTheHeroesUp();
            Step();
        }
        ASSERT_NE(Phase<P>(), nullptr);
        ASSERT_FALSE(Phase<P>()->cutsceneIsRunning());
        Step(2);  // whoever came in with it starts up
    }
    void Floor(Character* clone, float health) {
        clone->stats->health = health;
        if (auto* s = clone->stateMachine->ChangeState<zot::CharacterState_STUNNED>()) s->AddPushForce({1, 0, 0}, 1.0f);
    }
    zot::PickableItem_BALLOON* GiveBunch(Character* hero, zot::BalloonSpawner* stand) {
        stand->BeginCharacterInteraction(hero);
        return dynamic_cast<zot::PickableItem_BALLOON*>(hero->interactions->GetFirstItemInHands());
    }
    float PieceValue() const {
        const auto& pieces = fight->bar()->pieces();
        const auto i = static_cast<std::size_t>(fight->currentPhaseID());
        return i < pieces.size() && pieces[i] ? pieces[i]->value : -1.0f;
    }
    zot::BalloonSpawner* Stand(int i) const { return fight->balloonSpawners[static_cast<std::size_t>(i)].Get(); }
    // The siege, the widow and the clones won: Druvex's phase after his entrance, his crowd and summoners in.
    void IntoDruvexsPhase() {
        Load();
        ASSERT_TRUE(WalkIntoTheFight());
        WinPhase1();
        WinPhase2();
        CutsceneOver<Fight::Phase3>();
        Floor(fight->quabClone.Get(), 0.0f);
        Floor(fight->orvanelClone.Get(), 0.0f);
        BeatTheHenchmen();
        ASSERT_TRUE(StepUntilPhase<Fight::Phase4>(200));
        CutsceneOver<Fight::Phase4>();
    }
    // The keys the strategy gives the heavy hero's player on `frame`, the hero standing idle at `at` with
    // `enemies` about; a failure when the strategy does not play him there.
    void DecideForQuab(playthrough::PlaythroughStrategy& strategy, const eng::Vec3& at,
                       std::vector<playthrough::Fighter> enemies, long frame, playthrough::Keys& keys) const {
        playthrough::Situation s;
        s.frame = frame;
        s.gameState = "BEATEMUP";
        const zot::PlayerView view = zot::PlayerView::Read();
        s.view = &view;
        const playthrough::Fighter hero{
            quab->gameObject()->name(), at, "CharacterState_IDLE_QUAB", 120.0f, 120.0f, 1.0f};
        s.heroes = {hero};
        s.enemies = std::move(enemies);
        const playthrough::Seat seat{0, hero};
        strategy.Observe(s);
        ASSERT_TRUE(strategy.Applies(s) && strategy.TakesSeat(s, seat));
        playthrough::Rng rng;
        strategy.Decide(s, seat, rng, keys);
    }
    static std::unique_ptr<playthrough::PlaythroughStrategy> TheDriversStrategy() {
        for (const auto& make : playthrough::RegisteredStrategies())
            if (auto made = make(); made->name() == "clone fight") return made;
        return nullptr;
    }
    // Into the siege with the heroes by the mezzanine for two seconds, the camera come after them: the
    // summoners up there in view. `each` runs before every frame of it. The barrier's x.
    float InTheSiegeByTheMezzanine(const std::function<void()>& each = {}) {
        Load();
        EXPECT_TRUE(WalkIntoTheFight());
        const float barrier = eng::World::FindByName("Barrier")->transform()->position().x;
        Put(quab, {barrier - 6.0f, 0.0f, 0.0f});
        Put(orvanel, {barrier - 7.0f, 0.0f, 1.0f});
        for (int i = 0; i < 120; ++i) {
            KeepTheHeroesUp();
            if (each) each();
            Step();
        }
        return barrier;
    }
    // The strategy's keys for the heavy hero, the only seat, standing at `at` in the frame `s` shows; false
    // when it leaves him to the general play.
    bool DecideForTheHeavyHero(playthrough::PlaythroughStrategy& strategy, playthrough::Situation& s,
                               const eng::Vec3& at, float facing, bool carrying, playthrough::Keys& keys) const {
        playthrough::Fighter hero{quab->gameObject()->name(), at, "CharacterState_IDLE_QUAB", 120.0f, 120.0f, facing};
        hero.carrying = carrying;
        s.heroes = {hero};
        const playthrough::Seat seat{0, hero};
        s.seats = {seat};
        keys = {};
        strategy.Observe(s);
        if (!strategy.Applies(s) || !strategy.TakesSeat(s, seat)) return false;
        playthrough::Rng rng;
        strategy.Decide(s, seat, rng, keys);
        return true;
    }

    Fight* fight = nullptr;
    Character* widow = nullptr;
    Character* druvex = nullptr;
};

TEST(CloneFightDifficulty, EachDifficultyAsksForItsBunchesAndAnyOtherKeepsTheLast) {
    struct Case {
        int difficulty, current, expected;
    };
    for (const Case& c : {Case{0, 2, 1}, Case{1, 2, 3}, Case{2, 2, 4}, Case{3, 2, 2}, Case{-1, 4, 4}})
        EXPECT_EQ(Fight::BalloonsForDifficulty(c.difficulty, c.current), c.expected) << c.difficulty;
}

TEST(CloneFightBalloons, FarBalloonsCatchUpAtACappedRateAndTheTiltStopsAt33Degrees) {
    const float dt = 0.1f;
    EXPECT_FLOAT_EQ(zot::Balloon::FollowFactor(0.2f, dt, 1.0f), 0.1f) << "never slower than at distance 1";
    EXPECT_FLOAT_EQ(zot::Balloon::FollowFactor(2.0f, dt, 1.0f), 0.2f);
    EXPECT_FLOAT_EQ(zot::Balloon::FollowFactor(9.0f, dt, 1.0f), 0.3f) << "capped at distance 3";
    EXPECT_FLOAT_EQ(zot::Balloon::FollowFactor(9.0f, 1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(zot::Balloon::TiltFor(0.5f), -20.0f);
    EXPECT_FLOAT_EQ(zot::Balloon::TiltFor(5.0f), -33.0f);
    EXPECT_FLOAT_EQ(zot::Balloon::TiltFor(-5.0f), 33.0f);
}

// ---- the fight's first phase ----

TEST_F(CloneTestLevel, TheSiegeSpawnsPastItsCapByOneAndEndsOnlyWhenTheMinuteIsOverAndTheMenAreGone) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    auto* p1 = Phase<Fight::Phase1>();
    ASSERT_NE(p1, nullptr);
    EXPECT_TRUE(fight->balloonsParticles->gameObject()->activeSelf()) << "the balloon sky is on";
    EXPECT_FALSE(Stand(0)->enabled()) << "no bunches while the widow is away";
    EXPECT_TRUE(widow->gameObject()->activeSelf());
    fight->_henchmens.clear();
    const int cap = 3;
    for (int i = 0; i <= cap; ++i) EXPECT_NE(fight->SpawnHenchman(fight->henchmanTemplates_phase1, cap, true), nullptr);
    EXPECT_EQ(fight->SpawnHenchman(fight->henchmanTemplates_phase1, cap, true), nullptr);
    EXPECT_EQ(fight->GetHenchemenQty(), cap + 1);
    p1->_time = 59.9f;
    Step();
    EXPECT_TRUE(fight->enableSpawn);
    p1->_time = 60.5f;
    Step();
    EXPECT_FALSE(fight->enableSpawn);
    fight->_henchmens.front()->gameObject()->SetActive(false);
    EXPECT_EQ(fight->SpawnHenchman(fight->henchmanTemplates_phase1, cap, true), nullptr) << "no spawn past the minute";
    KeepTheHeroesUp();
    Step(120);
    EXPECT_NE(Phase<Fight::Phase1>(), nullptr) << "men are left";
    BeatTheHenchmen();
    EXPECT_TRUE(StepUntilPhase<Fight::Phase2>(200));
}

TEST_F(CloneTestLevel, PausingFreezesTheBalloonSkyAndResumingLetsItFallAtItsOwnSpeed) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    eng::ParticleSystem* ps = fight->balloonsParticles.Get();
    ps->main.simulationSpeed = 1.0f;
    zot::Game::instance()->OnPause.Raise();
    EXPECT_FLOAT_EQ(ps->main.simulationSpeed, Fight::BALLOONS_FROZEN_SPEED);
    zot::Game::instance()->OnResume.Raise();
    EXPECT_FLOAT_EQ(ps->main.simulationSpeed, 0.3f);
}

// ---- the balloons ----

TEST_F(CloneTestLevel, AStandGivesAHeroABunchButAnEnemyNothingAndASwitchedOffOneOnlyThePickUp) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    zot::BalloonSpawner* stand = Stand(0);
    stand->SetEnabled(true);
    EXPECT_TRUE(stand->CanInteract(quab));
    // Grab takes a bunch; a punch thrown beside the stand stays a punch, or a partner fighting there turned
    // every blow into a pick-up and never struck again.
    EXPECT_TRUE(stand->canInteractByGrabButton);
    EXPECT_FALSE(stand->canInteractByAttackButton);
    Character* henchman = fight->SpawnHenchman(fight->henchmanTemplates_phase1, 10, true);
    ASSERT_NE(henchman, nullptr);
    EXPECT_FALSE(stand->CanInteract(henchman)) << "only the good side takes bunches";
    zot::PickableItem_BALLOON* bunch = GiveBunch(quab, stand);
    ASSERT_NE(bunch, nullptr);
    Step();
    EXPECT_EQ(bunch->balloons().size(), 3u);
    stand->EndCharacterInteraction();
    stand->SetEnabled(false);
    EXPECT_FALSE(stand->CanInteract(orvanel));
    stand->BeginCharacterInteraction(orvanel);
    EXPECT_EQ(orvanel->interactions->GetFirstItemInHands(), nullptr) << "a switched-off stand gives nothing";
    EXPECT_EQ(orvanel->drawer->GetAnimationClipName(zot::CharacterAnimation::CUSTOM, ""), "pick_up");
}

// The pick-up played again from its start before it ends (as blows on the hero do) does not keep him at
// the stand: the use ends after its most.
TEST_F(CloneTestLevel, AStandsUseEndsEvenWhenItsPickUpKeepsStartingAgain) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    zot::BalloonSpawner* stand = Stand(0);
    stand->SetEnabled(true);
    ASSERT_NE(GiveBunch(orvanel, stand), nullptr);
    ASSERT_EQ(stand->user(), orvanel);
    const int most = static_cast<int>(zot::BalloonSpawner::MAX_USE_SECONDS * 60.0f) + 2;
    for (int i = 0; i < most && stand->user(); ++i) {
        if (i % 4 == 0) orvanel->currentState()->PlayAnimationByName(zot::CharacterAnimation::CUSTOM, "pick_up", 0.0f);
        Step();
    }
    EXPECT_EQ(stand->user(), nullptr);
}

TEST_F(CloneTestLevel, ALetGoBunchFliesUpAndBurstsWithItsBalloonsTwoSecondsLater) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    Stand(0)->SetEnabled(true);
    eng::Ref<zot::PickableItem_BALLOON> bunch(GiveBunch(quab, Stand(0)));
    ASSERT_TRUE(bunch);
    Step();
    std::vector<eng::Ref<zot::Balloon>> balloons = bunch->balloons();
    const float y0 = bunch->GetPosition().y;
    quab->interactions->DropFirstItem(1.0f);
    Step(60);
    ASSERT_TRUE(bunch);
    EXPECT_GT(bunch->GetPosition().y, y0 + 5.0f) << "it rises at ten units a second";
    Step(90);
    EXPECT_FALSE(bunch) << "gone after two seconds of flight";
    Step(30);
    for (const auto& b : balloons) EXPECT_FALSE(b) << "every balloon burst with it";
}

// ---- the black widow ----

TEST_F(CloneTestLevel, TheSameBunchCountsOnceAndItsBalloonsMoveToHerOnlyTheFirstTime) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    widow->gameObject()->SetActive(true);
    Stand(0)->SetEnabled(true);
    zot::PickableItem_BALLOON* bunch = GiveBunch(quab, Stand(0));
    ASSERT_NE(bunch, nullptr);
    Step();
    std::vector<eng::Ref<zot::Balloon>> balloons = bunch->balloons();
    auto* stats = zot::CharacterStats_BLACKWIDOW::Get(widow);
    ASSERT_NE(stats, nullptr);
    stats->AttachBalloon(bunch);
    stats->AttachBalloon(bunch);
    EXPECT_EQ(stats->attachedBalloonsQty, 1);
    EXPECT_TRUE(bunch->balloons().empty());
    for (const auto& b : balloons) {
        ASSERT_TRUE(b);
        EXPECT_EQ(b->attachedToCharacter(), widow);
        EXPECT_NE(b->gameObject()->name().find("_SUBATTACHED_TO_" + widow->gameObject()->name()), std::string::npos);
    }
    EXPECT_NE(bunch->gameObject()->name().find("_ATTACHED_TO_"), std::string::npos);
    EXPECT_EQ(zot::CharacterStats_BLACKWIDOW::Get(quab), nullptr);
}

TEST_F(CloneTestLevel, WithEnoughBunchesHerNextIdleFrameCarriesHerOffAndNothingReachesHerUpThere) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    WidowIn();
    auto* stats = zot::CharacterStats_BLACKWIDOW::Get(widow);
    stats->attachedBalloonsQty = Fight::MAX_BALLOONS_TO_ATTACH;
    widow->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    Step();
    auto* fly = StateOf<zot::CharacterState_FLY_BACKWIDOW>(widow);
    ASSERT_NE(fly, nullptr);
    EXPECT_TRUE(playthrough::OutOfTheFight(eng::Registry::TypeName(*fly))) << "the level runs count her beaten";
    EXPECT_TRUE(widow->stateMachine->disableChangeState);
    EXPECT_EQ(widow->stateMachine->ChangeState<zot::CharacterState_IDLE>(), nullptr) << "no other state may follow";
    const float health = widow->stats->health;
    EXPECT_FLOAT_EQ(fly->FilterAttackDamage(nullptr, 10.0f), 0.0f);
    EXPECT_FLOAT_EQ(widow->stats->health, health);
    for (int i = 0; i < 60 * 12 && !fly->stopped; ++i) {
        KeepTheHeroesUp();
        Step();
    }
    EXPECT_TRUE(fly->stopped);
    EXPECT_GE(widow->GetPosition().y, zot::CharacterState_FLY_BACKWIDOW::TOP);
    EXPECT_TRUE(StepUntilPhase<Fight::Phase3>(10)) << "her flight's end moves the fight on";
}

TEST_F(CloneTestLevel, TheWidowPhaseBarFallsByABunchAtATimeAndItsRulesGoWithIt) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    auto* p2 = Phase<Fight::Phase2>();
    ASSERT_TRUE(zot::Director::exists());
    auto& rules = zot::Director::instance()->rules();
    const auto has = [&rules](const std::shared_ptr<zot::DirectorRule>& r) {
        return std::find(rules.begin(), rules.end(), r) != rules.end();
    };
    EXPECT_TRUE(has(p2->_quabPushOnlyWidowRule) && has(p2->_orvanelPushOnlyWidowRule));
    EXPECT_TRUE(zot::Director::instance()->disableAutoAttacks);
    EXPECT_TRUE(Stand(1)->enabled());
    WidowIn();
    auto* stats = zot::CharacterStats_BLACKWIDOW::Get(widow);
    Fight::MAX_BALLOONS_TO_ATTACH = 4;
    KeepTheHeroesUp();
    Step();
    EXPECT_FLOAT_EQ(PieceValue(), 1.0f);
    stats->attachedBalloonsQty = 1;
    Step();
    EXPECT_FLOAT_EQ(PieceValue(), 0.75f);
    const auto q = p2->_quabPushOnlyWidowRule;
    fight->GoToNextPhase();
    EXPECT_FALSE(has(q));
}

TEST_F(CloneTestLevel, UnderHerAITheWidowThrowsACherryBombAtHeroesWhoKeepOff) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    WidowIn();
    bool threw = false;
    for (int i = 0; i < 60 * 12 && !threw; ++i) {
        KeepTheHeroesUp();
        const float x = widow->GetPosition().x;
        Put(quab, {x - 14, 0, -2});
        Put(orvanel, {x - 14, 0, 2});
        Step();
        threw = StateOf<zot::CharacterState_THROW_BLACKWIDOW>(widow) != nullptr;
    }
    EXPECT_TRUE(threw) << "her chart presses grab when the heroes stand off";
}

// ---- her kick ----

TEST_F(CloneTestLevel, AHumanHeroBlockingHerKickInTimeAnswersAtOnceAndTiesTheBunchInHisHands) {
    for (const bool agile : {true, false}) {
        SCOPED_TRACE(agile ? "agile" : "heavy");
        Load();
        ASSERT_TRUE(WalkIntoTheFight());
        Character* hero = agile ? orvanel : quab;
        test::Pad* pad = agile ? orvanelPad : quabPad;
        Stand(0)->SetEnabled(true);
        zot::PickableItem_BALLOON* bunch = GiveBunch(hero, Stand(0));
        Stand(0)->EndCharacterInteraction();
        ASSERT_NE(bunch, nullptr);
        auto* kick = KickAt(hero, 2.0f, 1.0f);
        ASSERT_NE(kick, nullptr);
        pad->state().block = zot::InputState::ButtonState::PRESSING;
        bool blocked = false;
        for (int i = 0; i < 10 && !blocked; ++i) {
            Step();
            blocked = kick->goingToBlockCharacter() == hero;
        }
        Step(2);  // the kick stops on its next frame
        pad->state().block = zot::InputState::ButtonState::OFF;
        EXPECT_TRUE(blocked);
        EXPECT_EQ(zot::CharacterStats_BLACKWIDOW::Get(widow)->attachedBalloonsQty, 1) << "the bunch in hand is tied";
        // Either hero's counter is his held fist on her.
        auto* counter = StateOf<zot::CharacterState_ATTACK0>(hero);
        ASSERT_NE(counter, nullptr);
        ASSERT_NE(counter->currentAttack(), nullptr);
        EXPECT_EQ(counter->currentAttack()->gameObject()->name(), "BlockFist");
        TearDown();
        SetUp();
    }
}

// Her kick strikes at the end of its clip: a hero blocking it there, too late for the prompt, ends it, and
// she rolls away instead of standing frozen in the kick for good.
TEST_F(CloneTestLevel, AKickBlockedAtItsLastFrameEndsAndSheRollsAway) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    // Beyond the prompt's reach but inside the kick's: the heavy hero's own block meets it when it strikes.
    auto* kick = KickAt(quab, 3.2f, 1.0f);
    ASSERT_NE(kick, nullptr);
    quabPad->state().block = zot::InputState::ButtonState::PRESSING;
    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_BLOCK>(), nullptr);
    bool rolled = false, left = false;
    for (int i = 0; i < 240 && !left; ++i) {
        KeepTheHeroesUp();
        Step();
        auto* attacking = StateOf<zot::CharacterState_ATTACK0>(widow);
        zot::CharacterAttack* now = attacking ? attacking->currentAttack() : nullptr;
        rolled |= now && now->gameObject()->name() == "Kick_blocked";
        left = !attacking;
    }
    quabPad->state().block = zot::InputState::ButtonState::OFF;
    EXPECT_TRUE(rolled) << "her roll out of a blocked kick follows";
    EXPECT_TRUE(left) << "she is out of her attack within four seconds";
}

// A grab lasts its clip: the widow's and Druvex's grabs end, where a looping clip would hold them in it.
TEST_F(CloneTestLevel, TheWidowsAndDruvexsGrabsEnd) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    for (Character* c : {widow, druvex}) {
        SCOPED_TRACE(c->gameObject()->name());
        c->gameObject()->SetActive(true);
        Step();
        zot::CharacterCommander_CPU::ToggleInput(c, false);
        Put(c, {0, 0, 0});
        ASSERT_NE(c->stateMachine->ChangeState<zot::CharacterState_GRAB>(), nullptr);
        bool ended = false;
        for (int i = 0; i < 120 && !ended; ++i) {
            Step();
            ended = StateOf<zot::CharacterState_GRAB>(c) == nullptr;
        }
        EXPECT_TRUE(ended) << "out of the grab within two seconds";
    }
}

TEST_F(CloneTestLevel, TheBlockIsOfferedOnlyEarlyCloseAndFaceToFaceToAHuman) {
    struct Case {
        const char* what;
        float dx, facing;
        int lateFrames;
        bool humanPartner;
        bool offered;
    };
    for (const Case& c : {Case{"face to face, close, at once", 2.0f, 1.0f, 0, true, true},
                          Case{"three units away", 3.0f, 1.0f, 0, true, false},
                          Case{"facing the way she faces", 2.0f, -1.0f, 0, true, false},
                          Case{"pressed at 0.37 s", 2.0f, 1.0f, 23, true, false},
                          Case{"the computer partner", 2.0f, 1.0f, 0, false, false}}) {
        SCOPED_TRACE(c.what);
        Load(c.humanPartner ? 2 : 1);
        ASSERT_TRUE(WalkIntoTheFight());
        auto* kick = KickAt(orvanel, c.dx, c.facing);
        ASSERT_NE(kick, nullptr);
        Step(c.lateFrames);
        if (orvanelPad) orvanelPad->state().block = zot::InputState::ButtonState::PRESSING;
        else if (zot::CharacterState* s = orvanel->currentState())
            s->inputState().block = zot::InputState::ButtonState::PRESSING;
        bool blocked = false;
        for (int i = 0; i < 3; ++i) {
            Step();
            blocked |= kick->goingToBlockCharacter() == orvanel;
        }
        EXPECT_EQ(blocked, c.offered);
        TearDown();
        SetUp();
    }
}

// ---- the dance roll ----

TEST_F(CloneTestLevel, AHumanAttackingHerFromCloseInFrontDancesAndFromTheThirdDanceOnHerKickHurts) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    WidowIn();
    auto* stats = zot::CharacterStats_BLACKWIDOW::Get(widow);
    struct Case {
        int dancesBefore;
        bool hurts;
    };
    for (const Case& c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.dancesBefore);
        stats->dancesDoneQty = c.dancesBefore;
        widow->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        zot::CharacterCommander_CPU::ToggleInput(widow, false);
        BeatTheHenchmen();
        KeepTheHeroesUp();
        const eng::Vec3 w = widow->GetPosition();
        Put(quab, w + eng::Vec3{-3.9f, 0, 0});
        quab->SetDirection({1, 0, 0});
        quab->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        Step(2);
        auto* dancer = StateOf<zot::CharacterState_DANCEROLL_PLAYER>(quab);
        ASSERT_NE(dancer, nullptr) << "the attack became a dance";
        ASSERT_NE(StateOf<zot::CharacterState_DANCEROLL_BLACKWIDOW>(widow), nullptr);
        EXPECT_EQ(stats->dancesDoneQty, c.dancesBefore + 1);
        const float health = quab->stats->health;
        int frames = 0;
        for (; frames < 60 * 8 && !StateOf<zot::CharacterState_IDLE>(quab); ++frames) Step();
        EXPECT_LT(frames, 60 * 8) << "both end the dance after two turns";
        EXPECT_EQ(quab->stats->health < health, c.hurts);
    }
}

TEST_F(CloneTestLevel, AnAttackWithTheBackToHerOrFromFourUnitsIsNotADance) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    WidowIn();
    struct Case {
        float dx, facing;
    };
    for (const Case& c : {Case{-3.0f, -1.0f}, Case{-4.0f, 1.0f}}) {
        widow->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Put(quab, widow->GetPosition() + eng::Vec3{c.dx, 0, 0});
        quab->SetDirection({c.facing, 0, 0});
        quab->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        Step(2);
        EXPECT_EQ(StateOf<zot::CharacterState_DANCEROLL_PLAYER>(quab), nullptr) << c.dx << " " << c.facing;
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Step();
    }
}

TEST_F(CloneTestLevel, AHeroLeftDancingAloneStopsTwoSecondsLater) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    widow->gameObject()->SetActive(true);
    Step();
    auto* dancer = quab->stateMachine->ChangeState<zot::CharacterState_DANCEROLL_PLAYER>();
    ASSERT_NE(dancer, nullptr);
    dancer->Initialize(widow, quab->GetPosition());
    KeepTheHeroesUp();
    Step(60);
    ASSERT_EQ(StateOf<zot::CharacterState_DANCEROLL_PLAYER>(quab), dancer);
    EXPECT_GT(dancer->otherCharacterIsNotDancingTime(), 0.5f);
    for (int i = 0; i < 60 * 4 && StateOf<zot::CharacterState_DANCEROLL_PLAYER>(quab); ++i) Step();
    EXPECT_EQ(StateOf<zot::CharacterState_DANCEROLL_PLAYER>(quab), nullptr);
}

// ---- the clones ----

TEST_F(CloneTestLevel, AStunnedCloneStandsUpWithHealthLeftAndStaysDownWithoutItItsBodyOff) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    for (Character* clone : {fight->quabClone.Get(), fight->orvanelClone.Get()}) {
        SCOPED_TRACE(clone->gameObject()->name());
        clone->gameObject()->SetActive(true);
        Step();
        for (const bool alive : {true, false}) {
            clone->stats->health = alive ? 30.0f : 0.0f;
            auto* stun = dynamic_cast<zot::CharacterState_STUNNED_CLONE*>(
                clone->stateMachine->ChangeState<zot::CharacterState_STUNNED>());
            ASSERT_NE(stun, nullptr);
            stun->AddPushForce({1, 0, 0}, 20.0f);
            EXPECT_FLOAT_EQ(stun->speed(), 5.0f) << "the push speed is always 5";
            EXPECT_EQ(stun->suffixDirection, "") << "the clones have one set of stun clips";
            const float health = clone->stats->health;
            quab->attacks->SetAttack("Push");
            clone->commander->ProcessAttacked(quab->attacks->GetByName("Push"));
            EXPECT_FLOAT_EQ(clone->stats->health, health) << "a fallen clone takes no blows";
            int frames = 0;
            for (; frames < 600 && !StateOf<zot::CharacterState_IDLE>(clone) &&
                   stun->phase() != zot::CharacterState_STUNNED_CLONE::STATE::DEAD;
                 ++frames) {
                KeepTheHeroesUp();
                Step();
            }
            if (alive) {
                EXPECT_NE(StateOf<zot::CharacterState_IDLE>(clone), nullptr);
            } else {
                EXPECT_EQ(stun->phase(), zot::CharacterState_STUNNED_CLONE::STATE::DEAD);
                auto* body = clone->gameObject()->GetComponent<eng::Collider>();
                EXPECT_TRUE(!body || !body->enabled());
                Step(60);
                EXPECT_EQ(StateOf<zot::CharacterState_STUNNED_CLONE>(clone), stun) << "down for good";
            }
        }
    }
}

// A blow by the mezzanine's barrier carries the body on through it; wherever it comes down behind it, it
// gets up in the arena, where the heroes can fight it: never on the mezzanine beyond their reach.
TEST_F(CloneTestLevel, ABodyKnockedThroughTheBarrierGetsUpInTheArena) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    WinPhase2();
    CutsceneOver<Fight::Phase3>();
    const float barrier = eng::World::FindByName("Barrier")->transform()->position().x;
    Character* man = fight->SpawnHenchman(fight->henchmanTemplates_phase3, 5, true);
    ASSERT_NE(man, nullptr);
    for (Character* body : {fight->quabClone.Get(), fight->orvanelClone.Get(), man}) {
        for (const float push : {2.0f, 4.0f, 7.0f}) {
            SCOPED_TRACE(body->gameObject()->name() + " pushed by " + std::to_string(push));
            Put(body, {barrier - 1.0f, 0, 0});
            body->stats->health = body->stats->maxHealth;
            auto* stun = body->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
            ASSERT_NE(stun, nullptr);
            stun->AddPushForce({push, 0, 0}, 5.0f);
            int frames = 0;
            for (; frames < 900 && !StateOf<zot::CharacterState_IDLE>(body); ++frames) {
                KeepTheHeroesUp();
                Step();
            }
            ASSERT_NE(StateOf<zot::CharacterState_IDLE>(body), nullptr) << "it got up";
            EXPECT_LT(body->GetPosition().x, barrier) << "on the arena's side";
        }
    }
}

// Wherever the fight is held, the barrier's cut takes the mezzanine's floor away to the level's floor end:
// seen from anywhere behind the barrier, the nearest floor is the arena's (or none within reach), never a
// strip left at the far end, where one getting up there, or the computer's hero seated back on the floor
// after a run kick carried him through the barrier, would stand out of everyone's reach.
TEST_F(CloneTestLevel, BehindTheBarrierTheNearestFloorIsTheArenas) {
    for (const char* scene : {"LVL_CLONETEST", "LVL10_CUBA"}) {
        SCOPED_TRACE(scene);
        LoadBossLevel(scene);
        Step(2);  // the cut is carved in a navigation pass
        eng::GameObject* barrierObject = eng::World::FindByName("Barrier");
        ASSERT_NE(barrierObject, nullptr);
        const float barrier = barrierObject->transform()->position().x;
        std::string behindIt;  // the first place behind the barrier whose nearest floor is behind it too
        for (float behind = 0.5f; behind <= 18.0f && behindIt.empty(); behind += 0.5f)
            for (const float z : {-4.0f, 0.0f, 4.0f})
                if (const auto nearest = eng::Nav::SamplePosition({barrier + behind, 0.0f, z}, 10.0f);
                    nearest && nearest->position.x >= barrier && behindIt.empty())
                    behindIt = std::to_string(behind) + " behind it, z " + std::to_string(z) + ": floor at x " +
                               std::to_string(nearest->position.x);
        EXPECT_EQ(behindIt, "");
    }
}

// In the siege Druvex's summoners wait up on the mezzanine, off the floor: a hero with a man in his hands
// carries him to the floor's end below one, turns to him there and throws. Empty-handed he is the general
// play's, and so he is once both summoners are down on the floor.
TEST_F(CloneTestLevel, AManCarriedInTheSiegeIsThrownAtASummonerUpOnTheMezzanine) {
    const auto strategy = TheDriversStrategy();
    ASSERT_NE(strategy, nullptr);
    const float barrier = InTheSiegeByTheMezzanine();
    for (Character* up : {fight->fornaxi.Get(), fight->tellumo.Get()}) ASSERT_GT(up->GetPosition().x, barrier);
    zot::PlayerView view = zot::PlayerView::Read();
    playthrough::Situation s;
    s.gameState = "BEATEMUP";
    s.view = &view;
    const auto decide = [&](const eng::Vec3& at, float facing, bool carrying, playthrough::Keys& keys) {
        return DecideForTheHeavyHero(*strategy, s, at, facing, carrying, keys);
    };
    playthrough::Keys keys;
    EXPECT_FALSE(decide({barrier - 6.0f, 0.0f, 0.0f}, -1.0f, false, keys)) << "empty-handed";
    // Carried from the middle of the floor, facing away: walked there a step a frame, turned, thrown.
    eng::Vec3 at{barrier - 6.0f, 0.0f, 0.0f};
    float facing = -1.0f;
    bool thrown = false;
    for (s.frame = 100; s.frame < 500 && !thrown; ++s.frame) {
        ASSERT_TRUE(decide(at, facing, true, keys)) << "at " << at.x << "," << at.z;
        thrown = keys.grab;
        if (keys.x != 0.0f) facing = keys.x < 0.0f ? -1.0f : 1.0f;
        at.x += keys.x * 0.12f;
        at.z += keys.z * 0.12f;
    }
    ASSERT_TRUE(thrown) << "at " << at.x << "," << at.z;
    EXPECT_EQ(facing, 1.0f) << "turned to the mezzanine";
    EXPECT_NEAR(at.x, barrier, 1.5f) << "at the floor's end";
    const float line =
        std::min(std::fabs(at.z - fight->fornaxi->GetPosition().z), std::fabs(at.z - fight->tellumo->GetPosition().z));
    EXPECT_LT(line, 0.5f) << "in a summoner's line in depth";
    for (Character* up : {fight->fornaxi.Get(), fight->tellumo.Get()})
        Put(up, {barrier - 3.0f, 0.0f, up->GetPosition().z});
    Step();
    view = zot::PlayerView::Read();
    EXPECT_FALSE(decide({barrier - 6.0f, 0.0f, 0.0f}, -1.0f, true, keys)) << "both of them down on the floor";
}

// A summoner knocked down off the mezzanine in the siege lies on the floor with no will of his own: an
// empty-handed hero goes for him and strikes him there, and leaves him to the general play for a while once
// a long spell of blows has taken nothing from him (a body in the way), for the siege waits for its men.
TEST_F(CloneTestLevel, ASummonerKnockedDownInTheSiegeIsBeatenOnTheFloor) {
    const auto strategy = TheDriversStrategy();
    ASSERT_NE(strategy, nullptr);
    // One of them down on the floor below the mezzanine, where he stays.
    const float barrier = InTheSiegeByTheMezzanine([this] {
        const float rail = eng::World::FindByName("Barrier")->transform()->position().x;
        Put(fight->fornaxi.Get(), {rail - 3.0f, 0.0f, 0.0f});
    });
    zot::PlayerView view = zot::PlayerView::Read();
    ASSERT_EQ(view.balloonFight.phase, 0);
    playthrough::Situation s;
    s.gameState = "BEATEMUP";
    s.view = &view;
    const auto decide = [&](const eng::Vec3& at, float facing, playthrough::Keys& keys) {
        return DecideForTheHeavyHero(*strategy, s, at, facing, false, keys);
    };
    playthrough::Keys keys;
    s.frame = 100;
    ASSERT_TRUE(decide({barrier - 9.0f, 0.0f, 0.0f}, 1.0f, keys)) << "a summoner on the floor";
    EXPECT_GT(keys.x, 0.0f) << "walks to him";
    // Beside him, facing him: blows, frame after frame, until a long spell of them has done no harm.
    const eng::Vec3 beside{barrier - 3.0f - 1.2f, 0.0f, 0.0f};
    bool struck = false;
    long leftAt = -1;
    for (s.frame = 101; s.frame < 800 && leftAt < 0; ++s.frame) {
        if (!decide(beside, 1.0f, keys)) leftAt = s.frame;
        struck |= keys.attack0;
    }
    EXPECT_TRUE(struck);
    EXPECT_GT(leftAt, 300) << "struck for a good while first";
    EXPECT_LT(leftAt, 500) << "then left to the general play";
}

// In her phase the driver's own play beats a man at a hero's elbow: a hero short of the spot to strike him
// from by less than a walk's arrival, but more than the spot's slack, still walks on or strikes, never
// stands there for good.
// What a player sees of her phase: the part under way and the widow among the figures, the lit stands with
// the hero at one, his bunch with its balloons and, once tied, empty; her kick blinking while it can be
// blocked, and the counter holding her after the block.
TEST_F(CloneTestLevel, ThePlayersViewShowsHerPhaseTheStandsTheBunchesAndHerKick) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_EQ(zot::PlayerView::Read().balloonFight.phase, 0);
    WinPhase1();
    WidowIn();
    BeatTheHenchmen();
    zot::PlayerView v = zot::PlayerView::Read();
    const zot::PlayerView::BalloonFight* f = &v.balloonFight;
    ASSERT_TRUE(f->on);
    EXPECT_EQ(f->phase, 1);
    EXPECT_FALSE(f->entrance);
    EXPECT_EQ(f->widow, widow->InstanceId());
    EXPECT_EQ(f->druvex, druvex->InstanceId());
    EXPECT_EQ(f->stands.size(), fight->balloonSpawners.size());
    EXPECT_TRUE(std::all_of(f->stands.begin(), f->stands.end(), [](const auto& st) { return st.lit; }));
    EXPECT_TRUE(f->bunches.empty());
    zot::BalloonSpawner* stand = Stand(0);
    const eng::Vec3 standAt = stand->GetNearestInteractionPoint(quab->GetPosition());
    Put(quab, standAt);
    zot::PickableItem_BALLOON* bunch = GiveBunch(quab, stand);
    ASSERT_NE(bunch, nullptr);
    Step();
    stand->EndCharacterInteraction();
    Put(quab, standAt);
    quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    Step(2);  // the stand's area takes him in
    v = zot::PlayerView::Read();
    f = &v.balloonFight;
    ASSERT_EQ(f->bunches.size(), 1u);
    EXPECT_EQ(f->bunches[0].heldBy, quab->InstanceId());
    EXPECT_EQ(f->bunches[0].balloons, static_cast<int>(bunch->balloons().size()));
    EXPECT_GT(f->bunches[0].balloons, 0);
    ASSERT_FALSE(f->stands[0].usePoints.empty());
    EXPECT_LT((f->stands[0].usePoints[0] - standAt).Length(), 1e-3f);
    EXPECT_EQ(f->stands[0].heroesAt, std::vector<std::uint64_t>{quab->InstanceId()});
    auto* kick = KickAt(quab, 2.0f, 1.0f);
    ASSERT_NE(kick, nullptr);
    Step();
    EXPECT_TRUE(zot::PlayerView::Read().balloonFight.kickBlinks) << "her kick's first moments";
    quabPad->state().block = zot::InputState::ButtonState::PRESSING;
    for (int i = 0; i < 10 && zot::PlayerView::Read().balloonFight.countering.empty(); ++i) Step();
    quabPad->state().block = zot::InputState::ButtonState::OFF;
    v = zot::PlayerView::Read();
    f = &v.balloonFight;
    EXPECT_EQ(f->countering, std::vector<std::uint64_t>{quab->InstanceId()}) << "his counter holds her";
    EXPECT_FALSE(f->kickBlinks) << "the blocked kick is over";
    ASSERT_EQ(f->bunches.size(), 1u);
    EXPECT_EQ(f->bunches[0].balloons, 0) << "its balloons went to her";
}

TEST_F(CloneTestLevel, TheDriverNeverStandsStillJustShortOfTheSpotToStrikeAManFrom) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    WidowIn();
    Character* man = fight->SpawnHenchman(fight->henchmanTemplates_phase2, 5, true);
    ASSERT_NE(man, nullptr);
    zot::CharacterCommander_CPU::ToggleInput(man, false);
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = TheDriversStrategy();
    ASSERT_NE(strategy, nullptr);
    for (const eng::Vec3 off : {eng::Vec3{1.41f, 0, 0.32f}, eng::Vec3{1.58f, 0, 0.1f}, eng::Vec3{1.2f, 0, 0.33f}}) {
        SCOPED_TRACE(std::to_string(off.x) + ", " + std::to_string(off.z));
        const eng::Vec3 at{0, 0, 0};
        Put(quab, at);
        Put(man, at + off);
        const playthrough::Fighter enemy{"HENCHMAN", at + off, "CharacterState_IDLE_ENEMY", 20.0f, 20.0f, -1.0f};
        playthrough::Keys keys;
        ASSERT_NO_FATAL_FAILURE(DecideForQuab(*strategy, at, {enemy}, 0, keys));
        EXPECT_TRUE(keys.x != 0.0f || keys.z != 0.0f || keys.attack0) << "the hero walks on or strikes";
    }
}

// A spent bunch is let go with the grab button, which beside a stand starts the stand's use instead: a hero
// pressing it there is given a fresh bunch in his other hand, which her kick never ties while the spent one
// is the first in his hands, and from then on the stand gives him nothing for good. He steps off the stand
// first, and lets go away from it.
TEST_F(CloneTestLevel, TheDriverLetsGoOfASpentBunchOnlyAwayFromTheStands) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    WidowIn();
    BeatTheHenchmen();
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = TheDriversStrategy();
    ASSERT_NE(strategy, nullptr);
    zot::BalloonSpawner* stand = Stand(0);
    zot::PickableItem_BALLOON* spent = GiveBunch(quab, stand);
    ASSERT_NE(spent, nullptr);
    Step();
    stand->EndCharacterInteraction();
    zot::CharacterStats_BLACKWIDOW::Get(widow)->AttachBalloon(spent);
    ASSERT_TRUE(spent->balloons().empty());
    const eng::Vec3 standAt = stand->GetNearestInteractionPoint(quab->GetPosition());
    struct Case {
        const char* where;
        eng::Vec3 at;
        bool freshInTheOtherHand;
        bool letsGo;
    };
    for (const Case& c : {Case{"at the stand", standAt, false, false}, Case{"at the stand", standAt, true, false},
                          Case{"away from it", standAt + eng::Vec3{4, 0, -2}, false, true}}) {
        SCOPED_TRACE(std::string(c.where) + (c.freshInTheOtherHand ? ", a fresh bunch in the other hand" : ""));
        if (c.freshInTheOtherHand) {
            ASSERT_NE(GiveBunch(quab, stand), nullptr);
            Step();
            stand->EndCharacterInteraction();
            ASSERT_EQ(quab->interactions->GetFirstItemInHands(), spent) << "the spent one stays the first";
        }
        Put(quab, c.at);
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Step(2);  // the stand's area takes him in, or lets him go
        playthrough::Keys keys;
        ASSERT_NO_FATAL_FAILURE(DecideForQuab(*strategy, c.at, {}, 20, keys));  // a frame of the grab's presses
        EXPECT_EQ(keys.grab, c.letsGo);
        if (!c.letsGo) EXPECT_LT(keys.z, 0.0f) << "off the stand, away from it";
    }
}

// The guard goes up on a press, not while the button is held: against Druvex's cane or a summoner's blow a
// hero who held the button while he lay gets up with no guard. Up and out of his guard he presses it anew
// (let go, pressed); in it, he holds it.
TEST_F(CloneTestLevel, AgainstDruvexsCaneAHeroJustUpPressesTheGuardAnew) {
    ASSERT_NO_FATAL_FAILURE(IntoDruvexsPhase());
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = TheDriversStrategy();
    ASSERT_NE(strategy, nullptr);
    for (Character* c : {quab, orvanel}) {
        SCOPED_TRACE(c == quab ? "the heavy hero" : "the agile hero");
        const eng::Vec3 at{0, 0, 0};
        playthrough::Fighter cane{
            druvex->gameObject()->name(), at + eng::Vec3{1.5f, 0, 0}, "CharacterState_ATTACK0", 100.0f, 100.0f, -1.0f};
        cane.swinging = true;
        struct Frame {
            const char* state;
            bool guarding;  // the guard is up
        };
        const Frame frames[] = {{"CharacterState_STUNNED_PLAYER", false},
                                {"CharacterState_STUNNED_PLAYER", false},
                                {"CharacterState_IDLE", false},
                                {"CharacterState_IDLE", false},
                                {"CharacterState_IDLE", false},
                                {"CharacterState_BLOCK", true},
                                {"CharacterState_BLOCK", true}};
        bool heldUp = true, pressedAnew = false, last = true;
        long frame = 200;
        for (const Frame& f : frames) {
            playthrough::Situation s;
            s.frame = frame++;
            s.gameState = "BEATEMUP";
            const zot::PlayerView view = zot::PlayerView::Read();
            s.view = &view;
            playthrough::Fighter hero{c->gameObject()->name(), at, f.state, 100.0f, 100.0f, 1.0f};
            s.heroes = {hero};
            s.enemies = {cane};
            const playthrough::Seat seat{c == quab ? 0 : 1, hero};
            strategy->Observe(s);
            ASSERT_TRUE(strategy->Applies(s) && strategy->TakesSeat(s, seat)) << f.state;
            playthrough::Rng rng;
            playthrough::Keys keys;
            strategy->Decide(s, seat, rng, keys);
            if (f.guarding) heldUp = heldUp && keys.block;
            else if (std::string(f.state) == "CharacterState_IDLE") pressedAnew = pressedAnew || (!last && keys.block);
            last = keys.block;
        }
        EXPECT_TRUE(pressedAnew) << "on his feet out of the guard, the button let go and pressed again";
        EXPECT_TRUE(heldUp) << "held while the guard is up";
    }
}

// Druvex's phase as a player sees it, built by hand: the fight's show (its part, Druvex, his summoners) and
// the figures, the heavy hero the first player's at the middle of the floor.
struct DruvexsCrowd {
    using View = zot::PlayerView;
    DruvexsCrowd() {
        view.gameState = "BEATEMUP";
        view.balloonFight.on = true;
        view.balloonFight.phase = 3;
        s.frame = 102;
        s.gameState = "BEATEMUP";
        s.view = &view;
        for (const auto& make : playthrough::RegisteredStrategies())
            if (auto made = make(); made->name() == "clone fight") strategy = std::move(made);
    }
    // A figure in view and the fighter the driver sees in it; -1 facing, on his feet.
    playthrough::Fighter& Add(std::uint64_t id, const char* name, View::Kind kind, float x, float health) {
        View::Figure f;
        f.id = id;
        f.name = name;
        f.kind = kind;
        f.position = {x, 0.0f, 0.0f};
        f.health = health;
        f.maxHealth = 120.0f;
        f.inView = true;
        f.playerHero = kind == View::Kind::HERO;
        f.knockedOut = f.down = kind == View::Kind::HERO && health <= 0.0f;
        view.figures.push_back(f);
        auto& to = kind == View::Kind::HERO ? s.heroes : s.enemies;
        to.push_back({name, f.position, health > 0.0f ? "CharacterState_IDLE" : "CharacterState_STUNNED_PLAYER", health,
                      120.0f, -1.0f});
        if (kind == View::Kind::ENEMY && id == 10) view.balloonFight.druvex = id;
        if (kind == View::Kind::ENEMY && id >= 20 && id < 30) view.balloonFight.summoners.push_back(id);
        return to.back();
    }
    playthrough::Seat Quab() {
        view.figures.front().player = 0;
        s.heroes.front().facing = 1.0f;
        return {0, s.heroes.front()};
    }
    playthrough::Keys Decide(const playthrough::Seat& seat) {
        playthrough::Rng rng;
        playthrough::Keys keys;
        strategy->Decide(s, seat, rng, keys);
        return keys;
    }

    View view;
    playthrough::Situation s;
    std::unique_ptr<playthrough::PlaythroughStrategy> strategy;
};

// Among Druvex's crowd a sound hero goes for a summoner only while the summoner has health to lose: one whose
// bar is empty stands on only while his men do, and blows on him take nothing. The nearer one (on the left)
// with an empty bar is passed by for the other; with both bars empty the men are the general play's.
TEST(CloneFightFromTheView, ASoundHeroGoesForTheSummonerWithHealthLeft) {
    struct Case {
        float nearHealth, farHealth;
        bool played;  // the strategy plays the hero
    };
    for (const Case c : {Case{120.0f, 120.0f, true}, Case{0.0f, 120.0f, true}, Case{0.0f, 0.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "summoners' health " << c.nearHealth << " near, " << c.farHealth << " far");
        DruvexsCrowd crowd;
        ASSERT_NE(crowd.strategy, nullptr);
        crowd.Add(1, "Quab", zot::PlayerView::Kind::HERO, 0.0f, 120.0f);
        crowd.Add(10, "Druvex", zot::PlayerView::Kind::ENEMY, 0.0f, 100.0f).position.z = 3.0f;  // off in depth
        crowd.view.figures.back().position.z = 3.0f;
        crowd.Add(20, "Tellumo", zot::PlayerView::Kind::ENEMY, -4.0f, c.nearHealth);
        crowd.Add(21, "Fornaxi", zot::PlayerView::Kind::ENEMY, 7.0f, c.farHealth);
        const playthrough::Seat seat = crowd.Quab();
        crowd.strategy->Observe(crowd.s);
        ASSERT_TRUE(crowd.strategy->Applies(crowd.s));
        EXPECT_EQ(crowd.strategy->TakesSeat(crowd.s, seat), c.played);
        if (!c.played) continue;
        const playthrough::Keys keys = crowd.Decide(seat);
        const bool left = keys.x < 0.0f;
        const bool toTheNearOne = c.nearHealth > 0.0f;
        EXPECT_EQ(left, toTheNearOne) << "walks toward the summoner " << (left ? "left" : "right");
        EXPECT_NE(keys.x, 0.0f);
    }
}

// Druvex's crowd never clears from round a partner knocked out, and the general play would wait for it to:
// the strategy gets him up itself, a man at the hero's elbow and a summoner to beat notwithstanding. It walks
// to his side, and there presses the grab button.
TEST(CloneFightFromTheView, AmongDruvexsCrowdAPartnerDownIsGotUpInTheMiddleOfIt) {
    for (const float heroAt : {-2.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "the hero at " << heroAt << ", the partner lying at 3");
        DruvexsCrowd crowd;
        ASSERT_NE(crowd.strategy, nullptr);
        crowd.Add(1, "Quab", zot::PlayerView::Kind::HERO, heroAt, 120.0f);
        crowd.Add(2, "Orvanel", zot::PlayerView::Kind::HERO, 3.0f, 0.0f);
        crowd.Add(20, "Tellumo", zot::PlayerView::Kind::ENEMY, -8.0f, 120.0f);
        crowd.Add(40, "ENEMY_BALLROOM_HENCHMAN(Clone)", zot::PlayerView::Kind::ENEMY, heroAt - 1.5f, 20.0f);
        const playthrough::Seat seat = crowd.Quab();
        EXPECT_TRUE(crowd.strategy->GetsThePartnerUp(crowd.s, seat));
        crowd.strategy->Observe(crowd.s);
        ASSERT_TRUE(crowd.strategy->Applies(crowd.s));
        ASSERT_TRUE(crowd.strategy->TakesSeat(crowd.s, seat));
        const playthrough::Keys keys = crowd.Decide(seat);
        if (heroAt < 0.0f) {
            EXPECT_GT(keys.x, 0.0f) << "walks to him";
            EXPECT_FALSE(keys.grab);
        } else {
            EXPECT_TRUE(keys.grab) << "presses beside him";
        }
    }
    DruvexsCrowd besideTheWidow;  // outside Druvex's phase the general play does it
    besideTheWidow.view.balloonFight.phase = 1;
    besideTheWidow.Add(1, "Quab", zot::PlayerView::Kind::HERO, 0.0f, 120.0f);
    besideTheWidow.Add(2, "Orvanel", zot::PlayerView::Kind::HERO, 3.0f, 0.0f);
    EXPECT_FALSE(besideTheWidow.strategy->GetsThePartnerUp(besideTheWidow.s, besideTheWidow.Quab()));
}

// Once his summoners are down Druvex is mortal, and his cane swings at the one he faces. Beside the computer
// partner the heavy hero steps back out of its reach, as the agile hero does, and Druvex, following him, turns
// his back to the partner; beside a second player he turns to the cane and guards.
TEST(CloneFightFromTheView, FacingMortalDruvexTheHeavyHeroStepsBackOnlyBesideTheComputerPartner) {
    using Kind = zot::PlayerView::Kind;
    for (const bool computerPartner : {true, false}) {
        SCOPED_TRACE(computerPartner ? "beside the computer partner" : "beside a second player");
        DruvexsCrowd crowd;
        ASSERT_NE(crowd.strategy, nullptr);
        crowd.Add(1, "Quab", Kind::HERO, 2.0f, 120.0f);
        crowd.Add(2, "Orvanel", Kind::HERO, -6.0f, 100.0f);
        crowd.view.figures.back().player = computerPartner ? -1 : 1;
        crowd.Add(10, "Druvex", Kind::ENEMY, 0.0f, 100.0f);  // facing right, at the hero
        crowd.view.figures.back().blow = zot::PlayerView::Blow::WINDING_UP;
        const playthrough::Seat seat = crowd.Quab();
        crowd.s.seats = {seat};
        crowd.strategy->Observe(crowd.s);
        ASSERT_TRUE(crowd.strategy->Applies(crowd.s));
        ASSERT_TRUE(crowd.strategy->TakesSeat(crowd.s, seat));
        const playthrough::Keys keys = crowd.Decide(seat);
        if (computerPartner) {
            EXPECT_GT(keys.x, 0.0f) << "steps back, away from him";
            EXPECT_FALSE(keys.block);
        } else {
            EXPECT_LT(keys.x, 0.0f) << "turns to him, his back to the cane";
        }
    }
}

// The driver asks whom blows spare while it reads the frame, before any strategy has looked at it: the
// answer is the frame's own. Druvex is spared from the first frame a summoner stands by him, and no longer
// in the frame the last one falls; during his entrance, and never his men.
TEST(CloneFightFromTheView, DruvexIsSparedByTheFramesOwnView) {
    DruvexsCrowd crowd;
    ASSERT_NE(crowd.strategy, nullptr);
    crowd.Add(1, "Quab", zot::PlayerView::Kind::HERO, 0.0f, 120.0f);
    const playthrough::Fighter druvex = crowd.Add(10, "Druvex", zot::PlayerView::Kind::ENEMY, 3.0f, 100.0f);
    const playthrough::Fighter summoner = crowd.Add(20, "Tellumo", zot::PlayerView::Kind::ENEMY, -4.0f, 120.0f);
    const auto& strategy = *crowd.strategy;
    EXPECT_TRUE(strategy.Spares(crowd.view, druvex)) << "asked before the strategy ever applied";
    EXPECT_FALSE(strategy.Spares(crowd.view, summoner));
    zot::PlayerView fallen = crowd.view;
    fallen.balloonFight.summoners.clear();
    EXPECT_FALSE(strategy.Spares(fallen, druvex)) << "in the frame his last summoner falls";
    crowd.strategy->Observe(crowd.s);
    ASSERT_TRUE(strategy.Applies(crowd.s));
    EXPECT_FALSE(strategy.Spares(fallen, druvex)) << "what the strategy saw before does not answer";
    zot::PlayerView entrance = crowd.view;
    entrance.balloonFight.entrance = true;
    EXPECT_FALSE(strategy.Spares(entrance, druvex));
}

TEST_F(CloneTestLevel, ACloneHitNeverFallsByTheHeroesStunRule) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    zot::CharacterState_HITTED_QUAB_CLONE q;
    zot::CharacterState_HITTED_ORVANEL_CLONE o;
    zot::CharacterAttack::AttackArea heavy;
    heavy.damage = 10.0f;
    EXPECT_FALSE(q.ProcessGoingToStun(nullptr, &heavy));
    EXPECT_FALSE(o.ProcessGoingToStun(nullptr, &heavy));
}

// ---- Druvex ----

TEST_F(CloneTestLevel, DruvexIdlesByHisBloodPushedTakesNoDamageAndDiesDazedOnScreen) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ASSERT_TRUE(druvex->gameObject()->activeSelf());
    Step();
    EXPECT_TRUE(druvex->stats->cantDie && widow->stats->cantDie) << "made immortal while they waited inactive";
    for (const auto& [adrenaline, clip] : {std::pair{0.49f, "idle"}, std::pair{0.5f, "idle_fight"}}) {
        druvex->stats->adrenaline = adrenaline;
        druvex->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        EXPECT_EQ(druvex->drawer->GetAnimationClipName(zot::CharacterAnimation::IDLE, ""), clip);
    }
    auto* hit = druvex->stateMachine->ChangeState<zot::CharacterState_HITTED>();
    ASSERT_NE(dynamic_cast<zot::CharacterState_HITTED_DRUVEX*>(hit), nullptr);
    const float health = druvex->stats->health;
    druvex->commander->ProcessAttacked(quab->attacks->GetByName("Push"));
    EXPECT_FLOAT_EQ(druvex->stats->health, health) << "no damage while his push reaction runs";
    druvex->stats->health = 0.0f;
    ASSERT_NE(
        dynamic_cast<zot::CharacterState_DEAD_DRUVEX*>(druvex->stateMachine->ChangeState<zot::CharacterState_DEAD>()),
        nullptr);
    EXPECT_EQ(druvex->drawer->GetAnimationClipName(zot::CharacterAnimation::CUSTOM, ""), "idle_stunned");
    Step(120);
    EXPECT_TRUE(druvex && druvex->gameObject()->activeInHierarchy()) << "he stays on screen";
}

TEST_F(CloneTestLevel, DruvexWaitingWithHisAIOffStaysWhereHeStandsThroughTheWidowPhase) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    const eng::Vec3 at = druvex->GetPosition();
    WidowIn();
    for (int i = 0; i < 60 * 20; ++i) {
        KeepTheHeroesUp();
        Step();
    }
    ASSERT_NE(Phase<Fight::Phase2>(), nullptr);
    EXPECT_LT(eng::Vec3::Distance(druvex->GetPosition(), at), 0.05f) << "he waits on the mezzanine for his entrance";
}

// ---- the fight's last phases ----

TEST_F(CloneTestLevel, TheClonePhaseEndsOnlyWithBothClonesDownAtOnceAndTheMenGone) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    WinPhase2();
    CutsceneOver<Fight::Phase3>();
    Character* qc = fight->quabClone.Get();
    Character* oc = fight->orvanelClone.Get();
    EXPECT_TRUE(qc->gameObject()->activeSelf() && oc->gameObject()->activeSelf());
    Floor(qc, 30.0f);
    Floor(oc, 30.0f);
    ASSERT_NE(fight->SpawnHenchman(fight->henchmanTemplates_phase3, 5, true), nullptr);
    Step();
    EXPECT_FALSE(fight->enableSpawn);
    for (int i = 0; i < 600 && !(StateOf<zot::CharacterState_IDLE>(qc) || StateOf<zot::CharacterState_IDLE>(oc)); ++i) {
        KeepTheHeroesUp();
        Step();
    }
    BeatTheHenchmen();
    KeepTheHeroesUp();
    Step(90);
    EXPECT_NE(Phase<Fight::Phase3>(), nullptr) << "a clone stood up again";
    Floor(qc, 0.0f);
    Floor(oc, 0.0f);
    BeatTheHenchmen();
    EXPECT_TRUE(StepUntilPhase<Fight::Phase4>(200));
}

// Summoners beaten before Druvex comes in (on the mezzanine, during the siege) leave him mortal from his
// entrance on: no push-only rule is put on after it, to force every blow of the heroes into a push.
TEST_F(CloneTestLevel, WithHisSummonersBeatenBeforeHisEntranceDruvexIsNeverPushOnly) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    WinPhase2();
    CutsceneOver<Fight::Phase3>();
    for (Character* s : {fight->fornaxi.Get(), fight->tellumo.Get()}) {
        s->stats->health = 0.0f;
        s->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    }
    Floor(fight->quabClone.Get(), 0.0f);
    Floor(fight->orvanelClone.Get(), 0.0f);
    BeatTheHenchmen();
    ASSERT_TRUE(StepUntilPhase<Fight::Phase4>(200));
    CutsceneOver<Fight::Phase4>();
    auto* p4 = Phase<Fight::Phase4>();
    ASSERT_NE(p4, nullptr);
    EXPECT_FALSE(druvex->stats->cantDie);
    const auto& rules = zot::Director::instance()->rules();
    for (const auto& rule : {p4->_quabPushOnlyDruvexRule, p4->_orvanelPushOnlyDruvexRule})
        EXPECT_TRUE(!rule || std::find(rules.begin(), rules.end(), rule) == rules.end());
}

TEST_F(CloneTestLevel, DruvexIsPushOnlyUntilHisSummonersFallThenMortalAndTheEndingPunchCompletesTheLevel) {
    ASSERT_NO_FATAL_FAILURE(IntoDruvexsPhase());
    auto* p4 = Phase<Fight::Phase4>();
    EXPECT_GE(fight->GetHenchemenQty(), Fight::DRUVEX_HENCHMEN) << "his crowd came with him";
    EXPECT_FALSE(fight->staticEnemiesContainer->activeSelf());
    auto& rules = zot::Director::instance()->rules();
    EXPECT_NE(std::find(rules.begin(), rules.end(), p4->_quabPushOnlyDruvexRule), rules.end());
    // The push lines: the first sentence twice, then the second; other blows and other targets say nothing.
    zot::CharacterAttack* push = quab->attacks->GetByName("Push");
    zot::CharacterAttack* other = quab->attacks->GetByName("Punch1");
    ASSERT_TRUE(push && other);
    p4->hDruvexPushedBack_Quab(other, druvex);
    p4->hDruvexPushedBack_Quab(push, fight->fornaxi.Get());
    EXPECT_EQ(p4->quabCount, 0);
    for (int i = 0; i < 3; ++i) p4->hDruvexPushedBack_Quab(push, druvex);
    EXPECT_EQ(p4->quabCount, 3);
    druvex->stats->health = 1.0f;
    KeepTheHeroesUp();
    Step();
    EXPECT_TRUE(druvex->stats->cantDie) << "his summoners live";
    for (Character* s : {fight->fornaxi.Get(), fight->tellumo.Get()}) {
        s->stats->health = 0.0f;
        s->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    }
    BeatTheHenchmen();
    Step();
    EXPECT_FALSE(druvex->stats->cantDie);
    EXPECT_FLOAT_EQ(druvex->stats->health, 100.0f);
    EXPECT_EQ(std::find(rules.begin(), rules.end(), p4->_quabPushOnlyDruvexRule), rules.end());
    p4->ShowHint();
    eng::GameObject* hint = fight->bar()->hintText->gameObject();
    ASSERT_TRUE(hint->activeSelf());
    // The agile hero is knocked out as Druvex falls: he gets up for the ending, not stands through it at
    // no health.
    orvanel->stats->health = 0.0f;
    orvanel->stateMachine->ChangeState<zot::CharacterState_STUNNED_PLAYER>();
    druvex->stats->health = 0.0f;
    druvex->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    Step();
    EXPECT_TRUE(p4->_playingEndingCutscene);
    EXPECT_FALSE(hint->activeSelf()) << "the ending punch plays without the phase's hint";
    EXPECT_GT(orvanel->stats->health, 0.0f);
    zot::Game* game = zot::Game::instance();
    for (int i = 0; i < 60 * 30 && !game->IsState<zot::GameState_LEVELCOMPLETE>(); ++i) {
        BeatTheHenchmen();
        quab->stats->health = quab->stats->maxHealth;
        Step();
    }
    EXPECT_TRUE(game->IsState<zot::GameState_LEVELCOMPLETE>());
    EXPECT_GT(orvanel->stats->health, 0.0f) << "on his feet at the level's end";
    EXPECT_EQ(dynamic_cast<zot::CharacterState_STUNNED_PLAYER*>(orvanel->currentState()), nullptr);
    EXPECT_FALSE(zot::Director::instance()->toggleRules());
    std::string logged;
    for (const std::string& e : errors) logged += e + "\n";
    EXPECT_EQ(test::CountGameErrors(errors), 0) << logged;
}

TEST_F(CloneTestLevel, ARetryFromTheCheckpointBeginsTheSiegeAgain) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinPhase1();
    quab->stats->health = 0.0f;
    orvanel->stats->health = 0.0f;
    zot::Game* game = zot::Game::instance();
    for (int i = 0; i < 900 && !game->IsState<zot::GameState_GAMEOVER>(); ++i) Step();
    ASSERT_TRUE(game->IsState<zot::GameState_GAMEOVER>());
    game->Restart();
    Step(2);
    Bind();
    EXPECT_EQ(test::CurrentLogicItemName(), "TR_CLONES") << "the level resumes at the checkpoint before the fight";
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_NE(Phase<Fight::Phase1>(), nullptr);
    EXPECT_EQ(zot::CharacterStats_BLACKWIDOW::Get(widow)->attachedBalloonsQty, 0);
    EXPECT_FALSE(fight->quabClone->gameObject()->activeSelf());
}

}  // namespace
