// Approach and facing nodes: walk to the booked slot, toward or away from its owner, look at it, wait
// on it, push by a fixed vector, and smooth the move vector.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "game/ai/NodeParams.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/ai/nodes/Nodes.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using namespace nodeutil;

namespace {

// With no Game running the frame time is zero, so the timers below stand still.
float GameDelta() { return Game::exists() ? Game::deltaTime() : 0.0f; }

bool Usable(Character* o) { return o && o->isActiveAndEnabled(); }

}  // namespace

void MOVETO_BOOKED_SLOT::Initialize() {
    _time = eng::Random::Float(0.0f, 360.0f);
    _timeSpeed = eng::Random::Float(1.0f, 3.0f);
}

// Walks one path leg at a time toward the booked slot while facing its owner. The path is asked
// for again on each run, and an incomplete one ends the run before the pad is written.
void MOVETO_BOOKED_SLOT::Do() {
    Character* c = character();
    CharacterSlot* slot = BookedSlot(c);
    Character* o = OwnerOf(slot);
    InputState* pad = Pad(*this);
    if (!slot || !o || !pad) return;
    const eng::Vec3 O = o->transform()->position();
    const eng::Vec3 C = c->transform()->position();
    const float side = C.z - O.z >= 0.0f ? 1.0f : -1.0f;
    const eng::Vec3 S = slot->GetPosition();
    bool complete = false;
    eng::Vec3 corner = Utils::GetFirstPathNode(complete, C, S);
    if (!complete) return;
    eng::Vec3 offset = C - corner;
    Utils::JumpOffMeshLinks(Utils::GetLastPath(), c, corner, offset);
    pad->lookVector = (O - C).Normalized();
    // True on the last leg, when the corner is the slot itself (within 0.00001 units); earlier
    // corners must stay where the path put them.
    if ((corner - S).SqrLength() < 1e-10f) {
        const float a = std::abs(C.x - O.x);
        // a and b are the sideways distances from the owner to the character and to the slot. With
        // the owner at x 0, the slot at x 2 and the character at x 0.5, the end point moves 1.5 in
        // z toward the character's side.
        const float b = std::abs(S.x - O.x);
        // Close in from the character's own side instead of walking into the owner.
        if (a < b) corner.z += (b - a) * side;
        // Beyond twice the slot's sideways distance the end point weaves by up to a in z and a
        // fifth of that in x, so the sway shrinks as the character closes in.
        if (a > 2.0f * b && makeRandomMovements) {
            corner.z += std::cos(_time) * std::sin(_time * _timeSpeed) * a;
            corner.x += std::sin(_time) * std::cos(_time) * 0.2f * a;
            _time += GameDelta() * _timeSpeed;
            // The pause covers the third of the cycle where the cosine exceeds 0.5. The phase has
            // to advance before this return, or the pause could not end by itself. The look vector
            // is already set, so the character keeps facing the owner.
            if (makeRandomPauses && std::cos(_time) > 0.5f) return;
        }
    }
    Utils::SetCharacterMovementEndPoint(c, corner);
    const float d = offset.Length();
    // Running needs half a second beyond runDistance: runTime counts down and the button is
    // pressed once it is below zero. Coming back within the distance refills it, so a brief gap
    // does not set off a run.
    if (d > runDistance) {
        pad->run = runTime < 0.0f ? InputState::ButtonState::PRESSING : InputState::ButtonState::OFF;
        runTime -= GameDelta();
    } else {
        runTime = 0.5f;
    }
    pad->moveVector = offset.Normalized() * -1.0f;
    if (lookAtSlot) pad->lookVector = pad->moveVector;
}

// Links the child nodes once. The near and far searches have their own booking check, but both
// lead to the same ignorable check, whose no starts the walk.
void SEARCH_BOOK_AND_MOVE_TO_SLOT::Begin() {
    if (_initialized) return;
    _initialized = true;
    searchSlot.next = &haveIBookedSlot;
    searchFarSlot.next = &haveIBookedFarSlot;
    haveIBookedSlot.yes = &isBookedSlotIgnorable;
    haveIBookedFarSlot.yes = &isBookedSlotIgnorable;
    isBookedSlotIgnorable.no = &moveToBookedSlot;
    // No ordinary distance exceeds the largest float, so the run branch is not taken. onlyWalk is
    // read on this first pass; later changes to it have no effect.
    if (onlyWalk) moveToBookedSlot.runDistance = std::numeric_limits<float>::max();
}

