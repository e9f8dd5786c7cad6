/*
 * Keeps the caged lion moving by playing one idle clip after another, with the cage tail shown
 * from Begin to End.
 */
#include "game/bosses/poacher/CharacterState_CAGED_LION.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/bosses/poacher/CharacterDrawer_LION.h"
#include "game/bosses/poacher/LionClips.h"
#include "game/characters/Character.h"

namespace zot {

void CharacterState_CAGED_LION::Begin() {
    CharacterState::Begin();
    if (CharacterDrawer_LION* d = LionDrawer(character())) d->ToggleCageTail(true);
    _animDuration = LionIdlePick::Play(*this, "idleCage_left", "idleCage_center", "idleCage_right");
}

void CharacterState_CAGED_LION::Update() {
    CharacterState::Update();
    _idleTime += eng::Time::Delta();
    // The duration comes from the last pick: if that was 2.0, the next clip is picked on the first
    // frame past 2.0 seconds, and the count starts over from zero.
    if (_idleTime <= _animDuration) return;
    _idleTime = 0.0f;
    _animDuration = LionIdlePick::Play(*this, "idleCage_left", "idleCage_center", "idleCage_right");
}

void CharacterState_CAGED_LION::End() {
    CharacterState::End();
    if (CharacterDrawer_LION* d = LionDrawer(character())) d->ToggleCageTail(false);
}

static const auto kRegCaged = eng::Register<CharacterState_CAGED_LION, CharacterState>("CharacterState_CAGED_LION");

}  // namespace zot
