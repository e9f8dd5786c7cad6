/*
 * Steers the aim point of a throw, finds where it lands and draws the way there. Step does the
 * work, once at the end of the setup in Start and then on each LateUpdate: the stick or a kept
 * enemy moves aimTarget, endTarget eases after it, and a camera ray through endTarget gives the
 * landing point. Aim points stay in game world space, while the markers are placed through
 * GameWorldToScreenCamera. The results are left in worldTarget, worldVector and lastPosition. Step
 * does nothing until SetCharacter has supplied a hero.
 */
#include "game/ui/hud/aim/HUDThrowAim.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/enemies/thrower/EnemyThrower.h"
#include "game/fx/ZotGFXS.h"

namespace zot {
namespace {

// Falls back to the main camera when the manager or its camera is missing. The result can still be
// null, so callers test it.
eng::Camera* GameCam() {
    if (CameraManager* cm = CameraManager::existing())
        if (eng::Camera* c = cm->gameCamera.Get()) return c;
    return eng::Camera::main();
}

void Place(eng::Component* c, const eng::Vec3& world) {
    if (c) c->transform()->SetPosition(ZotGFXS::GameWorldToScreenCamera(world));
}

void Show(eng::Component* c, bool on) {
    if (c) SetActive(c->gameObject(), on);
}

eng::SpriteRendererBase* SpriteOf(eng::GameObject* go) {
    return go ? go->GetComponentInChildren<eng::SpriteRendererBase>(true) : nullptr;
}

}  // namespace

// Without a drawer that knows the hand, a point 2 units above the hero's position stands in for
// it.
eng::Vec3 HUDThrowAim::Hand() const {
    Character* c = character.Get();
    if (!c) return {};
    eng::Vec3 hand;
    if (c->drawer && c->drawer->GetHandPosition(0, hand)) return hand;
    return c->GetPosition() + eng::Vec3::up() * 2.0f;
}

void HUDThrowAim::SetCharacter(Character* c) {
    character = c;
    // Both points start at the same place, 3 units ahead of the hand, so the eased one has no old
    // position to travel from.
    aimTarget = GetStartPositionOnBegin();
    endTarget = aimTarget;
}

eng::Vec3 HUDThrowAim::GetStartPositionOnBegin() const {
    Character* c = character.Get();
    if (!c) return {};
    return Hand() + c->direction() * 3.0f;
}

void HUDThrowAim::SetStartPositionOnBegin(const eng::Vec3& pos) {
    rayCastEndTarget = pos;
    endTarget = pos;
    aimTarget = pos;
}

// A null enemy leaves the current one in place rather than releasing it; Step releases it on a
// full push of the stick.
void HUDThrowAim::KeepTargetEnemy(Character* enemy) {
    if (enemy) targetEnemy = enemy;
}

void HUDThrowAim::KeepTargetEnemy(EnemyThrower* enemy) {
    if (enemy) targetThrowTutorialEnemy = enemy;
}

eng::Vec3 HUDThrowAim::ClampWorldTransformInsideScreen(const eng::Vec3& p) {
    eng::Camera* cam = GameCam();
    if (!cam) return p;
    eng::Vec3 v = cam->WorldToViewportPoint(p);
    // Only the two screen axes are limited. The third component goes back unchanged, so the point
    // keeps its depth.
    v.x = std::clamp(v.x, 0.0f, 1.0f);
    v.y = std::clamp(v.y, 0.0f, 1.0f);
    return cam->ViewportToWorldPoint(v);
}

// Looks on the collider's own object first, then on its parent, then among everything below the
// parent, which also finds a drawer that is a sibling of the collider.
CharacterDrawer* HUDThrowAim::GetEnemyDrawerFromCollider(eng::Collider* collider) {
    if (!collider) return nullptr;
    if (auto* d = collider->GetComponent<CharacterDrawer>()) return d;
    eng::Transform* parent = collider->transform()->parent();
    if (!parent) return nullptr;
    if (auto* d = parent->gameObject()->GetComponent<CharacterDrawer>()) return d;
    return parent->gameObject()->GetComponentInChildren<CharacterDrawer>(true);
}

void HUDThrowAim::SyncCircleAnim(const eng::Vec3& normal) {
    eng::SpriteAnimator* a = circle.Get();
    if (!a) return;
    // The sideways test comes first and covers only normals towards negative x. A floor normal (0,
    // 1, 0) gives Up; (0, 0, -1) gives Front, and so does (1, 0, 0), where y and z are equal.
    if (normal.x < -0.1f) a->Play("aimCircle_Side");
    else if (std::fabs(normal.y) > std::fabs(normal.z)) a->Play("aimCircle_Up");
    else a->Play("aimCircle_Front");
}

void HUDThrowAim::Start() {
    ZotGFXS::PutUnderScreenCamera(gameObject());
    dots.clear();
    dotsShadows.clear();
    dotsSprites.clear();
    const auto dotTemplate = dotPrefab.empty() ? nullptr : dotPrefab.Get();
    const auto shadowTemplate = dotShadowPrefab.empty() ? nullptr : dotShadowPrefab.Get();
    // The three lists grow together, with null entries when a template is missing, so one index
    // means the same dot in all of them.
    for (int i = 0; i < DOTS; ++i) {
        eng::GameObject* dot = dotTemplate ? eng::Instantiate(dotTemplate, transform()) : nullptr;
        eng::GameObject* shadow = shadowTemplate ? eng::Instantiate(shadowTemplate, transform()) : nullptr;
        dots.emplace_back(dot);
        dotsShadows.emplace_back(shadow);
        dotsSprites.emplace_back(SpriteOf(dot));
    }
    if (eng::SpriteAnimator* a = circle.Get()) {
        // The aimed throw slows the game down; the circle keeps its own pace.
        a->SetClock(eng::SpriteAnimator::Clock::Unscaled);
        a->Play("aimCircle_Front");
        if (!circleSprite) circleSprite = SpriteOf(a->gameObject());
    }
    // The colours must be read before the first Step, which may already paint the circle and dots
    // in the blocked colour.
    if (eng::SpriteRendererBase* s = circleSprite.Get()) originalCircleColor = s->color();
    if (!dotsSprites.empty())
        if (eng::SpriteRendererBase* s = dotsSprites.front().Get()) originalDotColor = s->color();
    // Lets LateUpdate run Step only once the dots and the original colours are there.
    started_ = true;
    Step();
    if (eng::SpriteRendererBase* cross = crossair.Get()) {
        if (!showCrossair) {
            Show(cross, false);
        } else {
            // The alpha reaches 1 in half the time the scaling takes. Both use the unscaled clock,
            // like the aim itself.
            eng::Tweens::Scale(cross->transform(), 0.15f, 3.666f).SetClock(eng::TweenClock::Unscaled);
            cross->SetColor(cross->color().WithAlpha(0.5f));
            eng::Tweens::MemberAlpha(cross, &eng::SpriteRendererBase::color, &eng::SpriteRendererBase::SetColor, 1.0f,
                                     1.833f)
                .SetClock(eng::TweenClock::Unscaled);
        }
    }
}

void HUDThrowAim::LateUpdate() {
    if (started_) Step();
}

void HUDThrowAim::Step() {
    Character* c = character.Get();
    if (!c) return;
    // Unscaled time keeps the steering at full speed while the throw slows the game.
    const float dt = eng::Time::UnscaledDelta();

    // 1-2. The hand, and the stick of a person who may steer.
    const eng::Vec3 h = Hand();
    // Holds the hand only while the wall ray below needs it; the end of Step replaces it with the
    // hero's position.
    startTarget = h;
    eng::Vec3 m;
    if (CharacterState* state = c->currentState()) m = state->inputState().moveVector;
    // The curve multiplies the vector rather than replacing its length: a push of 0.5 with a curve
    // value of 0.5 leaves 0.25. The full-push tests below see this reduced length.
    if (useMoveVectorCurve) m = m * moveVectorCurve.Evaluate(m.Length());
    // With the stick zeroed, a locked aim or a hero no person drives cannot release a kept enemy
    // either.
    if (!IsHuman(c) || locked) m = {};

    // 3. Sideways steers twice as fast as depth.
    aimTarget += (eng::Vec3::forward() * m.z + eng::Vec3::right() * (2.0f * m.x)) * (dt * speed * STEER_SPEED);

    // 4. A kept enemy holds the aim until the stick is pushed all the way.
    if (Character* e = targetEnemy.Get(); e && !e->IsIgnorable()) {
        // Overwrites this frame's steering. On release the aim stays here, so the stick carries on
        // from the enemy in the next frame.
        aimTarget = e->GetPosition() + eng::Vec3::up() * 3.0f;
        if (m.Length() >= 1.0f) targetEnemy = nullptr;
    }
    if (EnemyThrower* t = targetThrowTutorialEnemy.Get())
        if (CharacterDrawer_DEFAULT* body = t->enemyDrawer.Get()) {
            // Runs after the block above, so this target wins when both are kept.
            aimTarget = body->transform()->position() + eng::Vec3::up() * 3.0f;
            if (m.Length() >= 1.0f) targetThrowTutorialEnemy = nullptr;
        }

    // 5.
    aimTarget = ClampWorldTransformInsideScreen(aimTarget);
    endTarget += (aimTarget - endTarget) * std::clamp(dt * FOLLOW_SPEED, 0.0f, 1.0f);
    endTarget = ClampWorldTransformInsideScreen(endTarget);

    // 6. Where the aim lands, and whether a wall stands between the hand and there.
    Show(obstacleCross.Get(), false);
    // Infinity means no dot lies beyond an obstacle, so the dot loop needs no separate case for a
    // clear path.
    float obstacleDistance = std::numeric_limits<float>::infinity();
    blocked_ = false;
    // The landing point when the camera ray is disabled or hits nothing.
    rayCastEndTarget = endTarget;
    eng::Camera* cam = GameCam();
    if (enableRaycastFromCameraToGrounds && cam) {
        const eng::Ray ray = cam->ViewportPointToRay(cam->WorldToViewportPoint(endTarget));
        // The aim lands on solid ground, a wall or an enemy's body: a trigger volume on those layers (a
        // sound or logic zone) is looked through.
        if (auto hit = eng::Physics::Raycast(ray, RAY_LENGTH, ZotCONSTS::Get().RAYCAST_WALLS_AND_ENEMIES,
                                             eng::QueryTriggers::Ignore)) {
            rayCastEndTarget = hit->point;
            // The circle's animation is chosen again only when the surface normal changes, not on
            // every frame over the same surface.
            if ((hit->normal - lastNormal).SqrLength() >= 1e-10f) {
                SyncCircleAnim(hit->normal);
                lastNormal = hit->normal;
            }
            const eng::Vec3 dir = (rayCastEndTarget - startTarget).Normalized();
            // A second ray, from the hand towards the landing point. If the first wall it meets is
            // the very collider the camera ray hit, that wall is the target and not an obstacle.
            if (auto wall = eng::Physics::Raycast(startTarget, dir, RAY_LENGTH, ZotCONSTS::Get().RAYCAST_WALLS,
                                                  eng::QueryTriggers::Ignore)) {
                Place(obstacleCross.Get(), wall->point);
                // Aiming at an enemy behind the wall is not blocked: the throw homes in on him.
                if (wall->collider != hit->collider && !GetEnemyDrawerFromCollider(hit->collider)) {
                    Show(obstacleCross.Get(), true);
                    // Measured from the hand, like the dot distances it is compared with below.
                    obstacleDistance = eng::Vec3::Distance(h, wall->point);
                    blocked_ = true;
                }
            }
            rayCastEndTarget = ClampWorldTransformInsideScreen(rayCastEndTarget);
        }
    }

    // 7. The landing point and the floor below it.
    const eng::Vec3 L = rayCastEndTarget;
    // One lookup at the hand supplies the floor height for the whole path, so the floor cross and
    // the shadows' end lie on that level even if the ground differs at the landing point.
    const eng::Vec3 f = Utils::GetNavMeshPoint(h, 10.0f);
    const eng::Vec3 floorPoint{L.x, f.y, L.z};
    Place(circle.Get(), L);
    Place(floorCross.Get(), floorPoint);
    const eng::Vec3 circleOnScreen = ZotGFXS::GameWorldToScreenCamera(L);
    const eng::Vec3 floorOnScreen = ZotGFXS::GameWorldToScreenCamera(floorPoint);
    // Compared on screen: when the floor point is not drawn below the circle, the shadows, the
    // floor cross and the line between them are hidden.
    const bool aboveFloor = floorOnScreen.y < circleOnScreen.y;

    // 8. The dots flow along the path; past a wall they turn red and stand still.
    const int n = std::clamp(static_cast<int>((L - h).Length() * 1.2f), 2, DOTS);
    activeDots_ = 0;
    // The shift runs from 0 to one dot spacing and wraps. By then each dot has reached the next
    // one's starting place, so the jump back looks like a steady flow; with 12 dots a cycle takes
    // about 0.28 seconds.
    const float flow = std::fmod(float(eng::Time::UnscaledNow()) * 0.3f, 1.0f / float(n));
    for (int i = 0; i < int(dots.size()); ++i) {
        const bool on = i < n;
        eng::GameObject* dot = dots[i].Get();
        eng::GameObject* shadow = i < int(dotsShadows.size()) ? dotsShadows[i].Get() : nullptr;
        SetActive(dot, on);
        SetActive(shadow, on && aboveFloor);
        if (!on) continue;
        ++activeDots_;
        const float t = std::clamp(float(i) / float(n), 0.0f, 1.0f);
        const eng::Vec3 p = h + (L - h) * t;
        eng::SpriteRendererBase* sprite = i < int(dotsSprites.size()) ? dotsSprites[i].Get() : nullptr;
        // Tests the resting position, not the shifted one, so a dot near the wall does not change
        // colour during a flow cycle.
        if (eng::Vec3::Distance(h, p) > obstacleDistance) {
            if (sprite) sprite->SetColor(BLOCKED_COLOR);
            if (dot) dot->transform()->SetPosition(ZotGFXS::GameWorldToScreenCamera(p));
        } else {
            // Sets the colour back, as the same dot may have been beyond a wall in an earlier
            // frame.
            if (sprite) sprite->SetColor(originalDotColor);
            const float t2 = std::clamp(t + flow, 0.0f, 1.0f);
            if (dot) dot->transform()->SetPosition(ZotGFXS::GameWorldToScreenCamera(h + (L - h) * t2));
        }
        // Shadows use t without the flow, so they stand still while the dots above them move.
        if (shadow)
            shadow->transform()->SetPosition(
                ZotGFXS::GameWorldToScreenCamera({f.x + t * (L.x - f.x), f.y, f.z + t * (L.z - f.z)}));
    }

    // 9.
    Show(lineFromFloor.Get(), aboveFloor);
    Show(floorCross.Get(), aboveFloor);
    if (eng::LineStrip* line = lineFromFloor.Get()) line->SetPositions({floorOnScreen, circleOnScreen});
    if (eng::LineStrip* line = lineFromHand.Get())
        line->SetPositions({ZotGFXS::GameWorldToScreenCamera(h), circleOnScreen});

    // 10-11. What the throw states read.
    startTarget = c->GetPosition();
    lastPosition = L;
    worldVector = (L - h).Normalized();
    worldTarget = L;
    if (eng::SpriteRendererBase* s = circleSprite.Get()) s->SetColor(blocked_ ? BLOCKED_COLOR : originalCircleColor);
}

// The hero and the kept enemies are not registered; they arrive through SetCharacter and
// KeepTargetEnemy.
static const auto kReg = eng::Register<HUDThrowAim, eng::Component>("HUDThrowAim")
                             .Field("speed", &HUDThrowAim::speed)
                             .Field("dotPrefab", &HUDThrowAim::dotPrefab)
                             .Field("dotShadowPrefab", &HUDThrowAim::dotShadowPrefab)
                             .Field("circle", &HUDThrowAim::circle)
                             .Field("circleSprite", &HUDThrowAim::circleSprite)
                             .Field("crossair", &HUDThrowAim::crossair)
                             .Field("lineFromFloor", &HUDThrowAim::lineFromFloor)
                             .Field("lineFromHand", &HUDThrowAim::lineFromHand)
                             .Field("obstacleCross", &HUDThrowAim::obstacleCross)
                             .Field("floorCross", &HUDThrowAim::floorCross)
                             .Field("enableRaycastFromCameraToGrounds", &HUDThrowAim::enableRaycastFromCameraToGrounds)
                             .Field("locked", &HUDThrowAim::locked)
                             .Field("showCrossair", &HUDThrowAim::showCrossair)
                             .Field("useMoveVectorCurve", &HUDThrowAim::useMoveVectorCurve)
                             .Field("moveVectorCurve", &HUDThrowAim::moveVectorCurve);

}  // namespace zot
