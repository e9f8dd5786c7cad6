// Transform tweens and the special forms (jump, punch, shake). Transform drivers hold a raw pointer: the
// tween system drops a tween before its update once the target transform is gone, so it is never used
// after its object died.
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/CosmeticRandom.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quat.h"

namespace eng {
namespace {

using tween_detail::SnapValue;

// Builds the tweens that move, turn, scale, jump, punch and shake a transform, plus a few that
// write elsewhere: a colour's alpha, a callback, the time scale, or nothing. Most public functions
// choose a driver, and Make hands it to the tween system together with the transform as target.
// The driver reads its start value in Begin, then Apply turns the eased progress into one write to
// the transform. Drivers keep their own start and end, so what they write depends on the step they
// are given and not on the previous write. Punch and shake share one path player and differ only
// in the way points they lay out.
enum class Prop { Position, LocalPosition, Rotation, LocalRotation, LocalScale };

// Drivers pass only position, local position and local scale through here and WriteVec.
// RotateDriver works on quaternions directly, and OffsetPathDriver branches off for rotation
// before it writes.
Vec3 ReadVec(Transform* t, Prop p) {
    switch (p) {
        case Prop::Position: return t->position();
        case Prop::LocalPosition: return t->localPosition();
        case Prop::LocalScale: return t->localScale();
        default: return t->localEulerAngles();
    }
}

void WriteVec(Transform* t, Prop p, const Vec3& v) {
    switch (p) {
        case Prop::Position: t->SetPosition(v); break;
        case Prop::LocalPosition: t->SetLocalPosition(v); break;
        case Prop::LocalScale: t->SetLocalScale(v); break;
        default: t->SetLocalEulerAngles(v); break;
    }
}

// A whole vector property, or one axis of it (the other axes stay free for other writers).
class VecDriver final : public TweenDriver {
public:
    VecDriver(Transform* t, Prop p, Vec3 end, int axis) : t_(t), prop_(p), end_(end), axis_(axis) {}
    // Resolves end_ in place from what the caller passed, so a second relative Begin would add the
    // offset twice. On one axis the other two ends are copied from the start, which makes their
    // change zero. With start (2, 0.5, 0), axis 1 and 1.1 given, end_ becomes (2, 1.1, 0), or (2,
    // 1.6, 0) when relative.
    void Begin(bool relative) override {
        start_ = ReadVec(t_, prop_);
        if (axis_ >= 0) {
            float e = end_[axis_];
            end_ = start_;
            end_[axis_] = relative ? start_[axis_] + e : e;
        } else if (relative) {
            end_ = start_ + end_;
        }
    }
    void Apply(const TweenStep& s) override {
        Vec3 change = end_ - start_;
        // Whole finished loops are added to the progress of this one: with loopOffset 2 and eased
        // 0.25 the value stands at start plus 2.25 changes. Progress is not clamped, so an
        // overshooting ease carries past the end.
        Vec3 v = start_ + change * (s.eased + s.loopOffset);
        if (s.snap) v = SnapValue(v);
        if (axis_ >= 0) {
            // The property is read again on every write and only one component replaced. Writing v
            // whole would put the other axes back to where they stood at Begin and undo a second
            // tween on, say, x. It also keeps snapping to this axis.
            Vec3 cur = ReadVec(t_, prop_);
            cur[axis_] = v[axis_];
            v = cur;
        }
        WriteVec(t_, prop_, v);
    }

private:
    Transform* t_;
    Prop prop_;
    Vec3 start_{}, end_;
    int axis_;
};

// Turns a transform in one of two ways: along the shortest arc between two quaternions, or by
// interpolating Euler angles, which can express a full turn or more.
class RotateDriver final : public TweenDriver {
public:
    RotateDriver(Transform* t, bool world, Vec3 euler, RotateMode mode)
        : t_(t), world_(world), end_(euler), mode_(mode) {}
    void Begin(bool relative) override {
        startQ_ = world_ ? t_->rotation() : t_->localRotation();
        startE_ = startQ_.eulerAngles();
        endQ_ = Quat::Euler(end_);
        // The arc between start and end is fixed, so its angle is worked out once, not every frame.
        arcEnd_ = endQ_;
        double d = Quat::Dot(startQ_, endQ_);
        // A quaternion and its negation are the same rotation, but a negative dot product means
        // the path between these two goes the long way round. Flipping the end picks the shorter
        // arc; endQ_ itself stays as it was for the exact landing.
        if (d < 0.0) {
            arcEnd_ = {-endQ_.x, -endQ_.y, -endQ_.z, -endQ_.w};
            d = -d;
        }
        // Zero marks ends so close together that Slerp must not divide by the sine. A dot product
        // above 0.9995 means theta is under about 1.8 degrees, a turn of some 3.6 degrees, since
        // theta is half the turn.
        theta_ = d > 0.9995 ? 0.0f : static_cast<float>(std::acos(std::min(d, 1.0)));
        sinTheta_ = std::sin(theta_);
        // An offset has to go through Euler angles: from y = 10, a relative 360 gives an end of
        // 370 and a halfway value of 190, while as quaternions 10 and 370 are the same rotation
        // and nothing would move. The arc worked out above is then not used.
        if (relative) {
            end_ = startE_ + end_;
            mode_ = RotateMode::FullRange;
        }
    }
    void Apply(const TweenStep& s) override {
        const float k = s.eased + s.loopOffset;
        Quat q;
        // The order of these cases matters. Both ends take their rotation directly, free of
        // interpolation error. Between them the shortest arc serves only while loopOffset is zero;
        // incremental loops go on past the end by extrapolating the Euler angles, even in Shortest
        // mode.
        if (s.eased >= 1.0f && s.loopOffset == 0.0f) q = mode_ == RotateMode::Shortest ? endQ_ : Quat::Euler(end_);
        else if (s.eased <= 0.0f && s.loopOffset == 0.0f)
            q = startQ_;  // the way back of a yoyo lands exactly where it began
        else if (mode_ == RotateMode::Shortest && s.loopOffset == 0.0f) q = Slerp(k);
        else q = Quat::Euler(startE_ + (end_ - startE_) * k);
        if (world_) t_->SetRotation(q);
        else t_->SetLocalRotation(q);
    }

private:
    Quat Slerp(float k) const {
        const Quat& a = startQ_;
        const Quat& b = arcEnd_;
        // Must come before the divisions, because sinTheta_ is zero whenever theta_ is. Over so
        // small an arc a straight blend, normalized afterwards, is hard to tell from the true arc.
        if (theta_ == 0.0f) return Quat::LerpUnclamped(a, b, k);
        const float wa = std::sin((1.0f - k) * theta_) / sinTheta_;
        const float wb = std::sin(k * theta_) / sinTheta_;
        return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
    }

