// The agile hero's surface-kick filters against real geometry, and the run kick's price.
#include <gtest/gtest.h>

#include <vector>

#include "OrvanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/GameStats.h"
#include "game/core/ZotCONSTS.h"
#include "game/heroes/orvanel/attacks/CharacterAttackSelector_ORVANEL.h"
#include "game/heroes/orvanel/attacks/CharacterAttack_RUNKICK.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"

namespace {

using zot::Character;
using zot::CharacterAttack;

class OrvanelKicks : public test::OrvanelLevel {
protected:
    void SetUp() override {
        OrvanelLevel::SetUp();
        Drive(false);
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->SetDirection(eng::Vec3::right());
        auto* go = eng::GameObject::Create("Attacks");
        kick = go->AddComponent<CharacterAttack>();
        kick->targetAreas.resize(1);
        fallback = go->AddComponent<CharacterAttack>();
    }
    eng::GameObject* Wall(const eng::Vec3& center, const eng::Vec3& size) {
        eng::GameObject* w = eng::GameObject::Create("Wall");
        w->SetLayer(zot::ZotCONSTS::Get().LAYER_KICKBACKSURFACE);
        w->transform()->SetPosition(center);
        w->AddComponent<eng::BoxCollider>()->SetSize(size);
        return w;
    }
    // A device's trigger area (a bench or a crank worked from anywhere in it) on the interactive layer.
    eng::GameObject* Zone(const eng::Vec3& center, const eng::Vec3& size) {
        eng::GameObject* z = eng::GameObject::Create("Zone");
        z->SetLayer(zot::ZotCONSTS::Get().LAYER_INTERACTIVEITEM);
        z->transform()->SetPosition(center);
        auto* box = z->AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return z;
    }
    CharacterAttack* kick = nullptr;
    CharacterAttack* fallback = nullptr;
};

TEST_F(OrvanelKicks, TheKickBackNeedsALowSurfaceWithinReachInFront) {
    struct Case {
        const char* what;
        eng::Vec3 center, size;
        bool kicks;
        bool zone = false;  // a trigger area instead of a wall; with `withZone`, besides the wall
        bool withZone = false;
    };
    // The trigger areas stand where the rays look: the first (2.4 up, 2 ahead), and for the low wall in a
    // tall one, the second above the wall's top too.
    const Case cases[] = {
        {"a low wall a step ahead", {1.5f, 1.5f, 0}, {1, 3, 4}, true},
        {"a wall too high to kick off", {1.5f, 4.0f, 0}, {1, 8, 4}, false},
        {"a low wall out of reach", {3.5f, 1.5f, 0}, {1, 3, 4}, false},
        {"a low wall behind", {-1.5f, 1.5f, 0}, {1, 3, 4}, false},
        {"a device's trigger area a step ahead", {1.5f, 1.5f, 0}, {1, 3, 4}, false, true},
        {"a low wall inside a tall trigger area", {1.5f, 1.5f, 0}, {1, 3, 4}, true, false, true},
    };
    auto* filter = eng::GameObject::Create("Filter")->AddComponent<zot::CharacterAttackFilter_DoubleKickBack>();
    filter->fallback = fallback;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        eng::GameObject* wall = k.zone ? Zone(k.center, k.size) : Wall(k.center, k.size);
        eng::GameObject* zone = k.withZone ? Zone({1.5f, 4.0f, 0}, {1.2f, 8, 4}) : nullptr;
        Step(1);
        orvanel->transform()->SetPosition({0, 0, 0});
        CharacterAttack* got = filter->Filter(orvanel, kick);
        EXPECT_EQ(got, k.kicks ? kick : fallback);
        if (k.kicks) {
            EXPECT_FLOAT_EQ(kick->targetAreas[0].radius, 0.7f);
            EXPECT_FLOAT_EQ(kick->targetAreas[0].damage, 40.0f);
            // He steps back off the surface when the kick ends, once however often it was chosen.
            filter->Filter(orvanel, kick);
            const float x = orvanel->GetPosition().x;
            kick->OnEnd();
            Step(1);
            EXPECT_NEAR(orvanel->GetPosition().x, x - 1.7f, 0.2f);
        }
        eng::Destroy(wall);
        if (zone) eng::Destroy(zone);
        Step(1);
    }
}

TEST_F(OrvanelKicks, TheFlyingKickNeedsFloorTwoUnitsAhead) {
    auto* filter = eng::GameObject::Create("Filter")->AddComponent<zot::CharacterAttackFilter_FlyingKick>();
    filter->fallback = fallback;
    EXPECT_EQ(filter->Filter(orvanel, kick), fallback) << "no walkable floor at all";
    // Floor from x = -6 to x = 0.5: two units ahead is off its edge, two units behind is on it.
    eng::GameObject* go = eng::GameObject::Create("Walkable");
    go->transform()->SetPosition({-2.75f, -0.25f, 0});
    go->AddComponent<eng::NavMeshSource>()->size = {6.5f, 0.5f, 8};
    ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
    EXPECT_EQ(filter->Filter(orvanel, kick), fallback) << "at the edge";
    orvanel->transform()->SetPosition({-4, 0, 0});
    Step(1);
    EXPECT_EQ(filter->Filter(orvanel, kick), kick) << "floor ahead";
}

