// The office test level played in process: the elevators, the strong boxes and their gauges, the boss's
// states and the hiding places, the four phases of the office fight from Fornaxi's waves to the escape,
// its two ways of being lost, a retry from the checkpoint before it, and the playthrough's office play
// where it differs from its general play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/bosses/office/BossFight_BOSS02_CHINATOWN.h"
#include "game/bosses/office/CharacterState_BOSSLITTLEITALY.h"
#include "game/bosses/office/CharacterState_STANDUP.h"
#include "game/bosses/office/CharacterState_UNDERTABLE.h"
#include "game/bosses/office/ElevatorDoor.h"
#include "game/bosses/office/HUDStrongBox.h"
#include "game/bosses/office/OfficeFightAIs.h"
#include "game/bosses/office/StrongBox.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/devtools/PlayerView.h"
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "support/LevelTestHelpers.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace {

using Fight = zot::BossFight_BOSS02_CHINATOWN;

class OfficeTestLevel : public test::HeroesLevelFixture {
protected:
    void Load() {
        LoadLevel("LVL_OFFICETEST");
        BindFight();
    }
    // After a reload, the new level's heroes and fight.
    void Bind() {
        BindHeroes();
        BindFight();
    }
    void BindFight() {
        fight = eng::World::FindByName("BOSS02_CHINATOWN")->GetComponent<Fight>();
        ASSERT_NE(fight, nullptr);
        boss = fight->boss.Get();
        fornaxi = fight->fornaxi.Get();
        tellumo = fight->tellumo.Get();
        ASSERT_TRUE(boss && fornaxi && tellumo);
    }
    bool WalkIntoTheFight() {
        for (int i = 0; i < 600 && !fight->isRunning(); ++i) {
            quabPad->state().moveVector = {1, 0, 0};
            orvanelPad->state().moveVector = {1, 0, 0};
            Step();
        }
        quabPad->state().moveVector = {};
        orvanelPad->state().moveVector = {};
        return fight->isRunning();
    }
    // The office fight's strategy, as the driver makes it.
    static std::unique_ptr<playthrough::PlaythroughStrategy> OfficeStrategy() {
        for (const playthrough::StrategyMaker& make : playthrough::RegisteredStrategies())
            if (auto made = make(); made && made->name() == "office fight") return made;
        return nullptr;
    }
    // Quab's seat, standing where `hero` shows him, and the situation a strategy reads with `view` as the
    // screen.
    std::pair<playthrough::Situation, playthrough::Seat> SeatQuab(zot::PlayerView& view,
                                                                  const zot::PlayerView::Figure& hero) {
        playthrough::Situation s;
        s.frame = 100;
        s.gameState = "BEATEMUP";
        s.view = &view;
        playthrough::Seat seat;
        seat.playerId = hero.player;
        seat.hero.name = "Quab";
        seat.hero.position = hero.position;
        s.seats = {seat};
        s.heroes = {seat.hero};
        return {s, seat};
    }
    // The screen as it stands in Fornaxi's phase, with no enemy on it but him and the boss.
    static zot::PlayerView FornaxisScreen() {
        zot::PlayerView view = zot::PlayerView::Read();
        view.boss.visible = true;
        view.boss.current = 0;
        view.cutscene = false;
        std::erase_if(view.figures, [](const zot::PlayerView::Figure& f) {
            return f.kind == zot::PlayerView::Kind::ENEMY && f.name != "Fornaxi" && f.name != "Boss";
        });
        return view;
    }
    static zot::PlayerView::Figure* On(zot::PlayerView& view, const std::string& name) {
        for (zot::PlayerView::Figure& f : view.figures)
            if (f.name == name) return &f;
        return nullptr;
    }
    // The keys the strategy gives the seat, once it has said that it applies and takes the seat.
    static playthrough::Keys Played(playthrough::PlaythroughStrategy& strategy, const playthrough::Situation& s,
                                    const playthrough::Seat& seat) {
        strategy.Observe(s);
        EXPECT_TRUE(strategy.Applies(s));
        EXPECT_TRUE(strategy.TakesSeat(s, seat));
        playthrough::Rng rng;
        playthrough::Keys keys;
        strategy.Decide(s, seat, rng, keys);
        return keys;
    }
    static std::string Current() { return test::CurrentLogicItemName(); }
    template <class T>
    bool In(zot::Character* c) const {
        return c && dynamic_cast<T*>(c->currentState()) != nullptr;
    }

