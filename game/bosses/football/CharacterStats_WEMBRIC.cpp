/*
 * Flashes Wembric white when OnSpawn is called; the base version is not called, and without a
 * CharacterDrawer_ENEMYBASE drawer nothing happens.
 */
#include "game/bosses/football/CharacterStats_WEMBRIC.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"

namespace zot {

void CharacterStats_WEMBRIC::OnSpawn() {
    Character* self = character();
    if (auto* drawer = self ? dynamic_cast<CharacterDrawer_ENEMYBASE*>(self->drawer.Get()) : nullptr)
        drawer->WhiteFX(0.25f, 1);
}

static const auto kRegStats = eng::Register<CharacterStats_WEMBRIC, CharacterStats_SUMMONER>("CharacterStats_WEMBRIC");

}  // namespace zot
