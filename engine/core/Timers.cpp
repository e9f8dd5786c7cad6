/*
 * Keeps delayed method calls in one list and fires them by name, measured on the scaled clock.
 * Cancelling only marks an entry, and RunPass erases marked entries after its loop, so a called
 * method can cancel timers without shifting the indexes in use.
 */
#include "engine/core/Timers.h"

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {

struct Timer {
    Ref<Component> target;
    std::string method;
    double start;  // scaled clock at scheduling (or at the last call of a repeating timer)
    double delay;
    double period;       // < 0: once
    std::int64_t frame;  // never fires in this frame
    bool cancelled = false;
};

std::vector<Timer>& List() {
    // Allocated once and not deleted, so the list stays usable while other static objects are
    // being destroyed.
    static std::vector<Timer>* t = new std::vector<Timer>;
    return *t;
}

}  // namespace

void Timers::Schedule(Component* target, std::string_view method, float delay, float period) {
    if (!target) return;
    if (!Registry::HasMethod(*target, method)) {
        Log::Warning("Invoke: no method \"" + std::string(method) + "\" can be called on " + target->ToString());
        return;
    }
    List().push_back(
        {Ref<Component>(target), std::string(method), Time::Now(), double(delay), double(period), Time::Frame()});
}

void Timers::Cancel(Component* target) {
    for (Timer& t : List())
        if (t.target.Get() == target) t.cancelled = true;
}

void Timers::Cancel(Component* target, std::string_view method) {
    for (Timer& t : List())
        if (t.target.Get() == target && t.method == method) t.cancelled = true;
}

bool Timers::IsPending(const Component* target) {
    for (const Timer& t : List())
        if (!t.cancelled && t.target.Get() == target) return true;
    return false;
}

bool Timers::IsPending(const Component* target, std::string_view method) {
    for (const Timer& t : List())
        if (!t.cancelled && t.target.Get() == target && t.method == method) return true;
    return false;
}

void Timers::RunPass() {
    std::vector<Timer>& list = List();
    const std::size_t count = list.size();  // timers scheduled by a call wait for the next pass
    for (std::size_t i = 0; i < count; ++i) {
        Timer& t = list[i];
        if (t.cancelled) continue;
        Component* c = t.target.Get();
        if (!c) {
            t.cancelled = true;
            continue;
        }
        // Both conditions must hold: a timer with delay 0 scheduled in frame 10 fires in frame 11
        // at the earliest.
        if (Time::Frame() <= t.frame || Time::Now() - t.start < t.delay) continue;
        // The called method may schedule timers and make the vector reallocate, so the name is
        // copied and the entry is fully updated before the call; `t` must not be used after it.
        const std::string method = t.method;
        if (t.period >= 0) {
            // The next period counts from this firing, not from the due time: with a period of 1,
            // a timer due at 5.0 that fires at 5.02 is next due at 6.02.
            t.start = Time::Now();
            t.delay = t.period;
            t.frame = Time::Frame();
        } else {
            t.cancelled = true;
        }
        Guarded([&] { Registry::Call(*c, method); });
    }
    std::erase_if(list, [](const Timer& t) { return t.cancelled; });
}

void Timers::ResetForTests() { List().clear(); }

}  // namespace eng
