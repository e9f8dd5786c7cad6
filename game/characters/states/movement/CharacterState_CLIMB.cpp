/*
 * Runs a climb through a procedure object that is chosen once per SetClimbable call and then
 * stepped every frame. SetClimbable works out the floor and roof points, measures the height
 * between them and creates the matching procedure, which reads those points and the element back
 * through its parent state. Update only forwards to the procedure, and the procedure ends the
 * climb itself through Exit. SetClimbable has to run before the first Update, or the state falls
 * back to idle. Positions are written directly with the nav mesh agent off, and End switches it on
 * again.
 */
#include "game/characters/states/movement/CharacterState_CLIMB.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_CLIMB_H.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/devices/DraggableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {
namespace {

// Zero counts as positive, so a facing built from this is never a zero vector.
float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// Without stats the step is zero, and an approach that is not already close enough ends by its
// time limit.
float WalkStep(Character* c) {
    CharacterStats* stats = c ? c->stats.Get() : nullptr;
    return (stats ? stats->walkSpeedValue() : 0.0f) * Game::deltaTime();
}

}  // namespace

Character* CharacterState_CLIMB::ClimbType::character() const {
    return _parentState ? _parentState->character() : nullptr;
}

// Every climbing clip, the standing up included, is played in the JUMP slot, so this one test
// tells when any phase is over. Without a drawer it answers false and the phases run through
// instead of waiting for ever.
bool CharacterState_CLIMB::ClimbType::JumpPlaying() const {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(CharacterAnimation::JUMP);
}

void CharacterState_CLIMB::ClimbType::PutOn(const eng::Vec3& p) const {
    if (Character* c = character()) c->transform()->SetPosition(p);
}

// Undoes what a hang does to the interactions: near the end of a swing the probe is offset, and
// elsewhere the hints are off. A climb that ended without this would leave them that way.
void CharacterState_CLIMB::ClimbType::Exit() {
    Character* c = character();
    if (CharacterInteractions* i = c ? c->interactions.Get() : nullptr) {
        i->jumpableOffset = eng::Vec3::zero();
        i->showHints = true;
    }
    if (_parentState) _parentState->ChangeState<CharacterState_IDLE>();
}

void CharacterState_CLIMB::ClimbTypeL::Update() {
    CharacterState_CLIMB* s = _parentState;
    Character* c = character();
    if (!s || !c) return;
    ClimbableElement* element = s->_climbableElement.Get();
    const float dt = Game::deltaTime();
    switch (_state) {
        case State::MOVE_TO_JUMP_POINT: {
            c->ToggleNavMeshAgent(false);
            s->ForceDirection({Sign(s->_climbRoofPoint.x - s->_climbFloorPoint.x), 0, 0});
            const eng::Vec3 p = c->GetPosition();
            // Height is left out, so a difference in level alone cannot keep the character from
            // arriving.
            const eng::Vec3 flat{s->_climbFloorPoint.x - p.x, 0.0f, s->_climbFloorPoint.z - p.z};
            const float d = flat.Length();
            const float step = WalkStep(c);
            // A step longer than the rest of the way would overshoot, so the character is put on
            // the point instead.
            if (step > d) {
                PutOn(s->_climbFloorPoint);
            } else if (d > 1e-5f) {
                c->Move(flat * (step / d));
            }
            if (CharacterDrawer* dr = c->drawer.Get()) dr->PlayAnimation(CharacterAnimation::WALK, 0.0f, 0.0f);
            // The tolerance grows with the frame time: 0.12 units at 0.02 s. Since `d` was
            // measured before this frame's step, an arrival by snapping may be noticed only one
            // frame later.
            if (d < dt + 0.1f) {
                PutOn(s->_climbFloorPoint);
                s->PlayAnimationByName(CharacterAnimation::JUMP, "climb_box_jump", 0.0f);
                _state = State::JUMP_CLIMB;
            }
            _time += dt;
            // The arrival frame is counted too, so reaching the point after the limit still ends
            // the climb.
            if (_time > MAX_APPROACH_TIME) Exit();
            return;
        }
        case State::JUMP_CLIMB:
            if (JumpPlaying()) return;
            c->ToggleNavMeshAgent(false);
            // The clip only shows the way up; the character itself changes place in one go when
            // the clip is over.
            PutOn(s->_climbRoofPoint);
            s->PlayAnimationByName(CharacterAnimation::JUMP, "standup", 0.0f);
            _state = State::STAND_UP;
            // Done on the change of phase and not while standing up, so the element hears of the
            // landing once.
            if (CharacterInteractions* i = c->interactions.Get()) i->SetCurrentClimbableElementGround(element);
            if (element) element->FireOnGrounded();
            return;
        case State::STAND_UP:
            if (JumpPlaying()) return;
            c->ToggleNavMeshAgent(false);
            PutOn(s->_climbRoofPoint);
            Exit();
            return;
        default: return;
    }
}

