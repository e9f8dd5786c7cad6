// The routine scheduler: a slot table of coroutine frames and two FIFO queues of waits (routine pass and
// end of frame). Queue entries carry the wait's sequence number, so an entry left behind by a routine
// that was stopped or has yielded again is simply skipped.
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

// Runs coroutines cooperatively across frames. Routines::Start places a coroutine in a slot and
// resumes it at once; a co_await inside it either lets it go on or records a wait through Suspend.
// RunPass and RunEndOfFrame later check the queued waits and resume routines through RunStep,
// while Finish frees a slot and wakes the routines waiting on it. Resuming a routine can grow the
// shared slot table, so a Slot reference must be fetched again after RunStep.
constexpr std::uint32_t kMaxContinuations = 10000;

// `generation` goes up when a routine ends, so handles and queue entries for the slot's previous
// user stop matching. `running` is true only while the coroutine is executing, whereas `inUse`
// also covers suspended routines.
struct Slot {
    Routine::Handle h;
    std::uint32_t generation = 1;
    Component* host = nullptr;
    bool inUse = false;
    bool running = false;
    bool stopRequested = false;
    std::uint32_t nestedChild = 0;       // a child started by `co_await child()`: stops with us
    std::vector<std::uint32_t> waiters;  // routines waiting for this one to end
};

struct Entry {
    std::uint32_t slot;
    std::uint32_t generation;
    std::uint32_t waitSeq;
};

struct Scheduler {
    // Slot 0 is a placeholder that is never handed out, which lets 0 mean "no routine" in handles
    // and in nestedChild.
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> free;
    std::vector<Entry> queue;  // waits checked in the routine pass
    std::vector<Entry> endOfFrame;
    std::vector<Entry> carry;
    std::size_t running = 0;
};

Scheduler& S() {
    static Scheduler* s = new Scheduler;
    return *s;
}

std::uint32_t Allocate(Component* host, Routine::Handle h) {
    Scheduler& s = S();
    std::uint32_t index;
    if (!s.free.empty()) {
        index = s.free.back();
        s.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    Slot& slot = s.slots[index];
    slot.h = h;
    slot.host = host;
    slot.inUse = true;
    slot.running = false;
    slot.stopRequested = false;
    slot.nestedChild = 0;
    slot.waiters.clear();
    h.promise().slot = index;
    ++s.running;
    if (host) host->routinesHosted().push_back(index);
    return index;
}

void RunStep(std::uint32_t index);

// Ends a routine: frees its frame and slot. Routines waiting on it resume right away when it ended by
// itself, or in the next routine pass when it was stopped.
void Finish(std::uint32_t index, bool stopped) {
    Scheduler& s = S();
    Slot& slot = s.slots[index];
    if (!slot.inUse) return;
    std::vector<std::uint32_t> waiters = std::move(slot.waiters);
    std::uint32_t child = slot.nestedChild;
    Routine::Handle h = slot.h;
    Component* host = slot.host;
    // The slot is cleared before destroy(), because destroying the frame runs the destructors of
    // the routine's locals, and these may call back into the scheduler. The index joins the free
    // list only afterwards, so it cannot be reused meanwhile.
    slot.inUse = false;
    slot.h = {};
    slot.host = nullptr;
    ++slot.generation;
    --s.running;
    if (host) std::erase(host->routinesHosted(), index);
    h.destroy();
    s.free.push_back(index);

    if (child && child < s.slots.size() && s.slots[child].inUse) {
        Slot& c = s.slots[child];
        std::erase(c.waiters, index);
        if (c.running) {
            c.stopRequested = true;
        } else {
            Finish(child, true);
        }
    }

    for (std::uint32_t w : waiters) {
        if (w >= s.slots.size() || !s.slots[w].inUse) continue;
        auto& p = s.slots[w].h.promise();
        if (p.wait != Routine::WaitKind::Child) continue;
        if (s.slots[w].nestedChild == index) s.slots[w].nestedChild = 0;
        if (stopped) {
            // Stamped with the current frame: if the awaited routine is stopped in frame 12, the
            // waiter resumes in a pass of frame 13 or later, even when a pass is under way now.
            p.wait = Routine::WaitKind::NextFrame;
            p.waitFrame = Time::Frame();
            ++p.waitSeq;
            s.queue.push_back({w, s.slots[w].generation, p.waitSeq});
        } else {
            p.wait = Routine::WaitKind::None;
            RunStep(w);
        }
    }
}

void RunStep(std::uint32_t index) {
    Scheduler& s = S();
    if (!s.slots[index].inUse || s.slots[index].running) return;
    Routine::Handle h = s.slots[index].h;
    h.promise().wait = Routine::WaitKind::None;
    h.promise().continuations = 0;
    s.slots[index].running = true;
    h.resume();
    Slot& slot = s.slots[index];  // the table may have grown during the step
    slot.running = false;
    // A routine that reached its end counts as finished normally even if a stop was requested
    // during the step, so its waiters resume at once.
    if (h.done() || slot.stopRequested) Finish(index, !h.done());
}

// Child and Poll fall to the default: a child wait has no queue entry, and RunPass evaluates polls
// itself. A Scaled wait of 0.5 s begun at 10.0 is ready once Now() reaches 10.5.
bool Ready(const Routine::promise_type& p) {
    switch (p.wait) {
        case Routine::WaitKind::NextFrame: return Time::Frame() > p.waitFrame;
        case Routine::WaitKind::Scaled: return Time::Now() - p.waitStart >= p.waitSeconds;
        case Routine::WaitKind::Unscaled: return Time::UnscaledNow() - p.waitStart >= p.waitSeconds;
        case Routine::WaitKind::EndOfFrame: return true;
        default: return false;
    }
}

bool Valid(const Entry& e) {
    const Scheduler& s = S();
    const Slot& slot = s.slots[e.slot];
    // `inUse` is tested first because a free slot has an empty handle with no promise to read. The
    // generation rejects a reused slot, waitSeq an older wait of the same routine.
    return slot.inUse && slot.generation == e.generation && !slot.running && slot.h.promise().waitSeq == e.waitSeq;
}

}  // namespace

