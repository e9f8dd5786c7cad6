// The parry flash.
#include "game/fx/ParryFX.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"

namespace zot {

IPoolable* ParryFX::PullFromPool() {
    eng::Transform* t = transform();
    // A reused flash may still be swelling from its last use.
    eng::Tweens::KillFor(t);
    t->SetLocalScale({1, 1, 1});
    eng::Tweens::Scale(t, GROW_TO, GROW_TIME);
    if (!animator) animator = gameObject()->GetComponentInChildren<eng::SpriteAnimator>(true);
    if (eng::SpriteAnimator* a = animator.Get()) a->Play("ParryFX2");
    return TimePoolable::PullFromPool();
}

static const auto kRegParryFX = eng::Register<ParryFX, TimePoolable>("ParryFX").Field("animator", &ParryFX::animator);

}  // namespace zot
