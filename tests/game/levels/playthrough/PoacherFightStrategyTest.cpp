// The poacher fight among the cages, from the player's view: the steak on the floor to pick up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/game/levels/playthrough/FromTheView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace {

using playthrough::Keys;
using View = zot::PlayerView;

View::Figure Figure(const char* name, View::Kind kind, float x, float z) {
    View::Figure f = fromtheview::Seen(name, kind, x, z);
    f.radius = kind == View::Kind::HERO ? 0.9f : 1.2f;
    f.health = f.maxHealth = 100.0f;
    f.facing = -1.0f;
    return f;
}

// A henchman dropped the steak behind the lion, who stands between it and the heavy hero: the hero goes round
// him in depth rather than walk at him (stopped and bitten down each time), and straight for the steak once
// nothing stands in the way.
TEST(PoacherFightFromTheView, TheSteakBehindTheLionIsFetchedRoundHim) {
    for (const bool lionInTheWay : {true, false}) {
        const std::unique_ptr<playthrough::PlaythroughStrategy> strategy = fromtheview::MadeStrategy("poacher fight");
        ASSERT_NE(strategy, nullptr);
        View view;
        view.scene = "LVL03_ESTATE";
        view.gameState = "BEATEMUP";
        view.boss.visible = true;
        view.figures = {Figure("Quab", View::Kind::HERO, 72.3f, -1.6f),
                        Figure("Poacher", View::Kind::NEUTRAL, 130.0f, 0.0f)};
        if (lionInTheWay) view.figures.push_back(Figure("Lion", View::Kind::ENEMY, 71.0f, -1.3f));
        View::Carriable steak;
        steak.name = "Steak";
        steak.position = {69.0f, 0.0f, -1.9f};
        steak.lying = steak.inView = true;
        view.carriables.push_back(steak);
        const playthrough::Situation s = fromtheview::OneSeat(view, 100);
        strategy->Observe(s);
        ASSERT_TRUE(strategy->Applies(s) && strategy->TakesSeat(s, s.seats.front()));
        Keys keys;
        playthrough::Rng rng{1};
        strategy->Decide(s, s.seats.front(), rng, keys);
        if (lionInTheWay) {
            EXPECT_GT(keys.z, 0.0f) << "not round the lion, towards the open lane";
        } else {
            EXPECT_LT(keys.x, 0.0f) << "not straight to the steak";
            EXPECT_LE(keys.z, 0.0f);
        }
    }
}

}  // namespace
