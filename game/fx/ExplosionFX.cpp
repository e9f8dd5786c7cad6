// The self-ending explosion.
#include "game/fx/ExplosionFX.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"

namespace zot {

void ExplosionFX::Start() {
    transform()->SetRotation(eng::Quat::identity());
    // A reference set in the level data is kept; the search runs only when there is none.
    if (!animator) animator = gameObject()->GetComponentInChildren<eng::SpriteAnimator>(true);
    if (eng::SpriteAnimator* a = animator.Get()) a->Play(animName);
}

void ExplosionFX::Update() {
    eng::SpriteAnimator* a = animator.Get();
    // Without an animator the object goes off at its first update. Start has to call Play before
    // this test, or the effect would vanish before it was seen.
    if (!a || !a->IsPlaying(animName)) gameObject()->SetActive(false);
}

static const auto kRegExplosionFX = eng::Register<ExplosionFX, eng::Component>("ExplosionFX")
                                        .Field("animName", &ExplosionFX::animName)
                                        .Field("animator", &ExplosionFX::animator);

}  // namespace zot
