// The captain test level played in process: the captain's guard and knock-down, the three phases of his
// fight from the batting to his exit, the achievement the crane phase grants or withholds, Jospar at the
// lever, and a retry from the checkpoint before the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/bosses/captain/BossFight_MINIBOSS00_CAPTAIN.h"
#include "game/bosses/captain/CharacterState_CAPTAIN.h"
#include "game/bosses/captain/CharacterState_JOSPAR.h"
#include "game/bosses/captain/CharacterStats_CAPTAIN.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/CharacterAttack_CHARGED.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/platform/Achievements.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/core/states/GameState_LEVELCOMPLETE.h"
#include "game/devtools/PlayerView.h"
#include "game/fx/ParryFX.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/items/devices/CrateCrane.h"
#include "game/items/devices/SwitchItem_CrateCrane.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"
#include "support/EngineFixture.h"
#include "support/HeldKey.h"
#include "support/LevelTestHelpers.h"
#include "support/ScriptedPad.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace {

using Fight = zot::BossFight_MINIBOSS00_CAPTAIN;
using zot::CharacterState_HITTED_ENEMY;

class CaptainTestLevel : public test::BossTestLevelFixture {
protected:
    void Load() {
        LoadBossLevel("LVL_CAPTAINTEST");
        Bind();
    }
    void Bind() {
        BindBossLevel();
        FindFight("MINIBOSS00_CAPTAIN", fight);
        captain = fight->characterCaptain.Get();
        jospar = fight->characterJospar.Get();
        ASSERT_TRUE(captain && jospar);
    }
    // The heavy hero walks in until the fight begins, and the tutorial card it opens is closed.
    bool WalkIntoTheFight() {
        for (int i = 0; i < 600 && !fight->isRunning(); ++i) {
            quabPad->state().moveVector = {1, 0, 0};
            Step();
        }
        CloseTheCard();
        return fight->isRunning();
    }
    // Each of the first two phases opens a tutorial card that holds the game until a key closes it.
    void CloseTheCard() {
        test::HoldKey(true);
        for (int i = 0; i < 1200 && !eng::World::FindAll<zot::HUDTutorialSplash>().empty(); ++i) Step();
        test::HoldKey(false);
        Step();
    }
    std::string Current() const { return test::CurrentLogicItemName(); }
    // The captain with his stick in hand.
    void ArmTheCaptain() {
        zot::PickableItem* stick = fight->itemStick.Get();
        ASSERT_NE(stick, nullptr);
        if (stick->IsPickedBy(captain)) return;
        stick->SetPickable(captain);
        ASSERT_TRUE(captain->interactions->PutInHand(stick));
    }
    template <class T>
    T* AttackOf(zot::Character* attacker) {
        eng::GameObject* holder = eng::GameObject::Create("Extra", attacker->attacks->transform());
        auto* attack = holder->AddComponent<T>();
        attack->Initialize(attacker->attacks.Get());
        return attack;
    }
    // Knocks the captain out, the way his last charged blow does.
    void KnockOut() {
        captain->stats->health = 0.0f;
        auto* s = captain->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        ASSERT_NE(s, nullptr);
        s->AddPushForce({0, 0.3f, 0}, -1.0f);
    }
    bool Achieved() const {
        const auto& r = zot::Achievements::unlockRequests();
        return std::find(r.begin(), r.end(), Fight::ACHIEVEMENT) != r.end();
    }

    Fight* fight = nullptr;
    zot::Character* captain = nullptr;
    zot::Character* jospar = nullptr;
};

TEST_F(CaptainTestLevel, HisStickParriesEverythingButChargedBlows) {
    Load();
    auto* plain = AttackOf<zot::CharacterAttack>(quab);
    auto* charged = AttackOf<zot::CharacterAttack_CHARGED>(quab);
    auto* stats = dynamic_cast<zot::CharacterStats_CAPTAIN*>(captain->stats.Get());
    ASSERT_NE(stats, nullptr);

    EXPECT_FLOAT_EQ(stats->FilterAttackDamage(plain, nullptr, 30.0f), 30.0f) << "unarmed he takes any blow";
    ArmTheCaptain();
    struct Case {
        zot::CharacterAttack* attack;
        float damage, expected;
    };
    for (const Case& c : {Case{charged, 3, 5}, Case{charged, 12, 12}, Case{charged, 40, 25}, Case{plain, 30, 0}})
        EXPECT_FLOAT_EQ(stats->FilterAttackDamage(c.attack, nullptr, c.damage), c.expected) << c.damage;
    auto* hit = dynamic_cast<zot::CharacterState_HITTED_CAPTAIN*>(captain->currentState());
    ASSERT_NE(hit, nullptr) << "a parried blow still rocks him";
    EXPECT_NE(dynamic_cast<CharacterState_HITTED_ENEMY::HitParry*>(hit->currentHit()), nullptr);
    Step(2);
    EXPECT_FALSE(eng::World::FindAll<zot::ParryFX>().empty()) << "the parry flashes at the blow";
}

