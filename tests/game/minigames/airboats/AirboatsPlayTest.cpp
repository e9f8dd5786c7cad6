// The airboat shooter in its scene with four computer boats: they fetch boxes, throw them and hit one
// another, and the game ends with the survivor on 10 and the others on 2, 4, 6 by the order they went
// out. A box's life in the scene: a throw that hits nothing splashes, sinks and floats again where it came
// to rest; a throw at a boat costs that boat one hit point once per flight; a box with one hit left is used
// up by it; and a boat at 1 hit point that is hit hides its bars and is out on the next frame.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/airboats/MGAirboats.h"
#include "game/minigames/airboats/MGAirboats_Airboat.h"
#include "game/minigames/airboats/MGAirboats_BulletBox.h"
#include "support/DirectLevelRun.h"
#include "support/HeldKey.h"

namespace {

using BS = zot::MGAirboats_BulletBox::AirboatsBulletState;
using Boat = zot::MGAirboats_Airboat;

class AirboatsMatch : public test::DirectLevelRun {
protected:
    AirboatsMatch() : DirectLevelRun("zot-airboats") {}
    void SetUp() override {
        DirectLevelRun::SetUp();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("MG_AIRBOATS"));
        // A person in the first seat (who touches nothing): with no person at all the game is over at once.
        zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
        test::HoldKey(true, SDL_SCANCODE_X);  // answers the tutorial card
        Step(300, 0.02f);
        test::HoldKey(false, SDL_SCANCODE_X);
        game = zot::MGAirboats::instance.Get();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->isStarted);
    }
    Boat* B(int i) const { return game->Boat(i); }
    zot::MGAirboats* game = nullptr;
};

TEST_F(AirboatsMatch, ThreeComputerBoatsFightBesideAnIdlePersonToTheEnd) {
    EXPECT_FALSE(B(0)->cpuTest);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(B(i)->cpuTest) << i;
    const auto before = static_cast<long>(zot::Achievements::unlockRequests().size());
    int flights = 0;
    bool wasFlying[16] = {};
    for (int f = 0; f < 60 * 50 * 4 && !game->isEnded; ++f) {
        Step(1, 0.02f);
        for (std::size_t k = 0; k < game->BulletBoxList.size() && k < 16; ++k) {
            const bool flying = game->BulletBoxList[k]->state == BS::FLYING;
            if (flying && !wasFlying[k]) ++flights;
            wasFlying[k] = flying;
        }
    }
    ASSERT_TRUE(game->isEnded);
    EXPECT_GT(flights, 3);
    ASSERT_FALSE(game->AirboatDestroyedList.empty());
    // The places: 2, 4, 6 by the order out, 10 afloat.
    for (int i = 0; i < 4; ++i) {
        const auto& out = game->AirboatDestroyedList;
        const auto at = std::find_if(out.begin(), out.end(), [&](const auto& r) { return r.Get() == B(i); });
        EXPECT_EQ(B(i)->score, at == out.end() ? 10 : 2 * static_cast<int>(at - out.begin() + 1)) << i;
        EXPECT_EQ(B(i)->hp > 0, at == out.end()) << i;
    }
    // The person never drove forward: afloat at the end, that is the survivor's achievement.
    const auto& unlocks = zot::Achievements::unlockRequests();
    const auto from = unlocks.begin() + before;
    EXPECT_EQ(std::find(from, unlocks.end(), std::string("ACHIEVEMENT_32")) != unlocks.end(), B(0)->hp > 0);
    EXPECT_EQ(std::find(from, unlocks.end(), std::string("ACHIEVEMENT_33")), unlocks.end());
}