    // Every enemy list of the summoner counts as run.
    static void AllListsRun(zot::CharacterStats_SUMMONER* s) {
        for (auto& list : s->enemiesLists) list.ForceUpdated();
    }
    static zot::CharacterStats_SUMMONER* Summoner(zot::Character* c) {
        return dynamic_cast<zot::CharacterStats_SUMMONER*>(c->stats.Get());
    }
    void KnockDown(zot::Character* c) {
        auto* s = c->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        ASSERT_NE(s, nullptr);
        s->AddPushForce({0, -1, 0}, -1.0f);
    }
    // Ends the summoners' phase now: his lists run, his men gone, he lies knocked down.
    void WinSummonerPhase(zot::Character* summonerCharacter) {
        zot::CharacterStats_SUMMONER* s = Summoner(summonerCharacter);
        AllListsRun(s);
        for (auto& list : s->enemiesLists)
            for (auto& e : list.GetSpawnedEnemies())
                if (zot::Character* c = e.Get()) c->stats->health = 0.0f;
        KnockDown(summonerCharacter);
        Step(2);
    }
    // Into the looting phase, both summoners' phases won.
    Fight::Phase3* ToTheLooting() {
        EXPECT_TRUE(WalkIntoTheFight());
        WinSummonerPhase(fornaxi);
        WinSummonerPhase(tellumo);
        auto* looting = dynamic_cast<Fight::Phase3*>(fight->currentPhase());
        EXPECT_NE(looting, nullptr);
        return looting;
    }
    // Into the escape phase, with its cutscene played.
    Fight::Phase4* ToTheEscape() {
        auto* looting = ToTheLooting();
        if (!looting) return nullptr;
        looting->_phaseTime = 0.0f;
        for (auto* s : {Summoner(fornaxi), Summoner(tellumo)})
            for (auto& list : s->enemiesLists)
                for (auto& e : list.GetSpawnedEnemies())
                    if (zot::Character* c = e.Get()) c->stats->health = 0.0f;
        for (int i = 0; i < 900 && fight->currentPhaseID() == 2; ++i) Step();
        auto* escape = dynamic_cast<Fight::Phase4*>(fight->currentPhase());
        for (int i = 0; i < 900 && escape && !In<zot::CharacterState_UNDERTABLE>(boss); ++i) Step();
        return escape;
    }

    Fight* fight = nullptr;
    zot::Character* boss = nullptr;
    zot::Character* fornaxi = nullptr;
    zot::Character* tellumo = nullptr;
};

TEST_F(OfficeTestLevel, AnElevatorKeepsItsDelayedStepsAndLetsMenOutOnlyWhileOpen) {
    Load();
    zot::ElevatorDoor* door = fight->fornaxiElevator.Get();
    using DS = zot::ElevatorDoor::STATE;
    EXPECT_EQ(door->state, DS::CLOSE) << "a door starts closed";
    door->CloseAndLeave();
    Step(90);
    EXPECT_EQ(door->state, DS::CLOSE) << "a closed elevator does not depart";

    // An arrival followed at once by a close still opens when its delayed opening comes.
    door->ArriveAndOpen();
    EXPECT_EQ(door->state, DS::ARRIVING);
    door->Close();
    EXPECT_EQ(door->state, DS::CLOSE);
    Step(95);
    EXPECT_EQ(door->state, DS::CLOSE);
    Step(10);
    EXPECT_EQ(door->state, DS::OPEN);

    // Men come out of an open door one per list update, as far as the list's cap of living men allows.
    zot::CharacterStats_SUMMONER* s = Summoner(fornaxi);
    auto& list = s->enemiesLists.front();
    door->Spawn(list, fornaxi);
    door->Spawn(list, fornaxi);
    ASSERT_EQ(list.GetCurrentSpawnedQty(), 1) << "the cap is one living man";
    eng::GameObject* man = list.GetSpawnedEnemies().front()->gameObject();
    EXPECT_NE(man->name().find(" [summoned by Fornaxi (CharacterStats_FORNAXI) from FornaxiElevator] "),
              std::string::npos)
        << man->name();
    eng::DestroyImmediate(man);
    list.ForceUpdated();
    door->Close();
    door->Spawn(list, fornaxi);
    EXPECT_FALSE(list.CheckEnemiesAlive()) << "a closed door lets nobody out";

    // The button answers only while its door is open.
    zot::ElevatorDoorButton* button = door->button.Get();
    button->disableAfterActivation = true;
    auto* body = button->GetComponent<eng::Collider>();
    button->Activate(quab);
    EXPECT_TRUE(body->enabled()) << "hit while the door is shut: nothing";
    door->Open();
    button->Activate(quab);
    EXPECT_FALSE(body->enabled());
}