TEST_F(CaptainTestLevel, KnockedDownInTheMiddleOfHisSwingHeLetsTheBallFallAgain) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    // Jospar throws him the ball, and he holds it up in the air for his swing.
    auto holding = [&] {
        auto* bat = dynamic_cast<zot::CharacterState_BLOCK_CAPTAIN*>(captain->currentState());
        zot::PickableItem* ball = fight->itemThrow.Get();
        return bat && ball && ball->rigidBody() && ball->rigidBody()->isKinematic() &&
               bat->currentBlock()->state() == zot::CharacterState_BLOCK_CAPTAIN::BlockType::STATE::INTRO;
    };
    for (int i = 0; i < 1800 && !holding(); ++i) Step();
    ASSERT_TRUE(holding());
    eng::Ref<zot::PickableItem> ball(fight->itemThrow.Get());

    KnockOut();
    Step(60);
    // It falls on as it came and lands (or leaves the play area and is gone).
    ASSERT_TRUE(ball == nullptr || !ball->rigidBody()->isKinematic());
    for (int i = 0; i < 240 && ball != nullptr && ball->state == zot::PickableItem::STATE::DROPPING; ++i) Step();
    EXPECT_TRUE(ball == nullptr || ball->state != zot::PickableItem::STATE::DROPPING) << "it hangs in the air";
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(CaptainTestLevel, APlayerWhoKeepsHittingPlainIsToldToCharge) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    ArmTheCaptain();
    auto* stats = dynamic_cast<zot::CharacterStats_CAPTAIN*>(captain->stats.Get());
    auto* plain = AttackOf<zot::CharacterAttack>(quab);
    auto* henchmanBlow = AttackOf<zot::CharacterAttack>(jospar);
    for (int i = 0; i < 5; ++i) stats->FilterAttackDamage(henchmanBlow, nullptr, 10.0f);
    EXPECT_EQ(stats->_standardHitsCounter, 0) << "the computer's blows do not count";
    for (int i = 0; i < 3; ++i) stats->FilterAttackDamage(plain, nullptr, 10.0f);
    EXPECT_FALSE(stats->_chargedAttackHintShowed);
    stats->FilterAttackDamage(plain, nullptr, 10.0f);
    EXPECT_TRUE(stats->_chargedAttackHintShowed) << "the fourth parried blow brings the hint";
    EXPECT_EQ(stats->_standardHitsCounter, -2) << "the next one comes six blows later";
    stats->FilterAttackDamage(AttackOf<zot::CharacterAttack_CHARGED>(quab), nullptr, 10.0f);
    EXPECT_FALSE(stats->_chargedAttackHintShowed) << "a charged blow answers the hint";
}

TEST_F(CaptainTestLevel, AChargedBlowKnocksHimDownWhileFitAndPushesHimWhenWorn) {
    Load();
    ArmTheCaptain();
    auto* charged = AttackOf<zot::CharacterAttack_CHARGED>(quab);
    struct Case {
        float hpPercent;
        bool fallAndStandUp;
    };
    for (const Case& c : {Case{100, true}, Case{76, true}, Case{75, false}, Case{20, false}}) {
        captain->stats->health = captain->stats->maxHealth * c.hpPercent / 100.0f;
        auto* hit = dynamic_cast<zot::CharacterState_HITTED_CAPTAIN*>(
            captain->stateMachine->ChangeState<zot::CharacterState_HITTED>());
        ASSERT_NE(hit, nullptr);
        hit->SelectAnimationByAttack(charged);
        auto* push = dynamic_cast<CharacterState_HITTED_ENEMY::HitPush*>(hit->currentHit());
        EXPECT_EQ(dynamic_cast<CharacterState_HITTED_ENEMY::HitFallAndStandup*>(hit->currentHit()) != nullptr,
                  c.fallAndStandUp)
            << c.hpPercent;
        if (!c.fallAndStandUp) {
            ASSERT_NE(push, nullptr) << c.hpPercent;
            EXPECT_FLOAT_EQ(push->pushSpeed, 20.666f);
        }
    }
}

