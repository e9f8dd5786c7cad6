/*
 * Places the chase camera from its target's position and keeps one rig reachable through Instance,
 * which searches by name only while nothing is cached.
 */
#include "game/vehicles/chase/AutoCamHorn.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace zot {

AutoCamHorn* AutoCamHorn::Instance() {
    if (AutoCamHorn* rig = instance_.Get()) return rig;
    eng::GameObject* go = eng::World::FindByName("CarCameraRig");
    instance_ = go ? go->GetComponent<AutoCamHorn>() : nullptr;
    return instance_.Get();
}

void AutoCamHorn::Awake() {
    PivotBasedCameraRig::Awake();
    instance_ = this;
}

void AutoCamHorn::OnDestroy() {
    // Only the cached rig clears the cache, so destroying another leaves it intact.
    if (instance_.Get() == this) instance_ = nullptr;
}

void AutoCamHorn::FollowTarget(float) {
    eng::Transform* t = m_Target.Get();
    if (!t) return;
    // With the default offset, a target at x = 3 puts the rig at 22.9 + 3 / 1.5 = 24.9.
    transform()->SetPosition(RigPosition(cameraOffset, t->position()));
}

static const auto kReg =
    eng::Register<AutoCamHorn, PivotBasedCameraRig>("AutoCamHorn").Field("cameraOffset", &AutoCamHorn::cameraOffset);

}  // namespace zot