TEST_F(OfficeTestLevel, AStrongBoxLosesItsMoneyInTensAndItsGaugeFollows) {
    Load();
    zot::StrongBox* box = fight->strongBoxes.front().Get();
    zot::HUDStrongBox* gauge = box->hud.Get();
    box->UpdateTakeMoney(10, 1.0f);
    EXPECT_EQ(box->moneyPercentage, 90) << "the first take comes on the first looting frame";
    box->UpdateTakeMoney(10, 1.0f);
    EXPECT_EQ(box->moneyPercentage, 90) << "then after the cooldown";
    box->moneyPercentage = 60;
    box->UpdateTakeMoney(0, 1.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(box->moneySprites[i]->activeSelf(), i < 3) << "pile " << i;
    box->moneyPercentage = 10;
    box->_takeMoneyCooldown = 0.0f;
    box->UpdateTakeMoney(10, 1.0f);
    EXPECT_TRUE(box->CheckEmpty());

    // Open, the box shows its gauge; the bars never draw below 5 % and vanish at it.
    box->moneyPercentage = 3;
    box->Open();
    Step(2);
    EXPECT_TRUE(gauge->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(gauge->value, 0.03f);
    EXPECT_FLOAT_EQ(gauge->positiveSize().x, 0.05f * gauge->BAR_W);
    EXPECT_FALSE(gauge->positiveSprite->gameObject()->activeSelf());

    // The arrow flashes at a change of the value only while the box blinks (the boss loots it).
    box->moneyPercentage = 50;
    Step(2);
    EXPECT_LE(gauge->showArrow(), 0.0f) << "no blink, no arrow";
    box->ToggleBlink(true);
    box->moneyPercentage = 40;
    Step(2);
    EXPECT_GT(gauge->showArrow(), 2.5f);
    EXPECT_TRUE(gauge->arrow->activeSelf());
    box->state = zot::StrongBox::STATE::CLOSE;
    box->Open();
    EXPECT_FALSE(gauge->canShowArrow()) << "opening switches the blink off";
    box->Done();
    EXPECT_FALSE(gauge->gameObject()->activeSelf());
}

TEST_F(OfficeTestLevel, TheBossAtHisDeskDucksFromHeroesAndComesBackWhenTheyAreFar) {
    Load();
    boss->stateMachine->ChangeState<zot::CharacterState_ON_CHAIR>();
    const eng::Vec3 look = boss->GetPosition() + eng::Vec3{2.666f, 0, 0};
    orvanel->transform()->SetPosition(look + eng::Vec3{-20, 0, 0});
    struct Case {
        float distance;
        bool ducks;
    };
    for (const Case c : {Case{4.1f, false}, Case{3.9f, true}}) {
        quab->transform()->SetPosition(look + eng::Vec3{c.distance, 0, 0});
        boss->stateMachine->ChangeState<zot::CharacterState_ON_CHAIR>();
        Step();
        auto* chair = dynamic_cast<zot::CharacterState_ON_CHAIR*>(boss->currentState());
        ASSERT_NE(chair, nullptr);
        while (boss->currentState() == chair && chair->stateTime() < 1.95f) Step();
        EXPECT_EQ(boss->currentState(), chair) << "calm for his first two seconds";
        Step(10);
        EXPECT_EQ(In<zot::CharacterState_UNDERDESK>(boss), c.ducks) << c.distance;
    }
    // Ducked: up again only after three seconds, and only with both heroes far off.
    quab->transform()->SetPosition(boss->GetPosition() + eng::Vec3{1, 0, 12.0f});
    Step(200);
    EXPECT_TRUE(In<zot::CharacterState_UNDERDESK>(boss));
    quab->transform()->SetPosition(boss->GetPosition() + eng::Vec3{1, 0, 13.0f});
    Step(2);
    EXPECT_TRUE(In<zot::CharacterState_ON_CHAIR>(boss));
}

TEST_F(OfficeTestLevel, TheBossSitsWhereTheLevelPutsHisSeat) {
    Load();
    eng::Transform* seat = fight->bossSeatPosition.Get();
    ASSERT_NE(seat, nullptr) << "the office names the boss's seat";
    const eng::Vec3 moved = seat->position() + eng::Vec3{-6.0f, 0.0f, 1.5f};
    seat->SetPosition(moved);
    boss->stateMachine->ChangeState<zot::CharacterState_ON_CHAIR>();
    EXPECT_NEAR((boss->GetPosition() - moved).Length(), 0.0f, 1e-4f);

    fight->bossSeatPosition = nullptr;  // an office without a seat leaves him where he stands
    const eng::Vec3 standing = moved + eng::Vec3{3.0f, 0.0f, 0.0f};
    boss->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    boss->transform()->SetPosition(standing);
    boss->stateMachine->ChangeState<zot::CharacterState_ON_CHAIR>();
    EXPECT_NEAR((boss->GetPosition() - standing).Length(), 0.0f, 1e-4f);
}

TEST_F(OfficeTestLevel, UnderTheTableNothingTouchesAndTheBossHidesShortThenLong) {
    Load();
    auto* hiding = fornaxi->stateMachine->ChangeState<zot::CharacterState_UNDERTABLE>();
    ASSERT_NE(hiding, nullptr);
    EXPECT_EQ(hiding->crouchAnimName(), "hit90_loop");
    EXPECT_FLOAT_EQ(hiding->crouchAnimSpeed(), 4.0f);
    hiding->ProcessHit(nullptr, {1, 0, 0}, zot::DamagerHitType::HEAVY);
    EXPECT_EQ(fornaxi->currentState(), hiding) << "a hit changes nothing";
    EXPECT_FLOAT_EQ(hiding->FilterAttackDamage(nullptr, 50.0f), 0.0f);
    hiding->Exit();
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(fornaxi)) << "no hiding place: out at once";

    for (const char* clip : {"hide_small", "hide", "hide"}) {
        auto* his = dynamic_cast<zot::CharacterState_UNDERTABLE_BOSSLITTLEITALY*>(
            boss->stateMachine->ChangeState<zot::CharacterState_UNDERTABLE>());
        ASSERT_NE(his, nullptr) << "the boss hides his own way";
        EXPECT_EQ(his->crouchAnimName(), clip);
        EXPECT_FLOAT_EQ(his->crouchAnimSpeed(), 8.0f);
        boss->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    }
}

TEST_F(OfficeTestLevel, EachSummonerHoldsHisPhaseUntilHisListsAreRunAndHisMenDown) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_EQ(zot::LevelLogic::currentCheckpoint, "TR_OFFICE");
    EXPECT_EQ(fight->bar()->pieces().size(), 4u);
    EXPECT_TRUE(In<zot::CharacterState_ON_CHAIR>(boss));
    zot::CharacterStats_SUMMONER* s = Summoner(fornaxi);

    // Knocked down early, he stands up again with 40 health.
    s->enemiesLists[1]._updated = false;
    KnockDown(fornaxi);
    Step();
    EXPECT_TRUE(In<zot::CharacterState_STANDUP>(fornaxi));
    EXPECT_FLOAT_EQ(s->health, 40.0f);
    EXPECT_EQ(fight->currentPhaseID(), 0);

    // His lists run, below a fifth of his health he goes down, and the phase ends once his men are down.
    AllListsRun(s);
    for (int i = 0; i < 300 && !In<zot::CharacterState_IDLE>(fornaxi); ++i) Step();
    s->health = s->maxHealth * 0.19f;
    s->autoSummon = false;
    Step();
    EXPECT_TRUE(In<zot::CharacterState_STUNNED>(fornaxi));
    WinSummonerPhase(fornaxi);
    ASSERT_EQ(fight->currentPhaseID(), 1);
    EXPECT_FLOAT_EQ(s->health, s->maxHealth * 0.5f);
    EXPECT_EQ(fight->tellumoElevator->state, zot::ElevatorDoor::STATE::ARRIVING);

    WinSummonerPhase(tellumo);
    ASSERT_EQ(fight->currentPhaseID(), 2);
    EXPECT_TRUE(fight->hudStrongBoxTotal->gameObject()->activeSelf());
}

