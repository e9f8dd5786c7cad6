// Where the mix goes: the sound card (through SDL2_mixer's output, fed from a ring buffer the main
// thread fills), nowhere (the null device keeps time and mixes nothing), or a recording kept for tests.
// The output also owns SDL2_mixer's decoders, which only work while a mixer device is open.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace eng {

enum class AudioOutputKind { Device, Null, Recording };

class AudioOutput {
public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    // Opens the output; a sound card that cannot be opened leaves a null output and one log line.
    void Open(AudioOutputKind kind, int sampleRate);
    void Close();

    AudioOutputKind kind() const { return kind_; }
    bool decodersOpen() const { return mixerOpen_; }
    // The null device advances time without producing samples.
    bool rendersSamples() const { return kind_ != AudioOutputKind::Null; }

    // Frames to mix for a frame of dt seconds. The sound card asks for what it played since the last
    // call plus a safety margin; the other outputs follow dt exactly (fractions carried over).
    size_t FramesFor(double dt);
    void Write(const float* interleaved, size_t frames);
    // Frames written that the sound card has not played yet; 0 for the other outputs, which play what
    // they are given at once.
    size_t QueuedFrames() const;

    // Recording output: everything mixed since the last clear, interleaved stereo.
    const std::vector<float>& recorded() const { return recorded_; }
    void ClearRecording() { recorded_.clear(); }

private:
    static void Feed(void* self, unsigned char* stream, int bytes);

    AudioOutputKind kind_ = AudioOutputKind::Null;
    int sampleRate_ = 48000;
    double carry_ = 0.0;
    bool mixerOpen_ = false;
    bool ownsSdlAudio_ = false;
    std::vector<float> recorded_;

    // Single-producer (main thread) single-consumer (sound card thread) ring of interleaved frames.
    std::vector<float> ring_;
    std::atomic<size_t> readFrame_{0};
    std::atomic<size_t> writeFrame_{0};
};

}  // namespace eng
