/*
 * Holds the block for as long as its clip plays, then returns to idle, and registers the state
 * under its name.
 */
#include "game/combat/states/CharacterState_BLOCK.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/core/GameElements.h"
#include "game/core/Utils.h"

namespace zot {
// An ENVIRONMENTAL hit worth 10 passes as 10, a hit of another type as 0, and a missing damager
// also gives 0.
float CharacterState_BLOCK::GuardedHitDamage(IDamagerItem* damager, DamagerHitType hitType) {
    return damager && hitType == DamagerHitType::ENVIRONMENTAL ? damager->GetDamageValue() : 0.0f;
}

void CharacterState_BLOCK::Begin() {
    CharacterState::Begin();
    if (CharacterDrawer* d = DrawerOf(character())) d->PlayAnimation(CharacterAnimation::BLOCK, 0.0f, 0.0f);
}

// Without a drawer there is no clip to wait for: the block ends at once.
void CharacterState_BLOCK::Update() {
    CharacterState::Update();
    CharacterDrawer* d = DrawerOf(character());
    // The clip's end is the only exit tested here, so a looping BLOCK clip would keep the
    // character blocking.
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::BLOCK)) ChangeState<CharacterState_IDLE>();
}

static const auto kReg = eng::Register<CharacterState_BLOCK, CharacterState>("CharacterState_BLOCK");

}  // namespace zot
