// One-shot easing and curve scaling.
#include "game/fx/animation/PlayEasing.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace zot {

namespace {

// Brings any angle into the range from 0 up to but not including 360: 725 gives 5, and -90 leaves
// fmod as -90 and becomes 270.
float Wrap360(float a) {
    float w = std::fmod(a, 360.0f);
    if (w < 0.0f) w += 360.0f;
    // fmod of a value just under 0 can round up to exactly 360.
    return w >= 360.0f ? 0.0f : w;
}

// The comparison is exact on purpose: zero is the marker for "not recorded", so a tolerance would
// treat tiny real offsets as missing.
bool IsZero(const eng::Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

// Falls back to this object's transform when no other is set or the one that was set is gone.
eng::Transform* PlayEasing::Target() const {
    eng::Transform* t = transformToEase.Get();
    return t ? t : transform();
}

// OnEnable and Start test for different activation values, so a component plays from one of them
// and not from both.
void PlayEasing::OnEnable() {
    if (activation == ACTIVATION::ON_ENABLE) Play();
}

void PlayEasing::Start() {
    if (activation == ACTIVATION::ON_START) Play();
}

// Puts the transform back at its start, stops the running tween and then creates the new one,
// which therefore begins from the restored pose. MODE::MOVE has no restore step, since
// originalPosition is a local value; it starts from wherever the object stands.
void PlayEasing::Play() {
    eng::Transform* t = Target();
    if (!t) return;
    if (startFromOriginalPosition) {
        if (mode == MODE::LOCALMOVE) {
            // The first play records the start and later plays return to it. A non-zero value
            // already in the field is used as it is.
            if (IsZero(originalPosition)) originalPosition = t->localPosition();
            t->SetLocalPosition(originalPosition);
        } else if (mode == MODE::LOCALROTATE) {
            if (IsZero(originalPosition)) {
                const eng::Vec3 e = t->localEulerAngles();
                // Angles are stored wrapped, so a turn read as -90 is recorded as 270.
                originalPosition = {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
            }
            t->SetLocalEulerAngles(originalPosition);
        }
    }
    // A play while the last one still runs takes over instead of fighting it for the transform.
    if (tween_.IsActive()) tween_.Kill();
    // moveTarget is read in the space of the mode: relative to the parent for LOCALMOVE, in the
    // world for MOVE, and as local Euler angles for LOCALROTATE. The shortest way from 350 to 10
    // degrees is 20 forward, not 340 back.
    switch (mode) {
        case MODE::LOCALMOVE: tween_ = eng::Tweens::LocalMove(t, moveTarget, duration); break;
        case MODE::MOVE: tween_ = eng::Tweens::Move(t, moveTarget, duration); break;
        case MODE::LOCALROTATE:
            tween_ = eng::Tweens::LocalRotate(t, moveTarget, duration, eng::RotateMode::Shortest);
            break;
    }
    // Set after the switch so that the easing covers all three modes.
    tween_.SetEase(easingFunction);
}

// Replaces the local scale instead of multiplying it, so a scale set elsewhere is lost. A curve
// value of 0.5 with mul 3 gives 1.5 on each axis.
void ScaleAnimationCurve::Apply() {
    const float s = animCurve.Evaluate(time) * mul;
    transform()->SetLocalScale({s, s, s});
}

// Applies the scale at once, so the object does not show its old size before the next Update.
// Without resetOnEnable the curve carries on from the time it had reached.
void ScaleAnimationCurve::OnEnable() {
    if (!resetOnEnable) return;
    time = 0.0f;
    Apply();
}

// The scale is applied before time moves on, so the curve's value at the starting time is used and
// not skipped by one frame.
void ScaleAnimationCurve::Update() {
    Apply();
    time += eng::Time::Delta();
}

// The bool exists only to run this lambda during static initialisation. Statics in one source file
// are initialised from top to bottom, so the enums are registered before the PlayEasing fields
// that use them; keep this order.
static const bool kEasingEnums = [] {
    eng::RegisterEnum<PlayEasing::ACTIVATION>(
        "PlayEasing.ACTIVATION",
        {{"ON_ENABLE", PlayEasing::ACTIVATION::ON_ENABLE}, {"ON_START", PlayEasing::ACTIVATION::ON_START}});
    eng::RegisterEnum<PlayEasing::MODE>("PlayEasing.MODE", {{"LOCALMOVE", PlayEasing::MODE::LOCALMOVE},
                                                            {"MOVE", PlayEasing::MODE::MOVE},
                                                            {"LOCALROTATE", PlayEasing::MODE::LOCALROTATE}});
    return true;
}();

// The names are plain strings, so renaming a member does not rename its registered field. Play is
// registered too and can be called whatever the activation.
static const auto kRegEasing = eng::Register<PlayEasing, eng::Component>("PlayEasing")
                                   .Field("activation", &PlayEasing::activation)
                                   .Field("mode", &PlayEasing::mode)
                                   .Field("duration", &PlayEasing::duration)
                                   .Field("easingFunction", &PlayEasing::easingFunction)
                                   .Field("transformToEase", &PlayEasing::transformToEase)
                                   .Field("moveTarget", &PlayEasing::moveTarget)
                                   .Field("startFromOriginalPosition", &PlayEasing::startFromOriginalPosition)
                                   .Field("originalPosition", &PlayEasing::originalPosition)
                                   .Method("Play", &PlayEasing::Play);

// time is a registered field, so a curve can be given a starting point other than 0 as long as
// resetOnEnable is off.
static const auto kRegScaleCurve = eng::Register<ScaleAnimationCurve, eng::Component>("ScaleAnimationCurve")
                                       .Field("animCurve", &ScaleAnimationCurve::animCurve)
                                       .Field("mul", &ScaleAnimationCurve::mul)
                                       .Field("time", &ScaleAnimationCurve::time)
                                       .Field("resetOnEnable", &ScaleAnimationCurve::resetOnEnable);

}  // namespace zot
