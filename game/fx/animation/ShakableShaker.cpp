// Position shake and one-time switch for decorations next to breakables.
#include "game/fx/animation/ShakableShaker.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"

namespace zot {

void ShakableShaker::Shake(const eng::Vec3&, bool) {
    // A new shake replaces the running one, so repeated hits never drift the decoration away.
    if (tween_.IsActive()) tween_.Kill(true);
    tween_ = eng::Tweens::ShakePosition(transform(), duration, shakeForce, 20, 90.0f, false, true);
}

void ShakableToggler::Shake(const eng::Vec3&, bool) {
    if (shaken_) return;
    shaken_ = true;
    for (const ObjectToggle& e : objectsToToggle)
        if (eng::GameObject* go = e.obj.Get()) go->SetActive(e.toggle);
}

static const auto kRegShaker = eng::Register<ShakableShaker, eng::Component>("ShakableShaker")
                                   .Field("duration", &ShakableShaker::duration)
                                   .Field("shakeForce", &ShakableShaker::shakeForce);
static const auto kRegToggle = eng::RegisterRecord<ObjectToggle>("ObjectToggle")
                                   .Field("obj", &ObjectToggle::obj)
                                   .Field("toggle", &ObjectToggle::toggle);
static const auto kRegToggler = eng::Register<ShakableToggler, eng::Component>("ShakableToggler")
                                    .Field("objectsToToggle", &ShakableToggler::objectsToToggle);

}  // namespace zot
