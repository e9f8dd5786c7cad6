/*
 * An obstacle acts in one of two ways, depending on its collider. A solid one reacts to the first
 * chase car that hits it: it loses its collider, fades out and is destroyed. A trigger one stays
 * and slows the cars passing through, with more drag from entry to exit and a push against their
 * motion in between. The fading flag is set at the first hit and keeps later collisions from
 * starting a second fade.
 */
#include "game/vehicles/chase/Chase_Obstacle.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/vehicles/chase/Chase_Cadillac.h"
#include "game/vehicles/chase/Chase_Car.h"

namespace zot {

namespace {

// The chase car a collider belongs to, through its body.
Chase_Car* CarOf(eng::Collider* c) {
    if (!c) return nullptr;
    eng::RigidBody* body = c->attachedBody();
    eng::GameObject* go = body ? body->gameObject() : c->gameObject();
    return go->GetComponent<Chase_Car>();
}

}  // namespace

void Chase_Obstacle::Start() {
    rigidbody = GetComponent<eng::RigidBody>();
    collider = GetComponent<eng::Collider>();
    // A sprite that is already set is kept; the search through the children is just for an empty
    // reference.
    if (!sprite) sprite = GetComponentInChildren<eng::SpriteRendererBase>();
}

void Chase_Obstacle::ShowIn(PlayerView& view) {
    const eng::Collider* body = GetComponent<eng::Collider>();
    // An obstacle that has been hit drops out of the view at once, although its sprite is still
    // fading.
    if (fading_ || !body || !body->enabled()) return;
    ShowTheObstacle(view, *this, {}, false, !body->isTrigger(), body);
}

void Chase_Obstacle::FixedUpdate() { pauseHold_.Hold(rigidbody.Get()); }

void Chase_Obstacle::OnDisable() { pauseHold_.Let(); }

void Chase_Obstacle::Update() {
    // Removes an obstacle that has dropped below the street, even in the middle of its fade.
    if (transform()->position().y < -1.0f) eng::World::Destroy(gameObject());
}

void Chase_Obstacle::OnCollisionEnter(const eng::Collision& c) {
    if (fading_ || !c.gameObject || !c.gameObject->GetComponent<Chase_Car>()) return;
    eng::RigidBody* body = rigidbody.Get();
    // STATIC and GROUND obstacles have the speed from the crash replaced by a push in a random
    // direction that grows with the impulse; the other types keep the motion the collision gave
    // them.
    if (body && (obstacleType == ChaseObstacleType::STATIC || obstacleType == ChaseObstacleType::GROUND)) {
        body->SetVelocity({});
        body->AddForce(eng::Random::InSphere() * c.impulse.Length(), eng::ForceMode::Impulse);
    }
    // Without its collider the obstacle no longer blocks cars while it fades.
    if (eng::Collider* own = collider.Get()) eng::World::Destroy(own);
    fading_ = true;
    eng::SpriteRendererBase* s = sprite.Get();
    if (!s) {
        // With no sprite to fade, the object still goes after the same 2.5 s.
        eng::World::Destroy(gameObject(), 2.5f);
        return;
    }
    // The object can be destroyed before the tween ends, for example by falling, so the callbacks
    // hold references and test them instead of using plain pointers.
    eng::Ref<eng::SpriteRendererBase> look = s;
    eng::Ref<eng::GameObject> self = gameObject();
    eng::Tweens::To<float>(
        look, [look] { return look ? look->color().a : 0.0f; },
        [look](const float& a) {
            // Just the alpha is tweened; red, green and blue are set to full, so any tint ends
            // when the fade begins.
            if (look) look->SetColor({1.0f, 1.0f, 1.0f, a});
        },
        0.0f, 2.5f)
        .OnComplete([self] {
            if (self) eng::World::Destroy(self.Get());
        });
}

void Chase_Obstacle::OnTriggerEnter(eng::Collider* other) {
    Chase_Car* car = CarOf(other);
    eng::RigidBody* body = car ? car->rigidbody.Get() : nullptr;
    // Entry multiplies and exit divides by the same factor, so overlapping triggers stack and undo
    // each other in any order: drag 0.5 becomes 1.5, then 4.5, and goes back the same way.
    if (body) body->SetDrag(body->drag() * 3.0f);
}

void Chase_Obstacle::OnTriggerStay(eng::Collider* other) {
    Chase_Car* car = CarOf(other);
    eng::RigidBody* body = car ? car->rigidbody.Get() : nullptr;
    if (!body) return;
    // The push equals the velocity turned round: at 20 units per second it is a force of 20
    // backward. Being a plain force, it slows a heavy car less than a light one.
    body->AddForce(body->velocity() * -1.0f, eng::ForceMode::Force);
    // The cast gives null for the other chase cars, so only the heroes' car shakes the gamepad.
    if (auto* heroes = dynamic_cast<Chase_Cadillac*>(car)) heroes->VibrateGamepad(0.1f, 0.1f, 0.25f);
}

void Chase_Obstacle::OnTriggerExit(eng::Collider* other) {
    Chase_Car* car = CarOf(other);
    eng::RigidBody* body = car ? car->rigidbody.Get() : nullptr;
    if (body) body->SetDrag(body->drag() / 3.0f);
}

// The comma expression runs the registration and then yields true to initialise the constant.
// Statics in one source file are initialised from top to bottom, so the enum's names are known
// before the field of that type is registered below.
static const bool kEnum =
    (eng::RegisterEnum<ChaseObstacleType>("Chase_Obstacle.ChaseObstacleType", {{"SMALL", ChaseObstacleType::SMALL},
                                                                               {"MEDIUM", ChaseObstacleType::MEDIUM},
                                                                               {"STATIC", ChaseObstacleType::STATIC},
                                                                               {"GROUND", ChaseObstacleType::GROUND}}),
     true);
static const auto kReg = eng::Register<Chase_Obstacle, eng::Component>("Chase_Obstacle")
                             .Field("obstacleType", &Chase_Obstacle::obstacleType)
                             .Field("sprite", &Chase_Obstacle::sprite);

}  // namespace zot
