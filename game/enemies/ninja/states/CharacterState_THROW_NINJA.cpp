/*
 * Replaces the base throw with one aimed by the look input; without a character or interactions
 * nothing is thrown.
 */
#include "game/enemies/ninja/states/CharacterState_THROW_NINJA.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"

namespace zot {

void CharacterState_THROW_NINJA::ThrowFirstItem() {
    Character* c = character();
    CharacterInteractions* hands = c ? c->interactions.Get() : nullptr;
    if (!hands) return;
    const eng::Vec3 look = _inputState.lookVector;
    // A look vector of almost no length goes in as zero, since normalising it would divide by
    // nearly nothing.
    hands->ThrowFirstItem(1.0f, look.Length() <= 0.00001f ? eng::Vec3{} : look.Normalized());
}

static const auto kReg = eng::Register<CharacterState_THROW_NINJA, CharacterState_THROW>("CharacterState_THROW_NINJA");

}  // namespace zot
