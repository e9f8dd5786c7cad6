/*
 * Adds half a revive step per accepted call and registers the state.
 */
#include "game/heroes/CharacterState_STUNNED_PLAYER.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"

namespace zot {

bool CharacterState_STUNNED_PLAYER::AddResCount(Character* partner) {
    if (!IsFriendNearEnough(partner)) return false;
    resCount += 0.5f;
    return true;
}

bool CharacterState_STUNNED_PLAYER::IsFriendNearEnough(Character* partner) const {
    Character* self = character();
    // Strictly closer than 3 units, height included: at exactly 3 the step is refused. A missing
    // character also counts as too far.
    return self && partner && eng::Vec3::Distance(self->GetPosition(), partner->GetPosition()) < 3.0f;
}

static const auto kReg = eng::Register<CharacterState_STUNNED_PLAYER, CharacterState_STUNNED>("CharacterState_STUNNED_PLAYER");

}  // namespace zot
