// The card game's rules and the computer's decisions on plain values: the deck's fills (the easy story
// game's twenty extra cards on every fill, no growth), a cheat's change of the table and the turn's score
// with the cheater's penalty, the end after a result (points, the first team's WIN, the clock), the winner
// shown, the clock's text; the computer's card, its answer to a partner, its cheat delay, the pointing
// stick; the table's cheat-to-win test and arrow marks; the cards' jump and shadow; the characters' prefix.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/Utils.h"
#include "game/minigames/gambling/MG08Card.h"
#include "game/minigames/gambling/MG08Player.h"
#include "game/minigames/gambling/MG08TableInterface.h"
#include "game/minigames/gambling/MG08_Character.h"
#include "game/minigames/gambling/MGGambling.h"

namespace {

using zot::MGGambling;
using Player = zot::MG08Player;
using S = MGGambling::MGSTATE;
using CT = MGGambling::CardType;
constexpr int R = 0, ST = 1, C = 2, TR = 3;  // rhombus, star, cross, triangle

std::array<int, 5> Tally(const std::vector<CT>& deck) {
    std::array<int, 5> n{};
    for (CT c : deck) ++n[static_cast<std::size_t>(c)];
    return n;
}

TEST(GamblingRules, DeckFills) {
    const auto party = MGGambling::DeckFill(40, false, 0, 1);
    ASSERT_EQ(party.size(), 40u);
    EXPECT_EQ(Tally(party), (std::array<int, 5>{10, 10, 10, 10, 0}));
    EXPECT_EQ(party.front(), CT::rhombus);
    EXPECT_EQ(party.back(), CT::triangle);
    // An easy story game: ten more of each of the first two seats' types, the same on every fill.
    const auto easy = MGGambling::DeckFill(40, true, 2, 3);
    EXPECT_EQ(Tally(easy), (std::array<int, 5>{10, 10, 20, 20, 0}));
    // An uneven count: the quarters are cut at n/4, n/2 and 3 * (n/4).
    EXPECT_EQ(Tally(MGGambling::DeckFill(42, false, 0, 1)), (std::array<int, 5>{10, 11, 9, 12, 0}));
    EXPECT_TRUE(MGGambling::DeckFill(0, false, 0, 1).empty());
}

TEST(GamblingRules, CheatsAndTheTurnsScore) {
    struct Case {
        MGGambling::Table table;
        int cheater, chosen;
        MGGambling::Table after;
        int changed, winner;
        bool penalty;
    } cases[] = {
        // No position chosen: the first card of another type becomes the cheater's; its three scores.
        {{R, R, ST, C}, R, -1, {R, R, R, C}, 2, R, false},
        // Another seat's three is broken first; nobody has three and the cheater shows two.
        {{ST, ST, ST, C}, C, -1, {C, ST, ST, C}, 0, -1, true},
        // Four of a kind: one card changes, the three left still score, the cheater shows one.
        {{ST, ST, ST, ST}, C, -1, {C, ST, ST, ST}, 0, ST, true},
        // The cheater's own three becomes four and scores.
        {{R, ST, R, R}, R, -1, {R, R, R, R}, 1, R, false},
        // All four show the cheater's type: nothing changes, it still scores.
        {{TR, TR, TR, TR}, TR, -1, {TR, TR, TR, TR}, -1, TR, false},
        // Pointing at a table card turns that one, whatever it shows.
        {{R, ST, C, TR}, ST, 3, {R, ST, C, ST}, 3, -1, true},
        {{R, R, ST, C}, R, 3, {R, R, ST, R}, 3, R, false},
    };
    for (const Case& c : cases) {
        MGGambling::Table t = c.table;
        EXPECT_EQ(MGGambling::ApplyCheat(t, c.cheater, c.chosen), c.changed) << c.cheater;
        EXPECT_EQ(t, c.after) << c.cheater;
        const auto r = MGGambling::ScoreTurn(t, c.cheater);
        EXPECT_EQ(r.winnerType, c.winner) << c.cheater;
        EXPECT_EQ(r.cheaterPenalty, c.penalty) << c.cheater;
    }
    // Without a cheat: a three scores, no penalty.
    EXPECT_EQ(MGGambling::ScoreTurn({C, C, R, C}, -1).winnerType, C);
    EXPECT_FALSE(MGGambling::ScoreTurn({C, C, R, C}, -1).cheaterPenalty);
    EXPECT_EQ(MGGambling::ScoreTurn({C, R, ST, TR}, -1).winnerType, -1);
}

TEST(GamblingRules, TheEndAfterAResult) {
    struct Case {
        std::vector<int> teams;
        bool clockOut;
        S end;
    } cases[] = {
        {{3, 2, 1, 0}, false, S::CHECKRESULT}, {{10, 2, 1, 0}, false, S::WIN},
        {{2, 10, 1, 0}, false, S::GAMEOVER},  // another team reached the points first
        {{11, 10, 0, 0}, false, S::WIN},      // the first listed team is examined first
        {{3, 2, 1, 0}, true, S::WIN},         // the clock is out: the game ends, the first team leads
        {{3, 3, 1, 0}, true, S::WIN},         // or ties
        {{1, 4, 1, 0}, true, S::GAMEOVER},    // another leads: no WIN for the first team
        {{-2, -1, -1, -3}, true, S::GAMEOVER},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MGGambling::EndAfterResult(c.teams, 10, c.clockOut), c.end) << c.teams[0] << " " << c.clockOut;
    EXPECT_EQ(MGGambling::DisplayWinner({1, 4, 4, 2}), 1);
    EXPECT_EQ(MGGambling::DisplayWinner({0, -1, 0, -2}), 0);  // nobody above 0
    EXPECT_EQ(MGGambling::DisplayWinner({0, 0, 1, 0}), 2);
    EXPECT_EQ(zot::Utils::ClockText(150), "02:30");
    EXPECT_EQ(zot::Utils::ClockText(9.5f), "00:09");
}

TEST(GamblingComputer, CardsAndAnswers) {
    EXPECT_EQ(Player::OwnTypeCard({R, ST, R}, R), 2);  // the last of its own type
    EXPECT_EQ(Player::OwnTypeCard({ST, ST, C}, R), -1);
    // A partner that laid its own type is answered with that type; one that laid ours with ours.
    EXPECT_EQ(Player::CompanionAnswer({C, ST, ST}, R, ST, ST), 1);
    EXPECT_EQ(Player::CompanionAnswer({C, R, R}, R, ST, R), 1);
    EXPECT_EQ(Player::CompanionAnswer({C, C, C}, R, ST, ST), -1);  // none of the partner's type: random
    EXPECT_EQ(Player::CompanionAnswer({R, ST, C}, R, ST, TR), -1);
}

TEST(GamblingComputer, CheatDelay) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int own;
        float draw;
        bool humanPartner, party;
        int difficulty;
        float delay;
    } cases[] = {
        {1, 1.1f, false, true, 1, inf},
        {3, 1.1f, false, true, 1, inf},
        {4, 1.1f, false, true, 1, inf},
        {2, 1.1f, false, true, 0, 1.1f},             // the party ignores difficulty
        {2, 1.1f, true, true, 1, 1.1f - 0.1666f},    // a person for partner: sooner
        {2, 1.1f, false, false, 0, 1.1f + 0.3666f},  // an easy story game: later
        {2, 1.1f, false, false, 2, 1.1f - 0.3f},     // a hard one: sooner
        {2, 1.1f, true, false, 2, 1.1f - 0.1666f - 0.3f},
        {2, 1.1f, false, false, 1, 1.1f},
    };
    for (const Case& c : cases) {
        const float d = Player::CheatDelay(c.own, c.draw, c.humanPartner, c.party, c.difficulty);
        if (std::isinf(c.delay)) EXPECT_TRUE(std::isinf(d)) << c.own;
        else EXPECT_NEAR(d, c.delay, 1e-5f) << c.own << c.humanPartner << c.party << c.difficulty;
    }
    // With the one-second window, a lone party computer (1.0666 at the soonest) never lands its cheat.
    EXPECT_GT(Player::CheatDelay(2, 1.0666f, false, true, 2), 1.0f);
}

