// Decoded sound data: interleaved stereo float frames at the mixer's rate, so a voice reads any clip
// the same way. Files are decoded through SDL2_mixer when its decoders are open, otherwise WAV only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    int sampleRate = 48000;
    std::vector<float> samples;  // interleaved L, R

    size_t frames() const { return samples.size() / 2; }
    double lengthMs() const { return sampleRate > 0 ? frames() * 1000.0 / sampleRate : 0.0; }

    // A sine tone, the test tone of the audio tests and benchmarks.
    static std::shared_ptr<AudioClip> Sine(float frequencyHz, float seconds, float amplitude = 0.5f,
                                           int sampleRate = 48000);
};

// Decodes a file into a clip at sampleRate; null when it cannot be read. Never logs, so the loading
// thread may call it: a file that exists but does not decode leaves the reason in `problem`.
// useMixer: SDL2_mixer's decoders are open with this rate, float stereo.
std::shared_ptr<AudioClip> DecodeAudioFile(const std::string& path, int sampleRate, bool useMixer,
                                           std::string& problem);

}  // namespace eng
