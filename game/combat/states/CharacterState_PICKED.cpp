/*
 * Carries a character in another's hand from the lift until it is let go. SetPicker records who
 * carries and with which hand, Update steps through the lift clips and watches for reasons to let
 * go, and LateUpdate pins the body to the hand. The _state field links the two: it moves on when a
 * clip ends, and the pinning starts only after the turn.
 */
#include "game/combat/states/CharacterState_PICKED.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void CharacterState_PICKED::SetPicker(Character* picker, CharacterHand* hand) {
    _picker = picker;
    if (hand) _pickerHand = hand->id;
    // The agent is switched off because FollowHand sets the position directly. A null hand keeps
    // the earlier id, which starts as the right one.
    if (Character* c = character()) c->ToggleNavMeshAgent(false);
}

void CharacterState_PICKED::Begin() {
    CharacterState::Begin();
    PlayAnimationByName(CharacterAnimation::PICKED, "picked_turn", 0.0f);
}

void CharacterState_PICKED::Update() {
    CharacterState::Update();
    Character* c = character();
    if (c && !_picker.Get()) {
        // The carrier is gone: the body falls from where it is and lands as a dropped one does.
        eng::Log::Warning("Carried without a carrier: " + c->gameObject()->name() + " falls");
        c->Drop(eng::Vec3{});
        return;
    }
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    const bool playing = d && d->IsAnimationPlaying(CharacterAnimation::PICKED);
    // Each step waits for its clip to end and then starts the next, one step per frame at most.
    // Without a drawer nothing counts as playing, so turn and up pass in a frame each. The checks
    // on the carrier's hands below are reached only in the loop.
    switch (_state) {
        case STATE::TURN:
            if (!playing) {
                PlayAnimationByName(CharacterAnimation::PICKED, "picked_up", 0.0f);
                _state = STATE::UP;
            }
            return;
        case STATE::UP:
            if (!playing) {
                PlayAnimationByName(CharacterAnimation::PICKED, "picked_loop", 0.0f);
                _state = STATE::LOOP;
            }
            return;
        case STATE::LOOP: break;
        case STATE::FLYING: return;
    }
    Character* picker = _picker.Get();
    CharacterInteractions* hands = picker ? picker->interactions.Get() : nullptr;
    if (!hands) return;
    // A carrier whose hands let go of the body without dropping or throwing it would hold it up for good.
    const IPickableItem* self = c;
    // The body may be in either hand; only when neither holds it does it fall.
    if (hands->GetItemInHand(0) != self && hands->GetItemInHand(1) != self) {
        eng::Log::Warning("Carried by empty hands: " + c->gameObject()->name() + " falls");
        c->Drop(eng::Vec3{});
        return;
    }
    if (!LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    // The last enemy of a fight is never carried off: the fight would have no one left to end it.
    bool letGo = lm->enemiesCountOfCurrentLogicElement == 1;
    // An AI carrier that is not ignorable also lets go when the count is 0 or the horde has nobody
    // remaining. A human carrier is bound only by the first rule: with a count of 3 he keeps his
    // hold.
    if (!picker->IsIgnorable() && picker->commander && !picker->commander->isHuman())
        letGo = letGo || lm->enemiesCountOfCurrentLogicElement == 0 ||
                lm->GetRemainingCharactersCountofCurrentHordeConsideringAlsoIgnorables() == 0;
    if (letGo) hands->DropAllItems(1.0f);
}

void CharacterState_PICKED::LateUpdate() {
    if (_state != STATE::TURN) FollowHand();
}

void CharacterState_PICKED::FollowHand() {
    Character* c = character();
    Character* picker = _picker.Get();
    CharacterDrawer* pickerDrawer = picker ? picker->drawer.Get() : nullptr;
    if (!c || !pickerDrawer) return;
    eng::Vec3 p;
    const auto point = pickerDrawer->GetHandPosition(static_cast<int>(_pickerHand), p);
    // A frame without a hand point leaves the body where the last one put it.
    if (!point) return;
    p.z += point->behind ? 0.1f : -0.1f;
    // The facing is copied before side is worked out, because side is read from the body and
    // mirrors the offset.
    c->SetDirection(picker->direction());
    const eng::Vec3 h = c->GetPickHandlePosition();
    const float side = c->direction().x >= 0.0f ? 1.0f : -1.0f;
    // Shifts the body so that its handle, given in sprite pixels, meets the hand. With the handle
    // at (138, 170) and facing right, x moves by -10 / 20 = -0.5 and y by -30 / 20 = -1.5; facing
    // left, x moves by +0.5 instead.
    c->transform()->SetPosition(
        {p.x - (h.x - PIVOT_X) * side / PIXELS_PER_UNIT, p.y - (PIVOT_Y - h.y) / PIXELS_PER_UNIT, p.z});
    if (CharacterDrawer* d = c->drawer.Get()) d->Exec();
}

static const auto kReg = eng::Register<CharacterState_PICKED, CharacterState>("CharacterState_PICKED");

}  // namespace zot
