/*
 * Registers the marker under its name at program start, with the radius as its one field.
 */
#include "game/enemies/waves/EnemiesCantDieHere.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace zot {

static const auto kRegCantDieHere = eng::Register<EnemiesCantDieHere, eng::Component>("EnemiesCantDieHere")
                                        .Field("radius", &EnemiesCantDieHere::radius);

}  // namespace zot
