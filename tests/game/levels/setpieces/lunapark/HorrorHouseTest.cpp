// The horror-house ride: the carts' launch rhythm (one every four seconds, round the list, a running glide
// cut short when its cart's turn comes again), the rumble's intensity from the figures a cart shows, and
// the knock-outs that show figures from the next cart on until none is hidden.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/levels/setpieces/lunapark/HorrorHouse.h"
#include "support/EngineFixture.h"

namespace {

using zot::LVL_LUNAPARK_HORRORHOUSE::HorrorHouse;
using zot::LVL_LUNAPARK_HORRORHOUSE::HorrorTrack;

// Records each rumble instead of playing it.
class HeardHouse : public HorrorHouse {
public:
    std::vector<std::pair<float, eng::GameObject*>> rumbles;
    void PlayHorrorTrackEvent(float intensity, eng::GameObject* cart) override {
        rumbles.emplace_back(intensity, cart);
        HorrorHouse::PlayHorrorTrackEvent(intensity, cart);
    }
};

// The launches are timed calls by name: the recording house answers to the ride's.
const auto kHeard = eng::Register<HeardHouse, HorrorHouse>("HeardHouse");

class HorrorHouseRide : public test::EngineFixture {
protected:
    // A ride from x 0 to x 30 with `carts` carts of `figures` hidden figures each.
    HeardHouse* Ride(int carts, int figures) {
        eng::GameObject* root = eng::GameObject::Create("HorrorHouse");
        root->SetActive(false);
        auto* h = root->AddComponent<HeardHouse>();
        eng::GameObject* from = eng::GameObject::Create("Start", root->transform());
        eng::GameObject* to = eng::GameObject::Create("End", root->transform());
        to->transform()->SetPosition({30, 0, 0});
        h->horrorTraksStartPos = from->transform();
        h->horrorTraksEndPos = to->transform();
        for (int i = 0; i < carts; ++i) {
            eng::GameObject* cart = eng::GameObject::Create("Cart", root->transform());
            cart->transform()->SetPosition({-10, 0, 0});
            auto* track = cart->AddComponent<HorrorTrack>();
            for (int f = 0; f < figures; ++f) {
                eng::GameObject* fig = eng::GameObject::Create("Figure", cart->transform());
                track->DisabledHorrorTrackEnemies.emplace_back(fig->AddComponent<eng::ToolkitSprite>());
                fig->SetActive(false);
            }
            h->HorrorTraks.emplace_back(track);
        }
        root->SetActive(true);
        return h;
    }
    static float X(const HorrorHouse* h, int cart) { return h->HorrorTraks[cart]->transform()->position().x; }
    static int Shown(const HorrorHouse* h, int cart) {
        int n = 0;
        for (eng::Transform* c : h->HorrorTraks[cart]->transform()->children()) n += c->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(HorrorHouseRide, ThreeCartsLeaveAt1And5And9AndTheFirstStartsAgainAt13) {
    HeardHouse* h = Ride(3, 0);
    std::vector<std::pair<float, eng::GameObject*>> launches;  // seconds, cart
    float x0AtRestart = -1.0f;
    for (int f = 1; f <= 14 * 60; ++f) {
        const float before = X(h, 0);
        Step(1);
        if (h->rumbles.size() > launches.size()) {
            launches.emplace_back(f / 60.0f, h->rumbles.back().second);
            if (launches.size() == 4) x0AtRestart = before;
        }
    }
    ASSERT_EQ(launches.size(), 4u);
    const float at[] = {1, 5, 9, 13};
    const int cart[] = {0, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(launches[i].first, at[i], 1.5f / 60.0f) << "launch " << i;
        EXPECT_EQ(launches[i].second, h->HorrorTraks[cart[i]]->gameObject()) << "launch " << i;
    }
    EXPECT_GT(x0AtRestart, 20.0f) << "the first cart was well on its way";
    EXPECT_LT(X(h, 0), 10.0f) << "and starts again from the start point";
    EXPECT_GT(X(h, 1), X(h, 2)) << "the older a glide, the further along";
}

TEST_F(HorrorHouseRide, AGlideTakesThirtySecondsEasedOutAndEndsAtTheEndPoint) {
    HeardHouse* h = Ride(8, 0);  // eight carts: the first is not launched again within 32 s
    Step(60 + 15 * 60);          // 1 s to its launch, then half the glide
    EXPECT_GT(X(h, 0), 15.0f * 1.5f) << "out-circular: well past halfway at half time";
    Step(16 * 60);
    EXPECT_NEAR(X(h, 0), 30.0f, 1e-3f);
}

TEST_F(HorrorHouseRide, KnockOutsShowFiguresFromTheNextCartOnAndTheRumbleGrowsWithThem) {
    HeardHouse* h = Ride(3, 2);
    // Nothing launched yet: the next cart is the first.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(h->EnableEnemy());
    EXPECT_EQ(Shown(h, 0), 2);
    EXPECT_EQ(h->HorrorTraks[0]->defeatedEnemyCount, 2);
    EXPECT_TRUE(h->EnableEnemy()) << "the first cart is full: the next one shows it";
    EXPECT_EQ(Shown(h, 1), 1);
    // After the third launch the next cart is index 3, which wraps to the first: full, so on to the second.
    h->iHorrorTrack = 3;
    EXPECT_TRUE(h->EnableEnemy());
    EXPECT_EQ(Shown(h, 1), 2);
    EXPECT_TRUE(h->EnableEnemy());
    EXPECT_TRUE(h->EnableEnemy());
    EXPECT_EQ(Shown(h, 2), 2);
    EXPECT_FALSE(h->EnableEnemy()) << "every figure of every cart shows";
    for (int c = 0; c < 3; ++c) EXPECT_EQ(h->HorrorTraks[c]->defeatedEnemyCount, 2);

    h->iHorrorTrack = 0;
    h->HorrorTraks[0]->defeatedEnemyCount = 4;
    h->StartTrack();
    ASSERT_EQ(h->rumbles.size(), 1u);
    EXPECT_FLOAT_EQ(h->rumbles[0].first, 7.0f) << "four figures shown";
    EXPECT_EQ(h->iHorrorTrack, 1);
}

}  // namespace
