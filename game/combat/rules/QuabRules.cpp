/*
 * Turns situations around the heavy hero into moves. Each constructor builds a list of conditions
 * that pick the hero and mostly his enemies under aliases, and Begin then looks at live state such
 * as buttons, current attack and the enemies' condition before it starts an attack or changes a
 * state. Every Begin reaches End in the same call, whether or not a move was started, so the move
 * itself lives on in the character's state and not in the rule. The attack rules hold back while a
 * scrum runs. Static targets and the scrum cooldown are shared by all instances and reset through
 * eng::Statics.
 */
#include "game/combat/rules/QuabRules.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/rules/RuleHelpers.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/GameStats.h"
#include "game/heroes/quab/CharacterState_BLOCK_QUAB.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
using TAGS = CharacterStats::TAGS;
using namespace ruleutil;

bool ScrumRunning() { return CharacterState_BLOCK_QUAB::ScrumBlockV2::isRunning; }

// Null unless the character is in its attack state, so callers must be ready for no attack even
// when the character exists.
CharacterAttack* CurrentAttack(Character* c) {
    auto* s = c ? dynamic_cast<CharacterState_ATTACK0*>(c->currentState()) : nullptr;
    return s ? s->currentAttack() : nullptr;
}

bool Blocking(Character* c) { return c && c->stats && c->stats->IsBlocking(); }
bool Boss(Character* c) { return c && c->stats && c->stats->HasTag(TAGS::BOSS); }

// The selection's flags reject: a target the rule accepts is one the selection does not check for.
std::unique_ptr<SelectTwoCharacterOnAttackAreas> TwoAreas(const char* attack, bool force, bool acceptHitted,
                                                          bool acceptBlocking) {
    // The last two arguments are inverted on the way in. The bang passes acceptHitted false and
    // acceptBlocking true, so its selection rejects reeling enemies and lets blocking ones
    // through; the double hammer passes the opposite pair.
    auto s = std::make_unique<SelectTwoCharacterOnAttackAreas>(QuabRule::QUAB_ALIAS, attack, std::vector<int>{0, 1},
                                                               force, true, !acceptHitted, !acceptBlocking);
    s->As({"EnemyA", "EnemyB"});
    return s;
}

std::unique_ptr<SelectOneCharacterOnAttackArea> OneArea(const char* attack, bool force, bool onlyHorizontal = true) {
    auto s = std::make_unique<SelectOneCharacterOnAttackArea>(QuabRule::QUAB_ALIAS, attack, 0, force, onlyHorizontal,
                                                              true, 1.0f);
    s->As({"EnemyA"}).Refresh();
    return s;
}

}  // namespace

// ---- shared ----

std::string QuabRule::QuabName() {
    // Without a level manager or a heavy hero the name is empty. The name is read once, so a rule
    // keeps looking for the hero that was set when it was made.
    if (!LevelManager::exists()) return {};
    Character* q = LevelManager::instance()->quab.Get();
    return q ? q->gameObject()->name() : std::string();
}

// Called first in every constructor, because the conditions added after it refer to the hero by
// this alias. The rule takes ownership of the condition.
SelectCharacter* QuabRule::SelectQuab(bool mustBeAlive) {
    auto s = std::make_unique<SelectCharacter>(QuabName());
    s->SetMustBeAlive(mustBeAlive).As({QUAB_ALIAS});
    return AddCondition(std::move(s));
}

// ---- two-enemy bang ----

QUAB_BATMAN_RULE::QUAB_BATMAN_RULE() {
    SelectQuab();
    AddCondition(TwoAreas(ATTACK_NAME, false, false, true));
    AddCondition(Not<CharacterState_BLOCKED>(QUAB_ALIAS));
    _attacking = std::make_unique<HasAttackInput>(QUAB_ALIAS, true);
    // This second selection, with force set, stays out of the condition list so that Begin decides
    // when it is checked.
    _enemiesOnSlot = TwoAreas(ATTACK_NAME, true, false, true);
}

void QUAB_BATMAN_RULE::Begin() {
    DirectorRule::Begin();
    Character* q = Quab();
    Character* a = GetCharacter(ENEMY_ALIAS0);
    Character* b = GetCharacter(ENEMY_ALIAS1);
    // The selection accepts blocking enemies, so they are turned away here, as are bosses. The
    // hero is tested first because IsIgnorable needs him; Boss and Blocking accept null.
    if (!q || Boss(a) || Boss(b) || Blocking(a) || Blocking(b) || q->IsIgnorable()) return Stop();
    if (IsIn<CharacterState_STUNNED>(q) || ScrumRunning()) return Stop();
    // A double hammer already under way is not cut off by the bang.
    if (IsIn<CharacterState_ATTACK0>(q) && AttackName(CurrentAttack(q)) == "HammerFist_DOUBLE") return Stop();
    InputState* in = RawInput(q);
    // The bang needs both buttons held at once, while the double hammer needs one held and the
    // other just let go. The area check comes last, so it runs only when the buttons match.
    if (in && in->attack0 == BS::PRESSING && in->attack1 == BS::PRESSING && _enemiesOnSlot->Check(*this))
        if (auto* s = Attack(q, ATTACK_NAME)) s->canListenCombos = false;
    End();
}

