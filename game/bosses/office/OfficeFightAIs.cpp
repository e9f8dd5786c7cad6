/*
 * Steers the characters of the office fight by writing into the AIContext they are given: a
 * MOVETO_OBJECT node does the walking, and once it reports reached, the state machine is switched
 * to the state that does the work at that place. The looting delegate and the guards' node meet
 * through the StrongBox: the delegate opens it, and the node acts on a box whose state is OPEN
 * while the boss is near. A stun during looting sets the static canChangeTarget, which is cleared
 * again once another box has been selected.
 */
#include "game/bosses/office/OfficeFightAIs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/ai/AI.h"
#include "game/bosses/office/CharacterState_BOSSLITTLEITALY.h"
#include "game/bosses/office/CharacterState_STANDUP.h"
#include "game/bosses/office/CharacterState_UNDERTABLE.h"
#include "game/bosses/office/ElevatorDoor.h"
#include "game/bosses/office/StrongBox.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Utils.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using Fight = BossFight_BOSS02_CHINATOWN;
using BS = InputState::ButtonState;
const eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

template <class T>
bool InState(const Character* c) {
    return c && dynamic_cast<T*>(c->currentState()) != nullptr;
}

// A null target still yields a node, so the behaviours built with a destination can call Exec
// without testing the pointer first.
std::unique_ptr<MOVETO_OBJECT> Mover(eng::GameObject* target, float maxDist) {
    auto m = std::make_unique<MOVETO_OBJECT>();
    m->maxDist = maxDist;
    m->SetObject(target);
    return m;
}

// Does nothing without a fight, a boss or a drawer of the right kind. Speed 2 goes out when a box
// is chosen; 0 goes out when a hiding walk is set up, when looting starts and when he is stunned.
void BossBlink(Fight* fight, float speed) {
    Character* boss = fight ? fight->boss.Get() : nullptr;
    if (auto* d = boss ? dynamic_cast<CharacterDrawer_ENEMYBASE*>(boss->drawer.Get()) : nullptr)
        d->BorderBlink(kWhite, speed);
}

// Height is dropped before measuring: from (0, 0, 0) to (3, 5, 4) the result is 5.
float FlatDistance(const eng::Vec3& a, const eng::Vec3& b) {
    eng::Vec3 d = a - b;
    d.y = 0.0f;
    return d.Length();
}

// A missing hero counts as far away, so a lone hero does not keep the guards from their post.
bool HeroFartherThan(Character* hero, const eng::Vec3& p, float distance) {
    return !hero || FlatDistance(hero->transform()->position(), p) > distance;
}

}  // namespace

// ---- under the table ----

Fight::MoveUnderTheTable::MoveUnderTheTable(Fight* bossFight, eng::Transform* target)
    : _bossFight(bossFight), _target(target) {
    _moveTo = Mover(target ? target->gameObject() : nullptr, 0.2f);
    BossBlink(bossFight, 0.0f);
}

bool Fight::MoveUnderTheTable::ProcessAI(AIContext& context) {
    context.execAlwaysNodes = false;
    _moveTo->Exec(context);
    context.inputState.run = BS::PRESSING;
    Character* c = context.character();
    if (!c) return true;
    // A character already held in a cutscene state is put under the table at once, without
    // finishing the walk.
    if (_moveTo->reached || InState<CharacterState_CUTSCENE>(c)) {
        // The first child of the target marks the hiding spot; a target without children is the
        // spot itself.
        eng::Transform* spot = _target && _target->childCount() > 0 ? _target->GetChild(0) : _target.Get();
        if (auto* hiding = c->stateMachine ? c->stateMachine->ChangeState<CharacterState_UNDERTABLE>() : nullptr)
            hiding->SetTarget(spot);
    }
    return true;
}

// ---- from box to box ----

Fight::CollectMoneyFromStrongBox::CollectMoneyFromStrongBox(Fight* bossFight, std::vector<StrongBox*> strongBoxes)
    : _bossFight(bossFight) {
    for (StrongBox* b : strongBoxes) _strongBoxes.emplace_back(b);
    SelectStrongBox();
}

void Fight::CollectMoneyFromStrongBox::SelectStrongBox() {
    std::vector<StrongBox*> candidates;
    // The current box is left out, so with three boxes the draw is between the other two.
    for (const auto& b : _strongBoxes)
        if (b && b.Get() != _currentStrongBox.Get()) candidates.push_back(b.Get());
    // One box alone is the only choice there is: he goes back to it rather than standing lost.
    if (candidates.empty() && _currentStrongBox) candidates.push_back(_currentStrongBox.Get());
    if (candidates.empty()) {
        _currentStrongBox = nullptr;
        return;
    }
    // Relies on Int leaving out its upper bound: with two candidates the index is 0 or 1.
    _currentStrongBox = candidates[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(candidates.size())))];
    eng::Transform* point = _currentStrongBox->interactionPoint.Get();
    // A box without an interaction point is approached by its own object.
    _moveTo = Mover(point ? point->gameObject() : _currentStrongBox->gameObject(), 0.1f);
    BossBlink(_bossFight.Get(), 2.0f);
    for (const auto& b : _strongBoxes)
        if (StrongBox* box = b.Get()) box->ToggleBlink(false);
}

