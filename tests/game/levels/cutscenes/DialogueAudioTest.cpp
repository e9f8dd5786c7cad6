// Dialogue lines of cutscenes: a clip plays its line while the playhead is inside it (stopping it on the
// way out unless told to let it run), a missing voice file is silent, a key that would reach outside
// the content folder is refused, and a shipped voiced cutscene is heard.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/core/Main.h"
#include "game/levels/cutscenes/AudioTableTrack.h"
#include "game/levels/cutscenes/MultilanguageCS.h"
#include "support/EngineFixture.h"

namespace {

using zot::AudioTablePlayable;

// Plays dialogue clips through a real timeline director into a recording audio output, then reads
// the clip's behavior and the audio instances it started. Dialogue works on a temporary content
// folder holding two sine files and the small bank below; its Play builds a one-clip timeline from
// a key and a stop type, and Clip digs out the behavior that holds the line's instance.
// VoicedCutscene uses the game's own content and a shipped level instead. In both, audio is
// started before a timeline plays and shut down after the engine fixture.
const char* kBank = R"({
  "buses": {"bus:/": {}, "bus:/VO": {}},
  "events": { "event:/Voice/Cutscene": {"programmer": true, "bus": "bus:/VO"} },
  "dialogue": {"CS/Hello": "vo/cs_hello.wav"}
})";

// Sound goes to the recording output, from `contentDir` (the game's content when empty) with `banks` loaded.
bool StartRecording(const std::string& contentDir, std::vector<std::string> banks) {
    eng::AudioSettings settings;
    settings.output = eng::AudioOutputKind::Recording;
    settings.contentDir = contentDir;
    settings.startupBanks = std::move(banks);
    return eng::Audio::Init(settings);
}

