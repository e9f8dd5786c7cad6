// The audio manager heard through the recording output, with a bank that has no sound files at all:
// the music switch, the music parameters, positioned plays and one-shots, and the master-bus clean-up
// when the manager goes with its scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/AudioManager.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace {

using eng::Audio;
using eng::AudioInstance;
using eng::AudioPlaybackState;
using zot::AudioManager;
using zot::AudioParam;
using MP = zot::AudioManager::MUSIC_PARAM;

constexpr const char* kDune = "event:/MUSIC/DuneBuggy_LOOP";
constexpr const char* kBoss = "event:/MUSIC/Boss_LOOP";
constexpr const char* kSting = "event:/MUSIC/Sting";

// No sound files: looping events play on without end, the others last their stated length.
const char* kBank = R"({
  "buses": {"bus:/": {}, "bus:/MUSIC": {}, "bus:/SFX": {}},
  "globalParameters": {"Orde": {"min": 0, "max": 1}, "Boss": {"min": 0, "max": 2},
                       "CutScene": {"min": 0, "max": 1}, "Mute": {"min": 0, "max": 1}},
  "events": {
    "event:/MUSIC/DuneBuggy_LOOP": {"loop": true, "bus": "bus:/MUSIC", "fadeOut": 200,
      "parameters": {"Fight": {"min": 0, "max": 1, "default": 0.5}}},
    "event:/MUSIC/Boss_LOOP": {"loop": true, "bus": "bus:/MUSIC", "fadeOut": 200},
    "event:/MUSIC/Sting": {"length": 300, "bus": "bus:/MUSIC"},
    "event:/SFX/Hit": {"length": 1000, "bus": "bus:/SFX", "3d": {"min": 1, "max": 20},
      "parameters": {"Target": {"min": 0, "max": 1}}}
  }
})";

class AudioManagerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::AudioSettings settings;
        settings.output = eng::AudioOutputKind::Recording;
        settings.startupBanks = {};
        ASSERT_TRUE(Audio::Init(settings));
        ASSERT_TRUE(Audio::LoadBankFromText("Test", kBank));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Audio::Shutdown();
    }
    // A quarter of a second in frames of 1/60 s.
    void Quarter() { Step(15); }

    static AudioInstance VoiceOf(const std::string& path) {
        for (const auto& g : Audio::LastVoiceGains())
            if (g.path == path) return g.instance;
        return {};
    }
};

TEST_F(AudioManagerTest, MusicSwitchKeepsTheSameNameStopsOnStopAndRestartsWhatEnded) {
    AudioInstance dune = AudioManager::PlayMusic(kDune, 1.0f);
    ASSERT_TRUE(dune.IsValid());
    EXPECT_NE(eng::World::FindByName("_AUDIOMANAGER"), nullptr) << "the first use makes the manager";
    EXPECT_EQ(AudioManager::currentMusicName(), kDune);
    EXPECT_FLOAT_EQ(AudioManager::currentMusicInstanceFight(), 0.5f);
    Step();
    EXPECT_EQ(dune.GetPlaybackState(), AudioPlaybackState::Playing);

    // The same name again: the music goes on and the caller gets no handle.
    const int instances = Audio::InstanceCount();
    AudioInstance again = AudioManager::PlayMusic(kDune, 1.0f);
    EXPECT_FALSE(again.IsValid());
    EXPECT_EQ(Audio::InstanceCount(), instances);
    Step();
    EXPECT_EQ(dune.GetPlaybackState(), AudioPlaybackState::Playing);
    EXPECT_EQ(AudioManager::currentMusicInstance(), dune);

    // "stop" fades it out and forgets it; the released instance is gone once the fade is over.
    EXPECT_FALSE(AudioManager::PlayMusic("stop", 1.0f).IsValid());
    EXPECT_EQ(dune.GetPlaybackState(), AudioPlaybackState::Stopping);
    EXPECT_EQ(AudioManager::currentMusicName(), "");
    Quarter();
    EXPECT_FALSE(dune.IsValid());

    // The former name starts again; another name fades the current music out and starts its own.
    AudioInstance dune2 = AudioManager::PlayMusic(kDune, 0.7f);
    ASSERT_TRUE(dune2.IsValid());
    EXPECT_FLOAT_EQ(dune2.GetVolume(), 0.7f);
    Step();
    AudioInstance boss = AudioManager::PlayMusic(kBoss, 1.0f);
    ASSERT_TRUE(boss.IsValid());
    EXPECT_EQ(dune2.GetPlaybackState(), AudioPlaybackState::Stopping);
    EXPECT_EQ(AudioManager::currentMusicName(), kBoss);
    EXPECT_FLOAT_EQ(AudioManager::currentMusicInstanceFight(), 0.0f) << "the boss music has no Fight";

    // A music that ended by itself is started again under the same name.
    AudioInstance sting = AudioManager::PlayMusic(kSting, 1.0f);
    ASSERT_TRUE(sting.IsValid());
    EXPECT_EQ(boss.GetPlaybackState(), AudioPlaybackState::Stopping);
    Step(30);  // half a second: the 300 ms sting is over and freed
    EXPECT_FALSE(sting.IsValid());
    EXPECT_EQ(AudioManager::currentMusicName(), kSting);
    AudioInstance sting2 = AudioManager::PlayMusic(kSting, 1.0f);
    EXPECT_TRUE(sting2.IsValid());
    EXPECT_NE(sting2, sting);
}

