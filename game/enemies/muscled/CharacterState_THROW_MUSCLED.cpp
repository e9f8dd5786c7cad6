/*
 * Holds a muscled enemy on his spot during the throw clip, then sends him to idle. Begin has to
 * run before Update, because it stores the position that Update keeps writing back. It also
 * switches the nav mesh agent off, and the exit in Update switches it on again.
 */
#include "game/enemies/muscled/CharacterState_THROW_MUSCLED.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/enemies/fat/CharacterState_THROWED_FAT.h"

namespace zot {

void CharacterState_THROW_MUSCLED::Begin() {
    // Not the plain entry: the AI's input is not taken over while the throw runs.
    Character* c = character();
    if (!c) return;
    c->ToggleNavMeshAgent(false);
    _originalPosition = c->GetPosition();
}

void CharacterState_THROW_MUSCLED::BeginThrow(CharacterState_THROWED_FAT* fat, const eng::Vec3& direction,
                                              const char* clip) {
    // With no fat enemy the reference is empty, and the clip's end alone finishes the state.
    _fatThrowed = fat ? fat->character() : nullptr;
    PlayAnimationByName(CharacterAnimation::THROW, clip, 0.0f);
    _inputState.lookVector = direction;
    SyncDirection();
}

void CharacterState_THROW_MUSCLED::BeginFront(CharacterState_THROWED_FAT* fat, const eng::Vec3& direction) {
    BeginThrow(fat, direction, "throw_front");
}

void CharacterState_THROW_MUSCLED::BeginBack(CharacterState_THROWED_FAT* fat, const eng::Vec3& direction) {
    BeginThrow(fat, direction, "throw_back");
}

void CharacterState_THROW_MUSCLED::Update() {
    CharacterState::Update();
    Character* c = character();
    if (!c) return;
    SyncDirection();
    // Undoes whatever has moved him since the last update.
    c->transform()->SetPosition(_originalPosition);
    Character* fat = _fatThrowed.Get();
    auto* thrown = fat ? dynamic_cast<CharacterState_THROWED_FAT*>(fat->currentState()) : nullptr;
    CharacterDrawer* d = c->drawer.Get();
    // A missing drawer counts as a finished clip, so he cannot be stuck here.
    const bool playing = d && d->IsAnimationPlaying(CharacterAnimation::THROW);
    // The flight ends the hold even in mid-clip.
    if (playing && !(thrown && thrown->IsFlying())) return;
    c->ToggleNavMeshAgent(true);
    ChangeState<CharacterState_IDLE>();
}

static const auto kReg = eng::Register<CharacterState_THROW_MUSCLED, CharacterState>("CharacterState_THROW_MUSCLED");

}  // namespace zot
