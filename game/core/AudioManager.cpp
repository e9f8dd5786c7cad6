/*
 * Passes both calls straight to the engine's audio, keeping no state and checking neither paths
 * nor names.
 */
#include "game/core/AudioManager.h"

#include "engine/audio/Audio.h"

namespace zot {

void AudioManager::PlayEvent(std::string_view path, eng::Vec3 position) { eng::Audio::PlayOneShot(path, position); }

void AudioManager::SetMusicParam(std::string_view name, float value) { eng::Audio::SetGlobalParameter(name, value); }

}  // namespace zot
