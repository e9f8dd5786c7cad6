// The see-saw: who may work it, which end is usable, where its prompt sits, what the board's throw does
// to whoever stands at the far end (the agile hero climbs, enemies take the board's blow, allies a light
// one, guards and climbers stop it), one whole use from the left end to the right, and a hero at the
// raised end keeps it near whatever took it from him there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/ClimbRig.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/devtools/PlayerView.h"
#include "game/items/devices/SeeSawItem.h"

namespace {

using eng::Vec3;
using zot::SeeSawItem;
using SS = SeeSawItem::SWING_STATE;

class SeeSaw : public test::HeroesLevel {
protected:
    // A board centred at x 10, ends at 7 and 13: each end has its point, its area and the partner's spot.
    SeeSawItem* Board(SS side = SS::LEFT) {
        eng::GameObject* go = eng::GameObject::Create("SeeSaw");
        go->SetActive(false);
        go->transform()->SetPosition({10, 0, 0});
        auto* s = go->AddComponent<SeeSawItem>();
        s->colliderMeaning = zot::InteractiveItem::COLLIDER_MEANING::AREA;
        s->swingState = side;
        auto end = [&](const char* name, float x, eng::Ref<eng::Transform>& point, eng::Ref<eng::Collider>& area,
                       eng::Ref<eng::Transform>& aiTarget) {
            point = test::ClimbRig::Point(name, go, {x, 0, 0});
            aiTarget = test::ClimbRig::Point("AiTarget", go, {x, 0, 0});
            auto* box = go->AddComponent<eng::BoxCollider>();
            box->SetTrigger(true);
            box->SetCenter({x - 10, 1, 0});
            box->SetSize({2, 2, 2});
            area = box;
        };
        end("Left", 7, s->interactionLeft, s->colliderLeft, s->aiTargetLeft);
        end("Right", 13, s->interactionRight, s->colliderRight, s->aiTargetRight);
        s->interactionPoints = {s->interactionLeft, s->interactionRight};
        go->SetActive(true);
        s->SyncSwing();
        return s;
    }
    static float Health(zot::Character* c) { return c->stats->health; }
    static void Tough(zot::Character* c) { c->stats->health = c->stats->maxHealth = 500.0f; }
};

TEST_F(SeeSaw, OnlyTheTwoHeroesMayWorkItAndNotWhileItIsInUse) {
    Build();
    zot::Character* thug = Thug({7, 0, 0});
    Step(2);
    SeeSawItem* s = Board();
    EXPECT_TRUE(s->CanInteract(quab));
    EXPECT_TRUE(s->CanInteract(orvanel));
    EXPECT_FALSE(s->CanInteract(thug));
    EXPECT_TRUE(s->CanInteract(nullptr));  // the base rule: free
    s->BeginCharacterInteraction(quab);
    EXPECT_FALSE(s->CanInteract(orvanel));
    EXPECT_FALSE(s->CanInteract(nullptr));
    s->ForceEndInteraction();
    s->SetEnabled(false);
    EXPECT_FALSE(s->CanInteract(quab));
}

TEST_F(SeeSaw, TheUsableEndFollowsTheBoardAndSoDoesItsPrompt) {
    Build();
    SeeSawItem* s = Board();
    struct Case {
        SS side;
        bool leftOn;
        float hintX;
    };
    const Case cases[] = {{SS::LEFT, true, -4}, {SS::RIGHT, false, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.side));
        s->SetSwingState(k.side);
        EXPECT_EQ(s->interactionLeft->gameObject()->activeSelf(), k.leftOn);
        EXPECT_EQ(s->colliderLeft->enabled(), k.leftOn);
        EXPECT_EQ(s->interactionRight->gameObject()->activeSelf(), !k.leftOn);
        EXPECT_EQ(s->colliderRight->enabled(), !k.leftOn);
        // The partner is thrown from the end opposite the usable one.
        EXPECT_EQ(s->aiTargetRight->gameObject()->activeSelf(), k.leftOn);
        EXPECT_EQ(s->aiTargetLeft->gameObject()->activeSelf(), !k.leftOn);
        test::ExpectVec3(s->GetHintOffset(), {k.hintX, 0, 0});
    }
    // Mid-swing the ends stay as they were and the prompt sits on the board itself.
    s->swingState = SS::SWINGING_TO_LEFT;
    s->SyncSwing();
    EXPECT_TRUE(s->interactionRight->gameObject()->activeSelf());
    test::ExpectVec3(s->GetHintOffset(), {0, 0, 0});
}

