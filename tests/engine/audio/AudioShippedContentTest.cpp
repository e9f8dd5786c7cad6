// The bank files we ship load cleanly and answer for the paths the game names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace eng::test {
namespace {

TEST(AudioShippedContent, MasterAndVoiceBanksLoadWithoutComplaint) {
    std::vector<std::string> complaints;
    Log::SetConsole(false);
    auto token = Log::Subscribe(
        [&](const std::string& m, const std::string&, LogType t) {
            if (t != LogType::Log) complaints.push_back(m);
        },
        true);
    AudioSettings settings;
    settings.output = AudioOutputKind::Null;
    ASSERT_TRUE(Audio::Init(settings));
    EXPECT_TRUE(Audio::IsBankLoaded("Master"));
    for (const char* path : {"event:/UI/Pause Off", "event:/UI/PauseOn", "event:/ENEMIES/GENERAL GUYS/GRUNT/EnemyGrunt",
                             "event:/Veichles/Motorbike/Engine _Off", "event:/Voice/Orvanel_VOX",
                             "event:/MUSIC/DuneBuggy_LOOP", "snapshot:/Pause", "snapshot:/Slowmotion"})
        EXPECT_TRUE(Audio::HasEvent(path)) << path;
    for (const char* vca : {"vca:/MUSIC", "vca:/SFX", "vca:/VO"}) EXPECT_TRUE(Audio::GetVCA(vca).IsValid()) << vca;
    EXPECT_TRUE(Audio::GetBus("bus:/").IsValid());
    EXPECT_TRUE(Audio::GetEvent("event:/VEHICLE/Motorbike/MotoEngine").HasParameter("Speed"));

    // The voice-language switch: every dialogue bank in every language exists.
    for (const char* base : {"LVL01_Village", "LVL05_Chinatown", "LVL10_Cuba", "Generic_Dialogue"})
        for (const char* lang : {"_ENG", "_ITA", "_DEU", "_ESP"}) {
            std::string bank = std::string(base) + lang;
            EXPECT_TRUE(Audio::LoadBank(bank, false)) << bank;
            Audio::UnloadBank(bank);
        }

    // With no sound files at all the game still runs: a music loop keeps time, a one-shot ends.
    AudioInstance music = Audio::CreateInstance("event:/MUSIC/DuneBuggy_LOOP");
    music.Start();
    Audio::PlayOneShot("event:/UI/Confirm");
    Audio::Update(0.1f);
    EXPECT_EQ(music.GetPlaybackState(), AudioPlaybackState::Playing);
    EXPECT_EQ(Audio::InstanceCount(), 1);
    Audio::Shutdown();
    Log::Unsubscribe(token);
    Log::SetConsole(true);
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

}  // namespace
}  // namespace eng::test
