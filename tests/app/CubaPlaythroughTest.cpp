// The tenth story level's first half, Cuba's streets, played through by the playthrough driver: the
// harbour, the old street where the henchmen at its top slap barrels down at the heroes, the market with
// the banana the fruit seller hands the heavy hero, the avenue's traffic, and the balconies with their
// awning bars and high ledge, to the checkpoint before the final fight, where it ends for now. Two
// keyboard players and one player beside the computer partner, three seeds each; the outcome is read
// from the state dump: the level's end reached, no error logged but the barrels' own achievement line,
// both heroes on their feet, no enemy standing. It is the configuration's last level for now.
#include <gtest/gtest.h>

#include "StoryLevelRun.h"

namespace {

// Getting through the barrels untouched writes the achievement's line to the error log on purpose.
const apptest::StoryLevel kCuba{"LVL10_CUBA", 30000, true, " BARRELS ACHIEVEMENT "};

}  // namespace

// One entry each, so that the six long runs spread over the test processes.
TEST(CubaPlaythrough, TwoPlayersOnSeed1) { apptest::PlayTheLevel(kCuba, "human", 1); }
TEST(CubaPlaythrough, TwoPlayersOnSeed2) { apptest::PlayTheLevel(kCuba, "human", 2); }
TEST(CubaPlaythrough, TwoPlayersOnSeed3) { apptest::PlayTheLevel(kCuba, "human", 3); }
TEST(CubaPlaythrough, OnePlayerAndThePartnerOnSeed1) { apptest::PlayWithTheComputerPartner(kCuba, 1); }
TEST(CubaPlaythrough, OnePlayerAndThePartnerOnSeed2) { apptest::PlayWithTheComputerPartner(kCuba, 2); }
TEST(CubaPlaythrough, OnePlayerAndThePartnerOnSeed3) { apptest::PlayWithTheComputerPartner(kCuba, 3); }
