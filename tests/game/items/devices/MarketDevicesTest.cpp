// The market's devices on their test level: the block only the heavy hero drags, at a share of his walk
// and slower in depth, that stops where a corner would leave the ground; the bench that moves only under
// both heroes' pushes, hits the enemies in its way while it moves and is put down for both when one lets
// go; the lift that refuses to move under a block, replaces a move only when forced, shows its links at
// its end, carries the heroes standing on it and runs its automatic cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quat.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/devtools/PlayerView.h"
#include "game/heroes/orvanel/attacks/CharacterAttack_SLAPS.h"
#include "game/heroes/shared/CharacterState_COOPITEM.h"
#include "game/items/devices/CoopItem.h"
#include "game/items/devices/DraggableItem.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/JumpableElement.h"
#include "game/items/devices/SwitchItem.h"
#include "support/MarketDevicesLevel.h"

namespace {

using zot::CoopItem;
using zot::DraggableItem;
using zot::ElevatorItem;

// True also when the current state is a class derived from S, and false when the hero has no state
// at all, since the cast of a null pointer gives null.
template <class S>
bool In(zot::Character* c) {
    return dynamic_cast<S*>(c->currentState()) != nullptr;
}

// Holds raw pointers to the three devices, found by their object names once the level is loaded.
// They belong to the level, so a test that loads it again must find the ones it uses again.
class MarketDevices : public test::MarketDevicesLevel {
protected:
    // The base loads the level first, or there would be nothing to find. A fatal assertion here
    // keeps the test body from running, so the tests use the three pointers without checking them.
    void SetUp() override {
        MarketDevicesLevel::SetUp();
        box = Find<DraggableItem>("PUSHBOX");
        bench = Find<CoopItem>("BENCH");
        yellow = Find<ElevatorItem>("LIFT_YELLOW");
        ASSERT_TRUE(box && bench && yellow);
    }
    void TakeTheBlock() { TakeTheBox(box); }
    // The heavy hero takes the block; the agile one stands up on its climbable top. Returns where he stands.
    eng::Vec3 OrvanelUpOnTheTakenBlock() {
        // The climbable top is a child of the block and so moves with it. The link back to the
        // block, set below, is what ties a hero standing on the top to the thing being dragged.
        eng::GameObject* top = eng::GameObject::Create("BoxTop", box->transform());
        auto* element = top->AddComponent<zot::ClimbableElement>();
        element->linkedDraggableItem = box;
        TakeTheBlock();
        const eng::Vec3 up = box->transform()->position() + eng::Vec3{0, 2.4f, 0};
        orvanel->transform()->SetPosition(up);
        // Sets him on the top directly instead of playing a climb, so the tests start from an
        // exact position and can compare his x with it later.
        orvanel->interactions->SetCurrentClimbableElementGround(element);
        return up;
    }
    DraggableItem* box = nullptr;
    CoopItem* bench = nullptr;
    ElevatorItem* yellow = nullptr;
};

TEST_F(MarketDevices, OnlyTheHeavyHeroDragsTheBlockAndAQuickReleaseKeepsTheDrag) {
    EXPECT_FALSE(box->CanInteract(orvanel));
    EXPECT_TRUE(box->CanInteract(quab));
    // This call and the one that undoes it come as a pair: left without the second, the block
    // would still refuse the heavy hero when he takes it below.
    box->StopDrag_SomeoneIsOverMe();
    EXPECT_FALSE(box->CanInteract(quab)) << "nobody takes hold while someone stands on it";
    box->CanDrag_SomeoneIsNoMoreOverMe();

    TakeTheBlock();
    // His distance from the block at the moment he takes it; the drag must keep it, so it is
    // compared again after a second of pushing.
    const float offset = quab->GetPosition().x - box->transform()->position().x;
    Frames(1, {}, {}, BS::UP);
    EXPECT_TRUE(box->IsInteracting()) << "a release within the first second is ignored";

    const float x0 = box->transform()->position().x;
    // Besides measuring the speed, these 60 frames carry the drag past its first second, so that
    // the release further down counts where the early one did not.
    Frames(60, {1, 0, 0});
    const float moved = box->transform()->position().x - x0;
    // The distance for 60 frames: his walk speed, times the block's share of it, times the frame
    // time, times 60. A walk of 4 and a share of 0.5 would give 2 units with frames of a sixtieth
    // of a second.
    const float second = quab->stats->walkSpeedValue() * box->speed * zot::Game::deltaTime() * 60.0f;
    EXPECT_NEAR(moved, second, second * 0.05f) << "a second at a share of his walk";
    EXPECT_NEAR(quab->GetPosition().x - box->transform()->position().x, offset, 0.05f) << "he keeps his hold";

    Frames(1, {}, {}, BS::UP);
    Frames(2, {});
    EXPECT_FALSE(box->IsInteracting());
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(quab));

