// Walking to a scene object or to the partner hero, keeping away from him, and looking at an object.
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/ai/NodeParams.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/devices/JumpableElement.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"
#include "game/minigames/base/MinigameTrigger.h"

namespace zot {

using namespace nodeutil;
using BS = InputState::ButtonState;

namespace {

float GameDelta() { return Game::exists() ? Game::deltaTime() : 0.0f; }

// to_chars writes no terminator, so the string is cut at r.ptr. The shortest text that reads back
// as the same float fits easily in 32 characters.
std::string Num(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
const char* Flag(bool b) { return b ? "True" : "False"; }

LevelManager* Level() { return LevelManager::exists() ? LevelManager::instance() : nullptr; }

Character* FriendOf(Character* c) {
    LevelManager* lm = Level();
    return lm && c ? lm->GetFriend(c) : nullptr;
}

eng::GameObject* Lookup(const std::string& name) { return name.empty() ? nullptr : eng::World::FindByName(name); }

}  // namespace

// ---- MOVETO_OBJECT ----

void MOVETO_OBJECT::Do() {
    _result = false;
    reached = false;
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad) return;
    // The lookup by name runs while the reference is empty, so an object that appears later is
    // still found, and a found one is not searched for again on each run.
    if (!_objectReference) _objectReference = Lookup(objectName);
    eng::GameObject* target = _objectReference.Get();
    if (!target) return;

    const eng::Vec3 T = target->transform()->position();
    const eng::Vec3 M = Utils::GetNavMeshPoint(T, 10.0f);
    const float currentDist = (c->GetPosition() - M).Length();
    // reached goes by the distance to the mesh point near the target, whereas the answer below
    // goes by the next corner of the path, so the two can differ.
    reached = currentDist < maxDist;

    const eng::Vec3 C = c->transform()->position();
    bool complete = false;
    eng::Vec3 corner = Utils::GetFirstPathNode(complete, C, T);
    lastValidPath = complete;
    // Close to a climbable, with a path of at most two points, the goal becomes the mesh point at
    // the ground below its nearest floor point. The offset is taken afterwards so that it uses the
    // new corner.
    if (climbable && Utils::GetLastPathLen() <= 2) {
        const eng::Vec3 floor = climbable->GetNearestFloorPoint(C);
        LevelManager* lm = Level();
        const eng::Vec3 ground = lm ? lm->rayCastManager()->GetGroundPointFromPosition(floor) : floor;
        corner = Utils::GetNavMeshPoint(ground, 10.0f);
    }
    eng::Vec3 offset = C - corner;
    if (debugLogEnabled)
        eng::Log::Info("currentDist =" + Num(currentDist) + " maxDist=" + Num(maxDist) + " validPath=" +
                       Flag(complete) + "  dist=" + Num(_dist.Length()) + " currentTargetDist=" + Num(offset.Length()));
    if (!complete) {
        // Without a full path nothing is steered; the answer is yes just when the character
        // already stands within 0.0666 units of the corner.
        _result = offset.Length() < 0.0666f;
        return;
    }
    Utils::JumpOffMeshLinks(Utils::GetLastPath(), c, corner, offset);
    pad->lookVector = (offset * -1.0f).Normalized();
    Utils::SetCharacterMovementEndPoint(c, corner);
    // Half a second beyond runDistance has to pass before the run button is pressed; getting
    // closer restarts that wait.
    if (offset.Length() > runDistance) {
        pad->run = runTime < 0.0f ? BS::PRESSING : BS::OFF;
        runTime -= GameDelta();
    } else {
        runTime = 0.5f;
    }
    pad->moveVector = pad->lookVector;

    _dist = c->transform()->position() - corner;
    const float d1 = _dist.Length();
    const bool still = _dist.SqrLength() == 0.0f;
    // d2 is the ground a walking step covers this frame. At speed 2 and 0.02 seconds it is 0.04,
    // so a corner 0.03 away counts as arrived, since the step would carry the character past it.
    // Standing exactly on the corner compares 0 with 0, which also counts.
    const float d2 = still ? 0.0f : GameDelta() * (c->stats ? c->stats->walkSpeedValue() : 0.0f);
    if (debugLogEnabled)
        eng::Log::Info("currentDist =" + Num(currentDist) + " maxDist=" + Num(maxDist) + " validPath=" +
                       Flag(complete) + "  d1=" + Num(d1) + " d2=" + Num(d2) + "  dist=" + Num(_dist.Length()));
    if (d2 >= d1 || d1 < maxDist) {
        _result = true;
        return;
    }
    pad->moveVector = (_dist * -1.0f).Normalized();
    pad->lookVector = pad->moveVector;
}

// A yes has a side effect: the character is placed exactly on the target, height included. It
// relies on the reference that Do has found and does not look the name up itself.
bool MOVETO_OBJECT::IsNextToTarget() {
    eng::GameObject* target = _objectReference.Get();
    Character* c = character();
    if (!target || !c) return false;
    const eng::Vec3 T = target->transform()->position();
    const eng::Vec3 C = c->transform()->position();
    if (Flat(T - C).Length() >= 0.2f) return false;
    c->transform()->SetPosition(T);
    return true;
}

// ---- LOOKAT_OBJECT ----

void LOOKAT_OBJECT::Do() {
    _result = false;
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad) return;
    if (!_objectReference) _objectReference = Lookup(objectName);
    eng::GameObject* target = _objectReference.Get();
    if (!target) return;
    pad->lookVector = Flat(target->transform()->position() - c->transform()->position()).Normalized();
    if (CharacterState* s = c->currentState()) s->SyncDirection();
}

