// The crate crane of the captain test level and its lever: the hook must be raised before it moves, the
// stick steers it inside its rectangle with the shadow on the floor, a slam comes down, tells the floor hit
// and rises again by itself, a crane that is no damager does not slam, and the lever reads only a clear
// push of the stick and lets go on grab, and a hero who punched his way onto the lever steers it with his
// own buttons and gets off it again; one who takes it from a hero knocked off it keeps it. It takes one
// operator at a time (one who reaches it after another took it is turned away), ends the use of an enemy
// it let go on a pause, and one who stood in its area while it refused him has it near once it takes him.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/items/devices/CrateCrane.h"
#include "game/items/devices/SwitchItem_CrateCrane.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/props/Placement.h"
#include "support/EngineFixture.h"
#include "support/ScriptedPad.h"

namespace {

using zot::CrateCrane;

class CrateCraneTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_CAPTAINTEST"));
        Step();
        crane = eng::World::FindByName("Crane")->GetComponent<CrateCrane>();
        lever = eng::World::FindByName("CraneLever")->GetComponent<zot::SwitchItem_CrateCrane>();
        shadow = eng::World::FindByName("CraneShadow");
        ASSERT_TRUE(crane && lever && shadow);
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    void Raise() {
        crane->TakeHook();
        Seconds(3.1f);
        ASSERT_TRUE(crane->canMove);
        ASSERT_FLOAT_EQ(crane->GetPosition().y, crane->takeHeight);
    }

    // Jospar on his own, his AI's input off, with the captain's fight kept out of it (its opening would
    // hold the heroes).
    zot::Character* JosparOutOfTheFight() {
        for (const char* name : {"TR_START", "TR_CAPTAIN", "BF_CAPTAIN", "MINIBOSS00_CAPTAIN", "Captain"})
            if (eng::GameObject* go = eng::World::FindByName(name)) go->SetActive(false);
        eng::GameObject* go = eng::World::FindByName("Jospar");
        zot::Character* jospar = go ? go->GetComponent<zot::Character>() : nullptr;
        if (jospar) zot::CharacterCommander_CPU::ToggleInput(jospar, false);
        return jospar;
    }

    CrateCrane* crane = nullptr;
    zot::SwitchItem_CrateCrane* lever = nullptr;
    eng::GameObject* shadow = nullptr;
};

