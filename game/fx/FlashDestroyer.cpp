// Blinking, timed destruction, late activation, cycling displays, enabling by type and hierarchy moves.
#include "game/fx/FlashDestroyer.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"

namespace zot {

// ---- FlashDestroyer

void FlashDestroyer::Start() {
    renderer_ = GetComponent<eng::Renderer>();
    drawer_ = GetComponent<CharacterDrawer>();
    StartRoutine(Blink());
}

void FlashDestroyer::VisibilityToggle(bool visible) {
    if (eng::Renderer* r = renderer_.Get()) r->SetEnabled(visible);
    if (CharacterDrawer* d = drawer_.Get()) d->Toggle(visible);
}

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
    VisibilityToggle(false);
    eng::GameObject* target = objectToDestroy.Get();
    eng::Destroy(target ? target : gameObject());
}

// ---- FlashRenderer

eng::Routine FlashRenderer::Flip() {
    for (;;) {
        co_await eng::Seconds(wait);
        if (eng::Renderer* r = renderer_.Get()) r->SetEnabled(!r->enabled());
    }
}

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
    if (startRoutineOn == StartRoutineOn::ENABLE) StopRoutine(flip_);
}

void FlashRenderer::Update() {
    if (startRoutineOn != StartRoutineOn::UPDATE || !tookRenderer_) return;
    time_ += eng::Time::Delta();
    eng::Renderer* r = renderer_.Get();
    if (!r || wait == 0.0f) return;
    const bool show = std::sin(2.0f * time_ / wait) > 0.0f;
    if (r->enabled() != show) r->SetEnabled(show);
}

// ---- GODestroyer

void GODestroyer::DestroyGO() { eng::Destroy(gameObject()); }

// ---- SelfDestruction

namespace {

eng::Routine DestroyAfter(eng::Ref<eng::GameObject> target, float seconds) {
    co_await Game::WaitForSecondsWithPause(seconds);
    if (eng::GameObject* go = target.Get()) eng::Destroy(go);
}

}  // namespace

void SelfDestruction::Start() {
    if (Game::exists())
        if (Game* g = Game::instance()) {
            g->StartRoutine(DestroyAfter(eng::Ref<eng::GameObject>(gameObject()), timer));
            return;
        }
    eng::Destroy(gameObject(), timer);
}

// ---- DelayActivator

void DelayActivator::Start() { Invoke("Activate", eng::Random::Float(delay.x, delay.y)); }

void DelayActivator::Activate() {
    if (eng::GameObject* t = target.Get()) t->SetActive(true);
}

// ---- TicTac

void TicTac::Awake() {
    for (auto& o : objs)
        if (eng::GameObject* go = o.Get()) go->SetActive(false);
}

void TicTac::OnEnable() {
    // A cycle still running from before a disable carries on; starting a second would double the pace.
    StopRoutine(cycle_);
    cycle_ = StartRoutine(Cycle());
}

eng::Routine TicTac::Cycle() {
    for (;;) {
        const int n = static_cast<int>(objs.size());
        if (n > 0) {
            if (index < 0 || index >= n) index = 0;
            // The others go off first so the shown one is never hidden by a duplicate entry.
            for (int i = 0; i < n; ++i)
                if (i != index)
                    if (eng::GameObject* go = objs[i].Get()) go->SetActive(false);
            if (eng::GameObject* go = objs[index].Get()) go->SetActive(true);
            index = (index + 1) % n;
        }
        co_await eng::Seconds(delay);
    }
}

// ---- EnableComponentOfType

void EnableComponentOfType::OnEnable() {
    if (onEnable) EnableComponents();
}

void EnableComponentOfType::EnableComponents() {
    const eng::Component* model = component.Get();
    if (!model) return;
    const eng::ClassInfo* wanted = eng::Registry::Of(*model);
    for (auto& t : targetObjects) {
        eng::GameObject* go = t.Get();
        if (!go) continue;
        for (eng::Component* c : go->GetComponents<eng::Component>()) {
            const eng::ClassInfo* info = eng::Registry::Of(*c);
            // Unregistered classes can only match themselves.
            const bool match = (wanted && info) ? info->IsSubclassOf(wanted) : typeid(*c) == typeid(*model);
            if (match) {
                c->SetEnabled(true);
                break;
            }
        }
    }
}

// ---- Hierarchy

void DontMakeMeDestroyOnload::Awake() { eng::KeepAcrossLoads(gameObject()); }

void PutOnRootOnAwake::Awake() { transform()->SetParent(nullptr, true); }

// ---- Registration

static const bool kFlashEnums = [] {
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
static const auto kRegGODestroyer =
    eng::Register<GODestroyer, eng::Component>("GODestroyer").Method("DestroyGO", &GODestroyer::DestroyGO);
static const auto kRegSelfDestruction =
    eng::Register<SelfDestruction, eng::Component>("SelfDestruction").Field("timer", &SelfDestruction::timer);
static const auto kRegDelayActivator = eng::Register<DelayActivator, eng::Component>("DelayActivator")
                                           .Field("target", &DelayActivator::target)
                                           .Field("delay", &DelayActivator::delay)
                                           .Method("Activate", &DelayActivator::Activate);
static const auto kRegTicTac = eng::Register<TicTac, eng::Component>("TicTac")
                                   .Field("objs", &TicTac::objs)
                                   .Field("delay", &TicTac::delay);
static const auto kRegEnableByType = eng::Register<EnableComponentOfType, eng::Component>("EnableComponentOfType")
                                         .Field("onEnable", &EnableComponentOfType::onEnable)
                                         .Field("component", &EnableComponentOfType::component)
                                         .Field("targetObjects", &EnableComponentOfType::targetObjects)
                                         .Method("EnableComponents", &EnableComponentOfType::EnableComponents);
static const auto kRegKeep = eng::Register<DontMakeMeDestroyOnload, eng::Component>("DontMakeMeDestroyOnload");
static const auto kRegToRoot = eng::Register<PutOnRootOnAwake, eng::Component>("PutOnRootOnAwake");

}  // namespace zot
