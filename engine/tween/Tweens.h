// Shortcuts that start tweens: transforms (position, rotation, scale, jump, punch, shake), plain values
// through a getter and a setter, colours and alphas of anything, and the engine's time scale. Each
// returns a Tween handle (Tween.h) to set options on.
//
// Typed shortcuts for other modules are one line over Member/MemberAlpha, for example
//   inline Tween Fade(SpriteRenderer* s, float a, float d) {
//       return Tweens::MemberAlpha(s, &SpriteRenderer::color, &SpriteRenderer::SetColor, a, d); }
// and, for a material colour by property name held in a shared pointer,
//   Tweens::Shared<Color>(mat, [m = mat.get()] { return m->GetColor("_Color"); },
//                         [m = mat.get()](const Color& c) { m->SetColor("_Color", c); }, end, d);
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

// Rotation tweens: the short way to the target, or through every degree between the Euler angles
// (so 0 → 720 spins twice).
enum class RotateMode { Shortest, FullRange };

namespace tween_detail {

inline float SnapValue(float v) { return std::round(v); }
inline double SnapValue(double v) { return std::round(v); }
inline Vec2 SnapValue(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }
inline Vec3 SnapValue(const Vec3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
inline Vec4 SnapValue(const Vec4& v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }
inline Color SnapValue(const Color& c) { return c; }  // colours have no whole units

// start + (end - start) * t for any value with + - and scaling by a float.
template <class T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> get, std::function<void(const T&)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void Begin(bool relative) override {
        start_ = get_ ? get_() : T{};
        if (relative) end_ = start_ + end_;
        change_ = end_ - start_;
    }
    void Apply(const TweenStep& s) override {
        T v = start_ + change_ * (s.eased + s.loopOffset);
        if (s.snap) v = SnapValue(v);
        if (set_) set_(v);
    }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T start_{}, end_{}, change_{};
};

}  // namespace tween_detail

class Tweens {
public:
    // ---- transforms (the transform is the target) ----
    static Tween Move(Transform* t, const Vec3& end, float duration);
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween MoveZ(Transform* t, float end, float duration);
    static Tween LocalMove(Transform* t, const Vec3& end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween LocalMoveZ(Transform* t, float end, float duration);
    // Euler angles in degrees. Relative rotations add to the current angles through every degree.
    static Tween Rotate(Transform* t, const Vec3& euler, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform* t, const Vec3& euler, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Transform* t, const Vec3& end, float duration);
    static Tween Scale(Transform* t, float uniform, float duration);
    static Tween ScaleX(Transform* t, float end, float duration);
    static Tween ScaleY(Transform* t, float end, float duration);
    static Tween ScaleZ(Transform* t, float end, float duration);

    // Hops to `end` (world or local): the ground track follows the ease; each of `jumps` equal parts of
    // the time adds an arc of height `power` over the straight line. Ends exactly at `end`.
    static Tween Jump(Transform* t, const Vec3& end, float power, int jumps, float duration, bool snapping = false);
    static Tween LocalJump(Transform* t, const Vec3& end, float power, int jumps, float duration,
                           bool snapping = false);

    // Swings around the start: to `punch`, back past the start by `elasticity` (0..1) of the swing, and
    // so on for `vibrato` swings, each smaller; ends exactly at the start. Local position, local Euler
    // rotation (degrees), local scale.
    static Tween PunchPosition(Transform* t, const Vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f, bool snapping = false);
    static Tween PunchRotation(Transform* t, const Vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform* t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // `vibrato` random offsets per second within `strength` (per axis; a float strength means every axis),
    // each heading within `randomness` degrees of the opposite of the previous one, shrinking to nothing
    // with fadeOut; vibrato 0 is a single swing out and back. Ends exactly at the start. Offsets come
    // from the shared random generator, so a seeded run repeats.
    static Tween ShakePosition(Transform* t, float duration, const Vec3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, const Vec3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, const Vec3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

    // ---- plain values ----
    // float, double, Vec2, Vec3, Vec4 or Color through a getter and a setter. `target` (may be empty)
    // ties the tween's life to an object and is what KillFor finds it by. Use OnUpdate for a per-step call.
    template <class T>
    static Tween To(const Ref<Object>& target, std::function<T()> get, std::function<void(const T&)> set, const T& end,
                    float duration) {
        return TweenSystem::Create(std::make_unique<tween_detail::ValueDriver<T>>(std::move(get), std::move(set), end),
                                   duration, target);
    }
    // The same for a target held in a shared pointer (materials and other resources).
    template <class T, class R>
    static Tween Shared(const std::shared_ptr<R>& target, std::function<T()> get, std::function<void(const T&)> set,
                        const T& end, float duration) {
        return TweenSystem::Create(std::make_unique<tween_detail::ValueDriver<T>>(std::move(get), std::move(set), end),
                                   duration, std::weak_ptr<const void>(std::static_pointer_cast<const void>(target)),
                                   target.get());
    }
    // Only the alpha of a colour read and written through the callbacks.
    static Tween Alpha(const Ref<Object>& target, std::function<Color()> get, std::function<void(const Color&)> set,
                       float alpha, float duration);

    // A getter and setter pair of members on `obj` (an Object, so the tween dies with it):
    //   Tweens::Member<float>(light, &Light::intensity, &Light::SetIntensity, 2.0f, 0.5f)
    template <class T, class O, class G, class S>
    static Tween Member(O* obj, G getter, S setter, const T& end, float duration) {
        static_assert(std::is_base_of_v<Object, O>, "Member tweens need a scene object; use To or Shared");
        return To<T>(
            Ref<Object>(obj), [obj, getter]() -> T { return T(std::invoke(getter, obj)); },
            [obj, setter](const T& v) { std::invoke(setter, obj, v); }, end, duration);
    }
    template <class O, class G, class S>
    static Tween MemberAlpha(O* obj, G getColor, S setColor, float alpha, float duration) {
        static_assert(std::is_base_of_v<Object, O>, "Member tweens need a scene object; use Alpha");
        return Alpha(
            Ref<Object>(obj), [obj, getColor]() -> Color { return Color(std::invoke(getColor, obj)); },
            [obj, setColor](const Color& c) { std::invoke(setColor, obj, c); }, alpha, duration);
    }

    // Drives a float from `from` to `to` and hands each value to `fn` (no getter needed).
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> fn);
    // A tween that only waits: use it for its callbacks (OnComplete after `duration`).
    static Tween Wait(float duration);
    // The engine's time scale. Usually wants SetClock(TweenClock::Unscaled), or it slows itself down.
    static Tween TimeScale(float end, float duration);

    // ---- control (see TweenSystem) ----
    static int KillFor(const Object* obj, bool complete = false) { return TweenSystem::KillFor(obj, complete); }
    static int FinishFor(const Object* obj) { return TweenSystem::FinishFor(obj); }
    static void PauseEverything() { TweenSystem::PauseEverything(); }
    static void ResumeEverything() { TweenSystem::ResumeEverything(); }
    static void KillAll(bool complete = false) { TweenSystem::KillAll(complete); }
};

}  // namespace eng
