/*
 * Works on each physics contact with the patch, in three stages: spin, pad rumble, then oil spray.
 * The buggy comes from BuggyOf and the rumble from Rumble, both inherited, while the empty enter
 * and exit overrides leave out the rough ground's steering cut. The two particle systems are
 * looked up once and moved from wheel to wheel, so one pair serves the whole buggy.
 */
#include "game/vehicles/race/DuneBuggedObstacle_Oil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Effects.h"
#include "game/vehicles/race/CarController.h"
#include "game/vehicles/race/WheelEffects.h"

namespace zot {

void DuneBuggedObstacle_Oil::OnTriggerStay(eng::Collider* other) {
    CarController* car = BuggyOf(other);
    if (!car) return;
    eng::RigidBody* body = car->m_Rigidbody.Get();
    // The name test guards the spin alone: rumble and spray run for whichever collider of the
    // buggy is inside. Steering between -10 and 10 gives no spin.
    if (other->gameObject()->name() == "ColliderBottom" && body) {
        if (car->m_SteerAngle > 10.0f) body->AddTorque(eng::Vec3::up() * kSpin, eng::ForceMode::Acceleration);
        else if (car->m_SteerAngle < -10.0f) body->AddTorque(-eng::Vec3::up() * kSpin, eng::ForceMode::Acceleration);
        eng::Log::Info("VOOOLAAAAAAAAAAAAAAAA!!!");
    }
    Rumble(other, car);
    // The flag is set before the search, so a scene without the particles is searched, and warned
    // about, once per patch.
    if (!looked_) {
        looked_ = true;
        eng::GameObject* s = eng::World::FindByName("OilParticle");
        eng::GameObject* g = eng::World::FindByName("OilParticle_Ground");
        spray_ = eng::Ref<eng::ParticleSystem>(s ? s->GetComponent<eng::ParticleSystem>() : nullptr);
        ground_ = eng::Ref<eng::ParticleSystem>(g ? g->GetComponent<eng::ParticleSystem>() : nullptr);
        if (!spray_.Get() || !ground_.Get())
            eng::Log::Warning("An oil patch sprays nothing: the scene lacks \"OilParticle\" or \"OilParticle_Ground\"",
                              this);
    }
    const float speed = body ? body->speed() : 0.0f;
    // The counts divide whole numbers: at speed 130 a wheel emits 130 / 20 = 6 drops and 130 / 50
    // = 2 on the ground; below 20 it emits none.
    for (const auto& w : car->m_WheelEffects) {
        WheelEffects* wheel = w.Get();
        if (!wheel) continue;
        const eng::Vec3 at = wheel->transform()->position() - eng::Vec3{55, 55, 0};
        if (eng::ParticleSystem* p = spray_.Get()) {
            p->transform()->SetPosition(at);
            p->Emit(SprayCount(speed));
        }
        if (eng::ParticleSystem* p = ground_.Get()) {
            p->transform()->SetPosition(at);
            p->Emit(GroundSprayCount(speed));
        }
    }
}

static const auto kReg = eng::Register<DuneBuggedObstacle_Oil, DuneBuggedGroundMaterial>("DuneBuggedObstacle_Oil");

}  // namespace zot
