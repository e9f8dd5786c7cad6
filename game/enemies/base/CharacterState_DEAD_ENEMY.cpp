/*
 * Plays out enemy deaths from the push the body was given. In the flying death that push picks the
 * fall clip and then moves the body frame by frame until _stopFall is set; the fat body adds its
 * own bounces on top. The fake death steps through flying, lying, an optional turn and standing
 * up, and goes back to idle. The killing knock-down passes to the death state on its first Update.
 */
#include "game/enemies/base/CharacterState_DEAD_ENEMY.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/ReactionSteps.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"

namespace zot {
namespace {
constexpr auto DEAD = CharacterAnimation::DEAD;

// A missing character or drawer counts as stopped, so the fake death's phases do not wait for a
// clip that cannot play.
bool ClipStopped(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return !d || !d->IsAnimationPlaying(DEAD);
}

void SpawnFX(const char* name, const eng::Vec3& at) {
    if (auto t = eng::Resources::Load<eng::Template>(std::string("FXs/") + name)) eng::Instantiate(t, at, eng::Quat{});
}
}  // namespace

// ---- the flying body ----

const char* CharacterState_DEAD_ENEMY::FallClip(const eng::Vec3& push) {
    // Tests run from strong lift down to falling, and the first match wins. A push of (1, 0.3, 0)
    // gives angelFall. A push of (-0.5, -0.1, 0) falls to the left with a length of about 0.51,
    // over 0.4, so it gives doubleFlipFall.
    if (push.y > 0.5f) return "backFlip";
    if (push.y > 0.2f) return "angelFall";
    if (push.y >= 0.0f) return "pigeonFall";
    if (push.x > 0.0f) return "pigeonFall";
    return push.Length() > 0.4f ? "doubleFlipFall" : "flipFall";
}

void CharacterState_DEAD_ENEMY::Begin() {
    CharacterState_DEAD::Begin();
    Character* c = character();
    if (eng::NavAgent* agent = c ? c->navMeshAgent() : nullptr)
        agent->SetObstacleAvoidance(eng::ObstacleAvoidance::None);
}

// The nav mesh agent is switched off once there is a push, so it does not work against the flight
// that UpdatePush drives.
void CharacterState_DEAD_ENEMY::AddPushForce(const eng::Vec3& pushVector) {
    CharacterState_DEAD::AddPushForce(pushVector);
    if (Character* c = character()) c->ToggleNavMeshAgent(false);
}

// The clip depends on _pushVector as it stands at this call, so a push added later does not change
// the fall.
void CharacterState_DEAD_ENEMY::PlayAnimation() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    const std::string clip = FallClip(_pushVector);
    PlayAnimationByName(DEAD, clip, 0.0f);
    if (const eng::SpriteClip* found = d->GetClipByCharacterAnimationName("DEAD"); found && found->fps > 0.0f) {
        // Clip length in seconds: 12 frames at 8 fps give 1.5. With no clip or a rate of 0,
        // _timeBeforeFlash keeps its earlier value.
        _timeBeforeFlash = static_cast<float>(found->frameCount()) / found->fps;
        eng::Log::Info("**DEATH LEN =" + clip + " " + std::to_string(_timeBeforeFlash));
    }
}

void CharacterState_DEAD_ENEMY::Update() {
    CharacterState_DEAD::Update();
    UpdatePush();
}

// One step of the flight, and nothing more once _stopFall is true.
void CharacterState_DEAD_ENEMY::UpdatePush() {
    if (_stopFall) return;
    const float dt = eng::Time::Delta();
    if (!fromChargedAttack) {
        // Sideways speed fades by a share of itself: at dt 0.02, k is 0.12, so 12 percent goes in
        // that step. The clamp makes a very long frame stop the body instead of turning it back.
        // After a charged attack this fading is skipped, so the body flies farther.
        const float k = std::clamp(6.0f * dt, 0.0f, 1.0f);
        _pushVector.x -= _pushVector.x * k;
        _pushVector.z -= _pushVector.z * k;
    }
    // Gravity applies to charged and ordinary deaths alike: an upward push of 1 is used up in a
    // quarter of a second.
    _pushVector.y -= 4.0f * dt;
    CharacterState_STUNNED_ENEMY::FlyStep(character(), _pushVector, dt, _stopFall, _snapToNavMeshOnEndOfPush, nullptr);
}

// ---- the fat body ----

