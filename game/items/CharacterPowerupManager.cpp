/*
 * Counts each use of a character's power-up holder, whether or not anything is held, and clears
 * the held flag.
 */
#include "game/items/CharacterPowerupManager.h"

#include "game/characters/Character.h"

namespace zot {

CharacterPowerupManager::CharacterPowerupManager(Character* character) : character_(character) {}

void CharacterPowerupManager::Use() {
    ++useCount;
    hasHeld = false;
}

void CharacterPowerupManager::Update() {}

}  // namespace zot
