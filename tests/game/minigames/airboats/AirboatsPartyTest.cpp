// The airboat shooter in the party chain: the first seat joins on the keyboard and is played by a small
// closed-loop driver that steers with A and D towards the nearest floating box (W held), then towards the
// nearest living boat, and charges a throw on H once that boat lies close to its heading; the computer
// takes the three other seats. On three seeds the game runs to its results and the party's final
// standings, with every boat's place following the order the boats went out.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/airboats/MGAirboats.h"
#include "game/minigames/airboats/MGAirboats_Airboat.h"
#include "game/minigames/airboats/MGAirboats_BulletBox.h"
#include "game/minigames/party/PartyGameManager.h"
#include "support/HeldKey.h"
#include "support/PartyChainRun.h"
#include "support/PartyLoads.h"

namespace {

using Boat = zot::MGAirboats_Airboat;
using BS = zot::MGAirboats_BulletBox::AirboatsBulletState;

class AirboatsParty : public test::PartyChainRun {
protected:
    AirboatsParty() : PartyChainRun("zot-airboats-party") {}
    // The first player's keys for this frame.
    void Drive(const zot::MGAirboats& game, const Boat& me) {
        if (me.isDestroyed) return ReleaseKeys();
        const eng::Vec3 at = me.transform()->position();
        eng::Vec3 goal = at;
        if (!me.myBox.Get()) {
            if (const auto* box = game.GetNearestBulletBox(&me)) goal = box->transform()->position();
        } else {
            float best = 1e9f;
            for (auto& r : game.AirboatList)
                if (r.Get() != &me && r->hp > 0) {
                    const float d = eng::Vec3::Distance(at, r->transform()->position());
                    if (d < best) best = d, goal = r->transform()->position();
                }
        }
        const float angle = Boat::SignedAngleBetweenVector3(me.transform()->right(), goal - at);
        Key(SDL_SCANCODE_D, angle > 8);
        Key(SDL_SCANCODE_A, angle < -8);
        Key(SDL_SCANCODE_W, true);
        // The throw: held while the target stays near the heading, let go after a short charge.
        const bool aimed = me.myBox.Get() && std::fabs(angle) < 15;
        Key(SDL_SCANCODE_H, aimed && me.chargeTime < 0.4f);
    }
};

TEST_F(AirboatsParty, ADrivenHumanAndThreeComputersPlayToTheResults) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        eng::Random::Seed(static_cast<std::uint64_t>(seed));
        const std::size_t unlocksBefore = zot::Achievements::unlockRequests().size();
        ASSERT_TRUE(JoinAndStart("MG_AIRBOATS"));

        bool played = false, checked = false;
        int throws = 0;
        test::HoldKey(true, SDL_SCANCODE_X);  // answers the tutorial card
        for (int f = 0; f < 60 * 50 * 5 && eng::SceneManager::ActiveSceneName() == "MG_AIRBOATS"; ++f) {
            zot::MGAirboats* game = zot::MGAirboats::instance.Get();
            if (game && game->isStarted && !played) {
                test::HoldKey(false, SDL_SCANCODE_X);
                played = true;
            }
            const Boat* me = game ? game->Boat(0) : nullptr;
            if (played && game && me && !game->isEnded) {
                const bool charging = me->isChargingShoot;
                Drive(*game, *me);
                Frame();
                if (charging && !me->isChargingShoot) ++throws;
                continue;
            }
            if (played && game && game->isEnded && !checked) {
                ReleaseKeys();
                checked = true;
                EXPECT_TRUE(game->IsPartyGame);
                EXPECT_FALSE(game->Boat(0)->cpuTest);
                EXPECT_TRUE(game->Boat(0)->achievementMoveForwardUsed);
                for (int i = 1; i < 4; ++i) EXPECT_TRUE(game->Boat(i)->cpuTest) << i;
                EXPECT_GT(throws, 0);
                const auto& out = game->AirboatDestroyedList;
                ASSERT_FALSE(out.empty());
                // The person drove forward: only an untouched boat earns its achievement.
                const Boat* mine = game->Boat(0);
                const auto& unlocks = zot::Achievements::unlockRequests();
                const bool untouched = std::find(unlocks.begin() + static_cast<long>(unlocksBefore), unlocks.end(),
                                                 std::string("ACHIEVEMENT_33")) != unlocks.end();
                EXPECT_EQ(untouched, mine->hp == mine->maxHP);
                for (int i = 0; i < 4; ++i) {
                    const Boat* b = game->Boat(i);
                    EXPECT_EQ(b->maxHP, 5) << i;
                    const auto it = std::find_if(out.begin(), out.end(), [&](const auto& r) { return r.Get() == b; });
                    EXPECT_EQ(b->score, it == out.end() ? 10 : 2 * static_cast<int>(it - out.begin() + 1)) << i;
                }
            }
            Frame();
        }
        ReleaseKeys();
        ASSERT_TRUE(played);
        EXPECT_TRUE(checked);
        EXPECT_EQ(test::PartyLoads(infos), (std::vector<std::string>{"MG_AIRBOATS", "MG_PARTYGAME_RESULTS"}));
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME_RESULTS");
        zot::PartyGameManager::DestroyInstance();
    }
}

}  // namespace