// ---- promise ----

void Routine::promise_type::unhandled_exception() {
    // Rethrown to sort it by type. The exception goes no further, so the coroutine moves on to its
    // final suspend point and RunStep ends it like a normal return, waking its waiters.
    try {
        throw;
    } catch (const DeadRefError& e) {
        Log::Error(e.what);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Exception("Routine ended by an unknown exception");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::Suspend(WaitKind kind) {
    Scheduler& s = S();
    wait = kind;
    waitFrame = Time::Frame();
    ++waitSeq;
    const Entry e{slot, s.slots[slot].generation, waitSeq};
    if (kind == WaitKind::EndOfFrame) {
        s.endOfFrame.push_back(e);
    } else if (kind != WaitKind::Child) {
        s.queue.push_back(e);
    }
    return {false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrameT) {
    return Suspend(WaitKind::NextFrame);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(EndOfFrameT) {
    return Suspend(WaitKind::EndOfFrame);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(Seconds w) {
    if (w.seconds <= 0.0f) return Suspend(WaitKind::NextFrame);
    waitStart = Time::Now();
    waitSeconds = w.seconds;
    return Suspend(WaitKind::Scaled);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(RealSeconds w) {
    if (w.seconds <= 0.0f) return Suspend(WaitKind::NextFrame);
    waitStart = Time::UnscaledNow();
    waitSeconds = w.seconds;
    return Suspend(WaitKind::Unscaled);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(PredicateWait w) {
    return Poll(std::move(w.waiting));
}

Routine::promise_type::Awaiter Routine::promise_type::Poll(std::function<bool()> waiting) {
    if (!waiting()) {
        // The predicate tells whether to keep waiting, so false lets the routine go on without
        // suspending. RunStep resets the counter, so a loop over satisfied predicates gets 10000
        // free passes per step, and the next one parks it for a frame instead of hanging the
        // program.
        if (++continuations <= kMaxContinuations) return {true};
        Log::Error("Routine continued more than 10000 times in one step without waiting; parked until next frame");
        return Suspend(WaitKind::NextFrame);
    }
    poll = std::move(waiting);
    return Suspend(WaitKind::Poll);
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& child) {
    Scheduler& s = S();
    if (!child.valid()) return {true};
    const std::uint32_t me = slot;
    const std::uint32_t c = Allocate(s.slots[me].host, child.Release());
    // The child shares the parent's host and takes its first step right here. The waiter is linked
    // afterwards, so a child that ends within that step leaves the parent to carry on without
    // suspending.
    RunStep(c);
    Slot& cs = s.slots[c];
    if (!cs.inUse) return {true};
    cs.waiters.push_back(me);
    s.slots[me].nestedChild = c;
    return Suspend(WaitKind::Child);
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineHandle h) {
    if (!h.IsRunning()) return {true};
    Scheduler& s = S();
    // nestedChild is not set here: stopping the waiting routine leaves the awaited one running.
    s.slots[h.slot()].waiters.push_back(slot);
    return Suspend(WaitKind::Child);
}

// ---- handles and scheduler ----

bool RoutineHandle::IsRunning() const { return Routines::IsRunning(*this); }

bool Routines::IsRunning(RoutineHandle h) {
    const Scheduler& s = S();
    if (h.slot_ == 0 || h.slot_ >= s.slots.size()) return false;
    const Slot& slot = s.slots[h.slot_];
    return slot.inUse && slot.generation == h.gen_;
}

RoutineHandle Routines::Start(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    if (!host || !host->IsAlive()) {
        Log::Warning("A routine was started without a live host and was not run");
        return {};
    }
    if (!host->gameObject()->activeInHierarchy()) {
        Log::Warning("Routine not started: the object \"" + host->name() + "\" is inactive", host);
        return {};
    }
    const std::uint32_t index = Allocate(host, routine.Release());
    // Taken before the first step, which may end the routine and advance the generation; the
    // handle returned then already reads as not running.
    const RoutineHandle handle(index, S().slots[index].generation);
    RunStep(index);
    return handle;
}

void Routines::Stop(RoutineHandle h) {
    if (!IsRunning(h)) return;
    Slot& slot = S().slots[h.slot_];
    if (slot.running) {
        slot.stopRequested = true;  // it ends at its next yield
        return;
    }
    Finish(h.slot_, true);
}

void Routines::StopAllOf(Component* host) {
    // Copied, because Finish erases from the host's list during the loop. Stopping one routine can
    // also end its nested child, hence the inUse test.
    std::vector<std::uint32_t> hosted = host->routinesHosted();
    Scheduler& s = S();
    for (std::uint32_t index : hosted) {
        if (!s.slots[index].inUse) continue;
        Stop(RoutineHandle(index, s.slots[index].generation));
    }
}

std::size_t Routines::RunningCount() { return S().running; }

void Routines::RunPass() {
    Scheduler& s = S();
    // Moved out, so waits registered while routines run land in a fresh queue and are not examined
    // until the next pass.
    std::vector<Entry> current = std::move(s.queue);
    s.queue.clear();
    s.carry.clear();
    for (const Entry& e : current) {
        if (!Valid(e)) continue;
        auto& p = s.slots[e.slot].h.promise();
        bool ready;
        if (p.wait == Routine::WaitKind::Poll) {
            // Poll tested the predicate when the routine suspended; it is not asked again within
            // that frame.
            if (Time::Frame() <= p.waitFrame) {
                ready = false;
            } else {
                try {
                    ready = !p.poll();
                } catch (const DeadRefError& err) {
                    Log::Error(err.what);
                    Finish(e.slot, true);
                    continue;
                }
            }
        } else {
            ready = Ready(p);
        }
        if (ready) {
            RunStep(e.slot);
        } else {
            s.carry.push_back(e);
        }
    }
    // Older waits first, then those registered during this pass.
    s.carry.insert(s.carry.end(), s.queue.begin(), s.queue.end());
    // With A, B, C waiting and only B resumed and waiting again, the queue ends as A, C, B.
    std::swap(s.queue, s.carry);
    s.carry.clear();
    current.clear();
}

void Routines::RunEndOfFrame() {
    Scheduler& s = S();
    std::vector<Entry> current = std::move(s.endOfFrame);
    // A routine that awaits the end of frame again goes into the emptied list and runs at the next
    // call, so looping on it cannot spin here.
    s.endOfFrame.clear();
    for (const Entry& e : current) {
        if (Valid(e)) RunStep(e.slot);
    }
}

void Routines::ResetForTests() {
    Scheduler& s = S();
    for (std::uint32_t i = 1; i < s.slots.size(); ++i) {
        if (s.slots[i].inUse) Finish(i, true);
    }
    // Cleared after the loop, since Finish queues the waiters of a stopped routine. Slots keep
    // their generations, so old handles stay invalid.
    s.queue.clear();
    s.endOfFrame.clear();
}

}  // namespace eng
