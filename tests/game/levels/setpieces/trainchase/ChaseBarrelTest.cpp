// The chases' rolling barrels in frames: the bouncing arc, the speed the height adds, the effect of the
// first landing only, and the smash that tells the chase.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/characters/CharacterFixture.h"
#include "game/levels/setpieces/trainchase/RollingBarrel.h"

namespace {

using zot::LVL_TRAINCHASE::RollingBarrel;

// Each test builds a barrel through Make, steps the engine in very short frames and reads the
// barrel's own fields and position. The bounce effect and the debris both start switched off, so
// finding either one active means the barrel turned it on. Frame lengths are passed explicitly
// because the tests time landings and speeds to within hundredths.
class ChaseBarrel : public test::CharacterLevel {
protected:
    RollingBarrel* Make(eng::Vec3 at) {
        eng::GameObject* go = eng::GameObject::Create("Barrel");
        go->transform()->SetPosition(at);
        auto* b = go->AddComponent<RollingBarrel>();
        eng::GameObject* bounce = eng::GameObject::Create("Bounce");
        bounce->SetActive(false);
        b->bounceGO = bounce;
        eng::GameObject* debris = eng::GameObject::Create("Debris", go->transform());
        debris->SetActive(false);
        b->destroyGO = debris;
        return b;
    }
};

TEST_F(ChaseBarrel, BouncesLowerEachTimeAndShowsItsEffectAtTheFirstLandingOnly) {
    RollingBarrel* b = Make({0, 0, -3});
    std::vector<float> landings;
    float t = 0.0f, last = 0.0f;
    int shown = 0;
    // Three landings need about 0.2 + 0.1 + 0.05 = 0.35 s, or 350 steps. The cap of 600 steps ends
    // the loop if the barrel stops bouncing, and the size check then fails before the list is
    // indexed.
    for (int i = 0; i < 600 && landings.size() < 3; ++i) {
        const float yForce = b->_yForce;
        Step(1, 0.001f);
        t += 0.001f;
        // Only a landing turns the vertical speed from negative to positive within one step; at
        // the top of an arc it goes the other way.
        if (b->_yForce > 0.0f && yForce < 0.0f) {  // turned at the ground
            landings.push_back(t - last);
            last = t;
            if (b->bounceGO->activeSelf()) ++shown;
        }
    }
    ASSERT_EQ(landings.size(), 3u);
    EXPECT_NEAR(landings[0], 0.2f, 0.01f) << "thrown up at 3 units a second, it lands after 0.2 s";
    EXPECT_NEAR(landings[1], 0.1f, 0.01f) << "each bounce at half the landing speed";
    EXPECT_NEAR(landings[2], 0.05f, 0.01f);
    EXPECT_EQ(shown, 3) << "shown at the first landing and left on";
}

TEST_F(ChaseBarrel, RollsFasterTheHigherItFlies) {
    RollingBarrel* b = Make({0, 4, -3});
    b->_yForce = 0.0f;
    Step(1, 0.01f);
    // Position is read after a first step, so the difference covers exactly one step of 0.01 s.
    // The barrel has hardly begun to fall by then, which keeps its height near 4.
    const float x0 = b->transform()->position().x;
    Step(1, 0.01f);
    EXPECT_NEAR((b->transform()->position().x - x0) / 0.01f, -8.0f, 0.1f) << "4 plus its height of 4";
}

TEST_F(ChaseBarrel, ASmashLeavesItsDebrisAndTellsTheChase) {
    RollingBarrel* b = Make({0, 0, -3});
    // A Ref turns null when its object is destroyed, so it can show whether the debris survived.
    // It has to be taken before Destroy, since the barrel's fields may not be read later.
    eng::Ref<eng::GameObject> debris = b->destroyGO;
    RollingBarrel* told = nullptr;
    b->OnExplode.Add([&](RollingBarrel* who) { told = who; });
    b->Destroy();
    EXPECT_EQ(told, b);
    Step(1, 0.02f);
    ASSERT_NE(debris, nullptr) << "the debris outlives its barrel";
    EXPECT_TRUE(debris->activeSelf());
}

}  // namespace
