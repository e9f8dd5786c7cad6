// Lifted and carried in the heavy hero's hand: the lift clips (turn, up, loop), the body pinned to the
// hand's frame point every frame, and the carrier letting go when the fight around is (nearly) over.
// The carrier's throw or drop ends it.
#pragma once

#include <cstdint>

#include "game/characters/Character.h"
#include "game/characters/CharacterHand.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_PICKED : public CharacterState {
public:
    enum class STATE : std::int32_t { TURN = 0, UP = 1, LOOP = 2, FLYING = 3 };
    // Pixels of the sprite per world unit, and where the frame pictures put the body's feet.
    static constexpr float PIXELS_PER_UNIT = 20.0f;
    static constexpr float PIVOT_X = 128.0f;
    static constexpr float PIVOT_Y = 200.0f;

    void SetPicker(Character* picker, CharacterHand* hand);
    void Begin() override;
    void Update() override;
    void LateUpdate() override;

    Character* picker() const { return _picker.Get(); }
    CharacterHand::ID pickerHand() const { return _pickerHand; }
    STATE state() const { return _state; }

protected:
    // Pins the body under the picker's hand and redraws it at once, so it never lags a frame behind.
    void FollowHand();

    eng::Ref<Character> _picker;
    CharacterHand::ID _pickerHand = CharacterHand::ID::RIGHT;  // the hand by its id: hands are not objects
    STATE _state = STATE::TURN;
};

}  // namespace zot
