/*
 * Counts time after the common stats update and, whenever the period runs out, offers the launcher
 * an item.
 */
#include "game/enemies/launcher/CharacterStats_LAUNCHER.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/stats/CharacterArmor.h"

namespace zot {

void CharacterStats_LAUNCHER::Exec() {
    CharacterStats::Exec();
    _itemRespawnTimer += eng::Time::Delta();
    if (_itemRespawnTimer < itemRespawnTime) return;
    // Reset before the checks, so a refusal costs a whole period: with 3 seconds, hands freed at
    // 3.1 wait until about 6.
    _itemRespawnTimer = 0.0f;
    Character* c = character();
    if (!c) return;
    // The period that finds the component only stores it; spawning starts a period later.
    if (!_apios) {
        _apios = c->gameObject()->GetComponentInChildren<AddPickableItemOnStart>(true);
        return;
    }
    CharacterInteractions* hands = c->interactions.Get();
    if (hands && hands->AreAllHandsFree() && !c->IsIgnorable()) _apios->SpawnTemplate();
}

static const auto kReg = eng::Register<CharacterStats_LAUNCHER, CharacterStats>("CharacterStats_LAUNCHER")
                             .Field("itemRespawnTime", &CharacterStats_LAUNCHER::itemRespawnTime);

}  // namespace zot
