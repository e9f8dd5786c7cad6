// The banana boat in the party chain with one player on the keyboard and three computer players, on three
// seeds. The player joins and takes a hero in the party scene; the chain is cut to the banana boat. The
// player is the first boat's Nuffel, beside a computer Teskan, and reads the deck every frame as the
// screen shows it: a crocodile or leak their role may clear draws them to it and, once in reach, gets the
// repair key pressed (down one frame, up the next); with none aboard they walk against the boat's lean
// (the piles' when it is the stronger, else the weights'). Every press in reach is answered, the player
// walks the deck and clears obstacles (a leak opened two seconds in is always there to clear), their boat
// keeps bananas to the end and each crew scores its boat's result, and the chain reaches the results and
// the party's final standings.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/bananaboat/Bananaboat.h"
#include "game/minigames/bananaboat/BananaboatObstacle.h"
#include "game/minigames/bananaboat/BananaboatWeight.h"
#include "game/minigames/bananaboat/MGBananaboat.h"
#include "game/minigames/bananaboat/MGBananaboat_Player.h"
#include "support/HeldKey.h"
#include "support/PartyChainOfOne.h"

namespace {

using zot::Bananaboat;
using zot::BananaboatObstacle;
using zot::MGBananaboat;
using zot::MGBananaboat_Player;

class BananaboatParty : public test::PartyChainOfOne, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    BananaboatParty() : PartyChainOfOne("zot-bananaboat-party") {}
    void TearDown() override {
        Hold({});
        PartyChainOfOne::TearDown();
    }
    // Holds exactly these keys from now on.
    void Hold(std::vector<SDL_Scancode> keys) {
        for (SDL_Scancode k : held)
            if (std::find(keys.begin(), keys.end(), k) == keys.end()) test::HoldKey(false, k);
        for (SDL_Scancode k : keys)
            if (std::find(held.begin(), held.end(), k) == held.end()) test::HoldKey(true, k);
        held = std::move(keys);
    }
    std::vector<SDL_Scancode> held;
};

bool Live(const BananaboatObstacle* o) { return o && o->gameObject()->activeInHierarchy() && o->enabled(); }

bool Aboard(const Bananaboat& b, const BananaboatObstacle* o) {
    return std::any_of(b.Obstacles.begin(), b.Obstacles.end(),
                       [o](const eng::Ref<BananaboatObstacle>& r) { return r.Get() == o; });
}

// The nearest obstacle aboard that the player's role may clear.
BananaboatObstacle* Target(const Bananaboat& b, const MGBananaboat_Player& me) {
    BananaboatObstacle* best = nullptr;
    const float x = me.transform()->localPosition().x;
    for (const auto& r : b.Obstacles) {
        BananaboatObstacle* o = r.Get();
        if (!Live(o) || !o->CanBeRepaired() || !o->canBeRepairedByQuab) continue;
        if (!best ||
            std::fabs(o->transform()->localPosition().x - x) < std::fabs(best->transform()->localPosition().x - x))
            best = o;
    }
    return best;
}

