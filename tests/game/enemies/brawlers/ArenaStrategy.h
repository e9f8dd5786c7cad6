// How a player fights the arena's brawler families, which the driver's general play does not know: step
// out of the line of a charge across the screen, and hit a guarding boxer in the back, where his guard
// does not hold, instead of punching into his parries.
#pragma once

#include <string>

#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace test {

class ArenaStrategy : public playthrough::PlaythroughStrategy {
public:
    std::string name() const override { return "ArenaBrawlers"; }
    bool Applies(const playthrough::Situation& s) const override;
    void Decide(const playthrough::Situation& s, const playthrough::Seat& seat, playthrough::Rng& rng,
                playthrough::Keys& keys) override;
};

}  // namespace test
