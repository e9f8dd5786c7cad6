// The tween store and the tween pass. Tweens live in slots with generations so handles stay weak; the pass
// walks them in start order and frees the killed ones at its end, so callbacks may start and kill tweens
// (their own included) while it runs.
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Stores the tweens and moves them forward in the engine's tween phase. Create puts a Core in a
// slot and appends it to the start order; a handle keeps only slot and generation and looks the
// Core up on each call. RunPass picks a time step by clock and passes it to Step, which waits out
// the delay, begins the driver, writes values through Apply and counts loops. Killing only sets a
// flag. Compact later frees the Core and raises the slot's generation, so code up the call stack
// can still read a Core that a callback killed.
struct Core {
    std::uint32_t slot = 0;
    std::unique_ptr<TweenDriver> driver;
    Ref<Object> target;
    // Tells "never had a target" from "target has died", since the reference compares equal to
    // null in both cases. hasLife does the same for the weak pointer, which reports expired when
    // empty.
    bool hasTarget = false;
    std::weak_ptr<const void> life;
    bool hasLife = false;
    // Only compared by address in KillFor; nothing here dereferences it.
    const void* key = nullptr;
    Ref<Object> owner;
    bool hasOwner = false;

    double duration = 0.0;
    double delayLeft = 0.0;
    double position = 0.0;  // inside the current loop
    int loops = 1;
    // Also the index of the loop now running, which decides the direction for Yoyo and the offset
    // for Incremental.
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::function<float(float)> curve;
    TweenClock clock = TweenClock::Scaled;
    std::function<float()> customClock;
    std::function<void()> onUpdate, onLoopEnd, onComplete;

    bool paused = false;
    bool begun = false;
    bool complete = false;
    bool killed = false;
    bool snap = false;
    bool relative = false;
    // When false, a completed tween stays in the store, so its handle keeps working and Seek can
    // rewind it.
    bool autoKill = true;
};

// The generation outlives the Core and goes up on every release, so an old handle doesn't match a
// new tween in the same slot.
struct Slot {
    std::uint32_t gen = 1;
    std::unique_ptr<Core> core;
};

struct Store {
    std::vector<Slot> slots{1};  // slot 0 is never used
    std::vector<std::uint32_t> freeSlots;
    // Raw pointers to Cores owned by the slots. They survive growth of the slot vector because
    // each Core is its own heap allocation.
    std::vector<Core*> order;  // start order
    bool inPass = false;
    bool installed = false;
};

Store& S() {
    static Store s;
    return s;
}

void FreeAll();

// Runs on every Create but hooks in once. A reset leaves the installed flag set, otherwise the
// next tween would add a second pass to the phase.
void Install() {
    Store& s = S();
    if (s.installed) return;
    s.installed = true;
    World::AddHook(Phase::Tweens, [] { TweenSystem::RunPass(); });
    Statics::Register([] { TweenSystem::ResetForTests(); });
}

// A killed tween counts as gone at once, although its Core stays until Compact. Handle calls made
// after a kill therefore do nothing.
Core* Find(std::uint32_t slot, std::uint32_t gen) {
    Store& s = S();
    if (slot == 0 || slot >= s.slots.size()) return nullptr;
    Slot& sl = s.slots[slot];
    if (sl.gen != gen || !sl.core || sl.core->killed) return nullptr;
    return sl.core.get();
}

bool TargetAlive(const Core& c) {
    if (c.hasTarget && c.target == nullptr) return false;
    if (c.hasLife && c.life.expired()) return false;
    return true;
}

// Runs a callback at the engine boundary: a missing reference inside it ends only that callback.
void Call(const std::function<void()>& fn) {
    if (fn) Guarded(fn);
}

bool Begin(Core& c) {
    c.begun = true;
    c.delayLeft = 0.0;
    try {
        // The relative flag is handed over here, which is why SetRelative ignores a tween that has
        // begun.
        c.driver->Begin(c.relative);
    } catch (const DeadRefError& e) {
        Log::Error(e.what);
        c.killed = true;
        return false;
    }
    return true;
}