TEST_F(OfficeTestLevel, TheLootingStartsFiveSecondsInAndEmptyBoxesLoseTheFightOnceTheBossStands) {
    Load();
    auto* looting = ToTheLooting();
    ASSERT_NE(looting, nullptr);
    // The phase's clock runs on the game's time, which a knock-down may slow: read it, not the frames.
    for (int i = 0; i < 900 && !looting->_bossStarted; ++i) Step();
    ASSERT_TRUE(looting->_bossStarted);
    EXPECT_NEAR(looting->_phaseTime, 85.0f, 0.05f) << "five seconds in";
    EXPECT_EQ(boss->faction, zot::Character::Faction::EVIL);
    EXPECT_EQ(zot::PlayerView::Read().boss.current, 2) << "the bar's third piece is the one under way";
    for (int i = 0; i < 900 && !looting->_alternateFlag; ++i) Step();
    EXPECT_NEAR(looting->_phaseTime, 80.0f, 0.05f);
    EXPECT_EQ(fight->fornaxiElevator->state, zot::ElevatorDoor::STATE::CLOSE) << "ten seconds in: Tellumo's turn";
    EXPECT_TRUE(Summoner(tellumo)->autoSummon);
    // At a box, the boss has his hands in it for all to see.
    for (int i = 0; i < 900 && !In<zot::CharacterState_TAKEMONEY_BOSSLITTLEITALY>(boss); ++i) Step();
    auto* robbing = dynamic_cast<zot::CharacterState_TAKEMONEY_BOSSLITTLEITALY*>(boss->currentState());
    ASSERT_TRUE(robbing && robbing->strongBox());
    for (const zot::PlayerView::Figure& f : zot::PlayerView::Read().figures)
        if (f.name == "Boss") EXPECT_EQ(f.working, robbing->strongBox()->gameObject()->name());

    const std::vector<int> money = {100, 40, 70};
    for (std::size_t i = 0; i < money.size(); ++i) fight->strongBoxes[i]->moneyPercentage = money[i];
    Step();
    EXPECT_NEAR(fight->hudStrongBoxTotal->value, 0.7f, 1e-4f);

    // Every box empty while the boss lies knocked down: not yet lost.
    boss->stats->isStunnable = true;
    KnockDown(boss);
    for (auto& b : fight->strongBoxes) b->moneyPercentage = 0;
    Step(2);
    EXPECT_TRUE(fight->enabled());
    boss->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    Step(2);
    EXPECT_FALSE(fight->enabled()) << "he is up: he gets away with the money";
    EXPECT_TRUE(In<zot::CharacterState_EXIT_FROM_ELEVATOR_WITH_MONEY>(boss) ||
                In<zot::CharacterState_EXIT_FROM_ELEVATOR>(boss));
    zot::Game* game = zot::Game::instance();
    for (int i = 0; i < 900 && !game->IsState<zot::GameState_GAMEOVER>(); ++i) Step();
    EXPECT_TRUE(game->IsState<zot::GameState_GAMEOVER>()) << "after the escape cutscene";
}