    // Taken out of the drag by something else, he is let go and walks off freely.
    TakeTheBlock();
    // The state is changed from outside, with no release of the button. The block has to notice by
    // itself that its hero has left the drag, or it would stay taken and hold him back.
    quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    Step();
    EXPECT_FALSE(box->IsInteracting());
    const float x = quab->GetPosition().x;
    Frames(30, {-1, 0, 0});
    EXPECT_LT(quab->GetPosition().x, x - 0.5f);
    EXPECT_TRUE(box->CanInteract(quab));
}

TEST_F(MarketDevices, TheBlockMovesSlowerInDepthAndStopsWhereACornerWouldLeaveTheGround) {
    TakeTheBlock();
    struct Case {
        eng::Vec3 stick;
        float share;  // of a push along x
    };
    float alongX = 0.0f;
    // The order matters: the push along x comes first and sets the length the depth push is
    // measured against. If the block goes 1.0 along x, it must go 0.75 in depth, give or take
    // 0.05.
    for (const Case& c : {Case{{1, 0, 0}, 1.0f}, Case{{0, 0, 1}, 0.75f}}) {
        const eng::Vec3 before = box->transform()->position();
        Frames(30, c.stick);
        const float d = (box->transform()->position() - before).Length();
        if (c.share == 1.0f) alongX = d;
        EXPECT_NEAR(d, alongX * c.share, alongX * 0.05f) << c.stick.z;
    }
    // Towards the near edge of the floor (z -5, the walkable mesh ends a little inside it).
    Frames(600, {0, 0, -1});
    // Read after ten seconds of pushing, long enough to have reached the edge. The further second
    // must then leave it exactly equal, which also rules out a block that trembles or creeps at
    // the edge.
    const float stopped = box->transform()->position().z;
    Frames(60, {0, 0, -1});
    EXPECT_FLOAT_EQ(box->transform()->position().z, stopped) << "it stays stopped";
    // With the floor ending at -5, the block's centre has to stop between -3.8 and -2.5: far
    // enough in for its corner, yet not so early that the stop has nothing to do with the edge.
    EXPECT_GT(stopped, -5.0f + 1.2f) << "its near corner never leaves the floor";
    EXPECT_LT(stopped, -2.5f) << "it got close to the edge";
    EXPECT_TRUE(box->IsInteracting()) << "the edge stops the block, not the drag";
}

TEST_F(MarketDevices, AFrozenBlockSlidesAlongADiagonalEdgeOnlyWhenACornerIsOff) {
    // A diamond of walkable ground away from the floor: its edges run diagonally.
    eng::GameObject* diamond = eng::GameObject::Create("Diamond");
    // Half a unit down with a height of 1 puts the top at y 0, level with the block. Turned by 45
    // degrees, the 10 by 10 square reaches 7.07 from its centre, so its right tip lies at x -32.93
    // and its upper right edge runs along x + z = -32.93.
    diamond->transform()->SetPosition({-40, -0.5f, 0});
    diamond->transform()->SetRotation(eng::Quat::Euler(0, 45, 0));
    diamond->AddComponent<eng::NavMeshSource>()->size = {10, 1, 10};
    Step(3);
    // With its own movement off and sliding on, whatever distance the block covers in either case
    // comes from the slide alone.
    box->canMove = false;
    box->canSlide = true;
    struct Case {
        eng::Vec3 at;  // where the block stands
        bool slides;
    };
    // In the middle, no corner is off; near the diamond's upper right edge (x + z = -32.9) one is.
    for (const Case& c : {Case{{-40, 0, 0}, false}, Case{{-36.0f, 0, 1.0f}, true}}) {
        SCOPED_TRACE(c.at.x);
        // In the second case x + z is -35, about 1.5 units inside the edge measured straight
        // across. The centre is still well on the ground, so it is a corner that has to set off
        // the slide.
        box->transform()->SetPosition(c.at);
        TakeTheBlock();
        const eng::Vec3 before = box->transform()->position();
        Frames(30, {1, 0, 0});
        const eng::Vec3 moved = box->transform()->position() - before;
        if (!c.slides) {
            EXPECT_LT(moved.Length(), 0.01f) << "a frozen block does not follow the stick";
        } else {
            EXPECT_GT(moved.Length(), 0.05f) << "it slides";
            // Along this edge x + z stays the same, so each step to the right must be matched by
            // an equal step towards negative z. A block that followed the stick would change x
            // alone.
            EXPECT_NEAR(moved.x, -moved.z, 0.01f) << "along the edge";
            EXPECT_GT(moved.x, 0.0f) << "on the side the stick points to";
        }
        Frames(1, {}, {}, BS::UP);
        Frames(2, {});
    }
}

