// Level music, and the music and music-parameter triggers.
#include "game/audio/LevelMusic.h"

#include <charconv>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundEmitter.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"

namespace zot {
namespace {

// The comma operator makes the initializer true whatever Register returns, so the reset can be
// registered while the program's statics are being initialized, with no call from elsewhere.
const bool kReset = (eng::Statics::Register([] { LevelMusic::ResetStatics(); }), true);

using EmitterList = std::vector<eng::Ref<SoundEmitter>>;

// Entries are resolved one at a time, and one whose emitter is unset or gone is skipped without
// ending the loop. What happens next is up to the emitter's override: the base class ignores the
// call, while the environment and music variants test the collider first.
void Begin(const EmitterList& list, eng::Collider* other) {
    for (const auto& e : list)
        if (SoundEmitter* em = e.Get()) em->OnTriggerBegin(other);
}

void End(const EmitterList& list, eng::Collider* other) {
    for (const auto& e : list)
        if (SoundEmitter* em = e.Get()) em->OnTriggerEnd(other);
}

// The list is taken by non-const reference because Play is not a const method.
void PlayAll(std::vector<MusicParamSwitcher>& list) {
    for (MusicParamSwitcher& s : list) s.Play();
}

// to_chars writes the shortest text that reads back as the same float, untouched by the locale:
// 0.5 gives "0.5" and 1.0 gives "1". That text is far shorter than 32 characters for any float, so
// the error code is not looked at. No terminating zero is written, so r.ptr marks the end.
std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

// ---- LevelMusic ----

void LevelMusic::ResetStatics() { instance_ = nullptr; }

// The player that wakes last is the one instance() returns.
void LevelMusic::Awake() { instance_ = this; }

void LevelMusic::Start() { Play(musicReference); }

void LevelMusic::Play() { Play(musicReference); }

void LevelMusic::Play(const std::string& eventReference) {
    // The old music was let go when it started: stopping it is all that is left to do.
    if (eventInstance_.IsValid()) eventInstance_.Stop(eng::AudioStopMode::AllowFadeout);
    // The assignment drops the handle to the previous music, so the fade-out has to be asked for
    // before it. The position is read once: nothing in this class moves the music afterwards.
    eventInstance_ = AudioManager::PlayEvent(AudioManager::GetEvent(eventReference), transform()->position(), 0.5f);
}

// The handle is kept after the stop, so eventInstance() still returns it until the next Play
// replaces it.
void LevelMusic::Stop() {
    if (eventInstance_.IsValid()) eventInstance_.Stop(eng::AudioStopMode::AllowFadeout);
}

// ---- MusicTrigger ----

void MusicTrigger::Start() { gameObject()->SetLayer(ZotCONSTS::Get().LAYER_SFX); }

// The order matters for an emitter that is in both lists. Take a music emitter that is already
// playing, and a collider that passes its test: with play first, Begin is refused and End then
// fades it out, so it ends silent; with stopFirst, End fades it out and Begin starts it afresh, so
// it ends playing.
void MusicTrigger::Run(const EmitterList& play, const EmitterList& stop, eng::Collider* other, bool stopFirst) {
    if (stopFirst) {
        End(stop, other);
        Begin(play, other);
    } else {
        Begin(play, other);
        End(stop, other);
    }
}

// Switching the trigger hands its own collider on, so the emitters' "AudioTrigger" test is made on it.
void MusicTrigger::OnEnable() { Run(emittersToPlayOnEnable, emittersToStopOnEnable, trigger.Get(), false); }

// With no trigger assigned a null collider is handed on, which the environment and music emitters
// refuse, so nothing starts or stops.
void MusicTrigger::OnDisable() { Run(emittersToPlayOnDisable, emittersToStopOnDisable, trigger.Get(), false); }

// An enter during the pause is dropped, not kept for later. Enabling and disabling have no such
// test.
void MusicTrigger::OnTriggerEnter(eng::Collider* other) {
    if (Game::exists() && Game::isPaused()) return;
    Run(emittersToPlayOnEnter, emittersToStopOnEnter, other, false);
}

// Ends come before begins here, unlike in the other three handlers, so an emitter in both exit
// lists is left playing.
void MusicTrigger::OnTriggerExit(eng::Collider* other) {
    if (Game::exists() && Game::isPaused()) return;
    Run(emittersToPlayOnExit, emittersToStopOnExit, other, true);
}

// ---- MusicParamSwitcher / MusicParamTrigger ----

void MusicParamSwitcher::Play() {
    SoundEmitter_Music* em = emitter.Get();
    // Logged before the null test, so a switcher with no emitter still leaves a line, with an
    // empty name.
    eng::Log::Warning("--------------------------------- Emitter:" + (em ? em->gameObject()->name() : std::string()) +
                      "-------------Param:" + paramName + "=" + FloatText(paramValue));
    if (!em) return;
    // Play has to come before SetParameter: a value with no entry in the emitter's parameters
    // reaches a live instance or is lost. A music emitter whose playing flag is set ignores the
    // extra Play.
    if (!em->IsPlaying()) em->Play();
    em->SetParameter(paramName, paramValue);
}

void MusicParamTrigger::Start() { gameObject()->SetLayer(ZotCONSTS::Get().LAYER_SFX); }
void MusicParamTrigger::OnEnable() { PlayAll(paramSwitchOnEnable); }
void MusicParamTrigger::OnDisable() { PlayAll(paramSwitchOnDisable); }
void MusicParamTrigger::OnTriggerEnter(eng::Collider*) { PlayAll(paramSwitchOnEnter); }
void MusicParamTrigger::OnTriggerExit(eng::Collider*) { PlayAll(paramSwitchOnExit); }

// ---- registration ----

namespace {

// Play is overloaded, so the cast is needed to pick the version without an argument.
const auto kRegLevelMusic = eng::Register<LevelMusic, eng::Component>("LevelMusic")
                                .Field("musicReference", &LevelMusic::musicReference)
                                .Method("Play", static_cast<void (LevelMusic::*)()>(&LevelMusic::Play))
                                .Method("Stop", &LevelMusic::Stop);

const auto kRegMusicTrigger = eng::Register<MusicTrigger, eng::Component>("MusicTrigger")
                                  .Field("trigger", &MusicTrigger::trigger)
                                  .Field("emittersToPlayOnEnter", &MusicTrigger::emittersToPlayOnEnter)
                                  .Field("emittersToPlayOnExit", &MusicTrigger::emittersToPlayOnExit)
                                  .Field("emittersToPlayOnEnable", &MusicTrigger::emittersToPlayOnEnable)
                                  .Field("emittersToPlayOnDisable", &MusicTrigger::emittersToPlayOnDisable)
                                  .Field("emittersToStopOnEnter", &MusicTrigger::emittersToStopOnEnter)
                                  .Field("emittersToStopOnExit", &MusicTrigger::emittersToStopOnExit)
                                  .Field("emittersToStopOnEnable", &MusicTrigger::emittersToStopOnEnable)
                                  .Field("emittersToStopOnDisable", &MusicTrigger::emittersToStopOnDisable);

// A record rather than a component: MusicParamTrigger holds its switchers by value in its four
// lists.
const auto kRegSwitcher = eng::RegisterRecord<MusicParamSwitcher>("MusicParamSwitcher")
                              .Field("emitter", &MusicParamSwitcher::emitter)
                              .Field("paramName", &MusicParamSwitcher::paramName)
                              .Field("paramValue", &MusicParamSwitcher::paramValue);

const auto kRegParamTrigger = eng::Register<MusicParamTrigger, eng::Component>("MusicParamTrigger")
                                  .Field("trigger", &MusicParamTrigger::trigger)
                                  .Field("paramSwitchOnEnter", &MusicParamTrigger::paramSwitchOnEnter)
                                  .Field("paramSwitchOnExit", &MusicParamTrigger::paramSwitchOnExit)
                                  .Field("paramSwitchOnEnable", &MusicParamTrigger::paramSwitchOnEnable)
                                  .Field("paramSwitchOnDisable", &MusicParamTrigger::paramSwitchOnDisable);

}  // namespace

}  // namespace zot
