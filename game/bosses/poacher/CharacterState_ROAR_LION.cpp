/*
 * Plays the roar clip and its sound on entry, then polls the CUSTOM slot on every update and hands
 * over to the idle state once the clip is no longer playing.
 */
#include "game/bosses/poacher/CharacterState_ROAR_LION.h"

#include "engine/core/Registry.h"
#include "game/bosses/poacher/LionClips.h"
#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

void CharacterState_ROAR_LION::Begin() {
    CharacterState::Begin();
    PlayCustomClip(character(), "roar");
    PlayIfInView(character(), "event:/Boss/Lions/Roar");
}

void CharacterState_ROAR_LION::Update() {
    CharacterState::Update();
    if (!IsCustomClipPlaying(character())) ChangeState<CharacterState_IDLE>();
}

static const auto kRegRoar = eng::Register<CharacterState_ROAR_LION, CharacterState>("CharacterState_ROAR_LION");

}  // namespace zot
