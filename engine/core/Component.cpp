/*
 * Forwards a component's calls to its owning object or to World, Routines, Timers and Registry,
 * passing itself as the host. Kept here are the enabled flag and the list tying method names to
 * routine handles. The name, tag and transform calls use the owner unchecked, so they need one to
 * be set.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Timers.h"
#include "engine/core/World.h"

namespace eng {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Set before World is told, so code reached from that call already reads the new value.
    enabled_ = on;
    World::OnEnabledChanged(this);
}

// A pending destroy does not count here: the answer can stay true until destroyed_ is set.
bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::IsDestroyPending() const { return destroyPending_ || (gameObject_ && gameObject_->IsDestroyPending()); }

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string_view methodName) {
    Routine r = Registry::CallRoutine(*this, methodName);
    if (!r.valid()) return {};
    routineNames_.emplace_back(methodName);
    RoutineHandle h = Routines::Start(this, std::move(r));
    if (h.IsRunning()) {
        routineNames_.back().handle = h;
    } else {
        routineNames_.pop_back();
    }
    return h;
}

void Component::StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }

void Component::StopRoutine(std::string_view methodName) {
    // The list is moved out so it can be refilled during the walk. With Blink, Fade and Blink
    // running, stopping "Blink" stops both and puts Fade back; entries already finished are
    // dropped.
    auto named = std::move(routineNames_);
    routineNames_.clear();
    for (auto& n : named) {
        if (n.name == methodName) {
            Routines::Stop(n.handle);
        } else if (n.handle.IsRunning()) {
            routineNames_.push_back(std::move(n));
        }
    }
}

void Component::StopAllRoutines() { Routines::StopAllOf(this); }

void Component::Invoke(std::string_view method, float delay) { Timers::Schedule(this, method, delay, -1.0f); }
void Component::InvokeRepeating(std::string_view method, float first, float period) {
    // Invoke passes -1 as the period for a single call, so a negative period is raised to 0 to
    // stay distinct from it.
    Timers::Schedule(this, method, first, period < 0.0f ? 0.0f : period);
}
void Component::CancelInvoke() { Timers::Cancel(this); }
void Component::CancelInvoke(std::string_view method) { Timers::Cancel(this, method); }
bool Component::IsInvoking() const { return Timers::IsPending(this); }
bool Component::IsInvoking(std::string_view method) const { return Timers::IsPending(this, method); }

}  // namespace eng
