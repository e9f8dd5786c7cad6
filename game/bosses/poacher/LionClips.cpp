/*
 * Gives the lion's states their common access to drawer and sound. Standing clips are mapped onto
 * the IDLE slot and one-off clips onto CUSTOM, in both cases by naming the clip first and playing
 * the slot after. A missing character or drawer makes these helpers do nothing or answer null or
 * false.
 */
#include "game/bosses/poacher/LionClips.h"

#include "engine/core/Random.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/poacher/CharacterDrawer_LION.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace zot {

CharacterDrawer_LION* LionDrawer(Character* c) {
    return c ? dynamic_cast<CharacterDrawer_LION*>(c->drawer.Get()) : nullptr;
}

void PlayIfInView(Character* c, const char* event) {
    if (c && CameraServices::IsInViewPort(c->GetPosition())) AudioManager::PlayEvent(event, c->GetPosition());
}

void PlayCustomClip(Character* character, const std::string& clip) {
    CharacterDrawer* d = character ? character->drawer.Get() : nullptr;
    if (!d) return;
    d->SetAnimationClipName(CharacterAnimation::CUSTOM, clip, true);
    d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
}

// False also covers a missing drawer, so a state that leaves when its clip ends leaves at once.
bool IsCustomClipPlaying(Character* character) {
    CharacterDrawer* d = character ? character->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(CharacterAnimation::CUSTOM);
}

const std::string& LionIdlePick::Clip(int r1, int r2, const std::string& left, const std::string& center,
                                      const std::string& right) {
    // The left clip takes 20 of 100 draws of r2; r1 divides the other 80 into 64 for center and 16
    // for right.
    if (r2 < 20) return left;
    return r1 >= 20 ? center : right;
}

float LionIdlePick::Play(CharacterState& state, const std::string& left, const std::string& center,
                         const std::string& right) {
    const int r1 = eng::Random::Int(0, 100);
    const int r2 = eng::Random::Int(0, 100);
    return Play(state, r1, r2, left, center, right);
}

float LionIdlePick::Play(CharacterState& state, int r1, int r2, const std::string& left, const std::string& center,
                         const std::string& right) {
    Character* c = state.character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        d->SetAnimationClipName(CharacterAnimation::IDLE, Clip(r1, r2, left, center, right), true);
        d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    }
    // The upper bound is exclusive, so this gives 1 or 2 seconds, whatever the clip's own length.
    return static_cast<float>(eng::Random::Int(1, 3));
}

}  // namespace zot