TEST_F(MarketDevices, AHeroUpOnTheBlocksClimbableRidesItUntilHeFallsOff) {
    const eng::Vec3 up = OrvanelUpOnTheTakenBlock();
    // The block is reached through the climbable element he stands on, by way of its link, not
    // because he holds the block himself.
    EXPECT_EQ(orvanel->interactions->currentDraggableElement(), box);

    const float boxX = box->transform()->position().x;
    Frames(40, {1, 0, 0});
    const float moved = box->transform()->position().x - boxX;
    EXPECT_GT(moved, 0.5f);
    // The tolerance is a hundredth over more than half a unit, so he has to be moved by the
    // block's own displacement; following it at a similar speed would drift further than that.
    EXPECT_NEAR(orvanel->GetPosition().x, up.x + moved, 0.01f) << "he rides exactly the block's way";

    // Ends the ride while the drag goes on. His x is then compared for exact equality, so not even
    // one more frame of the block's movement may reach him.
    orvanel->interactions->FallFromCurrentClimbableElement();
    const float riderX = orvanel->GetPosition().x;
    Frames(20, {1, 0, 0});
    EXPECT_FLOAT_EQ(orvanel->GetPosition().x, riderX) << "off it, he stays behind";
}

// Slapping on the spot up on the block does not keep him there while the block is dragged away.
TEST_F(MarketDevices, SlappingUpOnTheBlockHeStillRidesIt) {
    const eng::Vec3 up = OrvanelUpOnTheTakenBlock();
    auto* slaps = dynamic_cast<zot::CharacterAttack_SLAPS*>(orvanel->attacks->GetByName("Slaps"));
    ASSERT_NE(slaps, nullptr);
    // The attack is chosen before the state changes, because the attack state plays the one that
    // is set.
    orvanel->attacks->SetAttack(slaps);
    ASSERT_NE(orvanel->stateMachine->ChangeState<zot::CharacterState_ATTACK0>(), nullptr);
    slaps->Begin(false);
    const float boxX = box->transform()->position().x;
    Frames(30, {1, 0, 0});
    // Without this the test could pass for the wrong reason: had the slaps ended early, he would
    // be riding in an ordinary state, which the test before already covers.
    ASSERT_TRUE(In<zot::CharacterState_ATTACK0>(orvanel)) << "still slapping";
    const float moved = box->transform()->position().x - boxX;
    EXPECT_GT(moved, 0.3f);
    EXPECT_NEAR(orvanel->GetPosition().x, up.x + moved, 0.01f) << "he rides the block's way";
    orvanel->interactions->FallFromCurrentClimbableElement();
}

