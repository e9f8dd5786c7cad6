/*
 * Drives a character by script in two independent ways, both run from Update: a steady walk along
 * a kept vector, and a walk or run through a list of points. The static starters enter the state,
 * lock state changes and call MoveTo or RunTo, whose shared set-up unlocks them again. UpdateMove
 * then takes one step per update towards the first point and drops it once reached; an empty list
 * leads to EndMove and the callback. Begin switches the drawer off and End switches it back on, so
 * in between clips advance only when UpdateMove steps the drawer by hand.
 */
#include "game/characters/states/CharacterState_CUTSCENE.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

void CharacterState_CUTSCENE::Begin() {
    CharacterState::Begin();
    Character* c = character();
    if (!c) return;
    // The state drives the drawer itself while moving; its own update would fight the script.
    if (CharacterDrawer* d = c->drawer.Get()) {
        d->SetEnabled(false);
        d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    }
    if (CharacterStats* s = c->stats.Get()) s->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_AVOID;
}

void CharacterState_CUTSCENE::End() {
    Character* c = character();
    if (!c) return;
    if (CharacterDrawer* d = c->drawer.Get()) d->SetEnabled(true);
    if (CharacterStats* s = c->stats.Get()) s->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_ATTACK;
}

void CharacterState_CUTSCENE::Update() {
    CharacterState::Update();
    Character* c = character();
    // A zero vector means no steady walk. This part does not look at the point list, so a
    // character given both is moved by both in the same update.
    if (c && _moveVectorToKeep.SqrLength() > 0.0f) {
        CharacterDrawer* d = c->drawer.Get();
        if (d && !d->IsAnimationPlaying(CharacterAnimation::WALK))
            d->PlayAnimation(CharacterAnimation::WALK, 0.0f, 0.0f);
        CharacterStats* s = c->stats.Get();
        // The clamp limits one update to the vector's own length: at speed 3 a frame of 0.02 s
        // gives 0.06 of the vector, while a frame of 0.5 s would give 1.5 and is cut to 1.
        const float step = std::clamp(Game::deltaTime() * (s ? s->walkSpeed : 0.0f), 0.0f, 1.0f);
        const eng::Vec3 before = c->GetPosition();
        const eng::Vec3 target = before + _moveVectorToKeep * step;
        eng::NavAgent* agent = c->navMeshAgent();
        if (agent && agent->enabled()) agent->Warp(target);
        else c->transform()->SetPosition(target);
        // The length is squared, so 1e-10 means he moved less than 0.00001 units: he is being held
        // in place, and stands instead of walking on the spot.
        if ((c->GetPosition() - before).SqrLength() < 1e-10f && d && !d->IsAnimationPlaying(CharacterAnimation::IDLE))
            d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    }
    UpdateMove();
}

void CharacterState_CUTSCENE::MoveTo(const eng::Vec3& target, CUTSCENE_CALLBACK callback, const std::string& animName,
                                     bool useNavMesh) {
    MoveTo(std::vector<eng::Vec3>{target}, std::move(callback), animName, useNavMesh);
}

void CharacterState_CUTSCENE::RunTo(const eng::Vec3& target, CUTSCENE_CALLBACK callback, const std::string& animName,
                                    bool useNavMesh) {
    // The flag only selects the speed in UpdateMove. The clip is still requested as WALK with the
    // given name.
    _run = true;
    MoveTo(target, std::move(callback), animName, useNavMesh);
}

void CharacterState_CUTSCENE::MoveTo(const std::vector<eng::Vec3>& targets, CUTSCENE_CALLBACK callback,
                                     const std::string& animName, bool useNavMesh) {
    PlayAnimationByName(CharacterAnimation::WALK, animName, 0.0f);
    _moveTargets = targets;
    // Set even when the list is empty: the next UpdateMove then ends the move at once and still
    // calls the callback, whereas without the flag it would return early.
    _hasTargets = true;
    _moveEnded = false;
    _endMoveCallback = std::move(callback);
    _useNavMesh = useNavMesh;
    Character* c = character();
    if (!c) return;
    // Scripted walks often go off screen; the drawer must keep animating there.
    if (CharacterDrawer* d = c->drawer.Get()) d->ignoreOptimizations = true;
    // Releases the lock set by StartScriptedMove, so that the end callback can take the character
    // out of this state.
    if (CharacterStateMachine* m = stateMachine()) m->disableChangeState = false;
    if (eng::NavAgent* agent = c->navMeshAgent()) agent->SetEnabled(true);
    eng::Log::Info("***************** " + c->gameObject()->name() + " MOVE TO!");
}

