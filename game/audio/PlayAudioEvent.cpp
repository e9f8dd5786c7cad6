// The delay is a named timer, so it runs on scaled time and stops with the component.
#include "game/audio/PlayAudioEvent.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"

namespace zot {

// A delay of zero goes through the timer too, so Play is not called from within Start.
void PlayAudioEvent::Start() { Invoke("Play", delay); }

void PlayAudioEvent::Play() {
    // A further Play replaces the handle, so from then on Update moves the newest sound and the
    // earlier one stays where it was.
    eventInstance_ = AudioManager::PlayEvent(AudioManager::GetEvent(eventRef), transform()->position(), volume);
}

void PlayAudioEvent::Stop() { AudioManager::StopMusic(); }

// Without syncPosition the sound stays where the object stood when Play ran, even if the object
// moves on.
void PlayAudioEvent::Update() {
    if (syncPosition && eventInstance_.IsValid()) eventInstance_.Set3DAttributes(transform()->position());
}

static const auto kRegPlay = eng::Register<PlayAudioEvent, eng::Component>("PlayAudioEvent")
                                 .Field("eventRef", &PlayAudioEvent::eventRef)
                                 .Field("volume", &PlayAudioEvent::volume)
                                 .Field("delay", &PlayAudioEvent::delay)
                                 .Field("syncPosition", &PlayAudioEvent::syncPosition)
                                 .Method("Play", &PlayAudioEvent::Play)
                                 .Method("Stop", &PlayAudioEvent::Stop);

}  // namespace zot
