// The kick pole: who may use it, the ninja's kick around it, and the plain enemy that only joins in while
// a hero in the area blocks, knocked back by the pole when it faces it at the end of its attack.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack_POLEKICK.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/enemies/EnemyFixture.h"
#include "game/items/devices/PoleKickItem.h"
#include "support/ScriptedPad.h"

namespace {

using zot::Character;
using zot::PoleKickItem;
constexpr auto CAN_POLEKICK = static_cast<std::uint32_t>(zot::CharacterStats::TAGS::CAN_POLEKICK);

class PoleKick : public test::EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        Ground(-30, 30);
        Place(quab, {-25, 0, 6});
        Place(orvanel, {25, 0, 6});
        eng::GameObject* go = eng::GameObject::Create("Pole");
        go->SetActive(false);  // set up as a scene sets it up, before it wakes
        go->transform()->SetPosition({0, 0, 0});
        auto* area = go->AddComponent<eng::BoxCollider>();
        area->SetSize({6, 4, 3});
        area->SetTrigger(true);
        pole = go->AddComponent<PoleKickItem>();
        pole->colliderMeaning = zot::InteractiveItem::COLLIDER_MEANING::AREA;
        eng::GameObject* gfx = eng::GameObject::Create("Gfx", go->transform());
        pole->gfx = gfx->transform();
        go->SetActive(true);
        Step(1);
    }
    static bool In(Character* c, const char* state) {
        return c->currentState() && eng::Registry::IsA(*c->currentState(), state);
    }
    PoleKickItem* pole = nullptr;
};

TEST_F(PoleKick, OnlyThoseTaggedForItAndNeverTheHeavyHeroMayUseIt) {
    Character* thug = EnemyOf("ENEMY_BASE", {-1.5f, 0, 0});
    ASSERT_NE(thug, nullptr);
    orvanel->stats->tags &= ~CAN_POLEKICK;  // his template gives it him; without it he is not offered the pole
    EXPECT_FALSE(pole->CanInteract(thug));
    EXPECT_FALSE(pole->CanInteract(orvanel));
    thug->stats->tags |= CAN_POLEKICK;
    orvanel->stats->tags |= CAN_POLEKICK;
    quab->stats->tags |= CAN_POLEKICK;
    EXPECT_TRUE(pole->CanInteract(thug));
    EXPECT_TRUE(pole->CanInteract(orvanel));
    EXPECT_FALSE(pole->CanInteract(quab));
}

// Only the pole starts its kick: an attack button that drew it would kick around a pole that is not there.
TEST_F(PoleKick, NoAttackButtonOfItsUsersDrawsThePoleKick) {
    using G = zot::CharacterAttack::GROUP;
    std::vector<Character*> users{orvanel};
    for (const char* kind : {"ENEMY_NINJA_BASE", "ENEMY_NINJA_ARMED", "ENEMY_NINJA_LAUNCHER", "ENEMY_NINJA_NUNCHAKU",
                             "ENEMY_SHADOW_NINJA"})
        users.push_back(EnemyOf(kind, {10, 0, 0}));
    int kicks = 0;
    for (Character* c : users) {
        ASSERT_NE(c, nullptr);
        for (zot::CharacterAttack* a : c->attacks->allAttacks()) {
            if (!dynamic_cast<zot::CharacterAttack_POLEKICK*>(a)) continue;
            SCOPED_TRACE(c->gameObject()->name());
            ++kicks;
            EXPECT_NE(a->group, G::ATTACK0);
            EXPECT_NE(a->group, G::ATTACK1);
        }
    }
    EXPECT_GE(kicks, 2) << "the agile hero and the ninjas carry the pole kick";
}

