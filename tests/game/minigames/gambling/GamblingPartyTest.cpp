// The card game in the party chain: the first seat joins on the keyboard and is played by a small
// closed-loop driver that lays a card of its own suit when it holds one (heavy attack, grab or block for
// the hand's cards) and, in the cheat window, points the stick at a table card when that completes a three
// of its suit or breaks another seat's three; the computer takes the three other seats. On three seeds the
// game plays turn after turn until the clock runs out, ends at the next result, and its results follow
// the seats' points; a cheat that broke a three on the table unlocks the broken-triple achievement.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/gambling/MG08Player.h"
#include "game/minigames/gambling/MGGambling.h"
#include "support/HeldKey.h"
#include "support/PartyChainRun.h"
#include "support/PartyLoads.h"

namespace {

using S = zot::MGGambling::MGSTATE;
using PS = zot::MG08Player::PLAYERSTATE;

class GamblingParty : public test::PartyChainRun {
protected:
    GamblingParty() : PartyChainRun("zot-gambling-party") {}
    // The first player's keys for this frame; a key held in one frame is let go in the next.
    void Drive(const zot::MGGambling& game, const zot::MG08Player& me) {
        const bool pressed = !keys.empty();
        ReleaseKeys();
        if (pressed) return;
        const int mine = me.PlayerCardType();
        if (game.State() == S::CANPLAY && me._playerState == PS::CANPLAY) {
            std::array<int, 3> hand{4, 4, 4};
            for (std::size_t i = 0; i < 3; ++i)
                if (me.MyCards()[i].Get()) hand[i] = static_cast<int>(me.MyCards()[i]->cardType);
            const int own = zot::MG08Player::OwnTypeCard(hand, mine);
            const SDL_Scancode buttons[3] = {SDL_SCANCODE_H, SDL_SCANCODE_Y, SDL_SCANCODE_J};
            Key(buttons[own >= 0 ? own : eng::Random::Int(0, 3)], true);
            ++laid;
        } else if (game.State() == S::CHEAT && me._playerState == PS::CANCHEAT) {
            zot::MGGambling::Table t{4, 4, 4, 4};
            for (std::size_t p = 0; p < 4; ++p)
                if (game.CardsOnTable[p].Get()) t[p] = static_cast<int>(game.CardsOnTable[p]->cardType);
            const int other = zot::MGGambling::TripleOf(t);
            int target = -1;
            for (int p = 0; p < 4 && target < 0; ++p) {
                const int k = t[static_cast<std::size_t>(p)];
                if ((zot::MGGambling::Count(t, mine) == 2 && k != mine) || (other >= 0 && other != mine && k == other))
                    target = p;
            }
            const SDL_Scancode stick[4] = {SDL_SCANCODE_S, SDL_SCANCODE_A, SDL_SCANCODE_W, SDL_SCANCODE_D};
            if (target >= 0) {
                Key(stick[target], true);
                ++cheats;
                brokeATriple = brokeATriple || (other >= 0 && other != mine);
            }
        }
    }
    int laid = 0, cheats = 0;
    bool brokeATriple = false;
};

TEST_F(GamblingParty, ADrivenHumanAndThreeComputersPlayToTheResults) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        eng::Random::Seed(static_cast<std::uint64_t>(seed));
        laid = cheats = 0;
        brokeATriple = false;
        const std::size_t unlocksBefore = zot::Achievements::unlockRequests().size();
        ASSERT_TRUE(JoinAndStart("MG_GAMBLING"));

        bool played = false, checked = false;
        int turns = 0, forced = 0;
        S last = S::IDLE;
        test::HoldKey(true, SDL_SCANCODE_X);  // answers the tutorial card
        for (int f = 0; f < 60 * 50 * 5 && eng::SceneManager::ActiveSceneName() == "MG_GAMBLING"; ++f) {
            zot::MGGambling* game = zot::MGGambling::instance.Get();
            if (game && game->isStarted && !played) {
                test::HoldKey(false, SDL_SCANCODE_X);
                played = true;
            }
            const zot::MG08Player* me = game ? game->GetPlayerByIndex(0) : nullptr;
            if (played && game && me && !game->isEnded) {
                Drive(*game, *me);
                if (game->State() != last) {
                    // Every turn the person laid its card before the time ran out.
                    if (game->State() == S::ONTABLE || game->State() == S::CHEAT) ++turns;
                    if (last == S::CANPLAY && game->_t > game->PlayCardTime) ++forced;
                    last = game->State();
                }
            }
            if (played && game && game->isEnded && !checked) {
                ReleaseKeys();
                checked = true;
                EXPECT_TRUE(game->IsPartyGame);
                EXPECT_FALSE(me->IsAI);
                for (int i = 1; i < 4; ++i) EXPECT_TRUE(game->GetPlayerByIndex(i)->IsAI) << i;
                EXPECT_TRUE(game->isTimerEnded);
                EXPECT_TRUE(game->State() == S::WIN || game->State() == S::GAMEOVER);
                // The first team wins only when it leads or ties once the clock is out.
                int best = game->teamList[0]->score;
                for (auto& t : game->teamList) best = std::max(best, t->score);
                EXPECT_EQ(game->State() == S::WIN, game->teamList[0]->score == best);
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(game->GetPlayerByIndex(i)->score, game->GetPlayerByIndex(i)->myTeam->score) << i;
            }
            Frame();
        }
        ReleaseKeys();
        ASSERT_TRUE(played);
        EXPECT_TRUE(checked);
        EXPECT_GT(turns, 10);
        EXPECT_EQ(forced, 0);
        EXPECT_GE(laid, turns);
        const auto& unlocks = zot::Achievements::unlockRequests();
        const bool unlocked = std::find(unlocks.begin() + static_cast<long>(unlocksBefore), unlocks.end(),
                                        std::string("ACHIEVEMENT_30")) != unlocks.end();
        if (brokeATriple) {
            EXPECT_TRUE(unlocked);
        }
        EXPECT_EQ(test::PartyLoads(infos), (std::vector<std::string>{"MG_GAMBLING", "MG_PARTYGAME_RESULTS"}));
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME_RESULTS");
        zot::PartyGameManager::DestroyInstance();
    }
}

}  // namespace
