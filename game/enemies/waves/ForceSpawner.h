#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class LEnemyGroupHordeSpawner;

// Put on a spawned enemy whose record names a spawn point: its horde brings it in there.
class ForceSpawner : public eng::Component {
public:
    eng::Ref<LEnemyGroupHordeSpawner> Spawner;  // may be none: the horde then picks as usual
};

}  // namespace zot