void CharacterState_DEAD_ENEMYFAT::Update() {
    CharacterState_DEAD_ENEMY::Update();
    // After the third landing the bounce code ends, while the base update above still runs.
    if (_smokes >= BOUNCES) return;
    Character* c = character();
    if (!c) return;
    // AddPushForce switches the agent off, but a death without a push leaves it on, and the bounce
    // needs it off too.
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) c->ToggleNavMeshAgent(false);
    const float dt = eng::Time::Delta();
    const float fx = c->direction().x;
    // Moves up by _bounceForce and backwards, against the facing, by _moveForce. At dt 0.02 the
    // factor dt * 50 is 1, so the first step is 0.15 up and 0.15 back.
    reaction::PushMove(c, (eng::Vec3{0, 1, 0} * _bounceForce + eng::Vec3{-1, 0, 0} * fx * _moveForce) * dt * 50.0f);
    // Not clamped: from 0.15 it reaches zero after 0.3 seconds and then turns negative, which
    // brings the body down. _moveForce stops at zero, so the slide ends without reversing.
    _bounceForce -= 0.5f * dt;
    _moveForce = std::clamp(_moveForce - 0.5f * dt, 0.0f, 1.0f);
    RayCastManager* rays = LevelManager::exists() ? LevelManager::instance()->rayCastManager() : nullptr;
    if (!rays) return;
    const eng::Vec3 pos = c->GetPosition();
    // Probes from two units up, so a body that has sunk slightly below the floor still finds it.
    const eng::Vec3 probe = pos + eng::Vec3{0, 2, 0};
    const eng::Vec3 ground = rays->GetGroundPointFromPosition(probe);
    // Getting the probe point back is taken as no ground found. A body at or above the ground has
    // not landed yet.
    if (ground == probe || ground.y <= pos.y) return;
    c->transform()->SetPosition({pos.x, ground.y, pos.z});
    // Turns the fall into a weaker rise: -0.16 becomes 0.072.
    _bounceForce = std::fabs(_bounceForce * 0.45f);
    SpawnFX("SmokeOnFloorFX_Small", pos + eng::Vec3{-1, 0, 0} * fx * 2.0f);
    CameraServices::Shake(0.2f, 0.15f);
    ++_smokes;
}

// ---- the fake death ----

void CharacterState_FAKEDEAD_ENEMY::PlayAnimation() {
    // Uses the real death's fall clips, so the two look alike until the enemy rises.
    PlayAnimationByName(DEAD, CharacterState_DEAD_ENEMY::FallClip(_pushVector), 0.0f);
    _state = STATE::FLYING;
}

// Calls CharacterState::Update directly, so CharacterState_DEAD's own update does not run for a
// fake death.
void CharacterState_FAKEDEAD_ENEMY::Update() {
    CharacterState::Update();
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    const float dt = eng::Time::Delta();
    switch (_state) {
        case STATE::FLYING:
            _time += dt;
            if (ClipStopped(c)) {
                _state = STATE::ON_FLOOR;
                _time = 0.0f;
                if (c) AudioManager::PlayOneShot("event:/ENEMIES/GENERAL GUYS/HIT GROUND/HitGround", c->gameObject());
            }
            break;
        case STATE::ON_FLOOR:
            _time += dt;
            // The enemy lies here for as long as its health is zero or less; this state does not
            // restore it by itself.
            if (s && s->health > 0.0f) {
                if (_type == TYPE::DOWN_RIGHT) {
                    PlayAnimationByName(DEAD, "standUp_turn", 0.0f);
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
            if (ClipStopped(c)) {
                // Overwrites whatever amount revived the enemy: 30 becomes STAND_UP_HEALTH, which
                // is 100.
                if (s) s->health = STAND_UP_HEALTH;
                ChangeState<CharacterState_IDLE>();
            }
            break;
    }
}

void CharacterState_FAKEDEAD_ENEMY::StandUp() {
    Character* c = character();
    if (c && LevelManager::exists()) LevelManager::instance()->pickablesManager()->ClearPickableItem(c);
    PlayAnimationByName(DEAD, "standUp", 0.0f);
    _state = STATE::STANDUP;
}

// ---- the knock-down that kills ----

void CharacterState_STUNNED_DEAD::Begin() {
    // Goes to CharacterState::Begin, past the set-up of CharacterState_STUNNED, since this state
    // lasts just until its first Update.
    CharacterState::Begin();
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->PlayAnimation(DEAD, 0.0f, 0.0f);
    // An item spawner on the character would drop its items here; enemies carry none yet.
}

// The change to death waits for Update because code such as LeaveHit still writes to the stun
// state it got from ChangeState. The flag is set before the change, so it is asked for once.
void CharacterState_STUNNED_DEAD::Update() {
    CharacterState::Update();
    if (_changed) return;
    _changed = true;
    ChangeState<CharacterState_DEAD>();
}

static const auto kRegDead = eng::Register<CharacterState_DEAD_ENEMY, CharacterState_DEAD>("CharacterState_DEAD_ENEMY");
static const auto kRegFat =
    eng::Register<CharacterState_DEAD_ENEMYFAT, CharacterState_DEAD_ENEMY>("CharacterState_DEAD_ENEMYFAT");
static const auto kRegFake =
    eng::Register<CharacterState_FAKEDEAD_ENEMY, CharacterState_DEAD>("CharacterState_FAKEDEAD_ENEMY");
static const auto kRegStunDead =
    eng::Register<CharacterState_STUNNED_DEAD, CharacterState_STUNNED>("CharacterState_STUNNED_DEAD");

}  // namespace zot
