/*
 * Registers the stats types of Tellumo and Fornaxi by name at static initialisation, both based on
 * CharacterStats_SUMMONER.
 */
#include "game/enemies/summoners/CharacterStats_TELLUMO.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kRegTellumo =
    eng::Register<CharacterStats_TELLUMO, CharacterStats_SUMMONER>("CharacterStats_TELLUMO");
static const auto kRegFornaxi =
    eng::Register<CharacterStats_FORNAXI, CharacterStats_SUMMONER>("CharacterStats_FORNAXI");

}  // namespace zot
