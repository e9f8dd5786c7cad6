/*
 * Runs the widow's kick from the moment her drawer is cut loose to its hit, miss or block. Exec
 * keeps her facing, looks for contact during ATTACK, moves on to HIT or MISS when the clip is
 * over, and lets ShowHint watch both heroes for a block. ShowHint only marks the blocking hero;
 * the next Exec pass turns that mark into BlockedBy, which ends the kick and starts the hero's
 * counter. Begin and End are a pair: the parent link and the AI's right to turn her, taken away in
 * Begin, come back in End.
 */
#include "game/bosses/clone/CharacterAttack_BLACKWIDOW_KICK.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/bosses/clone/CharacterStats_BLACKWIDOW.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using Self = CharacterAttack_BLACKWIDOW_KICK;

// Zero counts as positive, so the result is 1 or -1 and a product of two signs is never 0.
float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

// States in which a hero is busy with something else than facing her kick.
bool BusyForTheBlock(CharacterState* s) {
    // A hero without a state counts as busy and gets no hint.
    if (!s) return true;
    if (dynamic_cast<CharacterState_ATTACK0*>(s) || dynamic_cast<CharacterState_INTERACT*>(s) ||
        dynamic_cast<CharacterState_BLOCKED*>(s))
        return true;
    // Of his blocks only ScrumBlockV2 makes him busy; with another current block he can still be
    // offered this one.
    auto* block = dynamic_cast<CharacterState_BLOCK_QUAB*>(s);
    return block && dynamic_cast<CharacterState_BLOCK_QUAB::ScrumBlockV2*>(block->currentBlock()) != nullptr;
}

}  // namespace

void Self::Begin(bool dontAddCharge) {
    Character* c = character();
    // The side is fixed once here and Exec applies it again on every pass, so she cannot turn
    // round in the middle of a kick.
    _side = c && c->direction().x >= 0.0f ? 1.0f : -1.0f;
    CharacterAttack::Begin(dontAddCharge);
    if (!c) return;
    c->SetCanAIforceDirection(false);
    _startPosition = c->GetPosition();
    // The kick carries her drawer along its own path; it comes back under her when the kick ends.
    if (CharacterDrawer* d = c->drawer.Get()) d->transform()->SetParent(nullptr, true);
    // The same attack object can begin again, and End leaves the block mark as it is. A mark left
    // from the last kick would count as a block in the first Exec pass of this one.
    _wasBlocked = false;
    _goingToBlock = false;
    _goingToBlockCharacter = nullptr;
    if (auto* d = dynamic_cast<CharacterDrawer_ENEMYBASE*>(c->drawer.Get())) {
        d->BorderBlink(eng::Color{1, 1, 1, 1}, 2.0f);
        // The name must stay the same as the one registered for StopBlink at the bottom.
        Invoke("StopBlink", BLINK_TIME);
    }
}

void Self::StopBlink() {
    Character* c = character();
    // The drawer is looked up again because this runs later than Begin, when the character or her
    // drawer may be gone.
    if (auto* d = c ? dynamic_cast<CharacterDrawer_ENEMYBASE*>(c->drawer.Get()) : nullptr)
        d->BorderBlink(eng::Color{1, 1, 1, 1}, 0.0f);
}

void Self::End() {
    CharacterAttack::End();
    Character* c = character();
    if (c) {
        if (CharacterDrawer* d = c->drawer.Get()) {
            d->transform()->SetParent(c->transform(), false);
            // The drawer may have wandered while it had no parent; a zero local position puts it
            // back exactly on her.
            d->transform()->SetLocalPosition({0, 0, 0});
        }
        c->SetCanAIforceDirection(true);
    }
    _wasBlocked = false;
}

