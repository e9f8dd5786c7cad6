/*
 * Runs the boxer's guard as intro, loop and outro, with a counter-jab from the loop. Begin hands
 * the work to arm0, whose Update moves through the stages. The jab gets BackToGuard as its
 * backState, and nextSkipIntro tells the next ArmBlock::Begin to resume in the loop. While he
 * guards, other AIs see him as someone to run away from; End makes him a target again.
 */
#include "game/enemies/boxer/states/CharacterState_BLOCK_BOXER.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/enemies/boxer/CharacterStats_BOXER.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

constexpr auto BLOCK = CharacterAnimation::BLOCK;
using TT = CharacterStats::TARGET_TYPE;

void SetTargetType(Character* c, TT t) {
    if (CharacterStats* s = c ? c->stats.Get() : nullptr) s->targetTypeForOtherAIs = t;
}

bool BlockClipPlaying(Character* c) {
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return d && d->IsAnimationPlaying(BLOCK);
}

}  // namespace

const std::function<void(Character*)>& CharacterState_BLOCK_BOXER::BackToGuard() {
    static const std::function<void(Character*)> action = [](Character* c) {
        // The action is stored and run later, when the character may be gone, switched off or
        // ignorable; then nothing happens.
        if (!c || !c->gameObject()->activeInHierarchy() || !c->enabled() || c->IsIgnorable() || !c->stateMachine)
            return;
        // Raised only around the state change, because ArmBlock::Begin reads it during that call.
        // Left set, it would rob the next ordinary guard of its intro.
        nextSkipIntro = true;
        c->stateMachine->ChangeState<CharacterState_BLOCK>();
        nextSkipIntro = false;
    };
    return action;
}

void CharacterState_BLOCK_BOXER::ArmBlock::Begin(CharacterState_BLOCK_BOXER* parentState) {
    BlockType::Begin(parentState);
    _blockTime = 0.0f;
    if (!nextSkipIntro) {
        _state = STATE::INTRO;
        parentState->PlayAnimationByName(BLOCK, "block_intro", 0.0f);
    } else {
        _state = STATE::LOOP;
        parentState->PlayAnimationByName(BLOCK, "block_loop", 0.0f);
        // A resumed guard starts up to half a second in, so the next counter and the end of the
        // guard come sooner and at a varying moment.
        _blockTime = eng::Random::Float(0.0f, 0.5f);
    }
}

bool CharacterState_BLOCK_BOXER::ArmBlock::IsBlocking(CharacterAttack* attack) {
    Character* me = _parentState ? _parentState->character() : nullptr;
    Character* attacker = attack ? attack->character() : nullptr;
    // Without both characters there are no directions to compare, so the hit counts as blocked.
    if (!me || !attacker) return true;
    // Facing each other or at right angles: blocked. Facing the same way is a blow in the back.
    return eng::Vec3::Dot(me->direction().Normalized(), attacker->direction().Normalized()) <= 0.0f;
}

// Needs a parent state and a living LevelManager, both of which Update checks first. With nobody
// in range the loop does not run and he stays in guard.
void CharacterState_BLOCK_BOXER::ArmBlock::Counter() {
    Character* me = _parentState->character();
    CharacterStats_BOXER* stats = CharacterStats_BOXER::Get(me);
    const char* jab = stats && stats->HasChain() ? "Chain_Jab" : "Jab";
    const auto& near = LevelManager::instance()->GetOppositeCharacters(me, COUNTER_RANGE, CharacterStats::TAGS::BOSS);
    // Each opponent in range restarts the counter; the last one's attack state is the one that swings.
    const std::size_t count = near.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!me->attacks || !me->stateMachine) return;
        me->attacks->ForceNextAttackByName(jab);
        me->attacks->SetAttack(jab);
        auto* attack = me->stateMachine->ChangeState<CharacterState_ATTACK0>();
        if (attack) attack->backState = BackToGuard();
    }
}

void CharacterState_BLOCK_BOXER::ArmBlock::Update() {
    CharacterState_BLOCK_BOXER* parent = _parentState;
    Character* me = parent ? parent->character() : nullptr;
    if (!me) return;
    switch (_state) {
        case STATE::INTRO:
            // A missing drawer reads as a finished clip, so intro and outro cannot hang without
            // one.
            if (!BlockClipPlaying(me)) {
                parent->PlayAnimationByName(BLOCK, "block_loop", 0.0f);
                _state = STATE::LOOP;
            }
            break;
        case STATE::LOOP:
            _blockTime += eng::Time::Delta();
            if (_blockTime > COUNTER_FROM && LevelManager::exists()) {
                Counter();
                // The counter has already replaced this state; going on could start the outro clip
                // over the jab.
                if (me->currentState() != parent) return;
            }
            if (_blockTime > GUARD_TIME) {
                parent->PlayAnimationByName(BLOCK, "block_outro", 0.0f);
                _state = STATE::OUTRO;
            }
            break;
        case STATE::OUTRO:
            if (!BlockClipPlaying(me)) {
                // Reset before leaving, and the return skips SyncDirection because this state is
                // no longer the running one.
                _state = STATE::INTRO;
                parent->ChangeState<CharacterState_IDLE>();
                return;
            }
            break;
    }
    parent->SyncDirection();
}

void CharacterState_BLOCK_BOXER::Begin() {
    _currentBlock = &arm0;
    arm0.Begin(this);
    SetTargetType(character(), TT::TO_RUN_AWAY);
}

void CharacterState_BLOCK_BOXER::Update() {
    if (_currentBlock) _currentBlock->Update();
}

void CharacterState_BLOCK_BOXER::End() {
    CharacterState_BLOCK::End();
    SetTargetType(character(), TT::TO_ATTACK);
}

// Three outcomes in order: a hit on the exception list keeps its damage, one the guard does not
// cover goes to the base filter, and the rest are parried for 0. A blow in the back or an
// unblockable attack falls in the second group.
float CharacterState_BLOCK_BOXER::FilterAttackDamage(CharacterAttack* attack, float damage) {
    CharacterStats_BOXER* stats = CharacterStats_BOXER::Get(character());
    if (!stats || stats->FilterAttackOnBlockExceptions(attack, damage)) return damage;
    // IsBlocking answers true for a null attack, so the separate test is what protects the
    // isBlockable read.
    if (!_currentBlock || !_currentBlock->IsBlocking(attack) || !attack || !attack->isBlockable)
        return CharacterState_BLOCK::FilterAttackDamage(attack, damage);
    stats->ParryEffect(attack);
    attack->BlockedBy(character());
    return 0.0f;
}

// Every run starts with the guard's own intro.
static const bool kStatics = (eng::Statics::Register([] { CharacterState_BLOCK_BOXER::nextSkipIntro = false; }), true);

static const auto kReg = eng::Register<CharacterState_BLOCK_BOXER, CharacterState_BLOCK>("CharacterState_BLOCK_BOXER");

}  // namespace zot
