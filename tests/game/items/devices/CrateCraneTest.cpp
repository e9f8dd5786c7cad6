// The crate crane of the captain test level and its lever: the hook must be raised before it moves, the
// stick steers it inside its rectangle with the shadow on the floor, a slam comes down, tells the floor hit
// and rises again by itself, a crane that is no damager does not slam, and the lever reads only a clear
// push of the stick and lets go on grab.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/input/InputState.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/items/devices/CrateCrane.h"
#include "game/items/devices/SwitchItem_CrateCrane.h"
#include "game/levels/runtime/LevelManager.h"
#include "support/EngineFixture.h"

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

}  // namespace
