/*
 * Layers two clips over the base stun: the intro lasts until stateTime passes STUN_TIME, then the
 * outro plays and its end leads to idle.
 */
#include "game/enemies/boxer/states/CharacterState_STUNNED_BOXER.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

void CharacterState_STUNNED_BOXER::Begin() {
    _attackable = true;
    CharacterState_STUNNED::Begin();
    _state = STATE::INTRO;
    PlayAnimationByName(CharacterAnimation::STUNNED, "stunned_intro", 0.0f);
    // Repeated so that the flag holds whatever the base Begin did to it.
    _attackable = true;
}

void CharacterState_STUNNED_BOXER::Update() {
    CharacterState_STUNNED::Update();
    // The base update may already have changed state; going on would play stun clips over the new
    // one.
    if (character() == nullptr || character()->currentState() != this) return;
    if (_state == STATE::INTRO) {
        if (stateTime() > STUN_TIME) {
            PlayAnimationByName(CharacterAnimation::STUNNED, "stunned_outro", 0.0f);
            _state = STATE::OUTRO;
        }
        return;
    }
    CharacterDrawer* d = character()->drawer.Get();
    // Without a drawer the outro counts as finished.
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::STUNNED)) ChangeState<CharacterState_IDLE>();
}

static const auto kReg =
    eng::Register<CharacterState_STUNNED_BOXER, CharacterState_STUNNED>("CharacterState_STUNNED_BOXER");

}  // namespace zot