TEST_F(OfficeTestLevel, InTheEscapeHitsOnHisWayCountAndTheLastOneBackUnderCoverWins) {
    Load();
    Fight::Phase4* escape = ToTheEscape();
    ASSERT_NE(escape, nullptr);
    EXPECT_EQ(escape->_maxNumberOfBossHits, 4) << "the tuning for the middle difficulty";
    EXPECT_FALSE(fight->hudStrongBoxTotal->gameObject()->activeSelf());
    for (auto& b : fight->strongBoxes) EXPECT_EQ(b->state, zot::StrongBox::STATE::DONE);
    ASSERT_EQ(Summoner(fornaxi)->enemiesLists.size(), 1u) << "each summoner keeps his second list only";
    for (auto* s : {Summoner(fornaxi), Summoner(tellumo)}) s->autoSummon = false;

    // Heroes in the middle of the office, away from both elevators.
    quab->transform()->SetPosition({994, 0, 12.5f});
    orvanel->transform()->SetPosition({995, 0, 12.5f});
    for (int hit = 1; hit <= 4; ++hit) {
        for (int i = 0; i < 600 && !escape->_runningAway; ++i) Step();
        ASSERT_TRUE(escape->_runningAway) << "a free elevator after four seconds under cover";
        for (int i = 0; i < 300 && !In<zot::CharacterState_WALK>(boss); ++i) Step();
        boss->stateMachine->ChangeState<zot::CharacterState_HITTED>();
        Step(2);
        EXPECT_EQ(escape->_numberOfBossHits, hit);
        EXPECT_FALSE(escape->_runningAway);
        if (hit == 1) {
            EXPECT_FLOAT_EQ(fight->bar()->pieces().back()->value, 0.75f);
        }
        for (int i = 0; i < 600 && !In<zot::CharacterState_UNDERTABLE>(boss) && fight->isRunning(); ++i) Step();
    }
    Step(2);
    EXPECT_FALSE(fight->isRunning()) << "won once he is under cover again";
    for (int i = 0; i < 600 && Current() != "TR_END"; ++i) Step();
    EXPECT_EQ(Current(), "TR_END");
}

