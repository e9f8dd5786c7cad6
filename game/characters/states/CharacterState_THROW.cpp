/*
 * Plays the throw as one clip and lets go of the item at its release event. Begin starts the clip,
 * and Update polls the drawer for the event and for the clip's end. The clip and a strong hit
 * share ThrowFirstItem as the way to release.
 */
#include "game/characters/states/CharacterState_THROW.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

void CharacterState_THROW::Begin() {
    CharacterState::Begin();
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->PlayAnimation(CharacterAnimation::THROW, 0.0f, 0.0f);
}

// The state time does not run here: nothing reads it while throwing.
void CharacterState_THROW::Update() {
    SyncDirection();
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // Tested before the end of the clip, so an event raised on the last frame still releases the
    // item.
    if (d && d->HasEvent("HIT")) ThrowFirstItem();
    // Without a drawer no clip could ever end, so the state leaves at once.
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::THROW)) ChangeState<CharacterState_IDLE>();
}

void CharacterState_THROW::ThrowFirstItem() {
    Character* c = character();
    if (CharacterInteractions* i = c ? c->interactions.Get() : nullptr) i->ThrowFirstItem(1.0f, eng::Vec3{});
}

void CharacterState_THROW::ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    if (hitType != DamagerHitType::HEAVY && hitType != DamagerHitType::ENVIRONMENTAL) return;
    ThrowFirstItem();
    CharacterState::ProcessHit(damager, pushVector, hitType);
}

static const auto kReg = eng::Register<CharacterState_THROW, CharacterState>("CharacterState_THROW");

}  // namespace zot
