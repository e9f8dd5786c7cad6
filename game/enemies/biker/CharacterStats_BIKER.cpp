// Biker stats: the lookup through the character's stats component.
#include "game/enemies/biker/CharacterStats_BIKER.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"

namespace zot {

CharacterStats_BIKER* CharacterStats_BIKER::Get(const Character* character) {
    if (!character) return nullptr;
    return dynamic_cast<CharacterStats_BIKER*>(character->stats.Get());
}

static const auto kReg = eng::Register<CharacterStats_BIKER, CharacterStats>("CharacterStats_BIKER");

}  // namespace zot