TEST_F(OfficeTestLevel, AHeroAtHisElevatorTurnsTheBossBackWithoutAHit) {
    Load();
    Fight::Phase4* escape = ToTheEscape();
    ASSERT_NE(escape, nullptr);
    for (auto* s : {Summoner(fornaxi), Summoner(tellumo)}) s->autoSummon = false;
    quab->transform()->SetPosition({994, 0, 12.5f});
    orvanel->transform()->SetPosition({995, 0, 12.5f});
    for (int i = 0; i < 600 && !escape->_runningAway; ++i) Step();
    ASSERT_TRUE(escape->_runningAway);
    for (int i = 0; i < 300 && !In<zot::CharacterState_WALK>(boss); ++i) Step();
    orvanel->transform()->SetPosition(escape->_elevatorDoor->transform()->position());
    Step(2);
    EXPECT_FALSE(escape->_runningAway);
    EXPECT_TRUE(escape->_runningBack);
    EXPECT_EQ(escape->_numberOfBossHits, 0);
}

// The office fight's strategy asked for the boss's guard's seat while the boss loots, with a summoner on
// his feet beside the guard, resting after a blow: by the boss the guard fights him first (the general
// play), away from the boss he goes back to him past the summoner, who would hold him at the elevator while
// a box empties far off.
TEST_F(OfficeTestLevel, TheBossesGuardFightsASummonerBesideHimOnlyWhileHeIsByTheBoss) {
    Load();
    auto* looting = ToTheLooting();
    ASSERT_NE(looting, nullptr);
    for (int i = 0; i < 900 && !(looting->_bossStarted && In<zot::CharacterState_WALK>(boss)); ++i) Step();
    ASSERT_TRUE(In<zot::CharacterState_WALK>(boss)) << "out, on his way to a box";
    std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);

    const eng::Vec3 bossAt = boss->GetPosition();
    struct Case {
        float away;  // the guard from the boss along the street
        bool byTheBoss;
    };
    for (const Case c : {Case{2.0f, true}, Case{10.0f, false}}) {
        SCOPED_TRACE(c.away);
        // The screen as it stands, with the guard and Fornaxi, facing him, placed for the case.
        zot::PlayerView view = zot::PlayerView::Read();
        zot::PlayerView::Figure* guard = nullptr;
        zot::PlayerView::Figure* summoner = nullptr;
        for (zot::PlayerView::Figure& f : view.figures) {
            if (f.name == "Quab") guard = &f;
            if (f.name == "Fornaxi") summoner = &f;
        }
        ASSERT_TRUE(guard && summoner);
        // Fornaxi a little deeper in the floor than the boss behind the guard: too far off the boss's line for
        // the heavy hero's bang to take the two at once.
        guard->position = bossAt + eng::Vec3{c.away, 0.0f, 0.0f};
        summoner->position = guard->position + eng::Vec3{1.5f, 0.0f, 1.0f};
        summoner->down = summoner->lying = summoner->helpless = false;
        summoner->inView = true;
        summoner->facing = -1.0f;
        summoner->blow = zot::PlayerView::Blow::NONE;
        // He rests after a blow swung a moment ago: the moment to strike him, not to guard.
        zot::PlayerView swung = view;
        for (zot::PlayerView::Figure& f : swung.figures)
            if (f.name == "Fornaxi") f.blow = zot::PlayerView::Blow::RECOVERING;
        auto [s, seat] = SeatQuab(view, *guard);
        playthrough::Situation before = s;
        before.view = &swung;
        before.frame = s.frame - 20;
        strategy->Observe(before);
        strategy->Observe(s);
        ASSERT_TRUE(strategy->Applies(s));
        EXPECT_EQ(strategy->TakesSeat(s, seat), !c.byTheBoss);
        if (c.byTheBoss) continue;
        playthrough::Rng rng;
        playthrough::Keys keys;
        strategy->Decide(s, seat, rng, keys);
        EXPECT_LT(keys.x, 0.0f) << "back to the boss";
        EXPECT_FALSE(keys.attack0 || keys.attack1);
    }
}

