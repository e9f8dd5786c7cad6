/*
 * Registers the spawner delegate by name at static initialisation, as an engine component.
 */
#include "game/enemies/summoners/SummonerSpawnerDelegate.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kRegDelegate = eng::Register<SummonerSpawnerDelegate, eng::Component>("SummonerSpawnerDelegate");

}  // namespace zot
