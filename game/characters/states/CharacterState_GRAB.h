// Picking an item up: the grab clip, the item into a free hand (right first), then a fresh consumable
// goes on to be eaten; anything else back to idle (or into an attack queued meanwhile by a hero).
#pragma once

#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/combat/CharacterAttack.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

class CharacterState_GRAB : public CharacterState {
public:
    void Begin() override;
    void Update() override;

    virtual void SetItem(IPickableItem* item);
    virtual void SelectAnimation() {}
    virtual void GrabItem();
    void EndGrab();
    void BackToIdle();

    IPickableItem* itemToGrab() const { return dynamic_cast<IPickableItem*>(item.Get()); }
    bool grabbed() const { return _grabbed; }
    CharacterInteractions::HANDS hand() const { return _hand; }

    eng::Ref<eng::Object> item;  // the item on the floor; never owned
    bool _attackInsteadOfBackToIdle = false;
    CharacterAttack::GROUP _attackInsteadOfBackToIdleGroup = CharacterAttack::GROUP::COMBO0;

protected:
    bool _grabbed = false;
    CharacterInteractions::HANDS _hand = CharacterInteractions::HANDS::RIGHT;
};

}  // namespace zot
