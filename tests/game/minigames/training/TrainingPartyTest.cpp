// The obstacle-course race in the party chain: the first seat joins on the keyboard and is played by a
// small closed-loop driver that reads its racer's stretch every frame and presses what it asks for
// (attack and heavy attack in turn on a running stretch, grab at a wall, block at an obstacle, the
// button of a standing bandit at the gallery); the computer takes the three other seats. On three seeds
// the race runs over three drawn courses to its results and the party's final standings.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/party/PartyGameManager.h"
#include "game/minigames/training/MGTraining.h"
#include "game/minigames/training/MGTraining_Player.h"
#include "game/minigames/training/MGTraining_RunModule.h"
#include "game/minigames/training/MGTraining_Sequence.h"
#include "game/minigames/training/MGTraining_ShootModule.h"
#include "support/HeldKey.h"
#include "support/PartyChainRun.h"
#include "support/PartyLoads.h"

namespace {

using T = zot::MGTraining_TrainingModule::TrainingModuleType;
using PS = zot::MGTraining_Player::MGTraining_PlayerState;

class TrainingParty : public test::PartyChainRun {
protected:
    TrainingParty() : PartyChainRun("zot-training-party") {}
    // The first player's keys for this frame: a key pressed in one frame is let go in the next, so that
    // every press the driver wants is a new one.
    void Drive(const zot::MGTraining_Player* me) {
        for (SDL_Scancode k : held) test::HoldKey(false, k);
        const bool pressedLastFrame = !held.empty();
        held.clear();
        const zot::MGTraining_TrainingModule* m = me ? me->CurrentModule() : nullptr;
        if (!m || m->isEnding || pressedLastFrame) return;
        SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
        switch (m->trainingModuleType) {
            case T::RUNNING: {
                const auto* run = static_cast<const zot::MGTraining_RunModule*>(m);
                key = run->lastStepIsRight ? SDL_SCANCODE_H : SDL_SCANCODE_G;
                break;
            }
            case T::WALL: key = SDL_SCANCODE_Y; break;
            case T::OBSTACLE: key = SDL_SCANCODE_J; break;
            case T::STATIC_TARGET: {
                const auto* gallery = static_cast<const zot::MGTraining_ShootModule*>(m);
                if (gallery->shootPhase != zot::MGTraining_ShootModule::MGTraining_ShootModuleState::SHOOT ||
                    !gallery->CanFire())
                    break;
                const SDL_Scancode keys[3] = {SDL_SCANCODE_Y, SDL_SCANCODE_J, SDL_SCANCODE_G};
                for (std::size_t i = 0; i < 3; ++i)
                    if (gallery->isTargetsEvil[i] && !gallery->isTargetDestroyed[i]) {
                        key = keys[i];
                        break;
                    }
                break;
            }
            default: break;
        }
        if (key == SDL_SCANCODE_UNKNOWN) return;
        test::HoldKey(true, key);
        held.push_back(key);
    }
    std::vector<SDL_Scancode> held;
};

TEST_F(TrainingParty, ADrivenHumanAndThreeComputersRaceThreeCoursesToTheResults) {
    std::set<std::vector<T>> courses;
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        eng::Random::Seed(static_cast<std::uint64_t>(seed));
        ASSERT_TRUE(JoinAndStart("MG_TRAINING"));

        // The race goes with its scene: it is read only while the scene stands.
        zot::MGTraining* race = nullptr;
        bool raced = false;
        zot::MGTraining_Player* me = nullptr;
        test::HoldKey(true, SDL_SCANCODE_X);  // answers the tutorial card
        for (int f = 0; f < 60 * 50 * 3 && eng::SceneManager::ActiveSceneName() == "MG_TRAINING"; ++f) {
            if (!race) {
                race = zot::MGTraining::instance.Get();
                if (race && race->isStarted) test::HoldKey(false, SDL_SCANCODE_X);
                else race = nullptr;
                if (race) {
                    raced = true;
                    for (auto& r : race->playerList)
                        if (r->id == 0) me = r.Get();
                    std::vector<T> course;
                    for (auto& m : race->templateTrainingSequences->traningSequence)
                        course.push_back(m->trainingModuleType);
                    courses.insert(course);
                    ASSERT_EQ(course.size(), 13u);
                }
            }
            if (race && !race->isEnded) Drive(me);
            if (race && race->isEnded && me) {
                // The human finished the course (no early loss), and every racer holds a score.
                EXPECT_EQ(me->playerState, PS::FINISHED);
                EXPECT_FALSE(me->earlyLoss);
                EXPECT_GT(me->score, 0);
                int cpus = 0;
                for (auto& r : race->playerList) cpus += r->IsCpu() ? 1 : 0;
                EXPECT_EQ(cpus, 3);
                me = nullptr;  // checked once
            }
            Frame();
            if (eng::SceneManager::ActiveSceneName() != "MG_TRAINING") race = nullptr;
        }
        for (SDL_Scancode k : held) test::HoldKey(false, k);
        held.clear();
        ASSERT_TRUE(raced);
        EXPECT_EQ(test::PartyLoads(infos), (std::vector<std::string>{"MG_TRAINING", "MG_PARTYGAME_RESULTS"}));
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME_RESULTS");
        zot::PartyGameManager::DestroyInstance();
    }
    // The three seeds drew three different courses.
    EXPECT_EQ(courses.size(), 3u);
}

}  // namespace
