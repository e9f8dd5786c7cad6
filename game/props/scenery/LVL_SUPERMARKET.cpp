/*
 * Registers the level's counter and a callback that clears its static instance, which no single
 * object owns.
 */
#include "game/props/scenery/LVL_SUPERMARKET.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"

namespace zot {

namespace {
const auto kMarket = eng::Register<LVL_SUPERMARKET, eng::Component>("LVL_SUPERMARKET")
                         .Field("nEnemiesDeadByInvisibleFist", &LVL_SUPERMARKET::nEnemiesDeadByInvisibleFist)
                         .Method("ProcessAchievement", &LVL_SUPERMARKET::ProcessAchievement);
// The comma expression yields true, so the call can run as the initialiser of a constant.
const bool kStatics = (eng::Statics::Register([] { LVL_SUPERMARKET::instance = nullptr; }), true);
}  // namespace

}  // namespace zot
