/*
 * Start requests the unlocks from the saved level results, and Update then counts unscaled time,
 * so a changed time scale does not delay the credits.
 */
#include "game/core/Ending.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/core/Main.h"
#include "game/core/platform/Achievements.h"
#include "game/save/GameConfig.h"

namespace zot {

void Ending::Start() {
    int hardWins = 0;
    if (GameConfig* config = GameConfig::instance())
        for (const GameConfig::Level& level : config->levels)
            if (level.wonInHardMode) ++hardWins;
    Achievements::UnlockAchievement(kEndAchievement);
    // Ten hard wins are the least that pass; without a GameConfig the count stays 0.
    if (hardWins > 9) Achievements::UnlockAchievement(kHardAchievement);
}

void Ending::Update() {
    timer += eng::Time::UnscaledDelta();
    if (timer <= 1.0f) return;
    timer = -100.0f;
    Main::LoadLevel(kCreditsScene);
}

static const auto kReg = eng::Register<Ending, eng::Component>("Ending").Field("timer", &Ending::timer);

}  // namespace zot
