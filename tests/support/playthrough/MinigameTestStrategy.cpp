// How the minigame test level is played: the driver's general play walks the heroes into the test
// minigame's zone; once the game runs, the first time the player gives up (block), so that the level
// goes on by its failure exit and offers the game again, and the second time the player waits it out
// to the success exit.
#include "engine/core/GameObject.h"
#include "game/devtools/testers/TestMinigame.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {

namespace {

class MinigameTestStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "TestMinigame"; }

    bool Applies(const Situation& s) const override {
        auto* game = dynamic_cast<zot::TestMinigame*>(s.item);
        return game && game->state == zot::InGameMinigame::MinigameState::RUNNING;
    }

    // Only the first player gives up; everyone else keeps still while the game runs.
    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const bool first = !s.seats.empty() && seat.playerId == s.seats.front().playerId;
        if (!first) return;
        if (!gaveUp_) {
            keys.block = true;
            gaveUp_ = true;
        }
    }

private:
    bool gaveUp_ = false;
};

const StrategyRegistration kRegistration([] { return std::make_unique<MinigameTestStrategy>(); });

}  // namespace

}  // namespace playthrough
