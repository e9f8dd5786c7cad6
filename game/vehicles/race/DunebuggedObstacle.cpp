/*
 * Answers a collision by checking that the other object carries a CarController, then shaking the
 * sprite and emitting particles. It keeps no state between hits, so a further collision sets off
 * both effects again.
 */
#include "game/vehicles/race/DunebuggedObstacle.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/vehicles/race/CarController.h"

namespace zot {

void DunebuggedObstacle::OnCollisionEnter(const eng::Collision& c) {
    // The controller is looked for on the colliding object itself; anything without one leaves the
    // obstacle still.
    if (!c.gameObject || !c.gameObject->GetComponent<CarController>()) return;
    // Sprite and particles are tested apart, so an obstacle given just one of them still shows
    // that one.
    if (eng::SpriteRendererBase* s = mySprite.Get())
        eng::Tweens::ShakePosition(s->transform(), 0.5f, 0.1f, 1, 90.0f, false, true);
    if (eng::ParticleSystem* p = myParticleSystem.Get()) p->Emit(eng::Random::Int(10, 30));
}

static const auto kReg = eng::Register<DunebuggedObstacle, eng::Component>("DunebuggedObstacle")
                             .Field("mySprite", &DunebuggedObstacle::mySprite)
                             .Field("myParticleSystem", &DunebuggedObstacle::myParticleSystem)
                             .Field("disableOnDifficultyEasy", &DunebuggedObstacle::disableOnDifficultyEasy)
                             .Field("disableOnDifficultyNormal", &DunebuggedObstacle::disableOnDifficultyNormal)
                             .Field("disableOnDifficultyHard", &DunebuggedObstacle::disableOnDifficultyHard);

}  // namespace zot