TEST_F(OrvanelKicks, TheRunKickPaysItsPriceOnceHoweverManyItHits) {
    auto* run = dynamic_cast<zot::CharacterAttack_RUNKICK*>(AttackNamed(orvanel, "RunKick"));
    ASSERT_NE(run, nullptr);
    for (const int enemies : {1, 2}) {
        SCOPED_TRACE(enemies);
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        std::vector<Character*> hit;
        for (int i = 0; i < enemies; ++i) hit.push_back(Enemy({1.5f + 1.5f * static_cast<float>(i), 0, 0}));
        orvanel->stats->specialAttackCharge = 50.0f;
        pad->state().moveVector = eng::Vec3::right();
        ASSERT_NE(StartAttack(orvanel, run), nullptr);
        const float price = run->specialChargeNeeded;
        float before = 0.0f;  // the charge of the frame before the first hit
        ASSERT_TRUE(StepUntil(
            [&] {
                if (!run->_alreadySubtractedCharge) before = orvanel->stats->specialAttackCharge;
                return run->_alreadySubtractedCharge;
            },
            240));
        // The first hit's frame pays exactly the price, whatever that frame's hits cost and gave; only the
        // steady refill of one frame may come on top.
        const float refill = zot::GameStats::instance()->specialAttackChargeRate.GetValueByCurrentDifficulty() / 60.0f;
        EXPECT_NEAR(orvanel->stats->specialAttackCharge, before - price, refill + 1e-3f);
        ASSERT_TRUE(StepUntil([&] { return run->IsEnded(); }, 240));
        for (Character* e : hit) EXPECT_LT(e->stats->health, e->stats->maxHealth) << "kicked";
        EXPECT_GT(orvanel->stats->specialAttackCharge, before - 2.0f * price) << "paid once";
        for (Character* e : hit) eng::Destroy(e->gameObject());
        pad->state() = zot::InputState{};
        Step(1);
    }
}

}  // namespace

// His kick sends the item lying at his feet off along his facing, and no one may pick it up in flight;
// an item that may not be kicked, or is already flying, stays where it is.
TEST_F(OrvanelKicks, TheKickSendsTheFreeItemAtHisFeetOffAlongHisFacing) {
    struct Case {
        const char* what;
        float facing;
        bool canBeKicked;
        bool flying;
        bool kicked;
    };
    const Case cases[] = {
        {"facing right", 1.0f, true, false, true},
        {"facing left", -1.0f, true, false, true},
        {"an item that may not be kicked", 1.0f, false, false, false},
        {"an item already flying", 1.0f, true, true, false},
    };
    CharacterAttack* shipped = orvanel->attacks->GetByName("Kick");
    ASSERT_NE(shipped, nullptr);
    zot::PickablesManager* pm = zot::LevelManager::instance()->pickablesManager();
    ASSERT_NE(pm, nullptr);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        orvanel->SetDirection(eng::Vec3::right() * k.facing);
        eng::GameObject* go = eng::GameObject::Create("Item");
        go->transform()->SetPosition(orvanel->GetPosition() + eng::Vec3{0.3f * k.facing, 0, 0});
        auto* item = go->AddComponent<zot::PickableItem>();
        item->type = zot::PickableItem::Type::SMALL_BOX;
        item->SetPickable();
        item->canBeKicked = k.canBeKicked;
        pm->AddCandidateBind(orvanel, item);
        if (k.flying) item->state = zot::PickableItem::STATE::DROPPING;
        StartAttack(orvanel, shipped);
        StepUntil([&] { return Idle(orvanel); });
        EXPECT_EQ(item->IsKicked(), k.kicked);
        if (k.kicked) {
            // Hard along his facing, a little upwards, never in depth.
            EXPECT_FLOAT_EQ(item->lastImpulse.x, 1000.0f * k.facing);
            EXPECT_FLOAT_EQ(item->lastImpulse.y, 100.0f);
            EXPECT_FLOAT_EQ(item->lastImpulse.z, 0.0f);
            EXPECT_FALSE(pm->HaveCharacterSomePickableItemsAround(orvanel)) << "off the candidates";
        }
        go->SetActive(false);
        pm->ClearPickableItem(item);
    }
}

namespace {

// The shipped agile hero: both attack buttons at once kick him off a low surface in front and nowhere
// else.
TEST_F(OrvanelKicks, BothAttackButtonsKickTheShippedHeroOffALowSurfaceOnly) {
    using BS = zot::InputState::ButtonState;
    // His player's own input, which keeps the presses of the last few frames for the combos.
    orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
    Step(1);
    zot::InputState& keys = orvanel->commander->input()->state();
    for (const bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "a low wall a step ahead" : "nothing ahead");
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        orvanel->transform()->SetPosition({0, 0, 0});
        orvanel->SetDirection(eng::Vec3::right());
        eng::GameObject* low = wall ? Wall({1.5f, 1.5f, 0}, {1, 3, 4}) : nullptr;
        Step(1);
        bool kicked = false;
        for (const BS b : {BS::DOWN, BS::PRESSING, BS::UP, BS::OFF}) {
            keys.attack0 = keys.attack1 = b;
            Step(1);
            auto* s = As<zot::CharacterState_ATTACK0>(orvanel);
            CharacterAttack* a = s ? s->currentAttack() : nullptr;
            kicked |= a && a->gameObject()->name() == "DoubleKickBack";
        }
        EXPECT_EQ(kicked, wall);
        ASSERT_TRUE(StepUntil([&] { return Idle(orvanel); }));
        // Off the surface he lands a step back; the plain blows leave him about where he stood.
        EXPECT_NEAR(orvanel->GetPosition().x, wall ? -1.7f : 0.0f, 0.5f);
        if (low) eng::Destroy(low);
        Step(1);
    }
}

}  // namespace
