/*
 * Plays the grab clip, then takes the item and decides what follows. SetItem binds the item and
 * starts the clip; once Update sees it stop, GrabItem records the success and the hand, and
 * EndGrab reads both, so these two must run in that order.
 */
#include "game/characters/states/CharacterState_GRAB.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_CONSUME.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Utils.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {
void CharacterState_GRAB::SetItem(IPickableItem* picked) {
    // A cast across to the engine's object type; itemToGrab casts back, and gives null if either
    // cast fails.
    item = dynamic_cast<eng::Object*>(picked);
    // Called before the clip starts, so an override can still influence which one plays.
    SelectAnimation();
    if (CharacterDrawer* d = DrawerOf(character())) d->PlayAnimation(CharacterAnimation::GRAB, 0.0f, 0.0f);
}

void CharacterState_GRAB::Begin() { CharacterState::Begin(); }

// Without a drawer there is no clip to wait for: the grab completes on its first frame.
void CharacterState_GRAB::Update() {
    CharacterState::Update();
    CharacterDrawer* d = DrawerOf(character());
    if (d && d->IsAnimationPlaying(CharacterAnimation::GRAB)) return;
    GrabItem();
    EndGrab();
}

void CharacterState_GRAB::GrabItem() {
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    if (!i) return;
    // Worked out before PutInHand: once the item is in the right hand, that hand would no longer
    // count as free and the left would be recorded.
    _hand = i->IsHandFree(0) ? CharacterInteractions::HANDS::RIGHT : CharacterInteractions::HANDS::LEFT;
    eng::Log::Info(std::string("GRABBING WITH ") + (_hand == CharacterInteractions::HANDS::RIGHT ? "RIGHT" : "LEFT"));
    _grabbed = i->PutInHand(itemToGrab());
    eng::Log::Info(std::string("GRABBED ") + (_grabbed ? "True" : "False"));
}

void CharacterState_GRAB::EndGrab() {
    auto* food = dynamic_cast<ConsumableItem*>(itemToGrab());
    if (food && food->consumableState == ConsumableItem::CONSUMABLE_STATE::DEFAULT) {
        eng::Log::Info("CONSUME");
        // If the change to eating is refused, he falls through to idle as well.
        if (_grabbed)
            if (auto* eat = ChangeState<CharacterState_CONSUME>()) {
                eat->SetItem(food, _hand);
                return;
            }
        // Food that got away (someone else took it, or it was out of reach): nothing to eat, he stands again.
    }
    BackToIdle();
}

void CharacterState_GRAB::BackToIdle() {
    Character* c = character();
    // Read while this state is still the current one; after the change only these locals are used.
    const bool attack = _attackInsteadOfBackToIdle;
    const CharacterAttack::GROUP group = _attackInsteadOfBackToIdleGroup;
    ChangeState<CharacterState_IDLE>();
    if (!attack || !c) return;
    // The set is chosen before the attack state is entered, as that state performs what the
    // manager has chosen.
    if (CharacterAttackManager* attacks = c->attacks.Get()) attacks->ChooseSetAndAttack(group);
    if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_ATTACK0>();
}

static const auto kReg = eng::Register<CharacterState_GRAB, CharacterState>("CharacterState_GRAB");

}  // namespace zot
