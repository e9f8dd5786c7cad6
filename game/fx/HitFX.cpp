// The hit flash.
#include "game/fx/HitFX.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteAnimator.h"

namespace zot {

IPoolable* HitFX::PullFromPool() {
    if (!animator_) animator_ = gameObject()->GetComponentInChildren<eng::SpriteAnimator>(true);
    // The clip name is built from the number, so a further flash needs both a clip named in this
    // pattern and a higher bound, which is exclusive.
    if (eng::SpriteAnimator* a = animator_.Get()) a->Play("HitFX" + std::to_string(eng::Random::Int(0, 4)));
    return TimePoolable::PullFromPool();
}

static const auto kRegHitFX = eng::Register<HitFX, TimePoolable>("HitFX");

}  // namespace zot
