/*
 * Runs a hot dog that is a bomb: its fuse burns down in Update, and it can be carried, thrown and
 * blown up. A throw either uses ordinary physics or starts a routine that moves it along an arc,
 * homing on the helicopter when a GOOD character threw it. The fuse and the end of the flight both
 * lead to Explode, and the flag _exploded makes sure only the first has an effect. Explode hits
 * characters and the helicopter, frees the holder and then destroys the item.
 */
#include "game/bosses/chimneysweep/ExplosiveHotDog.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/chimneysweep/BOSS04_CHIMNEYSWEEP_Helicopter.h"
#include "game/bosses/chimneysweep/BossFight_BOSS04_CHIMNEYSWEEP.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/items/base/ItemDrawer.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {
namespace {

// Null when there is no fight or the fight has no helicopter, so callers test it each time instead
// of keeping the pointer.
BOSS04_CHIMNEYSWEEP_Helicopter* Helicopter() {
    BossFight_BOSS04_CHIMNEYSWEEP* f = BossFight_BOSS04_CHIMNEYSWEEP::instance.Get();
    return f ? f->helicopter.Get() : nullptr;
}

// Needs a helicopter that isn't null; the body's position stands in when no center is set.
eng::Vec3 HelicopterCenter(BOSS04_CHIMNEYSWEEP_Helicopter* h) {
    return h->center ? h->center->position() : h->BodyPosition();
}

}  // namespace

// The damager has no place of its own: it reports the hot dog's position, or the origin once the
// hot dog is gone.
eng::Vec3 ExplosiveHotDog::ExplosiveHotDogDamager::GetPosition() {
    ExplosiveHotDog* p = _parent.Get();
    return p ? p->GetPosition() : eng::Vec3{};
}

void ExplosiveHotDog::Throw(const eng::Vec3& force) {
    Character* holder = picker();
    // A GOOD thrower turns off the standard throw, so the hot dog flies at the helicopter and
    // explodes on arrival. Other holders keep the settings as they are.
    if (holder && holder->faction == Character::Faction::GOOD) {
        if (BOSS04_CHIMNEYSWEEP_Helicopter* h = Helicopter()) targetPosition = h->BodyPosition();
        useStandardThrow = false;
        _explodeOnEnd = true;
        _aimHelicopter = true;
        if (eng::RigidBody* body = rigidBody()) body->SetConstraints(62);
    }
    // The base throw still runs for the simulated flight, but with no force, since SimulateThrow
    // sets the position itself and a push would fight it.
    PickableItem::Throw(useStandardThrow ? force : eng::Vec3{});
    if (useStandardThrow) return;
    _simulateThrow = true;
    // Kept when there is one: its own blast may be striking with it right now, as the one who holds it
    // throws it on being struck.
    if (!_explosionDamagerItem) _explosionDamagerItem = std::make_unique<ExplosiveHotDogDamager>(this);
    if (eng::RigidBody* body = rigidBody()) body->SetUseGravity(false);
    if (Game* game = Game::existing()) game->StartRoutine(SimulateThrow(this));
}

// Moves the hot dog from its starting point to the target while a sine lifts it by up to 4 units.
// Progress grows by 0.8 a second, so a flight takes 1.25 seconds; at i = 0.25 it is a quarter of
// the way and about 2.8 up, at 0.5 halfway and at its highest. The item may be destroyed while the
// routine waits, so self is tested again after every wait.
eng::Routine ExplosiveHotDog::SimulateThrow(eng::Ref<ExplosiveHotDog> self) {
    if (!self) co_return;
    const eng::Vec3 start = self->GetPosition();
    if (eng::RigidBody* body = self->rigidBody()) body->SetUseGravity(false);
    float i = 0.0f;
    while (self && !self->_exploded) {
        const float b = std::sin(i * std::numbers::pi_v<float>);
        // The target is read anew each frame, so the path bends after a moving helicopter while
        // the start stays fixed.
        if (self->_aimHelicopter)
            if (BOSS04_CHIMNEYSWEEP_Helicopter* h = Helicopter()) self->targetPosition = HelicopterCenter(h);
        self->transform()->SetPosition(start + (self->targetPosition - start) * std::clamp(i, 0.0f, 1.0f) +
                                       eng::Vec3::up() * 4.0f * b);
        i += eng::Time::Delta() * 0.8f;
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
        if (i >= 1.0f) break;
    }
    if (!self || self->_exploded) co_return;
    // The loop leaves as soon as i reaches 1, before drawing that point, so the last step to the
    // target is made here. If someone holds the hot dog by now, it stays with them.
    if (!self->picker()) {
        self->transform()->SetPosition(self->targetPosition);
        self->SetDefault();
    }
    if (self->_explodeOnEnd) self->Explode();
}

void ExplosiveHotDog::Drop(const eng::Vec3& force) {
    PickableItem::Drop(force);
    // Cleared after the base drop, so that this value is the one that stays.
    _wasDropped = false;
}

