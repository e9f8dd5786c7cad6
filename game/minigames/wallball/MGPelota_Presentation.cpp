/*
 * Keeps flat sprites lined up with objects of the 3D court and switches, fades or flickers some of
 * them. Followers and the ball's shadow take a court point, add their offset, and convert it
 * through two cameras in LateUpdate. The bounce arrow does no conversion itself: its Update hands
 * the current landing mark to a follower, which then tracks it. References that are not set make
 * the step that needs them do nothing. The registrations at the end bind component and field names
 * to the members.
 */
#include "game/minigames/wallball/MGPelota_Presentation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/base/Minigame.h"
#include "game/minigames/wallball/MGPelota_Ball.h"
#include "game/minigames/wallball/MGPelota_BouncePos.h"

namespace zot {

// Takes both cameras by reference, so they must exist. Map and the shadow's ManualSyncPosition
// make the same two conversions, but add an offset and keep the screen point.
eng::Vec3 PerspectiveToOrthographic(const eng::Camera& worldPosCamera, const eng::Camera& myCamera,
                                    const eng::Vec3& world) {
    return myCamera.ScreenToWorldPoint(worldPosCamera.WorldToScreenPoint(world));
}

// The offset is added in court space before projection, so the same value shifts the sprite less
// on screen the farther the point is from the court camera. Without both cameras the sprite keeps
// its last position.
void Follow_PerspectiveToOrthographic::Map(const eng::Vec3& world) {
    const eng::Camera* from = worldPosCamera.Get();
    const eng::Camera* to = myCamera.Get();
    if (!from || !to) return;
    _screenPos = from->WorldToScreenPoint(world + offset);
    transform()->SetPosition(to->ScreenToWorldPoint(_screenPos));
}

// Places the sprite at once without needing a target. If `follow` is set, the next LateUpdate
// overrides the position.
void Follow_PerspectiveToOrthographic::ManualSyncPosition(const eng::Vec3& syncPos) { Map(syncPos); }

void Follow_PerspectiveToOrthographic::LateUpdate() {
    const eng::Transform* target = follow.Get();
    if (!target) return;
    Map(target->position());
    // Switches off the whole object, not just its sprite, and nothing in this class switches it on
    // again when the target returns.
    if (syncDisable && !target->gameObject()->activeInHierarchy()) gameObject()->SetActive(false);
}

void MGPelota_BallShadow::ManualSyncPosition(const eng::Vec3& syncPos) {
    const eng::Camera* from = worldPosCamera.Get();
    const eng::Camera* to = myCamera.Get();
    if (!from || !to) return;
    _screenPos = from->WorldToScreenPoint(syncPos + offset);
    transform()->SetPosition(to->ScreenToWorldPoint(_screenPos));
}

// Only the sprite is switched here, never the object, so this method can bring the shadow back
// when the ball becomes active again. That matters because a caught ball is inactive until it is
// thrown.
void MGPelota_BallShadow::LateUpdate() {
    eng::ToolkitSprite* shadow = mySpriteRenderer.Get();
    const eng::GameObject* ball = myBall.Get();
    if (ball && ball->activeInHierarchy()) {
        if (shadow && !shadow->enabled()) shadow->SetEnabled(true);
        const eng::Vec3 b = ball->transform()->position();
        // Height is dropped to put the shadow on the plane y = 0: a ball at (4, 3, -2) casts it at
        // (4, 0, -2), before the offset.
        followVector = eng::Vec3(b.x, 0, b.z);
        ManualSyncPosition(followVector);
    } else if (shadow && shadow->enabled()) {
        shadow->SetEnabled(false);
    }
}

// Repeated calls with the same value return early, so they do not start the fade over. As
// isEnabled begins false, a first Show(false) leaves the arrows' alpha untouched. Fading in takes
// 0.5 and fading out 0.1.
void MGPelota_BounceArrow::Show(bool show) {
    if (show == isEnabled) return;
    isEnabled = show;
    for (auto* arrow : {&topArrow, &rightArrow, &downArrow, &leftArrow})
        if (eng::ToolkitSprite* s = arrow->Get())
            eng::Tweens::MemberAlpha(s, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor, show ? 1.0f : 0.0f,
                                     show ? 0.5f : 0.1f);
}

void MGPelota_BounceArrow::Update() {
    const MGPelota_Ball* ball = myBall.Get();
    Follow_PerspectiveToOrthographic* follower = perspectiveToOrthographic.Get();
    // Read anew each frame, so a changed mark is picked up. When there is none, the follower keeps
    // its previous target.
    if (ball && follower)
        if (const MGPelota_BouncePos* mark = ball->firstBounceOnGround.Get()) follower->follow = mark->transform();
}

// Remembers the sprite's own colour as the base for the flicker; Update changes only its alpha.
void MGPelota_LightGlow::Start() {
    if (!spriteRenderer.Get()) spriteRenderer = GetComponent<eng::ToolkitSprite>();
    if (eng::ToolkitSprite* s = spriteRenderer.Get()) lightColor = s->color();
}

void MGPelota_LightGlow::Update() {
    const Minigame* current = Minigame::currentMinigame.Get();
    // A paused minigame freezes the glow at its current alpha; with no current minigame it keeps
    // flickering.
    if (current && current->IsPaused()) return;
    eng::ToolkitSprite* s = spriteRenderer.Get();
    if (!s) return;
    // A new target is drawn each frame and alpha moves only part of the way to it, which turns
    // jumps into a soft flicker. With a delta of 0.02 and speed 5 the step is a tenth: from 0.8
    // towards 1.0 gives 0.82. The clamp stops a long frame from overshooting.
    const float target = eng::Random::Float(0.6f, 1.0f);
    float alpha = s->color().a;
    alpha += (target - alpha) * eng::Mathf::Clamp01(eng::Time::Delta() * lightFlickerSpeed);
    s->SetColor(lightColor.WithAlpha(alpha));
}

// A missing source counts as inactive and hides the sprite. The component's own object stays
// active, so the sprite can reappear with its source.
void SpriteCopyEnableAndActive::LateUpdate() {
    eng::SpriteRendererBase* sprite = mySprite.Get();
    const eng::GameObject* source = goToCopy.Get();
    if (!sprite) return;
    const bool on = source && source->activeInHierarchy();
    if (sprite->enabled() != on) sprite->SetEnabled(on);
}

// The constant is never read; its initializer does the registering during static initialization.
// _screenPos is left out because it is recomputed with each mapping.
static const auto kRegFollow =
    eng::Register<Follow_PerspectiveToOrthographic, eng::Component>("Follow_PerspectiveToOrthographic")
        .Field("worldPosCamera", &Follow_PerspectiveToOrthographic::worldPosCamera)
        .Field("myCamera", &Follow_PerspectiveToOrthographic::myCamera)
        .Field("follow", &Follow_PerspectiveToOrthographic::follow)
        .Field("offset", &Follow_PerspectiveToOrthographic::offset)
        .Field("syncDisable", &Follow_PerspectiveToOrthographic::syncDisable);
static const auto kRegShadow = eng::Register<MGPelota_BallShadow, eng::Component>("MGPelota_BallShadow")
                                   .Field("myBall", &MGPelota_BallShadow::myBall)
                                   .Field("mySpriteRenderer", &MGPelota_BallShadow::mySpriteRenderer)
                                   .Field("worldPosCamera", &MGPelota_BallShadow::worldPosCamera)
                                   .Field("myCamera", &MGPelota_BallShadow::myCamera)
                                   .Field("offset", &MGPelota_BallShadow::offset);
// isEnabled is not registered, so the arrows' state starts from its default, false.
static const auto kRegArrow = eng::Register<MGPelota_BounceArrow, eng::Component>("MGPelota_BounceArrow")
                                  .Field("topArrow", &MGPelota_BounceArrow::topArrow)
                                  .Field("rightArrow", &MGPelota_BounceArrow::rightArrow)
                                  .Field("downArrow", &MGPelota_BounceArrow::downArrow)
                                  .Field("leftArrow", &MGPelota_BounceArrow::leftArrow)
                                  .Field("myBall", &MGPelota_BounceArrow::myBall)
                                  .Field("perspectiveToOrthographic", &MGPelota_BounceArrow::perspectiveToOrthographic);
// lightColor is not registered either; Start takes it from the sprite.
static const auto kRegGlow = eng::Register<MGPelota_LightGlow, eng::Component>("MGPelota_LightGlow")
                                 .Field("spriteRenderer", &MGPelota_LightGlow::spriteRenderer)
                                 .Field("lightFlickerSpeed", &MGPelota_LightGlow::lightFlickerSpeed);
static const auto kRegSets = eng::Register<MGPelota_PlayerAnimations, eng::Component>("MGPelota_PlayerAnimations")
                                 .Field("characterAnimator", &MGPelota_PlayerAnimations::characterAnimator)
                                 .Field("shadowAnimator", &MGPelota_PlayerAnimations::shadowAnimator)
                                 .Field("reflectionAnimator", &MGPelota_PlayerAnimations::reflectionAnimator)
                                 .Field("shirtAnimator", &MGPelota_PlayerAnimations::shirtAnimator)
                                 .Field("helmetBeltAnimator", &MGPelota_PlayerAnimations::helmetBeltAnimator)
                                 .Field("followTarget", &MGPelota_PlayerAnimations::followTarget);
static const auto kRegSelector = eng::Register<MGPelota_PlayerSelector, eng::Component>("MGPelota_PlayerSelector")
                                     .Field("animator", &MGPelota_PlayerSelector::animator);
static const auto kRegCopy = eng::Register<SpriteCopyEnableAndActive, eng::Component>("SpriteCopyEnableAndActive")
                                 .Field("goToCopy", &SpriteCopyEnableAndActive::goToCopy)
                                 .Field("mySprite", &SpriteCopyEnableAndActive::mySprite);

}  // namespace zot