TEST_F(MarketDevices, TheBenchMovesOnlyUnderBothHeroesPushesAndOneReleaseDropsItForBoth) {
    const eng::Vec3 start = bench->transform()->position();
    Place(quab, start + eng::Vec3{-1.6f, 0, 0});
    Place(orvanel, start + eng::Vec3{1.6f, 0, 0});
    // Called directly rather than through a button press, so taking hold does not depend on what
    // the hero finds around him.
    bench->BeginCharacterInteraction(quab);
    EXPECT_TRUE(In<zot::CharacterState_COOPITEM>(quab));
    EXPECT_FALSE(bench->CanInteract(quab)) << "the same hero cannot take hold twice";
    EXPECT_TRUE(bench->CanInteract(orvanel));
    auto enemyTemplate = eng::Resources::Load<eng::Template>("Characters/ENEMY_BASE");
    ASSERT_TRUE(enemyTemplate);
    auto* enemy =
        eng::Instantiate(enemyTemplate, start + eng::Vec3{0, 0, -1.0f}, eng::Quat{})->GetComponent<zot::Character>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(bench->CanInteract(enemy)) << "an enemy never takes hold";
    // The question is asked from the very end he stands at, x -1.6, and still the answer is the
    // far one at +1.6. By distance alone his own end would win, so the held end must have been
    // left out.
    EXPECT_EQ(bench->GetNearestInteractionPoint(quab->GetPosition()).x, start.x + 1.6f)
        << "the end he holds is not offered to the other";
    Frames(60, {1, 0, 0});
    EXPECT_FLOAT_EQ(bench->transform()->position().x, start.x) << "one hero alone never moves it";

    bench->BeginCharacterInteraction(orvanel);
    ASSERT_TRUE(bench->AreBothCharacterAdded());
    Frames(40, {});  // the lift
    // These are shown only while the bench stands on the floor: hidden once it is lifted, and back
    // only when the body has finished falling, which is later than the moment the heroes let go.
    eng::GameObject* legs = bench->onlyStationary.Get();
    EXPECT_FALSE(legs->activeSelf());

    struct Case {
        eng::Vec3 quab, orvanel;
        bool moves;
    };
    // Only a push along the bench's length, by both and in the same direction, moves it. Opposite
    // pushes, one hero idle, and both pushing in depth each leave it where it is.
    for (const Case& c : {Case{{1, 0, 0}, {1, 0, 0}, true}, Case{{1, 0, 0}, {-1, 0, 0}, false},
                          Case{{1, 0, 0}, {0, 0, 0}, false}, Case{{0, 0, 1}, {0, 0, 1}, false}}) {
        const eng::Vec3 before = bench->transform()->position();
        Frames(30, c.quab, c.orvanel);
        const eng::Vec3 after = bench->transform()->position();
        EXPECT_EQ((after - before).Length() > 0.1f, c.moves) << c.quab.x << "," << c.orvanel.x << "," << c.quab.z;
        // Checked in the cases without movement too: each hero has to stay 1.6 from the bench's
        // middle, so one who pushes in vain must not walk away from his end.
        EXPECT_NEAR(quab->GetPosition().x - after.x, -1.6f, 0.05f) << "the heroes are carried along";
        EXPECT_NEAR(orvanel->GetPosition().x - after.x, 1.6f, 0.05f);
    }

    // The last two arguments are the buttons of the heavy hero and of the agile one. Here only the
    // agile one presses, and both must come free.
    Frames(1, {}, {}, BS::OFF, BS::DOWN);
    Frames(2, {});
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(quab)) << "one letting go frees both";
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(orvanel));
    EXPECT_FALSE(bench->IsInteracting());
    EXPECT_FALSE(legs->activeSelf()) << "the body is still falling";
    Seconds(0.6f);
    EXPECT_TRUE(legs->activeSelf());
}

// Put down, or switched off and on under them, the bench is still at hand for the heroes standing at its
// ends: a press takes hold again without a step away.
TEST_F(MarketDevices, AfterACarryTheHeroesAtItsEndsTakeHoldAgainWhereTheyStand) {
    const eng::Vec3 start = bench->transform()->position();
    Place(quab, start + eng::Vec3{-1.6f, 0, 0});
    Place(orvanel, start + eng::Vec3{1.6f, 0, 0});
    Frames(5, {});
    // They take hold through their buttons, one after the other, so this covers how the bench is
    // found as well as how it is held. The first few frames let it notice the heroes at its ends.
    Frames(20, {}, {}, BS::DOWN, BS::OFF);
    Frames(20, {}, {}, BS::OFF, BS::DOWN);
    ASSERT_TRUE(bench->AreBothCharacterAdded());
    Frames(20, {}, {}, BS::DOWN, BS::OFF);  // put down
    ASSERT_FALSE(bench->IsInteracting());
    Frames(20, {});
    // The label names what came just before the pass. The first follows the carry above; the
    // second follows the switching off and on at the end of the first.
    for (const char* after : {"the carry", "the bench switched off and on"}) {
        SCOPED_TRACE(after);
        Frames(20, {}, {}, BS::DOWN, BS::DOWN);
        EXPECT_TRUE(In<zot::CharacterState_COOPITEM>(quab));
        EXPECT_TRUE(In<zot::CharacterState_COOPITEM>(orvanel));
        Frames(20, {}, {}, BS::DOWN, BS::OFF);
        ASSERT_FALSE(bench->IsInteracting());
        // The heroes are not placed anew, so they never enter the bench's area a second time. It
        // has to offer itself again to those already standing in it, or the next press would find
        // nothing.
        bench->SetEnabled(false);
        Frames(2, {});
        bench->SetEnabled(true);
        Frames(20, {});
    }
}