TEST_F(PoleKick, ANinjaKicksAroundThePoleAndStandsAfterwards) {
    for (float side : {-1.0f, 1.0f}) {
        Character* n = EnemyOf("ENEMY_NINJA_BASE", {-1.5f * side, 0, 0});
        ASSERT_NE(n, nullptr);
        n->SetDirection({-side, 0, 0});  // turned away: the pole turns it about
        pole->BeginCharacterInteraction(n);
        EXPECT_FALSE(pole->IsInteracting()) << "the pole is free again at once";
        ASSERT_TRUE(In(n, "CharacterState_ATTACK0"));
        EXPECT_EQ(n->attacks->GetCurrentAttack()->gameObject()->name(), "PoleKick");
        EXPECT_EQ(n->direction().x, side);
        ASSERT_TRUE(StepUntil([&] { return !In(n, "CharacterState_ATTACK0"); }, 300));
        EXPECT_TRUE(Idle(n));
        eng::DestroyImmediate(n->gameObject());
        Step(1);
    }
}

// The agile hero as his own template makes him: his attack button at the pole swings him round it into
// his "PoleKick", the enemy across the pole takes the kick, and he stands again with the pole free.
TEST_F(PoleKick, TheAgileHeroKicksAroundThePoleOnHisAttackButton) {
    using BS = zot::InputState::ButtonState;
    EXPECT_TRUE(pole->CanInteract(orvanel)) << "his stats carry the tag";
    Character* thug = EnemyOf("ENEMY_BASE", {1.5f, 0, 0});
    ASSERT_NE(thug, nullptr);
    const float before = thug->stats->health;
    orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
    test::Pad* pad = test::PlugPad(orvanel);
    Place(orvanel, {-1.5f, 0, 0});
    orvanel->SetDirection({-1, 0, 0});  // turned away: the pole turns him about
    Step(2);
    pad->state().attack0 = BS::DOWN;
    Step(1);
    pad->state().attack0 = BS::OFF;
    ASSERT_TRUE(StepUntil([&] { return In(orvanel, "CharacterState_ATTACK0"); }, 120));
    auto* kick = dynamic_cast<zot::CharacterAttack_POLEKICK*>(orvanel->attacks->GetCurrentAttack());
    ASSERT_NE(kick, nullptr) << "his own blow, not the pole kick";
    EXPECT_EQ(kick->gameObject()->name(), "PoleKick");
    EXPECT_EQ(orvanel->direction().x, 1.0f);
    EXPECT_FALSE(pole->IsInteracting()) << "the pole is free again while the kick plays";
    ASSERT_TRUE(StepUntil([&] { return !In(orvanel, "CharacterState_ATTACK0"); }, 300));
    EXPECT_LT(thug->stats->health, before) << "the kick reached across the pole";
    EXPECT_FALSE(pole->IsInteracting());
}

TEST_F(PoleKick, APlainEnemyJoinsInOnlyWhileAHeroInTheAreaBlocks) {
    struct Case {
        const char* what;
        bool heroBlocks;
        float facing;  // at the end of its attack (the pole is on its right)
        const char* after;
    };
    const Case cases[] = {
        {"no hero blocking: nothing happens", false, 1, "CharacterState_IDLE"},
        {"hero blocking, facing the pole: knocked back", true, 1, "CharacterState_HITTED"},
        {"hero blocking, turned away: stands", true, -1, "CharacterState_IDLE"},
    };
    orvanel->stats->tags |= CAN_POLEKICK;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Place(orvanel, {1.5f, 0, 0});
        Character* thug = EnemyOf("ENEMY_BASE", {-1.5f, 0, 0});
        ASSERT_NE(thug, nullptr);
        thug->stats->tags |= CAN_POLEKICK;
        Step(2);  // both come into the pole's area
        if (k.heroBlocks) orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCK>();
        pole->BeginCharacterInteraction(thug);
        EXPECT_FALSE(pole->IsInteracting());
        EXPECT_EQ(In(thug, "CharacterState_ATTACK0"), k.heroBlocks);
        if (k.heroBlocks) {
            auto* attack = dynamic_cast<zot::CharacterState_ATTACK0*>(thug->currentState());
            ASSERT_NE(attack, nullptr);
            thug->SetDirection({k.facing, 0, 0});
            attack->backState(thug);
        }
        EXPECT_TRUE(In(thug, k.after)) << eng::Registry::TypeName(*thug->currentState());
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        eng::DestroyImmediate(thug->gameObject());
        Place(orvanel, {25, 0, 6});
        Step(2);
    }
}

}  // namespace
