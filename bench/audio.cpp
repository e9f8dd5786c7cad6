// Cost of the audio pass: 64 voices mixed at 48 kHz, half of them placed in 3D, some pitched, one
// snapshot filtering their bus, in 1/60 s frames. "core_pct" is the share of one core that mixing
// in real time would take (the goal is under 5).
#include "engine/audio/Audio.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace {

// Writes a 16-bit stereo PCM WAV with the same sine on both channels. The header comes first, so
// every size is worked out from the frame count: 2 s at 48000 Hz is 96000 frames of 4 bytes,
// 384000 bytes of data. Numbers go out in the machine's own byte order, which matches the format
// on a little-endian host.
void WriteTone(const std::filesystem::path& file, float seconds, float frequency) {
    std::filesystem::create_directories(file.parent_path());
    const int rate = 48000;
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size leaves out the 8 bytes of the RIFF tag and this field: 4 for WAVE, 24 for the
    // format chunk and 8 for the data header make the 36.
    u32(36 + frames * 4);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(frames * 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        auto v = static_cast<std::int16_t>(8000.0 * std::sin(6.283185307 * frequency * i / rate));
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v));
    }
}

// Both events loop, so voices do not run out when the 2 s and 3 s tones end, however long the
// benchmark runs.
const char* kBank = R"({
  "buses": {"bus:/": {}, "bus:/SFX": {}, "bus:/MUSIC": {}},
  "snapshots": {"snapshot:/Pause": {"buses": {"bus:/SFX": {"volume": 0.5, "lowpass": 1200}}}},
  "events": {
    "event:/Bench/Flat": {"sounds": ["a.wav", "b.wav"], "loop": true, "bus": "bus:/MUSIC",
      "parameters": {"Speed": {"min": 0, "max": 1, "drives": "pitch", "curve": [[0, 1], [1, 1.5]]}}},
    "event:/Bench/Spot": {"sounds": ["a.wav", "b.wav"], "loop": true, "bus": "bus:/SFX", "3d": {"min": 1, "max": 30},
      "markers": [{"name": "m", "time": 500}]}
  }
})";

struct Scene {
    std::filesystem::path root;

    explicit Scene(eng::AudioOutputKind output) {
        eng::Log::SetConsole(false);
        root = std::filesystem::temp_directory_path() / ("zot-audio-bench-" + std::to_string(::getpid()));
        WriteTone(root / "audio" / "a.wav", 2.0f, 330.0f);
        WriteTone(root / "audio" / "b.wav", 3.0f, 523.0f);
        eng::AudioSettings settings;
        settings.output = output;
        settings.contentDir = root.string();
        settings.startupBanks = {};
        eng::Audio::Init(settings);
        eng::Audio::LoadBankFromText("Bench", kBank);
        for (int i = 0; i < 64; ++i) {
            // Odd voices take the 3D event and even ones the flat event, 32 of each. Voice 37 is a
            // Spot at x = -3, z = 2 with Speed 0.4.
            eng::AudioInstance v = eng::Audio::CreateInstance(i % 2 ? "event:/Bench/Spot" : "event:/Bench/Flat");
            v.Set3DAttributes({static_cast<float>(i % 16) - 8.0f, 0.0f, static_cast<float>(i / 16)});
            v.SetParameter("Speed", (i % 5) * 0.2f);
            v.SetMarkerCallback([](const std::string&) {});
            v.Start();
        }
        eng::Audio::CreateInstance("snapshot:/Pause").Start();
    }
    // Audio stops before its files are deleted; the error code keeps a failed delete from throwing
    // out of the destructor.
    ~Scene() {
        eng::Audio::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

// The scene is built before the clock starts, so writing the tones and starting the voices is not
// timed.
void Run(benchmark::State& state, eng::AudioOutputKind output) {
    Scene scene(output);
    const float dt = 1.0f / 60.0f;
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        eng::Audio::Update(dt);
        // Emptied every frame, so a recording does not pile up over the iterations; its cost is
        // part of the time.
        eng::Audio::ClearRecording();
    }
    double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // Seconds of sound the updates stand for: 600 iterations are 10 s, and 0.3 s spent on them
    // gives a core_pct of 3.
    double mixed = static_cast<double>(state.iterations()) * dt;
    state.counters["voices"] = eng::Audio::PlayingVoiceCount();
    state.counters["core_pct"] = mixed > 0 ? 100.0 * spent / mixed : 0.0;
}

void BM_Mix64Voices48k(benchmark::State& state) { Run(state, eng::AudioOutputKind::Recording); }
void BM_Keep64VoicesNullOutput(benchmark::State& state) { Run(state, eng::AudioOutputKind::Null); }

}  // namespace

BENCHMARK(BM_Mix64Voices48k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keep64VoicesNullOutput)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
