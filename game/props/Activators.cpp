// Late activation, cycling displays and enabling components by type.
#include "game/props/Activators.h"

#include <typeinfo>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"

namespace zot {

// ---- DelayActivator

void DelayActivator::Start() { Invoke("Activate", eng::Random::Float(delay.x, delay.y)); }

// Start hands this method's name to Invoke as a string, so a rename here must also be carried into
// that string and into the registration at the end. An empty target makes the call do nothing.
void DelayActivator::Activate() {
    if (eng::GameObject* t = target.Get()) t->SetActive(true);
}

// ---- TicTac

void TicTac::Awake() {
    // Objects left active in the scene are switched off here, before OnEnable starts the cycle.
    // Empty slots are skipped.
    for (auto& o : objs)
        if (eng::GameObject* go = o.Get()) go->SetActive(false);
}

void TicTac::OnEnable() {
    // A cycle still running from before a disable carries on; starting a second would double the pace.
    StopRoutine(cycle_);
    // The new cycle starts from `index`, which has already moved past the object last shown. If
    // object 0 was showing when this was disabled, enabling it again shows object 1.
    cycle_ = StartRoutine(Cycle());
}

eng::Routine TicTac::Cycle() {
    for (;;) {
        const int n = static_cast<int>(objs.size());
        if (n > 0) {
            // The list can be shorter than when `index` was set: an index of 4 with 3 objects left
            // starts over at 0.
            if (index < 0 || index >= n) index = 0;
            // The others go off first so the shown one is never hidden by a duplicate entry.
            for (int i = 0; i < n; ++i)
                if (i != index)
                    if (eng::GameObject* go = objs[i].Get()) go->SetActive(false);
            // An empty slot still takes its full turn, with nothing shown.
            if (eng::GameObject* go = objs[index].Get()) go->SetActive(true);
            // Advanced before the wait, so during the wait `index` names the next object and not
            // the visible one. Three objects go 0, 1, 2, 0; a single one stays at 0.
            index = (index + 1) % n;
        }
        // The wait stands outside the check for an empty list. Inside it, an empty list would loop
        // forever without giving control back.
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
    // The runtime class of the model decides what is looked for; the model itself is only read.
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
                // One component per object. A first match that is already enabled still ends the
                // search, so a second one of the same type stays as it was.
                break;
            }
        }
    }
}

// ---- Registration

static const auto kRegDelayActivator = eng::Register<DelayActivator, eng::Component>("DelayActivator")
                                           .Field("target", &DelayActivator::target)
                                           .Field("delay", &DelayActivator::delay)
                                           .Method("Activate", &DelayActivator::Activate);
static const auto kRegTicTac =
    eng::Register<TicTac, eng::Component>("TicTac").Field("objs", &TicTac::objs).Field("delay", &TicTac::delay);
static const auto kRegEnableByType = eng::Register<EnableComponentOfType, eng::Component>("EnableComponentOfType")
                                         .Field("onEnable", &EnableComponentOfType::onEnable)
                                         .Field("component", &EnableComponentOfType::component)
                                         .Field("targetObjects", &EnableComponentOfType::targetObjects)
                                         .Method("EnableComponents", &EnableComponentOfType::EnableComponents);

}  // namespace zot
