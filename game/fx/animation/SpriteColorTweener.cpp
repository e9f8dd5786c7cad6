// Trembling colours, colour tweens and flickering lights.
#include "game/fx/animation/SpriteColorTweener.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace zot {

// ---- SpriteColorTremble ----

void SpriteColorTremble::Start() { trembleSpeed_ = eng::Random::Float(speed.x, speed.y); }

// Mixes in two steps: the noise picks a colour between colorA and colorB, then the fade pulls the
// result towards fadeOutColor. The order matters, since a full fade must hide the tremble
// completely.
void SpriteColorTremble::Update() {
    const float dt = eng::Time::Delta();
    // Time runs at the rate drawn in Start, and speed.z scales it again at the lookup. With a rate
    // of 2 and speed.z of 3, the noise curve is read at 6 after one second.
    time_ += dt * trembleSpeed_;
    // A zero duration means the fade is over at once rather than a division by zero.
    progress_ = duration > 0.0f ? progress_ + dt / duration : 1.0f;
    eng::Color c = eng::Color::Lerp(colorA, colorB, std::clamp(trembleNoise.Evaluate(speed.z * time_), 0.0f, 1.0f));
    // progress_ reaches 1 after duration seconds and keeps growing, so the end of the curve
    // decides the lasting colour. A curve value of 1 or more shows fadeOutColor alone.
    c = eng::Color::Lerp(c, fadeOutColor, std::clamp(fadeOutCurve.Evaluate(progress_), 0.0f, 1.0f));
    if (eng::SpriteRendererBase* s = sprite.Get()) s->SetColor(c);
}

// ---- SpriteColorTweener ----

void SpriteColorTweener::TweenColor() { TweenFromTo(startColor, targetColor); }
// The sprite jumps to targetColor first and fades from there, whatever colour it had at the time.
void SpriteColorTweener::ReverseTweenColor() { TweenFromTo(targetColor, startColor); }

// Runs the same fade on whichever of the two sprites is set; each jumps to the first colour and
// then eases to the second.
void SpriteColorTweener::TweenFromTo(const eng::Color& from, const eng::Color& to) {
    // Each sprite has its own running tween: starting the toolkit sprite's must not stop the plain one's.
    auto start = [&](eng::SpriteRendererBase* s, eng::Tween& running) {
        if (!s) return;
        // The tween is given a getter and an end colour but no start colour, so the sprite must
        // already hold the first colour when the tween reads it.
        s->SetColor(from);
        if (running.IsActive()) running.Kill();
        // The callbacks hold a bare pointer and do not check it; the Ref is the only argument that
        // can tell whether the sprite still exists. duration and easing are read here, so changing
        // them affects the next tween, not this one.
        running = eng::Tweens::To<eng::Color>(
                      eng::Ref<eng::Object>(s), [s] { return s->color(); },
                      [s](const eng::Color& c) { s->SetColor(c); }, to, duration)
                      .SetEase(easing);
    };
    start(sprite.Get(), plainTween_);
    start(toolkitSprite.Get(), toolkitTween_);
}

// ---- LightsFx ----

void LightsFx::Start() {
    // A random shift along the curve keeps lights with the same settings from flickering in step.
    startDelay_ = eng::Random::Float(startDelayRange.x, startDelayRange.y);
    spriteAlphas_.clear();
    // An empty reference still gets an entry, because Update pairs sprites and alphas by index.
    // Leaving it out would give later sprites the wrong alpha.
    for (const auto& s : lightsSprites) spriteAlphas_.push_back(s ? std::optional<float>(s->color().a) : std::nullopt);
    lightStarts_.clear();
    for (const auto& l : lights)
        lightStarts_.push_back(l ? std::optional<LightStart>(LightStart{l->intensity, l->range}) : std::nullopt);
}

