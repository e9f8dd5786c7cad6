/*
 * Chooses the walk clip by what the boxer holds and sets it before the base Begin, which then
 * starts with it; the choice is made on entry.
 */
#include "game/enemies/boxer/states/CharacterState_WALK_BOXER.h"

#include "engine/core/Registry.h"
#include "game/enemies/boxer/states/BoxerHands.h"

namespace zot {

void CharacterState_WALK_BOXER::Begin() {
    Character* c = character();
    boxerhands::SetClip(c, CharacterAnimation::WALK, boxerhands::HoldsTwoHanded(c) ? "walkBigItem" : "walk");
    CharacterState_WALK::Begin();
}

static const auto kReg = eng::Register<CharacterState_WALK_BOXER, CharacterState_WALK>("CharacterState_WALK_BOXER");

}  // namespace zot
