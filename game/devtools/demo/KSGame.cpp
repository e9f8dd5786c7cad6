/*
 * Enabling this component arms a projectile, each Update aims and charges it, and disabling the
 * component throws it. StartGame can run again at any time, on the S key or from KSGroundTrigger
 * once a projectile is gone, and takes over a live projectile before it creates one. The
 * projectile gets this object as its arrow, so moving this object with the hero's hand carries the
 * aim along.
 */
#include "game/devtools/demo/KSGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "game/devtools/demo/KSAnchor.h"
#include "game/devtools/demo/KSBullet.h"

namespace zot {

void KSGame::OnEnable() { StartGame(); }

void KSGame::StartGame() {
    // Looking for a live projectile first keeps repeated calls from piling up new ones.
    b = KSBullet::FindLive();
    if (b == nullptr) {
        if (auto tpl = bulletTemplate.Get())
            if (eng::GameObject* go = eng::Instantiate(tpl, eng::Vec3(), eng::Quat::identity()))
                b = go->GetComponent<KSBullet>();
    }
    KSBullet* bullet = b.Get();
    if (!bullet) return;
    bullet->startVelocity = startVelocity;
    bullet->speedMultiplier = speedMultiplier;
    bullet->_freccia = gameObject();
    bullet->transform()->SetPosition(transform()->position());
}

void KSGame::Update() {
    if (eng::SpriteAnimator* hero = charanimator.Get())
        transform()->SetPosition(KSAnchorPosition(hero, "Hand", xOffset, yOffset));
    if (KSBullet* bullet = b.Get()) {
        // The aim closes the gap at a rate of about 1 per second: from 45 towards 65, a frame of
        // 0.1 s gives 47.
        const float f = std::clamp(eng::Time::Delta(), 0.0f, 1.0f);
        bullet->alpha += (destAlpha - bullet->alpha) * f;
        bullet->beta += (destBeta - bullet->beta) * f;
        bullet->Charge();
    }
    if (eng::Keyboard::GetKeyDown(eng::KeyCode::S)) StartGame();
}

// The easing only approaches the set angles, so they are written exactly before the throw. With no
// projectile armed nothing happens.
void KSGame::OnDisable() {
    KSBullet* bullet = b.Get();
    if (!bullet) return;
    bullet->alpha = destAlpha;
    bullet->beta = destBeta;
    bullet->Launch();
}

static const auto kReg = eng::Register<KSGame, eng::Component>("KSGame")
                             .Field("bulletTemplate", &KSGame::bulletTemplate)
                             .Field("charanimator", &KSGame::charanimator)
                             .Field("xOffset", &KSGame::xOffset)
                             .Field("yOffset", &KSGame::yOffset)
                             .Field("destAlpha", &KSGame::destAlpha)
                             .Field("destBeta", &KSGame::destBeta)
                             .Field("startVelocity", &KSGame::startVelocity)
                             .Field("speedMultiplier", &KSGame::speedMultiplier);

}  // namespace zot
