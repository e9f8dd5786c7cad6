// Decoding sound files into mixer-ready clips, and the generated test tone.
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

namespace eng {

std::shared_ptr<AudioClip> AudioClip::Sine(float frequencyHz, float seconds, float amplitude, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = sampleRate;
    // Rounds to the nearest frame: 0.01 s at 48000 Hz gives 480.5, cut to 480. Zero or negative
    // seconds give an empty clip.
    size_t frames = seconds > 0 ? static_cast<size_t>(seconds * sampleRate + 0.5f) : 0;
    clip->samples.resize(frames * 2);
    // Radians per frame, about 0.0576 for 440 Hz at 48000. Each phase is this times the frame
    // index, in double, so rounding does not pile up over a long tone.
    const double step = 2.0 * 3.14159265358979323846 * frequencyHz / sampleRate;
    for (size_t i = 0; i < frames; ++i) {
        float v = amplitude * static_cast<float>(std::sin(step * static_cast<double>(i)));
        clip->samples[2 * i] = v;
        clip->samples[2 * i + 1] = v;
    }
    return clip;
}

namespace {

std::shared_ptr<AudioClip> Convert(const Uint8* data, Uint32 length, SDL_AudioFormat format, int channels, int rate,
                                   int targetRate) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, 2, targetRate);
    if (!stream) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = targetRate;
    // The flush pushes out the tail the resampler holds back for more input; without it the end of
    // the sound would not be counted as available.
    if (SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        int available = SDL_AudioStreamAvailable(stream);
        // SDL counts bytes here: 3840 bytes are 960 floats, or 480 stereo frames.
        clip->samples.resize(static_cast<size_t>(available) / sizeof(float));
        int got = SDL_AudioStreamGet(stream, clip->samples.data(), available);
        clip->samples.resize(got > 0 ? static_cast<size_t>(got) / sizeof(float) : 0);
    }
    SDL_FreeAudioStream(stream);
    // Clears the lowest bit so that every left sample has its right one: 961 floats become 960.
    clip->samples.resize(clip->samples.size() & ~size_t(1));
    return clip;
}

}  // namespace

std::shared_ptr<AudioClip> DecodeAudioFile(const std::string& path, int sampleRate, bool useMixer,
                                           std::string& problem) {
    // Cleared first, so a null result with no text means the file did not open, and one with text
    // means it opened but failed later.
    problem.clear();
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;  // a missing sound is silent: the caller decides whether to say so
    if (useMixer) {
        // The 1 hands rw over to the mixer, which closes it even when decoding fails, so it must
        // not be closed here.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
        if (!chunk) {
            problem = std::string("cannot decode ") + path + ": " + Mix_GetError();
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        clip->sampleRate = sampleRate;
        // The mixer was opened as float stereo at our rate, so its chunks are already our frames.
        clip->samples.resize(chunk->alen / sizeof(float) & ~size_t(1));
        std::memcpy(clip->samples.data(), chunk->abuf, clip->samples.size() * sizeof(float));
        Mix_FreeChunk(chunk);
        return clip;
    }
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &length)) {
        problem = std::string("cannot decode ") + path + " (only WAV without the mixer): " + SDL_GetError();
        return nullptr;
    }
    auto clip = Convert(buffer, length, wav.format, wav.channels, wav.freq, sampleRate);
    // The clip holds its own converted samples, so the WAV buffer is freed whether or not the
    // conversion worked.
    SDL_FreeWAV(buffer);
    if (!clip) problem = std::string("cannot convert ") + path + ": " + SDL_GetError();
    return clip;
}

}  // namespace eng
