// How a player plays the football run, which the driver's general play does not know: keep the stick
// still (the run goes right by itself and the team waits in the heroes' lanes) and kick the ball on to
// the friend with the punch now and then. Wherever the fight stands (its test level, the sport centre).
#include <memory>
#include <string>

#include "game/bosses/football/CharacterState_FOOTBALL.h"
#include "game/characters/Character.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

zot::CharacterState_FOOTBALL* Run(const Fighter& f) {
    return f.character ? dynamic_cast<zot::CharacterState_FOOTBALL*>(f.character->currentState()) : nullptr;
}

class FootballRunStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "FootballRun"; }

    bool Applies(const Situation& s) const override {
        for (const Seat& seat : s.seats)
            if (Run(seat.hero)) return true;
        return false;
    }

    void Decide(const Situation&, const Seat& seat, Rng& rng, Keys& keys) override {
        keys = {};
        zot::CharacterState_FOOTBALL* run = Run(seat.hero);
        // A player holds the ball a moment, then kicks: a press every second or so, never held.
        if (run && run->subState() == zot::CharacterState_FOOTBALL::SUB_STATE::WITH_BALL)
            keys.attack0 = rng.Chance(0.03f);
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<FootballRunStrategy>(); });

}  // namespace
}  // namespace playthrough
