/*
 * Registers HornsCarAudio under its own name, with CarAudio as its base.
 */
#include "game/vehicles/chase/HornsCarAudio.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<HornsCarAudio, CarAudio>("HornsCarAudio");

}  // namespace zot
