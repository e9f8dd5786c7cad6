/*
 * Plays a lift as two timed sequences, one that raises the cabin and opens the doors and one that
 * closes them and lowers it. OpenCR and CloseCR swap the cabin sprite for the doors and interior
 * and back, and each step waits for the length of the clip just started. With autoPlay each
 * sequence starts the other at its end; otherwise the lift rests until it is called. ResetElevator
 * stops both through their handles and hides everything.
 */
#include "game/levels/cutscenes/CutsceneElevator.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

namespace {
void PlayIfNamed(const eng::Ref<eng::SpriteAnimator>& a, const std::string& clip) {
    if (eng::SpriteAnimator* anim = a.Get(); anim && !clip.empty()) anim->Play(clip);
}
}  // namespace

// Frames divided by frames per second: 24 frames at 12 fps last 2 s. A rate of zero or less gives
// 0 instead of a division by zero, and the waiting step then has no length.
float CutsceneElevator::ClipSeconds(const eng::SpriteAnimator* animator) {
    const eng::SpriteClip* clip = animator ? animator->currentClip() : nullptr;
    if (!clip || clip->fps <= 0.0f) return 0.0f;
    return static_cast<float>(clip->frameCount()) / clip->fps;
}

void CutsceneElevator::Start() {
    ResetElevator();
    if (autoPlay) ElevatorOpenUp();
}

void CutsceneElevator::ShowInterior(bool on) {
    for (const auto& s : elevatorSprites) SetActive(s, on);
}

// The routines are stopped before the sprites are hidden, or a running sequence could show them
// again. Automatic play is switched off so that activating a sprite later does not start a clip by
// itself; the sequences choose the clips.
void CutsceneElevator::ResetElevator() {
    eng::Routines::Stop(_elevatorUPCR);
    eng::Routines::Stop(_elevatorDOWNCR);
    _elevatorUPCR = {};
    _elevatorDOWNCR = {};
    for (const eng::Ref<eng::SpriteAnimator>* a : {&elevator, &doorL, &doorR}) {
        if (eng::SpriteAnimator* anim = a->Get()) {
            anim->playAutomatically = false;
            SetActive(anim->gameObject(), false);
        }
    }
    ShowInterior(false);
}

void CutsceneElevator::ElevatorOpenUp() { _elevatorUPCR = Game::RoutineHost(this)->StartRoutine(OpenCR(this)); }

void CutsceneElevator::ElevatorCloseDown() { _elevatorDOWNCR = Game::RoutineHost(this)->StartRoutine(CloseCR(this)); }

// Static, with a checked reference to the lift, because the routine runs on another host and may
// wake after the lift is gone. The reference is therefore tested after every wait.
eng::Routine CutsceneElevator::OpenCR(eng::Ref<CutsceneElevator> self) {
    if (!self) co_return;
    SetActive(self->elevator, true);
    PlayIfNamed(self->elevator, self->raise);
    // Measured after the clip has been started, since the length comes from the animator's current
    // clip. With an empty clip name, that is whichever clip was current before.
    co_await Game::WaitForSecondsWithPause(ClipSeconds(self->elevator.Get()));
    if (!self) co_return;
    SetActive(self->elevator, false);
    SetActive(self->doorL, true);
    SetActive(self->doorR, true);
    PlayIfNamed(self->doorL, self->openDoorL);
    PlayIfNamed(self->doorR, self->openDoorR);
    self->ShowInterior(true);
    // The left door times both: a right door with a longer clip is still moving when the next step
    // begins.
    co_await Game::WaitForSecondsWithPause(ClipSeconds(self->doorL.Get()));
    if (!self) co_return;
    if (self->autoPlay) self->ElevatorCloseDown();
}

eng::Routine CutsceneElevator::CloseCR(eng::Ref<CutsceneElevator> self) {
    if (!self) co_return;
    PlayIfNamed(self->doorL, self->closeDoorL);
    PlayIfNamed(self->doorR, self->closeDoorR);
    co_await Game::WaitForSecondsWithPause(ClipSeconds(self->doorL.Get()));
    if (!self) co_return;
    // Doors and interior are hidden only after the closing clip has run, and the cabin takes their
    // place in the same step, so there is no gap between them.
    SetActive(self->doorL, false);
    SetActive(self->doorR, false);
    self->ShowInterior(false);
    SetActive(self->elevator, true);
    PlayIfNamed(self->elevator, self->descend);
    co_await Game::WaitForSecondsWithPause(ClipSeconds(self->elevator.Get()));
    if (!self) co_return;
    SetActive(self->elevator, false);
    if (self->autoPlay) self->ElevatorOpenUp();
}

static const auto kRegElevator = eng::Register<CutsceneElevator, eng::Component>("CutsceneElevator")
                                     .Field("elevator", &CutsceneElevator::elevator)
                                     .Field("raise", &CutsceneElevator::raise)
                                     .Field("descend", &CutsceneElevator::descend)
                                     .Field("doorL", &CutsceneElevator::doorL)
                                     .Field("openDoorL", &CutsceneElevator::openDoorL)
                                     .Field("closeDoorL", &CutsceneElevator::closeDoorL)
                                     .Field("doorR", &CutsceneElevator::doorR)
                                     .Field("openDoorR", &CutsceneElevator::openDoorR)
                                     .Field("closeDoorR", &CutsceneElevator::closeDoorR)
                                     .Field("elevatorSprites", &CutsceneElevator::elevatorSprites)
                                     .Field("autoPlay", &CutsceneElevator::autoPlay)
                                     .Method("ResetElevator", &CutsceneElevator::ResetElevator)
                                     .Method("ElevatorOpenUp", &CutsceneElevator::ElevatorOpenUp)
                                     .Method("ElevatorCloseDown", &CutsceneElevator::ElevatorCloseDown);

}  // namespace zot
