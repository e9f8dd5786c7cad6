// The funfair's rides as the level places them: the lever, offered only when its turn comes, stops the
// carousel and the girl's fellow animations with it; the horror house sends its carts off and shows a hidden
// figure for each knock-out of its slap burst; the arcade's brawl breaks the park's own windows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/devtools/PlayerView.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/setpieces/lunapark/HorrorHouse.h"
#include "game/levels/setpieces/lunapark/LVL_LUNAPARK_Carousel.h"
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_ARCADE.h"
#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST_HORRORHOUSE.h"
#include "support/LevelTestHelpers.h"

namespace {

using BS = zot::InputState::ButtonState;

class LunaParkLevel : public test::HeroesLevelFixture {
protected:
    void SetUp() override {
        HeroesLevelFixture::SetUp();
        LoadLevel("LVL_LUNAPARK");
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // The heavy hero stands at the lever, kept there while the camera comes round (it keeps the heroes in
    // its view), and presses grab for a moment.
    void PullAt(const eng::Vec3& lever) {
        for (int i = 0; i < 600; ++i) {
            quab->transform()->SetPosition(lever + eng::Vec3{-0.5f, 0, 0});
            orvanel->transform()->SetPosition(lever + eng::Vec3{-2.5f, 0, -1});
            Step();
        }
        EXPECT_NEAR(quab->transform()->position().x, lever.x - 0.5f, 0.3f) << "at the lever";
        quabPad->state().grab = BS::DOWN;
        Step(2);
        quabPad->state().grab = BS::UP;
    }
};

TEST_F(LunaParkLevel, TheLeverWaitsForItsTurnThenBringsTheCarouselAndItsFellowAnimationsToRest) {
    auto* carousel = eng::World::FindFirst<zot::LVL_LUNAPARK_Carousel>();
    auto* girl = eng::World::FindFirst<zot::LVL_LUNAPARK_Dougther>();
    eng::GameObject* lever = eng::World::FindByName("TR_LEVER");
    ASSERT_TRUE(carousel && girl && lever);
    ASSERT_FALSE(girl->animatorsToStop.empty());
    const eng::Vec3 at = lever->transform()->position();

    zot::LevelLogic::Instance()->GoTo("TR_CAROUSEL");  // the camera follows the heroes there
    PullAt(at);                                        // during the carousel's fight: not yet
    Seconds(2);
    EXPECT_FLOAT_EQ(carousel->speed, 100.0f);
    const float riding = girl->animatorsToStop.front()->fps();
    EXPECT_GT(riding, 10.0f);

    zot::LevelLogic::Instance()->GoTo("TR_LEVER");
    Step(2);
    PullAt(at);  // the hero was there already: the lever is offered all the same
    for (int i = 0; i < 300 && test::CurrentLogicItemName() != "TR_ARCADE"; ++i) Step();
    EXPECT_EQ(test::CurrentLogicItemName(), "TR_ARCADE");
    Seconds(2.5f);
    EXPECT_NEAR(carousel->speed, 50.0f, 3.0f) << "braking 20 degrees a second";
    EXPECT_LT(girl->animatorsToStop.front()->fps(), riding);
    Seconds(3);
    EXPECT_FLOAT_EQ(carousel->speed, 0.0f);
    EXPECT_EQ(test::CountGameErrors(errors), 0);
}

// What the view offers a program that plays the level: the lever only once its turn has come, where its user
// stands and with its button, and no more once pulled; the arcade's zone to stand in while its brawl waits.
TEST_F(LunaParkLevel, TheViewOffersTheLeverOnItsTurnAndTheArcadesZoneWhileItsBrawlWaits) {
    const auto offered = [](const std::string& name) -> std::optional<zot::PlayerView::Affordance> {
        for (const zot::PlayerView::Affordance& a : zot::PlayerView::Read().affordances)
            if (a.name == name && !a.done) return a;
        return std::nullopt;
    };
    const eng::Vec3 at = eng::World::FindByName("TR_LEVER")->transform()->position();
    zot::LevelLogic::Instance()->GoTo("TR_CAROUSEL");
    Step(2);
    EXPECT_FALSE(offered("TR_LEVER")) << "not during the carousel's fight";
    zot::LevelLogic::Instance()->GoTo("TR_LEVER");
    Step(2);
    const auto lever = offered("TR_LEVER");
    ASSERT_TRUE(lever);
    EXPECT_EQ(lever->action, "Grab");
    EXPECT_TRUE(lever->atPoint);
    EXPECT_NEAR(lever->standAt.x, at.x - 0.8f, 1e-3f);
    EXPECT_EQ(lever->face, 1.0f);
    EXPECT_EQ(lever->takes.size(), 2u);
    PullAt(at);
    for (int i = 0; i < 300 && test::CurrentLogicItemName() != "TR_ARCADE"; ++i) Step();
    EXPECT_FALSE(offered("TR_LEVER")) << "pulled once, for good";

    zot::LevelLogic::Instance()->GoTo("Arcade");
    Step(2);
    const auto zone = offered("Arcade");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->action, "");
    EXPECT_EQ(zone->takes.size(), 2u) << "both heroes go in";
    EXPECT_NEAR(zone->standAt.x, zone->position.x, 1e-3f) << "at its mark, inside its box";
}

TEST_F(LunaParkLevel, TheHorrorHouseSendsItsCartsOffAndShowsAFigureForEachKnockOutOfItsBrawl) {
    auto* house = eng::World::FindFirst<zot::LVL_LUNAPARK_HORRORHOUSE::HorrorHouse>();
    auto* brawl = eng::World::FindFirst<zot::Minigame_SLAPSBURST_HORRORHOUSE>();
    ASSERT_TRUE(house && brawl);
    ASSERT_EQ(house->HorrorTraks.size(), 3u);
    const float in = house->horrorTraksStartPos->position().x;
    Seconds(10);
    EXPECT_GT(house->HorrorTraks[0]->transform()->position().x, in + 5.0f);
    EXPECT_GT(house->HorrorTraks[1]->transform()->position().x, in);
    int hidden = 0;
    for (const auto& cart : house->HorrorTraks) hidden += int(cart->DisabledHorrorTrackEnemies.size());
    EXPECT_EQ(hidden, 9);
    // The brawl reaches the ride through its object, by the method's name.
    for (int i = 0; i < hidden; ++i) brawl->ThrowEnemy();
    EXPECT_FALSE(house->EnableEnemy()) << "every knock-out showed a figure";
    for (const auto& cart : house->HorrorTraks)
        for (eng::Transform* figure : cart->transform()->children()) EXPECT_TRUE(figure->gameObject()->activeSelf());
}

TEST_F(LunaParkLevel, TheArcadesFirstKnockOutBreaksOneOfTheParksWindows) {
    auto* arcade = eng::World::FindFirst<zot::Minigame_SLAPSBURST_ARCADE>();
    ASSERT_NE(arcade, nullptr);
    ASSERT_EQ(arcade->WindowsList.size(), 4u);
    ASSERT_EQ(arcade->enemyQueue.size(), 3u);
    const auto whole = [&] {
        int n = 0;
        for (const auto& w : arcade->WindowsList) n += w->GetComponent<eng::ToolkitSprite>()->enabled() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(whole(), 4);
    arcade->ThrowEnemy();
    EXPECT_EQ(whole(), 3);
    EXPECT_EQ(test::CountGameErrors(errors), 0);
}

}  // namespace