TEST_F(CaptainTestLevel, KnockedOutHeLiesTwentySecondsUnliftableAndNeverDies) {
    Load();
    KnockOut();
    auto* s = dynamic_cast<zot::CharacterState_STUNNED_CAPTAIN*>(captain->currentState());
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->stunnedTime(), 20.0f);
    EXPECT_EQ(s->GoingToDie(), s);
    EXPECT_FALSE(s->goingToDie());
    Step(240);
    EXPECT_EQ(captain->currentState(), s) << "still down after four seconds";
    EXPECT_FALSE(s->hasPickCollider());
    EXPECT_FALSE(captain->gameObject()->GetComponent<eng::CapsuleCollider>()->enabled()) << "nothing to lift";
}

// The count of enemies lying down decides whether the next blow may stun: a level left with the captain
// down (a retry, a level change) must not leave him counted.
TEST_F(CaptainTestLevel, ALevelLeftWithTheCaptainDownLeavesNobodyCountedAsLyingDown) {
    const int before = zot::CharacterState_STUNNED_ENEMY::currentStunnedEnemies;
    Load();
    KnockOut();
    Step();
    EXPECT_EQ(zot::CharacterState_STUNNED_ENEMY::currentStunnedEnemies, before + 1);
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CAPTAINTEST"));
    Step(2);
    EXPECT_EQ(zot::CharacterState_STUNNED_ENEMY::currentStunnedEnemies, before);
}

TEST_F(CaptainTestLevel, FromTheBatToTheCaptainsExitWithTheAchievement) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_EQ(zot::LevelLogic::currentCheckpoint, "TR_CAPTAIN");
    EXPECT_EQ(fight->currentPhaseID(), 0);
    EXPECT_EQ(fight->bar()->pieces().size(), 3u);
    EXPECT_FALSE(captain->stats->showHPBar);
    EXPECT_TRUE(jospar->stats->isInvulnerable()) << "Jospar cannot be hurt while he feeds the captain";

    KnockOut();
    Step(90);
    EXPECT_EQ(fight->currentPhaseID(), 0) << "the crane comes 1.666 s after the knock-down";
    Step(15);
    ASSERT_EQ(fight->currentPhaseID(), 1);
    EXPECT_FALSE(jospar->stats->isInvulnerable());
    Step(110);  // the batting card comes a little after the crane
    CloseTheCard();

    // A landing of the crane brings a new stick and ball, and a power-up once a hero is hurt.
    for (eng::Ref<zot::PickableItem>* item : {&fight->itemStick, &fight->itemThrow})
        if (zot::PickableItem* p = item->Get()) eng::DestroyImmediate(p->gameObject());
    quab->stats->health = quab->stats->maxHealth * 0.4f;
    fight->crane->OnHit.Raise();
    EXPECT_NE(fight->itemStick, nullptr);
    EXPECT_NE(fight->itemThrow, nullptr);
    EXPECT_EQ(eng::World::FindAll<zot::PickableItem>().size() >= 3u, true) << "stick, ball and a power-up";

    // A crane hit on a computer-driven character does not count against the achievement.
    fight->crane->OnHitCharacter.Raise(jospar);
    jospar->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    Step(2);
    ASSERT_EQ(fight->currentPhaseID(), 2);
    EXPECT_TRUE(Achieved());
    EXPECT_NE(dynamic_cast<zot::CharacterState_CUTSCENE*>(quab->currentState()), nullptr);

    for (int i = 0; i < 1800 && fight->isRunning(); ++i) Step();
    EXPECT_FALSE(fight->isRunning()) << "the captain reaches his way out";
    Step(60);
    EXPECT_EQ(Current(), "TR_END");
    EXPECT_TRUE(zot::Game::instance()->IsState<zot::GameState_LEVELCOMPLETE>());
}

