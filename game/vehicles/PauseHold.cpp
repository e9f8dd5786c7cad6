#include "game/vehicles/PauseHold.h"

#include "engine/physics/RigidBody.h"
#include "game/core/states/GameState_PAUSE.h"

namespace zot {

bool PauseHold::Hold(eng::RigidBody* body) {
    if (!GameState_PAUSE::IsUp()) {
        Let();
        return false;
    }
    if (!body || held_.Get() == body) return true;
    Let();
    // Frozen in every axis, neither gravity, wheels nor a push moves it; the frozen axes also zero the
    // velocities, so they are kept first.
    held_ = eng::Ref<eng::RigidBody>(body);
    velocity_ = body->velocity();
    spin_ = body->angularVelocity();
    constraints_ = body->constraints();
    body->SetConstraints(eng::FreezeAll);
    return true;
}

void PauseHold::Let() {
    eng::RigidBody* body = held_.Get();
    held_ = {};
    if (!body) return;
    body->SetConstraints(constraints_);
    body->SetVelocity(velocity_);
    body->SetAngularVelocity(spin_);
}

}  // namespace zot
