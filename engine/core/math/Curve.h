// Authored curves and colour gradients, evaluated by gameplay code. A Curve is a list of keys joined by
// cubic Hermite pieces; outside its keys it holds the end values unless a loop or ping-pong wrap is
// chosen. A Gradient blends (or steps between) colour keys and, separately, alpha keys over 0..1.
#pragma once

#include <vector>

#include "engine/core/math/Color.h"

namespace eng {

// Slopes are value per unit of time. An infinite tangent on either side of a piece makes it a step:
// the piece holds the left key's value until the next key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

enum class WrapMode { Clamp, Loop, PingPong };

class Curve {
public:
    Curve() = default;
    // Keys are sorted by time; a key at the time of an earlier one is dropped.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve Constant(float t0, float t1, float value);
    // Flat at both ends, S-shaped between.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    // Empty curve gives 0, one key gives its value everywhere.
    float Evaluate(float t) const;

    // Inserts in time order and returns the index, or -1 (nothing added) if a key already has that time.
    int AddKey(const Keyframe& key);
    // Adds a key whose tangents follow its neighbours' slope, so the curve stays smooth through it.
    int AddKey(float time, float value);
    // Replaces key i (re-sorted); returns its new index, or -1 for a bad index or a taken time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }
    // Sets both tangents of key i to the slope between its neighbours (end keys: to their one neighbour).
    void SmoothTangents(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int i) const { return keys_[static_cast<std::size_t>(i)]; }
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    WrapMode preWrapMode() const { return pre_; }
    WrapMode postWrapMode() const { return post_; }
    void SetPreWrapMode(WrapMode m) { pre_ = m; }
    void SetPostWrapMode(WrapMode m) { post_ = m; }

private:
    float WrapTime(float t) const;
    std::vector<Keyframe> keys_;
    WrapMode pre_ = WrapMode::Clamp;
    WrapMode post_ = WrapMode::Clamp;
};

struct GradientColorKey {
    Color color = Color::white();
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// Blend: linear between neighbouring keys. Fixed: each key's value holds from the previous key's time
// (exclusive) up to its own time (inclusive), so t at a key reads that key.
enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // White and opaque everywhere until keys are set.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // t is clamped to 0..1. RGB comes from the colour keys, alpha from the alpha keys.
    Color Evaluate(float t) const;

    // Keys are sorted by time and their times clamped to 0..1; an empty list means white / opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return color_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alpha_; }
    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode m) { mode_ = m; }

private:
    std::vector<GradientColorKey> color_;
    std::vector<GradientAlphaKey> alpha_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace eng