// Carried into an enemy, the bench hits it through its commander, which keeps what hit it.
TEST_F(MarketDevices, TheCarriedBenchHitsAnEnemyItRunsIntoThroughItsCommander) {
    const eng::Vec3 start = bench->transform()->position();
    Place(quab, start + eng::Vec3{-1.6f, 0, 0});
    Place(orvanel, start + eng::Vec3{1.6f, 0, 0});
    bench->BeginCharacterInteraction(quab);
    bench->BeginCharacterInteraction(orvanel);
    ASSERT_TRUE(bench->AreBothCharacterAdded());
    Frames(40, {});  // the lift
    auto enemyTemplate = eng::Resources::Load<eng::Template>("Characters/ENEMY_BASE");
    ASSERT_TRUE(enemyTemplate);
    zot::Character* enemy =
        eng::Instantiate(enemyTemplate, bench->transform()->position() + eng::Vec3{4.0f, 0, -0.5f}, eng::Quat{})
            ->GetComponent<zot::Character>();
    ASSERT_NE(enemy, nullptr);
    // With his input off he neither walks nor attacks, so only the bench coming to him can explain
    // the lost health.
    zot::CharacterCommander_CPU::ToggleInput(enemy, false);
    const float health = enemy->stats->health;
    // Stops at the first frame that costs him health, and gives up after two seconds of pushing.
    for (int i = 0; i < 120 && enemy->stats->health == health; ++i) Frames(1, {1, 0, 0}, {1, 0, 0});
    EXPECT_LT(enemy->stats->health, health) << "run into and hit";
    // The cast picks out the damager part of the bench, whose address may differ from that of the
    // whole object; the commander keeps the damager, not the bench as such.
    EXPECT_EQ(enemy->commander->GetLastDamagerThatHitMe(), static_cast<zot::IDamagerItem*>(bench));
}

// A fat enemy slaps a hero who stands within its reach, again and again; blows on a hero dragging the block
// only scratch him, so one who holds on stands there. He must not drag on with no health left.
TEST_F(MarketDevices, BlowsOnTheDraggingHeroScratchHimUntilHisLastHealthThenHeGoesDown) {
    TakeTheBlock();
    auto fatTemplate = eng::Resources::Load<eng::Template>("Characters/ENEMY_FAT");
    ASSERT_TRUE(fatTemplate);
    zot::Character* fat = eng::Instantiate(fatTemplate, quab->GetPosition() + eng::Vec3{-1.5f, 0, 0}, eng::Quat{})
                              ->GetComponent<zot::Character>();
    ASSERT_NE(fat, nullptr);
    // A scratch takes one point, so two points make the smallest run that shows both sides: from 2
    // to 1 the drag goes on, from 1 to 0 it ends.
    quab->stats->health = 2.0f;
    // Keeps the heavy hero's button pressed on every frame. Any release would end the drag by
    // itself and hide whether it was the blow that did so.
    const auto holdOn = [&] {
        Hold(quabPad, {}, BS::PRESSING);
        Hold(orvanelPad, {});
        Step();
    };
    for (int i = 0; i < 120 && quab->stats->health == 2.0f; ++i) holdOn();
    EXPECT_FLOAT_EQ(quab->stats->health, 1.0f) << "a slap scratches him";
    EXPECT_TRUE(In<zot::CharacterState_INTERACT>(quab)) << "and the drag goes on";
    for (int i = 0; i < 120 && box->IsInteracting(); ++i) holdOn();
    EXPECT_FALSE(box->IsInteracting()) << "the blow that takes his last health takes him off the block";
    EXPECT_LE(quab->stats->health, 0.0f);
    Step(2);
    EXPECT_FALSE(In<zot::CharacterState_INTERACT>(quab));
    // Either outcome counts as down, since the point is that he is no longer dragging with no
    // health left.
    EXPECT_TRUE(quab->stats->IsDead() || In<zot::CharacterState_STUNNED>(quab)) << "he is down";
}

TEST_F(MarketDevices, AnEnemyInTheBenchesAreaIsNotOfferedIt) {
    auto enemyTemplate = eng::Resources::Load<eng::Template>("Characters/ENEMY_BASE");
    ASSERT_TRUE(enemyTemplate);
    // The spot at the bench's end where a hero would take hold, so the enemy is well within its
    // area and being too far away cannot be the reason for the refusal.
    const eng::Vec3 at = bench->transform()->position() + eng::Vec3{-1.6f, 0, 0};
    zot::Character* enemy = eng::Instantiate(enemyTemplate, at, eng::Quat{})->GetComponent<zot::Character>();
    ASSERT_NE(enemy, nullptr);
    zot::CharacterCommander_CPU::ToggleInput(enemy, false);
    Step(3);
    EXPECT_FALSE(bench->CanInteract(enemy));
    zot::InteractiveItem* near = nullptr;
    // Passes when he has no interactions at all, finds nothing, or finds some other item. Only the
    // bench turning up as his nearest item fails it.
    EXPECT_FALSE(enemy->interactions && enemy->interactions->HaveISomeInteractiveItemAround(near) && near == bench);
}

