// The song position an instance reports and the timed marker notifications: the position follows what
// the output played, not how many frames ran, and each marker tells where it stands on the timeline
// however late the frame that passed it came.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AudioFixture.h"

namespace eng::test {
namespace {

const char* kSongBank = R"({
  "buses": {"bus:/MUSIC": {}},
  "events": {
    "event:/Test/Song": {"bus": "bus:/MUSIC", "length": 10000,
                         "markers": [{"name": "1", "time": 500}, {"name": "2", "time": 1000},
                                     {"name": "3", "time": 1500}, {"name": "end", "time": 2000}]}
  }
})";

using AudioSongPosition = AudioTest;

TEST_F(AudioSongPosition, UnevenFramesKeepThePositionOnTheSumOfTheirTimesAndMarkersOnTheirPlaces) {
    Open(kSongBank, AudioOutputKind::Null);
    AudioInstance song = Audio::CreateInstance("event:/Test/Song");
    std::vector<std::pair<std::string, double>> heard;
    std::vector<std::string> plain;
    song.SetTimedMarkerCallback([&](const std::string& m, double at) { heard.emplace_back(m, at); });
    song.SetMarkerCallback([&](const std::string& m) { plain.push_back(m); });
    song.Start();
    EXPECT_DOUBLE_EQ(song.GetSongPosition(), 0.0);

    // A quick frame, a hitch that passes two markers at once, then ordinary ones.
    const float frames[] = {0.01f, 0.2f, 0.9f, 0.016f, 0.033f, 0.3f, 0.05f};
    double sum = 0.0;
    for (float dt : frames) {
        Audio::Update(dt);
        sum += dt;
        EXPECT_NEAR(song.GetSongPosition(), sum, 1.0 / 48000.0 + 1e-6) << sum;
    }
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, "1");
    EXPECT_DOUBLE_EQ(heard[0].second, 0.5);
    EXPECT_EQ(heard[1].first, "2");
    EXPECT_DOUBLE_EQ(heard[1].second, 1.0);
    EXPECT_DOUBLE_EQ(heard[2].second, 1.5);
    EXPECT_EQ(plain, (std::vector<std::string>{"1", "2", "3"}));  // the plain form still hears them

    // Paused, the song stands whatever the frames claim.
    song.SetPaused(true);
    const double held = song.GetSongPosition();
    for (int i = 0; i < 10; ++i) Audio::Update(0.25f);
    EXPECT_DOUBLE_EQ(song.GetSongPosition(), held);
    song.SetPaused(false);
    Audio::Update(0.5f);
    EXPECT_NEAR(song.GetSongPosition(), held + 0.5, 1e-4);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[3].first, "end");
    EXPECT_DOUBLE_EQ(heard[3].second, 2.0);
}

TEST_F(AudioSongPosition, OnTheSoundCardThePositionFollowsWhatWasPlayedNotTheFramesClaimed) {
    Open(kSongBank, AudioOutputKind::Device);
    ASSERT_EQ(Audio::outputKind(), AudioOutputKind::Device) << (logLines.empty() ? "" : logLines.back());
    AudioInstance song = Audio::CreateInstance("event:/Test/Song");
    song.Start();
    // Twenty frames that each claim a quarter of a second, run as fast as the machine goes: five seconds
    // of frame time, a few milliseconds of sound played. The card's queue holds half a second at most,
    // so whatever was mixed ahead is not yet heard.
    for (int i = 0; i < 20; ++i) Audio::Update(0.25f);
    const double position = song.GetSongPosition();
    EXPECT_LT(position, 2.5);
    EXPECT_LE(position * 1000.0, song.GetTimelinePosition() + 1.0);
    EXPECT_GE(position, 0.0);
}

}  // namespace
}  // namespace eng::test
