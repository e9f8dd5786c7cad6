// The account of a race's end, for the run's lines: every finisher's line on the race board as it comes up,
// and the race's leaderboard once the player's time is on it, each told once. It plays nothing.
#pragma once

#include <set>
#include <string>

namespace playthrough {

class RaceBoard {
public:
    // Before each frame: tells what has come up on the board since the last.
    void Step(long frame);

private:
    std::set<std::string> told_;
    bool boardTold_ = false;
};

}  // namespace playthrough
