// The trigger hides its own renderer and makes its collider a trigger on a body, whatever the scene set.
#include "game/audio/EnvironmentAudio.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"

namespace zot {

// Invoke names the method by string, so "Play" must stay the same as the name registered at the
// end of the file. An empty path schedules nothing. If Stop clears the path during the delay, the
// pending call finds it empty and starts no sound.
void EnvironmentAudio::Start() {
    if (!eventPath.empty()) Invoke("Play", delay);
}

// Always starts afresh, even if the same path is running; the check for that is in the overload
// taking a path. The old instance is faded before its handle is overwritten, since afterwards this
// object could no longer reach it.
void EnvironmentAudio::Play() {
    if (eventInstance_.IsValid()) eventInstance_.Stop(eng::AudioStopMode::AllowFadeout);
    eventInstance_ =
        eventPath.empty() ? eng::AudioInstance{} : AudioManager::PlayEvent(eventPath, transform()->position(), volume);
}

// Compares paths only, not whether the loop still sounds. With "a" set, "a" does nothing, "b"
// switches to "b", and an empty path keeps "a" and starts it again. After Stop the stored path is
// empty, so an empty argument does nothing.
void EnvironmentAudio::Play(const std::string& evtpath) {
    if (evtpath == eventPath) return;
    if (!evtpath.empty()) eventPath = evtpath;
    Play();
}

// With no live instance the value is dropped, not kept for the next one, so parameters have to be
// set after Play.
void EnvironmentAudio::SetParameter(std::string_view key, float value) {
    if (eventInstance_.IsValid()) eventInstance_.SetParameter(key, value);
}

void EnvironmentAudio::Stop() {
    eventPath.clear();
    if (eventInstance_.IsValid()) eventInstance_.Stop(eng::AudioStopMode::AllowFadeout);
}

void EnvironmentAudio::Update() {
    if (!eventInstance_.IsValid()) return;
    // Sends the volume only when it changed, which lets a trigger alter a running loop by writing
    // the field. Play does not update `lastVolume_`: a first loop started at 0.4 gets 0.4 sent
    // once more on the next update, then no more.
    if (volume != lastVolume_) {
        eventInstance_.SetVolume(volume);
        lastVolume_ = volume;
    }
    if (syncPosition) eventInstance_.Set3DAttributes(transform()->position());
}

// ---- TriggerEnvironmentAudio ----

bool TriggerEnvironmentAudio::IsPlayer(eng::Collider* c) {
    // Looks for the Character on the collider's own object only. The commander is examined at each
    // contact, so a hero whose commander changes is judged by the current one; a missing commander
    // counts as no player.
    if (!c) return false;
    Character* ch = c->GetComponent<Character>();
    return ch && dynamic_cast<CharacterCommander_PLAYER*>(ch->commander.Get()) != nullptr;
}

void TriggerEnvironmentAudio::Start() {
    if (auto* r = GetComponent<eng::Renderer>()) r->SetEnabled(false);
    auto* col = GetComponent<eng::Collider>();
    if (!col) return;
    col->SetTrigger(true);
    auto* body = GetComponent<eng::RigidBody>();
    if (!body) body = gameObject()->AddComponent<eng::RigidBody>();
    // The body is not kinematic, so with gravity on it would fall and take the trigger volume with
    // it.
    body->SetUseGravity(false);
    body->SetKinematic(false);
}

// The volume goes first because Play starts the new loop with it, and the parameters go last
// because they must reach the new instance. If the path is already set, Play returns at once, but
// the volume and the parameters still take effect on the running loop.
void TriggerEnvironmentAudio::Apply() {
    EnvironmentAudio* env = environmentSfx.Get();
    if (!env) return;
    env->volume = volume;
    env->Play(eventPath);
    // Lists of unequal length are cut to the shorter: three names with two values send the first
    // two pairs.
    const std::size_t n = std::min(parameters.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) env->SetParameter(parameters[i], values[i]);
}

void TriggerEnvironmentAudio::OnTriggerEnter(eng::Collider* other) {
    if (!onEnter || !IsPlayer(other)) return;
    // Stopping takes precedence: the trigger's own path, volume and parameters are then not used
    // on entry.
    if (StopCurrentSoundOnEnter) {
        if (EnvironmentAudio* env = environmentSfx.Get()) env->Stop();
        return;
    }
    Apply();
}

// Works once: `played` is set after the first player contact and not cleared in this class. It is
// set even when there is no EnvironmentAudio to switch.
void TriggerEnvironmentAudio::OnTriggerStay(eng::Collider* other) {
    if (!onTriggerStay || played || !IsPlayer(other)) return;
    Apply();
    played = true;
}

// Play has two overloads, so the cast is needed to pick the one without arguments.
static const auto kRegEnvAudio = eng::Register<EnvironmentAudio, eng::Component>("EnvironmentAudio")
                                     .Field("eventPath", &EnvironmentAudio::eventPath)
                                     .Field("volume", &EnvironmentAudio::volume)
                                     .Field("delay", &EnvironmentAudio::delay)
                                     .Field("syncPosition", &EnvironmentAudio::syncPosition)
                                     .Method("Play", static_cast<void (EnvironmentAudio::*)()>(&EnvironmentAudio::Play))
                                     .Method("Stop", &EnvironmentAudio::Stop);

static const auto kRegTrigEnv = eng::Register<TriggerEnvironmentAudio, eng::Component>("TriggerEnvironmentAudio")
                                    .Field("environmentSfx", &TriggerEnvironmentAudio::environmentSfx)
                                    .Field("StopCurrentSoundOnEnter", &TriggerEnvironmentAudio::StopCurrentSoundOnEnter)
                                    .Field("eventPath", &TriggerEnvironmentAudio::eventPath)
                                    .Field("volume", &TriggerEnvironmentAudio::volume)
                                    .Field("parameters", &TriggerEnvironmentAudio::parameters)
                                    .Field("values", &TriggerEnvironmentAudio::values)
                                    .Field("onEnter", &TriggerEnvironmentAudio::onEnter)
                                    .Field("onTriggerStay", &TriggerEnvironmentAudio::onTriggerStay)
                                    .Field("played", &TriggerEnvironmentAudio::played);

}  // namespace zot
