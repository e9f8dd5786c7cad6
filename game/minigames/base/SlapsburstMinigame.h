// The common type of the slap-burst family and of the placeholder walk-in games: the walk-in base as it
// is, so that code and content can tell these games apart from the other in-level minigames.
#pragma once

#include "game/minigames/base/InGameMinigame.h"

namespace zot {

class SlapsburstMinigame : public InGameMinigame {};

}  // namespace zot
