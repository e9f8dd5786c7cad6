// Tweens: values driven from a start to an end over time. `Tween` is a weak handle to a running tween: a
// killed or finished tween's handle reads inactive and ignores calls, so keeping one around is always safe.
// Tweens run in the frame's tween phase in the order they were started (the last started wins when two
// drive one property). A tween whose target object dies is dropped quietly at its next update.
//
//   Tweens::LocalMoveY(transform, 1.1f, 0.4f).SetEase(Ease::OutBounce).SetDelay(0.1f).OnComplete([] { ... });
//
// The shortcuts that create tweens are in Tweens.h; this header holds the handle and the machinery.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

// Where a tween gets its time from. Manual tweens move only through Advance and Seek.
enum class TweenClock { Scaled, Unscaled, Manual, Custom };

enum class LoopType {
    Restart,      // every loop plays start to end
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop continues from where the previous ended
};

// What a driver is told on each write.
struct TweenStep {
    float eased = 0.0f;       // eased progress of this loop (may leave 0..1 for back and elastic)
    float linear = 0.0f;      // plain progress of this loop, already reversed on the way back of a yoyo
    float loopOffset = 0.0f;  // incremental loops: how many whole changes to add
    bool snap = false;        // round to whole units
};

// The thing a tween writes. Begin captures the start value (when the delay ends); Apply writes a step.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Begin(bool relative) { (void)relative; }
    virtual void Apply(const TweenStep& step) = 0;
};

class Tween {
public:
    Tween() = default;

    // Not killed (a finished tween with auto-kill off stays active).
    bool IsActive() const;
    // Active, not paused and not finished.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, delay excluded; across loops unless asked otherwise.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinite loops give infinity).
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

    // Options. Each returns the handle so they chain.
    Tween& SetEase(Ease ease);
    // A curve of our own (an authored curve, say) instead of a named ease.
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    // count -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetSnap(bool snap = true);
    // The end value is an offset from the start.
    Tween& SetRelative(bool relative = true);
    Tween& SetClock(TweenClock clock);
    // A clock of the caller's (the game's own delta time): seconds to advance each tween pass.
    Tween& SetClock(std::function<float()> delta);
    // Ties the tween to another object for KillFor/FinishFor; the owner's death does not stop it.
    Tween& SetOwner(const Ref<Object>& owner);
    // Off: a finished tween stays alive (and seekable) until killed.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnUpdate(std::function<void()> fn);
    // End of every loop; once, just before OnComplete, for a one-shot.
    Tween& OnLoopEnd(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // Stops now; with complete, first jumps to the end and runs OnLoopEnd and OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end, runs OnComplete, then kills.
    void Finish();
    void Pause();
    void Play();
    // Moves the tween on by dt seconds of its own clock (the delay counts too); meant for Manual tweens.
    void Advance(float dt);
    // Goes to `seconds` of play (delay skipped, loops counted); reaching the end finishes the tween.
    void Seek(float seconds);

    std::uint32_t slot() const { return slot_; }

private:
    friend class TweenSystem;
    Tween(std::uint32_t slot, std::uint32_t gen) : slot_(slot), gen_(gen) {}
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
};

// Keeps every tween and runs them in the tween phase.
class TweenSystem {
public:
    // A new tween of `duration` seconds writing through `driver`. `target` (may be empty) ties its life
    // to an object and is what KillFor finds it by.
    static Tween Create(std::unique_ptr<TweenDriver> driver, float duration, const Ref<Object>& target);
    // The same for a target that is not a scene object (a shared material, say): the tween dies with
    // `life` and KillFor finds it by `key`.
    static Tween Create(std::unique_ptr<TweenDriver> driver, float duration, std::weak_ptr<const void> life,
                        const void* key);

    // Every tween whose target or owner is `obj` (or, for a GameObject, one of its components).
    static int KillFor(const Object* obj, bool complete = false);
    static int KillFor(const void* key, bool complete = false);
    static int FinishFor(const Object* obj) { return KillFor(obj, true); }
    static int FinishFor(const void* key) { return KillFor(key, true); }
    static int PauseFor(const Object* obj);
    static int PlayFor(const Object* obj);
    static bool IsTweening(const Object* obj);
    static void KillAll(bool complete = false);
    // Pauses every tween that exists now, unscaled ones too; tweens made afterwards run.
    static void PauseEverything();
    // Plays every paused tween, including those paused one by one before.
    static void ResumeEverything();
    static int ActiveCount();

    // The tween pass (the frame calls it; exposed for tools and benchmarks).
    static void RunPass();
    static void ResetForTests();
};

}  // namespace eng
