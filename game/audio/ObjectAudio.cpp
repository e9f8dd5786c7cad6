// Prop sounds.
#include "game/audio/ObjectAudio.h"

#include <cstdint>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/Game.h"

namespace zot {

void ObjectAudio::Start() {
    animator_ = GetComponent<eng::SpriteAnimator>();
    // A prop without an animator skips this block, and its loop and random sounds still work.
    if (eng::SpriteAnimator* a = animator_.Get()) {
        a->onFrameEvent.Clear();  // the prop's sounds are the only thing its frames drive
        // Hooked up before Play, so frame events raised from the clip's start on find the handler.
        // The token is kept for OnDestroy.
        handler_ = a->onFrameEvent.Add(this, &ObjectAudio::PlaySound);
        if (refreshPlay) a->Play();
    }
    if (!LoopAudioFx.empty())
        loop_ = AudioManager::PlayEvent(AudioManager::GetEvent(LoopAudioFx), transform()->position(), volume);
    if (playRandom) {
        std::uint64_t seed = 0xcbf29ce484222325ull;  // FNV-1a over the name: the same on every platform
        // The cast keeps a byte such as 0xE9 from being sign-extended into the upper bits where
        // char is signed, which would change the seed. The product wraps modulo 2^64, as unsigned
        // arithmetic does. Props with equal names and equal time ranges draw the same timeouts.
        for (const char ch : gameObject()->name()) seed = (seed ^ std::uint8_t(ch)) * 0x100000001b3ull;
        rng_.Seed(seed);
        timeout_ = rng_.Float(minRandomTime, maxRandomTime);
    }
}

// Four filters run before the sound: a clip must be given, its name must match when one is set,
// the frame must exist, and the frame's event text must equal animationTrigger exactly.
void ObjectAudio::PlaySound(eng::SpriteAnimator*, const eng::SpriteClip* clip, int frame) {
    if (!clip) return;
    if (!animationName.empty() && animationName != clip->name) return;
    // Has to come before the frames are indexed: a clip of 8 frames accepts 0 to 7.
    if (frame < 0 || frame >= clip->frameCount()) return;
    if (clip->frames[std::size_t(frame)].eventText != animationTrigger) return;
    AudioManager::PlayEvent(oneShotAudioFx, transform()->position(), 1.0f);
}

// The timer stands still during the pause, so a prop with 2 seconds left still has 2 seconds left
// when play resumes.
void ObjectAudio::Update() {
    if (!playRandom || Game::isPaused()) return;
    timer_ += eng::Time::Delta();
    if (timer_ > timeout_) {
        // The overshoot is dropped, not carried over: with a timeout of 5 and a timer at 5.01, the
        // next wait starts from 0. A new timeout is drawn for each wait.
        timer_ = 0.0f;
        timeout_ = rng_.Float(minRandomTime, maxRandomTime);
        AudioManager::PlayOneShot(oneShotAudioFx, gameObject());
    }
}

void ObjectAudio::OnDestroy() {
    // The handler is bound to this object, so it has to be taken off an animator that outlives it.
    if (eng::SpriteAnimator* a = animator_.Get()) a->onFrameEvent.Remove(handler_);
}

void GenericSFX::Start() {
    if (!events.empty()) instances_.resize(events.size());
}

void GenericSFX::PlayEvent(int i) {
    if (i < 0 || std::size_t(i) >= events.size()) return;
    // Covers a call that comes before Start, or after events has grown. Slots are added and never
    // removed, so existing handles keep their index.
    if (instances_.size() < events.size()) instances_.resize(events.size());
    eng::Vec3 at;
    // eventPositions may be shorter than events, or have unset entries: both fall back to the game
    // camera, and without a camera to the default position.
    eng::Transform* t = std::size_t(i) < eventPositions.size() ? eventPositions[std::size_t(i)].Get() : nullptr;
    if (t) {
        at = t->position();
    } else {
        CameraManager* cm = CameraManager::existing();
        eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
        if (cam) at = cam->transform()->position();
    }
    instances_[std::size_t(i)] = AudioManager::PlayEvent(events[std::size_t(i)], at, 1.0f);
}

void GenericSFX::StopEvent(int i) {
    // Tested against the slots, not the events, so a stop before anything has made slots returns
    // quietly.
    if (i < 0 || std::size_t(i) >= instances_.size()) return;
    eng::AudioInstance& inst = instances_[std::size_t(i)];
    if (!inst.IsValid()) return;
    inst.Stop(eng::AudioStopMode::AllowFadeout);
    inst.Release();
}

static const auto kRegObj = eng::Register<ObjectAudio, eng::Component>("ObjectAudio")
                                .Field("LoopAudioFx", &ObjectAudio::LoopAudioFx)
                                .Field("volume", &ObjectAudio::volume)
                                .Field("oneShotAudioFx", &ObjectAudio::oneShotAudioFx)
                                .Field("animationName", &ObjectAudio::animationName)
                                .Field("animationTrigger", &ObjectAudio::animationTrigger)
                                .Field("refreshPlay", &ObjectAudio::refreshPlay)
                                .Field("playRandom", &ObjectAudio::playRandom)
                                .Field("minRandomTime", &ObjectAudio::minRandomTime)
                                .Field("maxRandomTime", &ObjectAudio::maxRandomTime);
static const auto kRegGen = eng::Register<GenericSFX, eng::Component>("GenericSFX")
                                .Field("events", &GenericSFX::events)
                                .Field("eventPositions", &GenericSFX::eventPositions)
                                .Method("PlayEvent", &GenericSFX::PlayEvent)
                                .Method("StopEvent", &GenericSFX::StopEvent);

}  // namespace zot
