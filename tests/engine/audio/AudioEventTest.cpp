// Events and instances heard through the recording output: parameters, fades, pause, markers,
// one-shots, 3D placement, voice stealing, sections and the null output's clock.
#include <string>
#include <vector>

#include "AudioFixture.h"

namespace eng::test {
namespace {

// Plays events from a small bank and checks what comes out: voice gains, recorded loudness,
// timeline positions, markers and instance lifetimes. A Step moves time on by one 10 ms frame, 480
// recorded samples, so expected values follow from the bank's numbers and the count of steps.
// State that a call changes at once is read straight after it, while gains and positions are read
// after a Step. The AudioEvents tests share one setup; the AudioVoices tests open the bank
// themselves with another output or a smaller voice pool.
constexpr float kSineRms = 0.35355f;  // the fixture's tone: amplitude 0.5

// The numbers here are what the tests calculate with. Loop's markers are listed out of time order
// on purpose, and its default parameters leave it unchanged: Intensity 1 gives gain 1, Speed 1
// lies half-way from 0.5 to 1.5 and gives pitch 1.
const char* kBank = R"({
  "buses": {"bus:/": {}, "bus:/SFX": {}, "bus:/SFX/UI": {}, "bus:/MUSIC": {}},
  "vcas": {"vca:/SFX": {"buses": ["bus:/SFX"]}, "vca:/MUSIC": {"buses": ["bus:/MUSIC"]}},
  "globalParameters": {"Mute": {"min": 0, "max": 1}, "Boss": {"min": 0, "max": 2}},
  "snapshots": {"snapshot:/Pause": {"fadeIn": 100, "fadeOut": 200,
                "buses": {"bus:/SFX": {"volume": 0.25, "lowpass": 800}}}},
  "events": {
    "event:/Test/Loop": {"sounds": ["tone.wav"], "loop": true, "bus": "bus:/SFX", "fadeOut": 200,
      "parameters": {
        "Intensity": {"min": 0, "max": 1, "default": 1, "drives": "volume", "curve": [[0, 0], [1, 1]]},
        "Speed": {"min": 0, "max": 2, "default": 1, "drives": "pitch", "curve": [[0, 0.5], [2, 1.5]]}},
      "markers": [{"name": "b", "time": 250}, {"name": "a", "time": 100}, {"name": "c", "time": 260}]},
    "event:/Test/Short": {"sounds": ["short.wav"], "bus": "bus:/SFX/UI"},
    "event:/Test/ShortSpot": {"sounds": ["short.wav"], "3d": {"min": 2, "max": 12}},
    "event:/Test/Music": {"sounds": ["tone.wav"], "loop": true, "bus": "bus:/MUSIC",
      "parameters": {"Mute": {"min": 0, "max": 1, "global": true, "drives": "volume", "curve": [[0, 1], [1, 0]]}}},
    "event:/Test/Spot": {"sounds": ["tone.wav"], "loop": true, "bus": "bus:/SFX", "3d": {"min": 2, "max": 12}},
    "event:/Test/Surface": {"sounds": ["short.wav", "line.wav", "tone.wav"],
      "parameters": {"Surface": {"min": 0, "max": 2, "drives": "sound"}}},
    "event:/Test/Stages": {"sounds": ["tone.wav"], "loop": true,
      "sections": [{"start": 0, "end": 200}, {"start": 200, "end": 400}, {"start": 400, "end": 600}],
      "parameters": {"Stage": {"min": 0, "max": 2, "drives": "section"}}}
  }
})";

class AudioEvents : public AudioTest {
protected:
    // Opens the bank with the fixture's default output and pool size; tests that need others use
    // AudioVoices.
    void SetUp() override {
        AudioTest::SetUp();
        Open(kBank);
    }
};