class Dialogue : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id together keep apart the folders of tests run side by side; the
        // removal clears whatever an earlier run under the same name left.
        root = std::filesystem::temp_directory_path() /
               ("zot-dialogue-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        // Both files last 3 s against a clip of 1 s, so a line that is silent after the clip was
        // stopped and did not simply run out.
        eng::test::WriteSineWav(root / "audio" / "vo" / "cs_hello.wav", 3.0f);
        eng::test::WriteSineWav(root / "audio" / "cs_line.wav", 3.0f);
        ASSERT_TRUE(StartRecording(root.string(), {}));
        ASSERT_TRUE(eng::Audio::LoadBankFromText("Test", kBank));
    }
    // The world goes first, while audio is still up, and the files last. The error_code overload
    // keeps a failed removal from throwing.
    void TearDown() override {
        EngineFixture::TearDown();
        eng::Audio::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
    // The timeline lasts 4 s and its one clip runs from 0.5 to 1.5. The key goes into the JSON
    // unescaped, so it must hold no quote or backslash.
    eng::TimelineDirector* Play(const std::string& key, int stopType) {
        auto* d = eng::GameObject::Create("Director")->AddComponent<eng::TimelineDirector>();
        d->SetAsset(eng::TimelineAsset::Parse(R"({ "duration": 4, "tracks": [ { "type": "AudioTableTrack", "name": "VO",
            "clips": [ { "start": 0.5, "duration": 1, "asset": "AudioTablePlayable", "data": {
              "eventName": "event:/Voice/Cutscene", "audioKey": ")" +
                                                  key + R"(", "stopType": )" + std::to_string(stopType) +
                                                  " } } ] } ] }",
                                              "vo"));
        d->Play();
        return d;
    }
    // Needs a director that has been through Play, since it reads the built graph; null when the
    // first clip's asset is of another type.
    static zot::AudioTablePlayableBehavior* Clip(eng::TimelineDirector* d) {
        auto* asset = dynamic_cast<AudioTablePlayable*>(d->graph()->track(0)->clipAssets()[0]);
        return asset ? asset->behavior : nullptr;
    }
};

TEST_F(Dialogue, ALineRunsWhileTheClipPlaysUnlessToldToRunOn) {
    struct Case {
        const char* key;
        int stopType;
        bool runsOn;  // still going after the clip
    };
    // CS/Hello is found through the bank's dialogue table, cs_line.wav as a file under the audio
    // folder. Stop types 0 and 1 both end the line with the clip.
    for (const Case& c : {Case{"CS/Hello", 1, false}, Case{"cs_line.wav", 0, false}, Case{"CS/Hello", 2, true}}) {
        SCOPED_TRACE(c.key);
        eng::TimelineDirector* d = Play(c.key, c.stopType);
        // Four steps of 0.25 s reach 0.75 and not 1.0, because the first step after Play stands at
        // time 0.
        Step(4, 0.25f);  // t 0.75: inside
        zot::AudioTablePlayableBehavior* b = Clip(d);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isPlayheadInside);
        // The handle is kept so that the state after the clip is asked of this same instance,
        // whatever the behavior holds by then.
        eng::AudioInstance line = b->dialogueInstance;
        EXPECT_EQ(line.GetPlaybackState(), eng::AudioPlaybackState::Playing);
        Step(4, 0.25f);  // t 1.75: left
        EXPECT_FALSE(b->isPlayheadInside);
        const bool going = line.GetPlaybackState() == eng::AudioPlaybackState::Playing;
        EXPECT_EQ(going, c.runsOn);
        d->Stop();
        // Moves audio on by 4 s, past the end of a 3 s file, so that no line sounds on into the
        // next case.
        eng::Audio::Update(4.0f);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Dialogue, AMissingVoiceIsSilentAndNeverAnError) {
    for (const char* key : {"cs_missing.wav", "CS/NoSuchLine"}) {
        eng::TimelineDirector* d = Play(key, 1);
        // Eight steps end at 1.75, so the playhead has both entered and left the clip.
        Step(8, 0.25f);
        EXPECT_FALSE(Clip(d)->isPlayheadInside);
        d->Stop();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Dialogue, KeysThatLeaveTheContentFolderAreRefused) {
    struct Case {
        const char* key;
        bool allowed;
    };
    // A key is judged without its file: neither allowed .ogg was written by the set-up. The last
    // key starts in a folder but climbs two levels after going down one, so it ends outside.
    const Case cases[] = {{"CS/Hello", true},          {"line.ogg", true},        {"vo/eng/line.ogg", true},
                          {"../../secret.ogg", false}, {"/etc/hosts.txt", false}, {"vo/../../x.ogg", false}};
    for (const Case& c : cases) EXPECT_EQ(zot::DialogueAudio::KeyAllowed(c.key), c.allowed) << c.key;
    EXPECT_GE(CountLogged("Dialogue key refused"), 3);

    // The count also catches an instance that was started but not kept by the clip, which the
    // handle alone would not show.
    const int before = eng::Audio::InstanceCount();
    eng::TimelineDirector* d = Play("../../secret.wav", 1);
    Step(4, 0.25f);
    EXPECT_FALSE(Clip(d)->dialogueInstance.IsValid()) << "nothing plays for a refused key";
    EXPECT_EQ(eng::Audio::InstanceCount(), before);
}

TEST_F(Dialogue, PausingTheTimelineCutsTheLineAndResumingStartsItAgain) {
    eng::TimelineDirector* d = Play("CS/Hello", 1);
    Step(4, 0.25f);
    eng::AudioInstance first = Clip(d)->dialogueInstance;
    // At 0.75 the clip still has 0.75 s to go, so the playhead counts as outside because of the
    // pause and not because the clip ended.
    d->Pause();
    Step();
    EXPECT_FALSE(Clip(d)->isPlayheadInside);
    d->Resume();
    Step();
    EXPECT_TRUE(Clip(d)->isPlayheadInside);
    EXPECT_NE(Clip(d)->dialogueInstance, first) << "a fresh start of the line";
}

// The gardener's cutscene in Chinatown is voiced: as it plays, each line is heard in its speaker's voice
// from the level's language bank, the gardener's and then the heavy hero's.
class VoicedCutscene : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Only Master is loaded here; the voices have to come in with the level, which the key
        // checks after the scene load confirm.
        ASSERT_TRUE(StartRecording({}, {"Master"}));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        eng::Audio::Shutdown();
    }
    // Counts the event's entries in the last voice gains instead of looking for one, so a line
    // heard twice shows as 2.
    static int VoicesOf(const std::string& path) {
        int n = 0;
        for (const auto& g : eng::Audio::LastVoiceGains()) n += g.path == path ? 1 : 0;
        return n;
    }
};

TEST_F(VoicedCutscene, TheGardenersCutsceneSpeaksItsLines) {
    zot::Main::StartDirect();
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL05_CHINATOWN"));
    Step(5);
    for (const char* key : {"NPCs/CS_LVL05_GARDENER_01", "QUAB/CS_LVL05_GARDENER_02", "NPCs/CS_LVL05_GARDENER_03"})
        EXPECT_TRUE(eng::Audio::HasTableKey(key)) << "the level's bank has no voice for " << key;
    eng::GameObject* gardener = eng::World::FindByName("GARDENER");
    ASSERT_NE(gardener, nullptr);
    auto* selector = gardener->GetComponent<zot::MultilanguageCutsceneSelector>();
    ASSERT_NE(selector, nullptr);
    selector->PlayCutscene();
    struct Line {
        float at;
        const char* voice;
    };
    float t = 0.0f;
    for (const Line& line : {Line{1.0f, "event:/Voice/NPCs_VOX"}, Line{3.7f, "event:/Voice/Quab_VOX"}}) {
        SCOPED_TRACE(line.voice);
        // t carries over between the lines, so the second is reached 2.7 s after the first; each
        // stop overshoots its time by less than one step.
        for (; t < line.at; t += 1.0f / 30.0f) Step(1, 1.0f / 30.0f);
        EXPECT_EQ(VoicesOf(line.voice), 1) << "heard as the line shows";
    }
}

}  // namespace
