// An empty ID unlocks nothing, so a component left unset in a scene stays harmless.
#include "game/core/platform/UnlockAchievement.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/core/platform/Achievements.h"

namespace zot {

void UnlockAchievement::Unlock() {
    if (!achievementID.empty()) Achievements::UnlockAchievement(achievementID);
}

static const auto kRegAch = eng::Register<UnlockAchievement, eng::Component>("UnlockAchievement")
                                .Field("achievementID", &UnlockAchievement::achievementID)
                                .Method("Unlock", &UnlockAchievement::Unlock);

}  // namespace zot
