// What the content can get wrong and what the game may ask for that is not there: unknown paths,
// missing or escaping sound files, programmer-sound keys, banks and their dialogue tables.
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/AudioTable.h"

namespace eng::test {
namespace {

// Feeds the audio system requests and bank entries that are wrong or absent, and checks that they
// end in silence, a log line and handles that still answer. The fixture opens this bank before
// each of its tests, which start instances, advance time with Step and then read playback state,
// recorded loudness and collected log lines. Some tests write further banks, or open and shut down
// the system again, to check what survives. The last two tests call the path check and the bank
// parser directly, with no fixture.
const char* kBank = R"({
  "buses": {"bus:/": {}, "bus:/VO": {}},
  "events": {
    "event:/Voice/NPCs_VOX": {"programmer": true, "bus": "bus:/VO"},
    "event:/Test/Missing": {"sounds": ["nothere.wav"]},
    "event:/Test/Escape": {"sounds": ["../outside.wav"], "loop": true},
    "event:/UI/Pause Off": {"id": "{01234567-89ab-cdef-0123-456789abcdef}", "sounds": ["short.wav"]}
  },
  "dialogue": {"NPCs/Hello": "vo/eng/npc_hello.wav", "NPCs/Out": "../../outside.wav"}
})";

class AudioContent : public AudioTest {
protected:
    // Each test starts with kBank already open; a test that needs another state loads more banks,
    // reopens or shuts down itself.
    void SetUp() override {
        AudioTest::SetUp();
        Open(kBank);
    }
};

TEST_F(AudioContent, UnknownPathIsSilentLogsOnceAndItsInstanceStillAnswers) {
    EventDescription d = Audio::GetEvent("event:/Nope/Thing");
    EXPECT_FALSE(d.IsValid());
    EXPECT_FALSE(d.HasParameter("Target"));
    EXPECT_EQ(d.length(), 0);
    // The description is invalid, yet the instance made from it is valid and keeps its parameter,
    // volume and user data, so callers need no special case for a missing event.
    AudioInstance i = d.CreateInstance();
    ASSERT_TRUE(i.IsValid());
    int stopped = 0;
    i.OnStopped([&] { ++stopped; });
    i.SetParameter("Target", 1.0f);
    EXPECT_FLOAT_EQ(i.GetParameter("Target"), 1.0f);
    i.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(i.GetVolume(), 0.5f);
    i.SetUserData(std::string("key"));
    EXPECT_EQ(std::any_cast<std::string>(i.GetUserData()), "key");
    // The state is read with no Step in between: with nothing to play, Start is over at once.
    i.Start();
    EXPECT_EQ(i.GetPlaybackState(), AudioPlaybackState::Stopped);
    Audio::PlayOneShot("event:/Nope/Thing", Vec3{1, 2, 3});
    Audio::CreateInstance("event:/Nope/Thing").Release();
    Step(3);
    EXPECT_EQ(stopped, 1);  // whoever waits for the end is not left waiting
    EXPECT_EQ(TailRms(480 * 3), 0.0f);
    // The same path went through GetEvent, PlayOneShot and CreateInstance above, and still leaves
    // a single log line.
    EXPECT_EQ(LogsContaining("event:/Nope/Thing"), 1);
    EXPECT_TRUE(i.IsValid());
    i.Release();
    Step();
    EXPECT_FALSE(i.IsValid());
    // Zero also covers the one-shot and the instance released on the spot above.
    EXPECT_EQ(Audio::InstanceCount(), 0);

    // An empty handle answers too.
    AudioInstance none;
    none.Start();
    none.SetParameter("x", 1.0f);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetPlaybackState(), AudioPlaybackState::Stopped);
    EXPECT_EQ(none.GetParameter("x"), 0.0f);
}

