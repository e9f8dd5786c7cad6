// One hand of a character and what it holds.
#pragma once

#include "engine/core/Object.h"
#include "game/items/GameElements.h"

namespace zot {

class CharacterHand {
public:
    enum class ID { RIGHT = 0, LEFT = 1 };
    explicit CharacterHand(ID id) : id(id) {}

    ID id;

    // What the hand holds; kept as the object so a destroyed item reads as missing.
    IPickableItem* item() const { return dynamic_cast<IPickableItem*>(item_.Get()); }
    void SetItem(IPickableItem* item) { item_ = dynamic_cast<eng::Object*>(item); }
    bool IsFree() const { return item() == nullptr; }
    void Clear() { item_ = nullptr; }

private:
    eng::Ref<eng::Object> item_;
};

}  // namespace zot
