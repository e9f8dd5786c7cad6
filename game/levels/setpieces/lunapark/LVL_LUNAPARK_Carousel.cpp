/*
 * Turns one speed into the horses' positions, views and shading, and lets a braking component and
 * a lever act on the ride. The carousel copies its speed to its horses every Update, so braking
 * has only that one number to lower. Each horse adds the speed up in _time and derives its place,
 * bob and view from it, which is why clearing _time is enough to put it back. The girl's component
 * reads the horse's frame in LateUpdate, once Update has set it, and times the changes to pace
 * other animators.
 */
#include "game/levels/setpieces/lunapark/LVL_LUNAPARK_Carousel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace zot {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

// ---- horse ----

int LVL_LUNAPARK_CarouselHorse::ViewAt(float angle) {
    // fmod keeps the sign of 90 - angle, so the views run 0..15 on both sides of the front.
    return int(std::fabs(std::fmod(90.0f - angle, 360.0f)) / 22.5f);
}

void LVL_LUNAPARK_CarouselHorse::Start() {
    if (eng::SpriteAnimator* a = horseAnimator.Get()) a->Play(kViewsClip);
    // A renderer that is already set is kept; otherwise the one on this object is used.
    if (!_stickRenderer) _stickRenderer = GetComponent<eng::SpriteRendererBase>();
}

void LVL_LUNAPARK_CarouselHorse::Update() {
    // Despite its name _time holds degrees: at speed 100, half a second adds 50. The offset is
    // added apart from it, so clearing _time returns the horse to its own place and not to angle
    // 0.
    _time += eng::Time::Delta() * speed;
    _angle = _time + offset;
    // At 90 degrees the view is 0; at 0 and at 180 degrees it is 4 (90 / 22.5), the mirrored pair.
    // The remainder stays below 360, so the view never passes 15.
    frame = ViewAt(_angle);
    if (eng::SpriteAnimator* a = horseAnimator.Get()) a->SetFrame(frame);
    eng::Transform* axis = center.Get();
    if (!axis) return;
    const eng::Vec3 c = axis->position();
    const float a = _angle * kDegToRad;
    // A skewed ellipse: with radius 2 the horse is at x +3, z 0 from the axis at 0 degrees, and at
    // x -1, z +1 at 90 degrees.
    _pos = {c.x + radius * std::cos(a) * 1.5f - radius * std::sin(a) * 0.5f, c.y, c.z + radius * std::sin(a) * 0.5f};
    transform()->SetPosition(_pos);
    // The phase grows with _time, so the bobbing slows and stops with the ride. At speed 100 and
    // updownSpeed 2 it advances 2 radians a second, about 3.1 s for one bob.
    const float e = std::cos(updownOffset + _time * updownSpeed * 0.01f + offset * 2.0f);
    // With updownMag 2 the height runs from -3.5 to 0.5 about the axis.
    const float h = updownMag * e - 1.5f;
    // Only the animator's object is given the bob; this object was placed at the axis height
    // above.
    if (eng::SpriteAnimator* anim = horseAnimator.Get())
        anim->transform()->SetPosition({_pos.x, c.y + h, _pos.z - 0.15f});
    // The pole darkens as the horse goes round to the back.
    if (eng::SpriteRendererBase* pole = _stickRenderer.Get()) {
        // Runs from 1.75 at sin -1 to 0.75 at sin 1, and falls below 1 only between 30 and 150
        // degrees.
        const float grey = 1.75f - 0.5f * (std::sin(a) + 1.0f);
        pole->SetColor({grey, grey, grey, 1.0f});
    }
    // The shadow fades as the horse rises: with updownMag 2 its alpha is 0.5 up to e = 0.25 and 0
    // from e = 0.5 on.
    if (eng::SpriteRendererBase* shadow = horseShadow.Get())
        shadow->SetColor({1.0f, 1.0f, 1.0f, std::clamp(1.0f - updownMag * e, 0.0f, 0.5f)});
}

// ---- carousel ----

void LVL_LUNAPARK_Carousel::BringToStopPos() {
    for (const auto& h : horses)
        if (LVL_LUNAPARK_CarouselHorse* horse = h.Get()) horse->StopRotation();
}

void LVL_LUNAPARK_Carousel::Update() {
    for (const auto& h : horses)
        if (LVL_LUNAPARK_CarouselHorse* horse = h.Get()) horse->speed = speed;
}

// ---- stopping ----

void LVL_LUNAPARK_StopCarousel::Start() {
    if (!carousel) carousel = eng::World::FindFirst<LVL_LUNAPARK_Carousel>();
}

void LVL_LUNAPARK_StopCarousel::FixedUpdate() {
    LVL_LUNAPARK_Carousel* c = carousel.Get();
    if (!c) return;
    // The flag is cleared so the horses are put back once; left set, it would return them to their
    // places at every fixed step while the ride still slows.
    if (stop) {
        stop = false;
        c->BringToStopPos();
    }
    // From 100 degrees a second the ride takes about 5 s to stop. The floor at 0 keeps it from
    // turning backwards.
    c->speed = std::max(0.0f, c->speed - kBraking * eng::Time::FixedStep());
}

// ---- lever ----

bool LVL_LUNAPARK_CarouselSwitch::CanInteract(Character* character) {
    if (!character) return InteractiveItem::CanInteract(character);
    // Pulled once: a used lever, or one in a hero's hand, takes nobody.
    return enabled() && !IsInteracting() && character->faction != Character::Faction::EVIL;
}

