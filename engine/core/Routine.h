// Resumable routines as C++20 coroutines. A function returning `eng::Routine` may `co_await`:
//   NextFrame, EndOfFrame, Seconds(s), RealSeconds(s), Until(pred), While(pred), any object with
//   `bool keepWaiting()`, any object with `bool isDone() const` (async operations), another Routine
//   (nested: it belongs to this routine and stops with it) or a RoutineHandle (waits for that routine).
// Custom waits and predicates are asked at the yield: when already over, the routine goes on at once.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

class Component;

struct NextFrameT {};
inline constexpr NextFrameT NextFrame{};
struct EndOfFrameT {};
inline constexpr EndOfFrameT EndOfFrame{};

// Scaled seconds. A value: one object may be awaited by many routines, each counts from its own yield.
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
};
struct RealSeconds {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
};

struct PredicateWait {
    std::function<bool()> waiting;  // true while the routine must keep waiting
};

// g++ 12 destroys the captures of a lambda (or of any aggregate) built inside a co_await expression twice:
// `co_await eng::Until([self] { ... })` with a shared_ptr captured by value releases it once too often.
// There a predicate that owns something is named before the wait, which is safe everywhere:
//     auto landed = [self] { return self->landed; };
//     co_await eng::Until(landed);
// and the temporary form is refused at compile time instead of corrupting a count at run time.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ <= 12
inline constexpr bool kCoAwaitDestroysTemporaryCapturesTwice = true;
#else
inline constexpr bool kCoAwaitDestroysTemporaryCapturesTwice = false;
#endif
template <class F>
concept SafeWaitPredicate = !kCoAwaitDestroysTemporaryCapturesTwice || std::is_lvalue_reference_v<F> ||
                            std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

template <class F>
requires SafeWaitPredicate<F> PredicateWait Until(F&& pred) {
    return {[p = std::forward<F>(pred)]() mutable { return !p(); }};
}
template <class F>
requires SafeWaitPredicate<F> PredicateWait While(F&& pred) {
    return {[p = std::forward<F>(pred)]() mutable { return bool(p()); }};
}

template <class T>
concept CustomWait = requires(T& t) {
    { t.keepWaiting() } -> std::convertible_to<bool>;
};
template <class T>
concept AsyncOperation = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    bool empty() const { return slot_ == 0; }
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;
    std::uint32_t slot() const { return slot_; }  // scheduler use

private:
    friend class Routines;
    RoutineHandle(std::uint32_t slot, std::uint32_t gen) : slot_(slot), gen_(gen) {}
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, Scaled, Unscaled, Poll, Child };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrameT);
        Awaiter await_transform(EndOfFrameT);
        Awaiter await_transform(Seconds s);
        Awaiter await_transform(RealSeconds s);
        Awaiter await_transform(PredicateWait w);
        // The awaited object lives at least until the routine resumes (a temporary in a co_await
        // expression lasts across the suspension), so keeping its address is safe.
        template <class W>
        requires CustomWait<std::remove_reference_t<W>> Awaiter await_transform(W&& w) {
            return Poll([p = &w] { return bool(p->keepWaiting()); });
        }
        template <class A>
        requires(AsyncOperation<std::remove_reference_t<A>> && !CustomWait<std::remove_reference_t<A>>) Awaiter
            await_transform(A&& op) {
            return Poll([p = &op] { return !p->isDone(); });
        }
        Awaiter await_transform(Routine&& child);
        Awaiter await_transform(RoutineHandle h);

        Awaiter Poll(std::function<bool()> waiting);
        Awaiter Suspend(WaitKind kind);

        // Scheduler state.
        std::uint32_t slot = 0;
        WaitKind wait = WaitKind::None;
        std::uint32_t waitSeq = 0;   // advanced per yield; stale queue entries are skipped
        std::int64_t waitFrame = 0;  // frame of the yield
        double waitStart = 0.0;      // clock reading at the yield, for timed waits
        double waitSeconds = 0.0;
        std::function<bool()> poll;       // for custom and predicate waits
        std::uint32_t continuations = 0;  // immediate continuations in this step
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    bool valid() const { return bool(h_); }
    Handle Release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// The scheduler. Routines resume in the routine pass of the frame (and EndOfFrame waits after render),
// in the order their waits were registered, at most once per pass.
class Routines {
public:
    static RoutineHandle Start(Component* host, Routine routine);
    static void Stop(RoutineHandle h);
    static void StopAllOf(Component* host);
    static bool IsRunning(RoutineHandle h);
    static std::size_t RunningCount();

    // Frame loop.
    static void RunPass();
    static void RunEndOfFrame();
    static void ResetForTests();
};

}  // namespace eng
