// The three outputs of the mixer. The main thread mixes; the sound card thread only copies finished
// frames out of the ring, so no game state is ever touched off the main thread.
#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr double kDeviceLeadSeconds = 0.05;  // what the card keeps queued beyond one frame's worth
constexpr double kRingSeconds = 0.5;
}  // namespace

AudioOutput::~AudioOutput() { Close(); }

void AudioOutput::Open(AudioOutputKind kind, int sampleRate) {
    Close();
    kind_ = kind;
    sampleRate_ = sampleRate;
    carry_ = 0.0;
    if (kind == AudioOutputKind::Device) {
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "), running silent");
                kind_ = AudioOutputKind::Null;
            } else {
                ownsSdlAudio_ = true;
            }
        }
        if (kind_ == AudioOutputKind::Device) {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
            if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
                Log::Warning(std::string("Audio: cannot open the sound device (") + Mix_GetError() +
                             "), running silent");
                Mix_Quit();
                if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
                ownsSdlAudio_ = false;
                kind_ = AudioOutputKind::Null;
            } else {
                mixerOpen_ = true;
                ring_.assign(static_cast<size_t>(sampleRate * kRingSeconds) * 2, 0.0f);
                readFrame_ = 0;
                writeFrame_ = 0;
                Mix_HookMusic(&AudioOutput::Feed, this);
                return;
            }
        }
    }
    // Headless: the decoders still need an open mixer device, so open one on SDL's dummy driver, which
    // throws its output away. When SDL audio already runs on a real driver we decode WAV only rather
    // than make a sound card play.
    bool dummyReady = false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        // Through the counted init, pinned to the dummy driver for this one call: SDL2_mixer would
        // otherwise init audio itself on whatever driver the environment names.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            ownsSdlAudio_ = true;
            dummyReady = true;
        }
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    } else {
        const char* driver = SDL_GetCurrentAudioDriver();
        dummyReady = driver && std::string(driver) == "dummy";
    }
    if (dummyReady) {
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0) {
            mixerOpen_ = true;
        } else {
            Mix_Quit();
        }
    }
}

void AudioOutput::Close() {
    if (mixerOpen_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        mixerOpen_ = false;
    }
    if (ownsSdlAudio_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSdlAudio_ = false;
    }
    ring_.clear();
    recorded_.clear();
    kind_ = AudioOutputKind::Null;
}

size_t AudioOutput::FramesFor(double dt) {
    if (!(dt > 0.0)) dt = 0.0;
    dt = std::min(dt, 10.0);  // a debugger stop must not make us mix minutes in one go
    if (kind_ == AudioOutputKind::Device) {
        size_t capacity = ring_.size() / 2;
        size_t queued = writeFrame_.load(std::memory_order_acquire) - readFrame_.load(std::memory_order_acquire);
        size_t target = std::min(capacity - 1, static_cast<size_t>((kDeviceLeadSeconds + dt) * sampleRate_));
        return target > queued ? target - queued : 0;
    }
    // dt usually arrives as a float (0.01f is a hair under 0.01): a frame that is all but whole counts.
    double exact = dt * sampleRate_ + carry_;
    double whole = std::floor(exact + 1e-3);
    carry_ = exact - whole;
    return static_cast<size_t>(whole);
}

void AudioOutput::Write(const float* interleaved, size_t frames) {
    if (kind_ == AudioOutputKind::Recording) {
        recorded_.insert(recorded_.end(), interleaved, interleaved + frames * 2);
        return;
    }
    if (kind_ != AudioOutputKind::Device || ring_.empty()) return;
    size_t capacity = ring_.size() / 2;
    size_t w = writeFrame_.load(std::memory_order_relaxed);
    size_t r = readFrame_.load(std::memory_order_acquire);
    size_t space = capacity - 1 - (w - r);
    frames = std::min(frames, space);
    for (size_t i = 0; i < frames; ++i) {
        size_t slot = (w + i) % capacity;
        ring_[2 * slot] = interleaved[2 * i];
        ring_[2 * slot + 1] = interleaved[2 * i + 1];
    }
    writeFrame_.store(w + frames, std::memory_order_release);
}

size_t AudioOutput::QueuedFrames() const {
    if (kind_ != AudioOutputKind::Device || ring_.empty()) return 0;
    return writeFrame_.load(std::memory_order_acquire) - readFrame_.load(std::memory_order_acquire);
}

void AudioOutput::Feed(void* self, unsigned char* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    auto* dst = reinterpret_cast<float*>(stream);
    size_t wanted = static_cast<size_t>(bytes) / (2 * sizeof(float));
    size_t capacity = out->ring_.size() / 2;
    size_t r = out->readFrame_.load(std::memory_order_relaxed);
    size_t w = out->writeFrame_.load(std::memory_order_acquire);
    size_t n = std::min(wanted, w - r);
    for (size_t i = 0; i < n; ++i) {
        size_t slot = (r + i) % capacity;
        dst[2 * i] = out->ring_[2 * slot];
        dst[2 * i + 1] = out->ring_[2 * slot + 1];
    }
    // An underrun plays silence rather than old frames.
    std::memset(dst + 2 * n, 0, (wanted - n) * 2 * sizeof(float));
    out->readFrame_.store(r + n, std::memory_order_release);
}

}  // namespace eng