TEST(GamblingComputer, PointingStick) {
    EXPECT_EQ(Player::PointedPosition(1, 0), 3);
    EXPECT_EQ(Player::PointedPosition(-0.8f, 0.2f), 1);
    EXPECT_EQ(Player::PointedPosition(0.1f, 1), 2);
    EXPECT_EQ(Player::PointedPosition(0, -0.9f), 0);
    EXPECT_EQ(Player::PointedPosition(0.7f, 0.7f), -1);  // exactly diagonal: nothing
    EXPECT_EQ(Player::PointedPosition(0.4f, 0.1f), -1);  // too small a push
    EXPECT_EQ(Player::PointedPosition(0, 0), -1);
}

TEST(GamblingTable, CheatToWinAndArrowMarks) {
    using Table = zot::MG08TableInterface;
    EXPECT_FALSE(Table::CanCheatToWin({R, ST, C, TR}, R));   // one of its type
    EXPECT_FALSE(Table::CanCheatToWin({ST, ST, C, TR}, R));  // none
    EXPECT_TRUE(Table::CanCheatToWin({R, ST, R, TR}, R));
    // Seats 0 and 2 laid rhombus on places 1 and 3: the arrows of the other seats' places mark it.
    EXPECT_EQ(Table::MarkedPositions({R, ST, R, TR}, {1, 0, 3, 2}, R), (std::vector<int>{0, 2}));
    EXPECT_TRUE(Table::MarkedPositions({R, ST, C, TR}, {0, 1, 2, 3}, R).empty());
}

TEST(GamblingCards, JumpAndShadow) {
    using Card = zot::MG08Card;
    using Shadow = zot::MG08CardShadow;
    // At the origin a card only rises in depth.
    EXPECT_EQ(Card::JumpPosition({0, 0, 0}, 1.332f), eng::Vec3(0, 0, 0.2f + 1.332f));
    // Elsewhere it leaps away from the origin by h / 0.666.
    const eng::Vec3 j = Card::JumpPosition({2, 0, 0}, 0.666f);
    EXPECT_NEAR(j.x, 3, 1e-4f);
    EXPECT_NEAR(j.z, 0.866f, 1e-4f);
    EXPECT_EQ(Shadow::ShadowPosition({0, 0, -1}), eng::Vec3(0, 0, -0.8f));
    EXPECT_NEAR(Shadow::ShadowPosition({0, 2, -0.666f}).y, 3, 1e-4f);  // pushed from the origin by the height
    EXPECT_FLOAT_EQ(Shadow::ShadowAlpha(0.4f, 0), 0.4f);
    EXPECT_FLOAT_EQ(Shadow::ShadowAlpha(0.4f, 2), 0.4f);       // never above the start
    EXPECT_FLOAT_EQ(Shadow::ShadowAlpha(0.4f, -50), 0.0666f);  // nor below the floor
    EXPECT_FLOAT_EQ(Shadow::ShadowScale(0), 2);
    EXPECT_EQ(zot::MG08_Character::PrefixOf("quab_body_rest_00"), "quab");
    EXPECT_EQ(zot::MG08_Character::PrefixOf("yardlo"), "yardlo");
}

}  // namespace
