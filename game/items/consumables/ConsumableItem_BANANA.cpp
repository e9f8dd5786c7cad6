// The banana peel: a slide for the enemies that walk onto it, at most one every five seconds.
#include "game/items/consumables/ConsumableItem_BANANA.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_PICKED.h"
#include "game/combat/states/CharacterState_PICKEDUP.h"
#include "game/items/base/ItemDrawer.h"

namespace zot {

namespace {
bool Consumed(const ConsumableItem& c) { return c.consumableState == ConsumableItem::CONSUMABLE_STATE::CONSUMED; }
}  // namespace

// Once the peel has started to blink it can no longer be taken, even though it still exists for
// about another second.
bool ConsumableItem_BANANA::IsPickableBy(Character* character) {
    return ConsumableItem::IsPickableBy(character) && !_willDestroy;
}

void ConsumableItem_BANANA::UpdatePicked() {
    ConsumableItem::UpdatePicked();
    if (!Consumed(*this)) return;
    // The rotation is cleared on every update, so a held peel stays upright whatever the hand
    // does.
    transform()->SetRotation(eng::Quat::identity());
    // The clip is changed only while the ground one is playing; otherwise the held clip would be
    // restarted on every update.
    if (drawer && drawer->IsAnimationPlaying("Banana_Ground")) {
        animClipName = "Banana_Ground_Picked";
        drawer->PlayAnimation(animClipName);
    }
    // Holding the peel restarts its lifetime: one picked up after 4 seconds on the ground gets its
    // full time again when put down.
    _destroyTime = 0.0f;
}

// An eaten banana ages only here. With the default duration of 5, it starts blinking once past 5
// seconds and is destroyed once past 6.
void ConsumableItem_BANANA::UpdateDefault() {
    ConsumableItem::UpdateDefault();
    _delay -= eng::Time::Delta();
    if (!Consumed(*this)) return;
    _destroyTime += eng::Time::Delta();
    if (_willDestroy && _destroyTime > durationTimeAfterConsume + 1.0f) {
        PickableItem::Destroy();
    } else if (!_willDestroy && _destroyTime > durationTimeAfterConsume) {
        // This flag makes the shutdown below run once, and it also closes IsPickableBy.
        _willDestroy = true;
        for (eng::Collider* c : {collider_DEFAULT.Get(), collider_DROPPING.Get(), collider_PICKED.Get()})
            if (c) c->SetEnabled(false);
        if (auto* d = dynamic_cast<ItemDrawer_DEFAULT*>(drawer.Get())) d->Blink();
    }
}

void ConsumableItem_BANANA::UpdatePickable() {
    ConsumableItem::UpdatePickable();
    // The slide delay runs down in this state too, because OnCollisionWithCharacter accepts both
    // states. The peel's lifetime is not advanced here.
    _delay -= eng::Time::Delta();
}

void ConsumableItem_BANANA::SetDefault() {
    ConsumableItem::SetDefault();
    // A banana put down uneaten keeps its normal look; only the peel gets the ground clip.
    if (!Consumed(*this)) return;
    animClipName = "Banana_Ground";
    if (drawer) drawer->PlayAnimation(animClipName);
}

// The tests run from the peel's own condition to the enemy's, and failing any of them leaves both
// unchanged, so the delay is spent only on an enemy that passes them all.
void ConsumableItem_BANANA::OnCollisionWithCharacter(Character* character) {
    ConsumableItem::OnCollisionWithCharacter(character);
    if (_delay > 0.0f || !character) return;
    if (state != STATE::DEFAULT && state != STATE::PICKABLE) return;
    if (!Consumed(*this)) return;
    if (character->faction != Character::Faction::EVIL || character->IsIgnorable()) return;
    CharacterState* current = character->currentState();
    if (!current || dynamic_cast<CharacterState_PICKED*>(current) || dynamic_cast<CharacterState_PICKEDUP*>(current))
        return;
    // Standing or barely moving enemies do not slip: a move input of length 0.3 is ignored, one of
    // 0.6 trips them.
    if (current->inputState().moveVector.Length() <= 0.5f) return;
    CharacterStateMachine* m = character->stateMachine.Get();
    if (!m) return;
    if (auto* hit = m->ChangeState<CharacterState_HITTED>())
        hit->Initialize(this, eng::Vec3{0, -1, 0}, DamagerHitType::SLIDE);
    AudioManager::PlayEvent("event:/Characters/Enemies/GenericSfx/WhooshRumbling", GetPosition());
    // The delay belongs to the peel, not to the enemy, so it holds off every other enemy as well.
    _delay = 5.0f;
}

static const auto kRegBanana = eng::Register<ConsumableItem_BANANA, ConsumableItem>("ConsumableItem_BANANA")
                                   .Field("durationTimeAfterConsume", &ConsumableItem_BANANA::durationTimeAfterConsume);

}  // namespace zot
