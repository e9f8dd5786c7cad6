// How a player plays the football run, which the driver's general play does not know: keep the stick
// still (the run goes right by itself and the team waits in the heroes' lanes) and kick the ball on to
// the friend with the punch now and then.
#pragma once

#include <string>

#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace test {

class FootballStrategy : public playthrough::PlaythroughStrategy {
public:
    std::string name() const override { return "FootballRun"; }
    bool Applies(const playthrough::Situation& s) const override;
    void Decide(const playthrough::Situation& s, const playthrough::Seat& seat, playthrough::Rng& rng,
                playthrough::Keys& keys) override;
};

}  // namespace test
