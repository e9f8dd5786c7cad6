// A party minigame loaded by name, as zot_playthrough starts one: its how-to-play card waits for any
// button, and the driver's card press holds a key through it and lets go once the game has begun.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/base/Minigame.h"
#include "support/DirectLevelRun.h"
#include "tests/support/playthrough/MinigameCard.h"

namespace {

class MinigameCardPress : public test::DirectLevelRun {
protected:
    MinigameCardPress() : DirectLevelRun("zot-minigame-card") {}
    // Frames at 0.02 s, the card press before each when `press` is set.
    void Run(int frames, bool press) {
        for (int i = 0; i < frames; ++i) {
            if (press) card.Step();
            Step(1, 0.02f);
        }
    }
    playthrough::MinigameCard card;
};

TEST_F(MinigameCardPress, EndsTheCardOfAMinigameStartedByNameAndLetsGoOnceItPlays) {
    for (const char* scene : {"MG_TRAINING", "MG_3CARDS"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow(scene));
        Run(300, false);  // six seconds: the card is long up, and nothing presses
        zot::Minigame* game = zot::Minigame::currentMinigame.Get();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->tutorialGo.Get(), nullptr);
        EXPECT_TRUE(game->tutorialGo->activeInHierarchy());
        EXPECT_FALSE(game->isStarted) << "the card waits for a button";
        Run(1, true);
        EXPECT_TRUE(card.holding());
        // The card fades out, and the minigame's own intro follows it.
        for (int i = 0; i < 1500 && !game->isStarted; ++i) Run(1, true);
        EXPECT_TRUE(game->isStarted);
        EXPECT_FALSE(game->tutorialGo->activeInHierarchy());
        EXPECT_FALSE(card.holding());
        EXPECT_FALSE(eng::Input::AnyKey()) << "the key is let go";
    }
}

}  // namespace
