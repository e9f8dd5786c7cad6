#include "game/core/PlayerManager.h"

namespace zot {

// No slots are bound yet: nobody can swap and no hero is human.
bool PlayerManager::CanSwitch() { return false; }
void PlayerManager::Switch() {}
bool PlayerManager::IsHeroHuman(int) { return false; }

}  // namespace zot
