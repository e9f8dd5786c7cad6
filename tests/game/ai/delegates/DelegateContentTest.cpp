// Levels place the delegates as content: every field and state is written by its name, the devices by
// reference; a level that names them so loads without a problem and the delegate gets what it says.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "game/ai/delegates/ClimbDelegates.h"
#include "game/ai/delegates/DraggableItemDelegate.h"
#include "game/ai/delegates/ElevatorSwitchDelegate.h"
#include "game/ai/delegates/LadderDelegates.h"
#include "game/ai/delegates/MoveDelegates.h"
#include "game/ai/delegates/PortalDelegates.h"
#include "game/items/devices/LadderItem.h"
#include "support/EngineFixture.h"

namespace {

using eng::Json;

// Loads one JSON level with a ladder, an edge, a crate and thirteen delegates, then finds some of
// the delegates by object name and compares their fields with the level's text. The devices are
// root objects, and the delegates refer to them by path. Six delegates have fields compared one by
// one; the other seven are covered by the zero results of Check and LoadInto alone.
class DelegateContent : public test::EngineFixture {};

// A path starts at a root object and goes down by child names, so /Crate/Spot is the Spot under
// Crate. Renaming an object means changing the paths to it and any FindByName call that uses it.
// Enum values are bare enumerator names such as DRAG or RIGHT, and vectors are arrays of three
// numbers. The crate, a plain InteractiveItem, also serves as the lift's switch and the portal
// door.
const char* kLevel = R"({"objects": [
  {"name": "Ladder", "components": [{"class": "LadderItem", "fields": {"interactionPoints": ["/Ladder/Foot"], "roof": "/Ladder/Roof"}}],
   "children": [{"name": "Foot"}, {"name": "Roof", "transform": {"position": [0, 8, 0]}}]},
  {"name": "Edge", "components": [{"class": "ClimbableElement", "fields": {"edgeA": "/Edge/A", "edgeB": "/Edge/B"}}],
   "children": [{"name": "A"}, {"name": "B"}]},
  {"name": "Crate", "components": [{"class": "InteractiveItem", "fields": {"interactionPoints": ["/Crate/P0", "/Crate/P1"]}}],
   "children": [{"name": "P0"}, {"name": "P1"}, {"name": "Spot"}]},
  {"name": "Delegates", "children": [
    {"name": "Up", "components": [{"class": "AIScriptDelegate_ClimbLadders", "fields": {"ladderItem": "/Ladder", "ladderInteractionPointIndex": 0, "_state": "CLIMB_UP"}}]},
    {"name": "Down", "components": [{"class": "AIScriptDelegate_DownLadders", "fields": {"ladderItem": "/Ladder", "_state": "CLIMB_DOWN"}}]},
    {"name": "Climb", "components": [{"class": "AIScriptDelegate_ClimbableElement", "fields": {"climbableElement": "/Edge", "overrideTarget": "/Edge/A", "_state": "MOVETO_LADDER"}}]},
    {"name": "OnCrate", "components": [{"class": "AIScriptDelegate_ClimbDraggable", "fields": {"draggableItem": "/Crate", "draggableTarget": "/Crate/Spot", "draggableInteractionPointIndex": 0, "keepMoveAndPressGrab": false, "keepMoveDirection": [1, 0, 0], "state": "KEEP_MOVE_AND_CLIMB"}}]},
    {"name": "Drag", "components": [{"class": "AIScriptDelegate_DraggableItem", "fields": {"draggableItem": "/Crate", "draggableTarget": "/Crate/Spot", "draggableInteractionPointIndex": 1, "_stateDraggable": "DRAG", "direction": "RIGHT", "xThreshold": 12.5, "characterXpositionAtEnd": 11, "itemLocalXAtEnd": -2, "parentOffsetAtEnd": [0, 0, -50]}}]},
    {"name": "Lift", "components": [{"class": "AIScriptDelegate_ElevatorSwitch", "fields": {"switchItem": "/Crate", "_state": "IDLE", "switchInteraction": "GRAB", "_onElevatorTime": 0}}]},
    {"name": "Use", "components": [{"class": "AiScriptDelegate_InteractiveItem", "fields": {"AiPoint": "/Crate/P0", "interactiveItem": "/Crate"}}]},
    {"name": "Walk", "components": [{"class": "AIScriptDelegate_MoveToObject", "fields": {"target": "/Crate"}}]},
    {"name": "Stick", "components": [{"class": "AIScriptDelegate_MoveVector", "fields": {"moveVector": [0, 0, 1]}}]},
    {"name": "Door", "components": [{"class": "AIScriptDelegate_PortalDoor", "fields": {"portalDoorItem": "/Crate", "ladderInteractionPointIndex": 1, "_state": "OPEN"}}]},
    {"name": "Portals", "components": [{"class": "AIScriptDelegate_PortalItem", "fields": {"doors": ["/Crate"]}}]},
    {"name": "Telescope", "components": [{"class": "AIScriptDelegate_TelescopicLadders", "fields": {"_state": "MOVETO_LADDER"}}]},
    {"name": "Example", "components": [{"class": "AIScriptDelegate_Example", "fields": {"target": "/Edge"}}]}
  ]}
]})";