void SEARCH_BOOK_AND_MOVE_TO_SLOT::AfterChain() {
    if (!context()) return;
    if (farSlot) searchFarSlot.Exec(*context());
    else searchSlot.Exec(*context());
}

void MOVETO_BOOKED_SLOT_CHARACTER::Do() {
    Character* c = character();
    Character* o = OwnerOf(BookedSlot(c));
    InputState* pad = Pad(*this);
    if (!o || !pad) return;
    const eng::Vec3 C = c->transform()->position();
    const eng::Vec3 O = o->transform()->position();
    bool complete = false;
    const eng::Vec3 corner = Utils::GetFirstPathNode(complete, C, O);
    if (!complete) return;
    pad->moveVector = (corner - C).Normalized();
    pad->lookVector = (O - C).Normalized();
}

void MOVEAWAY_FROM_BOOKED_SLOT_CHARACTER::Do() {
    Character* c = character();
    Character* o = OwnerOf(BookedSlot(c));
    InputState* pad = Pad(*this);
    if (!o || !pad || !Usable(o)) return;
    const eng::Vec3 C = c->transform()->position();
    const eng::Vec3 O = o->transform()->position();
    bool complete = false;
    const eng::Vec3 corner = Utils::GetFirstPathNode(complete, C, O);
    if (!complete) return;
    // Backs away: the move is the reverse of the first step toward the owner, while the look
    // vector still faces him.
    pad->moveVector = (C - corner).Normalized();
    pad->lookVector = (O - C).Normalized();
}

void RUNAWAY_FROM_BOOKED_SLOT_CHARACTER::Do() {
    Character* c = character();
    CharacterSlot* slot = BookedSlot(c);
    Character* o = OwnerOf(slot);
    InputState* pad = Pad(*this);
    // Yes means the flight is over. It is set first so that a missing slot, owner or pad ends the
    // flight at once.
    _result = true;
    if (!slot || !o || !Usable(o) || !pad) return;
    _result = false;
    const eng::Vec3 C = c->transform()->position();
    const eng::Vec3 O = o->transform()->position();
    const eng::Vec3 v{C.x - O.x, 0.0f, C.z - O.z};
    const float a = v.Length();
    pad->moveVector = v.Normalized();
    pad->lookVector = v.Normalized();
    pad->run = a > 1.0f ? InputState::ButtonState::PRESSING : InputState::ButtonState::OFF;
    _exitTime += GameDelta();
    // Time ends the flight as well as distance, so a cornered character is not held here. With
    // runs of 0.25 seconds the fourth brings the timer to 1.0, which does not exceed the limit,
    // and the fifth to 1.25, which does.
    if (a > distance || _exitTime > 1.0f) {
        _exitTime = 0.0f;
        _result = true;
    }
}

void LOOKAT_BOOKED_SLOT::Do() {
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad) return;
    eng::Vec3 at;
    if (Character* o = OwnerOf(BookedSlot(c))) {
        at = o->transform()->position();
    } else {
        LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
        Character* q = lm ? lm->quab.Get() : nullptr;
        Character* v = lm ? lm->orvanel.Get() : nullptr;
        if (!q && !v) return;
        // With one of the two present, both points are the same and so is the midpoint. With both,
        // at x 2 and x 6, the look goes to x 4.
        const eng::Vec3 a = (q ? q : v)->transform()->position();
        const eng::Vec3 b = (v ? v : q)->transform()->position();
        at = (a + b) * 0.5f;
    }
    pad->lookVector = Flat(at - c->transform()->position()).Normalized();
    if (CharacterState* s = c->currentState()) s->SyncDirection();
}

void IDLE_ON_SLOT::Do() {
    Character* c = character();
    if (!c || !context()) return;
    Character* o = OwnerOf(BookedSlot(c));
    if (!lockDirection && o && !o->IsIgnorable() && c->canAIforceDirection()) {
        const eng::Vec3 C = c->transform()->position();
        const eng::Vec3 O = o->transform()->position();
        if (C.x != O.x) c->SetDirection((O - C).Normalized());
    }
    context()->idleTime += GameDelta();
}

