// Decorations that move by themselves, frame by frame.
#include "game/props/Movers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fx/ZotGFXS.h"

namespace zot {

namespace {

// Moves or turns objects frame by frame by writing straight to their transforms. The swinging,
// circling and bobbing components record a rest pose when they start or are enabled, then set rest
// plus a sine or cosine wave on each Update, so rounding does not pile up. The plain spin and
// drift instead add a step to the current pose. SyncPosition writes to the transform it is given
// as target, which need not be its own.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    // fmod keeps the sign of its input, so -30 is still -30 here and becomes 330, while 725 has
    // already come down to 5.
    return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

void AutoRotate::Update() { transform()->Rotate(rotationSpeed * eng::Time::Delta(), eng::Space::Self); }

void AutoRotateArmonic::Start() {
    const eng::Vec3 e = transform()->localEulerAngles();
    start_ = {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}

void AutoRotateArmonic::Update() {
    // The phase comes from the clock, not from a stored counter, so objects with equal freq swing
    // in step. With the default freq.y of 2 and amp.y of 10, y swings 10 degrees either way about
    // every 3.14 s.
    const float t = float(eng::Time::Now());
    transform()->SetLocalEulerAngles({start_.x + amp.x * std::sin(t * freq.x), start_.y + amp.y * std::sin(t * freq.y),
                                      start_.z + amp.z * std::sin(t * freq.z)});
}

void AutoTranslate::Update() { transform()->Translate(v * eng::Time::Delta(), eng::Space::Self); }

void CircularMover::Start() {
    time_ = float(eng::Random::Int(0, 4));
    startLocal_ = transform()->localPosition();
}

void CircularMover::Update() {
    time_ += eng::Time::UnscaledDelta();
    // An axis whose timeMul is 0 stands still: cosine gives a constant shift of ampMul on x or z,
    // sine gives none on y.
    offset_ = {ampMul.x * std::cos(time_ * timeMul.x), ampMul.y * std::sin(time_ * timeMul.y),
               ampMul.z * std::cos(time_ * timeMul.z)};
    // The unsnapped local position is rebuilt before each snap, so last frame's rounding is not
    // carried into this one.
    transform()->SetLocalPosition(startLocal_ + offset_);
    if (snap) transform()->SetPosition(ZotGFXS::Snap(transform()->position(), snapValue));
}

// Each enabling takes the current world position as the new centre, replacing what startPos held;
// the phase t is left as it was.
void ObjectVibration::OnEnable() { startPos = transform()->position(); }

void ObjectVibration::Update() {
    t += eng::Time::Delta() * speed;
    // The centre is a world position, so a moving parent does not carry the object along. The
    // default screenOffset of -1, 0 shakes x only, by one unit either way.
    transform()->SetPosition(
        {startPos.x + screenOffset.x * std::sin(t), startPos.y + screenOffset.y * std::cos(t), startPos.z});
}

void LVL_ENDING_FloatingDebris::Start() {
    start_ = transform()->position();
    time_ = float(eng::Random::Int(0, 10));
    speed += float(eng::Random::Int(-1, 1));
}

void LVL_ENDING_FloatingDebris::Update() {
    // Speed scales the phase, not the height: at 8 a full bob takes 2π / 8, about 0.79 s.
    time_ += eng::Time::Delta() * speed;
    transform()->SetLocalPosition(start_ + eng::Vec3(0, mag * std::cos(time_), 0));
}

void SyncPosition::OnEnable() { onEnable.Raise(); }
void SyncPosition::OnDisable() { onDisable.Raise(); }

void SyncPosition::Update() {
    eng::Transform* t = target.Get();
    eng::Transform* s = source.Get();
    // With either end missing nothing moves, and the shake phase stands still too.
    if (!t || !s) return;
    const eng::Vec3 cur = t->position();
    const eng::Vec3 src = s->position();
    // A free axis keeps the target's own value and ignores offset: with constraints 1, 0, 1 an
    // offset.y of 3 has no effect.
    eng::Vec3 want{constraints.x > 0.0f ? src.x + offset.x : cur.x, constraints.y > 0.0f ? src.y + offset.y : cur.y,
                   constraints.z > 0.0f ? src.z + offset.z : cur.z};
    // A lerp of 5 closes a tenth of the gap in a 0.02 s frame. The clamp makes a long frame land
    // on the goal instead of passing it.
    if (lerp != 0.0f) want = cur + (want - cur) * std::clamp(lerp * eng::Time::Delta(), 0.0f, 1.0f);
    t->SetPosition(want);
    if (VerticalShaking != 0.0f) {
        shakePhase_ += eng::Time::Delta() * VerticalShakingSpeed;
        // The curve is read from 0 to 1, and the excess is dropped on wrapping: 1.02 restarts at
        // 0, not 0.02.
        if (shakePhase_ > 1.0f) shakePhase_ = 0.0f;
        const eng::Vec3 p = t->position();
        t->SetPosition({p.x, p.y + verticalShakingCurve.Evaluate(shakePhase_) * VerticalShaking, p.z});
    }
}

static const auto kRegRotate =
    eng::Register<AutoRotate, eng::Component>("AutoRotate").Field("rotationSpeed", &AutoRotate::rotationSpeed);
static const auto kRegArmonic = eng::Register<AutoRotateArmonic, eng::Component>("AutoRotateArmonic")
                                    .Field("freq", &AutoRotateArmonic::freq)
                                    .Field("amp", &AutoRotateArmonic::amp);
static const auto kRegTranslate =
    eng::Register<AutoTranslate, eng::Component>("AutoTranslate").Field("v", &AutoTranslate::v);
static const auto kRegCircular = eng::Register<CircularMover, eng::Component>("CircularMover")
                                     .Field("timeMul", &CircularMover::timeMul)
                                     .Field("ampMul", &CircularMover::ampMul)
                                     .Field("snap", &CircularMover::snap)
                                     .Field("snapValue", &CircularMover::snapValue);
// Since t is registered and OnEnable does not reset it, a phase set in the level is where the
// vibration begins.
static const auto kRegVibration = eng::Register<ObjectVibration, eng::Component>("ObjectVibration")
                                      .Field("screenOffset", &ObjectVibration::screenOffset)
                                      .Field("speed", &ObjectVibration::speed)
                                      .Field("startPos", &ObjectVibration::startPos)
                                      .Field("t", &ObjectVibration::t);
static const auto kRegDebris = eng::Register<LVL_ENDING_FloatingDebris, eng::Component>("LVL_ENDING_FloatingDebris")
                                   .Field("mag", &LVL_ENDING_FloatingDebris::mag)
                                   .Field("speed", &LVL_ENDING_FloatingDebris::speed);
static const auto kRegSync = eng::Register<SyncPosition, eng::Component>("SyncPosition")
                                 .Field("target", &SyncPosition::target)
                                 .Field("source", &SyncPosition::source)
                                 .Field("offset", &SyncPosition::offset)
                                 .Field("constraints", &SyncPosition::constraints)
                                 .Field("lerp", &SyncPosition::lerp)
                                 .Field("VerticalShaking", &SyncPosition::VerticalShaking)
                                 .Field("verticalShakingCurve", &SyncPosition::verticalShakingCurve)
                                 .Field("VerticalShakingSpeed", &SyncPosition::VerticalShakingSpeed)
                                 .Field("onEnable", &SyncPosition::onEnable)
                                 .Field("onDisable", &SyncPosition::onDisable);

}  // namespace zot