// ---- MOVETO_FRIEND ----

void MOVETO_FRIEND::Do() {
    _result = false;
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad) return;
    LevelManager* lm = Level();
    // A minigame trigger near the character takes precedence over the partner and stays the goal
    // while its object is active. The partner is looked up when no goal is left.
    if (MinigameTrigger* t = lm ? lm->GetMinigameTriggerAround(c) : nullptr) _objectReference = t->gameObject();
    if (_objectReference && !_objectReference->activeSelf()) _objectReference = nullptr;
    if (!_objectReference) {
        _friendCharacter = FriendOf(c);
        if (_friendCharacter) _objectReference = _friendCharacter->gameObject();
    }
    eng::GameObject* target = _objectReference.Get();
    if (!target) return;

    const eng::Vec3 T = target->transform()->position();
    const eng::Vec3 M = Utils::GetNavMeshPoint(T, 10.0f);
    const eng::Vec3 C = c->transform()->position();
    bool complete = false;
    eng::Vec3 corner = Utils::GetFirstPathNode(complete, C, M);
    // A missing full path counts as done, so the nodes waiting on this one are not held up.
    if (!complete) {
        _result = true;
        return;
    }
    eng::Vec3 offset = C - corner;
    Utils::JumpOffMeshLinks(Utils::GetLastPath(), c, corner, offset);
    pad->run = offset.Length() > 8.0f ? BS::PRESSING : BS::OFF;

    // The range field applies when the next corner is the target's own position; in other cases
    // the character stops 0.3 from the mesh point.
    const float stop = (corner - T).SqrLength() < 1e-10f ? range : 0.3f;
    const float d = Flat(M - C).Length();
    if (d < stop) {
        // Puts the end point at the character's own position, so the one from an earlier run does
        // not linger.
        Utils::SetCharacterMovementEndPoint(c, C);
        _result = true;
        return;
    }
    pad->moveVector = (offset * -1.0f).Normalized();
    // With a stop distance of 1, the slow approach covers distances from 1 to 1.4.
    if (d < 1.4f * stop && _friendCharacter) {
        CharacterState* s = _friendCharacter->currentState();
        // A partner standing still is approached slowly, so the two do not bump into each other.
        if (s && s->inputState().moveVector.Length() < 0.5f) {
            pad->moveVector = pad->moveVector * 0.25f;
            pad->run = BS::OFF;
        }
    }
    Utils::SetCharacterMovementEndPoint(c, corner);
    // Short legs leave the look vector alone, which keeps the character from turning about on
    // small steps.
    if (offset.Length() > 1.0f) pad->lookVector = (offset * -1.0f).Normalized();
}

// ---- MOVEAWAY_FROM_FRIEND ----

void MOVEAWAY_FROM_FRIEND::Do() {
    _result = false;
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad) return;
    if (!_objectReference)
        if (Character* f = FriendOf(c)) _objectReference = f->gameObject();
    eng::GameObject* target = _objectReference.Get();
    if (!target) return;
    const eng::Vec3 C = c->transform()->position();
    const eng::Vec3 v = C - target->transform()->position();
    if (v.Length() < _maxDist) {
        // Aims _maxDist beyond the character on the line away from the partner: with him at x 0,
        // the character at x 1 and _maxDist 3, the point is x 4 before it is moved to the mesh.
        const eng::Vec3 escape = Utils::GetNavMeshPoint(C + v.Normalized() * _maxDist, 10.0f);
        bool complete = false;
        const eng::Vec3 corner = Utils::GetFirstPathNode(complete, C, escape);
        if (complete && (corner - C).Length() >= 0.3f) {
            pad->moveVector = (corner - C).Normalized();
            // Keeps the present facing, so the character backs off without turning round.
            pad->lookVector = c->direction();
            Utils::SetCharacterMovementEndPoint(c, corner);
        }
    }
    // Yes once there is a partner, whether or not a step was made; no is left for a missing
    // character, pad or partner.
    _result = true;
}

namespace {

using ZFC::FloatParam;
using ZFC::StringParam;

const auto m1 = eng::Register<MOVETO_OBJECT, ZFC::YesNo>("MOVETO_OBJECT")
                    .Field("objectName", &MOVETO_OBJECT::objectName, StringParam(0))
                    .Field("runDistance", &MOVETO_OBJECT::runDistance, FloatParam(0));
const auto m2 = eng::Register<LOOKAT_OBJECT, ZFC::YesNo>("LOOKAT_OBJECT")
                    .Field("objectName", &LOOKAT_OBJECT::objectName, StringParam(0));
const auto m3 = eng::Register<MOVETO_FRIEND, ZFC::YesNo>("MOVETO_FRIEND")
                    .Field("objectName", &MOVETO_FRIEND::objectName, StringParam(0));
const auto m4 = eng::Register<MOVEAWAY_FROM_FRIEND, ZFC::YesNo>("MOVEAWAY_FROM_FRIEND");

}  // namespace

}  // namespace zot
