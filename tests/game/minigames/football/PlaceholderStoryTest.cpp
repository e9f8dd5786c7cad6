// The placeholder minigame as a level's walk-in game: the level's minigame item copies it, enters the
// copy, and four seconds later the copy leaves through the story exit, by success or by failure, and the
// level goes on by the matching exit of the item.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/minigames/football/MGFootball.h"
#include "game/save/GameConfig.h"
#include "support/LogicLevelRun.h"

namespace {

class PlaceholderInALevel : public test::LogicLevelRun {
protected:
    PlaceholderInALevel() : LogicLevelRun("zot-placeholder-story") {}
};

TEST_F(PlaceholderInALevel, TheCopyLeavesItsItemBySuccessOrByFailure) {
    for (const bool won : {true, false}) {
        auto* mgGo = eng::GameObject::Create(won ? "MG_WON" : "MG_LOST");
        auto* mg = mgGo->AddComponent<zot::MGFootball>();
        auto* placeholder = eng::GameObject::Create("Placeholder");
        placeholder->transform()->SetParent(mgGo->transform(), false);
        placeholder->SetActive(false);
        mg->placeholder = placeholder;
        auto* item = eng::GameObject::Create("LM_PLACEHOLDER")->AddComponent<zot::LMinigame>();
        item->minigame = mg;
        item->GoOnSuccess = "TR_CHECK";
        item->GoOnFailed = "TR_START";
        Step(1);
        EXPECT_FALSE(mgGo->activeSelf()) << "the level's copy stands in the scene switched off";
        item->Execute();
        Step(40);  // the item's fade-out, then the copy enters
        ASSERT_NE(item->minigameCopy.Get(), nullptr);
        EXPECT_FALSE(item->minigameCopy->IsPartyGame);
        EXPECT_EQ(zot::Minigame::currentMinigame.Get(), item->minigameCopy.Get());
        item->minigameCopy->playerVictory = won;  // the game's verdict, which a real game reaches itself
        Step(60 * 4 + 60);                        // four seconds of placeholder, then the story exit's fade
        EXPECT_EQ(Current(), won ? "TR_CHECK" : "TR_START") << won;
        EXPECT_EQ(item->minigameCopy.Get(), nullptr);
        EXPECT_EQ(zot::LMinigame::current(), nullptr);
    }
}

}  // namespace
