/*
 * Follows a target through one shared Step, which the fixed, late and manual updates each call
 * with their own type. Step renews a lost target first and then moves the rig if the type matches,
 * so FollowTarget already works with the new target. Derived rigs supply FollowTarget and may
 * override SetTarget, through which the player search also goes.
 */
#include "game/vehicles/camera/AbstractTargetFollower.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace zot {

void AbstractTargetFollower::Start() {
    // Unlike Step, this searches even when a target is already set, so a tagged player takes its
    // place at the start.
    if (m_AutoTargetPlayer) FindAndTargetPlayer();
    if (eng::Transform* t = m_Target.Get()) targetRigidbody = t->gameObject()->GetComponent<eng::RigidBody>();
}

void AbstractTargetFollower::FindAndTargetPlayer() {
    // With no tagged object the current target is left alone, and Step tries again the next time.
    if (eng::GameObject* player = eng::World::FindByTag("Player")) SetTarget(player->transform());
}

void AbstractTargetFollower::SetTarget(eng::Transform* target) { m_Target = target; }

void AbstractTargetFollower::Step(UpdateType step) {
    // A target gone or switched off is looked for again among the "Player"-tagged objects.
    eng::Transform* t = m_Target.Get();
    if (m_AutoTargetPlayer && (!t || !t->gameObject()->activeInHierarchy())) FindAndTargetPlayer();
    // For a LateUpdate rig, the fixed step still gets as far as the target check above but stops
    // here without moving it.
    if (m_UpdateType == step) FollowTarget(eng::Time::Delta());
}

void AbstractTargetFollower::FixedUpdate() { Step(UpdateType::FixedUpdate); }
void AbstractTargetFollower::LateUpdate() { Step(UpdateType::LateUpdate); }
void AbstractTargetFollower::ManualUpdate() { Step(UpdateType::ManualUpdate); }

void PivotBasedCameraRig::Awake() {
    // A rig without a camera leaves both references empty, so users of m_Cam and m_Pivot must
    // check them.
    if (eng::Camera* cam = GetComponentInChildren<eng::Camera>(true)) {
        m_Cam = cam->transform();
        m_Pivot = cam->transform()->parent();
    }
}

static const bool kEnum =
    (eng::RegisterEnum<AbstractTargetFollower::UpdateType>(
         "AbstractTargetFollower.UpdateType", {{"FixedUpdate", AbstractTargetFollower::UpdateType::FixedUpdate},
                                               {"LateUpdate", AbstractTargetFollower::UpdateType::LateUpdate},
                                               {"ManualUpdate", AbstractTargetFollower::UpdateType::ManualUpdate}}),
     true);
static const auto kReg = eng::Register<AbstractTargetFollower, eng::Component>("AbstractTargetFollower")
                             .Field("m_Target", &AbstractTargetFollower::m_Target)
                             .Field("m_AutoTargetPlayer", &AbstractTargetFollower::m_AutoTargetPlayer)
                             .Field("m_UpdateType", &AbstractTargetFollower::m_UpdateType);
static const auto kRegPivot = eng::Register<PivotBasedCameraRig, AbstractTargetFollower>("PivotBasedCameraRig");

}  // namespace zot
