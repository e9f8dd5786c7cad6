/*
 * Registers ForceSpawner by name together with its Spawner reference; the component has no
 * behaviour of its own.
 */
#include "game/enemies/waves/ForceSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"

namespace zot {

static const auto kRegForce =
    eng::Register<ForceSpawner, eng::Component>("ForceSpawner").Field("Spawner", &ForceSpawner::Spawner);

}  // namespace zot
