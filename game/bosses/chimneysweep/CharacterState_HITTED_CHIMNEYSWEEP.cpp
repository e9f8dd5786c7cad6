/*
 * Chooses how the chimney sweep reacts to a hit and keeps hits from stunning him.
 */
#include "game/bosses/chimneysweep/CharacterState_HITTED_CHIMNEYSWEEP.h"

#include <memory>

#include "engine/core/Registry.h"
#include "game/characters/Character.h"

namespace zot {

// A run kick replaces any reaction under way, which is why it is tested first; other attacks are
// ignored until _currentHit is empty. Then the clip name "push" gives a full push and anything
// else a simple flinch.
void CharacterState_HITTED_CHIMNEYSWEEP::SelectAnimationByAttack(CharacterAttack* attack) {
    if (IsA(attack, "CharacterAttack_RUNKICK")) {
        SetHit(std::make_unique<HitPush>(RUN_KICK_PUSH));
        return;
    }
    if (_currentHit) return;
    if (attack && attack->animationClipName_attack == "push") SetHit(std::make_unique<HitPush>(1.0f));
    else SetHit(std::make_unique<HitSimple>());
}

void CharacterState_HITTED_CHIMNEYSWEEP::CheckStun() { _goingToStunned = false; }

static const auto kRegHit = eng::Register<CharacterState_HITTED_CHIMNEYSWEEP, CharacterState_HITTED_ENEMY>(
    "CharacterState_HITTED_CHIMNEYSWEEP");

}  // namespace zot
