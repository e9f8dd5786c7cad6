// The western's bridge: the collapse under the agile hero, the barrel that becomes a step once it stands
// on its mark, and the crossing's success line; and the rocking train's sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/HeroesLevel.h"
#include "game/devtools/PlayerView.h"
#include "game/items/devices/DraggableItem.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/setpieces/western/LVL_WESTERN_Bridge.h"
#include "game/levels/setpieces/western/LVL_WESTERN_TrainAnim.h"
#include "game/minigames/level/western/Minigame_WESTERNBRIDGE.h"

namespace {

using zot::LVL_WESTERN_Bridge;
using zot::Minigame_WESTERNBRIDGE;

// The placing rules and the train's sway are plain static functions, so they are checked with
// numbers alone and no level. The bridge itself is then run in a level with heroes: their
// positions and the barrel's are set by hand, and a few steps let the bridge notice them. The
// crossing is a minigame of its own and is tested without the bridge object, through the level
// logic that moves on to the next item when it succeeds.
TEST(WesternBridgeRules, MarksAndLines) {
    struct Spot {
        eng::Vec3 barrel;
        bool onMark;
    };
    // Height plays no part: a barrel 5 units up still counts when it is 0.3 off in x and z. An
    // offset of exactly 0.5 is already off the mark.
    for (const Spot s : {Spot{{10, 0, 0}, true}, Spot{{10.3f, 5, 0.3f}, true}, Spot{{10.5f, 0, 0}, false},
                         Spot{{10, 0, -0.6f}, false}})
        EXPECT_EQ(LVL_WESTERN_Bridge::BarrelOnMark(s.barrel, {10, 0, 0}), s.onMark) << s.barrel.x << "," << s.barrel.z;
    struct Place {
        eng::Vec3 local;
        bool in;
    };
    // The last two places fix the limit in depth: at x = 4, a z of -1.1 is still in place and -1.2
    // is not.
    for (const Place p : {Place{{3.45f, 0, -0.9f}, true}, Place{{3.0f, 0, 0}, false}, Place{{4, 0, -1.2f}, false},
                          Place{{4, 0, -1.1f}, true}})
        EXPECT_EQ(Minigame_WESTERNBRIDGE::InPlace(p.local), p.in) << p.local.x << "," << p.local.z;
}

TEST(WesternTrainRules, TheSwayStaysWithinItsAmplitude) {
    float lo = 0, hi = 0;
    // Two minutes sampled every 0.05 s. The limits of 0.9 alone would also pass for a train that
    // stands still, so the spread between lowest and highest is checked too.
    for (float t = 0; t < 120; t += 0.05f) {
        lo = std::min(lo, zot::LVL_WESTERN_TrainAnim::Sway(t));
        hi = std::max(hi, zot::LVL_WESTERN_TrainAnim::Sway(t));
    }
    EXPECT_GE(lo, -0.9f);
    EXPECT_LE(hi, 0.9f);
    EXPECT_GT(hi - lo, 1.0f) << "it does sway";
}

class Bridge : public test::HeroesLevel {
protected:
    void Make() {
        Build();
        eng::GameObject* go = eng::GameObject::Create("Bridge");
        // The bridge is kept inactive until all its areas and barrels are assigned, so that it
        // never runs with half of them missing.
        go->SetActive(false);
        bridge = go->AddComponent<LVL_WESTERN_Bridge>();
        auto point = [](const char* name, const eng::Vec3& at) {
            eng::GameObject* p = eng::GameObject::Create(name);
            p->transform()->SetPosition(at);
            return p;
        };
        bridge->endArea = point("End", {20, 0, 0})->transform();
        bridge->midArea = point("Mid", {15, 0, 0})->transform();
        bridge->platformArea = point("Platform", {15, 0, 0});
        bridge->ghostBarrel = point("Ghost", {12, 0, 0});
        // The step waits, hidden, at the same x = 12 as the outline. The barrel to drag starts at
        // x = 5, well away from that mark.
        step = point("Step", {12, 0, 0});
        step->SetActive(false);
        bridge->climbableBarrel = step;
        eng::GameObject* barrelGo = point("Barrel", {5, 0, 0});
        barrelGo->AddComponent<eng::BoxCollider>()->SetSize({1, 1, 1});
        barrel = barrelGo->AddComponent<zot::DraggableItem>();
        bridge->draggableBarrel = barrel;
        go->SetActive(true);
        Step();
    }
    LVL_WESTERN_Bridge* bridge = nullptr;
    zot::DraggableItem* barrel = nullptr;
    eng::GameObject* step = nullptr;
};

TEST_F(Bridge, ItCollapsesUnderTheAgileHeroAndTheBarrelBecomesAStepOnItsMark) {
    Make();
    // 19 lies just short of the end area at 20. Both heroes are put on the same spot in turn, so
    // only who stands there can make the difference.
    quab->transform()->SetPosition({19, 0, 0});
    Step(10);
    EXPECT_EQ(bridge->_state, LVL_WESTERN_Bridge::STATE::BEGIN) << "only the agile hero's weight breaks it";
    orvanel->transform()->SetPosition({19, 0, 0});
    Step();
    EXPECT_EQ(bridge->_state, LVL_WESTERN_Bridge::STATE::BROKEN);
    // The collapse takes time: the bridge passes from BROKEN to WALKABLE within these three
    // seconds, and its platform is hidden by then.
    Step(60 * 3);
    EXPECT_EQ(bridge->_state, LVL_WESTERN_Bridge::STATE::WALKABLE);
    EXPECT_FALSE(bridge->platformArea->activeSelf());

    // 0.6 short of the mark at 12, just outside the tolerance; 11.7 further down is 0.3 short and
    // counts.
    barrel->transform()->SetPosition({11.4f, 0, 0});
    Step();
    EXPECT_FALSE(step->activeSelf()) << "not yet on its mark";
    // The Ref shows whether the component was destroyed, which the plain barrel pointer cannot.
    // That pointer is not to be used once the step has appeared.
    eng::Ref<zot::DraggableItem> drag(barrel);
    barrel->transform()->SetPosition({11.7f, 0, 0.1f});
    Step(2);
    EXPECT_TRUE(step->activeSelf());
    EXPECT_TRUE(drag == nullptr) << "the barrel can no longer be dragged";
    EXPECT_EQ(CountLogged("----------"), 1);
}

// The player sees the barrel with the outline on the river bed it is to go into, and no barrel to drag
// once it stands there as a step.
TEST_F(Bridge, TheViewShowsTheBarrelsOutlineUntilItIsAStep) {
    Make();
    // Reads a fresh view at each call and returns a copy of the entry, because the view is local
    // and an iterator into it would not outlive the call.
    const auto barrelSeen = [] {
        const zot::PlayerView v = zot::PlayerView::Read();
        const auto it = std::find_if(v.movables.begin(), v.movables.end(),
                                     [](const zot::PlayerView::Movable& m) { return m.name == "Barrel"; });
        return it != v.movables.end() ? std::optional<zot::PlayerView::Movable>(*it) : std::nullopt;
    };
    ASSERT_TRUE(barrelSeen().has_value());
    EXPECT_TRUE(barrelSeen()->toPlace);
    // The place shown to the player is the outline's x of 12, the same spot against which the
    // bridge measures the barrel.
    EXPECT_NEAR(barrelSeen()->place.x, 12.0f, 1e-4f);
    barrel->transform()->SetPosition({11.7f, 0, 0.1f});
    Step(2);
    EXPECT_FALSE(barrelSeen().has_value());
}

TEST_F(Bridge, TheCrossingSucceedsOncePastTheFarBank) {
    Build();
    eng::GameObject* go = eng::GameObject::Create("BRIDGE");
    go->SetActive(false);
    auto* mg = go->AddComponent<Minigame_WESTERNBRIDGE>();
    mg->GoOnSuccess = "AFTER";
    mg->FadeOnExecute = false;
    go->SetActive(true);
    eng::GameObject::Create("AFTER")->AddComponent<zot::LTrigger>()->GoOnPassX = false;
    // The checkpoint is static and has to be set before the level logic is created, so that the
    // level begins at the bridge crossing.
    zot::LevelLogic::currentCheckpoint = "BRIDGE";
    eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
    Step();
    EXPECT_EQ(Minigame_WESTERNBRIDGE::instance(), mg);
    orvanel->transform()->SetPosition({64, 0, 0});
    // Half a second exactly on the line gives a late success time to show up: the comparison is
    // strict, and 64 does not pass.
    Step(30);
    EXPECT_FALSE(mg->succeeded()) << "64 itself is not past";
    orvanel->transform()->SetPosition({64.5f, 0, 0});
    // The success and the move to the next item may take some frames, so the loop waits for the
    // item's name, for two seconds at most.
    for (int i = 0; i < 120 && zot::LevelLogic::currentLogicItemName != "AFTER"; ++i) Step();
    EXPECT_TRUE(mg->succeeded());
    EXPECT_EQ(zot::LevelLogic::currentLogicItemName, "AFTER");
}

}  // namespace
