// A heavy prop only the two heroes together can lift and carry. What the carrying state needs of it is
// here: binding and unbinding a hero, the lift and the heroes' pushes. Moving the item by the pushes,
// its edge probes and the heavy hits it deals come with the rest of the item.
#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

class CoopItem : public InteractiveItem {
public:
    // Puts the hero into the carrying state, bound to this item at his present offset.
    void AddCharacter(Character* character);
    bool AreBothCharacterAdded() const;
    // Unbinds the hero; a partner still holding on lets go as well, and with nobody left the item is put
    // down.
    void DropCharacter(Character* character);
    void GrabUp();
    void Push(const eng::Vec3& moveVector) { _push = _push + moveVector; }

    bool lifted() const { return _lifted; }
    const eng::Vec3& push() const { return _push; }
    bool IsBound(const Character* character) const;

private:
    struct Holder {
        eng::Ref<Character> character;
        eng::Vec3 offset;
    };
    std::array<Holder, 2> _holders;
    eng::Vec3 _push;
    bool _lifted = false;
    bool _dropping = false;  // the partner's release runs through DropCharacter again
};

}  // namespace zot