TEST_F(AudioManagerTest, SecondaryMusicIsItsOwnSlot) {
    AudioInstance main = AudioManager::PlayMusic(kDune, 1.0f);
    AudioInstance second = AudioManager::PlaySecondaryMusic(kBoss, 1.0f);
    AudioInstance third = AudioManager::PlaySecondaryMusic(kBoss, 1.0f);
    EXPECT_NE(second, third) << "the secondary music restarts even under the same name";
    EXPECT_EQ(second.GetPlaybackState(), AudioPlaybackState::Stopping);
    AudioManager::StopSecondaryMusic();
    EXPECT_EQ(third.GetPlaybackState(), AudioPlaybackState::Stopping);
    EXPECT_FALSE(AudioManager::currentSecondaryMusicInstance().IsValid());
    Step();
    EXPECT_EQ(main.GetPlaybackState(), AudioPlaybackState::Playing);
}

TEST_F(AudioManagerTest, EveryMusicParamDropsOrdeAndCutSceneFirst) {
    struct Case {
        MP param;
        float value;
        float orde, boss, cutScene, mute;
    };
    // Each case starts from every parameter raised.
    const Case cases[] = {
        {MP::Boss, 2, 0, 2, 0, 1},
        {MP::Orde, 1, 1, 1, 0, 1},
        {MP::CutScene, 1, 0, 1, 1, 1},
        {MP::Mute, 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        for (const char* name : {"Orde", "Boss", "CutScene", "Mute"}) Audio::SetGlobalParameter(name, 1.0f);
        AudioManager::SetMusicParam(c.param, c.value);
        const std::string label = AudioManager::MusicParamName(c.param);
        EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Orde"), c.orde) << label;
        EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Boss"), c.boss) << label;
        EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("CutScene"), c.cutScene) << label;
        EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Mute"), c.mute) << label;
    }

    // Scene events reach the same calls by name through the setter.
    eng::GameObject* go = eng::GameObject::Create("MusicParams");
    auto* setter = go->AddComponent<zot::MusicParamsSetter>();
    ASSERT_TRUE(eng::Registry::Call(*setter, "SetCSParam1"));
    ASSERT_TRUE(eng::Registry::Call(*setter, "SetOrdeParam1"));
    EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("CutScene"), 0.0f);
    EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Orde"), 1.0f);
    ASSERT_TRUE(eng::Registry::Call(*setter, "SetBossParam0"));
    EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Orde"), 0.0f);
    EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Boss"), 0.0f);
    ASSERT_TRUE(eng::Registry::Call(*setter, "SetMuteParam1"));
    EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Mute"), 1.0f);

    // By name, as the pause menu does; a name that is no music parameter changes nothing.
    AudioManager::SetMusicParam("Mute", 0.0f);
    EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Mute"), 0.0f);
    Audio::SetGlobalParameter("Orde", 1.0f);
    AudioManager::SetMusicParam("Fight", 1.0f);
    EXPECT_FLOAT_EQ(Audio::GetGlobalParameter("Orde"), 1.0f);
    EXPECT_EQ(CountLogged("not a music parameter"), 1);
}