// The flicker is added to the values saved in Start, not to the current ones, so it does not build
// up from frame to frame. Changes made elsewhere to a light's intensity or range are overwritten.
void LightsFx::Update() {
    const float t = float(eng::Time::Now());
    // With a delay of 1, a time of 3 and a speed of 2, the curve is read at 8. If it gives 0.4
    // there and intensity is 0.5, the offset f is 0.2.
    const float f = flickeringCurve.Evaluate((startDelay_ + t) * speed) * intensity;
    // The second bound covers sprites added to the list after Start, which have no saved alpha and
    // are left alone.
    for (std::size_t i = 0; i < lightsSprites.size() && i < spriteAlphas_.size(); ++i) {
        eng::ToolkitSprite* s = lightsSprites[i].Get();
        if (!s || !spriteAlphas_[i]) continue;
        // Only the alpha is driven; the rest of the colour is read back each frame, so other code
        // may tint the sprite. A saved alpha of 0.9 with an offset of 0.2 is capped at 1.
        s->SetColor(s->color().WithAlpha(std::clamp(*spriteAlphas_[i] + f, 0.0f, 1.0f)));
    }
    for (std::size_t i = 0; i < lights.size() && i < lightStarts_.size(); ++i) {
        eng::Light* l = lights[i].Get();
        if (!l || !lightStarts_[i]) continue;
        // Intensity and range take the same offset in their own units and are not clamped: saved
        // values of 2 and 10 with 0.2 become 2.2 and 10.2. A negative curve value dims and shrinks
        // the light.
        l->intensity = lightStarts_[i]->intensity + f;
        l->range = lightStarts_[i]->range + f;
        // Two lookups: the curve turns time into a position on the gradient, and the gradient
        // turns that into a colour. Only the lights are coloured, not the sprites.
        if (useColorGradient) l->color = colorGradient.Evaluate(colorGradientCurve.Evaluate(startDelay_ + t * speed));
    }
}

static const auto kRegTremble = eng::Register<SpriteColorTremble, eng::Component>("SpriteColorTremble")
                                    .Field("trembleNoise", &SpriteColorTremble::trembleNoise)
                                    .Field("speed", &SpriteColorTremble::speed)
                                    .Field("fadeOutCurve", &SpriteColorTremble::fadeOutCurve)
                                    .Field("sprite", &SpriteColorTremble::sprite)
                                    .Field("colorA", &SpriteColorTremble::colorA)
                                    .Field("colorB", &SpriteColorTremble::colorB)
                                    .Field("fadeOutColor", &SpriteColorTremble::fadeOutColor)
                                    .Field("duration", &SpriteColorTremble::duration);

// Both tween methods are registered by name; TweenFromTo is not, so a colour pair comes from the
// startColor and targetColor fields.
static const auto kRegTweener = eng::Register<SpriteColorTweener, eng::Component>("SpriteColorTweener")
                                    .Field("toolkitSprite", &SpriteColorTweener::toolkitSprite)
                                    .Field("sprite", &SpriteColorTweener::sprite)
                                    .Field("startColor", &SpriteColorTweener::startColor)
                                    .Field("targetColor", &SpriteColorTweener::targetColor)
                                    .Field("duration", &SpriteColorTweener::duration)
                                    .Field("easing", &SpriteColorTweener::easing)
                                    .Method("TweenColor", &SpriteColorTweener::TweenColor)
                                    .Method("ReverseTweenColor", &SpriteColorTweener::ReverseTweenColor);

// The saved alphas, intensities and ranges are not registered; they come from the scene's own
// sprites and lights when Start runs.
static const auto kRegLights = eng::Register<LightsFx, eng::Component>("LightsFx")
                                   .Field("lightsSprites", &LightsFx::lightsSprites)
                                   .Field("lights", &LightsFx::lights)
                                   .Field("flickeringCurve", &LightsFx::flickeringCurve)
                                   .Field("speed", &LightsFx::speed)
                                   .Field("intensity", &LightsFx::intensity)
                                   .Field("startDelayRange", &LightsFx::startDelayRange)
                                   .Field("useColorGradient", &LightsFx::useColorGradient)
                                   .Field("colorGradient", &LightsFx::colorGradient)
                                   .Field("colorGradientCurve", &LightsFx::colorGradientCurve);

}  // namespace zot