// A summoner on his feet close in front of a hero: while he stands ready the hero begins no blow of his own
// (the summoner's winds up in a blink and lands first), the guard goes up as his blow winds up, and in the
// rest after his blow, or with his back to the hero, the seat is the general play's, which strikes him.
TEST_F(OfficeTestLevel, ASummonerIsMetWithTheGuardAndStruckOnlyWhileHeRests) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ASSERT_EQ(fight->currentPhaseID(), 0);
    // A long spell of guarding against him opens a strike too, however often he swings: guarding alone never
    // beats him. In the escape, with the boss out of hiding on his way to an elevator, no one runs after him
    // (the hero by the door he runs for would send him back with no hit counted): the blow is guarded there too.
    enum class He { READY, WINDS_UP, RESTS, TURNS_AWAY, SWINGS_ON_THROUGH_A_LONG_GUARD, WINDS_UP_AS_THE_BOSS_RUNS };
    for (const He he : {He::READY, He::WINDS_UP, He::RESTS, He::TURNS_AWAY, He::SWINGS_ON_THROUGH_A_LONG_GUARD,
                        He::WINDS_UP_AS_THE_BOSS_RUNS}) {
        SCOPED_TRACE(static_cast<int>(he));
        std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
        ASSERT_NE(strategy, nullptr);
        zot::PlayerView view = FornaxisScreen();
        zot::PlayerView::Figure* hero = On(view, "Quab");
        zot::PlayerView::Figure* summoner = On(view, "Fornaxi");
        ASSERT_TRUE(hero && summoner);
        summoner->health = summoner->maxHealth = 300.0f;
        summoner->down = summoner->lying = summoner->helpless = summoner->reeling = false;
        summoner->inView = true;
        summoner->facing = he == He::TURNS_AWAY ? 1.0f : -1.0f;
        const bool windsUp = he == He::WINDS_UP || he == He::WINDS_UP_AS_THE_BOSS_RUNS;
        summoner->blow = windsUp ? zot::PlayerView::Blow::WINDING_UP : zot::PlayerView::Blow::NONE;
        if (he == He::WINDS_UP_AS_THE_BOSS_RUNS) {
            view.boss.current = 3;
            zot::PlayerView::Figure* theBoss = On(view, "Boss");
            ASSERT_NE(theBoss, nullptr);
            theBoss->invulnerable = theBoss->helpless = theBoss->lying = false;
        }
        hero->position = summoner->position + eng::Vec3{-1.5f, 0.0f, 0.0f};
        hero->facing = 1.0f;
        hero->blow = zot::PlayerView::Blow::NONE;
        hero->guarding = hero->helpless = hero->down = hero->carrying = false;
        hero->health = hero->maxHealth;
        auto [s, seat] = SeatQuab(view, *hero);
        // The strategy shown the screen `ago` frames before, with his blow as given.
        const auto shown = [&](long ago, zot::PlayerView::Blow blow) {
            zot::PlayerView then = view;
            On(then, "Fornaxi")->blow = blow;
            playthrough::Situation before = s;
            before.view = &then;
            before.frame = s.frame - ago;
            strategy->Observe(before);
        };
        if (he == He::RESTS) shown(20, zot::PlayerView::Blow::RECOVERING);
        if (he == He::SWINGS_ON_THROUGH_A_LONG_GUARD) {
            shown(160, zot::PlayerView::Blow::NONE);
            shown(5, zot::PlayerView::Blow::RECOVERING);
        }
        const bool met = he == He::READY || he == He::WINDS_UP || he == He::WINDS_UP_AS_THE_BOSS_RUNS;
        strategy->Observe(s);
        EXPECT_EQ(strategy->MeetsHardBlows(s, seat), met);
        if (he == He::WINDS_UP_AS_THE_BOSS_RUNS) {
            EXPECT_TRUE(Played(*strategy, s, seat).block) << "while the boss runs";
            continue;
        }
        if (!met) {
            EXPECT_FALSE(strategy->Applies(s) && strategy->TakesSeat(s, seat));
            continue;
        }
        const playthrough::Keys keys = Played(*strategy, s, seat);
        EXPECT_FALSE(keys.attack0 || keys.attack1) << "no blow begun";
        EXPECT_EQ(keys.block, he == He::WINDS_UP) << "the guard up as his blow winds up";
    }
}