TEST_F(AudioEvents, ParametersReachTheMixClampedAndUnknownNamesIgnored) {
    EventDescription d = Audio::GetEvent("event:/Test/Loop");
    ASSERT_TRUE(d.IsValid());
    EXPECT_TRUE(d.HasParameter("Intensity"));
    EXPECT_FALSE(d.HasParameter("intensity"));  // names are exact
    AudioInstance i = d.CreateInstance();
    EXPECT_EQ(i.GetPlaybackState(), AudioPlaybackState::Stopped);
    i.Start();
    // Start alone only reaches Starting; the first Step turns it into Playing.
    EXPECT_EQ(i.GetPlaybackState(), AudioPlaybackState::Starting);
    Step();
    EXPECT_EQ(i.GetPlaybackState(), AudioPlaybackState::Playing);
    ASSERT_NE(GainOf(i), nullptr);
    EXPECT_NEAR(GainOf(i)->left, 1.0f, 1e-4f);
    // A sine of amplitude 0.5 has an RMS of 0.5 / √2, about 0.3536, so full gain leaves the tone
    // as it is.
    EXPECT_NEAR(TailRms(480), kSineRms, 0.01f);

    i.SetParameter("Intensity", 0.25f);
    // Two steps but only the last block measured, so the block in which the gain changes is not
    // part of the reading.
    Step(2);
    EXPECT_NEAR(GainOf(i)->left, 0.25f, 1e-4f);
    EXPECT_NEAR(TailRms(480), kSineRms * 0.25f, 0.005f);

    i.SetParameter("Intensity", 7.0f);
    // The clamped value is what is stored and read back, not the 7 that was given.
    EXPECT_FLOAT_EQ(i.GetParameter("Intensity"), 1.0f);
    // Setting by id goes through the same clamp as setting by name: -3 becomes 0.
    i.SetParameter(d.GetParameterId("Intensity"), -3.0f);
    EXPECT_FLOAT_EQ(i.GetParameter("Intensity"), 0.0f);
    // An unknown parameter is neither kept nor logged on an event that does exist.
    size_t logsBefore = logLines.size();
    i.SetParameter("Nope", 3.0f);
    EXPECT_FLOAT_EQ(i.GetParameter("Nope"), 0.0f);
    EXPECT_EQ(logLines.size(), logsBefore);
    Step();
    EXPECT_NEAR(GainOf(i)->left, 0.0f, 1e-6f);

    // Pitch drives the timeline too: 1.5x plays 15 ms of it per 10 ms frame.
    i.SetParameter("Intensity", 1.0f);
    // The top of the Speed range, where the curve gives pitch 1.5.
    i.SetParameter("Speed", 2.0f);
    // One step lets the new pitch take hold before the starting position is read.
    Step();
    int before = i.GetTimelinePosition();
    Step(2);
    EXPECT_NEAR(GainOf(i)->pitch, 1.5f, 1e-4f);
    // Two frames of 10 ms at 1.5 are 30 ms; the tolerance of 1 allows for whole milliseconds.
    EXPECT_NEAR(i.GetTimelinePosition() - before, 30, 1);

    // A parameter read from a global: the music's "Mute".
    AudioInstance music = Audio::CreateInstance("event:/Test/Music");
    music.Start();
    Step();
    EXPECT_NEAR(GainOf(music)->left, 1.0f, 1e-4f);
    // Clamped to the declared maximum of 1. The instance reads the same value at once, and as its
    // curve falls from 1 to 0, the gain follows on the next step.
    Audio::SetGlobalParameter("Mute", 5.0f);
    EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Mute"), 1.0f);
    EXPECT_FLOAT_EQ(music.GetParameter("Mute"), 1.0f);
    Step();
    EXPECT_NEAR(GainOf(music)->left, 0.0f, 1e-6f);
    Audio::SetGlobalParameter("Orde", 3.0f);  // undeclared globals are kept as given
    EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Orde"), 3.0f);
}

TEST_F(AudioEvents, SoundChosenByParameterValue) {
    struct Case {
        float surface;
        int lengthMs;
    };
    // The value picks the sound by index: 0 is short.wav with 100 ms, 1 line.wav with 300, 2
    // tone.wav with 1000. The 9 is clamped to 2 and so gives the last sound too.
    for (Case c : {Case{0, 100}, Case{1, 300}, Case{2, 1000}, Case{9, 1000}}) {
        AudioInstance i = Audio::CreateInstance("event:/Test/Surface");
        i.SetParameter("Surface", c.surface);
        // The parameter is set before Start, and the length read right after it is that of the
        // chosen sound.
        i.Start();
        EXPECT_EQ(i.length(), c.lengthMs) << "Surface " << c.surface;
        i.Stop(AudioStopMode::Immediate);
        i.Release();
    }
}

