// The arena's strategy against still pictures of the screen: a charger is seen on his run only by how far
// he goes from one frame to the next, and the hero in his line steps out of it; the wind-up, a run off his
// line and one going away leave the hero to the general play.
#include <gtest/gtest.h>

#include "ArenaStrategy.h"
#include "game/devtools/PlayerView.h"

namespace {

using View = zot::PlayerView;

TEST(ArenaStrategy, AHeroInAChargersLineStepsOutOfItOnceTheRunIsSeen) {
    struct Case {
        const char* what;
        float step;    // along the street per frame
        float depth;   // of the charger's line from the hero's
        float startX;  // where the charger sets off, the hero standing at 0
        float way;     // the way he runs (+1 right)
        bool stepsOut;
    };
    const Case cases[] = {
        {"on his run at the hero", 0.3f, 0.0f, 6.0f, -1.0f, true},
        {"winding up where he stands", 0.0f, 0.0f, 6.0f, -1.0f, false},
        {"on a run well off the hero's line", 0.3f, 3.0f, 6.0f, -1.0f, false},
        {"on a run away from the hero", 0.3f, 0.0f, 6.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ArenaStrategy strategy;
        View view;
        View::Figure hero;
        hero.id = 1;
        hero.kind = View::Kind::HERO;
        hero.player = 0;
        hero.inView = true;
        View::Figure charger;
        charger.id = 2;
        charger.name = "Caddoro";
        charger.kind = View::Kind::ENEMY;
        charger.state = "CharacterState_ATTACK0_ENEMYBASE";
        charger.blowName = "Charge";
        charger.inView = true;
        charger.facing = c.way;
        playthrough::Situation s;
        s.scene = "LVL_ARENATEST";
        s.gameState = "BEATEMUP";
        s.view = &view;
        s.seats = {{0, {}}};
        bool applied = false;
        playthrough::Keys keys;
        for (long frame = 0; frame < 3; ++frame) {
            charger.position = {c.startX + c.way * c.step * static_cast<float>(frame), 0.0f, c.depth};
            view.figures = {hero, charger};
            s.frame = frame;
            applied = strategy.Applies(s);
        }
        EXPECT_EQ(applied, c.stepsOut);
        if (!applied) continue;
        playthrough::Rng rng;
        strategy.Decide(s, s.seats[0], rng, keys);
        EXPECT_NE(keys.z, 0.0f) << "out of the run's line in depth";
    }
}

}  // namespace