// Fornaxi on his feet with his health bar empty before his lists are run: no blow takes more from him, and
// a blow that staggers him holds up the man he is to call next. The office fight's strategy keeps the hero
// out of his reach while none of his men stands, and takes him past Fornaxi to a man of his who stands; a
// blow of his already coming is left to the general play (which guards it).
TEST_F(OfficeTestLevel, TheHeroesKeepOutOfASpentSummonersReachUntilHisNextManComes) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ASSERT_EQ(fight->currentPhaseID(), 0);
    std::unique_ptr<playthrough::PlaythroughStrategy> strategy = OfficeStrategy();
    ASSERT_NE(strategy, nullptr);
    enum class Then { KEEP_AWAY, HIS_BLOW_COMES, A_MAN_STANDS };
    for (const Then then : {Then::KEEP_AWAY, Then::HIS_BLOW_COMES, Then::A_MAN_STANDS}) {
        SCOPED_TRACE(static_cast<int>(then));
        zot::PlayerView view = FornaxisScreen();
        zot::PlayerView::Figure* hero = On(view, "Quab");
        zot::PlayerView::Figure* summoner = On(view, "Fornaxi");
        ASSERT_TRUE(hero && summoner);
        ASSERT_NE(playthrough::SeenNamed(view.figures, std::string("Boss")), nullptr);
        summoner->health = 0.0f;
        summoner->down = summoner->lying = summoner->helpless = false;
        summoner->inView = true;
        summoner->facing = -1.0f;
        hero->position = summoner->position + eng::Vec3{-1.5f, 0.0f, 0.0f};
        hero->facing = 1.0f;
        if (then == Then::HIS_BLOW_COMES) {
            summoner->blow = zot::PlayerView::Blow::WINDING_UP;
            summoner->blowReach = 1.5f;
            summoner->blowDepth = 0.5f;
        }
        if (then == Then::A_MAN_STANDS) {
            zot::PlayerView::Figure man = *summoner;
            man.id = summoner->id + 1000;
            man.name = "ENEMY_OFFICE_THUG(Clone)";
            man.health = man.maxHealth = 100.0f;
            man.position = summoner->position + eng::Vec3{4.0f, 0.0f, 0.0f};
            view.figures.push_back(man);
        }
        auto [s, seat] = SeatQuab(view, *hero);
        if (then == Then::HIS_BLOW_COMES) {
            EXPECT_FALSE(strategy->Applies(s) && strategy->TakesSeat(s, seat));
            continue;
        }
        const playthrough::Keys keys = Played(*strategy, s, seat);
        if (then == Then::A_MAN_STANDS) {
            EXPECT_GT(keys.x, 0.0f) << "on to his man";
            EXPECT_FALSE(keys.attack0 || keys.attack1);
            continue;
        }
        EXPECT_LT(keys.x, 0.0f) << "away from him, on his side of him";
        EXPECT_FALSE(keys.attack0 || keys.attack1);
    }
}

TEST_F(OfficeTestLevel, ARetryAfterAGameOverBeginsAtTheCheckpointBeforeTheFight) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    WinSummonerPhase(fornaxi);
    ASSERT_EQ(fight->currentPhaseID(), 1);
    ASSERT_TRUE(DieAndRetry());

    Bind();
    EXPECT_EQ(Current(), "TR_OFFICE") << "the level resumes at the checkpoint before the fight";
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_EQ(fight->currentPhaseID(), 0) << "and the fight begins again with Fornaxi";
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_FALSE(fight->chairToDestroyOnRestart->activeSelf());
    EXPECT_TRUE(In<zot::CharacterState_CUTSCENE>(tellumo)) << "Tellumo lies stunned at his place";
}

}  // namespace