    Transform* t_;
    bool world_;
    Vec3 end_;
    RotateMode mode_;
    Quat startQ_, endQ_, arcEnd_;
    Vec3 startE_;
    float theta_ = 0.0f, sinTheta_ = 1.0f;
};

// Moves in a line from start to end and adds a row of equal parabolic hops to y, in world or local
// space. At least one hop is enforced.
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(Transform* t, bool world, Vec3 end, float power, int jumps)
        : t_(t), world_(world), end_(end), power_(power), jumps_(std::max(1, jumps)) {}
    void Begin(bool relative) override {
        start_ = world_ ? t_->position() : t_->localPosition();
        if (relative) end_ = start_ + end_;
    }
    void Apply(const TweenStep& s) override {
        const Vec3 change = end_ - start_;
        Vec3 v = start_ + change * (s.eased + s.loopOffset);
        // Arcs follow the plain time, so every hop takes the same share of it.
        float u = 1.0f;
        if (s.linear < 1.0f) {
            const float part = s.linear * static_cast<float>(jumps_);
            u = part - std::floor(part);
        }
        // 4u(1 - u) is 0 at both ends of a hop and 1 in its middle, so power_ is the peak height
        // above the line. With 2 jumps and power 3, linear 0.25 gives u = 0.5 and a height of 3;
        // linear 0.5 gives u = 0, the touchdown between hops. Snapping comes after this and so
        // rounds the height too.
        v.y += power_ * 4.0f * u * (1.0f - u);
        if (s.snap) v = SnapValue(v);
        if (world_) t_->SetPosition(v);
        else t_->SetLocalPosition(v);
    }

private:
    Transform* t_;
    bool world_;
    Vec3 start_{}, end_;
    float power_;
    int jumps_;
};

// Punch and shake: offsets from the start along a list of way points crossed in equal shares of the
// (eased) time. The first and last way points are zero, so the motion starts and ends at the start.
class OffsetPathDriver : public TweenDriver {
public:
    OffsetPathDriver(Transform* t, Prop p) : t_(t), prop_(p) {}
    // The relative flag is ignored because the path is already made of offsets. The way points are
    // built here, not in the constructor, since a base constructor can't reach the derived
    // BuildPoints. Clearing first lets Begin run again without lengthening the path.
    void Begin(bool) override {
        startV_ = prop_ == Prop::LocalPosition ? t_->localPosition() : t_->localScale();
        startQ_ = t_->localRotation();
        points_.clear();
        points_.push_back(Vec3::zero());
        BuildPoints(points_);
        points_.push_back(Vec3::zero());
    }
    // loopOffset is left out, so incremental loops repeat the motion around the same start instead
    // of drifting away. The clamp holds an overshooting ease at the ends of the path.
    void Apply(const TweenStep& s) override {
        const float e = std::clamp(s.eased, 0.0f, 1.0f);
        const int segments = static_cast<int>(points_.size()) - 1;
        Vec3 off = Vec3::zero();
        if (segments > 0 && e < 1.0f) {
            const float f = e * static_cast<float>(segments);
            // With 4 segments and e = 0.3, f is 1.2: segment 1, a fifth of the way along. The cap
            // is for e just below 1, where float rounding can lift f to the segment count and i +
            // 1 would run off the list.
            const int i = std::min(static_cast<int>(f), segments - 1);
            off = Vec3::LerpUnclamped(points_[i], points_[i + 1], f - static_cast<float>(i));
        }
        if (prop_ == Prop::LocalRotation) {
            t_->SetLocalRotation(startQ_ * Quat::Euler(off));
        } else {
            Vec3 v = startV_ + off;
            if (s.snap) v = SnapValue(v);
            WriteVec(t_, prop_, v);
        }
    }

protected:
    virtual void BuildPoints(std::vector<Vec3>& points) = 0;

private:
    Transform* t_;
    Prop prop_;
    Vec3 startV_;
    Quat startQ_;
    std::vector<Vec3> points_;
};

// Swings out along the punch and back against it, each swing weaker than the last. Elasticity sets
// how far the backward swings go: 0 returns only to the start, 1 goes as far as the decay allows.
class PunchDriver final : public OffsetPathDriver {
public:
    PunchDriver(Transform* t, Prop p, Vec3 punch, int vibrato, float elasticity)
        : OffsetPathDriver(t, p), punch_(punch), swings_(std::max(1, vibrato)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

protected:
    void BuildPoints(std::vector<Vec3>& points) override {
        for (int i = 0; i < swings_; ++i) {
            // Four swings with elasticity 0.5 give factors of 1, -0.375, 0.5 and -0.125. The base
            // class adds the closing zero, which brings the last swing home.
            const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(swings_);
            const float side = (i % 2 == 0) ? 1.0f : -elasticity_;
            points.push_back(punch_ * (decay * side));
        }
    }

private:
    Vec3 punch_;
    int swings_;
    float elasticity_;
};

// Jolts from side to side in random directions. The random numbers are drawn while the path is
// built, not while it plays, so loops and seeks after one Begin go over the same path.
class ShakeDriver final : public OffsetPathDriver {
public:
    ShakeDriver(Transform* t, Prop p, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut)
        : OffsetPathDriver(t, p), duration_(duration), strength_(strength), vibrato_(std::max(0, vibrato)),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut) {}

protected:
    void BuildPoints(std::vector<Vec3>& points) override {
        // Directions live in the axes the strength uses, so a shake along x never wanders into y.
        const bool axis[3] = {strength_.x != 0.0f, strength_.y != 0.0f, strength_.z != 0.0f};
        const int dims = int(axis[0]) + int(axis[1]) + int(axis[2]);
        // With no strength on any axis the path is just the two zero points and the transform
        // holds its start. Leaving here also guarantees that the fallback in randomDir finds an
        // axis to use.
        if (dims == 0) return;
        auto mask = [&](Vec3 v) {
            for (int a = 0; a < 3; ++a)
                if (!axis[a]) v[a] = 0.0f;
            return v.Normalized();
        };
        // Masking can leave nothing of a random direction, for instance when it points almost
        // wholly along an unused axis, so it is drawn again up to 8 times. After that the first
        // used axis serves, so the result is never zero.
        auto randomDir = [&] {
            for (int tries = 0; tries < 8; ++tries) {
                Vec3 d = mask(CosmeticRandom::Stream().OnUnitSphere());
                if (d.SqrLength() > 0.0f) return d;
            }
            Vec3 d = Vec3::zero();
            for (int a = 0; a < 3; ++a)
                if (axis[a]) {
                    d[a] = 1.0f;
                    break;
                }
            return d;
        };
        // Vibrato counts jolts per second here, unlike a punch, where it is the total. 10 over 0.5
        // seconds makes 5 way points; 10 over 0.04 seconds rounds to 0 and is raised to 1.
        const int count = vibrato_ == 0 ? 1 : std::max(1, static_cast<int>(std::lround(vibrato_ * duration_)));
        Vec3 dir = randomDir();
        for (int i = 0; i < count; ++i) {
            // Starting from the opposite of the last direction makes the shake cross the centre;
            // Turn then bends it so that it doesn't retrace one line.
            if (i > 0) dir = Turn(-dir, randomDir(), dims);
            const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
            // Some give in the length keeps a one-axis shake from ticking like a metronome.
            const float length = randomness_ > 0.0f ? CosmeticRandom::Stream().Float(0.6f, 1.0f) : 1.0f;
            // The direction has unit length and strength stretches it per axis. For strength (2,
            // 0, 0), the second of 5 fading points has fade 0.8 and lands between 0.96 and 1.6
            // from the start when randomness is on.
            points.push_back(Vec3::Scale(dir, strength_) * (fade * length));
        }
    }

private:
    // `v` turned by up to `randomness` degrees toward the random direction `r`.
    Vec3 Turn(Vec3 v, Vec3 r, int dims) const {
        if (randomness_ <= 0.0f) return v;
        const float angle = CosmeticRandom::Stream().Float(0.0f, randomness_) * Mathf::Deg2Rad;
        // On a single axis there is nothing to turn toward, so the angle can only keep or flip the
        // sign. A flip needs more than 90 degrees, so a randomness below that always alternates
        // sides.
        if (dims == 1) return std::cos(angle) >= 0.0f ? v : -v;
        // Removes the part of r that lies along v, which leaves a perpendicular to turn toward.
        // Both inputs use only the shaken axes, so the result does too. If r is nearly parallel to
        // v, too little remains to normalize and v is kept.
        Vec3 p = r - v * Vec3::Dot(r, v);
        if (p.SqrLength() < 1e-8f) return v;
        p = p.Normalized();
        return (v * std::cos(angle) + p * std::sin(angle)).Normalized();
    }

