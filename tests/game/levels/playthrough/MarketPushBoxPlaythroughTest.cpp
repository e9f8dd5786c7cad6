// The market's push box played by the driver in process: past the entrance fight the heavy hero's player
// takes hold of the box and brings it onto its outline, which snaps it into place, wherever the fight left
// it: off the outline's line (the fight's own play dragged it aside) or on past the outline; and a hero who
// stands at its hold facing into the street's depth, as a fight may leave him, turns to it first.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Main.h"
#include "game/items/devices/DraggableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/levels/setpieces/market/LVL02_MARKET_BoxHint.h"
#include "support/EngineFixture.h"
#include "tests/support/playthrough/PlaythroughDriver.h"

namespace {

struct Left {
    const char* what;
    eng::Vec3 box;                     // where the entrance fight left the box
    bool atItsHoldFacingAway = false;  // the heavy hero at its hold, facing into the depth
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
    // Through the opening and the entrance fight, which the heroes come out of unhurt whatever its blows.
    const auto fighting = [&] {
        const std::string& item = driver.situation().itemName;
        return item.empty() || item == "CS_OPENING" || item == "EG_ENTRANCE";
    };
    zot::LevelManager* lm = zot::LevelManager::instance();
    ASSERT_NE(lm, nullptr);
    for (; frame_ < 4000 && fighting(); ++frame_) {
        driver.Step(frame_);
        Step();
        for (zot::Character* hero : {lm->quab.Get(), lm->orvanel.Get()})
            if (hero && hero->stats) hero->stats->health = hero->stats->maxHealth;
    }
    ASSERT_FALSE(fighting()) << driver.WhereItStands();

    eng::GameObject* boxObject = eng::World::FindByName("PUSHBOX");
    eng::GameObject* hintObject = eng::World::FindByName("PUSHBOX_HINT");
    ASSERT_TRUE(boxObject && hintObject);
    auto* box = boxObject->GetComponent<zot::DraggableItem>();
    auto* hint = hintObject->GetComponent<zot::LVL02_MARKET_BoxHint>();
    ASSERT_TRUE(box && hint && hint->ghostBox.Get());
    if (box->IsInteracting()) box->ForceEndInteraction();  // taken hold of in the fight
    box->transform()->SetPosition(GetParam().box);
    zot::Character* quab = lm->quab.Get();
    Place(quab, GetParam().box + eng::Vec3{GetParam().atItsHoldFacingAway ? -1.5f : -4.0f, 0.0f, 0.0f});
    Place(lm->orvanel.Get(), {18.0f, 0.0f, -2.0f});
    if (GetParam().atItsHoldFacingAway) quab->interactions->ForceLookDirection({0.0f, 0.0f, 1.0f});

    for (const long end = frame_ + 1500; frame_ < end && hint->enabled(); ++frame_) {
        driver.Step(frame_);
        Step();
    }
    EXPECT_FALSE(hint->enabled()) << GetParam().what << "; " << driver.WhereItStands();
    test::ExpectVec3(box->transform()->position(), hint->ghostBox.Get()->transform()->position(), 1e-3f);
}

std::string CaseName(const ::testing::TestParamInfo<Left>& info) {
    static const char* const kNames[] = {"OffItsLine", "PastIt", "AtItsHoldFacingAway"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(WhereverTheFightLeftIt, MarketPushBox,
                         ::testing::Values(Left{"off the outline's line", {24.0f, 0.0f, 2.0f}},
                                           Left{"on past the outline", {31.0f, 0.0f, 1.5f}},
                                           Left{"at its hold, facing into the depth", {24.0f, 0.0f, 1.5f}, true}),
                         CaseName);

}  // namespace