// Writes the value at `lin` (0..1) of loop `loopIndex`.
bool Apply(Core& c, double lin, int loopIndex) {
    float l = static_cast<float>(lin);
    // Odd loops run backwards: 0.25 in loop 1 becomes 0.75. A two-loop Yoyo therefore ends on its
    // start value.
    if (c.loopType == LoopType::Yoyo && (loopIndex & 1)) l = 1.0f - l;
    TweenStep step;
    step.linear = l;
    // The ends bypass the curve, so a custom function that misses 0 or 1 still starts and finishes
    // exactly.
    if (l <= 0.0f) step.eased = 0.0f;
    else if (l >= 1.0f) step.eased = 1.0f;
    else if (c.curve) step.eased = c.curve(l);
    else step.eased = Evaluate(c.ease, l);
    step.loopOffset = c.loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
    step.snap = c.snap;
    try {
        c.driver->Apply(step);
    } catch (const DeadRefError& e) {
        Log::Error(e.what);
        c.killed = true;
        return false;
    }
    return true;
}

// Three loops give index 2; an endless tween uses the loop it is in.
int LastLoop(const Core& c) { return c.loops < 0 ? c.completedLoops : c.loops - 1; }

// Jumps to the end of the last loop (of the current one, for endless loops) and runs the end callbacks.
void CompleteNow(Core& c, bool callUpdate) {
    const int last = LastLoop(c);
    // On failure Apply has already killed the tween, so none of the end callbacks run.
    if (!Apply(c, 1.0, last)) return;
    c.completedLoops = last + 1;
    c.position = c.duration;
    if (callUpdate) Call(c.onUpdate);
    // A callback may kill its own tween, so the flag is checked again before the next one runs.
    if (c.killed) return;
    Call(c.onLoopEnd);
    if (c.killed) return;
    // Set before OnComplete, so inside it the handle reports complete and a nested Kill(true)
    // doesn't complete the tween twice.
    c.complete = true;
    Call(c.onComplete);
    if (c.autoKill) c.killed = true;
}

void Step(Core& c, double dt) {
    if (c.killed || c.complete) return;
    if (!TargetAlive(c)) {
        c.killed = true;  // quietly: no callbacks for a tween whose target is gone
        return;
    }
    if (!c.begun) {
        c.delayLeft -= dt;
        if (c.delayLeft > 0.0) return;
        // Time left over after the delay counts as progress: a delay of 0.5 and a step of 0.7 move
        // the tween by 0.2. It must be read before Begin, which zeroes delayLeft.
        dt = -c.delayLeft;
        if (!Begin(c)) return;
    }
    c.position += dt;
    // Loop ends crossed by this step, each with its end value written before OnLoopEnd. A step that lands
    // exactly on a loop's end shows that end (the next loop's start comes with the next step).
    bool onBoundary = false;
    // With duration 1 and position 0.9, a step of 0.35 reaches 1.25: the loop end is written, one
    // loop is counted and 0.25 carries into the next. The guard limits how many loop ends a single
    // step can process.
    for (int guard = 0; guard < 100000; ++guard) {
        if (c.duration > 0.0 && c.position < c.duration) break;
        const bool last = c.loops >= 0 && c.completedLoops + 1 >= c.loops;
        if (last) {
            CompleteNow(c, true);
            return;
        }
        if (!Apply(c, 1.0, c.completedLoops)) return;
        ++c.completedLoops;
        Call(c.onLoopEnd);
        if (c.killed || c.paused) return;
        if (c.duration <= 0.0) {
            c.position = 0.0;
            onBoundary = true;
            break;  // zero-length endless loops: one loop per step
        }
        c.position -= c.duration;
        onBoundary = c.position == 0.0;
    }
    if (!onBoundary && !Apply(c, c.duration > 0.0 ? c.position / c.duration : 1.0, c.completedLoops)) return;
    Call(c.onUpdate);
}

// Takes ownership of the Core. A reused slot needs no new generation here, because Compact raised
// it on release.
void Make(Core* core) {
    Store& s = S();
    std::uint32_t slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    core->slot = slot;
    s.slots[slot].core.reset(core);
    s.order.push_back(core);
}

