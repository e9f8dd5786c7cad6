// The fist that strikes back: which punches set it off, the sweep from its start to its end offset that
// hits whom it passes but the heroes, and its return to rest after a pause-aware wait.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/HeroesLevel.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/items/devices/hazards/InvisibleFist.h"

namespace {

using eng::Vec3;
using zot::InvisibleFist;
using Dir = InvisibleFist::ActivationHitDirection;

class Fist : public test::HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        Build();
        eng::GameObject* go = eng::GameObject::Create("FIST");
        go->transform()->SetPosition({10, 0, 0});
        fist = go->AddComponent<InvisibleFist>();
        Step();
    }
    // Frames until the fist is back at rest, at most `limit`.
    int FramesToRest(int limit = 200) {
        int n = 0;
        while (fist->_hitting && n < limit) Step(), ++n;
        return n;
    }
    InvisibleFist* fist = nullptr;
};

TEST_F(Fist, OnlyAPunchFromTheAcceptedSideSetsItOff) {
    struct Case {
        Dir dir;
        float pushX;
        bool fires;
    };
    const Case cases[] = {{Dir::LEFTtoRIGHT, 1, true},  {Dir::LEFTtoRIGHT, -1, false}, {Dir::LEFTtoRIGHT, 0, false},
                          {Dir::RIGHTtoLEFT, -1, true}, {Dir::RIGHTtoLEFT, 1, false},  {Dir::BOTH, 0, true},
                          {Dir::BOTH, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.dir)) + " push " + std::to_string(c.pushX));
        fist->ActivationHitDir = c.dir;
        fist->ApplyDamage(1, {c.pushX, 0, 0}, quab);
        EXPECT_EQ(fist->_hitting, c.fires);
        FramesToRest();
    }
}

TEST_F(Fist, TheSweepRunsFromStartToEndAndReturnsToRestASecondHitIgnored) {
    EXPECT_TRUE(fist->collider->isTrigger());
    EXPECT_FLOAT_EQ(fist->rigidbody->mass(), 0.1f);
    EXPECT_FLOAT_EQ(fist->GetDamageValue(), 5.0f);
    fist->ApplyDamage(1, {1, 0, 0}, quab);
    EXPECT_EQ(fist->transform()->position(), (Vec3{11, 0, 0})) << "jumps to the start offset";
    Step(30);
    const float halfway = fist->transform()->position().x;
    EXPECT_LT(halfway, 11.0f);
    EXPECT_GT(halfway, 9.0f);
    fist->ApplyDamage(1, {1, 0, 0}, quab);
    EXPECT_LT(fist->transform()->position().x, halfway + 0.01f) << "a second punch does not restart it";
    Step(20);
    EXPECT_NEAR(fist->transform()->position().x, 9.0f, 0.01f) << "the end offset after 0.8 s";
    FramesToRest();
    EXPECT_EQ(fist->transform()->position(), (Vec3{10, 0, 0}));
    fist->ApplyDamage(1, {1, 0, 0}, quab);
    EXPECT_EQ(fist->transform()->position(), (Vec3{11, 0, 0})) << "a new sweep from the rest position";
}

TEST_F(Fist, ItHitsAnEnemyInItsPathButNeverAHeroNorAfterTheSweep) {
    // Both stand clear of the fist at rest and in the way of its sweep (from x 11 to 9).
    zot::Character* thug = Thug({8.2f, 0, 0});
    Step(2);
    quab->transform()->SetPosition({8.2f, 0, 0.3f});
    Step();
    const float thugHealth = thug->stats->health;
    const float quabHealth = quab->stats->health;
    fist->ApplyDamage(1, {1, 0, 0}, quab);
    FramesToRest();
    EXPECT_LT(thug->stats->health, thugHealth);
    EXPECT_FLOAT_EQ(quab->stats->health, quabHealth);
    const float after = thug->stats->health;
    zot::Character* late = Thug({10, 0, 0});  // right on the fist at rest
    Step(30);
    EXPECT_FLOAT_EQ(thug->stats->health, after);
    EXPECT_FLOAT_EQ(late->stats->health, thugHealth) << "the trigger hurts no one at rest";
}

TEST_F(Fist, APauseDuringTheSweepDelaysTheReturn) {
    fist->ApplyDamage(1, {1, 0, 0}, quab);
    const int plain = FramesToRest();
    fist->ApplyDamage(1, {1, 0, 0}, quab);
    Step(10);
    level.game->ChangeState(level.pause);
    Step(30);
    level.game->ChangeState(level.beatEmUp);
    EXPECT_TRUE(fist->_hitting);
    EXPECT_NEAR(FramesToRest() + 10, plain, 2);
}

}  // namespace