bool Fight::CollectMoneyFromStrongBox::ProcessAI(AIContext& context) {
    StrongBox* box = _currentStrongBox.Get();
    if (!box || !_moveTo) return false;
    context.execAlwaysNodes = false;
    _moveTo->Exec(context);
    context.inputState.run = BS::PRESSING;
    Character* c = context.character();
    if (!c) return true;
    if (!_moveTo->reached) {
        // Until he arrives he is put back on the nav mesh, agent and transform together so that
        // the two agree on his place. While he is standing up his position is left alone.
        if (!InState<CharacterState_STANDUP>(c)) {
            const eng::Vec3 p = Utils::GetNavMeshPoint(c->transform()->position(), 10.0f);
            if (eng::NavAgent* agent = c->navMeshAgent()) agent->Warp(p);
            c->transform()->SetPosition(p);
        }
    } else if (!canChangeTarget) {
        box->Open();
        // Being hit or stunned comes before looting, and the third test keeps the taking state
        // from being restarted on later calls while it runs.
        if (!InState<CharacterState_HITTED>(c) && !InState<CharacterState_STUNNED>(c) &&
            !InState<CharacterState_TAKEMONEY_BOSSLITTLEITALY>(c)) {
            if (auto* take = c->stateMachine ? c->stateMachine->ChangeState<CharacterState_TAKEMONEY_BOSSLITTLEITALY>()
                                             : nullptr)
                take->SetStrongBox(box);
            BossBlink(_bossFight.Get(), 0.0f);
            box->ToggleBlink(true);
        }
    }
    // The flag stays set for as long as the stun lasts because of the early return. The first call
    // after it finds the flag set, skips the looting branch and selects another box below.
    if (InState<CharacterState_STUNNED>(c)) {
        canChangeTarget = true;
        BossBlink(_bossFight.Get(), 0.0f);
        box->ToggleBlink(false);
        return true;
    }
    if (canChangeTarget || box->CheckEmpty()) {
        SelectStrongBox();
        canChangeTarget = false;
    }
    return true;
}

// ---- to the elevator ----

Fight::RunAwayToElevator::RunAwayToElevator(Fight* bossFight, ElevatorDoor* target)
    : _bossFight(bossFight), _target(target) {
    eng::Transform* point = target ? target->navMeshPoint.Get() : nullptr;
    _moveTo = Mover(point ? point->gameObject() : nullptr, 0.2f);
}

bool Fight::RunAwayToElevator::ProcessAI(AIContext& context) {
    context.execAlwaysNodes = false;
    _moveTo->Exec(context);
    context.inputState.run = BS::PRESSING;
    Character* c = context.character();
    if (!c || !_moveTo->reached) return true;
    // A hit has to play out first, and the two elevator states are excluded so that a later call
    // does not begin the sequence again.
    if (!InState<CharacterState_HITTED>(c) && !InState<CharacterState_CALL_ELEVATOR>(c) &&
        !InState<CharacterState_EXIT_FROM_ELEVATOR>(c))
        if (auto* call = c->stateMachine ? c->stateMachine->ChangeState<CharacterState_CALL_ELEVATOR>() : nullptr)
            call->SetElevator(_target.Get());
    return true;
}

// ---- the guards ----

Fight::PatrolStrongBoxes::PatrolStrongBoxes(Fight* bossFight, StrongBox* target)
    : _bossFight(bossFight), _target(target) {
    eng::Transform* point = target ? target->interactionPoint.Get() : nullptr;
    _moveTo = Mover(point ? point->gameObject() : (target ? target->gameObject() : nullptr), 2.0f);
}

void Fight::PatrolStrongBoxes::Do() {
    StrongBox* box = _target.Get();
    Fight* fight = _bossFight.Get();
    Character* boss = fight ? fight->boss.Get() : nullptr;
    AIContext* ctx = context();
    // Leaving early keeps _result untouched; it is set to true here just when the box is open, the
    // boss is within 6 units of it and both heroes are more than 4 units away.
    if (!box || box->state != StrongBox::STATE::OPEN || !boss || !ctx || !_moveTo) return;
    const eng::Vec3 at = box->transform()->position();
    if (FlatDistance(boss->transform()->position(), at) >= 6.0f) return;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (!lm || !HeroFartherThan(lm->quab.Get(), at, 4.0f) || !HeroFartherThan(lm->orvanel.Get(), at, 4.0f)) return;
    // The timer starts at zero, so the guard sets off on the first frame that passes the tests.
    // Arrival sets it to WATCH_TIME, and while it is above zero the movement is zeroed and he
    // stands.
    _reachedTime -= eng::Time::Delta();
    if (_reachedTime <= 0.0f) {
        _moveTo->Exec(*ctx);
    } else {
        ctx->inputState.moveVector = {0.0f, 0.0f, 0.0f};
    }
    ctx->inputState.run = BS::PRESSING;
    if (_moveTo->reached) _reachedTime = WATCH_TIME;
    _result = true;
}

}  // namespace zot
