// Scenery that attacks can break, the pickable kind of it, and switches worked by hitting them. Only what
// the level's breakables registry reads is here so far: the flags, the position and the self-registration.
#pragma once

#include "game/items/PickableItem.h"

namespace zot {

// The contract of breakable things; registered entries are also game elements with a position.
class IBreakableItem {
public:
    virtual ~IBreakableItem() = default;
};

class BreakableItem : public Item, public IBreakableItem, public IGameElement {
public:
    bool attractAI = true;  // the computer-driven fighters may choose to smash it
    bool onlyQuab = false;  // only the heavy hero breaks it
    bool showHint = true;   // a prompt may be shown for it

    eng::Vec3 GetPosition() override;

    // Registers with the level's breakables when initialised, leaves when destroyed.
    void Awake() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

// A breakable that can also be picked up and thrown.
class PickableBreakableItem : public PickableItem {};

// A switch that an attack in front of it works.
class ActivatorByAttack : public eng::Component {};

}  // namespace zot