TEST_F(AudioContent, MissingOrEscapingSoundFilesAreSilent) {
    AudioInstance missing = Audio::CreateInstance("event:/Test/Missing");
    // The event itself is declared and found; only its sound file is absent.
    ASSERT_TRUE(missing.GetDescription().IsValid());
    missing.Start();
    Step();
    EXPECT_EQ(missing.GetPlaybackState(), AudioPlaybackState::Stopped);  // a one-shot with nothing to play ends
    // A second start meets the same missing file and must not log it again.
    missing.Start();
    Step();
    EXPECT_EQ(LogsContaining("nothere.wav"), 1);

    AudioInstance escape = Audio::CreateInstance("event:/Test/Escape");
    escape.Start();
    Step(3);
    EXPECT_EQ(escape.GetPlaybackState(), AudioPlaybackState::Playing);  // a loop keeps time in silence
    EXPECT_EQ(TailRms(480 * 3), 0.0f);
    EXPECT_EQ(LogsContaining("refused"), 1);
}

TEST_F(AudioContent, ProgrammerSoundKeys) {
    // One key and what it should lead to: whether sound is heard, the length reported, and whether
    // a refusal is logged. An absent file and a refused path are both silent, so only the log
    // tells them apart.
    struct Case {
        const char* key;
        bool plays;
        int lengthMs;
        bool refused;
    };
    const Case cases[] = {
        {"line.wav", true, 300, false},            // a plain file name in the audio folder
        {"NPCs/Hello", true, 200, false},          // a dialogue table key
        {"NPCs/Unknown", false, 0, false},         // no such key: empty slot, no message
        {"NPCs/Out", false, 0, true},              // a table line pointing outside
        {"../outside.wav", false, 0, true},        // leaves the folder
        {"vo/eng/npc_hello.wav", false, 0, true},  // a file key may not have folders
        {"/etc/hostname.wav", false, 0, true},     // absolute
        {"missing.wav", false, 0, false},          // safe but absent: silent
        {"link.wav", false, 0, true},              // a link inside that leads out
    };
    // Made before the loop, because the link.wav case needs it: the name looks like a plain file
    // in the audio folder, but the target lies outside it.
    std::filesystem::create_symlink(root / "outside.wav", root / "audio" / "link.wav");
    for (const Case& c : cases) {
        // Log and recording are emptied for each key, so a refusal or a sound from the previous
        // case can't count for this one.
        logLines.clear();
        Audio::ClearRecording();
        AudioInstance i = Audio::CreateInstance("event:/Voice/NPCs_VOX");
        i.SetProgrammerSound(c.key);
        i.Start();
        // Read before any Step: the length is that of the sound the key resolved to, or 0 when the
        // slot stays empty.
        EXPECT_EQ(i.length(), c.lengthMs) << c.key;
        Step();
        EXPECT_EQ(TailRms(480) > 0.1f, c.plays) << c.key;
        EXPECT_EQ(LogsContaining("refused") > 0, c.refused) << c.key;
        // Stopped, released and stepped so that no voice runs on into the next case.
        i.Stop(AudioStopMode::Immediate);
        i.Release();
        Step();
    }
    ASSERT_TRUE(Audio::HasTableKey("NPCs/Hello").has_value());
    // The table may point into folders, while the very same path given directly as a key is
    // refused above.
    EXPECT_EQ(Audio::HasTableKey("NPCs/Hello")->file, "vo/eng/npc_hello.wav");
    EXPECT_FALSE(Audio::HasTableKey("NPCs/Unknown").has_value());
}

