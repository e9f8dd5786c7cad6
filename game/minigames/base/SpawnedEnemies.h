// The list of enemies an in-level minigame sends into its fight, and when one of them stops counting.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace zot {

class Character;

// Gone, switched off, or out of health (a character without stats stays).
bool LeftTheFight(const Character* enemy);

// Takes the first enemy that has left the fight off `list`: one a frame, so a wave that falls at once
// empties the list over as many frames. True when one went.
bool DropOneFallenEnemy(std::vector<eng::Ref<Character>>& list);

}  // namespace zot
