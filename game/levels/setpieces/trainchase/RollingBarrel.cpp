/*
 * Rolls a barrel in small steps: each frame Update passes the height and the stored vertical speed
 * to Roll, then writes the result back to the transform and _yForce. The first landing shows the
 * bounce object, and the shadow is kept on the ground below. Destroy ends all this once: its flag
 * stops Update and ShowIn from then on.
 */
#include "game/levels/setpieces/trainchase/RollingBarrel.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/Game.h"

namespace zot::LVL_TRAINCHASE {

// Height adds to the leftward speed. With y 2, speed 4, yForce 3 and dt 0.1, dx is -0.6, the new y
// is 2.3 and yForce drops to 0.
RollingBarrel::Step RollingBarrel::Roll(float y, float speed, float yForce, float dt) {
    Step s{};
    s.dx = -(speed + y) * dt;
    s.y = y + yForce * dt;
    s.yForce = yForce - 30.0f * dt;
    s.landed = false;
    // From y 0.1 with yForce -3 and dt 0.1, y would be -0.2: it is set to 0, and the new speed of
    // -6 turns into 3 upwards.
    if (s.y < 0.0f) {
        s.yForce *= -0.5f;
        s.y = 0.0f;
        s.landed = true;
    }
    return s;
}

void RollingBarrel::ShowIn(PlayerView& view) {
    if (destroyed_) return;
    PlayerView::Hazard h;
    h.name = gameObject()->name();
    h.position = transform()->position();
    h.way = eng::Vec3{-1.0f, 0.0f, 0.0f};
    h.speed = speed + h.position.y;  // as Roll moves it
    h.reach = kStrikeReach;
    h.depth = kStrikeReach;
    CameraManager* camera = CameraManager::existing();
    h.inView = camera && camera->IsInViewPort(h.position);
    view.hazards.push_back(std::move(h));
}

void RollingBarrel::Update() {
    if (destroyed_) return;
    const eng::Vec3 p = transform()->position();
    _extraSpeed = p.y;
    const Step s = Roll(p.y, speed, _yForce, eng::Time::Delta());
    _yForce = s.yForce;
    transform()->SetPosition({p.x + s.dx, s.y, p.z});
    if (s.landed) {
        eng::GameObject* bounce = bounceGO.Get();
        // Nothing here switches the bounce object off again, so its active state marks the first
        // landing as done; without such an object the landing is silent.
        if (bounce && !bounce->activeSelf()) {
            bounce->SetActive(true);
            if (Game* g = Game::instance()) g->AddToBeatEmUp(bounce->transform());
            AudioManager::PlayEvent("event:/ENEMIES/GENERAL GUYS/HIT GROUND/HitGround", transform()->position());
        }
    }
    if (eng::ToolkitSprite* shadow = shadowRenderer.Get()) {
        const eng::Vec3 at = transform()->position();
        shadow->transform()->SetPosition({at.x, 0.0f, at.z});
        // Alpha is 0.4 on the ground and reaches 0 at height 4.
        shadow->SetColor({1, 1, 1, (10.0f - at.y) / 10.0f - 0.6f});
    }
}

void RollingBarrel::Destroy() {
    if (destroyed_) return;
    // Set before the event, so a handler that calls Destroy again returns at once.
    destroyed_ = true;
    if (eng::GameObject* debris = destroyGO.Get()) {
        // The debris must leave the barrel first, or it would be destroyed along with it.
        debris->transform()->SetParent(nullptr, true);
        debris->SetActive(true);
    }
    OnExplode.Raise(this);
    AudioManager::PlayEvent("event:/OBJECT/WoodBoxSmash", transform()->position());
    eng::Destroy(gameObject());
}

static const auto kReg = eng::Register<RollingBarrel, eng::Component>("ZOT.LVL_TRAINCHASE.RollingBarrel")
                             .Field("speed", &RollingBarrel::speed)
                             .Field("_yForce", &RollingBarrel::_yForce)
                             .Field("shadowRenderer", &RollingBarrel::shadowRenderer)
                             .Field("destroyGO", &RollingBarrel::destroyGO)
                             .Field("bounceGO", &RollingBarrel::bounceGO)
                             .Method("Destroy", &RollingBarrel::Destroy);

}  // namespace zot::LVL_TRAINCHASE
