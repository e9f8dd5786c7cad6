/*
 * When a flying projectile enters the trigger, it is either sent on with a mirrored aim or removed
 * and replaced by an explosion. Removal starts a routine that waits for the end of the frame and
 * then asks KSGame for a new projectile, unless a live one is found. Projectiles that are not in
 * the MOVING state are ignored, which keeps an idle one from setting this off.
 */
#include "game/devtools/demo/KSGroundTrigger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneLoader.h"
#include "game/devtools/demo/KSBullet.h"
#include "game/devtools/demo/KSGame.h"

namespace zot {

void KSGroundTrigger::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    KSBullet* bullet = other->gameObject()->GetComponent<KSBullet>();
    if (!bullet || bullet->state != KSBullet::BULLET_STATE::MOVING) return;
    if (Bounce) {
        const eng::Vec3 d = bullet->direction();
        const eng::Vec3 mirrored(-d.x, d.y, d.z);  // across the plane whose normal is the world's left
        constexpr float toDegrees = 180.0f / std::numbers::pi_v<float>;
        // The angle is measured from the x axis, from 0 to 180 degrees: a mirrored x of 0.5 gives
        // 60. The clamp matters because rounding can push a component just past 1, where acos and
        // asin return NaN.
        bullet->alpha = std::acos(std::clamp(mirrored.x, -1.0f, 1.0f)) * toDegrees;
        bullet->beta = std::asin(std::clamp(mirrored.z, -1.0f, 1.0f)) * toDegrees;
        const eng::Vec3 at = bullet->transform()->position();
        eng::DebugDraw::Ray(at, d, eng::Color(1, 0, 0, 1), 5.0f);
        eng::DebugDraw::Ray(at, mirrored, eng::Color(0, 1, 0, 1), 5.0f);
        // Bounce takes only the bounciness, so the new direction has to be in `alpha` and `beta`
        // before the call.
        bullet->Bounce(Bounciness);
        return;
    }
    const eng::Vec3 at = bullet->transform()->position();
    // With the state changed first, a further trigger entry by the same projectile stops at the
    // check above.
    bullet->state = KSBullet::BULLET_STATE::DESTROYED;
    bullet->Destroyed();
    if (auto tpl = explosionTemplate.Get()) _explosion = eng::Instantiate(tpl, at, eng::Quat::identity());
    if (eng::GameObject* boom = _explosion.Get()) eng::Destroy(boom, 2.0f);
    StartRoutine(ResetGameRoutine());
}

eng::Routine KSGroundTrigger::ResetGameRoutine() {
    // A projectile removed in this frame stays in the scene until the destruction pass, so the
    // check for a live one waits.
    co_await eng::EndOfFrame;
    if (KSBullet::FindLive() != nullptr) co_return;
    if (KSGame* game = eng::World::FindFirst<KSGame>(true)) game->StartGame();
}

static const auto kReg = eng::Register<KSGroundTrigger, eng::Component>("KSGroundTrigger")
                             .Field("bulletTemplate", &KSGroundTrigger::bulletTemplate)
                             .Field("explosionTemplate", &KSGroundTrigger::explosionTemplate)
                             .Field("Bounce", &KSGroundTrigger::Bounce)
                             .Field("Bounciness", &KSGroundTrigger::Bounciness);

}  // namespace zot