TEST_F(DelegateContent, EveryDelegateLoadsFromItsContentNames) {
    const Json doc = Json::parse(kLevel);
    // Runs on the parsed document before the scene is created; a failure here is reported but
    // still lets the load below run.
    EXPECT_EQ(eng::SceneLoader::Check(doc, "delegates.json", false), 0);
    // A non-zero result ends the test at once, because the lookups below use what FindByName
    // returns without a check of their own.
    ASSERT_EQ(eng::SceneLoader::LoadInto(eng::World::CreateScene("Delegates"), doc, "delegates.json"), 0);

    auto* up = eng::World::FindByName("Up")->GetComponent<zot::AIScriptDelegate_ClimbLadders>();
    auto* down = eng::World::FindByName("Down")->GetComponent<zot::AIScriptDelegate_DownLadders>();
    ASSERT_TRUE(up && down);
    // The level names only the object, and the field holds the LadderItem component on it;
    // draggableTarget below gets a transform from the same kind of path.
    EXPECT_EQ(up->ladderItem.Get(), eng::World::FindByName("Ladder")->GetComponent<zot::LadderItem>());
    EXPECT_EQ(up->_state, zot::AIScriptDelegate_ClimbLadders::CLIMB_UP);
    EXPECT_EQ(down->_state, zot::AIScriptDelegate_DownLadders::CLIMB_DOWN);

    auto* onCrate = eng::World::FindByName("OnCrate")->GetComponent<zot::AIScriptDelegate_ClimbDraggable>();
    ASSERT_NE(onCrate, nullptr);
    EXPECT_FALSE(onCrate->keepMoveAndPressGrab);
    EXPECT_EQ(onCrate->state, zot::AIScriptDelegate_ClimbDraggable::STATE::KEEP_MOVE_AND_CLIMB);
    EXPECT_EQ(onCrate->draggableTarget.Get(), eng::World::FindByName("Spot")->transform());

    auto* drag = eng::World::FindByName("Drag")->GetComponent<zot::AIScriptDelegate_DraggableItem>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->direction, zot::AIScriptDelegate_DraggableItem::DIRECTION::RIGHT);
    // These numbers have to come from the level: the dragging tests leave the same fields unset
    // and see a threshold between 444.4 and 444.6, an end position of -9.848785 and an offset of
    // -105 in z, against 12.5, -2 and -50 here.
    EXPECT_FLOAT_EQ(drag->xThreshold, 12.5f);
    EXPECT_FLOAT_EQ(drag->itemLocalXAtEnd, -2.0f);
    test::ExpectVec3(drag->parentOffsetAtEnd, {0, 0, -50});

    auto* lift = eng::World::FindByName("Lift")->GetComponent<zot::AIScriptDelegate_ElevatorSwitch>();
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->switchInteraction, zot::AIScriptDelegate_ElevatorSwitch::INTERACTION_MODE::GRAB);
    auto* portals = eng::World::FindByName("Portals")->GetComponent<zot::AIScriptDelegate_PortalItem>();
    ASSERT_NE(portals, nullptr);
    // The one-element array in the level becomes one entry; its count is compared, not which door
    // it refers to.
    EXPECT_EQ(portals->doors.size(), 1u);
}

}  // namespace
