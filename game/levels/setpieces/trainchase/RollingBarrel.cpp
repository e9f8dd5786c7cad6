#include "game/levels/setpieces/trainchase/RollingBarrel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"

namespace zot::LVL_TRAINCHASE {

void RollingBarrel::Update() {
    const float dt = eng::Time::Delta();
    eng::Transform* t = transform();
    eng::Vec3 p = t->position();
    _extraSpeed = p.y;
    p += eng::Vec3{-(speed + p.y), _yForce, 0.0f} * dt;
    _yForce -= kGravity * dt;
    if (p.y < 0.0f) {
        _yForce *= -0.5f;
        p.y = 0.0f;
        if (eng::GameObject* bounce = bounceGO.Get(); bounce && !bounce->activeSelf()) {
            bounce->SetActive(true);
            if (Game* game = Game::instance()) game->AddToBeatEmUp(bounce->transform());
            AudioManager::PlayEvent("event:/ENEMIES/GENERAL GUYS/HIT GROUND/HitGround", p);
        }
    }
    t->SetPosition(p);
    if (eng::SpriteRendererBase* shadow = shadowRenderer.Get()) {
        shadow->transform()->SetPosition({p.x, 0.0f, p.z});
        shadow->SetColor({1, 1, 1, (10.0f - p.y) / 10.0f - 0.6f});
    }
}

void RollingBarrel::Destroy() {
    if (eng::GameObject* debris = destroyGO.Get()) {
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