void ExplosiveHotDog::Update() {
    if (_exploded) return;
    if (eng::RigidBody* body = rigidBody()) body->SetUseGravity(false);
    _timer -= FUSE_SPEED * eng::Time::Delta();
    if (_timer < 5.0f) {
        // The renderer is looked up once, when the flashing starts, and then kept.
        if (!_renderer && drawer) _renderer = drawer->gameObject()->GetComponentInChildren<eng::Renderer>();
        if (eng::Renderer* r = _renderer.Get())
            if (eng::Material* m = r->material()) {
                // Squaring the time since the flashing began makes it quicken towards the end:
                // with _timer at 4, k is 1 and the flash is |sin 2|, about 0.91; at 0, k is 5 and
                // the angle has reached 50 radians.
                const float k = 5.0f - _timer;
                m->SetFloat("_WhiteFlash", std::fabs(std::sin(k * k * 2.0f)));
            }
    }
    if (_timer <= 0.0f) Explode();
}

// One hit per character: a body with several colliders in reach would otherwise take one per collider.
void ExplosiveHotDog::Explode() {
    if (_exploded) return;
    // Set before anything is struck, because a hit can make the holder throw the hot dog and so
    // lead back into this class; Update, the flight and a second Explode all stop on this flag.
    _exploded = true;
    const eng::Vec3 at = GetPosition();
    std::vector<eng::Collider*> hits;
    // The radius decides which colliders are considered; ignorable and blocking characters among
    // them are passed over.
    eng::Physics::OverlapSphere(hits, at, EXPLOSION_RADIUS, eng::Layers::kAll);
    if (!_explosionDamagerItem) _explosionDamagerItem = std::make_unique<ExplosiveHotDogDamager>(this);
    std::vector<Character*> struck;
    for (eng::Collider* col : hits) {
        Character* c = col ? col->gameObject()->GetComponent<Character>() : nullptr;
        if (!c || std::find(struck.begin(), struck.end(), c) != struck.end()) continue;
        if (c->IsIgnorable() || (c->stats && c->stats->IsBlocking())) continue;
        // Noted before the hit is processed, so that their other colliders are skipped from here
        // on.
        struck.push_back(c);
        // The damager is only lent to the hit; the hot dog goes on owning it.
        if (CharacterState* s = c->currentState())
            s->ProcessHit(_explosionDamagerItem.get(), eng::Vec3::left() * 3.0f, DamagerHitType::HEAVY);
    }
    if (BOSS04_CHIMNEYSWEEP_Helicopter* h = Helicopter()) {
        // The helicopter is measured by distance to its center rather than by colliders, and
        // exactly HELICOPTER_HIT_DISTANCE away is a miss.
        const float d = (at - HelicopterCenter(h)).Length();
        eng::Log::Info("helicopterDistance = " + std::to_string(d) + "  ");
        if (d < HELICOPTER_HIT_DISTANCE) h->ExplosionHit();
    }
    if (LevelManager::exists()) LevelManager::instance()->pickablesManager()->ClearPickableItem(this);
    if (Character* holder = picker()) {
        // Read before the drop, which may itself change the holder's state. A holder caught in the
        // middle of a throw is sent to idle, as there is nothing left to throw.
        const bool throwing = dynamic_cast<CharacterState_THROW*>(holder->currentState()) != nullptr;
        if (CharacterInteractions* i = holder->interactions.Get()) i->DropItem(this, 1.0f);
        if (throwing && holder->stateMachine) holder->stateMachine->ChangeState<CharacterState_IDLE>();
    }
    if (CameraManager* cam = CameraManager::existing()) cam->Shake(0.2f, 0.5f, true);
    AudioManager::PlayEvent("event:/Boss/Chimney/HotDogExplode", at);
    // Comes last, since the steps above still use this item.
    Destroy();
}

void ExplosiveHotDog::Destroy() {
    if (explosionOnFloor && explosionOnAir && LevelManager::exists()) {
        const eng::Vec3 p = GetPosition();
        // The ground is looked for from one unit above the hot dog. Ground more than 2 units below
        // it means a burst in the air: at height 5, ground at 1 gives explosionOnAir and ground at
        // 4 gives explosionOnFloor.
        const eng::Vec3 g = LevelManager::instance()->rayCastManager()->GetGroundPointFromPosition(p + eng::Vec3::up());
        objectToActiveOnDestroy = (g.y == p.y || g.y < p.y - 2.0f) ? explosionOnAir : explosionOnFloor;
    }
    // The base runs after the choice, so that objectToActiveOnDestroy is already set; if either
    // effect is missing, it keeps its earlier value.
    PickableItem::Destroy();
}

static const auto kReg = eng::Register<ExplosiveHotDog, PickableItem>("ExplosiveHotDog")
                             .Field("targetPosition", &ExplosiveHotDog::targetPosition)
                             .Field("useStandardThrow", &ExplosiveHotDog::useStandardThrow)
                             .Field("explosionOnFloor", &ExplosiveHotDog::explosionOnFloor)
                             .Field("explosionOnAir", &ExplosiveHotDog::explosionOnAir);

// The fuse loses FUSE_SPEED a second, so dividing by it gives the view the seconds left. Nothing
// is shown after the blast.
void ExplosiveHotDog::ShowIn(PlayerView& view) {
    if (!_exploded) ShowTheBomb(view, *this, _timer / FUSE_SPEED, EXPLOSION_RADIUS);
}

}  // namespace zot
