/*
 * Carries a character down to a ground point by setting its position by hand, with the navmesh
 * agent off. Begin starts the intro clip and SetGround stores the target; Update then steps
 * through three phases, where the intro and the stand-up each last as long as their clip plays.
 * The agent is switched back on with the return to idle.
 */
#include "game/characters/states/movement/CharacterState_FALL.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {
namespace {

bool JumpPlaying(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(CharacterAnimation::JUMP);
}

}  // namespace

void CharacterState_FALL::Begin() {
    CharacterState::Begin();
    PlayAnimationByName(CharacterAnimation::JUMP, "fall_intro", 0.0f);
    Character* c = character();
    if (!c) return;
    c->ToggleNavMeshAgent(false);
    if (CharacterInteractions* i = c->interactions.Get()) i->FallFromCurrentClimbableElement();
}

// The first point supplies the height that ends the fall, the mesh point the x and z it steers to.
void CharacterState_FALL::SetGround(const eng::Vec3& groundPoint) {
    _groundPoint = groundPoint;
    _navMeshGroundPoint = Utils::GetNavMeshPoint(groundPoint, 2.0f);
}

void CharacterState_FALL::Update() {
    CharacterState::Update();
    Character* c = character();
    if (!c) return;
    const float dt = Game::deltaTime();
    switch (_state) {
        case State::INTRO:
            if (JumpPlaying(c)) return;
            // A step off the edge before the fall.
            c->Move({2.0f * c->direction().x, -1.5f, 0.0f});
            PlayAnimationByName(CharacterAnimation::JUMP, "fall_loop", 0.0f);
            _state = State::LOOP;
            _groundPoint = Utils::GetNavMeshPoint(_groundPoint, 0.1f);
            return;
        case State::LOOP: {
            c->ToggleNavMeshAgent(false);
            eng::Vec3 p = c->GetPosition();
            // At 0.01 s a frame or longer this is 1, so x and z reach the target at once; at 0.005
            // s half the gap closes per frame.
            const float k = std::clamp(dt * 100.0f, 0.0f, 1.0f);
            p.x += (_navMeshGroundPoint.x - p.x) * k;
            p.z += (_navMeshGroundPoint.z - p.z) * k;
            // The speed grows with the time fallen: at the default 10 it starts at 20 units a
            // second and is 25 after half a second.
            p.y -= (_fallTime + 2.0f) * dt * _fallSpeed;
            _fallTime += dt;
            // A long frame can overshoot the ground, so the height is clamped before it is
            // applied.
            if (p.y < _groundPoint.y) {
                p.y = _groundPoint.y;
                PlayAnimationByName(CharacterAnimation::JUMP, "standup", 0.0f);
                _state = State::OUTRO;
            }
            c->transform()->SetPosition(p);
            return;
        }
        case State::OUTRO:
            if (JumpPlaying(c)) return;
            ChangeState<CharacterState_IDLE>();
            c->ToggleNavMeshAgent(true);
            return;
    }
}

static const auto kReg = eng::Register<CharacterState_FALL, CharacterState>("CharacterState_FALL");

}  // namespace zot
