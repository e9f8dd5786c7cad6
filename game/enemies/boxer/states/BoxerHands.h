// What the boxer's standing, walking and throwing states share: whether a big item fills his hands, and
// the clip an animation slot is to play.
#pragma once

#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace zot::boxerhands {

inline bool HoldsTwoHanded(Character* c) {
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    return i && i->IsItemInHand_TWO_HANDS();
}

inline void SetClip(Character* c, CharacterAnimation::Animation slot, const char* clip) {
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->SetAnimationClipName(slot, clip, true);
}

}  // namespace zot::boxerhands
