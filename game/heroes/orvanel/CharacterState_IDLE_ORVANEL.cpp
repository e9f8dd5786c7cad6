/*
 * Offers the input to Director first on each update; when it reports true, the shared idle update
 * is skipped for that frame.
 */
#include "game/heroes/orvanel/CharacterState_IDLE_ORVANEL.h"

#include "engine/core/Registry.h"
#include "game/combat/Director.h"

namespace zot {

void CharacterState_IDLE_ORVANEL::Update() {
    if (Director::instance()->ListenEnemiesFollowOnlyOrvanel(_inputState)) return;
    CharacterState_IDLE_PLAYER::Update();
}

static const auto kReg =
    eng::Register<CharacterState_IDLE_ORVANEL, CharacterState_IDLE_PLAYER>("CharacterState_IDLE_ORVANEL");

}  // namespace zot