TEST_F(AudioEvents, FadeOutStopLastsItsFadeAndReleasedInstanceStaysValidUntilItEnds) {
    AudioInstance i = Audio::CreateInstance("event:/Test/Loop");
    int stopped = 0;
    i.OnStopped([&] { ++stopped; });
    i.Start();
    Step();
    // Released while playing: the handle must live on through the whole fade, or the stop below
    // would have nothing to act on.
    i.Release();
    EXPECT_TRUE(i.IsValid());
    i.Stop(AudioStopMode::AllowFadeout);
    EXPECT_EQ(i.GetPlaybackState(), AudioPlaybackState::Stopping);
    // 50 ms into the 200 ms fade; the next ten steps bring it to 150 ms, quieter but not yet
    // silent.
    Step(5);
    float early = TailRms(480);
    Step(10);
    float late = TailRms(480);
    EXPECT_GT(early, late);
    EXPECT_GT(late, 0.0f);
    Step(4);  // 190 ms of a 200 ms fade
    EXPECT_TRUE(i.IsValid());
    EXPECT_EQ(i.GetPlaybackState(), AudioPlaybackState::Stopping);
    EXPECT_EQ(stopped, 0);
    // The twentieth step completes the 200 ms: the callback fires once and the released instance
    // goes away.
    Step();
    EXPECT_FALSE(i.IsValid());
    EXPECT_EQ(stopped, 1);
    // One more step, so that the block measured lies wholly after the fade.
    Step();
    EXPECT_EQ(TailRms(480), 0.0f);

    // Immediate cuts at once, and a stopped, unreleased instance can start again.
    AudioInstance j = Audio::CreateInstance("event:/Test/Loop");
    j.Start();
    Step();
    j.Stop(AudioStopMode::Immediate);
    EXPECT_EQ(j.GetPlaybackState(), AudioPlaybackState::Stopped);
    Step();
    EXPECT_EQ(TailRms(480), 0.0f);
    EXPECT_TRUE(j.IsValid());
    j.Start();
    Step();
    EXPECT_EQ(j.GetPlaybackState(), AudioPlaybackState::Playing);
    // 10 rather than 20: a restart begins at the start of the timeline, not where the stop cut it.
    EXPECT_EQ(j.GetTimelinePosition(), 10);
}

TEST_F(AudioEvents, SnapshotLowersItsBusWithFadesAndRestoresIt) {
    // One event on the bus the snapshot changes and one on another bus, to show that the effect
    // stays where it belongs.
    AudioInstance sfx = Audio::CreateInstance("event:/Test/Loop");
    AudioInstance music = Audio::CreateInstance("event:/Test/Music");
    sfx.Start();
    music.Start();
    Step();
    AudioInstance pause = Audio::CreateInstance("snapshot:/Pause");
    ASSERT_TRUE(pause.IsValid());
    EXPECT_TRUE(pause.GetDescription().isSnapshot());
    pause.Start();
    Step(5);  // half-way into the fade-in
    float half = GainOf(sfx)->left;
    // A straight fade from 1 to 0.25 would be at 0.625 here; the wide bounds leave the shape of
    // the fade open.
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.9f);
    // 120 ms in all, past the 100 ms fade-in, so volume and low-pass are at their full snapshot
    // values.
    Step(7);
    EXPECT_NEAR(GainOf(sfx)->left, 0.25f, 1e-3f);
    EXPECT_NEAR(GainOf(sfx)->lowpassHz, 800.0f, 1.0f);
    EXPECT_NEAR(GainOf(music)->left, 1.0f, 1e-4f);  // other buses untouched
    EXPECT_EQ(GainOf(music)->lowpassHz, 0.0f);

    pause.Stop(AudioStopMode::AllowFadeout);
    EXPECT_EQ(pause.GetPlaybackState(), AudioPlaybackState::Stopping);
    // 100 ms into the 200 ms fade-out; twelve more steps go past its end.
    Step(10);
    float mid = GainOf(sfx)->left;
    EXPECT_GT(mid, 0.3f);
    EXPECT_LT(mid, 0.9f);
    Step(12);
    EXPECT_EQ(pause.GetPlaybackState(), AudioPlaybackState::Stopped);
    EXPECT_NEAR(GainOf(sfx)->left, 1.0f, 1e-4f);
    // 0 stands for no low-pass, the same value the untouched music bus shows above.
    EXPECT_EQ(GainOf(sfx)->lowpassHz, 0.0f);

    // Stopped at once (the pause object destroyed): the bus is back in the next block.
    pause.Start();
    // 150 ms, long enough for the fade-in to be complete, so the jump back starts from the lowered
    // volume.
    Step(15);
    pause.Stop(AudioStopMode::Immediate);
    Step(2);
    EXPECT_NEAR(GainOf(sfx)->left, 1.0f, 1e-4f);
}

