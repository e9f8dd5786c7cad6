/*
 * Turns hits into a strike clip, two sounds and an occasional loose pin, without calling the base
 * class, so a hit takes no hit points. ApplyDamage first sorts out who struck, then starts the
 * clip, the sounds and SpawnBowlingPin in turn. That last step works over several hits: spawned
 * and _currentPin track this set's own pin, while a static count limits the pins of all sets
 * together.
 */
#include "game/levels/setpieces/bowling/Damageable_BowlingPins.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/combat/states/CharacterState_THROWED.h"
#include "game/core/platform/Achievements.h"

namespace zot {

using Self = Damageable_BowlingPins;

void Self::ApplyDamage(float, const eng::Vec3&, Character* character) {
    // A null character means a ball or an item and goes straight to the strike. A character counts
    // only while in the thrown state and less than 1 unit above or below the pins; otherwise the
    // whole hit is ignored.
    if (character) {
        const bool thrown = dynamic_cast<CharacterState_THROWED*>(character->currentState()) != nullptr;
        if (!thrown) return;
        if (std::fabs(character->transform()->position().y - transform()->position().y) >= 1.0f) return;
        eng::Log::Error(" STRIKE ACHIEVEMENT ");
        Achievements::UnlockAchievement("ACHIEVEMENT_22");
    }
    if (eng::SpriteAnimator* a = animator.Get()) {
        // Before frame 16 a running clip is left to play on. From there it is stopped, so that the
        // next line finds it not playing and starts it afresh.
        if (a->IsPlaying("bowling_pins") && a->currentFrame() >= kRestartFrame) a->Stop();
        if (!a->IsPlaying("bowling_pins")) a->Play("bowling_pins");
    }
    PlaySfx();
    SpawnBowlingPin();
}

void Self::PlaySfx() {
    if (!sfxStrike.empty() && enableAudio) AudioManager::PlayEvent(sfxStrike, transform()->position());
    Invoke("DelayedSfx", 1.5f);
}

void Self::DelayedSfx() {
    // enableAudio is read again here, so sound switched off within the 1.5 s also silences the
    // reset.
    if (!sfxReset.empty() && enableAudio) AudioManager::PlayEvent(sfxReset, transform()->position());
}

void Self::SpawnBowlingPin() {
    // While the loose pin still exists, hits throw no other.
    if (_currentPin) return;
    if (spawned) {
        // The last pin is gone: this hit gives its place back, the next one may throw a new pin.
        spawned = false;
        --currentBowlingPins;
        return;
    }
    // The limit is shared: with 4 pins out from other sets, this one throws none until a place is
    // given back.
    if (currentBowlingPins >= maxBowlingPins) return;
    const auto t = bowlingPin.Get();
    if (!t) return;
    eng::GameObject* go =
        eng::Instantiate(t, transform()->position() + eng::Vec3{-1.666f, 0.0f, 0.0f}, eng::Quat::identity());
    PickableItem* pin = go ? go->GetComponent<PickableItem>() : nullptr;
    if (!pin) {
        if (go) eng::Destroy(go);
        eng::Log::Warning("Damageable_BowlingPins " + gameObject()->name() + ": its pin is no pickable item");
        return;
    }
    // The place is taken only once a real pin exists, so the failures above leave the count as it
    // was. spawned and the count change together, which keeps each set to one place.
    spawned = true;
    ++currentBowlingPins;
    _currentPin = pin;
    go->SetActive(true);
    const float n = static_cast<float>(eng::Random::Int(160, 200));
    pin->Spawn({-n, eng::Random::Float(0.2f, 0.5f), 0.0f}, false);
}

// The count outlives any single pin set, so its return to 0 is registered with the engine's
// statics.
static const bool kStatics = (eng::Statics::Register([] { Self::currentBowlingPins = 0; }), true);

static const auto kReg = eng::Register<Self, BreakableItem>("Damageable_BowlingPins")
                             .Field("maxBowlingPins", &Self::maxBowlingPins)
                             .Field("animator", &Self::animator)
                             .Field("bowlingPin", &Self::bowlingPin)
                             .Field("sfxStrike", &Self::sfxStrike)
                             .Field("sfxReset", &Self::sfxReset)
                             .Field("enableAudio", &Self::enableAudio)
                             .Method("SpawnBowlingPin", &Self::SpawnBowlingPin)
                             .Method("PlaySfx", &Self::PlaySfx)
                             .Method("DelayedSfx", &Self::DelayedSfx)
                             .Method("ToggleAudio", &Self::ToggleAudio);

}  // namespace zot