TEST_F(SeeSaw, TheThrowHitsEnemiesHardAlliesLightlyAndSparesGuards) {
    Build();
    zot::Character* enemy = Thug({13, 0, 0.5f});
    zot::Character* ally = Thug({13, 0, -0.5f});
    zot::Character* far = Thug({20, 0, 0});
    Step(2);
    ally->faction = zot::Character::Faction::GOOD;
    for (zot::Character* c : {enemy, ally, far}) Tough(c);
    SeeSawItem* s = Board();
    s->JumpCharacters({13, 0, 0});
    EXPECT_FLOAT_EQ(Health(enemy), 500.0f - 101.0f);
    EXPECT_FLOAT_EQ(Health(ally), 500.0f - 20.0f);
    EXPECT_FLOAT_EQ(Health(far), 500.0f);

    Step(120);
    zot::Character* guard = Thug({13, 0, 0});
    Step(2);
    Tough(guard);
    guard->currentState()->ChangeState<zot::CharacterState_BLOCK>();
    enemy->transform()->SetPosition({30, 0, 0});
    ally->transform()->SetPosition({30, 0, 0});
    s->JumpCharacters({13, 0, 0});
    EXPECT_FLOAT_EQ(Health(guard), 500.0f);
}

TEST_F(SeeSaw, TheAgileHeroIsSentClimbingAndOnceClimbingShieldsTheOthers) {
    Build();
    test::ClimbRig::Edge(13.2f, 5, [](zot::ClimbableElement&) {});
    SeeSawItem* s = Board();
    orvanel->transform()->SetPosition({13, 0, 0});
    Step(2);
    const auto thrownUp = [] {
        const zot::PlayerView v = zot::PlayerView::Read();
        return v.seesaws.size() == 1 ? v.seesaws[0].thrownUp : -1;
    };
    EXPECT_EQ(thrownUp(), 0);
    s->JumpCharacters({13, 0, 0});
    EXPECT_NE(dynamic_cast<zot::CharacterState_CLIMB*>(orvanel->currentState()), nullptr);
    EXPECT_EQ(thrownUp(), 1) << "the view shows the board's work done";

    // Climbing and nearest the centre, he is first in the list: the enemy behind him is not reached.
    zot::Character* enemy = Thug({14.5f, 0, 0});
    Step(2);
    Tough(enemy);
    orvanel->transform()->SetPosition({13, orvanel->transform()->position().y, 0});
    ASSERT_NE(dynamic_cast<zot::CharacterState_CLIMB*>(orvanel->currentState()), nullptr);
    s->JumpCharacters({13, 0, 0});
    EXPECT_FLOAT_EQ(Health(enemy), 500.0f);
    EXPECT_EQ(thrownUp(), 1) << "one already climbing is not thrown again";
}

