// The jukebox brawl scene: the crowd of enemies it keeps up as time runs, the heroes kept whole, and the
// cabinet's close view.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/ui/screens/Jukebox.h"
#include "support/EngineFixture.h"

namespace {

using zot::Jukebox;

// Loads the JUKEBOX scene with input running and drives its Jukebox by writing public fields
// (time, state, a hero's health), stepping frames of 0.02 s and reading the result. SetUp loads
// the scene again for each test, and TearDown shuts input down before the engine fixture, the
// reverse of SetUp.
class JukeboxBrawl : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("JUKEBOX"));
        Step(1, 0.02f);
        jukebox = eng::World::FindFirst<Jukebox>();
        ASSERT_NE(jukebox, nullptr);
    }
    void TearDown() override {
        eng::Input::Shutdown();
        EngineFixture::TearDown();
    }
    Jukebox* jukebox = nullptr;
};

TEST_F(JukeboxBrawl, TheCrowdGrowsFromTwoToFourAsTimeRunsAndTheHeroesStayWhole) {
    Step(10, 0.02f);
    // The limit is held against the count before a spawn, so at 2 one more still comes: 2 becomes
    // 3, and there it stops.
    EXPECT_EQ(jukebox->CountEnemies(), 3) << "spawns while the count is not above 2";
    jukebox->time = 40.0f;
    Step(10, 0.02f);
    EXPECT_EQ(jukebox->CountEnemies(), 5) << "and not above 4 from 40 on";

    ASSERT_NE(jukebox->quab.Get(), nullptr);
    zot::CharacterStats* stats = jukebox->quab->stats.Get();
    stats->health = 1.0f;
    Step(1, 0.02f);
    EXPECT_EQ(stats->health, stats->maxHealth);
}

TEST_F(JukeboxBrawl, TheCloseViewZoomsTheCabinetAndFadesTheBackdrop) {
    jukebox->state = Jukebox::STATE::GAME;
    // 200 frames of 0.02 s make 4 s, enough for the view to settle within the tolerances below.
    Step(200, 0.02f);
    test::ExpectVec3(jukebox->transform()->localPosition(), {-518, -720, -2268}, 0.5f);
    EXPECT_NEAR(jukebox->transform()->localScale().x, 1.713542f, 1e-3f);
    EXPECT_GT(jukebox->fadeOut, 0.95f);
    jukebox->state = Jukebox::STATE::DEFAULT;
    Step(200, 0.02f);
    test::ExpectVec3(jukebox->transform()->localPosition(), {0, 0, 0}, 0.5f);
    EXPECT_LT(jukebox->fadeOut, 0.01f);
}

}  // namespace
