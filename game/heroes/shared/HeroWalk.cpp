/*
 * Moves a walking hero in two parts that share _walkDirection and _speed. StepPhases picks the
 * phase, the clip and the speed from the stick; MoveStep then turns those two values into a
 * position, on the nav mesh where its height fits. Begin sets both up from the stick and the walk
 * speed, so it has to come before either. The remaining functions aim the computer hero's look,
 * read the ground under a hero and keep two heroes apart in depth.
 */
#include "game/heroes/shared/HeroWalk.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;

// Zero counts as positive, so a stick with no sideways part compares as pointing right.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

bool Playing(Character* c, std::int32_t slot) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(slot);
}

// An enabled agent has to be warped, or it would go on from its own idea of the position; without
// one the transform is set directly.
void Place(Character* c, const eng::Vec3& p) {
    eng::NavAgent* agent = c->navMeshAgent();
    if (agent && agent->enabled()) agent->Warp(p);
    else c->transform()->SetPosition(p);
}

}  // namespace

bool HeroWalk::LookRightMode(Character* c) {
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    return i && i->lookAlwaysRightMode;
}

void HeroWalk::FaceRight(CharacterState& s) { s.ForceDirection({1, 0, 0}); }

// Takes the stick unsheared and uneased as the first direction. _isAI is settled here once, so a
// commander swapped in the middle of a walk is not noticed until the next Begin.
void HeroWalk::Begin(CharacterState& s, DefaultAnim defaultAnim) {
    Character* c = s.character();
    if (!c) return;
    if (LookRightMode(c)) FaceRight(s);
    s.PlayAnimationByName(CharacterAnimation::WALK, defaultAnim(c, s.inputState().moveVector), 0.0f);
    s.SyncDirection();
    CharacterStats* stats = c->stats.Get();
    _speed = stats ? stats->walkSpeedValue() : 0.0f;
    _walkDirection = s.inputState().moveVector;
    _isAI = dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()) != nullptr;
}

// Only a released stick in WALK, or a missing character, returns true. A runner who lets go
// therefore passes through RUN_TO_WALK first and stops once that clip has ended.
bool HeroWalk::StepPhases(CharacterState& s, const eng::Vec3& v, DefaultAnim defaultAnim, bool flipInLookRightMode,
                          bool dontRun, float* lastRunTime) {
    Character* c = s.character();
    if (!c) return true;
    CharacterStats* stats = c->stats.Get();
    const float walkSpeed = stats ? stats->walkSpeedValue() : 0.0f;
    const float runSpeed = stats ? stats->runSpeedValue() : 0.0f;
    const InputState& in = s.inputState();
    const bool runHeld = in.run == BS::PRESSING;
    const bool lookRight = LookRightMode(c);
    const float a = v.Length();
    const float dt = Game::deltaTime();

    if (lookRight) {
        FaceRight(s);
        // Running to the right keeps its run clip; any leftward move gets the default clip, since
        // this mode does not run backward. With v.x at zero the current clip stays.
        if ((v.x > 0.0f && !runHeld) || v.x < 0.0f)
            s.PlayAnimationByName(CharacterAnimation::WALK, defaultAnim(c, v), 0.0f);
    }

    float target = walkSpeed;
    switch (_state) {
        case STATE::WALK:
            s.SyncDirection();
            // WALK sets the speed outright and returns before the easing at the end, so the easing
            // serves only the other four phases.
            _speed = walkSpeed;
            _walkDirection = v;
            if (!Playing(c, CharacterAnimation::WALK))
                s.PlayAnimationByName(CharacterAnimation::WALK, defaultAnim(c, _walkDirection), 0.0f);
            if (a < 0.001f) return true;
            // In look-right mode a leftward walk never becomes a run, whatever the button does.
            if (runHeld && !dontRun && !(lookRight && _walkDirection.x < 0.0f)) {
                s.PlayAnimationByName(CharacterAnimation::CUSTOM, "walk2run", 0.0f);
                _state = STATE::WALK_TO_RUN;
            }
            return false;
        case STATE::WALK_TO_RUN:
            // Only depth follows the stick directly from here on; the sideways part is left to the
            // easing in MoveStep, which gives a run its inertia.
            _walkDirection.z = v.z;
            if (!Playing(c, CharacterAnimation::CUSTOM)) {
                s.PlayAnimationByName(CharacterAnimation::WALK, "run", 0.0f);
                _state = STATE::RUN;
            }
            target = runSpeed;
            break;
        case STATE::RUN:
            if (lastRunTime) *lastRunTime += dt;
            _walkDirection.z = v.z;
            if (a < 0.001f || !runHeld) {
                s.PlayAnimationByName(CharacterAnimation::CUSTOM, "run2walk", 0.0f);
                _state = STATE::RUN_TO_WALK;
            }
            if (runHeld && SignOf(v.x) != SignOf(_walkDirection.x) && a != 0.0f &&
                (flipInLookRightMode || !lookRight)) {
                // The stick is stored at the moment of reversal and becomes the direction when the
                // skid clip ends, whatever the stick did in between.
                _runFlipVector = v;
                s.PlayAnimationByName(CharacterAnimation::CUSTOM, "runFlip", 0.0f);
                _state = STATE::RUN_FLIP;
            }
            target = runSpeed;
            break;
        case STATE::RUN_TO_WALK:
            _walkDirection.z = v.z;
            if (!Playing(c, CharacterAnimation::CUSTOM)) {
                s.PlayAnimationByName(CharacterAnimation::WALK, defaultAnim(c, _walkDirection), 0.0f);
                _state = STATE::WALK;
            }
            break;
        // The target stays at walk speed here, so the hero loses speed while he skids and builds
        // it up again in RUN.
        case STATE::RUN_FLIP:
            _walkDirection.z = v.z;
            if (!Playing(c, CharacterAnimation::CUSTOM)) {
                _walkDirection = _runFlipVector;
                c->SetDirection(_walkDirection.Normalized());
                s.PlayAnimationByName(CharacterAnimation::WALK, "run", 0.0f);
                _state = STATE::RUN;
            }
            break;
    }
    // Closes a share of the gap each frame. From 3 toward 6 with dt 0.02 the share is 0.2, giving
    // 3.6, then 4.08. The clamp keeps a frame longer than 0.1 s from overshooting.
    _speed += (target - _speed) * eng::Mathf::Clamp01(10.0f * dt);
    return false;
}

