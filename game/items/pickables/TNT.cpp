/*
 * Takes a bomb from the throw to the blast. Throw either uses the ordinary item physics or starts
 * SimulateThrow, which carries the bomb along an arc to targetPosition. The end of the arc doesn't
 * set it off: Update burns _timer down whether or not the bomb was thrown, flashes the renderer
 * near the end and calls Explode at zero. Explode works once, guarded by _exploded, which also
 * stops the arc and the fuse.
 */
#include "game/items/pickables/TNT.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/core/Game.h"
#include "game/items/base/ItemDrawer.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"

namespace zot {

namespace LVL_TRAINBOSS {

eng::Vec3 TNT::TNTDamager::GetPosition() {
    TNT* p = _parent.Get();
    return p ? p->GetPosition() : eng::Vec3{};
}

// The value is the absolute sine of 2k², where k is how far the timer has sunk below kFlashBelow.
// Squaring k speeds the blinking up: the value returns to zero at k of about 1.25, 1.77 and 2.17,
// so the gaps shrink from 0.52 to 0.40.
float TNT::Flash(float timer) {
    if (timer >= kFlashBelow) return 0.0f;
    const float k = kFlashBelow - timer;
    return std::fabs(std::sin(k * k * 2.0f));
}

eng::Vec3 TNT::ArcPoint(const eng::Vec3& start, const eng::Vec3& target, float i) {
    // Only the straight part is clamped. The hump is 0 at i = 0 and i = 1 and reaches kArcHeight
    // at i = 0.5.
    return start + (target - start) * std::clamp(i, 0.0f, 1.0f) +
           eng::Vec3::up() * kArcHeight * std::sin(i * std::numbers::pi_v<float>);
}

void TNT::Throw(const eng::Vec3& force) {
    PickableItem::Throw(useStandardThrow ? force : eng::Vec3{});
    if (useStandardThrow) return;
    _simulateThrow = true;
    _explosionDamagerItem = std::make_unique<TNTDamager>(this);
    // Kinematic, so that physics doesn't move the bomb while SimulateThrow writes its position.
    if (eng::RigidBody* body = rigidBody()) body->SetKinematic(true);
    if (Game* game = Game::existing()) game->StartRoutine(SimulateThrow(this));
}

eng::Routine TNT::SimulateThrow(eng::Ref<TNT> self) {
    if (!self) co_return;
    const eng::Vec3 start = self->GetPosition();
    float i = 0.0f;
    // An explosion on the way destroys the item, which ends the arc with it.
    while (self && !self->_exploded && i < 1.0f) {
        self->transform()->SetPosition(ArcPoint(start, self->targetPosition, i));
        i += kArcSpeed * eng::Time::Delta();
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
    }
}

void TNT::Update() {
    if (_exploded) return;
    _timer -= kFuseSpeed * eng::Time::Delta();
    if (_timer < kFlashBelow) {
        // Looked up when the flashing starts, then kept for later frames.
        if (!_renderer && drawer) _renderer = drawer->gameObject()->GetComponentInChildren<eng::Renderer>();
        if (eng::Renderer* r = _renderer.Get())
            if (eng::Material* m = r->material()) m->SetFloat("_WhiteFlash", Flash(_timer));
    }
    if (_timer <= 0.0f) Explode();
}

void TNT::Explode() {
    if (_exploded) return;
    // Set before any hit is dealt, so a call back into Explode during the blast returns at once.
    _exploded = true;
    const eng::Vec3 at = GetPosition();
    std::vector<eng::Collider*> near;
    eng::Physics::OverlapSphere(near, at, kReach, eng::Layers::kAll);
    if (!_explosionDamagerItem) _explosionDamagerItem = std::make_unique<TNTDamager>(this);
    // One hit per character, however many of his colliders are in reach.
    std::vector<Character*> struck;
    for (eng::Collider* col : near) {
        Character* c = col ? col->gameObject()->GetComponent<Character>() : nullptr;
        if (!c || std::find(struck.begin(), struck.end(), c) != struck.end()) continue;
        struck.push_back(c);
        if (CharacterState* s = c->currentState())
            s->ProcessHit(_explosionDamagerItem.get(), eng::Vec3::left() * 3.0f, DamagerHitType::HEAVY);
    }
    if (LevelManager::exists()) LevelManager::instance()->pickablesManager()->ClearPickableItem(this);
    if (Character* holder = picker()) {
        // Asked before DropItem, so the drop can't change the answer.
        const bool throwing = dynamic_cast<CharacterState_THROW*>(holder->currentState()) != nullptr;
        if (CharacterInteractions* i = holder->interactions.Get()) i->DropItem(this, 1.0f);
        if (throwing && holder->stateMachine) holder->stateMachine->ChangeState<CharacterState_IDLE>();
    }
    AudioManager::PlayEvent("event:/GeneralSFX/Dynamite", at);
    if (CameraManager* cam = CameraManager::existing()) cam->Shake(0.2f, 0.5f, true);
    Destroy();
}

void TNT::ShowIn(PlayerView& view) {
    // _timer falls by kFuseSpeed each second, so dividing by it gives the seconds left.
    if (!_exploded) ShowTheBomb(view, *this, _timer / kFuseSpeed, kReach);
}

static const auto kRegTNT = eng::Register<TNT, PickableItem>("ZOT.LVL_TRAINBOSS.TNT")
                                .Field("targetPosition", &TNT::targetPosition)
                                .Field("useStandardThrow", &TNT::useStandardThrow);

}  // namespace LVL_TRAINBOSS

}  // namespace zot
