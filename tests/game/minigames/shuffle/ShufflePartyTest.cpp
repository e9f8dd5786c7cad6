// The three-card shuffle played in the party chain by one player on the keyboard beside three computer
// players, on three seeds. The player joins and takes a hero in the party scene; the chain is cut to the
// shuffle (the whole chain is the party run's). The player follows their card: on each selection the test
// pushes the key of the slot where the card lies, as a player who kept their eyes on it would, and so
// votes first and right in every round: 12 points and the perfect-game achievement. The computer players
// vote once each per round; the results lead to the party's final standings with the player first.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/core/platform/Achievements.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/shuffle/MG3Cards.h"
#include "game/minigames/shuffle/MG3Cards_Card.h"
#include "game/minigames/shuffle/MG3Cards_Player.h"
#include "game/minigames/shuffle/MG3Cards_Slot.h"
#include "support/HeldKey.h"
#include "support/PartyChainOfOne.h"

namespace {

using zot::MG3Cards;
using MS = MG3Cards::MG3CardsState;

class ShuffleParty : public test::PartyChainOfOne, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    ShuffleParty() : PartyChainOfOne("zot-shuffle-party") {}
};

// The default layout's keys for the slots left, up, down, right.
constexpr SDL_Scancode SLOT_KEYS[4] = {SDL_SCANCODE_A, SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_D};

TEST_P(ShuffleParty, OnePlayerFollowsTheirCardAgainstThreeComputersToTheResults) {
    eng::Random::Seed(GetParam());
    const auto perfect = [] {
        const auto& unlocked = zot::Achievements::unlockRequests();
        return std::count(unlocked.begin(), unlocked.end(), std::string("ACHIEVEMENT_28"));
    };
    const auto perfectBefore = perfect();
    EnterChainOf("MG_3CARDS");
    if (HasFatalFailure()) return;

    test::HoldKey(true, SDL_SCANCODE_X);  // any button, for the tutorial card
    eng::Ref<MG3Cards> game;
    std::vector<std::vector<MG3Cards::PlayerVote>> rounds;
    std::vector<int> scores;  // the minigame's, as it ends
    int held = -1;
    for (int i = 0; i < 12000 && eng::SceneManager::ActiveSceneName() == "MG_3CARDS"; ++i) {
        Run(1);
        if (game == nullptr) game = MG3Cards::instance;
        if (game == nullptr) continue;
        if (game->isStarted) test::HoldKey(false, SDL_SCANCODE_X);
        // The player's eyes: the slot their card lies in, pushed while the vote is open and not yet cast.
        const bool voting = game->state == MS::SELECT && !game->cardSelected &&
                            std::none_of(game->PlayerVoteList.begin(), game->PlayerVoteList.end(),
                                         [](const MG3Cards::PlayerVote& v) { return v.player == 0; });
        const int want = voting ? game->victoryCardList[0]->mySlot->slotID : -1;
        if (want != held) {
            if (held >= 0) test::HoldKey(false, SLOT_KEYS[held]);
            if (want >= 0) test::HoldKey(true, SLOT_KEYS[want]);
            held = want;
        }
        // A round's votes, once complete (round r plays with 4 - r rounds to play).
        if (game->cardSelected && game->roundsToPlay > 0 &&
            rounds.size() < static_cast<std::size_t>(4 - game->roundsToPlay))
            rounds.push_back(game->PlayerVoteList);
        if (game->isEnded && scores.empty())
            for (const auto& p : game->playerList) scores.push_back(p->score);
    }
    if (held >= 0) test::HoldKey(false, SLOT_KEYS[held]);
    test::HoldKey(false, SDL_SCANCODE_X);
    ASSERT_EQ(rounds.size(), 3u);
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        SCOPED_TRACE(r + 1);
        const auto& votes = rounds[r];
        ASSERT_EQ(votes.size(), 4u);
        std::set<int> voters;
        for (const auto& v : votes) voters.insert(v.player);
        EXPECT_EQ(voters, (std::set<int>{0, 1, 2, 3}));
        EXPECT_EQ(votes.front().player, 0) << "the player votes before the computers have waited";
    }
    ASSERT_EQ(scores.size(), 4u);
    EXPECT_EQ(scores[0], 12);
    for (int s = 1; s < 4; ++s) EXPECT_LE(scores[static_cast<std::size_t>(s)], 9) << s;
    EXPECT_EQ(PartyLoads(), (std::vector<std::string>{"MG_3CARDS", "MG_PARTYGAME_RESULTS"}));
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME_RESULTS");
    EXPECT_EQ(perfect() - perfectBefore, 1);
    // First in the shuffle is first in the party: four points against three at most for the others.
    for (int s = 1; s < 4; ++s) {
        EXPECT_TRUE(zot::PlayerManager::player(s).isCPU()) << s;
        EXPECT_GT(zot::PlayerManager::player(0).score, zot::PlayerManager::player(s).score) << s;
    }
    EXPECT_TRUE(zot::PlayerManager::player(0).isHuman());
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShuffleParty, ::testing::Values(1u, 2u, 3u));

}  // namespace
