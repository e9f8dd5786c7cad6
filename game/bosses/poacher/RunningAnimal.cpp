/*
 * Moves an animal along -x at a steady speed, leaves pooled dust behind it and turns trigger
 * contacts into environmental hits. Start adds the shadow and sets the footstep clock that Update
 * then runs on, while contacts are handled apart from both.
 */
#include "game/bosses/poacher/RunningAnimal.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/fx/ZotGFXS.h"
#include "game/pools/PoolManager.h"
#include "game/pools/TimePoolable.h"

namespace zot {

eng::Vec3 RunningAnimal::GetPosition() { return transform()->position(); }

// r2 is tested first: 30 in 100 give the horse step. The other 70 are split by r1, giving 49 in
// 100 the plain wind effect and 21 the TypeA one.
const char* RunningAnimal::FootstepEffect(int r1, int r2) {
    if (r2 < 30) return "FXs/FootStepFX_Horse";
    if (r1 >= 30) return "FXs/FloorWindFX";
    return "FXs/FloorWindFX_TypeA";
}

void RunningAnimal::Start() {
    if (eng::SpriteAnimator* a = spriteAnimator.Get())
        if (eng::SpriteAnimator* shadow = ZotGFXS::CreateShadowFromSprite(a))
            shadow->transform()->SetLocalPosition({0.0f, SHADOW_OFFSET_Y, 0.0f});
    // Draws 0 or 1: a 1 is already past the period, so dust comes on the first update, while a 0
    // waits half a second.
    _footstepTime = static_cast<float>(eng::Random::Int(0, 2));
}

void RunningAnimal::Update() {
    const float dt = eng::Time::Delta();
    transform()->Translate({-speed * dt, 0.0f, 0.0f});
    _footstepTime += dt;
    if (_footstepTime <= FOOTSTEP_PERIOD) return;
    _footstepTime = 0.0f;
    const int r1 = eng::Random::Int(0, 100);
    const int r2 = eng::Random::Int(0, 100);
    PoolManager* pools = PoolManager::instance();
    if (TimePoolable* fx = pools ? pools->Get<TimePoolable>(FootstepEffect(r1, r2)) : nullptr) {
        // A pooled effect may come back with the scale of its last use.
        fx->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        fx->transform()->SetPosition(transform()->position() + eng::Vec3{0.0f, -3.0f, 0.0f});
    }
}

void RunningAnimal::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    // The collider may sit on a child object, so the character is sought on the body's object
    // first.
    eng::RigidBody* body = other->attachedBody();
    eng::GameObject* go = body ? body->gameObject() : other->gameObject();
    Character* c = go->GetComponent<Character>();
    if (c && !c->IsIgnorable() && c->commander)
        c->commander->ProcessHit(this, {1.0f, 0.0f, 0.0f}, DamagerHitType::ENVIRONMENTAL);
}

static const auto kReg = eng::Register<RunningAnimal, eng::Component>("RunningAnimal")
                             .Field("spriteAnimator", &RunningAnimal::spriteAnimator)
                             .Field("speed", &RunningAnimal::speed);

}  // namespace zot
