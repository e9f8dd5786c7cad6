/*
 * Registers the ring brawler's stats with their fields and gives typed access to them from a
 * character.
 */
#include "game/enemies/ringbrawler/CharacterStats_CADDORO.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"

namespace zot {

// The cast makes a null character, missing stats and another kind of stats all come back as null,
// so callers need one check.
CharacterStats_CADDORO* CharacterStats_CADDORO::Get(Character* character) {
    return character ? dynamic_cast<CharacterStats_CADDORO*>(character->stats.Get()) : nullptr;
}

static const auto kReg = eng::Register<CharacterStats_CADDORO, CharacterStats>("CharacterStats_CADDORO")
                             .Field("canBounceOnRing", &CharacterStats_CADDORO::canBounceOnRing)
                             .Field("bouncOnRingTarget", &CharacterStats_CADDORO::bouncOnRingTarget)
                             .Field("targetParamsForOtherAIs_dontTriggerHorseForOrvanel",
                                    &CharacterStats_CADDORO::targetParamsForOtherAIs_dontTriggerHorseForOrvanel);

}  // namespace zot