TEST_F(MarketDevices, TheBenchHitsTheEnemiesItRunsIntoOnlyWhileItMoves) {
    struct Case {
        const char* enemy;
        bool moving;
        bool hit;
    };
    for (const Case& c : {Case{"Characters/ENEMY_BASE", true, true}, Case{"Characters/ENEMY_CADDORO", true, true},
                          Case{"Characters/ENEMY_BASE", false, false}}) {
        SCOPED_TRACE(std::string(c.enemy) + (c.moving ? " moving" : " standing"));
        // Each case gets a fresh level, free of the last enemy and with the bench back at its
        // start. The bench is found again below; the block and the lift still point into the old
        // level, so they must not be used in this test.
        LoadLevel();
        bench = Find<CoopItem>("BENCH");
        const eng::Vec3 at = bench->transform()->position();
        Place(quab, at + eng::Vec3{-1.6f, 0, 0});
        Place(orvanel, at + eng::Vec3{1.6f, 0, 0});
        bench->BeginCharacterInteraction(quab);
        bench->BeginCharacterInteraction(orvanel);
        Frames(40, {});
        // Standing: the enemy walks into the bench's reach; moving: the bench comes to him.
        const eng::Vec3 enemyAt = at + eng::Vec3{c.moving ? 3.6f : 2.0f, 0, 1.0f};
        auto enemyTemplate = eng::Resources::Load<eng::Template>(c.enemy);
        ASSERT_TRUE(enemyTemplate);
        zot::Character* enemy = eng::Instantiate(enemyTemplate, enemyAt, eng::Quat{})->GetComponent<zot::Character>();
        ASSERT_NE(enemy, nullptr);
        zot::CharacterCommander_CPU::ToggleInput(enemy, false);
        Step(2);
        const float hp = enemy->stats->health;
        Frames(45, c.moving ? eng::Vec3{1, 0, 0} : eng::Vec3{}, c.moving ? eng::Vec3{1, 0, 0} : eng::Vec3{});
        EXPECT_EQ(enemy->stats->health < hp, c.hit);
    }
}

TEST_F(MarketDevices, TheLiftCarriesTheHeroesOnItsDeckAndShowsItsLinksAtTheEnd) {
    eng::Transform* deck = yellow->platform.Get();
    eng::GameObject* links = yellow->toggleLinksUp.front().Get();
    eng::GameObject* moving = yellow->toggleMove.front().Get();
    // The deck spans x 15 to 21 around its centre at 18, so both heroes stand on it, one on each
    // side of the middle.
    Place(quab, {19, 0, -1});
    Place(orvanel, {16.5f, 0, 1});
    Step(3);
    // Only asks for the move; the state and the shown objects are looked at after the next step.
    yellow->MoveUp(false);
    Step();
    EXPECT_EQ(yellow->state, ElevatorItem::STATE::MOVING);
    EXPECT_TRUE(moving->activeSelf());
    EXPECT_FALSE(links->activeSelf());
    for (int i = 0; i < 30; ++i) {
        Frames(1, {0.5f, 0, 0});  // walking on the deck does not take him off it
        const float y = deck->position().y;
        // Whole twentieths: the deck's height goes in steps of 0.05, so 1.35 gives 27 and passes
        // while 1.37 gives 27.4 and fails. The hero must have exactly the same height on each
        // frame, with no lag behind the deck.
        EXPECT_FLOAT_EQ(std::round(y * 20.0f), y * 20.0f) << "the deck sits on its grid";
        EXPECT_FLOAT_EQ(quab->GetPosition().y, y);
    }
    // A full move time on top of the 30 frames already ridden, so the lift has surely arrived.
    Seconds(yellow->moveTime);
    EXPECT_EQ(yellow->state, ElevatorItem::STATE::IDLE);
    EXPECT_TRUE(yellow->isUp());
    EXPECT_FALSE(moving->activeSelf());
    EXPECT_TRUE(links->activeSelf());
    EXPECT_FLOAT_EQ(quab->GetPosition().y, 4.0f);
    EXPECT_FLOAT_EQ(orvanel->GetPosition().y, 4.0f);
    // 21 is the deck's right edge: walking during the ride must not take him past it.
    EXPECT_LE(quab->GetPosition().x, 21.0f);

    // Up there he walks on the link the lift shows, and cannot step off into the air.
    Frames(120, {1, 0, 0});
    EXPECT_NEAR(quab->GetPosition().y, 4.0f, 0.05f);
}

