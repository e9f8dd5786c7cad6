/*
 * Registers a reset that puts the two class-wide boss fight values back to 0 and false.
 */
#include "game/bosses/BossFight.h"

#include "engine/core/Statics.h"

namespace zot {

static const bool kReset = (eng::Statics::Register([] {
                                BossFight::restartFromPhaseID = 0;
                                BossFight::lastPlayedNodeWasABossFight = false;
                            }),
                            true);

}  // namespace zot
