// Blink-then-destroy and the blinking renderer.
#include "game/fx/FlashDestroyer.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace zot {

// ---- FlashDestroyer

void FlashDestroyer::Start() {
    // Either may be missing; VisibilityToggle skips the one that is not there.
    renderer_ = GetComponent<eng::Renderer>();
    drawer_ = GetComponent<CharacterDrawer>();
    StartRoutine(Blink());
}

void FlashDestroyer::VisibilityToggle(bool visible) {
    if (eng::Renderer* r = renderer_.Get()) r->SetEnabled(visible);
    if (CharacterDrawer* d = drawer_.Get()) d->Toggle(visible);
}

// With maxTime 2 the wait falls between 1.5 and 2.5 s, so the target goes 2.2 to 3.2 s after the
// start. One slow blink of 0.2 s comes first, then five quick ones of 0.1 s each.
eng::Routine FlashDestroyer::Blink() {
    // A short maxTime can draw a negative wait: that simply means blink at once.
    const float wait = eng::Random::Float(maxTime - 0.5f, maxTime + 0.5f);
    if (wait > 0.0f) co_await eng::Seconds(wait);
    VisibilityToggle(false);
    co_await eng::Seconds(0.1f);
    VisibilityToggle(true);
    co_await eng::Seconds(0.1f);
    for (int i = 0; i < 5; ++i) {
        VisibilityToggle(false);
        co_await eng::Seconds(0.05f);
        VisibilityToggle(true);
        co_await eng::Seconds(0.05f);
    }
    // Hidden before the destroy call. When objectToDestroy is some other object, this one is not
    // destroyed itself and stays hidden.
    VisibilityToggle(false);
    eng::GameObject* target = objectToDestroy.Get();
    eng::Destroy(target ? target : gameObject());
}

// ---- FlashRenderer

eng::Routine FlashRenderer::Flip() {
    // The loop has no end of its own and runs until the routine is stopped. It waits before it
    // flips, so the renderer keeps its initial state for the first `wait` seconds; with wait 1 a
    // full on-off cycle takes 2 s.
    for (;;) {
        co_await eng::Seconds(wait);
        if (eng::Renderer* r = renderer_.Get()) r->SetEnabled(!r->enabled());
    }
}

// ENABLE is left to OnEnable. For UPDATE no routine is started: tookRenderer_ opens the way for
// Update, which does the blinking.
void FlashRenderer::Start() {
    if (startRoutineOn == StartRoutineOn::START) {
        renderer_ = GetComponent<eng::Renderer>();
        flip_ = StartRoutine(Flip());
    } else if (startRoutineOn == StartRoutineOn::UPDATE) {
        renderer_ = GetComponent<eng::Renderer>();
        tookRenderer_ = true;
        time_ = 0.0f;
    }
}

void FlashRenderer::OnEnable() {
    if (startRoutineOn != StartRoutineOn::ENABLE) return;
    renderer_ = GetComponent<eng::Renderer>();
    StopRoutine(flip_);  // one flip at a time, however often the component is switched on
    flip_ = StartRoutine(Flip());
}

void FlashRenderer::OnDisable() {
    // A flip begun by Start is left running, since only the ENABLE mode starts a new one when the
    // component comes back on.
    if (startRoutineOn == StartRoutineOn::ENABLE) StopRoutine(flip_);
}

void FlashRenderer::Update() {
    if (startRoutineOn != StartRoutineOn::UPDATE || !tookRenderer_) return;
    time_ += eng::Time::Delta();
    eng::Renderer* r = renderer_.Get();
    if (!r || wait == 0.0f) return;
    // The sign of the sine decides, so the renderer is on for pi / 2 * wait seconds and off for as
    // long: about 1.57 s each with wait 1, slower than the routine's flip. A wait of zero has to
    // leave earlier because it is the divisor.
    const bool show = std::sin(2.0f * time_ / wait) > 0.0f;
    if (r->enabled() != show) r->SetEnabled(show);
}

// ---- Registration

static const bool kFlashEnums = [] {
    // Statics in one source file are initialised from top to bottom, so the enum's names are
    // registered before FlashRenderer, whose startRoutineOn field has this type.
    eng::RegisterEnum<FlashRenderer::StartRoutineOn>("FlashRenderer.StartRoutineOn",
                                                     {{"START", FlashRenderer::StartRoutineOn::START},
                                                      {"ENABLE", FlashRenderer::StartRoutineOn::ENABLE},
                                                      {"UPDATE", FlashRenderer::StartRoutineOn::UPDATE}});
    return true;
}();

static const auto kRegFlashDestroyer = eng::Register<FlashDestroyer, eng::Component>("FlashDestroyer")
                                           .Field("maxTime", &FlashDestroyer::maxTime)
                                           .Field("objectToDestroy", &FlashDestroyer::objectToDestroy)
                                           .Method("VisibilityToggle", &FlashDestroyer::VisibilityToggle);
static const auto kRegFlashRenderer = eng::Register<FlashRenderer, eng::Component>("FlashRenderer")
                                          .Field("wait", &FlashRenderer::wait)
                                          .Field("startRoutineOn", &FlashRenderer::startRoutineOn);

}  // namespace zot