// Filters the order list in place and keeps the start order: A, killed B, C becomes A, C, and B's
// slot goes to the free list. It shifts indices, so it must not run while a loop walks the list.
void Compact() {
    Store& s = S();
    std::size_t w = 0;
    for (std::size_t i = 0; i < s.order.size(); ++i) {
        Core* c = s.order[i];
        if (c->killed) {
            Slot& sl = s.slots[c->slot];
            ++sl.gen;
            s.freeSlots.push_back(c->slot);
            sl.core.reset();
        } else {
            s.order[w++] = c;
        }
    }
    s.order.resize(w);
}

void FreeAll() {
    Store& s = S();
    for (Core* c : s.order) c->killed = true;
    Compact();
}

// Matches a live target, a live owner or, for a GameObject, a target that is one of its
// components. A component does not match a tween on its GameObject, and null matches nothing.
bool Matches(const Core& c, const Object* obj) {
    if (!obj) return false;
    const std::uint64_t key = Ref<Object>(const_cast<Object*>(obj)).Key();
    if (c.hasTarget && c.target.Key() == key && c.target != nullptr) return true;
    if (c.hasOwner && c.owner.Key() == key && c.owner != nullptr) return true;
    if (auto* go = dynamic_cast<const GameObject*>(obj); go && c.hasTarget)
        if (auto* comp = dynamic_cast<Component*>(c.target.Get()); comp && comp->gameObject() == go) return true;
    return false;
}

template <class F>
int ForEachMatching(const Object* obj, F&& f) {
    Store& s = S();
    int n = 0;
    // The count is fixed first and entries are reached by index, because completion callbacks can
    // start tweens and make the vector reallocate. The new ones aren't visited.
    const std::size_t count = s.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        Core* c = s.order[i];
        if (!c->killed && Matches(*c, obj)) {
            f(*c);
            ++n;
        }
    }
    return n;
}

void KillCore(Core& c, bool complete) {
    if (c.killed) return;
    // A tween that is already complete, or whose target is gone, is just killed without callbacks.
    if (complete && !c.complete && TargetAlive(c)) {
        // A tween still in its delay has to begin before its end value can be written.
        if (!c.begun && !Begin(c)) return;
        // Passing false leaves out OnUpdate; OnLoopEnd and OnComplete still run.
        CompleteNow(c, false);
    }
    c.killed = true;
}

}  // namespace

// ---- handle ----

