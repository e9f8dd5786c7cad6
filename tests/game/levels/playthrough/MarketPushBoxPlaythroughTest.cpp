// The market's push box played by the driver in process: past the entrance fight the heavy hero's player
// takes hold of the box and brings it onto its outline, which snaps it into place, wherever the fight left
// it: off the outline's line (the fight's own play dragged it aside) or on past the outline.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/core/Main.h"
#include "game/items/devices/DraggableItem.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/market/LVL02_MARKET_BoxHint.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

using Outcome = playthrough::PlaythroughDriver::Outcome;

struct Left {
    const char* what;
    eng::Vec3 box;  // where the entrance fight left the box
};
void PrintTo(const Left& left, std::ostream* out) { *out << left.what; }

class MarketPushBox : public test::EngineFixture, public ::testing::WithParamInterface<Left> {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        eng::Random::Seed(1);
        zot::PlayerSlotsPreset::humanPlayersOverride = 2;
        zot::Main::StartDirect();  // as zot does for a level started by name
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL02_MARKET"));
    }
    void TearDown() override {
        zot::PlayerSlotsPreset::humanPlayersOverride = -1;
        test::EngineFixture::TearDown();
    }
    static void Place(zot::Character* c, const eng::Vec3& at) {
        c->transform()->SetPosition(at);
        if (eng::NavAgent* agent = c->navMeshAgent()) agent->Warp(at);
    }
    long frame_ = 0;
};

TEST_P(MarketPushBox, TheHeavyHeroBringsTheBoxOntoItsOutline) {
    playthrough::PlaythroughDriver driver(1);
    // Through the opening, up to the entrance fight; the fight is taken as won.
    for (; frame_ < 1200 && driver.situation().itemName != "EG_ENTRANCE"; ++frame_) {
        driver.Step(frame_);
        Step();
    }
    ASSERT_EQ(driver.situation().itemName, "EG_ENTRANCE") << driver.WhereItStands();
    zot::LevelLogic* logic = zot::LevelLogic::Instance();
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(logic->GoTo("TR_PUSHBOX"), nullptr);

    auto* box = eng::World::FindByName("PUSHBOX")->GetComponent<zot::DraggableItem>();
    auto* hint = eng::World::FindByName("PUSHBOX_HINT")->GetComponent<zot::LVL02_MARKET_BoxHint>();
    ASSERT_TRUE(box && hint && hint->ghostBox.Get());
    box->transform()->SetPosition(GetParam().box);
    zot::LevelManager* lm = zot::LevelManager::instance();
    Place(lm->quab.Get(), GetParam().box + eng::Vec3{-4.0f, 0.0f, 0.0f});
    Place(lm->orvanel.Get(), {18.0f, 0.0f, -2.0f});

    for (const long end = frame_ + 1500; frame_ < end && hint->enabled(); ++frame_) {
        driver.Step(frame_);
        Step();
    }
    EXPECT_FALSE(hint->enabled()) << GetParam().what << "; " << driver.WhereItStands();
    test::ExpectVec3(box->transform()->position(), hint->ghostBox.Get()->transform()->position(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(WhereverTheFightLeftIt, MarketPushBox,
                         ::testing::Values(Left{"off the outline's line", {24.0f, 0.0f, 2.0f}},
                                           Left{"on past the outline", {31.0f, 0.0f, 1.5f}}),
                         [](const auto& info) { return info.index == 0 ? "OffItsLine" : "PastIt"; });

}  // namespace
