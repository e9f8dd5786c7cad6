/*
 * Moves a pooled projectile in a straight line and turns its sprite to match the flight as seen on
 * screen. PullFromPool readies it for a new flight, Update advances it, and Explode ends it once
 * by starting a sequence that shows the effect, waits and returns it to the pool. The exploded
 * flag ties these together: while it is set the bullet neither moves nor explodes again.
 */
#include "game/levels/setpieces/train/Bullet.h"

#include <cmath>
#include <numbers>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"
#include "game/camera/CameraManager.h"
#include "game/camera/GameCamera.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/fx/ZotGFXS.h"

namespace zot {

namespace {

// Null as soon as one link of the chain is missing; ScreenAngle then falls back to 0.
eng::Camera* TheGameCamera() {
    CameraManager* m = CameraManager::existing();
    GameCamera* g = m ? m->gameCameraComponent() : nullptr;
    return g ? g->gameCamera() : nullptr;
}

}  // namespace

IPoolable* Bullet::PullFromPool() {
    TimePoolable::PullFromPool();
    // A reused bullet last played its explosion clip, so the flight clip has to be started again.
    if (eng::SpriteAnimator* a = sprite.Get(); a && !defaultAnimation.empty()) a->Play(defaultAnimation);
    return this;
}

eng::Vec3 Bullet::GetPosition() { return transform()->position(); }

float Bullet::ScreenAngle(const eng::Vec3& dir) {
    eng::Camera* cam = TheGameCamera();
    if (!cam) return 0.0f;
    // Two points are projected and subtracted, since a direction alone has no place on screen.
    // Measuring from the world origin leaves the bullet's own position out of the angle.
    const eng::Vec3 a = cam->WorldToScreenPoint(dir * 100.0f);
    const eng::Vec3 b = cam->WorldToScreenPoint(eng::Vec3{});
    const float x = b.x - a.x, y = b.y - a.y;
    if (x == 0.0f && y == 0.0f) return 0.0f;
    // Degrees, counted from screen right: a difference of (50, 50) gives 45, and (0, -50) gives
    // -90.
    return std::atan2(y, x) * 180.0f / std::numbers::pi_v<float>;
}

void Bullet::Update() {
    // This also skips TimePoolable::Update, leaving the return to the pool to ExplodeSequence.
    if (exploded) return;
    if (eng::SpriteAnimator* a = sprite.Get())
        a->transform()->SetRotation(eng::Quat::Euler(0.0f, 0.0f, ScreenAngle(direction)));
    // The direction is not normalised here, so its length scales the speed: length 2 flies twice
    // as fast.
    transform()->SetPosition(transform()->position() + direction * speed * eng::Time::Delta());
    TimePoolable::Update();
}

void Bullet::Explode() {
    if (exploded) return;
    // Marked at once: a second finder in the same frame must see a bullet already spent.
    exploded = true;
    // The routine is hosted by the game and not by the bullet, and holds a reference it can test
    // after the wait.
    if (Game* game = Game::existing()) game->StartRoutine(ExplodeSequence(this));
}

eng::Routine Bullet::ExplodeSequence(eng::Ref<Bullet> self) {
    if (!self) co_return;
    self->exploded = true;
    // The effect appears one direction vector ahead of the bullet.
    ZotGFXS::CreateHitFX(self->GetPosition() + self->direction);
    if (eng::SpriteAnimator* a = self->sprite.Get(); a && !self->explosionAnimation.empty())
        a->Play(self->explosionAnimation);
    co_await ZotCONSTS::Get().WAIT_FOR_SECONDS_025;
    // The bullet may have been destroyed while the explosion clip was playing.
    if (!self) co_return;
    self->PushInPool();
    // Cleared last, so the bullet stays still until it is back in the pool and its next flight
    // starts unspent.
    self->exploded = false;
}

static const auto kRegBullet = eng::Register<Bullet, TimePoolable>("Bullet")
                                   .Field("faction", &Bullet::faction)
                                   .Field("speed", &Bullet::speed)
                                   .Field("direction", &Bullet::direction)
                                   .Field("damage", &Bullet::damage)
                                   .Field("sprite", &Bullet::sprite)
                                   .Field("defaultAnimation", &Bullet::defaultAnimation)
                                   .Field("explosionAnimation", &Bullet::explosionAnimation)
                                   .Field("exploded", &Bullet::exploded);

}  // namespace zot
