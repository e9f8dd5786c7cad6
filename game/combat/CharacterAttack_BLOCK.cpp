/*
 * Runs a hold on one opposing character. Begin prepares the holder, and Exec looks for a victim if
 * none was handed over, puts it in the blocked state and then watches that state to learn when it
 * has broken free. EndBlock sends the holder back to idle, and End drops the target and resets
 * what Begin applied to the drawer and the targeting. The shared _target tells Exec whether to
 * search or to watch.
 */
#include "game/combat/CharacterAttack_BLOCK.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

std::string NameOf(Character* c) { return c ? c->gameObject()->name() : std::string("none"); }

void SetDrawerOffset(Character* c, const eng::Vec3& offset) {
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->transform()->SetLocalPosition(offset);
}

}  // namespace

void CharacterAttack_BLOCK::SetTarget(Character* target) {
    // A trace of the hold taking someone, not a fault: normal play logs it at info level.
    eng::Log::Info(std::string(84, '*') + " BLOCK " + NameOf(character()) + "---->" + NameOf(target));
    _target = target;
}

void CharacterAttack_BLOCK::Begin(bool dontAddCharge) {
    // The holder shrugs off blockable hits from the first frame.
    blockOnAttackedAfterTime = -1.0f;
    stopOnHit = false;
    CharacterAttack::Begin(dontAddCharge);
    Character* c = character();
    // The offset lasts as long as the hold; End sets it back to zero.
    SetDrawerOffset(c, drawerOffset);
    if (avoidMeOnBlocking && c && c->stats) c->stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_AVOID;
}

bool CharacterAttack_BLOCK::CanSeize(Character* candidate) const {
    if (!candidate) return false;
    // The state may be null. Each dynamic_cast then yields null too, so a candidate without a
    // state passes these tests.
    CharacterState* s = candidate->currentState();
    if (dynamic_cast<CharacterState_BLOCKED*>(s) || dynamic_cast<CharacterState_INTERACT*>(s) ||
        dynamic_cast<CharacterState_CLIMB*>(s))
        return false;
    if (auto* hit = dynamic_cast<CharacterState_HITTED*>(s); hit && hit->cantBeBlockedWhileHitted) return false;
    // Someone holding a fist of his own is busy with his own hold.
    if (auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(s))
        if (CharacterAttack* a = attacking->currentAttack();
            a && eng::Registry::IsA(*a, "CharacterAttack_BLOCKED_FIST"))
            return false;
    // With this restriction on, a scene without a level manager has nobody to compare against, so
    // everyone is refused.
    if (targetOnlyQuabOrOrvanel) {
        if (!LevelManager::exists()) return false;
        LevelManager* lm = LevelManager::instance();
        if (candidate != lm->quab.Get() && candidate != lm->orvanel.Get()) return false;
    }
    return true;
}

void CharacterAttack_BLOCK::Exec() {
    Character* c = character();
    // A target already set, by SetTarget or an earlier call, skips the search, so the hold never
    // switches victims while it has one.
    if (!_target && autoSelectTarget && c && LevelManager::exists()) {
        // A copy: seizing changes states, and the manager reuses its list on every query.
        const LevelManager::CommanderList near =
            LevelManager::instance()->GetOppositeCharacters(c, AUTO_TARGET_RADIUS, CharacterStats::TAGS::BOSS);
        for (const auto& commander : near) {
            Character* candidate = commander ? commander->character() : nullptr;
            if (!CanSeize(candidate)) continue;
            eng::Log::Info(std::string(64, '}') + " " + NameOf(candidate));
            _target = candidate;
            // The new state is told who holds it. ChangeState can return null, and the victim then
            // has no blockers assigned.
            if (CharacterStateMachine* m = candidate->stateMachine.Get())
                if (auto* held = m->ChangeState<CharacterState_BLOCKED>()) held->SetBlockers({c});
            // One victim is enough; the remaining candidates are left alone.
            break;
        }
    }
    // The state is read again after the seizure. A search that found nobody leaves no target and
    // ends the hold in this same call, as does a victim that is still walking because the change
    // of state did not take.
    Character* t = _target.Get();
    CharacterState* ts = t ? t->currentState() : nullptr;
    if (!t || dynamic_cast<CharacterState_WALK*>(ts) || dynamic_cast<CharacterState_BLOCK*>(ts)) EndBlock();
}

void CharacterAttack_BLOCK::EndBlock() {
    Character* c = character();
    // An ignorable holder is not forced into idle; his hold is ended directly below.
    if (c && !c->IsIgnorable())
        if (CharacterStateMachine* m = c->stateMachine.Get()) m->ChangeState<CharacterState_IDLE>();
    // The idle state's entry may already have ended the hold.
    if (_isRunning) End();
}

void CharacterAttack_BLOCK::End() {
    // Dropping the target lets the next use of this attack search afresh instead of watching the
    // old victim.
    _target = nullptr;
    CharacterAttack::End();
    Character* c = character();
    SetDrawerOffset(c, eng::Vec3{});
    if (avoidMeOnBlocking && c && c->stats) c->stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_ATTACK;
}

using B = CharacterAttack_BLOCK;
// The target is not among the registered fields, since it is set at run time by SetTarget or by
// the search.
static const auto kReg = eng::Register<B, CharacterAttack>("CharacterAttack_BLOCK")
                             .Field("_animationGroup", &B::_animationGroup)
                             .Field("autoSelectTarget", &B::autoSelectTarget)
                             .Field("drawerOffset", &B::drawerOffset)
                             .Field("avoidMeOnBlocking", &B::avoidMeOnBlocking)
                             .Field("targetOnlyQuabOrOrvanel", &B::targetOnlyQuabOrOrvanel);

}  // namespace zot