bool Tween::IsActive() const { return Find(slot_, gen_) != nullptr; }
// Also true during the start delay.
bool Tween::IsPlaying() const {
    Core* c = Find(slot_, gen_);
    return c && !c->paused && !c->complete;
}
bool Tween::IsComplete() const {
    Core* c = Find(slot_, gen_);
    return c && c->complete;
}
float Tween::Elapsed(bool includeLoops) const {
    Core* c = Find(slot_, gen_);
    if (!c) return 0.0f;
    // Completion leaves position at the full duration and the last loop already counted, so adding
    // both would count it twice: three loops of 2 seconds give 6, not 8.
    if (c->complete) return static_cast<float>(includeLoops ? c->duration * c->completedLoops : c->duration);
    return static_cast<float>(includeLoops ? c->duration * c->completedLoops + c->position : c->position);
}
float Tween::Duration(bool includeLoops) const {
    Core* c = Find(slot_, gen_);
    if (!c) return 0.0f;
    if (!includeLoops) return static_cast<float>(c->duration);
    if (c->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(c->duration * c->loops);
}
int Tween::CompletedLoops() const {
    Core* c = Find(slot_, gen_);
    return c ? c->completedLoops : 0;
}

// Setters on a handle whose tween is gone do nothing but still return the handle, so a chain of
// calls can continue.
#define ZOT_TWEEN_SET(body)            \
    if (Core* c = Find(slot_, gen_)) { \
        body;                          \
    }                                  \
    return *this

// Apply prefers a custom curve over the enum, so the curve must be cleared for the enum to take
// effect.
Tween& Tween::SetEase(Ease ease) { ZOT_TWEEN_SET(c->ease = ease; c->curve = nullptr); }
Tween& Tween::SetEase(std::function<float(float)> curve) { ZOT_TWEEN_SET(c->curve = std::move(curve)); }
Tween& Tween::SetDelay(float seconds) { ZOT_TWEEN_SET(if (!c->begun) c->delayLeft = seconds > 0.0f ? seconds : 0.0); }
Tween& Tween::SetLoops(int count, LoopType type) {
    // A count of 0 means one loop, and any negative count is stored as -1, endless.
    ZOT_TWEEN_SET(c->loops = count < 0 ? -1 : (count == 0 ? 1 : count); c->loopType = type);
}
Tween& Tween::SetSnap(bool snap) { ZOT_TWEEN_SET(c->snap = snap); }
Tween& Tween::SetRelative(bool relative) { ZOT_TWEEN_SET(if (!c->begun) c->relative = relative); }
Tween& Tween::SetClock(TweenClock clock) { ZOT_TWEEN_SET(c->clock = clock); }
Tween& Tween::SetClock(std::function<float()> delta) {
    // An empty function falls back to scaled time. It has to be tested before the move empties it.
    ZOT_TWEEN_SET(c->clock = delta ? TweenClock::Custom : TweenClock::Scaled; c->customClock = std::move(delta));
}
// The owner serves only to find tweens by object; its death doesn't stop the tween as a lost
// target does.
Tween& Tween::SetOwner(const Ref<Object>& owner) { ZOT_TWEEN_SET(c->owner = owner; c->hasOwner = owner != nullptr); }
Tween& Tween::SetAutoKill(bool autoKill) { ZOT_TWEEN_SET(c->autoKill = autoKill); }
Tween& Tween::OnUpdate(std::function<void()> fn) { ZOT_TWEEN_SET(c->onUpdate = std::move(fn)); }
Tween& Tween::OnLoopEnd(std::function<void()> fn) { ZOT_TWEEN_SET(c->onLoopEnd = std::move(fn)); }
Tween& Tween::OnComplete(std::function<void()> fn) { ZOT_TWEEN_SET(c->onComplete = std::move(fn)); }

#undef ZOT_TWEEN_SET

void Tween::Kill(bool complete) {
    if (Core* c = Find(slot_, gen_)) KillCore(*c, complete);
}
void Tween::Finish() { Kill(true); }
void Tween::Pause() {
    if (Core* c = Find(slot_, gen_)) c->paused = true;
}
void Tween::Play() {
    if (Core* c = Find(slot_, gen_)) c->paused = false;
}
// Works with every clock, and for a Manual tween this and Seek are the ways to move it, since the
// pass skips it.
void Tween::Advance(float dt) {
    Core* c = Find(slot_, gen_);
    if (c && !c->paused && dt > 0.0f) Step(*c, dt);
}
void Tween::Seek(float seconds) {
    Core* c = Find(slot_, gen_);
    if (!c) return;
    if (!TargetAlive(*c)) {
        c->killed = true;
        return;
    }
    // Seeking begins the tween at once and drops any remaining delay.
    if (!c->begun && !Begin(*c)) return;
    const double t = seconds > 0.0f ? seconds : 0.0;
    const double total = c->loops < 0 ? std::numeric_limits<double>::infinity() : c->duration * c->loops;
    if (t >= total) {
        if (c->complete) return;
        CompleteNow(*c, true);
        return;
    }
    c->complete = false;
    // With a duration of 2, seeking to 5 gives two completed loops and position 1. OnLoopEnd isn't
    // called for the loops jumped over.
    c->completedLoops = c->duration > 0.0 ? static_cast<int>(std::floor(t / c->duration)) : 0;
    c->position = t - c->completedLoops * c->duration;
    if (!Apply(*c, c->duration > 0.0 ? c->position / c->duration : 1.0, c->completedLoops)) return;
    Call(c->onUpdate);
}

// ---- system ----

Tween TweenSystem::Create(std::unique_ptr<TweenDriver> driver, float duration, const Ref<Object>& target) {
    Install();
    auto* core = new Core();
    core->driver = std::move(driver);
    // Negative and NaN durations become 0; a tween with finite loops then completes in the first
    // step after its delay.
    core->duration = duration > 0.0f ? duration : 0.0;
    core->target = target;
    core->hasTarget = target != nullptr;
    Make(core);
    return Tween(core->slot, S().slots[core->slot].gen);
}

Tween TweenSystem::Create(std::unique_ptr<TweenDriver> driver, float duration, std::weak_ptr<const void> life,
                          const void* key) {
    // No object target is given, so whether the tween lives on depends on the weak pointer alone.
    Tween t = Create(std::move(driver), duration, Ref<Object>());
    if (Core* c = Find(t.slot_, t.gen_)) {
        c->hasLife = true;  // a resource already gone gives a tween that dies at its first update
        c->life = std::move(life);
        c->key = key;
    }
    return t;
}

int TweenSystem::KillFor(const Object* obj, bool complete) {
    return ForEachMatching(obj, [complete](Core& c) { KillCore(c, complete); });
}

int TweenSystem::KillFor(const void* key, bool complete) {
    // Tweens made without a key store null, so a null key would match all of those.
    if (!key) return 0;
    Store& s = S();
    int n = 0;
    const std::size_t count = s.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        Core* c = s.order[i];
        if (!c->killed && c->key == key) {
            KillCore(*c, complete);
            ++n;
        }
    }
    return n;
}

