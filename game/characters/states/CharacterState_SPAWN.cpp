// A spawned character's scripted entrance.
#include "game/characters/states/CharacterState_SPAWN.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

void CharacterState_SPAWN::Begin() {
    CharacterState::Begin();
    Character* c = character();
    if (CharacterStats* s = c ? c->stats.Get() : nullptr)
        s->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_AVOID;
}

// Writes TO_ATTACK outright and does not bring back an earlier value: a character that should keep
// another target type after its entrance needs it set again once this state has ended.
void CharacterState_SPAWN::End() {
    Character* c = character();
    if (CharacterStats* s = c ? c->stats.Get() : nullptr)
        s->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_ATTACK;
}

void CharacterState_SPAWN::Update() {
    CharacterState::Update();
    UpdateSpawn();
}

// A new list replaces whatever is left of the old one. An empty list still counts as given, so the
// end callback runs on the next update. The agent is switched off because UpdateSpawn moves the
// character in straight lines by itself.
void CharacterState_SPAWN::TakeTargets(const std::vector<eng::Transform*>& targets, SPAWN_CALLBACK endMoveCallback) {
    _moveTargets.emplace();
    for (eng::Transform* t : targets) _moveTargets->emplace_back(t);
    if (Character* c = character()) c->ToggleNavMeshAgent(false);
    _endMoveCallback = std::move(endMoveCallback);
}

void CharacterState_SPAWN::MoveTo(const std::vector<eng::Transform*>& targets, SPAWN_CALLBACK endMoveCallback,
                                  const std::string& animName) {
    PlayAnimationByName(CharacterAnimation::WALK, animName, 0.0f);
    TakeTargets(targets, std::move(endMoveCallback));
}

void CharacterState_SPAWN::JumpTo(const std::vector<eng::Transform*>& targets, SPAWN_CALLBACK endMoveCallback,
                                  const std::string& animName) {
    PlayAnimationByName(CharacterAnimation::CUSTOM, animName, 0.0f);
    TakeTargets(targets, std::move(endMoveCallback));
    // UpdateSpawn only ever raises this flag, so a "HIT" left from an earlier clip has to be
    // cleared here before the jump's own one can be told apart.
    triggerHit = false;
    _spawnMoveSpeed = _spawnJumpSpeed;
}

// The callback runs on each update before any movement, whether or not there are points to walk
// to.
void CharacterState_SPAWN::PlaySpawnAnimation(const std::string& animName, SPAWN_CALLBACK updateSpawnCallback) {
    _updateSpawnCallback = std::move(updateSpawnCallback);
    PlayAnimationByName(CharacterAnimation::CUSTOM, animName, 0.0f);
}

void CharacterState_SPAWN::MoveToCallbackToIdle(Character* character) {
    if (CharacterStateMachine* m = character ? character->stateMachine.Get() : nullptr)
        m->ChangeState<CharacterState_IDLE>();
}

void CharacterState_SPAWN::UpdateSpawn() {
    Character* c = character();
    if (!c) return;
    if (_updateSpawnCallback) _updateSpawnCallback(c);
    if (_moveTargets) {
        // A point destroyed under us counts as reached.
        while (!_moveTargets->empty() && _moveTargets->front() == nullptr) _moveTargets->erase(_moveTargets->begin());
        if (_moveTargets->empty()) {
            // Asked again every frame until the callback moves the character on.
            c->ToggleNavMeshAgent(true);
            if (_endMoveCallback) _endMoveCallback(c);
        } else {
            const eng::Vec3 t = _moveTargets->front()->position();
            const eng::Vec3 p = c->GetPosition();
            const float d = (t - p).Length();
            // Standing on the point gives a zero direction instead of a division by zero.
            const eng::Vec3 u = d <= 1e-5f ? eng::Vec3{} : (t - p) * (1.0f / d);
            // Spawn walks keep the engine's unscaled clock: neither the game's faster one nor the
            // game-over slow motion may change how long an entrance takes.
            const eng::Vec3 s = u * (eng::Time::UnscaledDelta() * _spawnMoveSpeed);
            // True when the step would end farther from the point than it began. At 5 units a
            // second and a 0.02 s frame the step is 0.1: from 0.04 away it would end 0.06 beyond,
            // so the character is put on the point. From 0.08 away it ends 0.02 beyond, which is
            // nearer, so it moves and the 0.1 test below accepts it.
            if (d < (p + s - t).Length()) {
                c->transform()->SetPosition(t);
                _distance = 0.0f;
            } else {
                c->Move(s);
                // Only the side matters for facing, and a point straight above or below counts as
                // being to the right.
                _inputState.lookVector = {t.x - p.x >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f};
                _distance = (t - c->GetPosition()).Length();
            }
            SyncDirection();
            // At most one point is used up by arrival in a frame. After the last one the list is
            // empty but still set, which brings the end callback on the following update.
            if (_distance < 0.1f) _moveTargets->erase(_moveTargets->begin());
        }
    }
    if (CharacterDrawer* d = c->drawer.Get())
        if (d->HasEvent("HIT")) triggerHit = true;
}

static const auto kReg = eng::Register<CharacterState_SPAWN, CharacterState>("CharacterState_SPAWN");

}  // namespace zot