// At the crane the lever is Jospar's: the captain's own play, on his feet again while Jospar is off it, is
// refused it (nothing would let him go again, and Jospar never get back to it). Put at it all the same,
// when Jospar falls with a hero knocked out: the captain lets the lever go and sets off on his way out, and
// the hero held for it is up.
TEST_F(CaptainTestLevel, AtTheExitTheCaptainLetsTheLeverGoAndAKnockedOutHeroIsUp) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    KnockOut();
    Step(105);
    ASSERT_EQ(fight->currentPhaseID(), 1);
    zot::SwitchItem_CrateCrane* lever = fight->craneSwitch.Get();
    ASSERT_NE(lever, nullptr);
    jospar->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    ASSERT_FALSE(lever->IsInteracting());
    captain->stats->health = captain->stats->maxHealth;
    captain->stateMachine->ChangeState<zot::CharacterState_IDLE>();  // up from the knock-down
    Step(5);
    EXPECT_FALSE(lever->CanInteract(captain));
    EXPECT_TRUE(lever->CanInteract(jospar));
    // Jospar is held off while the captain is put at it: one who reaches the lever another holds is turned away.
    jospar->stateMachine->ChangeState<zot::CharacterState_CUTSCENE>();
    auto* use = captain->stateMachine->ChangeState<zot::CharacterState_INTERACT>();
    ASSERT_NE(use, nullptr);
    use->SetInteractiveItem(lever);
    for (int i = 0; i < 400 && lever->user() != captain; ++i) Step();
    ASSERT_EQ(lever->user(), captain);
    orvanel->stats->health = 0.0f;
    ASSERT_NE(orvanel->stateMachine->ChangeState<zot::CharacterState_STUNNED_PLAYER>(), nullptr);
    Step(30);

    jospar->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    Step(2);
    ASSERT_EQ(fight->currentPhaseID(), 2);
    auto* exit = dynamic_cast<Fight::Phase3*>(fight->currentPhase());
    ASSERT_NE(exit, nullptr);
    Step(60);
    EXPECT_FALSE(lever->IsInteracting());
    EXPECT_EQ(dynamic_cast<zot::CharacterState_INTERACT*>(captain->currentState()), nullptr)
        << "the captain is still in " << eng::Registry::TypeName(*captain->currentState());
    EXPECT_EQ(exit->_state, Fight::Phase3::STATE::MOVE_CAPTAIN_TO_CUTSCENE_POINT) << "he is on his way out";
    EXPECT_GT(orvanel->stats->health, 0.0f) << "a hero does not stand up from the exit with no health";
}

TEST_F(CaptainTestLevel, ACraneHitOnAPlayerCostsTheAchievement) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    KnockOut();
    Step(105);
    ASSERT_EQ(fight->currentPhaseID(), 1);
    fight->crane->OnHitCharacter.Raise(quab);
    jospar->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    Step(2);
    ASSERT_EQ(fight->currentPhaseID(), 2);
    EXPECT_FALSE(Achieved());
}

// Jospar may fall while henchmen of the batting still stand: they must not go on beating the heroes
// held still for the captain's exit, nor outlive the fight.
TEST_F(CaptainTestLevel, HenchmenStillStandingWhenJosparFallsLeaveTheFight) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    fight->SpawnHenchman();
    ASSERT_FALSE(fight->_henchmens.empty());
    zot::Character* henchman = fight->_henchmens.front().Get();
    KnockOut();
    Step(105);
    ASSERT_EQ(fight->currentPhaseID(), 1);
    ASSERT_TRUE(henchman->gameObject()->activeInHierarchy()) << "he fights on at the crane";
    jospar->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    Step(2);
    ASSERT_EQ(fight->currentPhaseID(), 2);
    EXPECT_FALSE(henchman->gameObject()->activeInHierarchy());
    EXPECT_TRUE(fight->_henchmens.empty());
}

