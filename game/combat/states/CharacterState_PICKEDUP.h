// Lifted by the agile hero (the lifted side): the enemy keeps the facing it had when he took hold of it,
// plays its lifted clip once he swings it up, and is let go to its idle when that clip ends or when the
// lift drags on too long.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterHand.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_PICKEDUP : public CharacterState {
public:
    // A lift that never gets its clip going ends by itself after this long.
    static constexpr float MAX_TIME = 6.666f;

    void SetPicker(Character* picker, CharacterHand* hand);
    // The lift itself begins: the lifted clip plays and its end now ends the state.
    void PickUp(Character* picker);

    void Begin() override;
    void Update() override;

    Character* picker() const { return _picker.Get(); }
    CharacterHand::ID pickerHand() const { return _pickerHand; }
    bool pickedUp() const { return _pickedUp; }

protected:
    eng::Ref<Character> _picker;
    CharacterHand::ID _pickerHand = CharacterHand::ID::RIGHT;  // the picker's hand, by id
    bool _pickedUp = false;
    eng::Vec3 _originalDirection{1, 0, 0};
    float _time = 0.0f;
};

}  // namespace zot