void Self::Exec() {
    Character* c = character();
    if (!c) return;
    c->SetDirection(eng::Vec3::right() * _side);
    _time += Game::deltaTime();
    // After a block the phases stand still, while her facing and the clock above go on.
    if (_wasBlocked) return;
    switch (_state) {
        case STATE::ATTACK: {
            PerformAttack(false, nullptr);
            // A hero's own block met the kick in this pass: it has ended, and her roll follows it.
            if (_wasBlocked) return;
            // The mark comes from ShowHint at the end of an earlier pass, so PerformAttack has run
            // once more before the block is honoured. Testing the reference as well covers a hero
            // who has gone in the meantime.
            if (_goingToBlock && _goingToBlockCharacter) {
                BlockedBy(_goingToBlockCharacter.Get());
                PerformMissed(true);
                return;
            }
            if (!IsStateAnimationEnded()) break;
            // A last try once the clip is over with nothing hit or performed. It may itself hit or
            // be blocked, so both flags are looked at again after it.
            if (!_hitted && !_performed) PerformAttack(true, nullptr);
            if (_wasBlocked) return;
            std::string clip;
            if (_hitted) {
                _state = STATE::HIT;
                clip = animationClipName_hit;
            } else {
                PerformMissed(true);
                _state = STATE::MISS;
                clip = animationClipName_miss;
            }
            CharacterDrawer* d = c->drawer.Get();
            // If her drawer is already showing her being hit, that clip is left to play and only
            // the state moves on.
            if (!(d && d->IsAnimationPlaying(CharacterAnimation::HITTED))) PlayAttackAnimation(clip);
            break;
        }
        case STATE::MISS:
        case STATE::HIT:
            if (IsStateAnimationEnded()) End();
            break;
        case STATE::END: break;
    }
    if (LevelManager::exists()) {
        LevelManager* lm = LevelManager::instance();
        ShowHint(lm->quab.Get());
        ShowHint(lm->orvanel.Get());
    }
}

void Self::ShowHint(Character* other) {
    // The window includes its end: at 0.366 the hint is still given, later it is not. The distance
    // below excludes its limit, so a hero 2.9 away qualifies and one at exactly 3 does not.
    if (!isBlockable || _time > BLOCK_WINDOW || !other || other->IsIgnorable() || !IsHuman(other)) return;
    if (BusyForTheBlock(other->currentState())) return;
    Character* c = character();
    // The two must look opposite ways along x: her -1 and his 1 give -1 and pass, while 1 and 1
    // give 1 and stop here.
    if (!c || Sign(other->direction().x) * Sign(c->direction().x) >= 0.0f) return;
    if (eng::Vec3::Distance(other->GetPosition(), c->GetPosition()) >= BLOCK_DISTANCE) return;
    if (CharacterInteractions* i = other->interactions.Get()) {
        i->showHintBlock = true;
        i->showHintBlockOnTarget = c;
    }
    CharacterState* s = other->currentState();
    // Holding the button is enough, it need not be pressed anew. If both heroes hold it in the
    // same pass, the one checked last, orvanel, takes the mark.
    if (s && s->inputState().block == InputState::ButtonState::PRESSING) {
        _goingToBlock = true;
        _goingToBlockCharacter = other;
    }
}

void Self::BlockedBy(Character* other) {
    CharacterAttack::BlockedBy(other);
    End();
    // Set after End, because End clears it. In the other order Exec would take the kick for
    // unblocked and run its phases again.
    _wasBlocked = true;
    Character* c = character();
    if (auto* attackState = c ? dynamic_cast<CharacterState_ATTACK0*>(c->currentState()) : nullptr)
        attackState->backState = [](Character* who) { DoKickRollAttack(who); };
    if (!other) return;
    // Either hero answers with his held fist, which grabs her.
    if (CharacterAttackManager* attacks = other->attacks.Get()) {
        // The counter and its target are set before the hero's state changes below, so both are
        // ready when his attack state begins.
        attacks->SetAttack("BlockFist");
        if (auto* counter = dynamic_cast<CharacterAttack_BLOCKED_FIST*>(attacks->GetByName("BlockFist")))
            counter->_forceNextTarget = c;
    }
    if (other->stateMachine) other->stateMachine->ChangeState<CharacterState_ATTACK0>();
    CharacterInteractions* i = other->interactions.Get();
    if (auto* bunch = i ? dynamic_cast<PickableItem_BALLOON*>(i->GetFirstItemInHands()) : nullptr)
        if (CharacterStats_BLACKWIDOW* s = CharacterStats_BLACKWIDOW::Get(c)) s->AttachBalloon(bunch);
}

void Self::ApplyEndAnimationOffset() { eng::Log::Info("BLACKWIDOW_KICK: no end offset to apply"); }

// Static, because the stored follow-up has only the character to work with. The attack is picked
// before the state change, so the new attack state starts with the roll.
void Self::DoKickRollAttack(Character* character) {
    if (!character) return;
    if (CharacterAttackManager* attacks = character->attacks.Get()) {
        attacks->SetAttack("Kick_blocked");
        attacks->ForceNextAttackByName("Kick_blocked");
    }
    if (character->stateMachine) character->stateMachine->ChangeState<CharacterState_ATTACK0>();
}

static const auto kReg =
    eng::Register<Self, CharacterAttack>("CharacterAttack_BLACKWIDOW_KICK").Method("StopBlink", &Self::StopBlink);

}  // namespace zot
