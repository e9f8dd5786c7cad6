/*
 * Runs a two-step recovery in which each step waits for the custom clip to stop and for the
 * character not to be ignorable. A missing drawer counts as a stopped clip, so the state can still
 * reach idle.
 */
#include "game/combat/states/CharacterState_ABORTCHARGEDATTACK.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {
void CharacterState_ABORTCHARGEDATTACK::Begin() { CharacterState::Begin(); }

void CharacterState_ABORTCHARGEDATTACK::Update() {
    CharacterState::Update();
    Character* c = character();
    CharacterDrawer* d = DrawerOf(character());
    if (!c) return;
    const bool playing = d && d->IsAnimationPlaying(CharacterAnimation::CUSTOM);
    switch (_state) {
        case STATE::DOWN:
            // The time limit covers a clip that runs on: at 0.7 s the character gets up even if it
            // still plays. Being ignorable overrides both.
            if ((!playing || _stateTime > DOWN_TIME) && !c->IsIgnorable()) {
                PlayAnimationByName(CharacterAnimation::CUSTOM, "stunnedRes", 0.0f);
                _state = STATE::UP;
            }
            break;
        case STATE::UP:
            if (!(d && d->IsAnimationPlaying(CharacterAnimation::CUSTOM)) && !c->IsIgnorable())
                ChangeState<CharacterState_IDLE>();
            break;
    }
}

static const auto kReg =
    eng::Register<CharacterState_ABORTCHARGEDATTACK, CharacterState>("CharacterState_ABORTCHARGEDATTACK");

}  // namespace zot