    float duration_;
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
};

// The drivers are already built around the pointer when null is checked here, so their
// constructors may store it but must not use it. A null transform gets an empty handle, and the
// options chained on it do nothing.
Tween Make(Transform* t, std::unique_ptr<TweenDriver> d, float duration) {
    if (!t) {
        Log::Warning("Tween of a missing transform ignored");
        return Tween();
    }
    return TweenSystem::Create(std::move(d), duration, Ref<Object>(t));
}

// Serves position and scale alike. The zeros on the other axes are placeholders that VecDriver
// replaces with the start value in Begin.
Tween MoveAxis(Transform* t, Prop p, int axis, float end, float duration) {
    Vec3 e = Vec3::zero();
    e[axis] = end;
    return Make(t, std::make_unique<VecDriver>(t, p, e, axis), duration);
}

}  // namespace

// Axis -1 tells VecDriver to write the whole vector.
Tween Tweens::Move(Transform* t, const Vec3& end, float d) {
    return Make(t, std::make_unique<VecDriver>(t, Prop::Position, end, -1), d);
}
Tween Tweens::MoveX(Transform* t, float end, float d) { return MoveAxis(t, Prop::Position, 0, end, d); }
Tween Tweens::MoveY(Transform* t, float end, float d) { return MoveAxis(t, Prop::Position, 1, end, d); }
Tween Tweens::MoveZ(Transform* t, float end, float d) { return MoveAxis(t, Prop::Position, 2, end, d); }
Tween Tweens::LocalMove(Transform* t, const Vec3& end, float d) {
    return Make(t, std::make_unique<VecDriver>(t, Prop::LocalPosition, end, -1), d);
}
Tween Tweens::LocalMoveX(Transform* t, float end, float d) { return MoveAxis(t, Prop::LocalPosition, 0, end, d); }
Tween Tweens::LocalMoveY(Transform* t, float end, float d) { return MoveAxis(t, Prop::LocalPosition, 1, end, d); }
Tween Tweens::LocalMoveZ(Transform* t, float end, float d) { return MoveAxis(t, Prop::LocalPosition, 2, end, d); }

