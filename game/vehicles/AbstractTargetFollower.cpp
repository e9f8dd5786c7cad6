/*
 * Drives a camera rig from whichever engine step its update type names. All three update entries
 * first look for a player if automatic targeting is on, then call FollowTarget only when the type
 * matches, so a rig moves in one kind of step. Derived rigs supply FollowTarget, and
 * PivotBasedCameraRig looks up its camera and pivot in Awake.
 */
#include "game/vehicles/AbstractTargetFollower.h"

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
    if (m_AutoTargetPlayer) FindAndTargetPlayer();
    // Comes after the search, so the body is that of a player found just now.
    if (eng::Transform* t = m_Target.Get()) targetRigidbody = eng::Ref<eng::RigidBody>(t->gameObject()->GetComponent<eng::RigidBody>());
}

void AbstractTargetFollower::FindAndTargetPlayer() {
    eng::Transform* t = m_Target.Get();
    // A target that is still active is kept. One that is gone or switched off is replaced, but
    // only if a tagged player exists; otherwise m_Target stays as it was.
    if (t && t->gameObject()->activeInHierarchy()) return;
    if (eng::GameObject* player = eng::World::FindByTag("Player")) SetTarget(player->transform());
}

void AbstractTargetFollower::SetTarget(eng::Transform* target) { m_Target = eng::Ref<eng::Transform>(target); }

void AbstractTargetFollower::FixedUpdate() {
    if (m_AutoTargetPlayer) FindAndTargetPlayer();
    if (m_UpdateType == UpdateType::FixedUpdate) FollowTarget(eng::Time::FixedStep());
}

void AbstractTargetFollower::LateUpdate() {
    if (m_AutoTargetPlayer) FindAndTargetPlayer();
    if (m_UpdateType == UpdateType::LateUpdate) FollowTarget(eng::Time::Delta());
}

void AbstractTargetFollower::ManualUpdate(float deltaTime) {
    if (m_AutoTargetPlayer) FindAndTargetPlayer();
    // The time step is the caller's here, and the call moves nothing unless the rig is set to
    // ManualUpdate.
    if (m_UpdateType == UpdateType::ManualUpdate) FollowTarget(deltaTime);
}

void PivotBasedCameraRig::Awake() {
    if (eng::Camera* cam = gameObject()->GetComponentInChildren<eng::Camera>(true)) m_Cam = eng::Ref<eng::Transform>(cam->transform());
    // The pivot is the camera's direct parent; with no camera below the rig, neither reference is
    // set.
    if (eng::Transform* c = m_Cam.Get()) m_Pivot = eng::Ref<eng::Transform>(c->parent());
}

// RegisterEnum is run for its effect while statics are initialised; the comma expression just
// gives the constant a value.
static const bool kEnum = (eng::RegisterEnum<AbstractTargetFollower::UpdateType>(
                               "AbstractTargetFollower.UpdateType",
                               {{"FixedUpdate", AbstractTargetFollower::UpdateType::FixedUpdate},
                                {"LateUpdate", AbstractTargetFollower::UpdateType::LateUpdate},
                                {"ManualUpdate", AbstractTargetFollower::UpdateType::ManualUpdate}}),
                           true);
static const auto kReg = eng::Register<AbstractTargetFollower, eng::Component>("AbstractTargetFollower")
                             .Field("m_Target", &AbstractTargetFollower::m_Target)
                             .Field("m_AutoTargetPlayer", &AbstractTargetFollower::m_AutoTargetPlayer)
                             .Field("m_UpdateType", &AbstractTargetFollower::m_UpdateType);
static const auto kRegRig = eng::Register<PivotBasedCameraRig, AbstractTargetFollower>("PivotBasedCameraRig");

}  // namespace zot
