// A throw-away content folder with a bank and tiny generated WAV files, the audio layer opened on the
// recording output over it, and helpers to read what was mixed.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace eng::test {

// Mono 16-bit PCM sine: the smallest file SDL reads without any decoder library.
inline void WriteSineWav(const std::filesystem::path& file, float seconds, float frequency = 440.0f,
                         float amplitude = 0.5f, int rate = 48000) {
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate + 0.5f);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double v = amplitude * std::sin(2.0 * 3.14159265358979 * frequency * i / rate);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0))));
    }
}

class AudioTest : public ::testing::Test {
protected:
    std::filesystem::path root;
    std::vector<std::string> logLines;
    Log::Token logToken = 0;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / ("zot-audio-" + std::string(info->test_suite_name()) + "-" +
                                                         info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "audio" / "banks");
        WriteSineWav(root / "audio" / "tone.wav", 1.0f);
        WriteSineWav(root / "audio" / "short.wav", 0.1f);
        WriteSineWav(root / "audio" / "line.wav", 0.3f);
        WriteSineWav(root / "audio" / "vo" / "eng" / "npc_hello.wav", 0.2f);
        WriteSineWav(root / "outside.wav", 0.2f);
        logToken =
            Log::Subscribe([this](const std::string& m, const std::string&, LogType) { logLines.push_back(m); }, true);
        Log::SetConsole(false);
    }

    void TearDown() override {
        Audio::Shutdown();
        Log::Unsubscribe(logToken);
        Log::SetConsole(true);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void WriteBank(const std::string& name, const std::string& json) {
        std::ofstream(root / "audio" / "banks" / (name + ".json")) << json;
    }

    // Opens the layer on the given output with "Test" as the only startup bank.
    void Open(const std::string& bankJson, AudioOutputKind output = AudioOutputKind::Recording, int maxVoices = 64) {
        WriteBank("Test", bankJson);
        AudioSettings settings;
        settings.output = output;
        settings.contentDir = root.string();
        settings.startupBanks = {"Test"};
        settings.maxVoices = maxVoices;
        ASSERT_TRUE(Audio::Init(settings));
        ASSERT_TRUE(Audio::IsBankLoaded("Test"));
    }

    // Frames of 10 ms: 480 frames at 48 kHz, no fractions carried.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Audio::Update(0.01f);
    }

    // Root mean square of the last `frames` frames of the recording, both channels.
    static float TailRms(size_t frames) {
        const auto& s = Audio::RecordedSamples();
        size_t n = std::min(s.size(), frames * 2);
        if (n == 0) return 0.0f;
        double sum = 0.0;
        for (size_t i = s.size() - n; i < s.size(); ++i) sum += double(s[i]) * s[i];
        return static_cast<float>(std::sqrt(sum / n));
    }

    static const AudioVoiceGain* GainOf(const AudioInstance& i) {
        for (const auto& g : Audio::LastVoiceGains())
            if (g.instance == i) return &g;
        return nullptr;
    }

    int LogsContaining(const std::string& text) const {
        int n = 0;
        for (const auto& l : logLines) n += l.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace eng::test
