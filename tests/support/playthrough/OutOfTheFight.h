// Who among the enemies is no one left to beat though he still stands: the black widow carried off by her
// balloons hangs above the ballroom for good, out of every hero's reach; Jospar at the crane lever takes no
// blow at all (only a ball batted back at him finishes him there, which the captain fight's own play sees
// to), so fists spent on him are spent for nothing while a henchman beside him is left standing. The
// playthrough driver looks past them for a target, and a level run's end counts them among the beaten;
// both ask here, by the name of the enemy's state class (as the state dump writes it), so that the two never
// disagree.
#pragma once

#include <string_view>

namespace playthrough {

inline bool OutOfTheFight(std::string_view state) {
    return state == "CharacterState_FLY_BACKWIDOW" || state == "CharacterState_INTERACT_JOSPAR";
}

}  // namespace playthrough
