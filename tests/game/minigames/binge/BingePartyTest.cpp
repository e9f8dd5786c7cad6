// The eating contest in the party chain with one player on the keyboard and three computer players, on
// three seeds. The player joins and takes a hero in the party scene; the chain is cut to the contest.
// The player reads their seat's prompts every frame as the screen shows them and answers with the
// keys: the first arrow of a dish on the cart to grab it, its next arrows to take it, then the arrows on
// their own plate to eat it; a key is let go in the frame after each press, so every press is a new one,
// and the next comes a fifth of a second later.
// The player's score is exactly what their presses earned (a taken dish's difficulty, one point a bite),
// every press is answered, and the contest reaches its results and the party's final standings.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/binge/MGBinge.h"
#include "game/minigames/binge/MGBinge_Food.h"
#include "game/minigames/binge/MGBinge_Player.h"
#include "support/HeldKey.h"
#include "support/PartyChainOfOne.h"

namespace {

using zot::MGBinge;
using zot::MGBinge_Player;
using PS = MGBinge_Player::PlayerState;
using BT = zot::MGBinge_Food::ButtonType;

class BingeParty : public test::PartyChainOfOne, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    BingeParty() : PartyChainOfOne("zot-binge-party") {}
};

// Frames from one press to the next (a fifth of a second): quicker than the computers, not instant.
constexpr int REACTION = 10;

// The default layout's keys for left, up, down, right.
SDL_Scancode KeyOf(BT b) {
    switch (b) {
        case BT::LEFT: return SDL_SCANCODE_A;
        case BT::UP: return SDL_SCANCODE_W;
        case BT::DOWN: return SDL_SCANCODE_S;
        case BT::RIGHT: return SDL_SCANCODE_D;
    }
    return SDL_SCANCODE_UNKNOWN;
}

// What the seat's prompts ask for now, and the points the press earns: nothing while the cart changes
// the dishes; the first arrow of the first dish on offer when idle; the next arrow of the dish being
// taken (its difficulty when it is the last); the next arrow on the plate (a point a bite).
struct Want {
    bool press = false;
    BT button = BT::LEFT;
    int points = 0;
    bool grabs = false;  // the press takes the dish onto the plate
    bool eats = false;   // the press finishes the plate
};

Want Wanted(const MGBinge& contest, const MGBinge_Player& me) {
    Want w;
    if (contest.isChangingDishes || !contest.isStarted || contest.isEnded) return w;
    if (me.state == PS::IDLE) {
        for (const auto& f : contest.chosenFoods)
            if (f.Get() && f->gameObject()->activeSelf() && !f->ButtonTypes.empty()) {
                w.press = true;
                w.button = f->ButtonTypes.front();
                return w;
            }
    } else if (me.state == PS::SELECTING) {
        const zot::MGBinge_Food* dish = me.selectedFood.Get();
        const int next = me.iSelection + 1;
        if (!dish || !dish->gameObject()->activeSelf() || next >= static_cast<int>(dish->ButtonTypes.size())) return w;
        w.press = true;
        w.button = dish->ButtonTypes[static_cast<std::size_t>(next)];
        w.grabs = next + 1 == static_cast<int>(dish->ButtonTypes.size());
        if (w.grabs) w.points = dish->difficulty;
    } else {
        const zot::MGBinge_Food* plate = me.foodToEat.Get();
        if (!plate || me.iSelection >= static_cast<int>(plate->ButtonTypes.size())) return w;
        w.press = true;
        w.button = plate->ButtonTypes[static_cast<std::size_t>(me.iSelection)];
        w.points = 1;
        w.eats = me.iSelection + 1 == static_cast<int>(plate->ButtonTypes.size());
    }
    return w;
}

TEST_P(BingeParty, OnePlayerAnswersThePromptsAgainstThreeComputersToTheResults) {
    eng::Random::Seed(GetParam());
    EnterChainOf("MG_BINGE");
    if (HasFatalFailure()) return;

    test::HoldKey(true, SDL_SCANCODE_X);  // any button, for the tutorial card
    eng::Ref<MGBinge> contest;
    eng::Ref<MGBinge_Player> me;
    int earned = 0, presses = 0, unanswered = 0, grabbed = 0, eaten = 0, cpus = 0;
    std::vector<int> scores;  // the contest's by seat, as it ends
    for (int i = 0; i < 30000 && eng::SceneManager::ActiveSceneName() == "MG_BINGE"; ++i) {
        if (contest == nullptr) {
            Run(1);
            contest = MGBinge::instance;
            continue;
        }
        if (contest->isStarted) test::HoldKey(false, SDL_SCANCODE_X);
        if (me == nullptr)
            for (const auto& p : contest->playerList)
                if (p.Get() && p->id == 0) me = p;
        const Want w = me != nullptr ? Wanted(*contest, *me) : Want{};
        if (!w.press) {
            Run(1);
        } else {
            // One frame with the key down, one with every key up.
            const PS before = me->state;
            const int score = me->score, step = me->iSelection;
            test::HoldKey(true, KeyOf(w.button));
            Run(1);
            test::HoldKey(false, KeyOf(w.button));
            ++presses;
            if (me == nullptr) break;
            const bool answered = me->state != before || me->iSelection != step || me->score != score;
            // A dish taken from under the player the moment before they pressed is no fault of theirs.
            const bool lost = before == PS::SELECTING && me->state == PS::IDLE;
            if (!answered) ++unanswered;
            if (!lost) {
                EXPECT_EQ(me->score - score, w.points) << "press " << presses;
                earned += me->score - score;
            }
            grabbed += w.grabs && me->state == PS::EATING ? 1 : 0;
            eaten += w.eats && me->state == PS::IDLE ? 1 : 0;
            Run(REACTION - 1);  // and the player's eyes find the next arrow
        }
        if (contest != nullptr && contest->isEnded && scores.empty()) {
            scores.assign(contest->playerList.size(), -1);
            for (const auto& p : contest->playerList) {
                if (p->id >= 0 && p->id < static_cast<int>(scores.size()))
                    scores[static_cast<std::size_t>(p->id)] = p->score;
                cpus += p->GetPlayer() && p->GetPlayer()->isCPU() ? 1 : 0;
            }
        }
        if (me != nullptr && me->score != earned && w.press == false) {
            ADD_FAILURE() << "the player's score moved without a press: " << me->score << " against " << earned;
            earned = me->score;
        }
    }
    test::HoldKey(false, SDL_SCANCODE_X);
    ASSERT_EQ(scores.size(), 4u);
    EXPECT_EQ(cpus, 3);
    EXPECT_EQ(unanswered, 0) << "of " << presses << " presses";
    EXPECT_EQ(scores[0], earned);
    EXPECT_GT(grabbed, 0);
    EXPECT_GT(eaten, 0);
    // The player answers at once where the computers wait their reaction time: they eat the most.
    for (std::size_t s = 1; s < 4; ++s) EXPECT_GT(scores[0], scores[s]) << s;
    EXPECT_EQ(PartyLoads(), (std::vector<std::string>{"MG_BINGE", "MG_PARTYGAME_RESULTS"}));
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "MG_PARTYGAME_RESULTS");
    EXPECT_TRUE(zot::PlayerManager::player(0).isHuman());
    for (int s = 1; s < 4; ++s) {
        EXPECT_TRUE(zot::PlayerManager::player(s).isCPU()) << s;
        EXPECT_GT(zot::PlayerManager::player(0).score, zot::PlayerManager::player(s).score) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BingeParty, ::testing::Values(1u, 2u, 3u));

}  // namespace