Tween Tweens::Rotate(Transform* t, const Vec3& euler, float d, RotateMode mode) {
    return Make(t, std::make_unique<RotateDriver>(t, true, euler, mode), d);
}
Tween Tweens::LocalRotate(Transform* t, const Vec3& euler, float d, RotateMode mode) {
    return Make(t, std::make_unique<RotateDriver>(t, false, euler, mode), d);
}

Tween Tweens::Scale(Transform* t, const Vec3& end, float d) {
    return Make(t, std::make_unique<VecDriver>(t, Prop::LocalScale, end, -1), d);
}
Tween Tweens::Scale(Transform* t, float uniform, float d) { return Scale(t, Vec3(uniform, uniform, uniform), d); }
Tween Tweens::ScaleX(Transform* t, float end, float d) { return MoveAxis(t, Prop::LocalScale, 0, end, d); }
Tween Tweens::ScaleY(Transform* t, float end, float d) { return MoveAxis(t, Prop::LocalScale, 1, end, d); }
Tween Tweens::ScaleZ(Transform* t, float end, float d) { return MoveAxis(t, Prop::LocalScale, 2, end, d); }

// SetSnap returns a reference to the temporary handle from Make, so the function has to return
// Tween by value; a reference would dangle.
Tween Tweens::Jump(Transform* t, const Vec3& end, float power, int jumps, float d, bool snapping) {
    return Make(t, std::make_unique<JumpDriver>(t, true, end, power, jumps), d).SetSnap(snapping);
}
Tween Tweens::LocalJump(Transform* t, const Vec3& end, float power, int jumps, float d, bool snapping) {
    return Make(t, std::make_unique<JumpDriver>(t, false, end, power, jumps), d).SetSnap(snapping);
}

