/*
 * Starts the standUp clip on entry, then asks the drawer each frame and hands over to the idle
 * state once no CUSTOM clip is playing.
 */
#include "game/bosses/office/CharacterState_STANDUP.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

void CharacterState_STANDUP::Begin() {
    CharacterState_CUTSCENE::Begin();
    PlayAnimationByName(CharacterAnimation::CUSTOM, "standUp", 0.0f);
}

void CharacterState_STANDUP::Update() {
    CharacterState_CUTSCENE::Update();
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // A character without a drawer goes to idle at once, since it has no clip to wait for.
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::CUSTOM)) ChangeState<CharacterState_IDLE>();
}

static const auto kReg = eng::Register<CharacterState_STANDUP, CharacterState_CUTSCENE>("CharacterState_STANDUP");

}  // namespace zot
