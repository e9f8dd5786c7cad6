// The logic test level started directly, with its logic items listed: the stage for a level item (a walk-in
// minigame, say) that a test places and runs itself.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/logic/LevelLogic.h"
#include "support/DirectLevelRun.h"
#include "support/LevelTestHelpers.h"

namespace test {

class LogicLevelRun : public DirectLevelRun {
protected:
    explicit LogicLevelRun(std::string folderName) : DirectLevelRun(std::move(folderName)) {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_LOGIC"));
        ListLogicLevel();
        Step(2);
        logic = zot::LevelLogic::Instance();
        ASSERT_NE(logic, nullptr);
    }
    // The name of the logic item the level stands at, or empty.
    std::string Current() const {
        zot::LogicItem* item = logic->currentLogicItem();
        return item ? item->gameObject()->name() : std::string();
    }
    zot::LevelLogic* logic = nullptr;
};

}  // namespace test