Tween Tweens::PunchPosition(Transform* t, const Vec3& punch, float d, int vibrato, float elasticity, bool snapping) {
    return Make(t, std::make_unique<PunchDriver>(t, Prop::LocalPosition, punch, vibrato, elasticity), d)
        .SetSnap(snapping);
}
// Takes no snapping option, as the rotation branch of OffsetPathDriver does not look at snap.
Tween Tweens::PunchRotation(Transform* t, const Vec3& punch, float d, int vibrato, float elasticity) {
    return Make(t, std::make_unique<PunchDriver>(t, Prop::LocalRotation, punch, vibrato, elasticity), d);
}
Tween Tweens::PunchScale(Transform* t, const Vec3& punch, float d, int vibrato, float elasticity) {
    return Make(t, std::make_unique<PunchDriver>(t, Prop::LocalScale, punch, vibrato, elasticity), d);
}

// The duration goes in twice: the driver needs it to work out the number of jolts, the tween
// system to time them. The two must agree, or the jolts per second no longer match vibrato.
Tween Tweens::ShakePosition(Transform* t, float d, const Vec3& strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    return Make(t, std::make_unique<ShakeDriver>(t, Prop::LocalPosition, d, strength, vibrato, randomness, fadeOut), d)
        .SetSnap(snapping);
}
Tween Tweens::ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    return ShakePosition(t, d, Vec3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::ShakeRotation(Transform* t, float d, const Vec3& strength, int vibrato, float randomness, bool fadeOut) {
    return Make(t, std::make_unique<ShakeDriver>(t, Prop::LocalRotation, d, strength, vibrato, randomness, fadeOut), d);
}
Tween Tweens::ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, d, Vec3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeScale(Transform* t, float d, const Vec3& strength, int vibrato, float randomness, bool fadeOut) {
    return Make(t, std::make_unique<ShakeDriver>(t, Prop::LocalScale, d, strength, vibrato, randomness, fadeOut), d);
}
Tween Tweens::ShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, d, Vec3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween Tweens::Alpha(const Ref<Object>& target, std::function<Color()> get, std::function<void(const Color&)> set,
                    float alpha, float duration) {
    // The other channels are read fresh on every write, so a colour tween running beside it still counts.
    auto getA = [get]() -> float { return get ? get().a : 0.0f; };
    // Without a setter nothing is written. Without a getter the colour is white with the tweened
    // alpha, and getA reports 0.
    auto setA = [get, set](const float& a) {
        if (!set) return;
        Color c = get ? get() : Color::white();
        c.a = a;
        set(c);
    };
    return To<float>(target, getA, setA, alpha, duration);
}

// No object ends this tween by dying, so whatever fn refers to must outlive it, or the caller must
// kill it through the handle. An empty fn is skipped, since calling one would throw.
Tween Tweens::Virtual(float from, float to, float duration, std::function<void(float)> fn) {
    return To<float>(
        Ref<Object>(), [from] { return from; },
        [fn = std::move(fn)](const float& v) {
            if (fn) fn(v);
        },
        to, duration);
}

namespace {
// Writes nothing, which leaves a tween that only counts time and runs its callbacks.
class NoDriver final : public TweenDriver {
public:
    void Apply(const TweenStep&) override {}
};
}  // namespace

Tween Tweens::Wait(float duration) {
    return TweenSystem::Create(std::make_unique<NoDriver>(), duration, Ref<Object>());
}

// Nothing here puts the old scale back: a finished tween leaves `end` in force, and one killed
// midway leaves the last value written.
Tween Tweens::TimeScale(float end, float duration) {
    return To<float>(
        Ref<Object>(), [] { return Time::Scale(); }, [](const float& v) { Time::SetScale(v); }, end, duration);
}

}  // namespace eng