TEST_F(SeeSaw, OneUseFromTheLeftThrowsTheRightEndAndLeavesTheBoardOnTheRight) {
    Build();
    zot::Character* enemy = Thug({13, 0, 0});
    Step(2);
    Tough(enemy);
    SeeSawItem* s = Board();
    int ended = 0;
    s->OnEnd.Add([&](zot::InteractiveItem*) { ++ended; });
    quab->transform()->SetPosition({7, 0, 0});
    s->BeginCharacterInteraction(quab);
    EXPECT_EQ(s->state(), SeeSawItem::STATE::FIST);
    EXPECT_GT(quab->direction().x, 0.0f) << "he faces the board";
    for (int i = 0; i < 600 && ended == 0; ++i) Step(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(Health(enemy), 500.0f - 101.0f);
    EXPECT_EQ(s->swingState, SS::RIGHT);
    EXPECT_EQ(s->state(), SeeSawItem::STATE::DEFAULT);
    EXPECT_TRUE(s->interactionRight->gameObject()->activeSelf());
    EXPECT_FALSE(s->interactionLeft->gameObject()->activeSelf());
}

// The view shows where a fist works the board, facing its raised end, and where one stands to be thrown up
// from the far end; the other way round once it lies the other way; and who works it.
TEST_F(SeeSaw, TheViewShowsTheRaisedEndToHammerAndTheFarEndToBeThrownFrom) {
    Build();
    SeeSawItem* s = Board();
    s->aiTargetRight->SetPosition({13.5f, 0, 0.5f});
    const auto seen = [] {
        const zot::PlayerView v = zot::PlayerView::Read();
        return v.seesaws.size() == 1 ? v.seesaws[0] : zot::PlayerView::SeeSaw{};
    };
    EXPECT_NEAR(seen().hammerAt.x, 7.0f, 1e-3f);
    EXPECT_EQ(seen().hammerFace, 1.0f);
    EXPECT_NEAR(seen().launchFrom.x, 13.5f, 1e-3f);
    EXPECT_NEAR(seen().launchFrom.z, 0.5f, 1e-3f);
    EXPECT_EQ(seen().user, 0u);
    quab->transform()->SetPosition({7, 0, 0});
    s->BeginCharacterInteraction(quab);
    EXPECT_EQ(seen().user, quab->InstanceId());
    s->swingState = SS::RIGHT;
    EXPECT_NEAR(seen().hammerAt.x, 13.0f, 1e-3f);
    EXPECT_EQ(seen().hammerFace, -1.0f);
    EXPECT_NEAR(seen().launchFrom.x, 7.0f, 1e-3f);
}

// Whatever took the board from a hero standing at its raised end, he has it near again without stepping
// away: the prompt shows and a press works it.
TEST_F(SeeSaw, AHeroStandingAtTheRaisedEndHasItNearAgainWhateverTookItFromHim) {
    Build();
    SeeSawItem* s = Board();
    const auto nearOf = [](zot::Character* c) {
        zot::InteractiveItem* item = nullptr;
        return c->interactions->HaveISomeInteractiveItemAround(item) ? item : nullptr;
    };
    struct Case {
        const char* what;
        std::function<void()> take;
    };
    const Case cases[] = {
        {"his use ended by the level before the swing",
         [&] {
             s->BeginCharacterInteraction(quab);
             s->ForceEndInteraction();
         }},
        {"the board switched off and on",
         [&] {
             s->SetEnabled(false);
             Step(2);
             s->SetEnabled(true);
         }},
        {"another device's area, left",
         [&] {
             eng::GameObject* other = eng::GameObject::Create("OtherDevice");
             other->transform()->SetPosition({7, 0, 0});
             other->AddComponent<zot::InteractiveItem>()->colliderMeaning =
                 zot::InteractiveItem::COLLIDER_MEANING::AREA;
             auto* box = other->AddComponent<eng::BoxCollider>();
             box->SetTrigger(true);
             box->SetSize({2, 2, 2});
             Step(3);
             eng::DestroyImmediate(other);
         }},
    };
    quab->transform()->SetPosition({7, 0, 0});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Step(3);
        ASSERT_EQ(nearOf(quab), s);
        k.take();
        Step(60);
        EXPECT_EQ(nearOf(quab), s);
        EXPECT_EQ(s->swingState, SS::LEFT) << "nothing swung it";
        EXPECT_EQ(s->state(), SeeSawItem::STATE::DEFAULT);
    }

    // Refused on stepping in while the heavy hero worked it, the agile hero has it once it is free.
    s->BeginCharacterInteraction(quab);
    orvanel->transform()->SetPosition({7, 0, 0.5f});
    Step(3);
    EXPECT_EQ(nearOf(orvanel), nullptr);
    s->ForceEndInteraction();
    Step(3);
    EXPECT_EQ(nearOf(orvanel), s);
}

}  // namespace