// ---- double hammer ----

QUAB_DOUBLEHAMMER_RULE::QUAB_DOUBLEHAMMER_RULE() {
    SelectQuab();
    AddCondition(TwoAreas(ATTACK_NAME, false, true, false));
    AddCondition(Not<CharacterState_BLOCKED>(QUAB_ALIAS));
    _attacking = std::make_unique<HasAttackInput>(QUAB_ALIAS, true);
    _enemiesOnSlot = TwoAreas(ATTACK_NAME, true, true, false);
}

void QUAB_DOUBLEHAMMER_RULE::Begin() {
    DirectorRule::Begin();
    Character* q = Quab();
    InputState* in = RawInput(q);
    if (!q || !in || q->IsIgnorable() || IsIn<CharacterState_STUNNED>(q)) return Stop();
    // Either button may be the one let go: attack0 UP with attack1 PRESSING counts, and so does
    // the reverse. Both UP in the same frame does not, since neither is still held.
    const bool released = (in->attack1 == BS::UP && in->attack0 == BS::PRESSING) ||
                          (in->attack1 == BS::PRESSING && in->attack0 == BS::UP);
    if (!released || IsIn<CharacterState_BLOCKED>(q)) return Stop();
    if (!_enemiesOnSlot->Check(*this)) return Stop();
    // A charged attack, one that locks the director, or the double hammer itself is left to
    // finish; another attack is replaced. Without the name test the move could restart itself
    // while it plays.
    if (CharacterAttack* current = IsIn<CharacterState_ATTACK0>(q) ? CurrentAttack(q) : nullptr) {
        if (dynamic_cast<CharacterAttack_CHARGED*>(current) || IsPerformingAnAttackThatLockDirector(q) ||
            AttackName(current) == ATTACK_NAME)
            return Stop();
        eng::Log::Warning(">>>>>>>>>>>>>>>" + AttackName(current));
    }
    if (ScrumRunning()) return Stop();
    eng::Log::Warning("*******************************************************BEGIN DOUBLE HAMMER | SCRUMMING=False");
    // Fetched after the area check, which selects under these same two aliases, and passed on so
    // that the attack strikes this pair.
    eng::Ref<Character> a(GetCharacter(ENEMY_ALIAS0)), b(GetCharacter(ENEMY_ALIAS1));
    if (auto* s = Attack(q, ATTACK_NAME)) {
        s->canListenCombos = false;
        s->ForceTargets({a.Get(), b.Get()});
    }
    End();
}

// ---- pinned by two blockers ----

QUAB_BLOCKED_RULE::QUAB_BLOCKED_RULE() {
    SelectQuab(true);
    auto slots = std::make_unique<SelectTwoCharacterOnTopAndBottomSlots>(QUAB_ALIAS);
    slots->As({ENEMYA_ALIAS, ENEMYB_ALIAS}).Refresh();
    AddCondition(std::move(slots));
    // He must be free of these states before he can be pinned. The first one also keeps a hero who
    // is already held from being pinned again.
    AddCondition(Not<CharacterState_BLOCKED>(QUAB_ALIAS));
    AddCondition(Not<CharacterState_HITTED>(QUAB_ALIAS));
    AddCondition(Not<CharacterState_ATTACK0>(QUAB_ALIAS));
    AddCondition(Not<CharacterState_BLOCK>(QUAB_ALIAS));
    AddCondition(Not<CharacterState_STUNNED_PLAYER>(QUAB_ALIAS));
    AddCondition(Not<CharacterState_INTERACT>(QUAB_ALIAS));
    // A cutscene's actor waits for its script; a hold taken on him would never be let go.
    AddCondition(Not<CharacterState_CUTSCENE>(QUAB_ALIAS));
}

