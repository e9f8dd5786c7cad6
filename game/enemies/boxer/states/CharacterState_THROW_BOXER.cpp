/*
 * Lets the base state start the throw, then plays a clip chosen by whether the boxer holds
 * something two-handed, replacing any the base began.
 */
#include "game/enemies/boxer/states/CharacterState_THROW_BOXER.h"

#include "engine/core/Registry.h"
#include "game/enemies/boxer/states/BoxerHands.h"

namespace zot {

void CharacterState_THROW_BOXER::Begin() {
    CharacterState_THROW::Begin();
    PlayAnimationByName(CharacterAnimation::THROW, boxerhands::HoldsTwoHanded(character()) ? "throwBigItem" : "throw",
                        0.0f);
}

static const auto kReg = eng::Register<CharacterState_THROW_BOXER, CharacterState_THROW>("CharacterState_THROW_BOXER");

}  // namespace zot