void CharacterState_CUTSCENE::UpdateMove() {
    if (!_hasTargets) return;
    // Points are erased at the end of an update, so the move ends one update after the last point
    // was reached.
    if (_moveTargets.empty()) {
        EndMove();
        return;
    }
    Character* c = character();
    if (!c) return;
    const eng::Vec3 point = _moveTargets.front();
    eng::Vec3 t = point;
    // On the mesh he heads for the first corner of the path to the point, after moving that point
    // onto the mesh. If no path is found, t stays the raw point and he goes straight at it.
    if (_useNavMesh) {
        const eng::Vec3 m = Utils::GetNavMeshPoint(t, 10.0f);
        bool found = false;
        const eng::Vec3 corner = Utils::GetFirstPathNode(found, c->GetPosition(), m);
        if (found) t = corner;
    }
    // Measured before the step, so that he faces the way he was heading even when the step carries
    // him past the target.
    const float dx = t.x - c->GetPosition().x;
    const eng::Vec3 toT = t - c->GetPosition();
    const eng::Vec3 d = toT.Normalized();
    CharacterStats* s = c->stats.Get();
    const float speed = s ? (_run ? s->runSpeedValue() : s->walkSpeedValue()) : 0.0f;
    // Unscaled time: slowing the game's time scale does not slow this walk.
    c->Move(d * (eng::Time::UnscaledDelta() * speed));
    const eng::Vec3 after = t - c->GetPosition();
    _distance = after.Length();
    // Compares the direction to the target before and after the step. With the target 0.05 to the
    // right and a step of 0.08, the direction turns from right to left, so he is put exactly on
    // the target instead of swinging back and forth around it.
    if (Utils::IsMoveOvershooting(d, after.Normalized())) {
        c->transform()->SetPosition(t);
        _distance = 0.0f;
    }
    auto faceAndDraw = [&] {
        c->SetDirection(dx >= 0.0f ? eng::Vec3{1, 0, 0} : eng::Vec3{-1, 0, 0});
        SyncDirection();
        // The drawer is off in this state: one step of its own update keeps the clip running.
        if (CharacterDrawer* dr = c->drawer.Get()) dr->Update();
    };
    if (_useNavMesh) {
        if (eng::NavAgent* agent = c->navMeshAgent()) agent->SetNextPosition(c->GetPosition());
        // Until he is within 0.2 of t, only the facing and the clip are updated. Once there, the
        // list is touched only if t lies at the point: a corner at x 4 on the way to a point at x
        // 9 leaves the list as it is, and the next update asks for the path again.
        if (_distance >= 0.2f) {
            faceAndDraw();
            return;
        }
        // A path corner is not the point itself: only the point is taken off the list.
        if (std::abs(t.x - point.x) <= 0.1f) _moveTargets.erase(_moveTargets.begin());
    } else {
        faceAndDraw();
        // Off the mesh t is the point itself, so the distance alone decides.
        if (_distance < 0.1f) _moveTargets.erase(_moveTargets.begin());
    }
}

void CharacterState_CUTSCENE::EndMove() {
    Character* c = character();
    if (!c) return;
    if (eng::NavAgent* agent = c->navMeshAgent()) agent->SetEnabled(true);
    // Set before the callback, which can therefore already see the move as ended.
    _moveEnded = true;
    if (CharacterDrawer* d = c->drawer.Get()) d->ignoreOptimizations = false;
    // Keep a copy: the callback usually changes the state, which ends this one.
    if (CUTSCENE_CALLBACK cb = _endMoveCallback) cb(c);
}

namespace {

// Returns null if there is no state machine or the change is refused. The starters then skip the
// set-up, so the callback of a refused move is never called and their caller has to check the
// result.
CharacterState_CUTSCENE* StartScriptedMove(Character* character) {
    CharacterStateMachine* m = character ? character->stateMachine.Get() : nullptr;
    if (!m) return nullptr;
    auto* s = m->ChangeState<CharacterState_CUTSCENE>();
    if (!s) {
        eng::Log::Warning("CUTSCENE: " + character->gameObject()->name() + " refused the scripted move");
        return nullptr;
    }
    m->disableChangeState = true;  // the move's set-up clears it again
    return s;
}

}  // namespace

CharacterState_CUTSCENE* CharacterState_CUTSCENE::MoveCharacterTo(Character* character, const eng::Vec3& target,
                                                                  CUTSCENE_CALLBACK callback,
                                                                  const std::string& animName, bool useNavMesh) {
    CharacterState_CUTSCENE* s = StartScriptedMove(character);
    if (s) s->MoveTo(target, std::move(callback), animName, useNavMesh);
    return s;
}

CharacterState_CUTSCENE* CharacterState_CUTSCENE::RunCharacterTo(Character* character, const eng::Vec3& target,
                                                                 CUTSCENE_CALLBACK callback,
                                                                 const std::string& animName, bool useNavMesh) {
    CharacterState_CUTSCENE* s = StartScriptedMove(character);
    if (s) s->RunTo(target, std::move(callback), animName, useNavMesh);
    return s;
}

void CharacterState_CUTSCENE::MoveToCallbackToIdle(Character* character) {
    if (CharacterStateMachine* m = character ? character->stateMachine.Get() : nullptr)
        m->ChangeState<CharacterState_IDLE>();
}

static const auto kReg = eng::Register<CharacterState_CUTSCENE, CharacterState>("CharacterState_CUTSCENE");

}  // namespace zot
