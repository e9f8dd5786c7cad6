/*
 * Takes one hero through a shared carry. GRAB_INTRO lasts until the item reports both heroes,
 * GRAB_OUTRO plays the lift, and then IDLE and WALK alternate with the stick. Each hero runs his
 * own copy of this state, and the two are tied together through the CoopItem. Begin does not touch
 * the item, so SetItem may follow it, but without an item he stays in GRAB_INTRO until he lets go.
 */
#include "game/heroes/shared/CharacterState_COOPITEM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/items/devices/CoopItem.h"

namespace zot {

void CharacterState_COOPITEM::SetItem(CoopItem* coopItem) { _coopItem = coopItem; }

void CharacterState_COOPITEM::Begin() {
    CharacterState::Begin();
    PlayAnimationByName(CharacterAnimation::CUSTOM, "coop_item_grab_intro", 0.0f);
    if (Character* c = character()) _originalPosition = c->GetPosition();
}

void CharacterState_COOPITEM::Update() {
    using BS = InputState::ButtonState;
    CharacterState::Update();
    Character* c = character();
    if (!c) return;
    if (c->commander && !c->commander->isHuman())
        eng::Log::Info("COOPITEM " + c->gameObject()->name() + " phase " + std::to_string(static_cast<int>(_state)));
    ForceDirection({1, 0, 0});
    CoopItem* item = _coopItem.Get();
    const float move = _inputState.moveVector.Length();
    switch (_state) {
        case STATE::GRAB_INTRO:
            if (item && item->AreBothCharacterAdded()) {
                _state = STATE::GRAB_OUTRO;
                // Each hero's state makes this call when it sees both in place, so the item can
                // receive it twice for one lift.
                item->GrabUp();
                PlayAnimationByName(CharacterAnimation::CUSTOM, "coop_item_grab_outro", 0.0f);
            }
            // He waits where he took hold until the partner is there too.
            c->transform()->SetPosition(_originalPosition);
            break;
        case STATE::GRAB_OUTRO: {
            CharacterDrawer* d = c->drawer.Get();
            // A missing drawer counts as a finished clip, so the lift cannot get stuck.
            if (!d || !d->IsAnimationPlaying(CharacterAnimation::CUSTOM)) {
                _state = STATE::IDLE;
                PlayAnimationByName(CharacterAnimation::CUSTOM, "coop_item_idle", 0.0f);
            }
            break;
        }
        case STATE::IDLE:
            if (move > 0.0f) {
                _state = STATE::WALK;
                PlayAnimationByName(CharacterAnimation::CUSTOM, "coop_item_walk", 0.0f);
            }
            break;
        case STATE::WALK:
            // Pushing before the stop test means the item gets one last zero vector on the frame
            // the stick is released.
            if (item) item->Push(_inputState.moveVector);
            if (move == 0.0f) {
                _state = STATE::IDLE;
                PlayAnimationByName(CharacterAnimation::CUSTOM, "coop_item_idle", 0.0f);
            }
            break;
        case STATE::DROP: break;
    }
    // The lift cannot be cut short.
    if (_state != STATE::GRAB_OUTRO && _inputState.grab == BS::DOWN) ChangeState<CharacterState_IDLE>();
}

void CharacterState_COOPITEM::End() {
    Character* c = character();
    if (CoopItem* item = _coopItem.Get()) {
        // Cleared before the call: should dropping the hero lead back into End, no item is found
        // and he is not dropped twice.
        _coopItem = nullptr;
        item->DropCharacter(c);
    }
    CharacterState::End();
}

// The flinch is switched off anew for each blow, before the base works out the damage, which is
// passed on unchanged.
float CharacterState_COOPITEM::FilterAttackDamage(CharacterAttack* attack, float damage) {
    DontAutoChangeToHittedStateOnHits();
    return CharacterState::FilterAttackDamage(attack, damage);
}

float CharacterState_COOPITEM::FilterHitDamage(IDamagerItem* damager, DamagerHitType hitType) {
    DontAutoChangeToHittedStateOnHits();
    return CharacterState::FilterHitDamage(damager, hitType);
}

static const auto kReg = eng::Register<CharacterState_COOPITEM, CharacterState>("CharacterState_COOPITEM");

}  // namespace zot