// The view shows the block with its grip and the outline it is to go into, who holds it, the bench with
// its two ends, the heroes at them and the marks it is to be put down on, and the lift's deck, its lever and
// how it rides.
TEST_F(MarketDevices, TheViewShowsTheBlockItsOutlineTheBenchAndTheLiftWithItsLever) {
    // Reads a new view on each call, since one read earlier would not show later changes. A
    // missing name is reported as a failure and an empty entry returned, so the test runs on to
    // its next check.
    const auto movable = [](const char* name) {
        const zot::PlayerView v = zot::PlayerView::Read();
        for (const auto& m : v.movables)
            if (m.name == name) return m;
        ADD_FAILURE() << name << " not in view";
        return zot::PlayerView::Movable{};
    };
    const eng::Vec3 ghost = eng::World::FindByName("BOX_GHOST")->transform()->position();
    zot::PlayerView::Movable seen = movable("PUSHBOX");
    // Fatal, because the next line reads the first grip and must not do so on an empty list.
    ASSERT_EQ(seen.grips.size(), 1u);
    EXPECT_NEAR(seen.grips[0].x, box->interactionPoints.front()->position().x, 1e-3f);
    EXPECT_TRUE(seen.toPlace);
    EXPECT_NEAR(seen.place.x, ghost.x, 1e-3f);
    EXPECT_FALSE(seen.byTwo);
    EXPECT_TRUE(seen.holders.empty());
    TakeTheBlock();
    seen = movable("PUSHBOX");
    ASSERT_EQ(seen.holders.size(), 1u);
    EXPECT_EQ(seen.holders[0], quab->InstanceId());

    const eng::Vec3 start = bench->transform()->position();
    Place(quab, start + eng::Vec3{-1.6f, 0, 0});
    bench->BeginCharacterInteraction(quab);
    seen = movable("BENCH");
    EXPECT_TRUE(seen.byTwo);
    EXPECT_EQ(seen.grips.size(), 2u);
    ASSERT_EQ(seen.holders.size(), 1u);
    EXPECT_EQ(seen.holders[0], quab->InstanceId());
    EXPECT_FALSE(seen.toPlace) << "this one goes anywhere";
    // One with marks on the floor to be put down on has them as its place.
    eng::GameObject* marks = eng::GameObject::Create("BENCH_MARKS");
    marks->transform()->SetPosition(start + eng::Vec3{6, 0, 0});
    // The marks are handed to the bench while the level runs, and the next view must already show
    // them, so the place is read from the bench each time.
    bench->marks = marks->transform();
    seen = movable("BENCH");
    EXPECT_TRUE(seen.toPlace);
    EXPECT_NEAR(seen.place.x, start.x + 6.0f, 1e-3f);

    Place(quab, {19, 0, -1});
    Step(3);
    const auto lift = [] {
        const zot::PlayerView v = zot::PlayerView::Read();
        for (const auto& l : v.lifts)
            if (l.name == "LIFT_YELLOW") return l;
        ADD_FAILURE() << "no yellow lift";
        return zot::PlayerView::Lift{};
    };
    zot::PlayerView::Lift l = lift();
    EXPECT_NEAR(l.deck.x, 18.0f, 1e-3f);
    EXPECT_NEAR(l.deck.y, 0.0f, 1e-3f);
    EXPECT_NEAR(l.halfWidth, 3.0f, 1e-3f);
    EXPECT_NEAR(l.halfDepth, 5.0f, 1e-3f);
    ASSERT_TRUE(l.hasLever);
    const eng::Vec3 point = yellow->switchItem->interactionPoints.front()->position();
    EXPECT_NEAR(l.leverStandAt.x, point.x, 1e-3f);
    EXPECT_NEAR(l.leverStandAt.z, point.z, 1e-3f);
    EXPECT_FALSE(l.up || l.moving);
    yellow->MoveUp(false);
    Step();
    l = lift();
    // Up tells which end the lift is bound for, not that it has arrived: it is already true on the
    // first frame of the rise. Only together with not moving does it mean the deck is at the top.
    EXPECT_TRUE(l.up && l.moving);
    Seconds(yellow->moveTime);
    l = lift();
    EXPECT_TRUE(l.up && !l.moving);
    EXPECT_NEAR(l.deck.y, 4.0f, 0.01f);
}

