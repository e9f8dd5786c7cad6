// The obstacle-course race in its scene: the course builder's table of module orders and lengths
// (drawn once, copied to every lane from its own start), the shooting gallery's waves and its lady
// penalty, and the wall's presses for both kinds of racer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "game/RandomPin.h"
#include "game/minigames/training/MGTraining.h"
#include "game/minigames/training/MGTraining_Player.h"
#include "game/minigames/training/MGTraining_Sequence.h"
#include "game/minigames/training/MGTraining_ShootModule.h"
#include "game/minigames/training/MGTraining_WallModule.h"
#include "support/DirectLevelRun.h"

namespace {

using T = zot::MGTraining_TrainingModule::TrainingModuleType;
using P = zot::MGTraining_TrainingModule::TrainingModulePosition;
using SS = zot::MGTraining_ShootModule::MGTraining_ShootModuleState;

// The race as its scene loads it, stopped at its tutorial card: nothing runs until a test drives it.
class TrainingRace : public test::DirectLevelRun {
protected:
    TrainingRace() : DirectLevelRun("zot-training") {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MG_TRAINING"));
        Step(5);
        race = zot::MGTraining::instance.Get();
        ASSERT_NE(race, nullptr);
    }
    template <class M>
    M* FirstModule(zot::MGTraining_Player* racer) {
        for (auto& m : racer->TrainingModuleList)
            if (auto* found = dynamic_cast<M*>(m.Get())) return found;
        return nullptr;
    }
    zot::MGTraining* race = nullptr;
};

// The shuffle of the six challenges draws as the builder does; the pin makes it come out as `order`.
void PinChallengeOrder(const std::array<T, 6>& order) {
    test::PinNextWhere([&](eng::Rng& r) {
        std::vector<T> list{T::WALL, T::WALL, T::OBSTACLE, T::OBSTACLE, T::STATIC_TARGET, T::STATIC_TARGET};
        for (int i = 5; i >= 1; --i)
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(r.Int(0, i + 1))]);
        return std::equal(list.begin(), list.end(), order.begin());
    });
}

