/*
 * Gives the duel's cross-sight and target ring their behaviour, and registers these pieces and the
 * difficulty row under text names. A shot calls ShootAnimation, which punches the cross-sight's
 * scale through one tween held in twShoot. A ring is placed once by SetTarget, which also switches
 * it on, and from then on it polls the target record it was given. The record's hit flag is the
 * only link back: once the duel sets it, the ring switches itself off.
 */
#include "game/minigames/level/western/DuelPieces.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Effects.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"

namespace zot {

void DuelCrossSight::Awake() {
    if (eng::TextMesh* t = text.Get()) t->SetSortingOrder(10000);
}

void DuelCrossSight::ShootAnimation() {
    // Without this a shot fired during a running punch would start from whatever scale the last
    // one had reached, and the cross-sight could drift in size.
    if (twShoot.IsActive()) {
        twShoot.Kill();
        transform()->SetLocalScale({1, 1, 1});
    }
    // The callback keeps its own reference and tests it, because the cross-sight may be destroyed
    // before the punch completes.
    eng::Ref<eng::Transform> t(transform());
    twShoot =
        eng::Tweens::PunchScale(transform(), eng::Vec3{1, 1, 1} * -0.5f, ShootDuration(eng::Time::Scale()), 10, 1.0f)
            .OnComplete([t] {
                if (t) t->SetLocalScale({1, 1, 1});
            });
}

void DuelTargetParticle::SetTarget(DuelTarget* target, float radius) {
    // The position is copied once, so a ring does not follow a target that moves afterwards.
    if (target && target->target) transform()->SetPosition(target->target->position());
    myDuelTarget = target;
    if (eng::ParticleSystem* c = circle.Get()) c->shape.radius = radius;
    // The four markers sit on the rim: a radius of 0.7 puts top at (0, 0.7, 0) and left at (-0.7,
    // 0, 0).
    if (top) top->transform()->SetLocalPosition({0, radius, 0});
    if (bot) bot->transform()->SetLocalPosition({0, -radius, 0});
    if (right) right->transform()->SetLocalPosition({radius, 0, 0});
    if (left) left->transform()->SetLocalPosition({-radius, 0, 0});
    // Switched on last, when the record and the layout are already in place for the first Update.
    gameObject()->SetActive(true);
}

void DuelTargetParticle::Update() {
    // A hidden ring stays hidden until SetTarget switches it on again.
    if (myDuelTarget && myDuelTarget->hit) gameObject()->SetActive(false);
}

// twShoot is left out of the registration because it exists only while a shot's punch runs.
static const auto kRegCross = eng::Register<DuelCrossSight, eng::Component>("DuelCrossSight")
                                  .Field("crossShight", &DuelCrossSight::crossShight)
                                  .Field("btn", &DuelCrossSight::btn)
                                  .Field("key", &DuelCrossSight::key)
                                  .Field("text", &DuelCrossSight::text)
                                  .Field("player1label", &DuelCrossSight::player1label)
                                  .Field("player2label", &DuelCrossSight::player2label)
                                  .Method("ShootAnimation", &DuelCrossSight::ShootAnimation);
static const auto kRegTarget = eng::RegisterRecord<DuelTarget>("DuelTarget")
                                   .Field("target", &DuelTarget::target)
                                   .Field("hit", &DuelTarget::hit)
                                   .Field("onlyCoop", &DuelTarget::onlyCoop)
                                   .Field("enemySprite", &DuelTarget::enemySprite)
                                   .Field("isFakeTarget", &DuelTarget::isFakeTarget)
                                   .Field("duelTargetParticle", &DuelTarget::duelTargetParticle);
static const auto kRegParticle = eng::Register<DuelTargetParticle, eng::Component>("DuelTargetParticle")
                                     .Field("circle", &DuelTargetParticle::circle)
                                     .Field("top", &DuelTargetParticle::top)
                                     .Field("right", &DuelTargetParticle::right)
                                     .Field("bot", &DuelTargetParticle::bot)
                                     .Field("left", &DuelTargetParticle::left);
static const auto kRegDifficulty = eng::RegisterRecord<DuelDifficulty>("DuelDifficulty")
                                       .Field("enabled", &DuelDifficulty::enabled)
                                       .Field("difficulty", &DuelDifficulty::difficulty)
                                       .Field("numBulletForPlayer", &DuelDifficulty::numBulletForPlayer)
                                       .Field("timeout", &DuelDifficulty::timeout)
                                       .Field("crossSpeed", &DuelDifficulty::crossSpeed)
                                       .Field("precisionDistance", &DuelDifficulty::precisionDistance)
                                       .Field("damagOnFail", &DuelDifficulty::damagOnFail);

}  // namespace zot
