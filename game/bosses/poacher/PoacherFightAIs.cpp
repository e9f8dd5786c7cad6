// The poacher fight's exec-always nodes and scripts: they run after a character's own flowchart each frame
// and overwrite what it put on the virtual pad.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/ai/AI.h"
#include "game/bosses/poacher/BossFight_BOSS01_POACHER.h"
#include "game/bosses/poacher/Bulldozer.h"
#include "game/bosses/poacher/CharacterState_CAGED_LION.h"
#include "game/bosses/poacher/PickableItem_Steak.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterSlot.h"
#include "game/core/Utils.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/levels/runtime/BreakablesManager.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
using Self = BossFight_BOSS01_POACHER;

// Zero for a vector this short: a flight or a step with no direction at all.
eng::Vec3 UnitOrZero(const eng::Vec3& v) { return v.Length() <= 0.00001f ? eng::Vec3{} : v.Normalized(); }

// Null both for a missing character and for one with no booked slot, so callers test the owner
// before comparing it: an empty enemy reference would otherwise match.
Character* SlotOwner(Character* c) {
    CharacterSlot* s = c ? c->GetBookedSlot() : nullptr;
    return s ? s->owner() : nullptr;
}

}  // namespace

// Steers straight away from an uncaged lion by overwriting the pad. The result is true whenever
// there is a free lion to judge by, even when the pad is left as it was.
void Self::MOVEAWAY_FROM_LION::Do() {
    _result = false;
    Self* f = Self::instance.Get();
    Character* lion = f ? f->lion.Get() : nullptr;
    Character* me = character();
    AIContext* ctx = context();
    if (!lion || !lion->commander || !me || !ctx) return;
    if (dynamic_cast<CharacterState_CAGED_LION*>(lion->currentState())) return;
    if (!_lionObject) _lionObject = lion->gameObject();
    eng::GameObject* from = _lionObject.Get();
    if (!from) return;
    const eng::Vec3 mine = me->GetPosition();
    const eng::Vec3 d = mine - from->transform()->position();
    const float dist = d.Length();
    // Distance alone does not end a flight: while _runTime is left, the character keeps going
    // although the lion is already out of range.
    if (dist >= _maxDist && _runTime <= 0.0f) {
        _result = true;
        return;
    }
    // The goal lies _maxDist beyond the character on the line from the lion, moved onto the nav
    // mesh. Standing exactly on the lion gives no direction, so the goal is then the character's
    // own place.
    const eng::Vec3 flight = Utils::GetNavMeshPoint(mine + UnitOrZero(d) * _maxDist, 10.0f);
    bool found = false;
    const eng::Vec3 node = Utils::GetFirstPathNode(found, mine, flight);
    // With no path and a first node a unit or more off, the flight is dropped at once and the
    // flowchart's own movement stands.
    if (!found && (node - mine).Length() >= 1.0f) {
        _runTime = 0.0f;
        _result = true;
        return;
    }
    const eng::Vec3 dir = UnitOrZero(node - mine);
    ctx->inputState.moveVector = dir;
    ctx->inputState.lookVector = dir;
    Utils::SetCharacterMovementEndPoint(me, node);
    // Within range the timer is refilled to 2 s every frame, so the character runs. Once out of
    // range it counts down: about 0.5 s more at a run, until 1.5 is left, then about 1.5 s without
    // run being pressed here.
    if (dist < _maxDist) {
        _runTime = 2.0f;
    } else if (_runTime <= 0.0f) {
        _result = true;
        return;
    }
    if (_runTime > 1.5f) ctx->inputState.run = BS::PRESSING;
    _runTime -= eng::Time::Delta();
    _result = true;
}

bool Self::THROW_STEAK_IF_IN_HAND::HaveISteakInHand(PickableItem* item) {
    return dynamic_cast<PickableItem_Steak*>(item) != nullptr;
}

// Looks in both hands and presses grab for the first steak found. An empty hand fails the cast and
// counts as no steak.
void Self::THROW_STEAK_IF_IN_HAND::Do() {
    _result = false;
    Character* me = character();
    AIContext* ctx = context();
    CharacterInteractions* hands = me ? me->interactions.Get() : nullptr;
    if (!hands || !ctx) return;
    for (int h = 0; h < 2; ++h)
        if (HaveISteakInHand(dynamic_cast<PickableItem*>(hands->GetItemInHand(h)))) {
            ctx->inputState.grab = BS::DOWN;
            _result = true;
            return;
        }
}

