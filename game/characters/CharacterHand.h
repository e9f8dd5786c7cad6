// One hand of a character and what it holds.
#pragma once

#include "engine/core/Object.h"
#include "game/core/GameElements.h"

namespace zot {

class CharacterHand {
public:
    // The values of the interactions' hand numbers: 0 right, 1 left.
    enum class ID { RIGHT = 0, LEFT = 1 };
    explicit CharacterHand(ID id) : id(id) {}

    ID id;
    int index() const { return static_cast<int>(id); }

    // What the hand holds, or none; an item destroyed meanwhile reads as none.
    IPickableItem* item() const { return dynamic_cast<IPickableItem*>(item_.Get()); }
    void AddItem(IPickableItem* item) { item_ = dynamic_cast<eng::Object*>(item); }
    void SetItem(IPickableItem* item) { AddItem(item); }
    void RemoveItem() { item_.Reset(); }
    void Clear() { item_.Reset(); }
    // Whether the hand keeps hold of anything at all: an item destroyed elsewhere keeps it occupied until
    // the interactions clear it the next time they go through the hands.
    bool IsFree() const { return item_.handle().index == 0; }
    // Held, but the item is gone.
    bool holdsDestroyedItem() const { return !IsFree() && item() == nullptr; }

private:
    eng::Ref<eng::Object> item_;
};

}  // namespace zot
