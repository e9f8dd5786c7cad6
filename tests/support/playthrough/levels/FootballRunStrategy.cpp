// How a player plays the football run, which the driver's general play does not know: keep the stick
// still (the run goes right by itself and the team waits in the heroes' lanes) and kick the ball on to
// the friend with the punch now and then. Wherever the fight stands (its test level, the sport centre);
// played from the player's view.
#include <memory>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"
#include "tests/support/playthrough/levels/SeenFigures.h"

namespace playthrough {
namespace {

class FootballRunStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "FootballRun"; }

    bool Applies(const Situation& s) const override {
        if (!s.view) return false;
        for (const Seat& seat : s.seats)
            if (const zot::PlayerView::Figure* hero = SeatedHero(*s.view, seat); hero && hero->running) return true;
        return false;
    }

    void Decide(const Situation& s, const Seat& seat, Rng& rng, Keys& keys) override {
        keys = {};
        // A player holds the ball a moment, then kicks: a press every second or so, never held.
        if (const zot::PlayerView::Figure* hero = SeatedHero(*s.view, seat); hero && hero->hasTheBall)
            keys.attack0 = rng.Chance(0.03f);
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<FootballRunStrategy>(); });

}  // namespace
}  // namespace playthrough
