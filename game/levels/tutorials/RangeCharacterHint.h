// One proximity icon of the teaching levels: a small picture of a hero shown over a spot where he can
// make a move, while he is near enough to see it and not yet standing on it.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
}

namespace zot {

class Character;

struct RangeCharacterHint {
    // Nearer than this the hero is on the spot and needs no icon.
    static constexpr float kSmallRange = 2.666f;

    eng::Ref<eng::GameObject> target;         // the spot: the icon sits over it, distances are measured to it
    float rangeShowHint = 10.0f;              // horizontal distance up to which the icon shows
    eng::Ref<Character> character;            // the hero the icon is for
    eng::Vec3 iconOffset{0, 0, 0};            // from the spot to the icon, in world units
    eng::Ref<eng::GameObject> characterIcon;  // made at start; none leaves the hint inert
    bool _smallRange = false;

    bool SmallRange() const { return _smallRange; }
    // Within rangeShowHint on the ground plane; records whether he is on the spot as well.
    bool CharacterInRange();
    // Whether the hero may be shown the icon now: not while he cannot be bothered, while he pole-kicks,
    // or while the spot's push box is being pushed.
    bool CharacterCanHaveIcon();
    // Shows the icon, in the overlay over the spot, exactly while it has something to say.
    void CheckHint();
    void TurnOffIcon();
};

}  // namespace zot
