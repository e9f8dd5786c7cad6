// The market's set pieces are played from the player's view: here the lifts, with the computer's partner
// carrying something he picked up on the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/game/levels/playthrough/FromTheView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace {

using View = zot::PlayerView;

// The yellow lift in view, its lever at hand, no fight near: the lifts are the heroes' business, whatever
// the computer's partner carries; a body in the player's own hero's hands is the fight's first.
TEST(MarketFromTheView, WhatTheComputersPartnerCarriesKeepsNoOneFromTheLifts) {
    const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = fromtheview::MadeStrategy("market");
    ASSERT_NE(strategy, nullptr);
    for (const bool playerCarries : {false, true}) {
        View view;
        view.scene = "LVL02_MARKET";
        view.gameState = "BEATEMUP";
        View::Figure quab;
        quab.id = 1;
        quab.name = "Quab";
        quab.kind = View::Kind::HERO;
        quab.player = 0;
        quab.playerHero = true;
        quab.position = {93.0f, 0.0f, 2.7f};
        quab.health = quab.maxHealth = 120.0f;
        quab.inView = true;
        quab.carrying = playerCarries;
        View::Figure orvanel = quab;
        orvanel.id = 2;
        orvanel.name = "Orvanel";
        orvanel.player = -1;
        orvanel.position = {88.0f, 0.0f, -1.7f};
        orvanel.carrying = true;
        view.figures = {quab, orvanel};
        for (const char* name : {"LIFT_YELLOW", "LIFT_END"}) {
            View::Lift lift;
            lift.name = name;
            lift.deck = {name == std::string("LIFT_END") ? 110.0f : 96.0f, 0.0f, 2.3f};
            lift.hasLever = true;
            lift.leverStandAt = lift.deck + eng::Vec3{-1.4f, 0.0f, 0.0f};
            lift.inView = name == std::string("LIFT_YELLOW");
            view.lifts.push_back(lift);
        }
        const playthrough::Situation s = fromtheview::OneSeat(view, 100);
        strategy->Observe(s);
        EXPECT_EQ(strategy->Applies(s), !playerCarries)
            << (playerCarries ? "the player's hero carries" : "the partner carries");
    }
}

}  // namespace