TEST_F(AudioEvents, BusAndInstancePauseHoldPositionAndMarkersKeepTheirOrder) {
    AudioInstance i = Audio::CreateInstance("event:/Test/Loop");
    std::vector<std::string> markers;
    i.SetMarkerCallback([&](const std::string& m) { markers.push_back(m); });
    i.Start();
    Step(5);
    EXPECT_EQ(i.GetTimelinePosition(), 50);

    AudioBus sfx = Audio::GetBus("bus:/SFX");
    ASSERT_TRUE(sfx.IsValid());
    // The pause belongs to the bus: the instance still reports Playing, but its position and its
    // sound stand still.
    sfx.SetPaused(true);
    Step(20);
    EXPECT_EQ(i.GetTimelinePosition(), 50);
    EXPECT_EQ(i.GetPlaybackState(), AudioPlaybackState::Playing);
    EXPECT_EQ(TailRms(480 * 20), 0.0f);
    EXPECT_TRUE(markers.empty());
    sfx.SetPaused(false);

    // The same hold through the instance's own pause, after the bus has been let go.
    i.SetPaused(true);
    EXPECT_TRUE(i.GetPaused());
    Step(20);
    EXPECT_EQ(i.GetTimelinePosition(), 50);
    i.SetPaused(false);

    // 60 ms on from 50 is 110, just past marker a at 100.
    Step(6);
    EXPECT_EQ(markers, (std::vector<std::string>{"a"}));
    // Several markers passed in one long frame arrive in timeline order, in that frame.
    Audio::Update(0.3f);
    // The frame runs from 110 to 410 ms and so passes b at 250 and c at 260.
    EXPECT_EQ(markers, (std::vector<std::string>{"a", "b", "c"}));
    // The loop wraps and the markers come round again.
    Audio::Update(1.0f);
    // One second on from 410 wraps the 1000 ms tone and returns to 410, passing each marker once
    // more.
    EXPECT_EQ(markers, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
    EXPECT_NEAR(i.GetTimelinePosition(), 410, 1);
}

TEST_F(AudioEvents, OneShotsReleaseThemselvesAndFollowTheirPosition) {
    Audio::PlayOneShot("event:/Test/Short", Vec3{});
    // The one-shot hands back no handle, so the instance count is the way to see whether it still
    // lives.
    EXPECT_EQ(Audio::InstanceCount(), 1);
    Step(9);
    EXPECT_EQ(Audio::InstanceCount(), 1);
    EXPECT_GT(TailRms(480), 0.1f);
    Step();  // 100 ms: the sound is over
    EXPECT_EQ(Audio::InstanceCount(), 0);
    Audio::PlayOneShot("", Vec3{});
    EXPECT_EQ(Audio::InstanceCount(), 0);

    Vec3 where{7, 0, 0};
    bool alive = true;
    // The callback writes the current position and returns whether its object still exists. It
    // captures by reference, so changing where or alive below changes what the next frame hears.
    Audio::PlayOneShot("event:/Test/ShortSpot", [&](Vec3& p, Vec3&) {
        if (alive) p = where;
        return alive;
    });
    Step();
    ASSERT_EQ(Audio::LastVoiceGains().size(), 1u);
    // 7 units to the right, between 2 and 12: half the gain, all of it on the right.
    EXPECT_NEAR(Audio::LastVoiceGains()[0].left, 0.0f, 1e-4f);
    EXPECT_NEAR(Audio::LastVoiceGains()[0].right, 0.5f, 1e-4f);
    where = {-4.5f, 0, 0};
    // 4.5 units to the left: (12 - 4.5) / (12 - 2) = 0.75, now all on the left side.
    Step();
    EXPECT_NEAR(Audio::LastVoiceGains()[0].left, 0.75f, 1e-4f);
    EXPECT_NEAR(Audio::LastVoiceGains()[0].right, 0.0f, 1e-4f);
    alive = false;  // the object is gone: the sound stays where it was last heard
    where = {100, 0, 0};
    // The callback no longer writes a position, so the move to 100, which would be out of range,
    // has no effect.
    Step();
    EXPECT_NEAR(Audio::LastVoiceGains()[0].left, 0.75f, 1e-4f);
    // Together with the three steps before, this is past the sound's 100 ms, and the one-shot is
    // gone.
    Step(10);
    EXPECT_EQ(Audio::InstanceCount(), 0);
}

TEST_F(AudioEvents, ListenerSpaceAttenuationAndMinMaxOverride) {
    AudioInstance i = Audio::CreateInstance("event:/Test/Spot");
    i.Set3DAttributes({10, 0, 30});
    Audio::SetListener({10, 0, 20});  // 10 in front: no pan, 0.2 of the gain
    i.Start();
    Step();
    EXPECT_NEAR(GainOf(i)->left, 0.2f, 1e-4f);
    EXPECT_NEAR(GainOf(i)->right, 0.2f, 1e-4f);
    // Takes effect while the sound plays: at 10 units in a range of 0 to 40 the gain is (40 - 10)
    // / 40 = 0.75.
    i.SetMinMaxDistance(0, 40);
    Step();
    EXPECT_NEAR(GainOf(i)->left, 0.75f, 1e-4f);
    // Turned to face +x, the sound is on the listener's left.
    Audio::SetListener({10, 0, 20}, Vec3::right());
    Step();
    EXPECT_NEAR(GainOf(i)->left, 0.75f, 1e-4f);
    EXPECT_NEAR(GainOf(i)->right, 0.0f, 1e-4f);
    // 50 units away, beyond the new maximum of 40, so nothing is left of it.
    i.Set3DAttributes({10, 0, 70});
    Step();
    EXPECT_EQ(GainOf(i)->left, 0.0f);
}

TEST_F(AudioEvents, BusStopAllVolumesMuteAndVcas) {
    AudioInstance sfx = Audio::CreateInstance("event:/Test/Loop");
    AudioInstance spot = Audio::CreateInstance("event:/Test/Spot");
    AudioInstance music = Audio::CreateInstance("event:/Test/Music");
    for (auto* i : {&sfx, &spot, &music}) i->Start();
    Step();

    AudioVca vca = Audio::GetVCA("vca:/SFX");
    ASSERT_TRUE(vca.IsValid());
    // A VCA volume is capped at 10.
    vca.SetVolume(20.0f);
    EXPECT_FLOAT_EQ(vca.GetVolume(), 10.0f);
    vca.SetVolume(2.0f);
    Audio::GetBus("bus:/SFX").SetVolume(0.25f);
    Step();
    // VCA and bus volumes multiply: 2 times 0.25 is 0.5. The music has neither on its path and
    // stays at 1.
    EXPECT_NEAR(GainOf(sfx)->left, 0.5f, 1e-4f);
    EXPECT_NEAR(GainOf(music)->left, 1.0f, 1e-4f);
    // Muting the root bus silences the music on its child bus.
    Audio::GetBus("bus:/").SetMute(true);
    Step();
    EXPECT_EQ(GainOf(music)->left, 0.0f);
    Audio::GetBus("bus:/").SetMute(false);
    vca.SetMute(true);
    Step();
    EXPECT_EQ(GainOf(sfx)->left, 0.0f);
    vca.SetMute(false);
    vca.SetPaused(true);  // holds what plays on its buses, nothing else
    // Both positions are read after the pause and before any step, so the three steps below count
    // in full: 30 ms for the music, none for the held sound.
    int held = sfx.GetTimelinePosition();
    int moving = music.GetTimelinePosition();
    Step(3);
    EXPECT_EQ(sfx.GetTimelinePosition(), held);
    EXPECT_EQ(music.GetTimelinePosition(), moving + 30);
    vca.SetPaused(false);

    // Stops both events that play on this bus and leaves the music alone; the same call on the
    // root bus then reaches the music below it.
    Audio::GetBus("bus:/SFX").StopAllEvents(AudioStopMode::Immediate);
    EXPECT_EQ(sfx.GetPlaybackState(), AudioPlaybackState::Stopped);
    EXPECT_EQ(spot.GetPlaybackState(), AudioPlaybackState::Stopped);
    EXPECT_EQ(music.GetPlaybackState(), AudioPlaybackState::Playing);
    Audio::GetBus("bus:/").StopAllEvents(AudioStopMode::Immediate);
    EXPECT_EQ(music.GetPlaybackState(), AudioPlaybackState::Stopped);

    AudioBus none = Audio::GetBus("bus:/Nope");
    EXPECT_FALSE(none.IsValid());
    // A handle to an unknown bus ignores the volume and reads 0.
    none.SetVolume(3.0f);
    EXPECT_EQ(none.GetVolume(), 0.0f);
    EXPECT_FALSE(Audio::GetVCA("vca:/Nope").IsValid());
}

TEST_F(AudioEvents, SectionParameterMovesOnAtTheEndOfTheCurrentSection) {
    AudioInstance i = Audio::CreateInstance("event:/Test/Stages");
    i.Start();
    Step(15);
    EXPECT_EQ(i.GetTimelinePosition(), 150);
    i.SetParameter("Stage", 2.0f);
    // 50 ms finish section 0, which ends at 200, and the other 50 run from 400 to 450; section 1
    // is jumped over.
    Step(10);  // reaches 200, goes on from 400
    EXPECT_EQ(i.GetTimelinePosition(), 450);
    // 200 ms is exactly one turn of the section from 400 to 600, so the position is 450 again.
    Step(20);  // section 2 loops on itself
    EXPECT_EQ(i.GetTimelinePosition(), 450);
}

// Has no setup of its own, because each test opens the bank with a different output kind or pool
// size.
class AudioVoices : public AudioTest {};

TEST_F(AudioVoices, LeastImportantVoiceIsStolenWhenThePoolIsFull) {
    // Room for two voices only, so the third start has to take one away.
    Open(kBank, AudioOutputKind::Recording, 2);
    AudioInstance a = Audio::CreateInstance("event:/Test/Loop");
    AudioInstance b = Audio::CreateInstance("event:/Test/Loop");
    AudioInstance c = Audio::CreateInstance("event:/Test/Loop");
    AudioInstance d = Audio::CreateInstance("event:/Test/Loop");
    a.Start();
    // The steps between the starts make a older than b, which decides between two voices of equal
    // priority.
    Step();
    b.Start();
    Step();
    // A lower number is more important: c at 0 takes a voice from the default priority, while d at
    // 200 ranks below the voices playing and stops at once itself.
    c.SetPriority(0);
    c.Start();
    EXPECT_EQ(a.GetPlaybackState(), AudioPlaybackState::Stopped);  // oldest of the least important
    EXPECT_NE(b.GetPlaybackState(), AudioPlaybackState::Stopped);
    d.SetPriority(200);
    d.Start();
    EXPECT_EQ(d.GetPlaybackState(), AudioPlaybackState::Stopped);
    EXPECT_NE(b.GetPlaybackState(), AudioPlaybackState::Stopped);
    // b and c are the two that remain.
    EXPECT_EQ(Audio::PlayingVoiceCount(), 2);
}

TEST_F(AudioVoices, NullOutputKeepsTimeWithoutMixing) {
    Open(kBank, AudioOutputKind::Null);
    AudioInstance i = Audio::CreateInstance("event:/Test/Loop");
    std::vector<std::string> markers;
    i.SetMarkerCallback([&](const std::string& m) { markers.push_back(m); });
    i.Start();
    // A single half-second frame moves the timeline by its full length and still passes all three
    // markers.
    Audio::Update(0.5f);
    EXPECT_EQ(i.GetTimelinePosition(), 500);
    EXPECT_EQ(markers.size(), 3u);
    Audio::PlayOneShot("event:/Test/Short");
    Audio::Update(0.2f);
    // 200 ms outlast the 100 ms one-shot, so the loop is the one instance left.
    EXPECT_EQ(Audio::InstanceCount(), 1);
    EXPECT_TRUE(Audio::RecordedSamples().empty());
}

TEST_F(AudioVoices, SoundCardOutputRunsOnTheDummyDriver) {
    Open(kBank, AudioOutputKind::Device);
    // If another output was opened instead, the last log line is shown with the failure.
    EXPECT_EQ(Audio::outputKind(), AudioOutputKind::Device) << (logLines.empty() ? "" : logLines.back());
    AudioInstance i = Audio::CreateInstance("event:/Test/Loop");
    i.Start();
    for (int f = 0; f < 5; ++f) Audio::Update(1.0f / 60.0f);
    EXPECT_EQ(i.GetPlaybackState(), AudioPlaybackState::Playing);
    // Five frames are about 83 ms, but with a real output only some progress is required, not an
    // exact position.
    EXPECT_GT(i.GetTimelinePosition(), 0);
}

}  // namespace
}  // namespace eng::test
