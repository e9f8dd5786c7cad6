// The way onto the bowling hall's roof as the level places it: the roof lies apart from the hall's floor,
// so that the computer partner's door script, which acts only when its partner cannot be walked to, takes
// him through the roof's door after the other hero; the door leads onto the roof, and the script's area
// lists it.
// And the lanes' sign, which the checkpoint past the lanes switches from open to closed; and the computer
// partner's switch to the roof's fight once both heroes stand on the roof.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BowlingHeroesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/ai/AIArea.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Main.h"
#include "game/core/Utils.h"
#include "game/items/devices/AnimatedDoor.h"
#include "game/items/devices/portals/PortalItem.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/setpieces/bowling/LVL07_BOWLING_AI.h"
#include "game/levels/setpieces/bowling/LVL07_BOWLING_Switches.h"
#include "support/EngineFixture.h"

namespace {

class BowlingRoof : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        zot::Main::StartDirect();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL07_BOWLING"));
        Step(5);
    }
    static bool Walkable(const eng::Vec3& from, const eng::Vec3& to) {
        bool reachable = false;
        zot::Utils::GetFirstPathNode(reachable, from, to);
        return reachable;
    }
};

TEST_F(BowlingRoof, TheRoofIsReachedOnlyThroughTheDoorTheDoorScriptKnows) {
    eng::GameObject* portal = eng::World::FindByName("PORTAL_ROOF");
    ASSERT_NE(portal, nullptr);
    auto* door = portal->GetComponent<zot::PortalDoorItem>();
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->exitDoors.size(), 1u);
    EXPECT_EQ(door->exitDoors[0].character.Get(), nullptr) << "one exit shared by both heroes";
    zot::AnimatedDoor* exit = door->exitDoors[0].door.Get();
    ASSERT_NE(exit, nullptr);
    const float roofY = exit->transform()->position().y;
    EXPECT_GT(roofY, 3.0f) << "the roof stands above the hall, out of any jump";

    const eng::Vec3 stairs{126, 0, 0}, roofEdge{140, roofY, 0}, roofMiddle{158, roofY, 0}, bar{10, 0, 0};
    EXPECT_TRUE(Walkable(bar, stairs));
    EXPECT_TRUE(Walkable(roofEdge, roofMiddle));
    EXPECT_FALSE(Walkable(stairs, roofEdge)) << "the partner's script would never act";
    EXPECT_FALSE(Walkable(stairs, roofMiddle));
    EXPECT_TRUE(Walkable(exit->transform()->position() + eng::Vec3{0, 0, -1.5f}, roofMiddle)) << "out onto the roof";

    // The area is off until the stairs are won, so it is looked up among every object.
    auto* script = eng::World::FindFirst<zot::AIScriptDelegate_LVL07_Doors>(true);
    ASSERT_NE(script, nullptr);
    eng::GameObject* area = script->gameObject();
    EXPECT_EQ(area->name(), "AREA_ROOF_DOOR");
    EXPECT_FALSE(area->activeSelf());
    EXPECT_TRUE(
        std::any_of(script->doors.begin(), script->doors.end(), [&](const auto& d) { return d.Get() == door; }));
    auto* rules = area->GetComponent<zot::AIArea>();
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->rules.size(), 1u);
    EXPECT_EQ(rules->rules[0].scriptDelegate.Get(), script);
}

// The lanes' sign is lit for play until the heroes reach the checkpoint past the lanes, the way a level
// started from that checkpoint also goes.
TEST_F(BowlingRoof, TheCheckpointPastTheLanesClosesTheLanesSign) {
    auto* sign = eng::World::FindFirst<zot::LVL07_BOWLING_GOSwitch>();
    ASSERT_NE(sign, nullptr);
    ASSERT_EQ(sign->ObjectsToSwitchOff.size(), 1u);
    ASSERT_EQ(sign->ObjectsToSwitchOn.size(), 1u);
    eng::GameObject* open = sign->ObjectsToSwitchOff[0].Get();
    eng::GameObject* closed = sign->ObjectsToSwitchOn[0].Get();
    ASSERT_TRUE(open && closed);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    zot::LevelLogic::Instance()->GoTo("EG_LANES");
    Step(2);
    EXPECT_TRUE(open->activeSelf()) << "open while the lanes' fight is on";
    zot::LevelLogic::Instance()->GoTo("TR_CHECKPOINT_01");
    Step(2);
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(closed->activeSelf());
}

// The level's logic held, so that only the roof's switch acts.
class BowlingRoofPartner : public test::BowlingHeroesFixture {
protected:
    void SetUp() override {
        test::BowlingHeroesFixture::SetUp();
        if (HasFatalFailure()) return;
        eng::GameObject* logic = eng::World::FindByName("_LOGIC");
        ASSERT_NE(logic, nullptr);
        logic->SetActive(false);
        Run(60);
        cpu = dynamic_cast<zot::CharacterCommander_CPU*>(quab->commander.Get());
        ASSERT_NE(cpu, nullptr);
        eng::GameObject* exit = eng::World::FindByName("ROOF_DOOR_OUT");
        ASSERT_NE(exit, nullptr);
        roof = exit->transform()->position() + eng::Vec3{4, 0, -2};
    }
    static void Put(zot::Character* hero, const eng::Vec3& at) {
        hero->ToggleNavMeshAgent(false);
        hero->transform()->SetPosition(at);
        hero->ToggleNavMeshAgent(true);
    }

    zot::CharacterCommander_CPU* cpu = nullptr;
    eng::Vec3 roof;
    const eng::Vec3 stairs{124, 0, -1};
};

TEST_F(BowlingRoofPartner, BothHeroesOnTheRoofPutTheComputersHeroBackOnHisOwnChartOnce) {
    using Phase = zot::LVL07_BOWLING_AI::PHASE;
    auto* ai = eng::World::FindFirst<zot::LVL07_BOWLING_AI>();
    ASSERT_NE(ai, nullptr) << "the roof's switch is placed";
    eng::GameObject* windows = ai->buiding1.Get();
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows->name(), "WINDOWS");
    EXPECT_TRUE(windows->activeSelf());

    // A chart of an area's own, as the area by the roof's door may leave the computer's hero on one.
    const std::string areaChart = "Common/Void";
    cpu->PlugAI(areaChart);
    Put(quab, stairs);
    Put(orvanel, roof);
    Run(30);
    EXPECT_EQ(ai->phase, Phase::BUILDING1) << "one hero up is not both";
    EXPECT_TRUE(windows->activeSelf());
    EXPECT_EQ(cpu->currentAIFlowchartName(), areaChart);

    Put(quab, roof + eng::Vec3{2, 0, 1});
    Run(10);
    EXPECT_EQ(ai->phase, Phase::ROOF_FIGHT);
    EXPECT_FALSE(windows->activeSelf()) << "nobody is left below the window thrower";
    EXPECT_EQ(cpu->currentAIFlowchartName(), "Player/Main");

    // Made once: down in the hall and up again, the hero keeps the chart he is given since.
    cpu->PlugAI(areaChart);
    Put(quab, stairs);
    Run(10);
    Put(quab, roof);
    Run(10);
    EXPECT_EQ(ai->phase, Phase::ROOF_FIGHT);
    EXPECT_EQ(cpu->currentAIFlowchartName(), areaChart);
}

}  // namespace