TEST_F(AudioContent, BanksLoadOnceUnloadStopTheirEventsAndCarryDialogueTables) {
    // Both language banks define the same key, once as a plain file name and once as an object
    // with a sub-sound index, so the result shows which bank answered.
    WriteBank("LVL01_Village_ENG", R"({"dialogue": {"CS01/Line": "line.wav"}})");
    WriteBank("LVL01_Village_ITA", R"({"dialogue": {"CS01/Line": {"file": "short.wav", "index": 2}}})");
    WriteBank("Level", R"({"events": {"event:/Level/Amb": {"sounds": ["tone.wav"], "loop": true}}})");

    // Waiting first makes the Loaded check independent of how quickly loading runs.
    Audio::WaitForSampleData();  // the startup bank's sounds
    EXPECT_TRUE(Audio::AllSampleDataLoaded());
    EXPECT_EQ(Audio::GetSampleLoadingState("Test"), AudioSampleState::Loaded);
    EXPECT_TRUE(Audio::LoadBank("LVL01_Village_ITA", false));
    // With false as second argument the samples stay unloaded, but the dialogue table can be used
    // at once.
    EXPECT_EQ(Audio::GetSampleLoadingState("LVL01_Village_ITA"), AudioSampleState::Unloaded);
    ASSERT_TRUE(Audio::HasTableKey("CS01/Line").has_value());
    EXPECT_EQ(Audio::HasTableKey("CS01/Line")->subSound, 2);
    // Unloaded before the other language comes in, so the key then resolves to line.wav.
    Audio::UnloadBank("LVL01_Village_ITA");
    EXPECT_TRUE(Audio::LoadBank("LVL01_Village_ENG", false));
    EXPECT_TRUE(Audio::LoadBank("LVL01_Village_ENG", false));  // a no-op
    EXPECT_EQ(Audio::HasTableKey("CS01/Line")->file, "line.wav");

    ASSERT_TRUE(Audio::LoadBank("Level"));
    EXPECT_EQ(Audio::GetSampleLoadingState("Level"), AudioSampleState::Loading);
    // Played before its sample data is in: the start waits for it rather than going silent.
    AudioInstance early = Audio::CreateInstance("event:/Level/Amb");
    early.Start();
    EXPECT_EQ(early.length(), 1000);
    early.Stop(AudioStopMode::Immediate);
    Step();
    EXPECT_EQ(Audio::GetSampleLoadingState("Level"), AudioSampleState::Loaded);
    std::vector<AudioBankInfo> banks;
    Audio::LoadedBanks(banks);
    // Test, the English bank and Level, in load order: loading the English bank twice added no
    // second entry, and the unloaded Italian one is gone.
    ASSERT_EQ(banks.size(), 3u);
    EXPECT_EQ(banks[1].name, "LVL01_Village_ENG");
    EXPECT_NE(banks[2].path.find("Level.json"), std::string::npos);

    AudioInstance amb = Audio::CreateInstance("event:/Level/Amb");
    amb.Start();
    Step();
    // Unloading stops the looping instance without a Step and removes the bank's events, while
    // those of the startup bank remain.
    Audio::UnloadBank("Level");
    EXPECT_EQ(amb.GetPlaybackState(), AudioPlaybackState::Stopped);
    EXPECT_FALSE(Audio::HasEvent("event:/Level/Amb"));
    EXPECT_TRUE(Audio::HasEvent("event:/UI/Pause Off"));

    EXPECT_FALSE(Audio::LoadBank("NoSuchBank"));
    // The second attempt fails like the first but adds no log line.
    EXPECT_FALSE(Audio::LoadBank("NoSuchBank"));
    EXPECT_EQ(LogsContaining("NoSuchBank"), 1);
    // A name with a path in it fails, even though a bank called Test is loaded.
    EXPECT_FALSE(Audio::LoadBank("../banks/Test"));
}

TEST_F(AudioContent, EventsFoundByIdAndDescribed) {
    EventDescription d = Audio::GetEvent("{01234567-89ab-cdef-0123-456789abcdef}");
    ASSERT_TRUE(d.IsValid());
    EXPECT_EQ(d.path(), "event:/UI/Pause Off");
    EXPECT_EQ(d.length(), 100);
    EXPECT_TRUE(d.isOneShot());
    EXPECT_FALSE(d.is3D());
    EXPECT_FALSE(Audio::GetEvent("event:/ui/Pause Off").IsValid());  // paths are exact
}

