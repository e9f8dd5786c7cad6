// The train boss's dynamite and the island's coconut: the fuse and its flash, the blast on everyone in
// reach (in a hand too) and the bomb a player's view shows, the scripted arc and a fuse that ends on it,
// and the coconut that a throw only drops and that breaks only when it lands low.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/devtools/PlayerView.h"
#include "game/items/ItemsLevel.h"
#include "game/items/pickables/Coconut.h"
#include "game/items/pickables/TNT.h"

namespace {

using zot::LVL_ISLEBOSS::Coconut;
using zot::LVL_TRAINBOSS::TNT;

class TrainBossItems : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
    }
};

TEST_F(TrainBossItems, TheFuseFlashesFasterAndGoesOffAfterTwoThirdsOfTenSeconds) {
    struct Row {
        float timer, flash;
    } rows[] = {{10.0f, 0.0f}, {5.0f, 0.0f}, {4.0f, 0.909297f}, {2.0f, 0.750987f}, {0.5f, 0.334151f}};
    // Flash depends on the timer value alone, so it can be checked without an item. The rows at 10
    // and 5 are dark, and those from 4 down are lit.
    for (const Row& r : rows) EXPECT_NEAR(TNT::Flash(r.timer), r.flash, 1e-4f) << r.timer;

    eng::Ref<TNT> tnt(Make<TNT>("TNT", {20, 0, 0}));
    // The timer starts at 10 and loses 1.5 a second, so 0.25 is left after 6.5 s. The 15 frames
    // that follow would take 0.375, which is more than that.
    Step(6 * 60 + 30);  // 6.5 s
    ASSERT_TRUE(tnt);
    EXPECT_NEAR(tnt->timer(), 10.0f - 1.5f * 6.5f, 0.05f);
    Step(15);
    EXPECT_FALSE(tnt) << "gone after 6.67 s, lying untouched";
}

TEST_F(TrainBossItems, ADynamiteLeftInAHandHurtsHimAndEveryoneInReachAndHeLetsGo) {
    zot::Character* near = Thug({-0.5f, 0, 1});
    zot::Character* far = Thug({8, 0, 0});
    orvanel->transform()->SetPosition({4, 0, 0});
    Step(2);
    eng::Ref<TNT> tnt(Make<TNT>("TNT", quab->GetPosition() + eng::Vec3{0.5f, 0, 0}));
    Step(2);
    ASSERT_TRUE(quab->interactions->PutInHand(tnt.Get()));
    Step(2);
    // Read after the dynamite is in the hand and before the timer is touched, so that any loss
    // found later comes from the blast.
    const float q = quab->stats->health, n = near->stats->health, f = far->stats->health, o = orvanel->stats->health;
    tnt->_timer = 3.0f;
    std::vector<zot::PlayerView::Bomb> bombs = zot::PlayerView::Read().bombs;
    ASSERT_EQ(bombs.size(), 1u);
    // A timer of 3 at 1.5 a second gives 2 s, so the view shows real seconds and not the raw
    // timer.
    EXPECT_NEAR(bombs[0].fuse, 2.0f, 1e-4f) << "seconds left at its fuse's pace";
    EXPECT_FLOAT_EQ(bombs[0].blast, TNT::kReach);
    EXPECT_EQ(bombs[0].carrier, quab->InstanceId());
    EXPECT_FALSE(bombs[0].lying);
    // One frame takes 0.025 off the timer, so 0.02 runs out in the very next one.
    tnt->_timer = 0.02f;
    Step(2);
    EXPECT_FALSE(tnt);
    EXPECT_EQ(quab->interactions->GetFirstItemInHands(), nullptr);
    EXPECT_LT(quab->stats->health, q) << "the holder is hit";
    EXPECT_LT(near->stats->health, n) << "enemies alike";
    EXPECT_EQ(far->stats->health, f);
    EXPECT_EQ(orvanel->stats->health, o) << "out of reach";
    EXPECT_TRUE(zot::PlayerView::Read().bombs.empty()) << "gone off";
}

TEST_F(TrainBossItems, TheScriptedArcPeaksFourAboveTheLineAndAFuseEndingOnItEndsTheArc) {
    TNT* tnt = Make<TNT>("TNT", {0, 0, -6});
    tnt->targetPosition = {10, 0, -6};
    tnt->Throw({5, 5, 0});
    EXPECT_TRUE(tnt->_simulateThrow);
    EXPECT_TRUE(tnt->rigidBody()->isKinematic());
    float peak = 0;
    for (int i = 0; i < 90; ++i) {
        // The 90 frames, 1.5 s, cover the whole flight of 1.25 s but not the fuse of 6.67 s, so
        // the dynamite can still be read at its target.
        Step();
        peak = std::max(peak, tnt->GetPosition().y);
    }
    EXPECT_NEAR(peak, 4.0f, 0.05f);
    EXPECT_NEAR(tnt->GetPosition().x, 10.0f, 0.2f) << "at the target after 1.25 s";

    eng::Ref<TNT> short_fuse(Make<TNT>("TNT2", {0, 0, -6}));
    short_fuse->targetPosition = {10, 0, -6};
    short_fuse->_timer = 0.75f;  // half a second
    short_fuse->Throw({});
    // The fuse ends after 30 frames and the arc would need 75. At 40 the dynamite is gone in
    // mid-flight, and the 60 after that carry the test past the moment the arc would have ended.
    Step(40);
    EXPECT_FALSE(short_fuse) << "went off in the air";
    Step(60);  // the arc's routine ends with it, without touching what is gone

    TNT* standard = Make<TNT>("TNT3", {0, 0, 6});
    standard->useStandardThrow = true;
    standard->Throw({3, 0, 0});
    EXPECT_FALSE(standard->_simulateThrow);
    EXPECT_EQ(standard->lastImpulse, (eng::Vec3{3, 0, 0}));
}

TEST_F(TrainBossItems, ACoconutOnlyDropsAndBreaksOnlyWhenItLandsLow) {
    Coconut* c = Make<Coconut>("Coconut", {0, 1, 0});
    c->Throw({10, 4, 0});
    // The sideways and upward push of the throw is dropped altogether; the impulse is straight
    // down.
    EXPECT_EQ(c->lastImpulse, eng::Vec3::down());
    struct Row {
        float y;
        bool breaks;
    } rows[] = {{2.5f, false}, {0.2f, true}};
    for (const Row& r : rows) {
        eng::Ref<Coconut> nut(Make<Coconut>("Nut", {6, r.y, 0}));
        const float hp = nut->health;
        // The landing is reported by hand, so only the height of the coconut differs between the
        // rows: at 2.5 it keeps its health, at 0.2 it breaks.
        nut->OnGround(nullptr);
        Step(2);
        SCOPED_TRACE(r.y);
        // A broken coconut may already be destroyed, so the Ref is asked before its health is
        // read.
        if (r.breaks) EXPECT_TRUE(!nut || nut->health < hp);
        else EXPECT_EQ(nut->health, hp);
    }
}

}  // namespace
