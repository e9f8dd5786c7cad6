// Evaluation and editing of curves and gradients.
#include "engine/core/math/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace eng {

namespace {

// Evaluates keyframe curves and colour gradients and edits their keys. Curve keys enter through
// AddKey, which keeps them sorted with distinct times. Evaluate depends on that order: it wraps
// the time into the key range, finds the surrounding pair by binary search and hands it to
// HermitePiece. Gradients sort and clamp their keys in SetKeys, keep at least one key in each
// list, and sample colour and alpha separately with one shared walk.
float HermitePiece(const Keyframe& a, const Keyframe& b, float t) {
    float dt = b.time - a.time;
    if (dt <= 0.0f) return a.value;
    // Tangents are per unit of time, but the polynomial runs over s from 0 to 1, so they are
    // scaled by the piece's length. A slope of 2 over a piece 2 long becomes 4.
    float m0 = a.outTangent * dt, m1 = b.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * m1;
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) {
    keys_.reserve(keys.size());
    // Inserting one by one sorts the keys; a repeated time is refused, so the first key given
    // wins.
    for (const Keyframe& k : keys) AddKey(k);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so they collapse to a single key holding v0.
    if (t0 == t1) return Curve({Keyframe(t0, v0)});
    float slope = (v1 - v0) / (t1 - t0);
    return Curve({Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)});
}

Curve Curve::Constant(float t0, float t1, float value) {
    if (t0 == t1) return Curve({Keyframe(t0, value)});
    return Curve({Keyframe(t0, value), Keyframe(t1, value)});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return Curve({Keyframe(t0, v0)});
    // The default zero tangents make both ends flat; halfway in time the curve is halfway between
    // v0 and v1.
    return Curve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

float Curve::WrapTime(float t) const {
    float first = keys_.front().time, last = keys_.back().time, len = last - first;
    if (len <= 0.0f) return first;
    // Times inside the range, both ends included, take the Clamp path, so a looping curve still
    // gives its last key's value at exactly the last time. With keys from 1 to 3 and a Loop after
    // the end, 3.5 maps to 1.5.
    WrapMode m = t < first ? pre_ : (t > last ? post_ : WrapMode::Clamp);
    switch (m) {
        case WrapMode::Loop: return first + Mathf::Repeat(t - first, len);
        case WrapMode::PingPong: return first + Mathf::PingPong(t - first, len);
        case WrapMode::Clamp: break;
    }
    return Mathf::Clamp(t, first, last);
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // NaN is unequal to itself; it gets the first value here because it would fail the comparisons
    // that pick a piece.
    if (keys_.size() == 1 || !(t == t)) return keys_.front().value;
    t = WrapTime(t);
    if (t <= keys_.front().time) return keys_.front().value;
    // Past these two returns t lies strictly between the end keys, so the search result has a key
    // before it and is never end().
    if (t >= keys_.back().time) return keys_.back().value;
    // First key strictly after t; the piece is [it - 1, it].
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    return HermitePiece(*(it - 1), *it, t);
}

int Curve::AddKey(const Keyframe& key) {
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float v) { return k.time < v; });
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int Curve::AddKey(float time, float value) {
    int i = AddKey(Keyframe(time, value));
    // Only the new key is smoothed; its neighbours keep the tangents they had.
    if (i >= 0) SmoothTangents(i);
    return i;
}

int Curve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    Keyframe old = keys_[static_cast<std::size_t>(index)];
    // Erasing first lets a key keep its own time without colliding with itself. The returned index
    // counts positions after the removal.
    keys_.erase(keys_.begin() + index);
    int i = AddKey(key);
    if (i < 0) AddKey(old);  // the time was taken: put the old key back
    return i;
}

void Curve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void Curve::SmoothTangents(int index) {
    if (index < 0 || index >= length()) return;
    auto i = static_cast<std::size_t>(index);
    float slope = 0.0f;
    if (keys_.size() > 1) {
        // An end key stands in for its missing neighbour, giving a one-sided slope. For keys (0,
        // 0), (1, 5) and (4, 8) the slopes are 5, 2 and 1.
        const Keyframe& a = keys_[i == 0 ? 0 : i - 1];
        const Keyframe& b = keys_[i + 1 == keys_.size() ? i : i + 1];
        if (b.time > a.time) slope = (b.value - a.value) / (b.time - a.time);
    }
    keys_[i].inTangent = keys_[i].outTangent = slope;
}

Gradient::Gradient() { SetKeys({}, {}); }

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Sampling reads front() and back() unchecked, so neither list may stay empty.
    if (colorKeys.empty()) colorKeys.push_back({Color::white(), 0.0f});
    if (alphaKeys.empty()) alphaKeys.push_back({1.0f, 0.0f});
    for (auto& k : colorKeys) k.time = Mathf::Clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Mathf::Clamp01(k.time);
    // A stable sort keeps keys with equal times in the order given. Two colours at 0.5 then form a
    // hard edge: the first is reached at 0.5 and the second starts just after.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    color_ = std::move(colorKeys);
    alpha_ = std::move(alphaKeys);
}

namespace {

// Shared walk over sorted keys: value() reads a key, lerp() blends two values.
template <typename Keys, typename Value, typename Blend>
auto SampleKeys(const Keys& keys, float t, GradientMode mode, Value value, Blend blend) {
    // These returns leave t strictly between the end times, so the walk below stops at a valid
    // key.
    if (t <= keys.front().time) return value(keys.front());
    if (t >= keys.back().time) return value(keys.back());
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const auto& a = keys[i - 1];
    const auto& b = keys[i];
    // With Fixed keys at 0.25 and 0.75, a t of 0.5 gives the value of the 0.75 key.
    if (mode == GradientMode::Fixed) return value(b);
    float span = b.time - a.time;
    float s = span > 0.0f ? (t - a.time) / span : 1.0f;
    return blend(value(a), value(b), s);
}

}  // namespace

Color Gradient::Evaluate(float t) const {
    // NaN is sampled as 0.
    t = Mathf::Clamp01(t == t ? t : 0.0f);
    Color c = SampleKeys(
        color_, t, mode_, [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float s) { return Color::LerpUnclamped(a, b, s); });
    float alpha = SampleKeys(
        alpha_, t, mode_, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float s) { return Mathf::LerpUnclamped(a, b, s); });
    // The alpha keys decide opacity; any alpha stored in the colour keys is overwritten.
    c.a = alpha;
    return c;
}

}  // namespace eng