void QUAB_BLOCKED_RULE::Begin() {
    DirectorRule::Begin();
    eng::Ref<Character> a(GetCharacter(ENEMYA_ALIAS)), b(GetCharacter(ENEMYB_ALIAS));
    Character* q = Quab();
    // Only two fighters free to hold him: not one that reels, is beaten, or is held by a cutscene or a
    // boss's phase change (the script walks it away and the hold on him would never end).
    const auto free = [](Character* e) {
        // The null tests come first because the later ones dereference the enemy. The same test
        // lets the code below use a->stats and b->stats directly.
        return e && e->stats && !e->IsIgnorable() && !IsIn<CharacterState_HITTED>(e) &&
               !IsIn<CharacterState_CUTSCENE>(e) && e->stats->health > 0.0f;
    };
    // Both enemies must pass before either is moved, so one fit blocker beside an unfit one starts
    // nothing. Then the two go into their halves of the hold, and the hero is put in the held
    // state last and told who holds him. If his state machine refuses the change, no blockers are
    // set.
    if (q && free(a.Get()) && free(b.Get()) && a->stats->HasTag(TAGS::CAN_BLOCK) && b->stats->HasTag(TAGS::CAN_BLOCK)) {
        Attack(a.Get(), "BlockF");
        Attack(b.Get(), "BlockB");
        eng::Log::Info(
            "-----------------------------------DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDOUBBBLEEEEEEEEEEEEEEEEEEEEEEEEEEEEE "
            "BBBLOOCCCKEEEEDDD");
        if (q->stateMachine)
            if (auto* held = q->stateMachine->ChangeState<CharacterState_BLOCKED>())
                held->SetBlockers({a.Get(), b.Get()});
    }
    End();
}

// ---- counters from the block ----

QuabBlockCounterRule::QuabBlockCounterRule(const char* attackName, CharacterStats::TAGS enemyTag, bool secondaryAttack,
                                           eng::Ref<Character>& classTarget)
    : _classTarget(classTarget) {
    // The reference bound above is the derived class's static currentTarget, which outlives every
    // rule object. The base can therefore clear the right class's target without knowing the
    // class.
    SelectQuab();
    AddCondition(std::make_unique<In<CharacterState_BLOCK>>(QUAB_ALIAS));
    AddCondition(OneArea(attackName, false));
    AddCondition(std::make_unique<CharacterIsLookingAt>(ENEMY_ALIAS, QUAB_ALIAS));
    AddCondition(Not<CharacterState_BLOCKED>(QUAB_ALIAS));
    AddCondition(std::make_unique<CharacterHasTag>(ENEMY_ALIAS, enemyTag));
    _attacking = std::make_unique<HasAttackInput>(QUAB_ALIAS, secondaryAttack);
    _enemyOnSlot = OneArea(attackName, true);
}

// Cleared before the conditions run, so a failed check leaves no old target behind for readers of
// the static.
bool QuabBlockCounterRule::CheckConditions() {
    _classTarget = nullptr;
    return DirectorRule::CheckConditions();
}

QUAB_BLOCK_PREATTACKBACK_RULE::QUAB_BLOCK_PREATTACKBACK_RULE()
    : QuabBlockCounterRule(ATTACK_NAME, TAGS::CAN_RECEIVE_AUTOFIST, true, currentTarget) {}

void QUAB_BLOCK_PREATTACKBACK_RULE::Begin() {
    DirectorRule::Begin();
    if (!ScrumRunning()) {
        Character* enemy = GetCharacter(ENEMY_ALIAS);
        // Set before the timing test, so the target is already known during the early part of the
        // enemy's swing, when no counter starts yet.
        currentTarget = enemy;
        CharacterDrawer* d = enemy ? enemy->drawer.Get() : nullptr;
        // The counter opens only in the second half of the enemy's attack clip: at 0.4 nothing
        // happens, at 0.6 the area is checked. No button is read here; the block state is handed
        // the target and takes over.
        if (IsIn<CharacterState_ATTACK0>(enemy) && d &&
            d->GetCurrentAnimationPercentage(CharacterAnimation::ATTACK0) > 0.5f && _enemyOnSlot->Check(*this)) {
            // The condition asks only for CharacterState_BLOCK, so the cast makes sure this is the
            // heavy hero's own block before CanAttack is called.
            auto* block = dynamic_cast<CharacterState_BLOCK_QUAB*>(Quab() ? Quab()->currentState() : nullptr);
            if (block && block->CanAttack()) block->StartAutoFistOrDisarmState(currentTarget.Get());
        }
    }
    End();
}

// ---- back jab ----

QUAB_BACK_RULE::QUAB_BACK_RULE() {
    SelectQuab();
    AddCondition(std::make_unique<HasAttackInput>(QUAB_ALIAS, false));
    // Unlike the block counters, this selection is not limited to the horizontal.
    AddCondition(OneArea(ATTACK_NAME, false, false));
    AddCondition(Not<CharacterState_ATTACK0>(QUAB_ALIAS));
    AddCondition(Not<CharacterState_BLOCKED>(QUAB_ALIAS));
    AddCondition(Not<CharacterState_STUNNED_PLAYER>(QUAB_ALIAS));
}

void QUAB_BACK_RULE::Begin() {
    Character* q = Quab();
    // The conditions already rule out the attack state; this adds the director lock and the scrum,
    // which they do not cover.
    if (q && !IsPerformingAnAttackThatLockDirector(q) && !ScrumRunning()) {
        DirectorRule::Begin();
        Attack(q, ATTACK_NAME);
    }
    End();
}