TEST_F(AudioManagerTest, PositionedPlaysSetKnownParametersPlaceOnlyOffTheOriginAndRelease) {
    AudioInstance hit = AudioManager::PlayEvent("event:/SFX/Hit", eng::Vec3{0, 0, 0.001f}, 0.5f,
                                                {AudioParam("Nope", 3.0f), AudioParam("Target", 1.0f)});
    ASSERT_TRUE(hit.IsValid());
    EXPECT_EQ(hit.GetPlaybackState(), AudioPlaybackState::Starting) << "a parameter the event lacks is skipped";
    EXPECT_FLOAT_EQ(hit.GetParameter("Target"), 1.0f);
    EXPECT_FLOAT_EQ(hit.GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(hit.Get3DPosition().z, 0.001f);
    hit.Stop(eng::AudioStopMode::Immediate);
    Step();
    EXPECT_FALSE(hit.IsValid()) << "released after the start: gone once stopped";

    // By description: the same steps; an invalid description plays nothing.
    AudioInstance byRef = AudioManager::PlayEvent(AudioManager::GetEvent("event:/SFX/Hit"), eng::Vec3{3, 0, 0});
    EXPECT_TRUE(byRef.IsValid());
    EXPECT_FLOAT_EQ(byRef.Get3DPosition().x, 3.0f);
    const int before = Audio::InstanceCount();
    EXPECT_FALSE(AudioManager::PlayEvent(eng::EventDescription{}).IsValid());
    EXPECT_FALSE(AudioManager::PlayEvent("").IsValid());
    AudioManager::PlayOneShot("");
    AudioManager::PlayOneShot(eng::EventDescription{});
    EXPECT_EQ(Audio::InstanceCount(), before);

    // A path the banks do not have still answers, silently.
    AudioInstance unknown = AudioManager::PlayEvent("event:/UI/PauseOn", eng::Vec3{1, 2, 3});
    EXPECT_TRUE(unknown.IsValid());
    Step();
    EXPECT_FALSE(unknown.IsValid());

    // From a transform: placed there, and kept when the caller does not want it released.
    eng::GameObject* src = eng::GameObject::Create("Door");
    src->transform()->SetPosition(eng::Vec3{4, 1, 2});
    AudioInstance kept = AudioManager::PlayEvent("event:/SFX/Hit", src->transform(), 1.0f, false);
    EXPECT_FLOAT_EQ(kept.Get3DPosition().x, 4.0f);
    kept.Stop(eng::AudioStopMode::Immediate);
    Step(2);
    EXPECT_TRUE(kept.IsValid()) << "not released: the caller owns it";
    kept.Release();
    Step();
    EXPECT_FALSE(kept.IsValid());
}

TEST_F(AudioManagerTest, OneShotOnAnObjectFollowsItUntilItIsGone) {
    eng::GameObject* crate = eng::GameObject::Create("Crate");
    crate->transform()->SetPosition(eng::Vec3{5, 0, 0});
    AudioManager::PlayOneShot("event:/SFX/Hit", crate);
    Step();
    AudioInstance shot = VoiceOf("event:/SFX/Hit");
    ASSERT_TRUE(shot.IsValid());
    EXPECT_FLOAT_EQ(shot.Get3DPosition().x, 5.0f);
    crate->transform()->SetPosition(eng::Vec3{7, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(shot.Get3DPosition().x, 7.0f);
    eng::Destroy(crate);
    Step(2);
    ASSERT_TRUE(shot.IsValid());
    EXPECT_FLOAT_EQ(shot.Get3DPosition().x, 7.0f) << "it stays where it was last heard";
    Step(60);
    EXPECT_FALSE(shot.IsValid()) << "a one-shot lets go of itself when it ends";

    AudioManager::PlayOneShot(AudioManager::GetEvent("event:/SFX/Hit"));
    Step();
    AudioInstance atOrigin = VoiceOf("event:/SFX/Hit");
    ASSERT_TRUE(atOrigin.IsValid());
    EXPECT_FLOAT_EQ(atOrigin.Get3DPosition().SqrLength(), 0.0f);
}

TEST_F(AudioManagerTest, ManagerGoingWithItsSceneCutsEverySoundAndForgetsTheMusicName) {
    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_TESTBED"));
    AudioInstance music = AudioManager::PlayMusic(kDune, 1.0f);
    AudioInstance hit = AudioManager::PlayEvent("event:/SFX/Hit");
    eng::GameObject* made = eng::World::FindByName("_AUDIOMANAGER");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->scene(), eng::World::ActiveScene()) << "made in the level scene, so it goes with it";
    Step();

    ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_TESTBED"));
    EXPECT_EQ(music.GetPlaybackState(), AudioPlaybackState::Stopped) << "cut at once, no fade";
    EXPECT_EQ(hit.GetPlaybackState(), AudioPlaybackState::Stopped);
    EXPECT_EQ(AudioManager::currentMusicName(), "");
    Step();
    EXPECT_FALSE(music.IsValid());
    AudioInstance restarted = AudioManager::PlayMusic(kDune, 1.0f);
    EXPECT_TRUE(restarted.IsValid());

    // A manager placed in the scene is the one used, and it can be told to leave the sounds alone.
    eng::GameObject* placed = eng::GameObject::Create("Sound");
    eng::World::Destroy(eng::World::FindByName("_AUDIOMANAGER"));
    Step();  // the manager goes in the destruction pass, after the frame's audio pass
    EXPECT_EQ(restarted.GetPlaybackState(), AudioPlaybackState::Stopped);
    auto* own = placed->AddComponent<AudioManager>();
    own->dontCleanBusOnDestroy = true;
    EXPECT_EQ(AudioManager::instance(), own);
    AudioInstance kept = AudioManager::PlayMusic(kDune, 1.0f);
    EXPECT_EQ(eng::World::FindByName("_AUDIOMANAGER"), nullptr);
    eng::Destroy(placed);
    Step();
    EXPECT_EQ(kept.GetPlaybackState(), AudioPlaybackState::Playing);
    EXPECT_EQ(AudioManager::currentMusicName(), "") << "forgotten in every case";

    // Quitting tears down without the clean-up.
    eng::World::Shutdown();
    EXPECT_EQ(kept.GetPlaybackState(), AudioPlaybackState::Playing);
}

// Every sound the scenes and templates name is in the event table: a missing one plays nothing and logs
// a warning each time it is asked for.
TEST(AudioEventTable, HoldsEverySoundTheContentNames) {
    const std::filesystem::path content = testpaths::SourceDir().parent_path() / "content";
    std::set<std::string> table;
    for (const auto& bank : std::filesystem::directory_iterator(content / "audio" / "banks")) {
        std::ifstream in(bank.path());
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_object() && j.contains("events"))
            for (const auto& [path, e] : j["events"].items()) table.insert(path);
    }
    ASSERT_FALSE(table.empty());
    const std::regex named("\"(event:/[^\"]+)\"");
    for (const char* folder : {"scenes", "resources"})
        for (const auto& f : std::filesystem::recursive_directory_iterator(content / folder)) {
            if (f.path().extension() != ".json") continue;
            std::ifstream in(f.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m)
                EXPECT_TRUE(table.count((*m)[1].str())) << f.path().filename() << " names " << (*m)[1].str();
        }
}

}  // namespace