TEST_F(CaptainTestLevel, AtTheCraneAStickLyingOutOfReachGoesAndTheNextLandingBringsOne) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    KnockOut();
    Step(105);
    ASSERT_EQ(fight->currentPhaseID(), 1);
    fight->crane->OnHit.Raise();
    zot::PickableItem* stick = fight->itemStick.Get();
    ASSERT_NE(stick, nullptr);
    eng::RigidBody* body = stick->gameObject()->GetComponent<eng::RigidBody>();
    auto lay = [&](eng::Vec3 at) {
        stick->transform()->SetPosition(at);
        if (body) body->SetVelocity({0, 0, 0});
        stick->SetDefault();  // come to rest there
    };
    lay({-4.0f, 0.2f, 0.0f});
    Step(3);
    ASSERT_NE(fight->itemStick, nullptr) << "a stick in sight stays";
    // Flung past the edge of the screen, beyond where the camera lets the heroes go.
    const float beyond = zot::CameraServices::GetCameraBorderMaxX() + 3.0f;
    ASSERT_LT(beyond, 19.0f) << "still on the floor";
    lay({beyond, 0.2f, 0.0f});
    Step(3);
    EXPECT_EQ(fight->itemStick, nullptr);
    fight->crane->OnHit.Raise();
    ASSERT_NE(fight->itemStick, nullptr);

    // Flung up onto the scenery in sight, where a hero beneath it keeps it within his grab (pickable) but
    // never gets it: it is given its moment to fall off, then goes too. (Time stands still while the
    // phase's card is up.)
    Step(120);
    CloseTheCard();
    if (!fight->itemStick) fight->crane->OnHit.Raise();
    stick = fight->itemStick.Get();
    ASSERT_NE(stick, nullptr);
    body = stick->gameObject()->GetComponent<eng::RigidBody>();
    if (body) body->SetKinematic(true);  // held up there as the scenery would hold it
    lay({-4.0f, 3.1f, 0.0f});
    orvanel->transform()->SetPosition({-4.0f, 0.0f, 0.0f});
    lm->pickablesManager()->AddCandidateBind(orvanel, stick);
    stick->SetPickable(orvanel);
    const eng::Ref<zot::PickableItem> aloft(stick);
    Step(30);
    ASSERT_NE(aloft, nullptr) << "a moment up there";
    EXPECT_EQ(fight->itemStick, aloft);
    Step(60);
    // The crane may land again meanwhile and bring the next stick; the one up there is gone all the same.
    EXPECT_EQ(aloft, nullptr);
    fight->crane->OnHit.Raise();
    EXPECT_NE(fight->itemStick, nullptr);
}

// At the crane the driver answers a captain on his feet at a hero's elbow before anything else, as the view
// shows them. A hero whose last steps went up the street still faces that way, and his blow then is the back
// jab, which lands behind him and never on the captain beside him: the driver turns him along the street
// first, and strikes once he faces the captain. A hero who took the lever lets it go first of all.
TEST_F(CaptainTestLevel, AtTheCraneTheDriverTurnsAHeroToTheCaptainAndLetsTheLeverGo) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    KnockOut();
    Step(105);
    ASSERT_EQ(fight->currentPhaseID(), 1);
    std::unique_ptr<playthrough::PlaythroughStrategy> strategy;
    for (const auto& make : playthrough::RegisteredStrategies())
        if (auto made = make(); made->name() == "captain crane") strategy = std::move(made);
    ASSERT_NE(strategy, nullptr);
    zot::CharacterCommander_CPU::ToggleInput(captain, false);
    captain->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    const eng::Vec3 at = quab->GetPosition();
    captain->transform()->SetPosition(at + eng::Vec3{1.0f, 0, 0});
    // The keys the driver gives the heavy hero on a frame a strike is pressed on.
    long frame = 0;
    bool atTheLever = false;
    auto decide = [&] {
        zot::PlayerView view = zot::PlayerView::Read();
        if (atTheLever)
            for (zot::PlayerView::Figure& f : view.figures)
                if (f.id == quab->InstanceId()) f.working = "CraneLever";
        playthrough::Situation s;
        s.frame = frame;
        s.gameState = "BEATEMUP";
        s.view = &view;
        const playthrough::Fighter hero{"QUAB", quab->GetPosition(), "", 120.0f, 120.0f, 1.0f};
        s.heroes = {hero};
        const playthrough::Seat seat{0, hero};
        s.seats = {seat};
        strategy->Observe(s);
        EXPECT_TRUE(strategy->Applies(s) && strategy->TakesSeat(s, seat));
        playthrough::Rng rng;
        playthrough::Keys keys;
        strategy->Decide(s, seat, rng, keys);
        frame += 8;
        return keys;
    };
    struct Case {
        eng::Vec3 way;
        bool strikes;
    };
    for (const Case& k : {Case{{0.2f, 0, 1.0f}, false}, Case{{0.2f, 0, -1.0f}, false}, Case{{1.0f, 0, 0}, true}}) {
        SCOPED_TRACE(std::to_string(k.way.z));
        quab->SetDirection(k.way.Normalized());
        const playthrough::Keys keys = decide();
        EXPECT_EQ(keys.attack0, k.strikes);
        EXPECT_EQ(keys.x > 0.0f, !k.strikes) << "a touch of the stick towards the captain";
    }
    // A blow beside the crane lever with Jospar off it takes the lever, and while a hero holds it no landing
    // brings a stick: the hero the view shows at the lever lets it go with the grab button, before anything
    // else.
    atTheLever = true;
    const playthrough::Keys keys = decide();
    EXPECT_TRUE(keys.grab && !keys.attack0);
    // The lever takes over a hero's buttons and leaves him in his own states: pushing the stick at it, he
    // walks on the spot. The view shows him its user, and he lets it go all the same.
    atTheLever = false;
    zot::SwitchItem_CrateCrane* lever = fight->craneSwitch.Get();
    ASSERT_NE(lever, nullptr);
    lever->EndCharacterInteraction();
    lever->BeginCharacterInteraction(quab);
    ASSERT_EQ(lever->user(), quab);
    const playthrough::Keys walking = decide();
    EXPECT_TRUE(walking.grab && !walking.attack0);
}