// ---- scrum ----

QUAB_SCRUM_RULE::QUAB_SCRUM_RULE() {
    SelectQuab(true);
    AddCondition(std::make_unique<In<CharacterState_HITTED>>(QUAB_ALIAS));
    GameStats* gs = GameStats::instance();
    // Read once, when the rule is made, so a later change of difficulty does not reach this
    // instance. Without game stats, four enemies are needed.
    const int count = gs ? static_cast<int>(gs->enemiesAroundQuabToTriggerScrum.GetValueByCurrentDifficulty()) : 4;
    AddCondition(std::make_unique<IsSurrounded>(QUAB_ALIAS, count));
}

bool QUAB_SCRUM_RULE::CheckConditions() {
    // Counts down once per check, not per frame as such. The value is static, so a second live
    // instance would make it run down twice as fast. It may go below zero, which Begin treats as
    // ready.
    cooldown -= eng::Time::Delta();
    return DirectorRule::CheckConditions();
}

void QUAB_SCRUM_RULE::Begin() {
    DirectorRule::Begin();
    Character* q = Quab();
    if (cooldown <= 0.0f && q && q->stateMachine) q->stateMachine->ChangeState<CharacterState_BLOCK>();
    End();
}

// ---- auto fist and disarm from the block (kept, not registered) ----

QUAB_AUTOFIST_RULE::QUAB_AUTOFIST_RULE()
    : QuabBlockCounterRule(ATTACK_NAME, TAGS::CAN_RECEIVE_AUTOFIST, true, currentTarget) {}

void QUAB_AUTOFIST_RULE::Begin() {
    DirectorRule::Begin();
    if (!ScrumRunning()) {
        Character* t = GetCharacter(ENEMY_ALIAS);
        currentTarget = t;
        auto* block = dynamic_cast<CharacterState_BLOCK_QUAB*>(Quab() ? Quab()->currentState() : nullptr);
        const bool open = !t || !(Boss(t) || Blocking(t));
        // A press settles it at once and skips the roll; without a press, roughly half the
        // attempts still go ahead.
        const bool want = _attacking->Check(*this) || eng::Random::Int(0, 100) < 50;
        if (open && want && block && block->CanAttack() && _enemyOnSlot->Check(*this)) Attack(Quab(), ATTACK_NAME);
    }
    End();
}

QUAB_DISARM_RULE::QUAB_DISARM_RULE()
    : QuabBlockCounterRule(ATTACK_NAME, TAGS::CAN_RECEIVE_DISARM, false, currentTarget) {}

void QUAB_DISARM_RULE::Begin() {
    DirectorRule::Begin();
    if (!ScrumRunning()) {
        currentTarget = GetCharacter(ENEMY_ALIAS);
        auto* block = dynamic_cast<CharacterState_BLOCK_QUAB*>(Quab() ? Quab()->currentState() : nullptr);
        // Same odds as the auto fist, but its button is attack 0, and bosses and blocking enemies
        // are not turned away here.
        const bool want = _attacking->Check(*this) || eng::Random::Int(0, 100) < 50;
        if (want && block && block->CanAttack() && _enemyOnSlot->Check(*this)) Attack(Quab(), ATTACK_NAME);
    }
    End();
}

namespace {

// Made only in a level that has the heavy hero.
template <class R>
Director::RuleFactory Factory() {
    // The hero is looked up when the director calls the factory, not at registration, when no
    // level need exist yet. Null means no rule for this level.
    return []() -> Director::RulePtr {
        if (!LevelManager::exists() || !LevelManager::instance()->quab) return nullptr;
        return std::make_shared<R>();
    };
}

const bool kRegistered = [] {
    Director::RegisterRuleFactory(100, Factory<QUAB_BATMAN_RULE>());
    Director::RegisterRuleFactory(101, Factory<QUAB_DOUBLEHAMMER_RULE>());
    Director::RegisterRuleFactory(102, Factory<QUAB_BLOCKED_RULE>());
    Director::RegisterRuleFactory(103, Factory<QUAB_BLOCK_PREATTACKBACK_RULE>());
    Director::RegisterRuleFactory(104, Factory<QUAB_BACK_RULE>());
    Director::RegisterRuleFactory(105, Factory<QUAB_SCRUM_RULE>());
    // Static members outlive a level, so a target or a running cooldown would otherwise carry over
    // past the reset.
    eng::Statics::Register([] {
        QUAB_SCRUM_RULE::cooldown = 0.0f;
        QUAB_BLOCK_PREATTACKBACK_RULE::currentTarget = nullptr;
        QUAB_AUTOFIST_RULE::currentTarget = nullptr;
        QUAB_DISARM_RULE::currentTarget = nullptr;
    });
    return true;
}();

}  // namespace

}  // namespace zot
