/*
 * Picks the idle clip by whether the stats report aching, then plays it.
 */
#include "game/enemies/ringbrawler/CharacterState_IDLE_CADDORO.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

void CharacterState_IDLE_CADDORO::PlayIdleAnimation() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    CharacterStats* s = c->stats.Get();
    // The clip name is set before playing, so that the IDLE slot starts with the right one.
    // Without stats he stands normally.
    d->SetAnimationClipName(CharacterAnimation::IDLE, s && s->isAching() ? "idle_stunned" : "idle", true);
    d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

static const auto kReg =
    eng::Register<CharacterState_IDLE_CADDORO, CharacterState_IDLE_ENEMY>("CharacterState_IDLE_CADDORO");

}  // namespace zot
