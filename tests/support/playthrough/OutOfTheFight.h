// Who among the enemies is no one left to beat though he still stands: the black widow carried off by her
// balloons hangs above the ballroom for good, out of every hero's reach. The playthrough driver looks past
// her for a target, and a level run's end counts her among the beaten; both ask here, by the name of the
// enemy's state class (as the state dump writes it), so that the two never disagree.
#pragma once

#include <string_view>

namespace playthrough {

inline bool OutOfTheFight(std::string_view state) { return state == "CharacterState_FLY_BACKWIDOW"; }

}  // namespace playthrough
