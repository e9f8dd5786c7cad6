// How the minigame test level is played: the driver's general play walks the heroes into the test
// minigame's zone; once the game runs and shows the button that gives it up, the first time the player
// presses it, so that the level goes on by its failure exit and offers the game again, and the second time
// the player waits it out to the success exit.
#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

namespace {

class MinigameTestStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "TestMinigame"; }

    bool Applies(const Situation& s) const override { return s.view && !s.view->giveUp.empty(); }

    // Only the first player gives up; everyone else keeps still while the game runs.
    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const bool first = !s.seats.empty() && seat.playerId == s.seats.front().playerId;
        if (!first || gaveUp_) return;
        const std::string& button = s.view->giveUp;
        keys.block = button == "Block";
        keys.grab = button == "Grab";
        keys.attack0 = button == "Attack0";
        keys.attack1 = button == "Attack1";
        gaveUp_ = true;
    }

private:
    bool gaveUp_ = false;
};

const StrategyRegistration kRegistration([] { return std::make_unique<MinigameTestStrategy>(); });

}  // namespace

}  // namespace playthrough