void LVL_LUNAPARK_CarouselSwitch::Begin() {
    InteractiveItem::Begin();
    if (Character* c = user(); c && c->drawer) {
        // The clip goes into the CUSTOM slot before that slot is played, and Update waits on the
        // same slot to learn that the pull is over.
        c->drawer->SetAnimationClipName(CharacterAnimation::CUSTOM, kPullClip, true);
        c->drawer->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
    }
    if (!sfx.empty()) AudioManager::PlayOneShot(sfx, gameObject());
}

void LVL_LUNAPARK_CarouselSwitch::Update() {
    if (!IsInteracting()) return;
    Character* c = user();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    // Without a user or a drawer there is no clip to wait for, so the interaction ends at once and
    // the lever cannot stay held.
    if (d && d->IsAnimationPlaying(CharacterAnimation::CUSTOM)) return;
    EndCharacterInteraction();
    SetEnabled(false);
}

// ---- the girl on the horse ----

void LVL_LUNAPARK_Dougther::Start() {
    littlePinkGirlLocalPos = {-0.39f, -2.4f, 0.0f};
    if (Character* girl = littlePinkGirl.Get(); girl && girl->drawer) girl->drawer->Toggle(false);
    if (eng::SpriteAnimator* a = animator.Get()) a->Play(kRideClip);
    // Starts the clock here, so the first interval is not measured from time zero.
    m_lastTimer = float(eng::Time::Now());
}

void LVL_LUNAPARK_Dougther::LateUpdate() {
    LVL_LUNAPARK_CarouselHorse* h = horse.Get();
    if (!h) return;
    if (eng::SpriteAnimator* a = animator.Get()) a->SetFrame(h->frame);
    // Compared before lastFrame is updated, so the rate is worked out only when the view changes.
    if (h->frame != lastFrame) SyncAnimators();
    lastFrame = h->frame;
    if (Character* girl = littlePinkGirl.Get()) {
        // Repeated every frame, after Update, so that anything which showed or moved her there is
        // overridden.
        if (girl->drawer) girl->drawer->Toggle(false);
        girl->transform()->SetLocalPosition(littlePinkGirlLocalPos);
    }
}

void LVL_LUNAPARK_Dougther::SyncAnimators() {
    const float now = float(eng::Time::Now());
    const float since = now - m_lastTimer;
    m_lastTimer = now;
    // Two view changes in one frame give no rate to follow; the animators keep theirs.
    if (since <= 0.0f) return;
    // At 100 degrees a second a view lasts 0.225 s, which gives 17.8 and is cut to 17 frames a
    // second. The cap at 1000 bounds the rate when two changes come very close together.
    m_fps = 4.0f / since;
    for (const auto& r : animatorsToStop)
        if (eng::SpriteAnimator* a = r.Get()) a->SetFps(float(int(std::min(m_fps, 1000.0f))));
}

void LVL_LUNAPARK_Dougther::OnDisable() {
    for (const auto& r : animatorsToStop)
        if (eng::SpriteAnimator* a = r.Get()) a->Stop();
}

namespace {

// Only the settings are listed; _time, _angle, _pos and frame are worked out while running, and
// the pole is looked up in Start.
const auto kHorse = eng::Register<LVL_LUNAPARK_CarouselHorse, eng::Component>("LVL_LUNAPARK_CarouselHorse")
                        .Field("center", &LVL_LUNAPARK_CarouselHorse::center)
                        .Field("radius", &LVL_LUNAPARK_CarouselHorse::radius)
                        .Field("speed", &LVL_LUNAPARK_CarouselHorse::speed)
                        .Field("offset", &LVL_LUNAPARK_CarouselHorse::offset)
                        .Field("updownSpeed", &LVL_LUNAPARK_CarouselHorse::updownSpeed)
                        .Field("updownMag", &LVL_LUNAPARK_CarouselHorse::updownMag)
                        .Field("updownOffset", &LVL_LUNAPARK_CarouselHorse::updownOffset)
                        .Field("horseAnimator", &LVL_LUNAPARK_CarouselHorse::horseAnimator)
                        .Field("horseShadow", &LVL_LUNAPARK_CarouselHorse::horseShadow)
                        .Method("StopRotation", &LVL_LUNAPARK_CarouselHorse::StopRotation);
const auto kCarousel = eng::Register<LVL_LUNAPARK_Carousel, eng::Component>("LVL_LUNAPARK_Carousel")
                           .Field("speed", &LVL_LUNAPARK_Carousel::speed)
                           .Field("horses", &LVL_LUNAPARK_Carousel::horses)
                           .Method("BringToStopPos", &LVL_LUNAPARK_Carousel::BringToStopPos);
const auto kStop = eng::Register<LVL_LUNAPARK_StopCarousel, eng::Component>("LVL_LUNAPARK_StopCarousel")
                       .Field("carousel", &LVL_LUNAPARK_StopCarousel::carousel)
                       .Field("stop", &LVL_LUNAPARK_StopCarousel::stop);
const auto kSwitch = eng::Register<LVL_LUNAPARK_CarouselSwitch, InteractiveItem>("LVL_LUNAPARK_CarouselSwitch")
                         .Field("sfx", &LVL_LUNAPARK_CarouselSwitch::sfx);
const auto kGirl = eng::Register<LVL_LUNAPARK_Dougther, eng::Component>("LVL_LUNAPARK_Dougther")
                       .Field("horse", &LVL_LUNAPARK_Dougther::horse)
                       .Field("animator", &LVL_LUNAPARK_Dougther::animator)
                       .Field("littlePinkGirl", &LVL_LUNAPARK_Dougther::littlePinkGirl)
                       .Field("animatorsToStop", &LVL_LUNAPARK_Dougther::animatorsToStop);

}  // namespace

}  // namespace zot