int TweenSystem::PauseFor(const Object* obj) {
    return ForEachMatching(obj, [](Core& c) { c.paused = true; });
}
int TweenSystem::PlayFor(const Object* obj) {
    return ForEachMatching(obj, [](Core& c) { c.paused = false; });
}
bool TweenSystem::IsTweening(const Object* obj) {
    // Paused tweens count too, and so do completed ones that are kept.
    return ForEachMatching(obj, [](Core&) {}) > 0;
}

void TweenSystem::KillAll(bool complete) {
    Store& s = S();
    const std::size_t count = s.order.size();
    // Freed in the next pass: a callback of a tween being advanced by hand may be what calls this.
    for (std::size_t i = 0; i < count; ++i) KillCore(*s.order[i], complete);
}

void TweenSystem::PauseEverything() {
    for (Core* c : S().order) c->paused = true;
}
void TweenSystem::ResumeEverything() {
    // Also resumes tweens that were paused one by one; there is no separate global pause state.
    for (Core* c : S().order) c->paused = false;
}

int TweenSystem::ActiveCount() {
    int n = 0;
    for (Core* c : S().order) n += c->killed ? 0 : 1;
    return n;
}

void TweenSystem::RunPass() {
    Store& s = S();
    if (s.order.empty()) return;
    // Read once, so a callback that changes the time scale can't give later tweens a different
    // step in the same pass.
    const double scaled = Time::Delta();
    const double unscaled = Time::UnscaledDelta();
    s.inPass = true;
    // Tweens started by callbacks during the pass wait for the next one.
    const std::size_t count = s.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        Core* c = s.order[i];
        if (c->killed || c->paused || c->complete) continue;
        double dt = 0.0;
        switch (c->clock) {
            case TweenClock::Scaled: dt = scaled; break;
            case TweenClock::Unscaled: dt = unscaled; break;
            case TweenClock::Manual: continue;
            case TweenClock::Custom: {
                float d = 0.0f;
                // If the clock function is cut short, d stays 0 and the tween stands still for
                // this pass.
                Guarded([&] { d = c->customClock(); });
                dt = d;
                break;
            }
        }
        // A custom clock can return a negative delta, which would otherwise move the position
        // backwards.
        if (dt < 0.0) dt = 0.0;
        Step(*c, dt);
    }
    s.inPass = false;
    // Waits until the loop is done, since it shifts the indices and frees Cores.
    Compact();
}

// Drops every tween without completing it, so no callback runs.
void TweenSystem::ResetForTests() {
    Store& s = S();
    s.inPass = false;
    FreeAll();
}

}  // namespace eng
