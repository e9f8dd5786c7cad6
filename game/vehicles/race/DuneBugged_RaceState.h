// The race's shared state, read by every buggy part without a reference to the race manager: the phase,
// whether the countdown is over, how many humans drive, and the laps. The car chase sets the phase and
// the player count for its own vehicles too.
#pragma once

namespace zot {

struct DuneBugged_RaceState {
    enum class RacePhase { START = 0, RACE = 1, WAIT_FOR_RESPAWN = 2, WAIT_FOR_SPEED_UP = 3, FINISH = 4 };

    static inline RacePhase RaceStatus = RacePhase::START;
    static inline float lastPlayerTime = 0.0f;  // race time of "DuneBuggy_PLAYER" at its finish
    static inline int playerCount = 1;          // human buggies, 1 or 2
    static inline bool IsStarted = false;       // from the end of the countdown
    static inline int TotalLaps = 2;
};

}  // namespace zot