TEST_F(MarketDevices, TheLiftRefusesAMoveUnderABlockAndReplacesAMoveOnlyWhenForced) {
    auto* lever = yellow->switchItem.Get();
    ASSERT_NE(lever, nullptr);
    yellow->MoveUp(false);
    Seconds(1.0f);
    const float y = yellow->platform->position().y;
    // Set without going through the switch, so the lever disagrees with the lift's direction and
    // the refused call has something to put right.
    lever->IsON = false;  // as if a player had just pulled it back
    yellow->MoveDown(false);
    Seconds(0.2f);
    EXPECT_TRUE(yellow->isUp()) << "a move is not replaced unforced";
    EXPECT_TRUE(lever->IsON) << "and the lever is set back to the end it goes to";
    EXPECT_GT(yellow->platform->position().y, y);
    yellow->MoveDown(true);
    // Half a second down outlasts the 0.2 seconds the deck went on rising after its height was
    // noted, so it must now be below that height.
    Seconds(0.5f);
    EXPECT_FALSE(yellow->isUp());
    EXPECT_LT(yellow->platform->position().y, y) << "a forced one turns it round";
    Seconds(yellow->moveTime);
    ASSERT_EQ(yellow->state, ElevatorItem::STATE::IDLE);

    box->transform()->SetPosition({18, 0, -2});
    Step(2);
    // Force replaces a move under way but does not overrule a block on the deck: both calls must
    // leave the deck at 0.
    for (bool forced : {false, true}) {
        yellow->MoveUp(forced);
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(yellow->platform->position().y, 0.0f) << "a block aboard holds it, forced " << forced;
    }
    box->transform()->SetPosition({-6, 0, 0});
    Step(2);
    yellow->MoveUp(false);
    Seconds(1.0f);
    const float paused = yellow->platform->position().y;
    EXPECT_GT(paused, 0.0f) << "the block gone, it moves again";

    yellow->PauseElevator();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(yellow->platform->position().y, paused) << "a paused move holds";
    // A paused lift still counts as moving, so code that waits for the idle state does not take
    // the pause for an arrival.
    EXPECT_EQ(yellow->state, ElevatorItem::STATE::MOVING);
    yellow->ResumeElevator();
    // One second of the move was done before the pause, so a full move time is enough for the
    // rest.
    Seconds(yellow->moveTime);
    EXPECT_EQ(yellow->state, ElevatorItem::STATE::IDLE);
    EXPECT_FLOAT_EQ(yellow->platform->position().y, 4.0f);

    // Changing the flag alone moves nothing; going idle is what puts the deck at the end the flag
    // names. The step after it shows that no move starts from this.
    yellow->isUp_ = false;
    yellow->SetIdle();
    EXPECT_FLOAT_EQ(yellow->platform->position().y, 0.0f) << "placed at its end without a move";
    Step();
    EXPECT_EQ(yellow->state, ElevatorItem::STATE::IDLE);
}

TEST_F(MarketDevices, AnAutomaticLiftWaitsAtEachEndAndGoesUpFirstUnlessFlipped) {
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip);
        eng::GameObject* go = eng::GameObject::Create("AutoLift");
        // Switched off while it is built, so that it wakes only once the deck, both ends and the
        // times are set.
        go->SetActive(false);
        go->transform()->SetPosition({-18, 0, 4});
        auto* lift = go->AddComponent<ElevatorItem>();
        lift->platform = eng::GameObject::Create("Deck", go->transform())->transform();
        lift->targetDown = eng::GameObject::Create("Down", go->transform())->transform();
        lift->targetUp = eng::GameObject::Create("Up", go->transform())->transform();
        lift->targetUp->SetLocalPosition({0, 2, 0});
        lift->isUp_ = flip;  // it starts at the end it leaves last
        lift->autoCycle = true;
        lift->autoFlipUpDown = flip;
        lift->autoWaitTime = 1.0f;
        lift->moveTime = 1.0f;
        go->SetActive(true);
        // The times checked below follow from a wait of 1 second and a move of 1 second. It waits
        // until 1.0, moves until 2.0, waits until 3.0 and is back at 4.0; the checks fall at 0.5,
        // 1.5, 2.5, 2.8 and 4.5, away from the changes.
        const float start = flip ? 2.0f : 0.0f, other = 2.0f - start;
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(lift->platform->position().y, start) << "it waits first";
        Seconds(1.0f);
        EXPECT_EQ(lift->state, ElevatorItem::STATE::MOVING);
        Seconds(1.0f);
        EXPECT_EQ(lift->state, ElevatorItem::STATE::IDLE);
        EXPECT_FLOAT_EQ(lift->platform->position().y, other);
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(lift->platform->position().y, other) << "and waits at the other end";
        Seconds(1.7f);
        EXPECT_FLOAT_EQ(lift->platform->position().y, start) << "then comes back";
        // The step lets the removal take effect before the next pass builds another lift in the
        // same place.
        eng::Destroy(go);
        Step();
    }
}

}  // namespace