TEST_F(CrateCraneTest, RaisedItSteersInsideItsRectangleWithItsShadowOnTheFloor) {
    crane->Move({1, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(crane->GetPosition().x, 0.0f) << "a lowered hook does not move";
    crane->LeaveHook();
    crane->AttackHook();
    Step();
    EXPECT_FALSE(crane->_leaving) << "nor lowers or slams before its first raise";

    Raise();
    for (int i = 0; i < 600; ++i) {
        crane->Move({1, 0, 1});
        Step();
    }
    EXPECT_FLOAT_EQ(crane->GetPosition().x, 10.0f) << "held at the rectangle's corner";
    EXPECT_FLOAT_EQ(crane->GetPosition().z, 3.5f);
    const eng::Vec3 s = shadow->transform()->position();
    EXPECT_FLOAT_EQ(s.x, 10.0f);
    EXPECT_FLOAT_EQ(s.y, crane->leaveHeight);
}

TEST_F(CrateCraneTest, ASlamHitsTheFloorOnceAndRisesAgain) {
    Raise();
    int floorHits = 0;
    crane->OnHit.Add([&] { ++floorHits; });
    crane->AttackHook();
    crane->AttackHook();  // a second press during the slam is ignored
    Seconds(0.35f);
    EXPECT_EQ(floorHits, 1);
    EXPECT_FLOAT_EQ(crane->GetPosition().y, crane->leaveHeight);
    EXPECT_FALSE(crane->canMove);
    Seconds(3.5f);
    EXPECT_EQ(floorHits, 1);
    EXPECT_TRUE(crane->canMove) << "the slam raises the hook by itself";
    EXPECT_FLOAT_EQ(crane->GetPosition().y, crane->takeHeight);

    crane->isDamager = false;
    crane->AttackHook();
    Seconds(0.5f);
    EXPECT_EQ(floorHits, 1) << "a crane that is no damager never slams";
    EXPECT_FLOAT_EQ(crane->GetPosition().y, crane->takeHeight);
}

// Switched off halfway up or halfway down, the crane is put at the height it was going to and is raised
// and lowered as before once it is back.
TEST_F(CrateCraneTest, ACraneSwitchedOffMidMoveStillRisesAndLowersAfterwards) {
    crane->TakeHook();
    Seconds(2.0f);  // the grip, then half the rise
    ASSERT_GT(crane->GetPosition().y, crane->leaveHeight);
    ASSERT_LT(crane->GetPosition().y, crane->takeHeight);
    crane->gameObject()->SetActive(false);
    Seconds(1.5f);
    crane->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(crane->GetPosition().y, crane->takeHeight);
    EXPECT_TRUE(crane->canMove);

    crane->LeaveHook();
    Seconds(0.5f);  // half the lowering
    ASSERT_LT(crane->GetPosition().y, crane->takeHeight);
    crane->gameObject()->SetActive(false);
    Seconds(1.5f);
    crane->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(crane->GetPosition().y, crane->leaveHeight);
    crane->TakeHook();
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(crane->GetPosition().y, crane->takeHeight) << "raised again";
}

TEST_F(CrateCraneTest, TheSlamHitsTheHeroBelowButNotAnEnemy) {
    zot::LevelManager* lm = zot::LevelManager::instance();
    zot::Character* quab = lm->quab.Get();
    zot::Character* jospar = eng::World::FindByName("Jospar")->GetComponent<zot::Character>();
    jospar->transform()->SetPosition(quab->GetPosition() + eng::Vec3{0.6f, 0, 0});
    lm->orvanel->transform()->SetPosition(quab->GetPosition() + eng::Vec3{-6, 0, 0});
    Raise();
    const eng::Vec3 q = quab->GetPosition();
    crane->transform()->SetPosition({q.x, crane->takeHeight, q.z});
    std::vector<zot::Character*> hit;
    crane->OnHitCharacter.Add([&](zot::Character* c) { hit.push_back(c); });
    const float hp = quab->stats->health;
    crane->AttackHook();
    Seconds(0.5f);
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_EQ(hit[0], quab);
    EXPECT_LT(quab->stats->health, hp);
}

TEST_F(CrateCraneTest, TheLeverReadsAClearPushAndLetsGoOnGrab) {
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    lever->BeginCharacterInteraction(quab);
    EXPECT_TRUE(lever->IsInteracting());
    EXPECT_FALSE(zot::LevelManager::instance()->canPlayerJoinOrLeave) << "nobody joins while a hero steers";
    Seconds(3.1f);
    ASSERT_TRUE(crane->canMove) << "taking the lever raises the hook";

    struct Case {
        eng::Vec3 stick;
        bool moves;
    };
    for (const Case& c : {Case{{0.4f, 0, 0.4f}, false}, Case{{0.6f, 0, 0.9f}, true}, Case{{0.1f, 0, -0.7f}, true}}) {
        const eng::Vec3 before = crane->GetPosition();
        zot::InputState in;
        in.moveVector = c.stick;
        lever->ProcessMoveInput(quab, &in);
        Step();
        EXPECT_EQ((crane->GetPosition() - before).Length() > 0.0f, c.moves) << c.stick.x << "," << c.stick.z;
    }

    zot::InputState grab;
    grab.grab = zot::InputState::ButtonState::DOWN;
    lever->ProcessMoveInput(quab, &grab);
    Seconds(0.2f);
    EXPECT_FALSE(lever->IsInteracting()) << "free again a tenth of a second after grab";
    EXPECT_TRUE(zot::LevelManager::instance()->canPlayerJoinOrLeave);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(crane->GetPosition().y, crane->leaveHeight) << "and the hook is lowered";
}

// A hero knocked off the lever frees it at once, and his exit ends a tenth of a second later: Jospar, who
// takes it in between, keeps it when that exit ends, and the hook comes to him once it is down again.
TEST_F(CrateCraneTest, JosparTakingTheLeverFromAKnockedOffHeroKeepsItAndGetsTheHook) {
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* jospar = JosparOutOfTheFight();
    ASSERT_NE(jospar, nullptr);
    lever->BeginCharacterInteraction(quab);
    Seconds(3.1f);
    ASSERT_TRUE(crane->canMove);

    zot::PickableItem* rock = eng::GameObject::Create("Rock")->AddComponent<zot::PickableItem>();
    lever->DelegateProcessHit(quab, rock, {1, 0, 0}, zot::DamagerHitType::HEAVY);
    ASSERT_FALSE(lever->IsInteracting()) << "free at once";
    ASSERT_TRUE(lever->CanInteract(jospar));
    lever->BeginCharacterInteraction(jospar);
    Seconds(0.2f);
    EXPECT_EQ(lever->user(), jospar) << "the hero's exit leaves him the lever";
    EXPECT_FALSE(zot::CharacterState_INTERACT::ButtonsTaken(*quab->stateMachine));
    Seconds(2.0f / crane->speedLeave + 1.0f + 3.2f);  // the hook down, then up again for him
    EXPECT_EQ(lever->user(), jospar);
    EXPECT_TRUE(crane->canMove) << "the hook is his";
}

// A hero's own states, not the lever's input call: a punch beside the lever takes it, his stick then
// steers the crane, and grab, as the prompt asks, lets it go and gives him back his moves; a blow on him
// at the lever knocks him off it and lands. (The captain's fight is kept out of it: it would hold the
// heroes in its opening.)
TEST_F(CrateCraneTest, AHeroWhoTookTheLeverSteersWithHisStickAndLeavesOnGrabOrWhenHit) {
    using BS = zot::InputState::ButtonState;
    for (const char* name : {"TR_START", "TR_CAPTAIN", "BF_CAPTAIN", "MINIBOSS00_CAPTAIN", "Captain", "Jospar"})
        if (eng::GameObject* go = eng::World::FindByName(name)) go->SetActive(false);
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    // The lever stands past the view of the level's start, which would hold him back.
    if (auto* clamp = quab->gameObject()->GetComponent<zot::ClampInCameraArea>()) clamp->SetEnabled(false);
    quab->SetCommander<zot::CharacterCommander_PLAYER>();
    test::Pad* pad = test::PlugPad(quab);
    auto press = [&](auto field) {
        pad->state() = zot::InputState{};
        pad->state().*field = BS::DOWN;
        Step();
        pad->state() = zot::InputState{};
    };
    auto atLever = [&] {
        auto* s = dynamic_cast<zot::CharacterState_INTERACT*>(quab->currentState());
        return s && s->interacted();
    };
    const eng::Vec3 point = lever->GetNearestInteractionPoint(lever->transform()->position());
    for (const bool byBlow : {false, true}) {
        SCOPED_TRACE(byBlow ? "knocked off" : "let go with grab");
        quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        quab->transform()->SetPosition(point + eng::Vec3{-0.5f, 0, 0});
        Step(3);
        ASSERT_TRUE(dynamic_cast<zot::CharacterState_IDLE*>(quab->currentState()));
        press(&zot::InputState::attack0);
        for (int i = 0; i < 120 && !atLever(); ++i) Step();
        ASSERT_TRUE(atLever()) << "the punch took the lever";
        ASSERT_EQ(lever->user(), quab);
        Seconds(3.1f);
        ASSERT_TRUE(crane->canMove);
        const eng::Vec3 before = crane->GetPosition();
        for (int i = 0; i < 30; ++i) {
            pad->state().moveVector = {1, 0, 0};
            Step();
        }
        pad->state() = zot::InputState{};
        EXPECT_GT(crane->GetPosition().x, before.x) << "his stick moves the crane";
        EXPECT_TRUE(atLever());

        const float hp = quab->stats->health;
        if (byBlow) {
            zot::PickableItem* rock = eng::GameObject::Create("Rock")->AddComponent<zot::PickableItem>();
            rock->transform()->SetPosition(quab->GetPosition());
            rock->state = zot::PickableItem::STATE::DROPPING;  // thrown at him
            quab->commander->ProcessHit(rock, {1, 0, 0}, zot::DamagerHitType::HEAVY);
            EXPECT_LT(quab->stats->health, hp) << "the blow lands";
        } else {
            press(&zot::InputState::grab);
        }
        Seconds(0.5f);
        EXPECT_FALSE(dynamic_cast<zot::CharacterState_INTERACT*>(quab->currentState())) << "off the lever";
        EXPECT_FALSE(lever->IsInteracting());
        EXPECT_FALSE(zot::CharacterState_INTERACT::ButtonsTaken(*quab->stateMachine)) << "his buttons are his again";
        EXPECT_TRUE(zot::LevelManager::instance()->canPlayerJoinOrLeave);
        for (int i = 0; i < 240 && !dynamic_cast<zot::CharacterState_IDLE*>(quab->currentState()); ++i) Step();
        EXPECT_TRUE(dynamic_cast<zot::CharacterState_IDLE*>(quab->currentState()));
        Seconds(1.5f);  // the hook down again before the next operator
    }
}

// Standing in the lever's area when it would not take him (closed to the computer, or another at it), a
// character has it near once it does, without stepping out and in again: Jospar, stunned onto the lever's
// point before the crane phase opened it to him, stood beside it for good.
TEST_F(CrateCraneTest, OneStandingInTheAreaWhenTheLeverRefusedHimHasItNearOnceItTakesHim) {
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* jospar = JosparOutOfTheFight();
    ASSERT_TRUE(quab && jospar);
    const eng::Vec3 point = lever->GetNearestInteractionPoint(lever->transform()->position());
    auto nearOf = [](zot::Character* c) {
        zot::InteractiveItem* item = nullptr;
        c->interactions->HaveISomeInteractiveItemAround(item);
        return item;
    };
    for (const bool inUse : {false, true}) {
        SCOPED_TRACE(inUse ? "the lever in use" : "closed to the computer");
        lever->AiInteraction = inUse;
        if (inUse) lever->BeginCharacterInteraction(quab);
        jospar->transform()->SetPosition(point + eng::Vec3{5, 0, 0});
        Step(3);
        jospar->transform()->SetPosition(point);
        Step(3);
        ASSERT_FALSE(lever->CanInteract(jospar));
        EXPECT_EQ(nearOf(jospar), nullptr);
        if (inUse) lever->EndCharacterInteraction();
        else lever->AiInteraction = true;
        Step(3);
        EXPECT_EQ(nearOf(jospar), lever) << "he stands beside a free lever that takes him";
        Seconds(1.5f);
    }
}

// One operator at a time, also while the lever is closed to the computer (as in the captain's batting):
// a second hero taken on beside the first got no buttons and stood at it for good.
TEST_F(CrateCraneTest, TheLeverTakesNoSecondOperatorWhileOneSteers) {
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* orvanel = zot::LevelManager::instance()->orvanel.Get();
    ASSERT_TRUE(quab && orvanel);
    quab->SetCommander<zot::CharacterCommander_PLAYER>();
    orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
    for (const bool aiToo : {true, false}) {
        SCOPED_TRACE(aiToo ? "open to the computer" : "players only");
        lever->AiInteraction = aiToo;
        ASSERT_TRUE(lever->CanInteract(orvanel));
        lever->BeginCharacterInteraction(quab);
        EXPECT_FALSE(lever->CanInteract(orvanel)) << "the heavy hero steers";
        zot::InputState grab;
        grab.grab = zot::InputState::ButtonState::DOWN;
        lever->ProcessMoveInput(quab, &grab);
        Seconds(0.2f);
        EXPECT_TRUE(lever->CanInteract(orvanel)) << "free again once he let go";
        Seconds(1.5f);
    }
}

// One who set out for the lever while it was free and reaches it after another has taken it is turned
// away: he took it over without its buttons and stood at it for good (the captain's fight stalled), while
// the first kept steering it from his own state.
TEST_F(CrateCraneTest, OneWhoReachesTheLeverAfterAnotherTookItIsTurnedAway) {
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    zot::Character* jospar = JosparOutOfTheFight();
    ASSERT_TRUE(quab && jospar);
    quab->SetCommander<zot::CharacterCommander_PLAYER>();
    if (auto* clamp = quab->gameObject()->GetComponent<zot::ClampInCameraArea>()) clamp->SetEnabled(false);
    const eng::Vec3 point = lever->GetNearestInteractionPoint(lever->transform()->position());
    jospar->transform()->SetPosition(point + eng::Vec3{0.3f, 0, 0});
    quab->transform()->SetPosition(point + eng::Vec3{-3.0f, 0, 0});
    Step(3);
    auto* josparUse = jospar->stateMachine->ChangeState<zot::CharacterState_INTERACT>();
    auto* quabUse = quab->stateMachine->ChangeState<zot::CharacterState_INTERACT>();
    ASSERT_TRUE(josparUse && quabUse);
    josparUse->SetInteractiveItem(lever);
    quabUse->SetInteractiveItem(lever);
    for (int i = 0; i < 600 && !josparUse->interacted(); ++i) Step();
    ASSERT_EQ(lever->user(), jospar) << "Jospar, nearer, takes it first";
    for (int i = 0; i < 600 && quab->currentState() == quabUse && !quabUse->interacted(); ++i) Step();
    Step(3);
    EXPECT_EQ(lever->user(), jospar) << "the first keeps it";
    EXPECT_EQ(dynamic_cast<zot::CharacterState_INTERACT*>(quab->currentState()), nullptr)
        << "the hero stands at a lever that is not his";
}

// Let go by a pause, the lever ends the use of an operator whose buttons it never took (an enemy's own
// interaction state steers it): he was left in that state with the lever free, and nothing ended it.
TEST_F(CrateCraneTest, ALeverLetGoByAPauseEndsItsEnemyOperatorsUse) {
    zot::Character* jospar = JosparOutOfTheFight();
    ASSERT_NE(jospar, nullptr);
    auto* use = jospar->stateMachine->ChangeState<zot::CharacterState_INTERACT>();
    ASSERT_NE(use, nullptr);
    use->SetInteractiveItem(lever);
    for (int i = 0; i < 600 && !use->interacted(); ++i) Step();
    ASSERT_TRUE(use->interacted()) << "he never reached the lever";
    ASSERT_EQ(lever->user(), jospar);
    zot::Game* game = zot::Game::instance();
    game->Pause();
    Seconds(0.5f);
    game->Resume();
    Seconds(0.5f);
    EXPECT_FALSE(lever->IsInteracting());
    EXPECT_EQ(dynamic_cast<zot::CharacterState_INTERACT*>(jospar->currentState()), nullptr)
        << "he was left at the lever in his interaction state";
}

}  // namespace