void CharacterState_CLIMB::ClimbTypeOlioCuore::Update() {
    CharacterState_CLIMB* s = _parentState;
    Character* c = character();
    if (!s || !c) return;
    const float dt = Game::deltaTime();
    switch (_state) {
        case State::MOVE_TO_JUMP_POINT: {
            c->ToggleNavMeshAgent(false);
            s->ForceDirection({Sign(s->_climbRoofPoint.x - s->_climbFloorPoint.x), 0, 0});
            const eng::Vec3 p = c->GetPosition();
            const eng::Vec3 to = s->_climbFloorPoint - p;
            const float d = to.Length();
            if (d > 1e-5f) c->Move(to * (WalkStep(c) / d));
            // Walking away from where it faces reads as stepping back.
            const bool forward = Sign(p.x - s->_climbFloorPoint.x) == Sign(c->direction().x);
            s->PlayAnimationByName(CharacterAnimation::WALK, forward ? "walk" : "walkback", 0.0f);
            if (d < dt + 0.1f) {
                PutOn(s->_climbFloorPoint);
                s->PlayAnimationByName(CharacterAnimation::JUMP, "jump_box", 0.0f);
                _state = State::JUMP_CLIMB;
            }
            _time += dt;
            if (_time > MAX_APPROACH_TIME) Exit();
            return;
        }
        case State::JUMP_CLIMB:
            if (JumpPlaying()) return;
            c->ToggleNavMeshAgent(false);
            PutOn(s->_climbRoofPoint);
            s->PlayAnimationByName(CharacterAnimation::JUMP, "standup", 0.0f);
            _state = State::STAND_UP;
            return;
        case State::STAND_UP:
            if (JumpPlaying()) return;
            c->ToggleNavMeshAgent(false);
            PutOn(s->_climbRoofPoint);
            Exit();
            return;
        default: return;
    }
}

// Fills in both points and returns the raw roof probe, not its nav mesh projection, because
// SetClimbable measures the height from it. The floor point takes x and z from the nav mesh but
// keeps the character's own height. ClimbTypeH also calls this in mid-climb to move over to
// another element without choosing a new procedure.
eng::Vec3 CharacterState_CLIMB::SetupClimbablePoints(ClimbableElement* element) {
    _climbableElement = element;
    Character* c = character();
    if (!element || !c) return c ? c->GetPosition() : eng::Vec3{};
    const eng::Vec3 at = c->GetPosition();
    RayCastManager* rays = LevelManager::exists() ? LevelManager::instance()->rayCastManager() : nullptr;
    eng::Vec3 f = element->GetNearestFloorPoint(at);
    f.y = at.y;
    const eng::Vec3 g = (rays ? rays->GetGroundPointFromPosition(f) : f) + eng::Vec3::up();
    const eng::Vec3 m = Utils::GetNavMeshPoint(g, 10.0f);
    _climbFloorPoint = {m.x, at.y, m.z};
    const eng::Vec3 r = element->GetNearestRoofPoint(at) + element->roofNavMeshRayCastOffset;
    _climbRoofPoint = Utils::GetNavMeshPoint(r, 10.0f);
    return r;
}

// A null element drops the procedure, and the next Update goes back to idle.
void CharacterState_CLIMB::SetClimbable(ClimbableElement* element) {
    Character* c = character();
    if (!element || !c) {
        _climb.reset();
        return;
    }
    const eng::Vec3 r = SetupClimbablePoints(element);
    if (element->bidirectional) element->SetDirection(element->transform()->position().x < c->GetPosition().x);
    // With the probe at 5.5 and the floor point at 0 the height is 5.5: the element is hung from,
    // and the 1.5 above HANGING_HEIGHT is passed on. A height of exactly 4 still goes to the lower
    // procedures.
    const float h = r.y - _climbFloorPoint.y;
    if (h > HANGING_HEIGHT) {
        _climb = std::make_unique<ClimbTypeH>(element->SideVector().x, h - HANGING_HEIGHT);
    } else if (element->canClimbup) {
        _climb = std::make_unique<ClimbTypeL>();
    } else {
        // The roof point is sought again at floor height, so this hop goes across and not up.
        eng::Vec3 roof = element->GetNearestRoofPoint(c->GetPosition());
        roof.y = _climbFloorPoint.y;
        _climbRoofPoint = Utils::GetNavMeshPoint(roof, 10.0f);
        _climb = std::make_unique<ClimbTypeOlioCuore>();
    }
    // The block under the element stays put while somebody climbs onto it.
    if (DraggableItem* block = element->linkedDraggableItem.Get()) block->canMove = false;
    // ClimbTypeH compares the element's height with this after the jump to see whether it has
    // risen out of reach.
    _originalClimbambleY = element->transform()->position().y;
    // The procedure has no parent before this call, and its `character()` would give null.
    _climb->Begin(this);
}

void CharacterState_CLIMB::Begin() {
    CharacterState::Begin();
    if (Character* c = character())
        if (CharacterDrawer* d = c->drawer.Get()) d->ToggleShadow(false);
}

void CharacterState_CLIMB::Update() {
    CharacterState::Update();
    if (_climb) {
        _climb->Update();
    } else {
        // Entered without an element: nothing to climb.
        ChangeState<CharacterState_IDLE>();
    }
}

void CharacterState_CLIMB::End() {
    Character* c = character();
    if (c) c->ToggleNavMeshAgent(true);
    if (_climb) _climb->End();
    CharacterState::End();
    if (c)
        if (CharacterDrawer* d = c->drawer.Get()) d->ToggleShadow(true);
    if (ClimbableElement* e = _climbableElement.Get())
        if (DraggableItem* block = e->linkedDraggableItem.Get()) block->canMove = true;
}

// Hanging on with both hands: a blow barely hurts and never knocks the climber off.
float CharacterState_CLIMB::FilterAttackDamage(CharacterAttack*, float damage) {
    // Asked again for each blow. A hit of 20 costs 2.
    DontAutoChangeToHittedStateOnHits();
    return damage * 0.1f;
}

static const auto kReg = eng::Register<CharacterState_CLIMB, CharacterState>("CharacterState_CLIMB");

}  // namespace zot