TEST_F(TrainingRace, TheBuilderLaysRunningStretchesBetweenTheChallengesAndEveryLaneCopiesIt) {
    struct Case {
        int quantity;
        std::array<T, 6> order;
        int expectedModules;
    };
    const Case cases[] = {
        {13, {T::WALL, T::OBSTACLE, T::STATIC_TARGET, T::WALL, T::OBSTACLE, T::STATIC_TARGET}, 13},
        {13, {T::STATIC_TARGET, T::STATIC_TARGET, T::OBSTACLE, T::WALL, T::WALL, T::OBSTACLE}, 13},
        {5, {T::OBSTACLE, T::WALL, T::STATIC_TARGET, T::WALL, T::STATIC_TARGET, T::OBSTACLE}, 5},
        {1, {T::WALL, T::WALL, T::OBSTACLE, T::OBSTACLE, T::STATIC_TARGET, T::STATIC_TARGET}, 1},
        // Past six challenges there is nothing to draw: the course stops at thirteen.
        {20, {T::OBSTACLE, T::STATIC_TARGET, T::WALL, T::STATIC_TARGET, T::OBSTACLE, T::WALL}, 13},
    };
    zot::MGTraining_Sequence* tpl = race->templateTrainingSequences.Get();
    ASSERT_NE(tpl, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        PinChallengeOrder(c.order);
        tpl->BuildTrainingPathTemplate(c.quantity);
        ASSERT_EQ(static_cast<int>(tpl->traningSequence.size()), c.expectedModules);
        std::vector<T> expected;
        for (int i = 0; i < c.expectedModules; ++i)
            expected.push_back(i % 2 == 0 ? T::RUNNING : c.order[static_cast<std::size_t>(i / 2)]);
        const float start = tpl->startPoint->transform()->position().x;
        float previousEnd = start;
        for (int i = 0; i < c.expectedModules; ++i) {
            const zot::MGTraining_TrainingModule* m = tpl->traningSequence[static_cast<std::size_t>(i)].Get();
            EXPECT_EQ(m->trainingModuleType, expected[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(m->modulePosition, i == 0 ? P::START : i == c.expectedModules - 1 ? P::WIN : P::CONTINUOUS) << i;
            EXPECT_NEAR(m->startPoint.x, previousEnd + 0.5f, 1e-4f) << i;
            EXPECT_NEAR(m->endingPoint.x - m->startPoint.x, m->moduleLenght, 1e-4f) << i;
            EXPECT_NEAR(m->transform()->position().x, m->startPoint.x + m->moduleLenght / 2, 1e-4f) << i;
            if (m->trainingModuleType == T::RUNNING) {
                EXPECT_GE(m->moduleLenght, 9.0f) << i;
                EXPECT_LE(m->moduleLenght, 15.0f) << i;
            }
            previousEnd = m->endingPoint.x;
        }
        for (auto& laneRef : race->playersTrainingSequences) {
            zot::MGTraining_Sequence* lane = laneRef.Get();
            lane->CopyTrainingPath(tpl);
            ASSERT_EQ(lane->traningSequence.size(), tpl->traningSequence.size());
            const float offset = lane->startPoint->transform()->position().x - start;
            for (std::size_t i = 0; i < lane->traningSequence.size(); ++i) {
                const auto* a = tpl->traningSequence[i].Get();
                const auto* b = lane->traningSequence[i].Get();
                EXPECT_EQ(b->trainingModuleType, a->trainingModuleType) << i;
                EXPECT_EQ(b->modulePosition, a->modulePosition) << i;
                EXPECT_FLOAT_EQ(b->moduleLenght, a->moduleLenght) << i;
                EXPECT_NEAR(b->startPoint.x, a->startPoint.x + offset, 1e-3f) << i;
                EXPECT_EQ(b->myPlayer.Get(), lane->myPlayer.Get()) << i;
            }
            EXPECT_EQ(lane->myPlayer->TrainingModuleList.size(), lane->traningSequence.size());
            EXPECT_NEAR(lane->finishSign->transform()->position().x, lane->traningSequence.back()->endingPoint.x,
                        1e-4f);
        }
    }
}

TEST_F(TrainingRace, TheCameraAndTheLiveScoresFollowTheirBounds) {
    // Within the margins the leader's x; a course too short for both keeps the start's bound.
    EXPECT_FLOAT_EQ(zot::MGTraining::CameraTargetX(50, 2, 110), 50);
    EXPECT_FLOAT_EQ(zot::MGTraining::CameraTargetX(3, 2, 110), 27.66f);
    EXPECT_FLOAT_EQ(zot::MGTraining::CameraTargetX(100, 2, 110), 86.34f);
    EXPECT_FLOAT_EQ(zot::MGTraining::CameraTargetX(40, 2, 30), 27.66f);
    // Racers still running stay below every finisher and never above one further along.
    for (int finishers = 0; finishers < 4; ++finishers)
        for (int place = 0; place + finishers < 4; ++place) {
            const int s = zot::MGTraining::LiveScore(place, finishers);
            EXPECT_LE(s, 4 - finishers) << place << " " << finishers;
            EXPECT_GE(s, 1);
            if (place > 0) EXPECT_LE(s, zot::MGTraining::LiveScore(place - 1, finishers));
        }
    // Level with the leading human: 0.666; at half his distance twice that; standing on 0: its own pace.
    EXPECT_FLOAT_EQ(zot::MGTraining_Player::CatchUpMultiplier(20, 20), 0.666f);
    EXPECT_FLOAT_EQ(zot::MGTraining_Player::CatchUpMultiplier(20, 10), 1.332f);
    EXPECT_FLOAT_EQ(zot::MGTraining_Player::CatchUpMultiplier(20, 0), 1.0f);
    EXPECT_FLOAT_EQ(zot::MGTraining_Player::CatchUpMultiplier(90, 10), 1.666f);
}

TEST_F(TrainingRace, TheGalleryShootsFourWavesAndALadyCostsAPause) {
    zot::MGTraining_Player* racer = race->playerList[1].Get();
    racer->isCpu = true;
    zot::MGTraining_ShootModule* gallery = FirstModule<zot::MGTraining_ShootModule>(racer);
    ASSERT_NE(gallery, nullptr);
    gallery->EnterModule();
    EXPECT_EQ(gallery->shootPhase, SS::WAIT);
    Step(85);  // the targets rise after 0.666 s and can be shot 0.666 s later
    ASSERT_EQ(gallery->shootPhase, SS::SHOOT);
    const int lady = static_cast<int>(std::find(gallery->isTargetsEvil.begin(), gallery->isTargetsEvil.end(), false) -
                                      gallery->isTargetsEvil.begin());
    ASSERT_LT(lady, 3);
    // The lady shot: no shot for 1.666 s, the prompts hidden, and she stays down for the wave.
    gallery->UpdateDestryTarget(lady, racer);
    EXPECT_EQ(gallery->shootPhase, SS::ERROR);
    for (int f = 0; f < 80; ++f) {
        gallery->UpdateModule(racer, true);
        Step();
    }
    EXPECT_EQ(gallery->shootPhase, SS::ERROR);
    EXPECT_EQ(std::count(gallery->isTargetDestroyed.begin(), gallery->isTargetDestroyed.end(), true), 1);
    for (int f = 0; f < 25; ++f) {
        gallery->UpdateModule(racer, true);
        Step();
    }
    EXPECT_EQ(gallery->shootPhase, SS::SHOOT);
    EXPECT_EQ(racer->achievementWrongTargetsHit, 1);
    // The computer takes the bandits only, at least 0.333 s apart after its first shot, wave after wave.
    int shots = 0;
    std::array<bool, 3> before = gallery->isTargetDestroyed;
    int framesSinceShot = 1000, closest = 1000;
    for (int f = 0; f < 60 * 30 && !gallery->isEnding; ++f) {
        gallery->UpdateModule(racer, true);
        ++framesSinceShot;
        for (std::size_t i = 0; i < 3; ++i)
            if (gallery->isTargetDestroyed[i] && !before[i]) {
                EXPECT_TRUE(gallery->isTargetsEvil[i]);
                ++shots;
                if (shots > 1) closest = std::min(closest, framesSinceShot);
                framesSinceShot = 0;
            }
        before = gallery->isTargetDestroyed;
        Step();
    }
    EXPECT_TRUE(gallery->isEnding);
    EXPECT_EQ(gallery->iCurrent, 4);
    EXPECT_EQ(shots, 8);
    EXPECT_GE(closest, 19);  // 0.333 s of 1/60 s frames
    EXPECT_EQ(racer->achievementWrongTargetsHit, 1);
}

TEST_F(TrainingRace, AWallTakesItsDrawnPressesAndTheHeavyRacerSmashesThroughIt) {
    for (const int lane : {0, 1}) {
        zot::MGTraining_Player* racer = race->playerList[static_cast<std::size_t>(lane)].Get();
        SCOPED_TRACE(racer->isHeavy ? "heavy" : "light");
        racer->isCpu = true;
        zot::MGTraining_WallModule* wall = FirstModule<zot::MGTraining_WallModule>(racer);
        ASSERT_NE(wall, nullptr);
        racer->iCurrentModule =
            static_cast<int>(std::find_if(racer->TrainingModuleList.begin(), racer->TrainingModuleList.end(),
                                          [wall](const auto& m) { return m.Get() == wall; }) -
                             racer->TrainingModuleList.begin());
        wall->EnterModule();
        EXPECT_GE(wall->difficulty, 5);
        EXPECT_LE(wall->difficulty, 8);
        Step(30);  // the slide to the wall
        const float standX = racer->transform()->position().x;
        EXPECT_NEAR(standX, wall->transform()->position().x - 2.5f, 1e-3f);
        int frames = 0;
        while (!wall->isEnding && frames < 600) {
            wall->UpdateModule(racer, true);
            Step();
            ++frames;
        }
        ASSERT_TRUE(wall->isEnding);
        EXPECT_EQ(wall->iCurrent, wall->difficulty + 1);
        wall->EndModule();  // a second end changes nothing
        const int at = racer->iCurrentModule;
        Step(120);  // the success clip and the hand-over
        EXPECT_EQ(racer->iCurrentModule, at + 1);
        const bool broken =
            !wall->disableOnBrokenList.front()->enabled() && wall->enableOnBrokenList.front()->enabled();
        EXPECT_EQ(broken, racer->isHeavy);
        EXPECT_EQ(wall->myBox->gameObject()->activeSelf(), !racer->isHeavy);
        EXPECT_NEAR(racer->transform()->position().x - standX, racer->isHeavy ? 3.666f : 4.666f, 1e-3f);
    }
}

}  // namespace
