#include "game/bosses/fight/BossFight.h"

#include "engine/core/Registry.h"
#include "engine/core/Statics.h"

namespace zot {

static const bool kReset = (eng::Statics::Register([] {
                                BossFight::restartFromPhaseID = 0;
                                BossFight::lastPlayedNodeWasABossFight = false;
                            }),
                            true);

static const auto kReg = eng::Register<BossFight, eng::Component>("BossFight").Method("BeginFight", &BossFight::BeginFight);

}  // namespace zot