TEST_F(CaptainTestLevel, AHeroTheCraneKnocksOutStaysOnTheGround) {
    Load();
    // The crane hangs over him as it comes down: its push on him points up.
    quab->stats->health = 1.0f;
    quab->currentState()->ProcessHit(fight->crane.Get(), {0.5f, 3.0f, 0}, zot::DamagerHitType::HEAVY);
    float highest = 0.0f;
    for (int i = 0; i < 240; ++i) {
        Step();
        highest = std::max(highest, quab->GetPosition().y);
    }
    EXPECT_NE(dynamic_cast<zot::CharacterState_STUNNED*>(quab->currentState()), nullptr) << "knocked out";
    EXPECT_LT(highest, 0.1f) << "his partner reaches him where he lies";
}

TEST_F(CaptainTestLevel, AtTheLeverOnlyABattedBallFinishesJospar) {
    Load();
    auto* at = jospar->stateMachine->ChangeState<zot::CharacterState_INTERACT>();
    auto* lever = dynamic_cast<zot::CharacterState_INTERACT_JOSPAR*>(at);
    ASSERT_NE(lever, nullptr);
    lever->SetInteractiveItem(fight->craneSwitch.Get());
    eng::GameObject* go = eng::Instantiate(fight->itemThrowTemplate.Get(), jospar->GetPosition(), {});
    auto* ball = go->GetComponent<zot::PickableItem>();
    ball->state = zot::PickableItem::STATE::DROPPING;
    const float hp = jospar->stats->health;

    lever->ProcessHit(ball, {1, 0, 0}, zot::DamagerHitType::HEAVY);
    EXPECT_EQ(jospar->currentState(), lever) << "a plain throw bounces off him";
    EXPECT_FLOAT_EQ(jospar->stats->health, hp);

    ball->bouncedBack = true;
    lever->ProcessHit(ball, {1, 0, 0}, zot::DamagerHitType::HEAVY);
    EXPECT_NE(dynamic_cast<zot::CharacterState_DEAD_JOSPAR*>(jospar->currentState()), nullptr);
    EXPECT_LT(jospar->stats->health, hp);
}

TEST_F(CaptainTestLevel, ARetryAfterAGameOverBeginsAtTheCheckpointBeforeTheFight) {
    Load();
    ASSERT_TRUE(WalkIntoTheFight());
    KnockOut();
    Step(105);
    ASSERT_EQ(fight->currentPhaseID(), 1);
    quab->stats->health = 0.0f;
    lm->orvanel->stats->health = 0.0f;
    zot::Game* game = zot::Game::instance();
    for (int i = 0; i < 900 && !game->IsState<zot::GameState_GAMEOVER>(); ++i) Step();
    ASSERT_TRUE(game->IsState<zot::GameState_GAMEOVER>());
    game->Restart();
    Step(2);

    Bind();
    EXPECT_EQ(Current(), "TR_CAPTAIN") << "the level resumes at the checkpoint before the fight";
    ASSERT_TRUE(WalkIntoTheFight());
    EXPECT_EQ(fight->currentPhaseID(), 0) << "and the fight begins again with the batting";
    EXPECT_FLOAT_EQ(captain->stats->currentHPPercentage(), 100.0f);
}

}  // namespace
