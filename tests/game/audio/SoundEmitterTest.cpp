// Sound emitters heard through the recording output: the play and stop rules of the three emitter
// kinds (the music one under the pause menu too), trigger-volume order, and the ambient-loop players.
#include <gtest/gtest.h>

#include "AudioSceneSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLevel.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EnvironmentAudio.h"
#include "game/audio/PlayAudioEvent.h"
#include "game/audio/SoundEmitter.h"
#include "game/core/Game.h"

namespace {

using eng::AudioPlaybackState;
using zot::SoundEmitter;
using zot::SoundEmitter_Environment;
using zot::SoundEmitter_Music;

// Plays emitters and ambient players through the recording output and tells a restart, a refusal,
// a fade and a cut apart by comparing instance handles. A handle is copied before the call under
// test, because the emitter drops or replaces its own. A new handle means a restart, Stopping
// means a fade, and an invalid copy means the sound is gone. Voice counts come from the latest
// mix, so they need a frame stepped first.
constexpr const char* kLevel = "event:/MUSIC/Level";
constexpr const char* kWind = "event:/AMB/Wind";
constexpr const char* kBirds = "event:/AMB/Birds";

class SoundEmitterTest : public test::AudioScene {
protected:
    // Creates an emitter of the given kind. The path and any type set by the test have to be there
    // before the first frame, since some kinds start on it.
    template <class T>
    T* Emitter(const char* name, const char* path) {
        T* e = eng::GameObject::Create(name)->AddComponent<T>();
        e->eventRef = path;
        return e;
    }
};

TEST_F(SoundEmitterTest, SecondPlayRestartsBaseAndEnvironmentButMusicRefusesIt) {
    SoundEmitter* base = Emitter<SoundEmitter>("Base", kWind);
    base->parameters.push_back({"Intensity", 0.75f, {}});
    SoundEmitter_Music* music = Emitter<SoundEmitter_Music>("Music", kLevel);
    Step();

    base->Play();
    music->Play();
    const eng::AudioInstance firstBase = base->eventInstance();
    const eng::AudioInstance firstMusic = music->eventInstance();
    Step();
    EXPECT_TRUE(base->IsPlaying());
    EXPECT_FLOAT_EQ(firstBase.GetParameter("Intensity"), 0.75f) << "entries go with every play";

    base->Play();
    music->Play();
    // The base emitter answers a second Play with a new instance, whereas the music emitter keeps
    // the one it has.
    EXPECT_NE(base->eventInstance(), firstBase) << "a new instance replaces the old";
    EXPECT_EQ(firstBase.GetPlaybackState(), AudioPlaybackState::Stopping) << "the old one fades out";
    EXPECT_EQ(music->eventInstance(), firstMusic) << "music never plays twice";
    Step();
    // A restart would leave two voices for this path in the mix, the fading one and the new one,
    // so 1 confirms the refusal in what is actually heard.
    EXPECT_EQ(VoicesOf(kLevel), 1);

    // Stop clears the handle at once: the fading sound no longer counts as this emitter playing.
    base->Stop(true);
    EXPECT_FALSE(base->IsPlaying());
    EXPECT_FALSE(base->eventInstance().IsValid());

    // A stored value is used by the next play; an unknown entry still reaches the live instance.
    base->SetParameter("Intensity", 0.25f);
    base->Play();
    EXPECT_FLOAT_EQ(base->eventInstance().GetParameter("Intensity"), 0.25f);

    SoundEmitter* missing = Emitter<SoundEmitter>("Missing", "event:/NOPE/Nothing");
    // An event missing from the bank leaves the emitter silent with an invalid handle, and Play
    // simply returns.
    missing->Play();
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_FALSE(missing->eventInstance().IsValid());
}

TEST_F(SoundEmitterTest, EnvironmentTypesAndTriggerListsFollowTheAudioTriggerName) {
    auto* always = Emitter<SoundEmitter_Environment>("Always", kBirds);
    always->type = SoundEmitter_Environment::TYPE::ALWAYS;
    auto* toggle = Emitter<SoundEmitter_Environment>("Toggle", kWind);
    toggle->type = SoundEmitter_Environment::TYPE::TOGGLE;
    auto* onTrigger = Emitter<SoundEmitter_Environment>("OnTrigger", kWind);
    auto* music = Emitter<SoundEmitter_Music>("Music", kLevel);
    Step();
    EXPECT_TRUE(always->IsPlaying());
    // Its type was left at the default, which waits for a trigger.
    EXPECT_FALSE(onTrigger->IsPlaying());
    EXPECT_FALSE(music->IsPlaying()) << "music emitters never start by themselves";
    // TOGGLE follows the enabled state within the call itself: the handle is gone right after
    // disabling and valid again right after enabling, with no frame between.
    toggle->SetEnabled(false);
    EXPECT_FALSE(toggle->eventInstance().IsValid());
    toggle->SetEnabled(true);
    EXPECT_TRUE(toggle->eventInstance().IsValid());

    auto* trigger = eng::GameObject::Create("Zone")->AddComponent<zot::SoundTrigger>();
    // The trigger plays both emitters on enter and stops both on exit.
    trigger->emitters = {onTrigger, music};
    // The music emitter is also started again on exit: ending first, then starting, leaves it on.
    trigger->emittersToPlayOnExit = {music};
    Step();

    eng::Collider* other = ColliderNamed("Hero");
    trigger->OnTriggerEnter(other);
    EXPECT_FALSE(onTrigger->eventInstance().IsValid()) << "any other name changes nothing";
    EXPECT_FALSE(music->playing());

    // The collider's object name decides: the one called "Hero" above did nothing, and this one
    // starts both emitters.
    eng::Collider* marker = ColliderNamed("AudioTrigger");
    trigger->OnTriggerEnter(marker);
    EXPECT_TRUE(onTrigger->eventInstance().IsValid());
    EXPECT_TRUE(music->playing());
    const eng::AudioInstance before = music->eventInstance();
    Step();

    trigger->OnTriggerExit(marker);
    // This emitter is not in the exit list, so it stays off, while the music is stopped and then
    // started as a new instance.
    EXPECT_FALSE(onTrigger->eventInstance().IsValid());
    EXPECT_EQ(before.GetPlaybackState(), AudioPlaybackState::Stopping);
    EXPECT_TRUE(music->playing()) << "the exit list runs after the emitters were ended";
    EXPECT_NE(music->eventInstance(), before);
}

TEST_F(SoundEmitterTest, MusicEmitterKeepsPlayingThroughThePauseAndStopsAfterIt) {
    test::GameLevel level;
    ASSERT_TRUE(level.Load());
    auto* music = Emitter<SoundEmitter_Music>("Music", kLevel);
    Step();
    music->Play();
    Step();

    level.game->ChangeState(level.pause);
    // Makes sure the pause is really on, as otherwise the refused stop below would be tested
    // against a running game.
    ASSERT_TRUE(zot::Game::isPaused());
    // Ignored while paused, and both ways of asking still say the music plays. The same call goes
    // through once the state has changed.
    music->Stop(true);
    EXPECT_TRUE(music->playing());
    EXPECT_TRUE(music->IsPlaying());

    level.game->ChangeState(level.beatEmUp);
    music->Stop(true);
    EXPECT_FALSE(music->playing());
    EXPECT_FALSE(music->IsPlaying());
    // After a stop that went through, the emitter plays again.
    music->Play();
    EXPECT_TRUE(music->playing());
}

TEST_F(SoundEmitterTest, DestroyedEmittersCutTheirSoundAtOnce) {
    auto* base = Emitter<SoundEmitter>("Base", kBirds);
    auto* env = Emitter<SoundEmitter_Environment>("Env", kWind);
    Step();
    base->Play();
    env->Play();
    // Copies, because the emitters themselves are gone when the checks run.
    const eng::AudioInstance a = base->eventInstance(), b = env->eventInstance();
    Step();
    eng::World::Destroy(base->gameObject());
    eng::World::Destroy(env->gameObject());
    Step(2);
    // Both events have a fade-out in the bank, and a normal stop would leave them Stopping for a
    // while. Invalid handles two frames later mean that destruction skips the fade.
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(b.IsValid());
}

TEST_F(SoundEmitterTest, EnvironmentAudioKeepsItsLoopForTheSamePathAndPlaysAgainAfterStop) {
    auto* env = eng::GameObject::Create("Ambience")->AddComponent<zot::EnvironmentAudio>();
    Step();
    EXPECT_FALSE(env->eventInstance().IsValid()) << "no path: silent";

    env->Play(kWind);
    const eng::AudioInstance wind = env->eventInstance();
    ASSERT_TRUE(wind.IsValid());
    // The same path as the running loop changes nothing, so the wind neither restarts nor doubles.
    env->Play(kWind);
    EXPECT_EQ(env->eventInstance(), wind) << "walking through the same trigger again keeps the loop";

    env->Play(kBirds);
    EXPECT_EQ(wind.GetPlaybackState(), AudioPlaybackState::Stopping);
    const eng::AudioInstance birds = env->eventInstance();
    env->Stop();
    EXPECT_EQ(birds.GetPlaybackState(), AudioPlaybackState::Stopping);
    // Stop has to forget the path as well. If it were still remembered, this call would count as a
    // repeat of the running loop and leave the level silent.
    env->Play(kBirds);
    EXPECT_NE(env->eventInstance(), birds);
    EXPECT_TRUE(env->eventInstance().IsValid()) << "after Stop the same path plays again";

    // Volume is a plain field picked up on the next frame, so a running loop changes without being
    // played again.
    env->volume = 0.3f;
    Step();
    EXPECT_FLOAT_EQ(env->eventInstance().GetVolume(), 0.3f);
}

TEST_F(SoundEmitterTest, TriggerEnvironmentAudioIgnoresAnyoneButHumanPlayers) {
    auto* env = eng::GameObject::Create("Ambience")->AddComponent<zot::EnvironmentAudio>();
    eng::Collider* zone = ColliderNamed("Zone");
    auto* trig = zone->gameObject()->AddComponent<zot::TriggerEnvironmentAudio>();
    trig->environmentSfx = env;
    trig->eventPath = kWind;
    trig->onTriggerStay = true;
    Step();
    EXPECT_TRUE(zone->isTrigger());
    // The helper adds only a collider, so the body comes from the audio trigger component.
    EXPECT_NE(zone->GetComponent<eng::RigidBody>(), nullptr);

    // Here the name that starts the emitters does not help: the object is no human player, so
    // enter and stay are both refused and played remains false.
    eng::Collider* crate = ColliderNamed("AudioTrigger");
    trig->OnTriggerEnter(crate);
    trig->OnTriggerStay(crate);
    EXPECT_FALSE(env->eventInstance().IsValid());
    EXPECT_FALSE(trig->played);
}

TEST_F(SoundEmitterTest, PlayAudioEventStartsAfterItsDelayAndItsStopSilencesTheLevelMusic) {
    auto* player = eng::GameObject::Create("Sting")->AddComponent<zot::PlayAudioEvent>();
    player->eventRef = kWind;
    player->delay = 0.5f;
    zot::AudioManager::PlayMusic(kLevel, 1.0f);
    const eng::AudioInstance music = zot::AudioManager::currentMusicInstance();
    // 20 frames are about 0.33 seconds, short of the 0.5 second delay; the next 20 bring it to
    // about 0.67 and the sound has started.
    Step(20, 1.0f / 60.0f);
    EXPECT_FALSE(player->eventInstance().IsValid());
    Step(20, 1.0f / 60.0f);
    ASSERT_TRUE(player->eventInstance().IsValid());

    // Acts on the audio manager's current music, not on the player's own instance. The music
    // handle was copied earlier because the manager lets go of its music here.
    player->Stop();
    EXPECT_EQ(music.GetPlaybackState(), AudioPlaybackState::Stopping);
    EXPECT_EQ(zot::AudioManager::currentMusicName(), "");
    EXPECT_NE(player->eventInstance().GetPlaybackState(), AudioPlaybackState::Stopping) << "its own sound goes on";
}

}  // namespace