TEST_P(BananaboatParty, OnePlayerBalancesAndRepairsAgainstThreeComputersToTheResults) {
    eng::Random::Seed(GetParam());
    EnterChainOf("MG_BANANABOAT");
    if (HasFatalFailure()) return;

    test::HoldKey(true, SDL_SCANCODE_X);  // any button, for the tutorial card
    eng::Ref<MGBananaboat> game;
    eng::Ref<MGBananaboat_Player> me;
    eng::Ref<Bananaboat> boat;
    int presses = 0, unanswered = 0, cleared = 0, walked = 0, cpus = 0;
    float minX = 1e9f, maxX = -1e9f;
    bool tappedLastFrame = false, arrived = false, leakOpened = false;
    int sailed = 0;
    std::vector<int> scores;  // the minigame's by seat, as it ends
    int boatScore = -1, myScore = -2;
    bool lostAll = true;
    for (int i = 0; i < 20000 && eng::SceneManager::ActiveSceneName() == "MG_BANANABOAT"; ++i) {
        if (game == nullptr) game = MGBananaboat::instance;
        if (game != nullptr && game->isStarted) test::HoldKey(false, SDL_SCANCODE_X);
        if (game != nullptr && me == nullptr)
            for (const auto& p : game->mgPlayers)
                if (auto* bp = dynamic_cast<MGBananaboat_Player*>(p.Get()); bp && bp->id == 0) {
                    me = bp;
                    boat = bp->myBoat;
                }
        const bool playing =
            game != nullptr && game->isStarted && !game->isEnded && me != nullptr && boat != nullptr && boat->isGoing();
        // Two seconds into the race a leak opens on the left of the player's boat, whatever the draw of
        // the unlucky events: there is always something for the player to repair.
        if (playing && !leakOpened && ++sailed == 100) {
            leakOpened = true;
            for (auto& w : boat->leftObstacles) {
                const auto* o = w->gameObject()->GetComponent<BananaboatObstacle>();
                if (o && o->obstacleType == BananaboatObstacle::BananaboatObstacleType::KLEE_BOMB &&
                    !w->gameObject()->activeSelf())
                    w->gameObject()->SetActive(true);
            }
        }
        if (!playing) {
            Hold({});
            tappedLastFrame = false;
            Run(1);
        } else if (BananaboatObstacle* o = Target(*boat, *me); o && o->CanPressButton(me.Get())) {
            if (tappedLastFrame) {  // the key comes up before the next press
                Hold({});
                tappedLastFrame = false;
                Run(1);
                continue;
            }
            const int resistance = o->resistance;
            const float weight = o->bananaboatWeight != nullptr ? o->bananaboatWeight->weight : 0.0f;
            eng::Ref<BananaboatObstacle> pressed(o);
            Hold({SDL_SCANCODE_Y});
            tappedLastFrame = true;
            Run(1);
            ++presses;
            if (me == nullptr || boat == nullptr) continue;
            const bool gone = pressed == nullptr || !Live(pressed.Get()) || !Aboard(*boat, pressed.Get());
            const bool answered = gone || me->state == MGBananaboat_Player::BananaboatPlayerState::REPAIR ||
                                  pressed->resistance != resistance ||
                                  (pressed->bananaboatWeight != nullptr && pressed->bananaboatWeight->weight != weight);
            if (!answered) ++unanswered;
            if (gone) ++cleared;
        } else {
            tappedLastFrame = false;
            const float x = me->transform()->localPosition().x;
            float toward = 0.0f;
            if (o) {
                toward = o->transform()->localPosition().x - x;
            } else {
                const float lean =
                    std::fabs(boat->_bananasBalance) > std::fabs(boat->balance) ? boat->_bananasBalance : boat->balance;
                if (std::fabs(lean) > 0.0666f) toward = lean;  // the weight lies left: walk right
            }
            if (toward > 0.0f) Hold({SDL_SCANCODE_D});
            else if (toward < 0.0f) Hold({SDL_SCANCODE_A});
            else Hold({});
            walked += toward != 0.0f ? 1 : 0;
            Run(1);
            if (me != nullptr) {
                minX = std::min(minX, me->transform()->localPosition().x);
                maxX = std::max(maxX, me->transform()->localPosition().x);
            }
        }
        if (game != nullptr && game->isEnded && scores.empty()) {
            scores.assign(game->mgPlayers.size(), -1);
            for (const auto& p : game->mgPlayers) {
                if (p->id >= 0 && p->id < static_cast<int>(scores.size()))
                    scores[static_cast<std::size_t>(p->id)] = p->score;
                cpus += p->GetPlayer() && p->GetPlayer()->isCPU() ? 1 : 0;
            }
            if (me != nullptr) myScore = me->score;
            if (boat != nullptr) {
                arrived = boat->isArrived;
                lostAll = boat->haveLostAllBananas;
                // The bonus of four goes to a boat that arrived; where the other boat lost all its bananas
                // first, this one scores what it still carries.
                boatScore = boat->totalBananas / 100 + (arrived ? 4 : 0);
            }
        }
    }
    Hold({});
    test::HoldKey(false, SDL_SCANCODE_X);
    ASSERT_EQ(scores.size(), 4u);
    EXPECT_EQ(cpus, 3);
    // The player walked the deck both ways and cleared obstacles with their own presses.
    EXPECT_GT(walked, 0);
    EXPECT_GT(maxX - minX, 2.0f);
    EXPECT_GT(presses, 0);
    EXPECT_GT(cleared, 0);
    EXPECT_EQ(unanswered, 0) << "of " << presses << " presses";
    // Their boat kept bananas to the end: the seat's score is the boat's, and each crew shares its boat's
    // score. Which boat scores more is the race's luck (the unlucky events are drawn), so it is not asked.
    EXPECT_TRUE(leakOpened);
    EXPECT_FALSE(lostAll);
    EXPECT_GT(myScore, 0);
    EXPECT_EQ(myScore, boatScore);
    EXPECT_EQ(scores[1], myScore) << "the computer crewmate";
    EXPECT_EQ(scores[2], scores[3]) << "the other crew";
    EXPECT_EQ(PartyLoads(), (std::vector<std::string>{"MG_BANANABOAT", "MG_PARTYGAME_RESULTS"}));
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME_RESULTS");
    EXPECT_TRUE(zot::PlayerManager::player(0).isHuman());
    for (int s = 1; s < 4; ++s) EXPECT_TRUE(zot::PlayerManager::player(s).isCPU()) << s;
}

INSTANTIATE_TEST_SUITE_P(Seeds, BananaboatParty, ::testing::Values(1u, 2u, 3u));

}  // namespace