TEST_F(AudioContent, HandlesFromBeforeAReinitAreDead) {
    AudioInstance i = Audio::CreateInstance("event:/UI/Pause Off");
    AudioBus bus = Audio::GetBus("bus:/VO");
    ASSERT_TRUE(i.IsValid());
    ASSERT_TRUE(bus.IsValid());
    // The same bank is opened again, yet the old handles are not matched to the new event and bus
    // of the same path.
    Open(kBank);
    EXPECT_FALSE(i.IsValid());
    EXPECT_FALSE(bus.IsValid());
    Audio::Shutdown();
    // After Shutdown these calls must do no harm; CreateInstance now gives an invalid handle,
    // unlike an unknown path on a running system.
    Audio::Update(0.1f);
    Audio::PlayOneShot("event:/UI/Pause Off");
    EXPECT_FALSE(Audio::CreateInstance("event:/UI/Pause Off").IsValid());
}

TEST(AudioTable, RelativePathRules) {
    // The second flag is passed to the check and demands a bare file name: sfx/ui/ok.wav passes
    // without it, sub/x.wav fails with it.
    struct Case {
        const char* path;
        bool safe;
        bool plainName;
    };
    const Case cases[] = {
        {"line.ogg", true, true},   {"sfx/ui/ok.wav", true, false}, {"", false, false},
        {"..", false, false},       {"a/../b.wav", false, false},   {"/abs.wav", false, false},
        {"a\\b.wav", false, false}, {"C:x.wav", false, false},      {"a//b.wav", false, false},
        {"./a.wav", false, false},  {"sub/x.wav", false, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSafeRelativePath(c.path, c.plainName), c.safe) << c.path;
}

TEST(AudioTable, BadBankTextGivesNothingAndBadEntriesAreSkipped) {
    Log::SetConsole(false);
    EXPECT_FALSE(ParseAudioBank("x", "{not json").has_value());
    // Well-formed JSON, but an array where an object is needed.
    EXPECT_FALSE(ParseAudioBank("x", "[1, 2]").has_value());
    auto bank = ParseAudioBank("x", R"({"events": {
        "UI/NoPrefix": {},
        "event:/A": {"volume": "loud", "sounds": [3, "a.wav", {"file": "b.wav", "pitch": 2}],
                     "parameters": {"P": {"min": 5, "max": 1, "default": 9}},
                     "sections": [{"start": 10, "end": 5}]}}})");
    // Switched back on before the first ASSERT, whose early return would otherwise leave the
    // console off for later tests.
    Log::SetConsole(true);
    ASSERT_TRUE(bank.has_value());
    // The entry without the event:/ prefix is dropped; the other survives despite its bad fields.
    ASSERT_EQ(bank->events.size(), 1u);
    const AudioEventDef& e = *bank->events[0];
    // Text is no volume, so the default of 1 stands.
    EXPECT_EQ(e.volume, 1.0f);
    // The number 3 is skipped, leaving a.wav and b.wav.
    ASSERT_EQ(e.sounds.size(), 2u);
    EXPECT_EQ(e.sounds[1].pitch, 2.0f);
    ASSERT_EQ(e.parameters.size(), 1u);
    // Reversed limits 5 and 1 are put in order as 1 to 5, and the default of 9 is then clamped to
    // 5.
    EXPECT_EQ(e.parameters[0].min, 1.0f);
    EXPECT_EQ(e.parameters[0].max, 5.0f);
    EXPECT_EQ(e.parameters[0].defaultValue, 5.0f);
    // A section that ends at 5 but starts at 10 is dropped.
    EXPECT_TRUE(e.sections.empty());
    // With no id in the bank, the event gets one derived from its path.
    EXPECT_EQ(e.id, AudioGuidFromPath("event:/A"));
}

}  // namespace
}  // namespace eng::test
