/*
 * Picks the standing clip by adrenaline: 0.1 or more gives the fighting stance, while less, or no
 * stats at all, gives the plain one.
 */
#include "game/enemies/boxer/states/CharacterState_IDLE_BOXER.h"

#include "engine/core/Registry.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/enemies/boxer/states/BoxerHands.h"

namespace zot {

void CharacterState_IDLE_BOXER::InitAnimations() {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    boxerhands::SetClip(c, CharacterAnimation::IDLE, s && s->adrenaline >= 0.1f ? "idleFight" : "idle");
    // Called last, so the base set-up starts with the chosen clip in place.
    CharacterState_IDLE::InitAnimations();
}

static const auto kReg = eng::Register<CharacterState_IDLE_BOXER, CharacterState_IDLE>("CharacterState_IDLE_BOXER");

}  // namespace zot
