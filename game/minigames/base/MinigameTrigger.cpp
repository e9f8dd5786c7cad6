// Minigame trigger zones register with the level manager while enabled.
#include "game/minigames/base/MinigameTrigger.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

// Only the level's own manager keeps zones: a zone outside a level (or after its level manager is
// gone) must not make one.
void MinigameTrigger::OnEnable() {
    if (LevelManager::exists()) LevelManager::instance()->AddMinigameTrigger(this);
}

void MinigameTrigger::OnDisable() {
    if (LevelManager::exists()) LevelManager::instance()->RemoveMinigameTrigger(this);
}

using MTT = MinigameTrigger::MinigameTriggerType;
static const bool kRegEnums =
    (eng::RegisterEnum<MTT>("MinigameTrigger.MinigameTriggerType", {{"QuabAndOrvanel", MTT::QuabAndOrvanel},
                                                                    {"Quab", MTT::Quab},
                                                                    {"Orvanel", MTT::Orvanel},
                                                                    {"QuabOrOrvanel", MTT::QuabOrOrvanel}}),
     true);
static const auto kReg = eng::Register<MinigameTrigger, eng::Component>("MinigameTrigger")
                             .Field("triggerType", &MinigameTrigger::triggerType);

}  // namespace zot
