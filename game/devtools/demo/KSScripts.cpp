/*
 * A set of small, independent components for staging the demo's cutscenes: delayed idles, shadow
 * tilt, shakes, held props, a talk overlay, a curved flight and a flash with bloom. Several do
 * their work from OnEnable, so switching the object on is what triggers them, and switching it on
 * again replays them. Those that move or fade something over time keep their progress in `_t`,
 * from 0 to 1, and advance it in Update.
 */
#include "game/devtools/demo/KSScripts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quat.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/devtools/demo/KSAnchor.h"

namespace zot {

// One random delay between 0 and `randomTime` covers the object and its children together, so they
// stay in step with each other while separate objects drift apart.
void KSDesyncIdles::Start() {
    mainAnimator = GetComponent<eng::SpriteAnimator>();
    childernAnimators.clear();
    for (eng::SpriteAnimator* a : gameObject()->GetComponentsInChildren<eng::SpriteAnimator>(true))
        childernAnimators.emplace_back(a);
    if (eng::SpriteAnimator* a = mainAnimator.Get()) a->SetEnabled(false);
    for (auto& a : childernAnimators)
        if (a != nullptr) a->SetEnabled(false);
    // The method is named by a string here, and it is registered under the same name at the end of
    // the file; a rename has to change both.
    Invoke("ActivateAnimators", eng::Random::Float(0.0f, randomTime));
}

// Turns on each collected animator, including one that was already disabled before Start.
void KSDesyncIdles::ActivateAnimators() {
    if (eng::SpriteAnimator* a = mainAnimator.Get()) a->SetEnabled(true);
    for (auto& a : childernAnimators)
        if (a != nullptr) a->SetEnabled(true);
}

void KSShadowDirection::Update() {
    const eng::Transform* parent = transform()->parent();
    // The parent's x scale multiplies the tilt, so a parent mirrored with -1 turns an angle of 20
    // into -20. A scale other than 1 or -1 changes the size of the tilt as well.
    const float facing = parent ? parent->localScale().x : 1.0f;
    transform()->SetLocalRotation(eng::Quat::Euler(45.0f, 0.0f, facing * angle));
}

void KSShaker::OnEnable() {
    if (eng::GameObject* o = shakeObj.Get())
        eng::Tweens::ShakePosition(o->transform(), duration, strength, vibrato, 90.0f, false, true);
}

void KSSocketSync::Update() {
    eng::SpriteAnimator* hero = charanimator.Get();
    eng::GameObject* held = ObjToSync.Get();
    if (!hero || !held) return;
    // Only the position is written, so the held object keeps its own rotation and scale. `behind`
    // just flips the sign of the last offset.
    held->transform()->SetPosition(KSAnchorPosition(hero, NameSocket, xOffset, yOffset, behind ? -0.1f : 0.1f));
}

void KSTalker::OnEnable() {
    if (eng::Renderer* r = TalkRenderer.Get()) r->SetEnabled(true);
}

void KSTalker::OnDisable() {
    if (eng::Renderer* r = TalkRenderer.Get()) r->SetEnabled(false);
}

void KSUomoPalla::OnEnable() {
    _t = 0.0f;
    if (eng::Transform* s = start.Get()) transform()->SetPosition(s->position());
}

void KSUomoPalla::Update() {
    eng::Transform* s = start.Get();
    eng::Transform* e = end.Get();
    if (!s || !e) return;
    // A time of 0 or less jumps straight to the end and avoids a division by zero.
    _t = time > 0.0f ? std::min(_t + eng::Time::Delta() / time, 1.0f) : 1.0f;
    const eng::Vec3 a = s->position(), b = e->position();
    // A straight line plus a sideways sine bulge that is zero at both ends and reaches `f`
    // halfway. With a time of 2 and `f` of 3, after 1 s `_t` is 0.5 and the object is at the
    // midpoint, 3 units to the right. Both ends are read again each frame, so they may move during
    // the flight.
    transform()->SetPosition(a + (b - a) * _t + eng::Vec3::right() * (std::sin(std::numbers::pi_v<float> * _t) * f));
}

void KSPowerupExplosion::Show() {
    _t = 0.0f;
    _show = true;
    // Update adds to this stored intensity rather than to the current one, so the glow does not
    // build up from frame to frame.
    if (eng::BloomEffect* b = bloom.Get()) _startBloomIntensity = b->intensity;
}

void KSPowerupExplosion::OnEnable() {
    // The image is made fully transparent first, so its old colour does not show before Update
    // applies the curve.
    if (eng::SpriteRendererBase* i = image.Get()) i->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    Show();
}

void KSPowerupExplosion::Update() {
    if (!_show) return;
    _t += eng::Time::Delta() * speed;
    // The last step is pinned to 1 and still drawn below, so the curve's end value is what remains
    // on the image and the bloom. With a speed of 2 that point comes after half a second; a curve
    // ending at 0 leaves the bloom at its stored intensity.
    if (_t > 1.0f) {
        _t = 1.0f;
        _show = false;
    }
    const float a = AlphaCurve.Evaluate(_t);
    if (eng::SpriteRendererBase* i = image.Get()) i->SetColor(eng::Color(baseColor.r, baseColor.g, baseColor.b, a));
    if (eng::BloomEffect* b = bloom.Get()) b->intensity = _startBloomIntensity + a;
}

static const auto kDesync = eng::Register<KSDesyncIdles, eng::Component>("KSDesyncIdles")
                                .Field("randomTime", &KSDesyncIdles::randomTime)
                                .Method("ActivateAnimators", &KSDesyncIdles::ActivateAnimators);
static const auto kShadow =
    eng::Register<KSShadowDirection, eng::Component>("KSShadowDirection").Field("angle", &KSShadowDirection::angle);
static const auto kShaker = eng::Register<KSShaker, eng::Component>("KSShaker")
                                .Field("shakeObj", &KSShaker::shakeObj)
                                .Field("duration", &KSShaker::duration)
                                .Field("strength", &KSShaker::strength)
                                .Field("vibrato", &KSShaker::vibrato);
static const auto kSocket = eng::Register<KSSocketSync, eng::Component>("KSSocketSync")
                                .Field("NameSocket", &KSSocketSync::NameSocket)
                                .Field("charanimator", &KSSocketSync::charanimator)
                                .Field("ObjToSync", &KSSocketSync::ObjToSync)
                                .Field("xOffset", &KSSocketSync::xOffset)
                                .Field("yOffset", &KSSocketSync::yOffset)
                                .Field("behind", &KSSocketSync::behind);
static const auto kTalker =
    eng::Register<KSTalker, eng::Component>("KSTalker").Field("TalkRenderer", &KSTalker::TalkRenderer);
static const auto kPalla = eng::Register<KSUomoPalla, eng::Component>("KSUomoPalla")
                               .Field("start", &KSUomoPalla::start)
                               .Field("end", &KSUomoPalla::end)
                               .Field("time", &KSUomoPalla::time)
                               .Field("f", &KSUomoPalla::f);
static const auto kPowerup = eng::Register<KSPowerupExplosion, eng::Component>("KSPowerupExplosion")
                                 .Field("image", &KSPowerupExplosion::image)
                                 .Field("baseColor", &KSPowerupExplosion::baseColor)
                                 .Field("AlphaCurve", &KSPowerupExplosion::AlphaCurve)
                                 .Field("bloom", &KSPowerupExplosion::bloom)
                                 .Field("speed", &KSPowerupExplosion::speed);

}  // namespace zot
