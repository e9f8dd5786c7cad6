/*
 * Tests whether an enemy still counts and prunes a caller's list by one entry per call. The null
 * test comes first, so an entry whose object is gone is dropped without being read.
 */
#include "game/minigames/base/SpawnedEnemies.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

bool LeftTheFight(const Character* enemy) {
    return !enemy || !enemy->gameObject()->activeInHierarchy() || !enemy->enabled() ||
           (enemy->stats && enemy->stats->health <= 0.0f);
}

bool DropOneFallenEnemy(std::vector<eng::Ref<Character>>& list) {
    const auto fallen =
        std::find_if(list.begin(), list.end(), [](const eng::Ref<Character>& e) { return LeftTheFight(e.Get()); });
    if (fallen == list.end()) return false;
    list.erase(fallen);
    return true;
}

}  // namespace zot
