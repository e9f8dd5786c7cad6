// The emitter family and the sound trigger volumes.
#include "game/audio/SoundEmitter.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics2d/Physics2D.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"

namespace zot {

// ---- SoundEmitter ----

void SoundEmitter::Setup() {
    // An empty reference clears the description, so a Setup after eventRef was emptied forgets the
    // earlier event.
    eventDescription_ = eventRef.empty() ? eng::EventDescription{} : eng::Audio::GetEvent(eventRef);
    if (!eventDescription_.IsValid()) return;
    for (Param& p : parameters) p.id = eventDescription_.GetParameterId(p.name);
}

void SoundEmitter::Play() {
    if (eventRef.empty()) return;
    // Setup runs here just while the description is invalid. A missing event is therefore looked
    // up again at the next Play, whereas a changed eventRef needs an explicit Setup once an event
    // has been resolved.
    if (!eventDescription_.IsValid()) Setup();
    if (!eventDescription_.IsValid()) return;
    const bool is3D = eventDescription_.is3D();
    // An earlier play still around goes through the variant's own stop rules.
    if (eventInstance_.IsValid()) Stop(true);
    // Stop is virtual. The base version clears the handle, so a new instance is made here; a
    // variant that refuses the stop leaves the handle valid, and the old instance is given the
    // parameters again and restarted.
    if (!eventInstance_.IsValid()) {
        eventInstance_ = eventDescription_.CreateInstance();
        if (is3D) {
            eng::Transform* t = transform();
            // Places the instance once at creation, before it is attached and started.
            eventInstance_.Set3DAttributes(t->position(), {}, t->forward(), t->up());
            // The sound rides on the object, with the velocity of its body when it has one.
            eng::Ref<eng::Transform> followed = t;
            eng::Ref<eng::RigidBody> body = GetComponent<eng::RigidBody>();
            // A 3D body wins; the 2D one is looked up when there is none.
            eng::Ref<eng::RigidBody2D> body2D = body ? nullptr : GetComponent<eng::RigidBody2D>();
            // The callback captures references to the transform and the bodies, not the emitter
            // itself, so it can be called without relying on the emitter. It returns false once
            // the transform is gone. A body that has gone gives zero velocity, and a 2D body gives
            // z = 0.
            eventInstance_.AttachTo([followed, body, body2D](eng::Vec3& pos, eng::Vec3& vel) {
                eng::Transform* ft = followed.Get();
                if (!ft) return false;
                pos = ft->position();
                if (eng::RigidBody* b = body.Get()) vel = b->velocity();
                else if (eng::RigidBody2D* b2 = body2D.Get()) vel = {b2->velocity().x, b2->velocity().y, 0.0f};
                else vel = {};
                return true;
            });
        }
    }
    // Parameters and distances are set before Start, so the sound begins with them. The distance
    // override applies to 3D events alone.
    for (const Param& p : parameters) eventInstance_.SetParameter(p.id, p.value);
    if (is3D && overrideAttenuation) eventInstance_.SetMinMaxDistance(overrideAttenuationMin, overrideAttenuationMax);
    eventInstance_.Start();
}

// The instance must be released before the handle is cleared, as nothing could reach it
// afterwards. With the handle empty, a second Stop does nothing and the next Play makes a new
// instance.
void SoundEmitter::Stop(bool fadeout) {
    if (!eventInstance_.IsValid()) return;
    eventInstance_.Stop(fadeout ? eng::AudioStopMode::AllowFadeout : eng::AudioStopMode::Immediate);
    eventInstance_.Release();
    eventInstance_ = {};
}

void SoundEmitter::SetPause(bool paused) {
    if (eventInstance_.IsValid()) eventInstance_.SetPaused(paused);
}

void SoundEmitter::SetVolume(float volume) {
    if (eventInstance_.IsValid()) eventInstance_.SetVolume(volume);
}

// Stop clears the handle, so after it this answers false at once, even while the fade can still be
// heard.
bool SoundEmitter::IsPlaying() const {
    if (!eventInstance_.IsValid()) return false;
    const eng::AudioPlaybackState s = eventInstance_.GetPlaybackState();
    return s == eng::AudioPlaybackState::Playing || s == eng::AudioPlaybackState::Stopping;
}

// The first entry wins when a name occurs twice. The pointer goes into the vector, so it must not
// be kept across a change to the list.
SoundEmitter::Param* SoundEmitter::GetParameter(std::string_view paramName) {
    for (Param& p : parameters)
        if (p.name == paramName) return &p;
    return nullptr;
}

// An entry in the list makes the value survive into later plays, since Play pushes the list into
// the instance. Without one, the value lasts as long as the live instance.
void SoundEmitter::SetParameter(std::string_view paramName, float value) {
    if (Param* p = GetParameter(paramName)) p->value = value;
    if (eventInstance_.IsValid()) eventInstance_.SetParameter(paramName, value);
}

void SoundEmitter::OnDestroy() {
    if (isQuitting_ || !eventInstance_.IsValid()) return;
    // Detached before the stop, so the instance no longer follows an object that is being
    // destroyed.
    eventInstance_.Detach();
    if (eventDescription_.IsValid()) Stop(false);
}

// ---- SoundEmitter_Environment ----

bool SoundEmitter_Environment::CheckCollider(eng::Collider* other) {
    return other && other->gameObject()->name() == ZotCONSTS::NAME_AUDIOTRIGGER;
}

// ALWAYS starts here and TOGGLE in OnEnable, while ON_TRIGGER waits for a collider. The trigger
// handlers do not look at the type, so an emitter of any type reacts when it is in a trigger's
// list.
void SoundEmitter_Environment::OnStart() {
    if (type == TYPE::ALWAYS) Play();
}

void SoundEmitter_Environment::OnTriggerBegin(eng::Collider* other) {
    // CheckCollider also refuses null, so the log line below can use the collider's object.
    if (!TRIGGERS_ENABLED || !CheckCollider(other)) return;
    eng::Log::Info("True PLAY " + other->gameObject()->name());
    Play();
}

void SoundEmitter_Environment::OnTriggerEnd(eng::Collider* other) {
    if (!TRIGGERS_ENABLED || !CheckCollider(other)) return;
    eng::Log::Info("True STOP " + other->gameObject()->name());
    Stop(true);
}

void SoundEmitter_Environment::OnEnable() {
    if (type == TYPE::TOGGLE) Play();
}

void SoundEmitter_Environment::OnDisable() {
    if (type == TYPE::TOGGLE) Stop(true);
}

// Replaces the base version, so the stop is immediate and does not depend on the quitting flag.
void SoundEmitter_Environment::OnDestroy() { Stop(false); }

// ---- SoundEmitter_Music ----

bool SoundEmitter_Music::CheckCollider(eng::Collider* other) { return SoundEmitter_Environment::CheckCollider(other); }

void SoundEmitter_Music::Play() {
    if (playing_) return;
    if (playOnce && playCount_ > 0.0f) return;
    // The flag records that a play was accepted, not that sound is heard: it is also set when the
    // event cannot be resolved. Further plays are then refused until a Stop goes through.
    playing_ = true;
    playCount_ += 1.0f;
    eng::Log::Warning("---------------------------------  MUSIC Emitter:" + gameObject()->name() + " PLAY");
    SoundEmitter::Play();
}

void SoundEmitter_Music::Stop(bool fadeout) {
    // A refused stop leaves the flag, the count and the instance as they were.
    if (playing_ && Game::exists() && Game::isPaused()) return;
    SoundEmitter::Stop(fadeout);
    playing_ = false;
    // A stop on a silent emitter counts down as well, so the count can go below zero: from 0 to
    // -1, and back to 0 with the next play.
    playCount_ -= 1.0f;
}

void SoundEmitter_Music::OnTriggerBegin(eng::Collider* other) {
    if (CheckCollider(other)) Play();
}

void SoundEmitter_Music::OnTriggerEnd(eng::Collider* other) {
    if (CheckCollider(other)) Stop(true);
}

void SoundEmitter_Music::OnDestroy() { Stop(false); }

// ---- SoundTrigger ----

void SoundTrigger::Start() { gameObject()->SetLayer(ZotCONSTS::Get().LAYER_SFX); }

void SoundTrigger::OnTriggerEnter(eng::Collider* other) {
    for (const auto& e : emitters)
        if (SoundEmitter* em = e.Get()) em->OnTriggerBegin(other);
}

void SoundTrigger::OnTriggerExit(eng::Collider* other) {
    for (const auto& e : emitters)
        if (SoundEmitter* em = e.Get()) em->OnTriggerEnd(other);
    // Runs after the ends, so an emitter in both lists fades out and then starts again.
    for (const auto& e : emittersToPlayOnExit)
        if (SoundEmitter* em = e.Get()) em->OnTriggerBegin(other);
}

// ---- registration ----

namespace {

using Env = SoundEmitter_Environment;

// Statics in one file are initialized from top to bottom, so the enum and the Param record are
// registered before the emitters whose fields use them.
const bool kEnums =
    (eng::RegisterEnum<Env::TYPE>(
         "SoundEmitter_Environment.TYPE",
         {{"ON_TRIGGER", Env::TYPE::ON_TRIGGER}, {"ALWAYS", Env::TYPE::ALWAYS}, {"TOGGLE", Env::TYPE::TOGGLE}}),
     true);

// The id is left out because Setup derives it from the name.
const auto kRegParam = eng::RegisterRecord<SoundEmitter::Param>("SoundEmitter.Param")
                           .Field("name", &SoundEmitter::Param::name)
                           .Field("value", &SoundEmitter::Param::value);

// Play and Stop are virtual, so calling them through these pointers on a music emitter runs its
// own versions.
const auto kRegEmitter = eng::Register<SoundEmitter, eng::Component>("SoundEmitter")
                             .Field("eventRef", &SoundEmitter::eventRef)
                             .Field("parameters", &SoundEmitter::parameters)
                             .Field("overrideAttenuation", &SoundEmitter::overrideAttenuation)
                             .Field("overrideAttenuationMin", &SoundEmitter::overrideAttenuationMin)
                             .Field("overrideAttenuationMax", &SoundEmitter::overrideAttenuationMax)
                             .Method("Play", &SoundEmitter::Play)
                             .Method("Stop", &SoundEmitter::Stop)
                             .Method("Setup", &SoundEmitter::Setup);

const auto kRegEnv = eng::Register<Env, SoundEmitter>("SoundEmitter_Environment").Field("type", &Env::type);

const auto kRegMusic = eng::Register<SoundEmitter_Music, SoundEmitter>("SoundEmitter_Music")
                           .Field("playOnce", &SoundEmitter_Music::playOnce);

const auto kRegTrigger = eng::Register<SoundTrigger, eng::Component>("SoundTrigger")
                             .Field("trigger", &SoundTrigger::trigger)
                             .Field("emitters", &SoundTrigger::emitters)
                             .Field("emittersToPlayOnExit", &SoundTrigger::emittersToPlayOnExit);

}  // namespace

}  // namespace zot
