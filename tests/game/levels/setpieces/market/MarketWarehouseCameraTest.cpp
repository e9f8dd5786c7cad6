// The market's end is up on the warehouse roof: from the climb on, the camera's area lets the camera follow
// the heroes up there, so that on the roof they are seen as in the street, below the HUD.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/camera/CameraArea.h"
#include "game/levels/logic/LevelLogic.h"
#include "support/LevelTestHelpers.h"

namespace {

class MarketWarehouseCamera : public test::HeroesLevelFixture {};

TEST_F(MarketWarehouseCamera, FromTheClimbOnTheCameraFollowsTheHeroesUpToTheRoof) {
    LoadLevel("LVL02_MARKET");
    eng::GameObject* exit = eng::World::FindByName("TR_EXIT");
    ASSERT_NE(exit, nullptr);
    const eng::Vec3 roof = exit->transform()->position();
    for (const char* item : {"TR_CLIMB", "TR_EXIT"}) {
        SCOPED_TRACE(item);
        eng::GameObject* go = eng::World::FindByName(item);
        auto* logic = go ? go->GetComponent<zot::LogicItem>() : nullptr;
        ASSERT_NE(logic, nullptr);
        zot::CameraArea* area = logic->CamArea.Get();
        ASSERT_NE(area, nullptr) << "the item names the camera's area";
        area->UpdateMinMax();
        // The heroes' mid-point, both of them on the roof, and both of them in the street below.
        const eng::Vec3 up = area->Clamp({roof.x - 6.0f, roof.y + 1.5f, 0.0f});
        EXPECT_GE(up.y, roof.y) << "up on the roof the camera rises with them";
        EXPECT_LE(area->Clamp({roof.x - 6.0f, 1.5f, 0.0f}).y, 1.5f) << "and no higher in the street";
    }
}

}  // namespace