void HeroWalk::MoveStep(CharacterState& s, const eng::Vec3& v, bool applyEndPoint) {
    Character* c = s.character();
    if (!c) return;
    const float dt = Game::deltaTime();
    // With dt 0.05 a tenth of the gap to the stick is closed, so a reversed stick takes several
    // frames to turn the movement.
    _walkDirection = _walkDirection + (v - _walkDirection) * eng::Mathf::Clamp01(2.0f * dt);
    if (!_isAI) c->SetDirection(_walkDirection.Normalized());
    if (LookRightMode(c)) c->SetDirection({1, 0, 0});
    // Depth moves at half rate; the phases set it from the stick again every frame.
    _walkDirection.z *= 0.5f;
    // The factor is clamped to 1, so a long frame moves him by no more than the direction's own
    // length. At speed 5 and dt 0.02 it is 0.1.
    eng::Vec3 target = c->GetPosition() + _walkDirection * eng::Mathf::Clamp01(dt * _speed);
    if (applyEndPoint)
        if (auto* walk = dynamic_cast<CharacterState_WALK*>(&s)) target = walk->ApplyEndPoint(target);
    const eng::Vec3 p = Utils::GetNavMeshPoint(target, 10.0f);
    // A mesh point 1 or more above or below the target is taken for another level and ignored. For
    // a target at height 2, a point at 2.4 is used and one at 3.5 is not.
    Place(c, std::fabs(p.y - target.y) < 1.0f ? p : target);
}

void HeroWalk::AimComputerLook(CharacterState& s) {
    s.inputState().lookVector = _walkDirection.Normalized();
    s.SyncDirection();
}

// Without a ray caster the hero's own position is returned, and without a hero the zero vector.
// The hit is read straight after the cast, as the caster keeps only its last one; on a miss the
// old tag stays.
eng::Vec3 HeroWalk::ProbeGround(Character* c) {
    RayCastManager* rays = LevelManager::exists() ? LevelManager::instance()->rayCastManager() : nullptr;
    if (!c || !rays) return c ? c->GetPosition() : eng::Vec3{};
    const eng::Vec3 ground = rays->GetGroundPointFromPosition(c->GetPosition() + eng::Vec3{0, 5, 0});
    if (rays->lastHit() && c->interactions)
        if (eng::GameObject* go = rays->lastHitInfo().gameObject()) c->interactions->groundTag = go->tag();
    return ground;
}

void HeroWalk::SeparateFrom(Character* self, Character* other, float dxLimit, float dyLimit) {
    if (!self || !other || self == other) return;
    eng::NavAgent* agent = self->navMeshAgent();
    if (!agent || !agent->enabled()) return;
    const eng::Vec3 a = self->GetPosition();
    const eng::Vec3 b = other->GetPosition();
    if (std::fabs(a.z - b.z) >= 0.02f || std::fabs(a.x - b.x) >= dxLimit || std::fabs(a.y - b.y) >= dyLimit) return;
    agent->Warp(a + eng::Vec3{0, 0, 0.1f});
    const eng::Vec3 next = agent->nextPosition();
    // Reads back where the agent ended up. With both heroes at depth 4.00 the first warp aims for
    // 4.10; if he is still within 0.02 of the other, as at the edge of the mesh, he goes to the
    // near side instead, about 3.90.
    if (std::fabs(next.z - b.z) < 0.02f) agent->Warp(next + eng::Vec3{0, 0, -0.1f});
}

}  // namespace zot
