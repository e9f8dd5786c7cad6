/*
 * Runs a scripted jump that moves the character by hand while the navmesh agent is off.
 * SetJumpable turns an element into take-off and landing points, SetJumpPoints stores them and
 * makes a fresh JumpL, and Update hands the frame to that object until its Exit asks for idle. The
 * points must be given before the first Update, or the state goes straight back to idle. End turns
 * the agent on again.
 */
#include "game/characters/states/movement/CharacterState_JUMP.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {
namespace {

// Goes down to the ground first, so the mesh search starts from the floor and not from the height
// of the element; without a level it searches from p itself.
eng::Vec3 MeshPointBelow(const eng::Vec3& p) {
    RayCastManager* rays = LevelManager::exists() ? LevelManager::instance()->rayCastManager() : nullptr;
    return Utils::GetNavMeshPoint(rays ? rays->GetGroundPointFromPosition(p) : p, 10.0f);
}

}  // namespace

void CharacterState_JUMP::JumpType::Exit() {
    if (_parentState) _parentState->ChangeState<CharacterState_IDLE>();
}

void CharacterState_JUMP::JumpL::Update() {
    CharacterState_JUMP* s = _parentState;
    Character* c = s ? s->character() : nullptr;
    if (!c) return;
    CharacterDrawer* d = c->drawer.Get();
    const bool jumpPlaying = d && d->IsAnimationPlaying(CharacterAnimation::JUMP);
    CharacterStats* stats = c->stats.Get();
    const float walk = stats ? stats->walkSpeedValue() : 0.0f;
    const float dt = Game::deltaTime();
    switch (_state) {
        case State::MOVE_TO_JUMP_POINT: {
            c->ToggleNavMeshAgent(false);
            s->ForceDirection({1, 0, 0});
            const eng::Vec3 p = c->GetPosition();
            const float dist = eng::Vec3::Distance(p, s->_jumpStartPoint);
            const eng::Vec3 to = s->_jumpStartPoint - p;
            // The length check keeps a character already standing on the point from normalising a
            // zero vector.
            if (to.Length() > 1e-5f) c->Move(to.Normalized() * (walk * dt));
            if (d) d->PlayAnimation(CharacterAnimation::WALK, 0.0f, 0.0f);
            // The distance was taken before this frame's step. With a 0.02 s frame, anything
            // closer than 0.12 snaps onto the point, so the jump starts from an exact place.
            if (dist < dt + 0.1f) {
                c->transform()->SetPosition(s->_jumpStartPoint);
                s->PlayAnimationByName(CharacterAnimation::JUMP, "jump_horizontal_intro", 0.0f);
                _state = State::JUMP_BEGIN;
            }
            _time += dt;
            // A take-off point out of reach for a second gives the jump up.
            if (_time > MAX_APPROACH_TIME) Exit();
            return;
        }
        case State::JUMP_BEGIN:
            if (jumpPlaying) return;
            c->Move({1.5f, 0, 0});
            c->ToggleNavMeshAgent(false);
            s->PlayAnimationByName(CharacterAnimation::JUMP, "jump_horizontal_loop", 0.0f);
            _state = State::JUMP_LOOP;
            return;
        case State::JUMP_LOOP:
            c->Move({walk * dt * 3.0f, 0, 0});
            // Only x is compared, which works because the flight heads toward +x; z and height are
            // not steered to the landing point.
            if (c->GetPosition().x > s->_jumpEndPoint.x) {
                c->Move({3.0f, 0, 0});
                c->ToggleNavMeshAgent(false);
                s->PlayAnimationByName(CharacterAnimation::JUMP, "jump_horizontal_outro", 0.0f);
                _state = State::JUMP_END;
            }
            return;
        case State::JUMP_END:
            if (jumpPlaying) return;
            c->ToggleNavMeshAgent(false);
            Exit();
            return;
        case State::JUMP_ABORT: return;
    }
}

void CharacterState_JUMP::Begin() { CharacterState::Begin(); }

void CharacterState_JUMP::SetJumpable(JumpableElement* element) {
    _jumpableElement = element;
    Character* c = character();
    const eng::Vec3 at = c ? c->GetPosition() : eng::Vec3{};
    // Both points are the character's own place. Standing at x = 5, it counts as arrived in the
    // first update, moves 1.5 on when the intro ends, and is past 5 in the loop, so the landing
    // follows at once.
    if (!element) {
        SetJumpPoints(at, at);
        return;
    }
    SetJumpPoints(MeshPointBelow(element->GetNearestFloorPoint(at)), MeshPointBelow(element->GetNearestRoofPoint(at)));
}

void CharacterState_JUMP::SetJumpPoints(const eng::Vec3& start, const eng::Vec3& end) {
    _jumpStartPoint = start;
    _jumpEndPoint = end;
    // A new object resets the phase and the approach timer, so calling this again starts the jump
    // over.
    _jump = std::make_unique<JumpL>();
    _jump->Begin(this);
}

void CharacterState_JUMP::Update() {
    CharacterState::Update();
    if (_jump) {
        _jump->Update();
    } else {
        // Entered without an edge: nothing to jump over.
        ChangeState<CharacterState_IDLE>();
    }
}

void CharacterState_JUMP::End() {
    if (Character* c = character()) c->ToggleNavMeshAgent(true);
    CharacterState::End();
}

static const auto kReg = eng::Register<CharacterState_JUMP, CharacterState>("CharacterState_JUMP");

}  // namespace zot