void MOVE_VECTOR::Do() {
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad) return;
    Character* o = OwnerOf(BookedSlot(c));
    if (o && !o->IsIgnorable()) {
        const eng::Vec3 C = c->transform()->position();
        const eng::Vec3 O = o->transform()->position();
        if (C.x != O.x) c->SetDirection((O - C).Normalized());
    }
    // Adds to the move vector instead of replacing it, so steering written earlier in the same
    // pass is kept.
    pad->moveVector = pad->moveVector + eng::Vec3{moveX, 0.0f, moveZ};
    _time += GameDelta();
    _result = false;
    if (_time > duration) {
        _result = true;
        _time = 0.0f;
    }
}

void FILTER_LERP_MOVEVECTOR::Do() {
    InputState* pad = Pad(*this);
    if (!pad) return;
    // The clamp keeps a long frame from overshooting the new vector. With lerpSpeed 5 and a frame
    // of 0.1 seconds t is 0.5, so a push from 0 to 1 goes out as 0.5, then 0.75.
    const float t = std::clamp(GameDelta() * lerpSpeed, 0.0f, 1.0f);
    pad->moveVector = _lastMoveVector + (pad->moveVector - _lastMoveVector) * t;
    _lastMoveVector = pad->moveVector;
}

namespace {

using ZFC::BoolParam;
using ZFC::FloatParam;

// Parameter indices count separately for each type, so BoolParam(0) and FloatParam(0) are
// different values. Renumbering one ties the field to another value in the node's data.
const auto r1 = eng::Register<MOVETO_BOOKED_SLOT, ZFC::Task>("MOVETO_BOOKED_SLOT")
                    .Field("makeRandomPauses", &MOVETO_BOOKED_SLOT::makeRandomPauses, BoolParam(0))
                    .Field("makeRandomMovements", &MOVETO_BOOKED_SLOT::makeRandomMovements, BoolParam(1))
                    .Field("lookAtSlot", &MOVETO_BOOKED_SLOT::lookAtSlot, BoolParam(2))
                    .Field("runDistance", &MOVETO_BOOKED_SLOT::runDistance, FloatParam(0));
const auto r1b = eng::Register<SEARCH_BOOK_AND_MOVE_TO_SLOT, ZFC::Task>("SEARCH_BOOK_AND_MOVE_TO_SLOT")
                     .Field("farSlot", &SEARCH_BOOK_AND_MOVE_TO_SLOT::farSlot, BoolParam(0))
                     .Field("onlyWalk", &SEARCH_BOOK_AND_MOVE_TO_SLOT::onlyWalk, BoolParam(1));
const auto r2 = eng::Register<MOVETO_BOOKED_SLOT_CHARACTER, ZFC::Task>("MOVETO_BOOKED_SLOT_CHARACTER");
const auto r3 = eng::Register<MOVEAWAY_FROM_BOOKED_SLOT_CHARACTER, ZFC::Task>("MOVEAWAY_FROM_BOOKED_SLOT_CHARACTER");
const auto r4 = eng::Register<RUNAWAY_FROM_BOOKED_SLOT_CHARACTER, ZFC::YesNo>("RUNAWAY_FROM_BOOKED_SLOT_CHARACTER")
                    .Field("distance", &RUNAWAY_FROM_BOOKED_SLOT_CHARACTER::distance, FloatParam(0));
const auto r5 = eng::Register<LOOKAT_BOOKED_SLOT, ZFC::Task>("LOOKAT_BOOKED_SLOT");
const auto r6 = eng::Register<IDLE_ON_SLOT, ZFC::Task>("IDLE_ON_SLOT")
                    .Field("lockDirection", &IDLE_ON_SLOT::lockDirection, BoolParam(0));
const auto r7 = eng::Register<MOVE_VECTOR, ZFC::YesNo>("MOVE_VECTOR")
                    .Field("moveX", &MOVE_VECTOR::moveX, FloatParam(0))
                    .Field("moveZ", &MOVE_VECTOR::moveZ, FloatParam(1))
                    .Field("duration", &MOVE_VECTOR::duration, FloatParam(2));
const auto r8 = eng::Register<FILTER_LERP_MOVEVECTOR, ZFC::Task>("FILTER_LERP_MOVEVECTOR")
                    .Field("lerpSpeed", &FILTER_LERP_MOVEVECTOR::lerpSpeed, FloatParam(0));

}  // namespace

}  // namespace zot
