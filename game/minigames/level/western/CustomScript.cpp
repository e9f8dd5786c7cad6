/*
 * Plays short timed scenes with characters as coroutines on the game controller. Execute stores
 * the delay and starts the virtual Sequence, so the concrete type picks the scene. The duel scenes
 * copy their character reference into a local and test it again after waits before touching the
 * character. One scene also launches a thrown hat as a second routine that runs beside it.
 */
#include "game/minigames/level/western/CustomScript.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

namespace {
// Turns through the current state when there is one and sets the direction on the character itself
// otherwise; a null character is ignored.
void Face(Character* c, float x) {
    if (!c) return;
    if (CharacterState* s = c->currentState()) s->ForceDirection({x, 0, 0});
    else c->SetDirection({x, 0, 0});
}
void Play(Character* c, CharacterAnimation::Animation a) {
    if (c && c->drawer) c->drawer->PlayAnimation(a, 0.0f, 0.0f);
}
void PlayClip(Character* c, const char* clip) {
    if (c && c->drawer) c->drawer->PlayCutsceneAnimation(clip);
}
}  // namespace

// Keep i within 0..1: the lerp is clamped but the sine is not. At i = 0.5 the point is midway plus
// 4 units up; at 1.5 it would hang 4 units below the target.
eng::Vec3 ThrowArc(const eng::Vec3& start, const eng::Vec3& target, float i) {
    return eng::Vec3::Lerp(start, target, eng::Mathf::Clamp01(i)) +
           eng::Vec3{0, 4.0f * std::sin(i * eng::Mathf::PI), 0};
}

// Does not block, and without a Game instance nothing plays. Only the base Sequence reads the
// delay; the duel overrides use fixed times.
void CustomScript::Execute(float d) {
    delay = d;
    if (Game* g = Game::instance()) g->StartRoutine(Sequence());
}

eng::Routine CustomScript::Sequence() {
    co_await eng::Seconds(delay);
    co_await Game::StopOnPause{};
}

eng::Routine Duel1_fail::Sequence() { co_await eng::Seconds(0.5f); }

eng::Routine Duel1_success::Sequence() {
    eng::Ref<Character> w = waitress;
    if (!w) {
        co_await eng::Seconds(0.5f);
        co_return;
    }
    co_await eng::Seconds(3.0f);
    co_await Game::StopOnPause{};
    if (!w) co_return;
    Face(w.Get(), -1.0f);
    Play(w.Get(), CharacterAnimation::RUN);
    // The move takes the same 2 seconds as the wait below, so the run animation ends as she
    // arrives, 15 units to the left.
    eng::Tweens::Move(w->transform(), w->transform()->position() + eng::Vec3{-15, 0, 0}, 2.0f)
        .SetEase(eng::Ease::Linear);
    co_await eng::Seconds(2.0f);
    co_await Game::StopOnPause{};
    if (!w) co_return;
    Play(w.Get(), CharacterAnimation::CUSTOM);
    co_await eng::Seconds(0.5f);
}

eng::Routine Duel2_fail::Sequence() {
    eng::Ref<Character> v = vicesceriffo;
    if (!v) {
        co_await eng::Seconds(0.5f);
        co_return;
    }
    PlayClip(v.Get(), "proud");
    co_await eng::Seconds(0.75f);
    if (!v) co_return;
    PlayClip(v.Get(), "shot01_idle");
    co_await eng::Seconds(0.5f);
}

eng::Routine Duel2_success::Sequence() {
    eng::Ref<Character> v = vicesceriffo;
    eng::Ref<eng::GameObject> h = hat;
    if (!v) {
        co_await eng::Seconds(0.5f);
        co_return;
    }
    co_await eng::Seconds(0.2f);
    if (!v) co_return;
    // No wait separates the two switches, so one figure replaces the other in the same step.
    SetActive(preVicesceriffo, false);
    v->gameObject()->SetActive(true);
    co_await eng::Seconds(0.1f);
    if (!v) co_return;
    // The throw runs as its own routine, so the clips below play while the hat flies. Its
    // destination is fixed here and does not follow the character.
    if (h)
        if (Game* g = Game::instance())
            g->StartRoutine(SimulateThrow(h, v->transform()->position() + eng::Vec3{10, 2, 0}));
    if (v->drawer) v->drawer->SetAnimationClipName(CharacterAnimation::IDLE, "idleNoGun", false);
    PlayClip(v.Get(), "handsOnHead");
    co_await eng::Seconds(0.92f);
    if (!v) co_return;
    PlayClip(v.Get(), "pantsDown");
    co_await eng::Seconds(1.2f);
    if (!v) co_return;
    PlayClip(v.Get(), "idleNoGun");
    co_await eng::Seconds(2.0f);
    // About 4.1 seconds after the throw began (0.92 + 1.2 + 2.0), well past the flight's 1.25.
    SetActive(h, false);
    co_await eng::Seconds(2.0f);
    if (!v) co_return;
    Face(v.Get(), -1.0f);
    co_await eng::Seconds(0.1f);
    if (!v) co_return;
    PlayClip(v.Get(), "run");
    // The wait matches the tween's 3 seconds, so he is switched off only once the run is over.
    eng::Tweens::Move(v->transform(), v->transform()->position() + eng::Vec3{25, 0, 0}, 3.0f);
    co_await eng::Seconds(3.0f);
    if (!v) co_return;
    v->gameObject()->SetActive(false);
    co_await eng::Seconds(0.5f);
}

eng::Routine Duel2_success::SimulateThrow(eng::Ref<eng::GameObject> hat, eng::Vec3 destination) {
    if (!hat) co_return;
    const eng::Vec3 start = hat->transform()->position();
    // Total degrees over the flight, not a speed: 720 would give two full turns.
    const float spin = static_cast<float>(eng::Random::Int(500, 1500));
    float i = 0.0f;
    while (i < 1.0f) {
        if (!hat) co_return;
        hat->transform()->SetPosition(ThrowArc(start, destination, i));
        hat->transform()->SetEulerAngles({0, 0, spin * eng::Mathf::Clamp01(i)});
        // Progress grows by 0.8 per second, so a flight lasts about 1.25 seconds whatever the
        // distance.
        i += eng::Time::Delta() * 0.8f;
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
    }
}

// Initialisers in one file run top to bottom, so the base is registered before the types that name
// it as parent.
static const auto kRegBase = eng::Register<CustomScript, eng::Component>("CustomScript");
static const auto kRegD1f = eng::Register<Duel1_fail, CustomScript>("Duel1_fail");
static const auto kRegD1s =
    eng::Register<Duel1_success, CustomScript>("Duel1_success").Field("waitress", &Duel1_success::waitress);
static const auto kRegD2f =
    eng::Register<Duel2_fail, CustomScript>("Duel2_fail").Field("vicesceriffo", &Duel2_fail::vicesceriffo);
static const auto kRegD2s = eng::Register<Duel2_success, CustomScript>("Duel2_success")
                                .Field("preVicesceriffo", &Duel2_success::preVicesceriffo)
                                .Field("vicesceriffo", &Duel2_success::vicesceriffo)
                                .Field("hat", &Duel2_success::hat);

}  // namespace zot
