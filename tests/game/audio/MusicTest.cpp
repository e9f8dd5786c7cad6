// Level music and level audio: the music player's swap, trigger volumes that start and stop music
// emitters (and hold still under the pause menu), parameter switchers, the bank loader's lifetime and
// the camera-following background.
#include <gtest/gtest.h>

#include "AudioSceneSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/CameraTestRig.h"
#include "game/GameLevel.h"
#include "game/audio/AudioLevelInit.h"
#include "game/audio/LevelAudio.h"
#include "game/audio/LevelMusic.h"
#include "game/audio/SoundEmitter.h"
#include "game/camera/CameraManager.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"

namespace {

using eng::AudioPlaybackState;
using zot::SoundEmitter_Music;

// Runs music components against the recording output and checks the instance each one holds,
// mostly by calling trigger methods directly instead of moving bodies through volumes. Components
// that act on activation are built on an inactive object, given their fields and then switched on.
// Handles are copied before a swap, so the old sound can still be asked for its state after the
// component has moved on to a new one.
constexpr const char* kLevel = "event:/MUSIC/Level";
constexpr const char* kBoss = "event:/MUSIC/Boss";
constexpr const char* kWind = "event:/AMB/Wind";

class MusicTest : public test::AudioScene {
protected:
    // The path is set after the component is added, so it has to be in place before the first
    // play.
    SoundEmitter_Music* Music(const char* name, const char* path) {
        auto* e = eng::GameObject::Create(name)->AddComponent<SoundEmitter_Music>();
        e->eventRef = path;
        return e;
    }
};

TEST_F(MusicTest, LevelMusicStartsItselfAndFadesOutForTheBossMusic) {
    eng::GameObject* go = eng::GameObject::Create("Music");
    // Kept inactive so that musicReference is set before the component wakes. Activation registers
    // the instance at once, and the music is running after the next frame.
    go->SetActive(false);
    auto* lm = go->AddComponent<zot::LevelMusic>();
    lm->musicReference = kLevel;
    go->SetActive(true);
    EXPECT_EQ(zot::LevelMusic::instance(), lm);
    Step();
    const eng::AudioInstance level = lm->eventInstance();
    ASSERT_TRUE(level.IsValid());
    EXPECT_FLOAT_EQ(level.GetVolume(), 0.5f);

    lm->Play(kBoss);
    // The component has already moved on to the boss music, so only the copied handle can show
    // that the level music is fading and was not cut.
    EXPECT_EQ(level.GetPlaybackState(), AudioPlaybackState::Stopping);
    EXPECT_EQ(lm->eventInstance().path(), kBoss);
    EXPECT_FLOAT_EQ(lm->eventInstance().GetVolume(), 0.5f);

    // Without a path it returns to musicReference, which playing the boss music did not overwrite.
    lm->Play();
    EXPECT_EQ(lm->eventInstance().path(), kLevel) << "back to the level's own music";
    lm->Stop();
    EXPECT_EQ(lm->eventInstance().GetPlaybackState(), AudioPlaybackState::Stopping);
}

TEST_F(MusicTest, MusicTriggerRunsItsListsInOrderAndHoldsStillWhilePaused) {
    test::GameLevel level;
    ASSERT_TRUE(level.Load());
    SoundEmitter_Music* a = Music("A", kLevel);
    SoundEmitter_Music* b = Music("B", kBoss);
    eng::Collider* box = ColliderNamed("AudioTrigger");
    box->gameObject()->SetActive(false);
    auto* trig = box->gameObject()->AddComponent<zot::MusicTrigger>();
    trig->trigger = box;
    trig->emittersToPlayOnEnter = {a};
    trig->emittersToStopOnEnter = {b};
    trig->emittersToStopOnExit = {a};
    trig->emittersToPlayOnExit = {b};
    trig->emittersToPlayOnEnable = {b};
    box->gameObject()->SetActive(true);
    // No frame has passed yet, so the enable list runs during activation. It also leaves B
    // playing, which gives the enter below something to stop.
    EXPECT_TRUE(b->playing()) << "enabling hands the trigger's own collider on";
    Step();
    EXPECT_EQ(box->gameObject()->layer(), zot::ZotCONSTS::Get().LAYER_SFX);

    eng::Collider* hero = ColliderNamed("AudioTrigger");
    // The state changes at once, with no frame stepped, so the trigger calls right after it
    // already see the pause.
    level.game->ChangeState(level.pause);
    trig->OnTriggerEnter(hero);
    EXPECT_FALSE(a->playing()) << "the pause changes nothing";
    level.game->ChangeState(level.beatEmUp);

    trig->OnTriggerEnter(hero);
    EXPECT_TRUE(a->playing());
    EXPECT_FALSE(b->playing());

    // Exit stops first, then plays: with A in both exit lists it would end up on.
    trig->emittersToPlayOnExit = {b, a};
    // A is playing from the enter. Played first, it would refuse as already running, and the stop
    // after that would leave it off; stopped first, it starts again.
    trig->OnTriggerExit(hero);
    EXPECT_TRUE(b->playing());
    EXPECT_TRUE(a->playing());
}

TEST_F(MusicTest, ParamSwitcherStartsASilentEmitterThenSetsTheValue) {
    SoundEmitter_Music* music = Music("Section", kLevel);
    // The switcher writes into this entry as well as into the live instance, and the lookup below
    // reads it back.
    music->parameters.push_back({"Fase", 0.0f, {}});
    auto* trig = eng::GameObject::Create("Switch")->AddComponent<zot::MusicParamTrigger>();
    // The entry with no emitter has to be skipped without disturbing the one before it.
    trig->paramSwitchOnEnter = {{music, "Fase", 2.0f}, {nullptr, "Fase", 3.0f}};
    trig->paramSwitchOnExit = {{music, "Fase", 1.0f}};
    Step();

    // Any collider name will do here, since this trigger does not look for "AudioTrigger".
    trig->OnTriggerEnter(ColliderNamed("Anything"));
    ASSERT_TRUE(music->playing()) << "a silent emitter is started first";
    const eng::AudioInstance first = music->eventInstance();
    EXPECT_FLOAT_EQ(first.GetParameter("Fase"), 2.0f);
    EXPECT_FLOAT_EQ(music->GetParameter("Fase")->value, 2.0f) << "kept for the next play";
    Step();

    trig->OnTriggerExit(ColliderNamed("Anything"));
    // The same handle means the music was not restarted; only its parameter went from 2 to 1.
    EXPECT_EQ(music->eventInstance(), first) << "a playing emitter only gets the value";
    EXPECT_FLOAT_EQ(first.GetParameter("Fase"), 1.0f);
}

TEST_F(MusicTest, BanksAreLoadedForTheLifeOfTheLoader) {
    // The loader loads by name from content; the shipped master bank stands in for a level bank.
    eng::GameObject* go = eng::GameObject::Create("Banks");
    // The bank list has to be filled before activation, because the bank is already loaded when
    // SetActive returns, before any frame.
    go->SetActive(false);
    auto* init = go->AddComponent<zot::AudioLevelInit>();
    init->banks = {"Master"};
    go->SetActive(true);
    EXPECT_TRUE(eng::Audio::IsBankLoaded("Master"));
    Step();
    eng::World::Destroy(go);
    // Unloading is checked a frame after the destroy call, not straight after it.
    Step();
    EXPECT_FALSE(eng::Audio::IsBankLoaded("Master"));
}

TEST_F(MusicTest, CameraBackgroundSendsTheUnclampedProgress) {
    auto* bg = eng::GameObject::Create("Background")->AddComponent<zot::CameraAudioBackground>();
    bg->backgroundFx = kWind;
    Step();
    ASSERT_TRUE(bg->eventInstance().IsValid());
    EXPECT_FLOAT_EQ(bg->position, 0.0f) << "no camera: nothing is sent";

    // The camera comes after the background has started, so the background has to pick it up while
    // running.
    test::CameraRig rig;
    rig.Build();
    Step();
    rig.manager->status = zot::CameraManager::CameraStatus::FREE;
    struct Case {
        float x, expect;
    };
    // 0 at the minimum, 2 at the maximum, and on past both ends.
    for (const Case c : {Case{50, 1.0f}, Case{120, 2.4f}, Case{-25, -0.5f}}) {
        rig.handler->SetPosition({c.x, 4, 0});
        Step();
        EXPECT_FLOAT_EQ(bg->position, c.expect) << "x " << c.x;
        EXPECT_FLOAT_EQ(bg->eventInstance().GetParameter("position"), c.expect);
    }
}

}  // namespace