void Self::MOVE_ON_RING_TARGETS::Do() {
    // Cleared on every call, so a skip asked for below lasts one frame unless it is asked for
    // again.
    dontExecNextNode = false;
    _result = false;
    Self* f = Self::instance.Get();
    Character* me = character();
    AIContext* ctx = context();
    if (!f || !me || !ctx) return;
    if (_targetChangeTime <= 0.0f && !f->playerCPUTargets.empty()) {
        // The upper end of the draw is exclusive, so the list's size is a valid bound. The same
        // target may come up twice running.
        const int i = eng::Random::Int(0, static_cast<int>(f->playerCPUTargets.size()));
        _target = f->playerCPUTargets[static_cast<std::size_t>(i)];
        _moveTo.SetObject(_target ? _target->gameObject() : nullptr);
        _targetChangeTime = 3.0f;
    }
    _targetChangeTime -= eng::Time::Delta();
    InputState& pad = ctx->inputState;
    // Saved before the mover runs, because the mover writes its own direction to the same pad. A
    // wish of (1,0,0) and a mover's (0,0,1) sum to (2,0,1), about (0.89,0,0.45) once normalized.
    const eng::Vec3 m0 = pad.moveVector;
    _moveTo.Exec(*ctx);
    if (_moveTo.reached) pad.block = BS::OFF;
    // The flowchart's own wish counts twice: the partner keeps fighting while it drifts round the ring.
    pad.moveVector = UnitOrZero(m0 * 2.0f + pad.moveVector);
    pad.lookVector = pad.moveVector;
    pad.AntiDirectionFlickering(*me);
    if (eng::Transform* t = _target.Get()) Utils::SetCharacterMovementEndPoint(me, t->position());
    Character* owner = SlotOwner(me);
    if (owner && owner == f->enemyCaddoro.Get()) {
        pad.attack0 = pad.attack1 = BS::OFF;
        // A cycle of about 4 s that advances only while this enemy owns the slot: from 0 to 2 the
        // block wish is left alone, then the clock jumps to -2, and until it is back at 0 blocking
        // is off and the next node is skipped. Attacks stay off throughout.
        _caddoroBlockTime += eng::Time::Delta();
        if (_caddoroBlockTime > 2.0f) {
            _caddoroBlockTime = -2.0f;
            pad.block = BS::OFF;
            dontExecNextNode = true;
        } else if (_caddoroBlockTime < 0.0f) {
            pad.block = BS::OFF;
            dontExecNextNode = true;
        }
    }
    if (owner && owner == f->enemyBoss.Get()) pad.attack0 = pad.attack1 = pad.block = BS::OFF;
    _result = true;
}

// The bulldozer's run-away target is looked up once, here. If either is missing, Do can still
// follow the partner but breaks nothing.
void Self::BREAK_BREAKABLES_AHEAD::Begin() {
    ZFC::YesNo::Begin();
    Self* f = Self::instance.Get();
    Bulldozer* b = f ? f->bulldozer.Get() : nullptr;
    eng::Transform* t = b ? b->aiRunAwayTarget.Get() : nullptr;
    _target = t ? t->gameObject() : nullptr;
    _moveTo.SetObject(_target.Get());
    _moveTo.runDistance = 5.0f;
}

void Self::BREAK_BREAKABLES_AHEAD::Do() {
    _result = false;
    Character* me = character();
    AIContext* ctx = context();
    if (!me || !ctx) return;
    Character* partner = LevelManager::exists() ? LevelManager::instance()->GetFriend(me) : nullptr;
    if (!_moveToFriend) {
        _moveToFriend = std::make_unique<MOVETO_OBJECT>();
        if (partner) _moveToFriend->SetObject(partner->gameObject());
    }
    const eng::Vec3 mine = me->GetPosition();
    if (partner) {
        const eng::Vec3 p = partner->GetPosition();
        // Only a partner ahead counts: at x 10, one at 13.5 is followed and one at 5 is not. With
        // a valid path to him, breaking waits for a later frame.
        if (p.x - mine.x > 3.0f || p.z > mine.z + 1.0f) {
            _moveToFriend->Exec(*ctx);
            if (_moveToFriend->lastValidPath) return;
        }
    }
    eng::GameObject* target = _target.Get();
    if (!target) return;
    const eng::Vec3 tp = target->transform()->position();
    if (tp.x > mine.x) _moveTo.Exec(*ctx);
    // The ray for breakables is cast only once the target is reached or less than 3 units away.
    if (!_moveTo.reached && (tp - mine).Length() >= 3.0f) return;
    BreakablesManager* bm = LevelManager::exists() ? LevelManager::instance()->breakablesManager() : nullptr;
    BreakableItem* ahead = bm ? bm->GetBreakableItemFromRayCast(mine, {1.0f, 0.0f, 0.0f}) : nullptr;
    if (!ahead) return;
    // The manager was found through LevelManager, so its instance is known to exist here.
    if (ahead->onlyQuab && me != LevelManager::instance()->quab.Get()) return;
    ctx->inputState.attack0 = BS::DOWN;
    _result = true;
}

Self::RunAway::RunAway(Self* fight, float delay) : _bossFight(fight), _delay(delay) {
    _moveTo.maxDist = 0.2f;
    if (fight && !fight->henchmenSpawnPoints.empty())
        if (eng::Transform* t = fight->henchmenSpawnPoints.front().Get()) _moveTo.SetObject(t->gameObject());
}

bool Self::RunAway::ProcessAI(AIContext& context) {
    // Cleared even during the delay, so the exec-always nodes cannot overwrite the pad meanwhile.
    context.execAlwaysNodes = false;
    _time += eng::Time::Delta();
    if (_time < _delay) return false;
    _moveTo.Exec(context);
    // Pressed after the mover has run, so it overrides whatever the mover chose for running.
    context.inputState.run = BS::PRESSING;
    return true;
}

// The mover is built on the first call from the target held then; a later change of target is not
// followed. At the cage the character is turned to +x, both on the pad and directly, while attack
// is pressed.
bool AIScriptDelegate_OpenCage::ProcessAI(AIContext& context) {
    if (!_moveTo) {
        _moveTo = std::make_unique<MOVETO_OBJECT>();
        _moveTo->SetObject(target.Get());
    }
    _moveTo->Exec(context);
    if (_moveTo->reached) {
        context.inputState.attack0 = BS::DOWN;
        context.inputState.lookVector = {1.0f, 0.0f, 0.0f};
        if (Character* c = context.character()) c->SetDirection({1.0f, 0.0f, 0.0f});
    }
    return false;
}

static const auto kRegOpenCage = eng::Register<AIScriptDelegate_OpenCage, AIScriptDelegate>("AIScriptDelegate_OpenCage")
                                     .Field("target", &AIScriptDelegate_OpenCage::target);

}  // namespace zot
