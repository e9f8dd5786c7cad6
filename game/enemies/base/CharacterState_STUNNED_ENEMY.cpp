/*
 * Takes a knocked-down enemy through flight, lying, an optional turn and standing up, or into
 * death. AddPushForce starts the flight, UpdatePush bends the push each frame and FlyStep moves
 * the body and detects the floor. Update runs the phases separately: it leaves the flight when the
 * fall clip ends, not when the body lands. FallClip picks that clip and with it the lying side,
 * which later decides whether a turn is needed. Lying enemies may get a pick-up trigger, removed
 * on standing up or in End.
 */
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/ReactionSteps.h"
#include "game/core/Utils.h"
#include "game/levels/logic/LBossFight.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"

namespace zot {
namespace {
constexpr auto DEAD = CharacterAnimation::DEAD;

// A missing character or drawer counts as a finished clip, so the phases waiting on it move on
// instead of hanging.
bool ClipStopped(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return !d || !d->IsAnimationPlaying(DEAD);
}
}  // namespace

// Upward pushes are tested in rising order and the last match wins: y 0.6 passes both tests and
// ends as "backFlip". From 0 to 0.2 the clip is "pigeonFall" and lies keeps its earlier value.
// Downward, a push with no x flips: (0, -0.3, 0) has length 0.3 and gives "flipFall", UP_LEFT,
// while (0, -0.5, 0) gives "doubleFlipFall", DOWN_RIGHT.
const char* CharacterState_STUNNED_ENEMY::FallClip(const eng::Vec3& push, TYPE& lies) {
    const float y = push.y;
    const char* clip = "pigeonFall";
    if (y > 0.2f) {
        clip = "angelFall";
        lies = TYPE::UP_LEFT;
    }
    if (y > 0.5f) {
        clip = "backFlip";
        lies = TYPE::UP_LEFT;
    }
    if (y >= 0.0f) return clip;
    const bool strong = push.Length() > 0.4f;
    lies = strong ? TYPE::DOWN_RIGHT : TYPE::UP_LEFT;
    if (push.x == 0.0f) return strong ? "doubleFlipFall" : "flipFall";
    lies = TYPE::DOWN_RIGHT;
    return "pigeonFall";
}

// One reason is enough. With level logic running and no special case, a lone enemy cannot be
// lifted, but with two in the element each can.
bool CharacterState_STUNNED_ENEMY::IsLiftable(bool levelManager, int enemiesInElement, bool levelLogicRunning,
                                              bool alwaysPickable, bool bossOrMinigame) {
    return (levelManager && enemiesInElement > 1) || !levelLogicRunning || alwaysPickable || bossOrMinigame;
}

void CharacterState_STUNNED_ENEMY::Begin() {
    CharacterState_STUNNED::Begin();
    _stunnedTime = eng::Random::Float(1.666f, 2.666f);
    Character* c = character();
    // The height the fall is measured from when the flight ends.
    if (c) _startPosition = c->GetPosition();
    ++currentStunnedEnemies;
    // Remembers that this state added itself to the shared count, so End takes it off once at
    // most.
    _counted = true;
    if (c) eng::Log::Warning(" ENEMY " + c->gameObject()->name() + " STUNNED ");
}

void CharacterState_STUNNED_ENEMY::AddPushForce(const eng::Vec3& pushVector, float speed) {
    CharacterState_STUNNED::AddPushForce(pushVector, speed);
    // Uses the stored _pushVector, which the base call has just handled, rather than the argument.
    PlayAnimationByName(DEAD, SelectAnimation(_pushVector), 0.0f);
    _state = STATE::FLYING;
    // The agent is off during the flight, so the body can leave the nav mesh; FlyStep turns it on
    // again at landing.
    if (Character* c = character()) c->ToggleNavMeshAgent(false);
}

std::string CharacterState_STUNNED_ENEMY::SelectAnimation(const eng::Vec3& pushVector) {
    return FallClip(pushVector, _type);
}

void CharacterState_STUNNED_ENEMY::FlyStep(Character* c, eng::Vec3& push, float dt, bool& stopFall, bool switchAgentOn,
                                           eng::ObstacleAvoidance* storeAvoidance) {
    if (!c) return;
    // Push is scaled by ten into movement: a push of 1 over a 0.02 s frame moves the body 0.2
    // units.
    eng::Vec3 step = push * dt * 10.0f;
    RayCastManager* rays = LevelManager::exists() ? LevelManager::instance()->rayCastManager() : nullptr;
    const eng::Vec3 pos = c->GetPosition();
    if (rays) {
        const eng::Vec3 roof = rays->GetRoofPointFromPosition(pos);
        // A roof point equal to the position is taken as no roof. Otherwise the rise is cancelled
        // when the roof would be less than 4 units above the stepped height; clearing push.y as
        // well makes the fall start from rest.
        if (!(roof == pos) && roof.y < pos.y + step.y + 4.0f) {
            push.y = 0.0f;
            step = {push.x * dt * 10.0f, 0.0f, push.z * dt * 10.0f};
            eng::Log::Info("STUNNED: ceiling over " + c->gameObject()->name() + ", vertical push cancelled");
        }
    }
    reaction::PushMove(c, step);
    if (!rays) return;
    eng::Vec3 now = c->GetPosition();
    // The ground is looked for from above where the body was before the step as well as where it is: a
    // fall fast enough passes through the floor within one frame, and a probe from under its top finds the
    // ground below it instead (or none), where the body would get up out of every blow's reach.
    eng::Vec3 probe{now.x, std::max(now.y, pos.y) + 1.5f, now.z};
    eng::Vec3 ground = rays->GetGroundPointFromPosition(probe);
    if (ground == probe) {
        // Nothing below at all: the push has carried the body out over the level's edge (the walls are
        // not in the way of a flight). Out there it would fall for good and the fight it belongs to could
        // never end, so it is held over the floor's nearest point and comes down there.
        const eng::Vec3 edge = Utils::GetNavMeshPoint(now, 10.0f);
        // Tells whether the sample just above succeeded, so it must be read before any other nav
        // mesh lookup.
        if (!Utils::lastSamplePointResult) return;  // no floor near either: keep falling
        c->transform()->SetPosition({edge.x, now.y, edge.z});
        // Without this the same sideways push would carry the body out over the edge again on the
        // next frame.
        push.x = push.z = 0.0f;
        now = c->GetPosition();
        probe = {now.x, std::max(now.y, pos.y) + 1.5f, now.z};
        ground = rays->GetGroundPointFromPosition(probe);
        if (ground == probe) return;
    }
    const eng::Vec3 landing = Utils::GetNavMeshPoint(ground, 10.0f);
    // Still at or above the floor, so the flight goes on. With the floor at 0, a body at 0.1 keeps
    // falling and one at -0.05 has landed.
    if (landing.y <= now.y) return;
    // Landed. Without an agent the body is put on the ground by hand.
    if (eng::NavAgent* agent = c->navMeshAgent()) {
        if (switchAgentOn) c->ToggleNavMeshAgent(true);
        // Avoidance is saved before it is switched off, so that other agents' steering does not
        // shift the lying body; End puts the saved value back.
        if (storeAvoidance) {
            *storeAvoidance = agent->obstacleAvoidance();
            agent->SetObstacleAvoidance(eng::ObstacleAvoidance::None);
        }
    } else {
        c->transform()->SetPosition({now.x, landing.y, now.z});
    }
    stopFall = true;
    push.y = 0.0f;
}

void CharacterState_STUNNED_ENEMY::UpdatePush() {
    if (_stopFall) return;
    const float dt = eng::Time::Delta();
    if (!fromChargedAttack) {
        // Sideways push fades by a share of itself: speed 5 over 0.02 s takes off a tenth. The
        // clamp keeps a long frame from reversing the direction. Charged attacks skip the fading
        // and keep their sideways push.
        const float k = std::clamp(_speed * dt, 0.0f, 1.0f);
        _pushVector.x -= _pushVector.x * k;
        _pushVector.z -= _pushVector.z * k;
    }
    // Gravity acts on the push, so a rise of 0.4 is used up after 0.1 s.
    _pushVector.y -= 4.0f * dt;
    FlyStep(character(), _pushVector, dt, _stopFall, true, &_originalAvoidanceType);
}

void CharacterState_STUNNED_ENEMY::Update() {
    CharacterState_STUNNED::Update();
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    const float dt = eng::Time::Delta();
    switch (_state) {
        case STATE::FLYING: {
            _time += dt;
            if (ClipStopped(c)) {
                const bool cantDie = s && s->cantDie;
                if (_goingToDie && !cantDie) {
                    // Copied before the switch, because this state is being left while the new one
                    // is set up.
                    const bool charged = fromChargedAttack;
                    if (auto* dead = ChangeState<CharacterState_DEAD>()) dead->fromChargedAttack = charged;
                    return;
                }
                // Positive when the body ended lower than it began: from height 12 down to 2 is a
                // drop of 10. Enemies that can't die skip this check and the one above, and go on
                // to lie on the floor.
                const float drop = c ? _startPosition.y - c->GetPosition().y : 0.0f;
                if (!cantDie && drop > FALL_DEATH_HEIGHT) {
                    eng::Log::Info("STUNNED: " + (c ? c->gameObject()->name() : std::string("?")) + " fell " +
                                   std::to_string(drop));
                    if (s) s->health = 0.0f;
                    ChangeState<CharacterState_DEAD>();
                    return;
                }
                _state = STATE::ON_FLOOR;
                // From here _time counts the seconds on the floor, not those in the air.
                _time = 0.0f;
                const bool lm = LevelManager::exists();
                const int count = lm ? LevelManager::instance()->enemiesCountOfCurrentLogicElement : 0;
                LevelLogic* logic = LevelLogic::Instance();
                LogicItem* item = logic ? logic->currentLogicItem() : nullptr;
                // A null item fails both casts, so having no current logic item simply counts as
                // neither.
                const bool bossOrMinigame = dynamic_cast<LBossFight*>(item) || dynamic_cast<LMinigame*>(item);
                if (IsLiftable(lm, count, logic != nullptr, s && s->isAlwaysPickableOnStun, bossOrMinigame)) {
                    CreatePickCollider();
                    if (c) c->SetPickable(true);
                }
                if (c) AudioManager::PlayOneShot("event:/ENEMIES/GENERAL GUYS/HIT GROUND/HitGround", c->gameObject());
            }
            if (clampPushOnNavMesh && c) {
                // Only x and z are pulled to the mesh; the body keeps its own height so the fall
                // is not cut short.
                const eng::Vec3 p = c->GetPosition();
                const eng::Vec3 m = Utils::GetNavMeshPoint(p, 10.0f);
                c->transform()->SetPosition({m.x, p.y, m.z});
            }
            break;
        }
        case STATE::ON_FLOOR:
            _time += dt;
            // Enemies that don't stand up are finished off after lying long enough; one that also
            // can't die stays down. A non-null s means c was found too, so c is used here
            // unchecked.
            if (s && s->dontStandUpAfterStun && !s->cantDie && _time > LEFT_LYING_SECONDS) {
                eng::Log::Info("STUNNED: " + c->gameObject()->name() + " left lying, beaten");
                s->health = 0.0f;
                ChangeState<CharacterState_DEAD>();
                return;
            }
            if ((!s || !s->dontStandUpAfterStun) && _time > _stunnedTime) {
                // Lying on this side needs the turning clip first; the other side stands up
                // straight away.
                if (_type == TYPE::DOWN_RIGHT) {
                    PlayAnimationByName(DEAD, _standUpTurnAnimName, 0.0f);
                    _state = STATE::TURNING;
                } else {
                    StandUp();
                }
            }
            break;
        case STATE::TURNING:
            if (ClipStopped(c)) StandUp();
            break;
        case STATE::STANDUP:
            if (ClipStopped(c)) ChangeState<CharacterState_IDLE>();
            break;
    }
}

// Ends the chance to be picked up before the enemy is on its feet: the pick-up manager lets go of
// it and the trigger is removed as the clip starts.
void CharacterState_STUNNED_ENEMY::StandUp() {
    Character* c = character();
    if (c && LevelManager::exists()) LevelManager::instance()->pickablesManager()->ClearPickableItem(c);
    PlayAnimationByName(DEAD, _standUpAnimName, 0.0f);
    DestroyPickCollider();
    _state = STATE::STANDUP;
}

void CharacterState_STUNNED_ENEMY::CreatePickCollider() {
    Character* c = character();
    // A second call while the trigger exists adds nothing.
    if (!c || _pickCollider) return;
    eng::GameObject* go = c->gameObject();
    auto* sphere = go->AddComponent<eng::SphereCollider>();
    sphere->SetRadius(PICK_RADIUS);
    sphere->SetTrigger(true);
    auto* body = go->GetComponent<eng::RigidBody>();
    // An existing body is reused and not recorded, so DestroyPickCollider removes only a body made
    // here. The added one is kinematic, so physics forces don't move the enemy.
    if (!body) {
        body = go->AddComponent<eng::RigidBody>();
        body->SetKinematic(true);
        _pickRigidBody = body;
    }
    _pickCollider = sphere;
}

void CharacterState_STUNNED_ENEMY::DestroyPickCollider() {
    if (eng::RigidBody* b = _pickRigidBody.Get()) eng::Destroy(b);
    if (eng::SphereCollider* s = _pickCollider.Get()) eng::Destroy(s);
    // Clearing both references makes repeated calls harmless; StandUp and then End both come
    // through here.
    _pickRigidBody = nullptr;
    _pickCollider = nullptr;
}

void CharacterState_STUNNED_ENEMY::End() {
    if (_counted) --currentStunnedEnemies;
    _counted = false;
    DestroyPickCollider();
    Character* c = character();
    if (eng::NavAgent* agent = c ? c->navMeshAgent() : nullptr) {
        agent->SetObstacleAvoidance(_originalAvoidanceType);
        // Agent and transform are set to the same mesh point, so the next state starts with the
        // two in agreement and the body on walkable floor.
        const eng::Vec3 p = Utils::GetNavMeshPoint(c->GetPosition(), 15.0f);
        agent->SetNextPosition(p);
        c->transform()->SetPosition(p);
        agent->Warp(p);
    }
    CharacterState_STUNNED::End();
}

static const auto kReg =
    eng::Register<CharacterState_STUNNED_ENEMY, CharacterState_STUNNED>("CharacterState_STUNNED_ENEMY");

}  // namespace zot