TEST_F(AirboatsMatch, ABoxHitsOneBoatOnceAndFloatsAgainWhereItCameToRest) {
    // Only the person's idle boat stays in play, at its corner.
    for (int i = 1; i < 4; ++i) B(i)->gameObject()->SetActive(false);
    Boat* me = B(0);
    const float hp = me->hp;
    zot::MGAirboats_BulletBox* box = game->BulletBoxList[0].Get();
    ASSERT_EQ(box->state, BS::FLOATING);
    // Thrown from three units beside the boat, towards it.
    const eng::Vec3 at = me->transform()->position();
    box->transform()->SetPosition(at + eng::Vec3(-3, 1.5f, 0));
    box->Shoot(Boat::ThrowDirection({1, 0, 0}, 0.3f));
    EXPECT_EQ(box->state, BS::FLYING);
    bool exploded = false, sank = false;
    for (int f = 0; f < 300 && !(sank && box->state == BS::FLOATING); ++f) {
        Step(1, 0.02f);
        exploded = exploded || box->state == BS::EXPLODING;
        sank = sank || box->state == BS::UNDERWATER;
    }
    EXPECT_TRUE(exploded);
    EXPECT_TRUE(sank);
    EXPECT_EQ(box->state, BS::FLOATING);
    EXPECT_EQ(me->hp, hp - 1);                                // one hit for the flight
    EXPECT_NEAR(box->transform()->position().y, 0.4f, 0.3f);  // on the water
    // The same box, with one hit left, is used up by the next boat it strikes.
    box->hp = 1;
    box->transform()->SetPosition(me->transform()->position() + eng::Vec3(-3, 1.5f, 0));
    box->Shoot(Boat::ThrowDirection({1, 0, 0}, 0.3f));
    for (int f = 0; f < 200 && box->gameObject()->activeSelf(); ++f) Step(1, 0.02f);
    EXPECT_EQ(box->state, BS::BROKEN);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(me->hp, hp - 2);
}

TEST_F(AirboatsMatch, ABoatAtItsLastHitPointIsOutOnTheNextFrame) {
    Boat* me = B(1);
    me->hp = 1;
    zot::MGAirboats_BulletBox* box = game->BulletBoxList[1].Get();
    box->transform()->SetPosition(me->transform()->position() + eng::Vec3(0, 1.5f, -2.5f));
    box->Shoot(eng::Vec3(0, 0.3f, 1.2f));
    for (int f = 0; f < 200 && me->hp > 0; ++f) Step(1, 0.02f);
    ASSERT_EQ(me->hp, 0);
    EXPECT_FALSE(me->hpBar->gameObject()->activeSelf());
    EXPECT_FALSE(me->crosshair->activeSelf());
    Step(2, 0.02f);
    EXPECT_TRUE(me->isDestroyed);
    ASSERT_FALSE(game->AirboatDestroyedList.empty());
    EXPECT_EQ(game->AirboatDestroyedList.front().Get(), me);
}

// The nearest floating box lies in the east bank, where no boat can come: the computer pushes into the bank
// until it finds itself pinned, backs off, gives that box up and fetches the next nearest, behind it.
TEST_F(AirboatsMatch, AComputerBoatPinnedOnTheWayToABoxBacksOffAndFetchesTheNextNearest) {
    for (int i = 2; i < 4; ++i) B(i)->gameObject()->SetActive(false);
    Boat* cpu = B(1);
    const eng::Vec3 at = cpu->transform()->position();
    auto& boxes = game->BulletBoxList;
    zot::MGAirboats_BulletBox* walled = boxes[0].Get();
    zot::MGAirboats_BulletBox* open = boxes[1].Get();
    walled->transform()->SetPosition({21.5f, 0.4f, at.z});
    open->transform()->SetPosition({at.x - 11, 0.4f, at.z});
    for (std::size_t k = 2; k < boxes.size(); ++k)  // the rest far off in the west
        boxes[k]->transform()->SetPosition({-19, 0.4f, -11 + 4.0f * static_cast<float>(k)});
    cpu->ai_box_to_reach = nullptr;
    Step(10, 0.02f);
    EXPECT_EQ(cpu->ai_box_to_reach.Get(), walled);
    for (int f = 0; f < 50 * 30 && !cpu->myBox.Get(); ++f) Step(1, 0.02f);
    EXPECT_EQ(cpu->myBox.Get(), open);
    EXPECT_EQ(walled->state, BS::FLOATING);
}

}  // namespace
