// The audio service on its recording output for one test: what plays and the music's global sections can be
// read back. Shut down again when the test's scope ends.
#pragma once

#include "engine/audio/Audio.h"

namespace test {

struct RecordingAudio {
    RecordingAudio() {
        eng::AudioSettings settings;
        settings.output = eng::AudioOutputKind::Recording;
        settings.startupBanks = {};
        up = eng::Audio::Init(settings);
    }
    ~RecordingAudio() { eng::Audio::Shutdown(); }
    RecordingAudio(const RecordingAudio&) = delete;
    RecordingAudio& operator=(const RecordingAudio&) = delete;
    bool up = false;
};

}  // namespace test
