/*
 * Holds an enemy through a lift and returns it to idle. Begin notes its facing and Update forces
 * that facing each frame; PickUp starts the lifted clip, after which the end of the clip ends the
 * state, with MAX_TIME as the limit in any case.
 */
#include "game/combat/states/CharacterState_PICKEDUP.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

void CharacterState_PICKEDUP::SetPicker(Character* picker, CharacterHand* hand) {
    _picker = picker;
    if (hand) _pickerHand = hand->id;
}

void CharacterState_PICKEDUP::PickUp(Character*) {
    PlayAnimationByName(CharacterAnimation::PICKED, "grab_orvanel", 0.0f);
    _pickedUp = true;
}

void CharacterState_PICKEDUP::Begin() {
    CharacterState::Begin();
    if (Character* c = character()) _originalDirection = c->direction();
}

void CharacterState_PICKEDUP::Update() {
    CharacterState::Update();
    Character* c = character();
    if (!c) return;
    // Whatever the lifter does, the body faces the way it lay.
    ForceDirection(_originalDirection);
    CharacterDrawer* d = c->drawer.Get();
    // Without the flag the state would end on its first update, since the clip is not yet playing
    // before PickUp.
    if (_pickedUp && (!d || !d->IsAnimationPlaying(CharacterAnimation::PICKED))) {
        ChangeState<CharacterState_IDLE>();
        return;
    }
    _time += eng::Time::Delta();
    // The time runs from the first update, not from PickUp: a lift begun after 6 s has only about
    // 0.67 s left.
    if (_time > MAX_TIME) ChangeState<CharacterState_IDLE>();
}

static const auto kReg = eng::Register<CharacterState_PICKEDUP, CharacterState>("CharacterState_PICKEDUP");

}  // namespace zot
