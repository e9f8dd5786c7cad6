// The market's box outline and lift puzzle on the market devices test level: the outline shows only
// after a while of pushing, fades when the box gets there and snaps it in (never on the hardest
// difficulty); the puzzle jams the blue lever and sends the blue lift up as soon as the heavy hero is on
// the raised yellow lift, and jams the yellow lever once the other hero is up there too.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/items/devices/DraggableItem.h"
#include "game/items/devices/ElevatorItem.h"
#include "game/items/devices/SwitchItem.h"
#include "game/levels/setpieces/market/LVL02_MARKET_BoxHint.h"
#include "game/levels/setpieces/market/LVL02_MARKET_elevatorPuzzle.h"
#include "game/save/Options.h"
#include "support/MarketDevicesLevel.h"

namespace {

using zot::ElevatorItem;

// Both set pieces are played on the devices level in simulated frames, with a hero placed or
// steered and the pieces left to react by themselves. The outline test reloads the level for each
// difficulty, because the box, the hint and the outline are used up by a successful push. The lift
// test gives one order, to the yellow lift, and then reads the puzzle's answer from the levers'
// colliders, the blue lift's state and the effect objects.
class MarketSetPieces : public test::MarketDevicesLevel {
protected:
    // The value is an index into the listed names, so 1 is MEDIUM and 2 is HARD. The Options
    // instance is shared and outlasts a level load, so each case has to set it again.
    static void SetDifficulty(int d) {
        zot::Options* o = zot::Options::instance();
        if (!o->difficultyLevel)
            o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", d);
        // Written in both cases: an option that already existed skipped the branch above and still
        // holds its old value.
        o->difficultyLevel->valueInt = d;
    }
    // A jammed lever is recognised by its switched-off collider, so the lever must have one.
    static bool Live(zot::SwitchItem* lever) { return lever->GetComponent<eng::Collider>()->enabled(); }
};

TEST_F(MarketSetPieces, TheOutlineShowsAfterAWhileOfPushingAndSnapsTheBoxInExceptOnTheHardestDifficulty) {
    struct Case {
        int difficulty;
        bool helps;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.difficulty);
        SetDifficulty(c.difficulty);
        LoadLevel();
        auto* box = Find<zot::DraggableItem>("PUSHBOX");
        auto* hint = Find<zot::LVL02_MARKET_BoxHint>("BOX_HINT");
        eng::GameObject* ghost = eng::World::FindByName("BOX_GHOST");
        ASSERT_TRUE(box && hint && ghost);
        hint->startDelay = 2.0f;
        TakeTheBox(box);
        Frames(30, {});
        EXPECT_FLOAT_EQ(hint->a, 0.0f) << "not before two seconds of pushing";
        float most = 0.0f;
        // The direction is worked out anew each frame, and the stick is released once the box is
        // level with the outline or past it. On HARD nothing ends the push, so the loop runs its
        // full 600 frames.
        for (int i = 0; i < 600 && box->IsInteracting(); ++i) {
            const float dx = ghost->transform()->position().x - box->transform()->position().x;
            Frames(1, {dx > 0 ? 1.0f : 0.0f, 0, 0});
            // The peak is kept because the outline has faded again by the time the box snaps in.
            if (hint->enabled()) most = std::max(most, hint->a);
        }
        EXPECT_EQ(most > 0.2f, c.helps) << "the outline showed";
        EXPECT_EQ(box->IsInteracting(), !c.helps) << "the push ends at the outline";
        if (!c.helps) continue;
        test::ExpectVec3(box->transform()->position(), ghost->transform()->position());
        EXPECT_FALSE(box->GetComponent<eng::Collider>()->enabled());
        EXPECT_FALSE(hint->enabled());
        EXPECT_FALSE(ghost->activeSelf()) << "the outline is gone";
        Frames(2, {});
        EXPECT_TRUE(dynamic_cast<zot::CharacterState_IDLE*>(quab->currentState()));
    }
}

TEST_F(MarketSetPieces, TheHeavyHeroUpTheYellowLiftJamsTheBlueLeverAndTheOtherHeroTheYellowOne) {
    auto* yellow = Find<ElevatorItem>("LIFT_YELLOW");
    auto* blue = Find<ElevatorItem>("LIFT_BLUE");
    auto* puzzle = Find<zot::LVL02_MARKET_elevatorPuzzle>("ELEVATOR_PUZZLE");
    ASSERT_TRUE(yellow && blue && puzzle);
    zot::SwitchItem* yellowLever = puzzle->switchYellow.Get();
    zot::SwitchItem* blueLever = puzzle->switchBlue.Get();
    Place(quab, {19, 0, -1});
    Place(orvanel, {12, 0, -2});
    Step(3);
    yellow->MoveUp(false);
    Seconds(yellow->moveTime * 0.5f);
    EXPECT_TRUE(Live(blueLever)) << "nothing happens while the lift is on its way";
    // Together with the first half this makes moveTime plus 0.2 s, just past the lift's arrival.
    Seconds(yellow->moveTime * 0.5f + 0.2f);
    EXPECT_FALSE(Live(blueLever));
    EXPECT_TRUE(Live(yellowLever)) << "the other hero is not up yet";
    EXPECT_EQ(blue->state, ElevatorItem::STATE::MOVING);
    // True while the lift is still MOVING: isUp tells where it is headed, and arrival shows as
    // IDLE.
    EXPECT_TRUE(blue->isUp());
    EXPECT_TRUE(puzzle->switchBlueSparks->activeSelf());
    Seconds(0.7f);
    EXPECT_FALSE(puzzle->switchBlueSparks->activeSelf()) << "the sparks give way to the burst";
    EXPECT_TRUE(puzzle->switchBlueSmoke->gameObject()->activeSelf());

    Place(orvanel, {17, 4, 1});
    Step();
    EXPECT_FALSE(Live(yellowLever));
    EXPECT_TRUE(puzzle->_yellowExploded);
    // The blue lift set off before the last waits, so one full moveTime is more than it still
    // needs.
    Seconds(blue->moveTime);
    EXPECT_EQ(blue->state, ElevatorItem::STATE::IDLE);
    EXPECT_FLOAT_EQ(blue->platform->position().y, 4.0f) << "the blue lift bridges the way on";
}

}  // namespace
