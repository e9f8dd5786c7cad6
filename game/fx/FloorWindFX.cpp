// The floor smoke.
#include "game/fx/FloorWindFX.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteAnimator.h"

namespace zot {

// The clip is played on every pull, so a reused object shows it again, while the animator is
// searched for only until one is found. Without one the life still starts.
IPoolable* FloorWindFX::PullFromPool() {
    if (!animator_) animator_ = gameObject()->GetComponentInChildren<eng::SpriteAnimator>(true);
    if (eng::SpriteAnimator* a = animator_.Get()) a->Play(animName);
    return TimePoolable::PullFromPool();
}

static const auto kRegFloorWindFX =
    eng::Register<FloorWindFX, TimePoolable>("FloorWindFX").Field("animName", &FloorWindFX::animName);

}  // namespace zot
