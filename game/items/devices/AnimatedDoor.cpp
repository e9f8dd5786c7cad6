/*
 * Drives a door whose logical state changes at once while its sprite clip catches up. Opening and
 * closing set the state, start the clip and pass the sound to one shared emitter; the timed
 * variant is a routine that calls the same two operations. A missing animator or emitter just
 * skips its part. Blocking the way is separate: the collider changes only through EnableDoor and
 * DisableDoor.
 */
#include "game/items/devices/AnimatedDoor.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/SoundEmitter.h"
#include "game/core/Game.h"

namespace zot {
namespace {

// Held by reference: the sequence runs on the game controller and may outlive the door.
eng::Routine OpenThenClose(eng::Ref<AnimatedDoor> door, float waitTime) {
    if (AnimatedDoor* d = door.Get()) d->OpenDoor();
    co_await Game::WaitForSecondsWithPause(waitTime);
    // The reference is resolved again after the wait, as the door may be gone by then; in that
    // case nothing is closed.
    if (AnimatedDoor* d = door.Get()) d->CloseDoor();
}

}  // namespace

void AnimatedDoor::Awake() { state = DOOR_STATE::CLOSED; }

void AnimatedDoor::Start() {
    if (animator == nullptr) animator = GetComponent<eng::SpriteAnimator>();
    _collider = GetComponent<eng::Collider>();
}

void AnimatedDoor::PlaySound(const std::string& sound) {
    SoundEmitter* e = emitter.Get();
    if (!e || sound.empty()) return;
    // One emitter serves both sounds, so whatever it plays is stopped before the event is swapped.
    e->Stop(true);
    e->eventRef = sound;
    e->Setup();
    e->Play();
}

void AnimatedDoor::OpenDoor() {
    if (state == DOOR_STATE::CLOSED) {
        PlaySound(openSound);
        OnOpen.Raise();
    }
    state = DOOR_STATE::OPEN;
    eng::SpriteAnimator* a = animator.Get();
    if (openAnimation.empty() || !a) return;
    const eng::SpriteClip* current = a->currentClip();
    int startFrame = 0;
    if (!closeAnimation.empty() && a->IsPlaying(closeAnimation) && current) {
        // Caught half closed: open again from the mirrored frame, so the leaf does not jump.
        startFrame = std::max(0, current->frameCount() - a->currentFrame());
    } else if (current && current->name == openAnimation && a->currentFrame() >= current->frameCount() - 1) {
        return;  // already open to its last frame
    }
    const eng::SpriteClip* open = a->GetClipByName(openAnimation);
    // Mirroring can land one past the end: an 8-frame closing clip caught at frame 3 gives 5, but
    // at frame 0 it gives 8, which is cut to 7 if the opening clip has 8 frames too.
    if (open && open->frameCount() > 0) startFrame = std::min(startFrame, open->frameCount() - 1);
    a->PlayAtFrame(openAnimation, startFrame);
}

void AnimatedDoor::CloseDoor() {
    state = DOOR_STATE::CLOSED;
    // Unlike opening, this starts at frame 0 even when the opening clip is only part way through.
    if (eng::SpriteAnimator* a = animator.Get(); a && !closeAnimation.empty()) a->PlayAtFrame(closeAnimation, 0);
    PlaySound(closeSound);
    OnClose.Raise();
}

void AnimatedDoor::CloseDoorWithCheck() {
    eng::SpriteAnimator* a = animator.Get();
    // The request is dropped, not queued: a caller refused here has to ask again once the clip has
    // ended.
    if (a && !openAnimation.empty() && a->IsPlaying(openAnimation)) return;
    CloseDoor();
}

void AnimatedDoor::OpenCloseDoor(float waitTime) {
    // Without this stop the old timer would still close the door: calls at 0 s and 2 s, each with
    // a wait of 3, would close it at 3 s instead of 5. The host is remembered so that the handle
    // is stopped on the component that started it.
    if (eng::Component* host = _opencloseHost.Get(); host && _opencloseCR.IsRunning()) host->StopRoutine(_opencloseCR);
    eng::Component* host = Game::RoutineHost(this);
    _opencloseHost = host;
    _opencloseCR = host->StartRoutine(OpenThenClose(eng::Ref<AnimatedDoor>(this), waitTime));
}

// Switches the collider only, not the state or the clip. Until Start has fetched the collider, the
// call does nothing.
void AnimatedDoor::EnableDoor() {
    if (eng::Collider* c = _collider.Get(); c && !c->enabled()) c->SetEnabled(true);
}

void AnimatedDoor::DisableDoor() {
    if (eng::Collider* c = _collider.Get(); c && c->enabled()) c->SetEnabled(false);
}

using DS = AnimatedDoor::DOOR_STATE;
static const bool kRegState =
    (eng::RegisterEnum<DS>("AnimatedDoor.DOOR_STATE", {{"OPEN", DS::OPEN}, {"CLOSED", DS::CLOSED}}), true);
static const auto kReg = eng::Register<AnimatedDoor, eng::Component>("AnimatedDoor")
                             .Field("animator", &AnimatedDoor::animator)
                             .Field("openAnimation", &AnimatedDoor::openAnimation)
                             .Field("closeAnimation", &AnimatedDoor::closeAnimation)
                             .Field("emitter", &AnimatedDoor::emitter)
                             .Field("openSound", &AnimatedDoor::openSound)
                             .Field("closeSound", &AnimatedDoor::closeSound)
                             .Field("OnOpen", &AnimatedDoor::OnOpen)
                             .Field("OnClose", &AnimatedDoor::OnClose)
                             .Method("OpenDoor", &AnimatedDoor::OpenDoor)
                             .Method("CloseDoor", &AnimatedDoor::CloseDoor)
                             .Method("CloseDoorWithCheck", &AnimatedDoor::CloseDoorWithCheck)
                             .Method("OpenCloseDoor", &AnimatedDoor::OpenCloseDoor)
                             .Method("EnableDoor", &AnimatedDoor::EnableDoor)
                             .Method("DisableDoor", &AnimatedDoor::DisableDoor);

}  // namespace zot
