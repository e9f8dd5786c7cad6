/*
 * Carries objects in its trigger along one of four directions and keeps animation, signs and sound
 * in step with its state. IsEnabled and direction are plain fields that others may write; Update
 * compares them with the copies in _lastIsEnabled and _lastDirection and calls SwitchOnOff or
 * ChangeDirection on a difference. OnTriggerStay does the carrying and reads the fields directly.
 * The sound in mainSound is started in Start, paused and resumed by SwitchOnOff and given up in
 * OnDestroy.
 */
#include "game/items/devices/belts/ConveyorBelt.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/GameElements.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"

namespace zot {

// Unit vectors along fixed axes, so speed is in units per second and turning the belt object does
// not turn its pull. A value outside the four gives zero and so no movement.
eng::Vec3 ConveyorBelt::DirectionVector(ConveyorBeltDirection d) {
    switch (d) {
        case ConveyorBeltDirection::LEFT: return {-1, 0, 0};
        case ConveyorBeltDirection::RIGHT: return {1, 0, 0};
        case ConveyorBeltDirection::FORWARD: return {0, 0, 1};
        case ConveyorBeltDirection::BACKWARD: return {0, 0, -1};
    }
    return {};
}

void ConveyorBelt::Awake() { _gameInstance = Game::existing(); }

void ConveyorBelt::Start() {
    // The trigger volume is a box in the editor, never a picture.
    if (auto* r = gameObject()->GetComponent<eng::Renderer>()) r->SetEnabled(false);
    if (!sound.empty()) {
        mainSound = AudioManager::PlayEvent(sound, transform()->position(), 1.0f);
        if (!IsEnabled) mainSound.SetPaused(true);
    }
    // Copied before the first Update, which could otherwise take the loaded state for a change and
    // play the switch again.
    _lastDirection = direction;
    _lastIsEnabled = IsEnabled;
    if (!IsEnabled && beltanimator) StopAnimators();
    SwitchOnOff();
    // A belt enabled from the start runs at 1 whatever speed was loaded; one that starts disabled
    // keeps its loaded speed.
    if (IsEnabled) speed = 1.0f;
}

void ConveyorBelt::StopAnimators() {
    if (auto* a = beltanimator.Get()) a->Stop();
    if (auto* a = beltanimator_FINAL.Get()) a->Stop();
    for (const auto& m : beltanimator_MID)
        if (auto* a = m.Get()) a->Stop();
}

// Applies the current IsEnabled and does not flip it, so a call by its registered name without
// changing the field only repeats the present state. Start calls it too, so a belt with a
// beltanimator also plays its switch sound when it starts.
void ConveyorBelt::SwitchOnOff() {
    if (!beltanimator) return;
    if (IsEnabled && !animLeft.empty()) {
        if (!soundSwitchOn.empty()) AudioManager::PlayOneShot(soundSwitchOn, gameObject());
        // Sets clips and signs for the current direction, also one chosen while the belt was off;
        // false keeps the change sound from joining the switch-on sound.
        ChangeDirection(false);
        if (mainSound.IsValid()) mainSound.SetPaused(false);
        return;
    }
    if (!soundSwitchOff.empty()) AudioManager::PlayOneShot(soundSwitchOff, gameObject());
    StopAnimators();
    if (mainSound.IsValid()) mainSound.SetPaused(true);
    for (const auto* s : {&signDirLeft, &signDirRight, &signDirForward, &signDirBackward}) SetActive(*s, false);
}

// An empty name leaves its part of the belt as it was; the one mid clip goes to every animator in
// beltanimator_MID.
void ConveyorBelt::PlayClips(const std::string& first, const std::string& mid, const std::string& last) {
    if (auto* a = beltanimator.Get(); a && !first.empty()) a->Play(first);
    if (!mid.empty())
        for (const auto& m : beltanimator_MID)
            if (auto* a = m.Get()) a->Play(mid);
    if (auto* a = beltanimator_FINAL.Get(); a && !last.empty()) a->Play(last);
}

void ConveyorBelt::ChangeDirection(bool soundChange) {
    if (!IsEnabled) return;
    if (soundChange && !soundChangeDirection.empty()) AudioManager::PlayOneShot(soundChangeDirection, gameObject());
    switch (direction) {
        case ConveyorBeltDirection::LEFT: PlayClips(animLeft, animLeft_MID, animLeft_FINAL); break;
        case ConveyorBeltDirection::RIGHT: PlayClips(animRight, animRight_MID, animRight_FINAL); break;
        case ConveyorBeltDirection::FORWARD: PlayClips(animForward, animForward_MID, animForward_FINAL); break;
        case ConveyorBeltDirection::BACKWARD: PlayClips(animBackward, animBackward_MID, animBackward_FINAL); break;
    }
    SetActive(signDirLeft, direction == ConveyorBeltDirection::LEFT);
    SetActive(signDirRight, direction == ConveyorBeltDirection::RIGHT);
    SetActive(signDirForward, direction == ConveyorBeltDirection::FORWARD);
    SetActive(signDirBackward, direction == ConveyorBeltDirection::BACKWARD);
}

void ConveyorBelt::Update() {
    // While paused the copies stay old, so a change made during the pause is picked up in the
    // first Update after it.
    if (Game::isPaused()) return;
    if (IsEnabled != _lastIsEnabled) {
        _lastIsEnabled = IsEnabled;
        SwitchOnOff();
    }
    // Tested after the switch: if the belt was turned on and its direction changed in one frame,
    // SwitchOnOff has already played the new direction's clips and this repeats them with the
    // change sound.
    if (direction != _lastDirection) {
        _lastDirection = direction;
        ChangeDirection(true);
    }
}

void ConveyorBelt::OnTriggerStay(eng::Collider* other) {
    if (!other || Game::isPaused() || !IsEnabled) return;
    eng::GameObject* go = other->gameObject();
    const bool carried =
        MoveAllObjects || go->tag() == ZotCONSTS::TAG_DRAGGABLE || go->GetComponent<IPickableItem>() != nullptr;
    if (!carried) return;
    // The physics step's own time: the belt moves the same at any game speed.
    eng::Transform* t = go->transform();
    // Adds to the present position, so where two belts overlap both moves apply. At speed 1 and a
    // step of 0.02 seconds that is 0.02 units a step, 1 unit a second.
    t->SetPosition(t->position() + DirectionVector(direction) * (speed * eng::Time::FixedStep()));
}

void ConveyorBelt::OnDestroy() {
    // With an empty sound nothing was started and there is nothing to give up. The stop comes
    // first, while the handle is still held.
    if (mainSound.IsValid()) {
        mainSound.Stop(eng::AudioStopMode::Immediate);
        mainSound.Release();
    }
}

using Dir = ConveyorBelt::ConveyorBeltDirection;
static const bool kRegDir =
    (eng::RegisterEnum<Dir>(
         "ConveyorBelt.ConveyorBeltDirection",
         {{"LEFT", Dir::LEFT}, {"RIGHT", Dir::RIGHT}, {"FORWARD", Dir::FORWARD}, {"BACKWARD", Dir::BACKWARD}}),
     true);
// The last-seen copies and mainSound are not registered: they are run-time state, which Start
// fills in.
static const auto kReg = eng::Register<ConveyorBelt, eng::Component>("ConveyorBelt")
                             .Field("IsEnabled", &ConveyorBelt::IsEnabled)
                             .Field("direction", &ConveyorBelt::direction)
                             .Field("speed", &ConveyorBelt::speed)
                             .Field("MoveAllObjects", &ConveyorBelt::MoveAllObjects)
                             .Field("sound", &ConveyorBelt::sound)
                             .Field("beltanimator", &ConveyorBelt::beltanimator)
                             .Field("beltanimator_MID", &ConveyorBelt::beltanimator_MID)
                             .Field("beltanimator_FINAL", &ConveyorBelt::beltanimator_FINAL)
                             .Field("animLeft", &ConveyorBelt::animLeft)
                             .Field("animRight", &ConveyorBelt::animRight)
                             .Field("animForward", &ConveyorBelt::animForward)
                             .Field("animBackward", &ConveyorBelt::animBackward)
                             .Field("animLeft_MID", &ConveyorBelt::animLeft_MID)
                             .Field("animRight_MID", &ConveyorBelt::animRight_MID)
                             .Field("animForward_MID", &ConveyorBelt::animForward_MID)
                             .Field("animBackward_MID", &ConveyorBelt::animBackward_MID)
                             .Field("animLeft_FINAL", &ConveyorBelt::animLeft_FINAL)
                             .Field("animRight_FINAL", &ConveyorBelt::animRight_FINAL)
                             .Field("animForward_FINAL", &ConveyorBelt::animForward_FINAL)
                             .Field("animBackward_FINAL", &ConveyorBelt::animBackward_FINAL)
                             .Field("soundSwitchOn", &ConveyorBelt::soundSwitchOn)
                             .Field("soundSwitchOff", &ConveyorBelt::soundSwitchOff)
                             .Field("soundChangeDirection", &ConveyorBelt::soundChangeDirection)
                             .Field("signDirLeft", &ConveyorBelt::signDirLeft)
                             .Field("signDirRight", &ConveyorBelt::signDirRight)
                             .Field("signDirForward", &ConveyorBelt::signDirForward)
                             .Field("signDirBackward", &ConveyorBelt::signDirBackward)
                             .Method("SwitchOnOff", &ConveyorBelt::SwitchOnOff)
                             .Method("ChangeDirection", &ConveyorBelt::ChangeDirection);

}  // namespace zot
