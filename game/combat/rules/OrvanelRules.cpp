/*
 * Sets up one hero's combat rules and a timed rule that pushes an attacker towards a named attack.
 * Constructors list the conditions: first the hero is stored under his alias, then enemies are
 * selected relative to him, then states are tested. Begin makes the finer tests, such as input and
 * charge, and starts an attack or a state change. The hero's rules call End before Begin returns,
 * so they are checked again in the next pass; only SET_NEXT_ATTACK_FOR can stay RUNNING. A static
 * initializer at the end registers factories for four of the rules.
 */
#include "game/combat/rules/OrvanelRules.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/Director.h"
#include "game/combat/rules/RuleHelpers.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_BLOCKED.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/core/Utils.h"
#include "game/heroes/orvanel/CharacterState_BLOCKED_ORVANEL.h"
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
using TAGS = CharacterStats::TAGS;
using namespace ruleutil;

// Refresh is set, so an enemy found in an earlier frame cannot linger under the alias and satisfy
// the conditions that follow. The search is horizontal only and uses the area at its own size
// (radius factor 1).
std::unique_ptr<SelectOneCharacterOnAttackArea> OneArea(const char* attack, int area, bool force, bool ignoreIgnorable,
                                                        const char* alias) {
    auto s = std::make_unique<SelectOneCharacterOnAttackArea>(OrvanelRule::ORVANEL_ALIAS, attack, area, force, true,
                                                              ignoreIgnorable, 1.0f);
    s->As({alias}).Refresh();
    return s;
}

// The double fist takes reeling enemies and turns blocking ones away.
std::unique_ptr<SelectTwoCharacterOnAttackAreas> TwoAreas(bool force) {
    constexpr bool onlyHorizontal = true, refuseReeling = false, refuseBlocking = true;
    // Areas 0 and 1 of the double fist, one enemy wanted in each. The force flag is the only
    // difference between the search in the condition list and the one made just before the strike.
    auto s = std::make_unique<SelectTwoCharacterOnAttackAreas>(
        OrvanelRule::ORVANEL_ALIAS, ORVANEL_DOUBLEFIST_RULE::ATTACK_NAME, std::vector<int>{0, 1}, force, onlyHorizontal,
        refuseReeling, refuseBlocking);
    s->As({ORVANEL_DOUBLEFIST_RULE::ENEMY_ALIAS0, ORVANEL_DOUBLEFIST_RULE::ENEMY_ALIAS1});
    return s;
}

}  // namespace

// Empty when there is no level manager or no hero. Rules read it while they are being constructed,
// so the hero must be in the level before they are made; the factories below see to that.
std::string OrvanelRule::OrvanelName() {
    if (!LevelManager::exists()) return {};
    Character* c = LevelManager::instance()->orvanel.Get();
    return c ? c->gameObject()->name() : std::string();
}

// Must be the first condition of a rule, since the later ones look the hero up by his alias. The
// returned pointer is owned by the rule's list and is good only as long as that list keeps it.
SelectCharacter* OrvanelRule::SelectOrvanel(bool mustBeAlive) {
    auto s = std::make_unique<SelectCharacter>(OrvanelName());
    s->SetMustBeAlive(mustBeAlive);
    s->As({ORVANEL_ALIAS});
    return AddCondition(std::move(s));
}

// ---- pinned by two ----

ORVANEL_BLOCKED_RULE::ORVANEL_BLOCKED_RULE() {
    SelectOrvanel();
    auto slots = std::make_unique<SelectTwoCharacterOnTopAndBottomSlots>(ORVANEL_ALIAS);
    slots->As({ENEMYA_ALIAS, ENEMYB_ALIAS}).Refresh();
    AddCondition(std::move(slots));
    // The rule ends as soon as it has begun, so without this test a hero who is already held would
    // be pinned again in each frame.
    AddCondition(Not<CharacterState_BLOCKED>(ORVANEL_ALIAS));
    AddCondition(Not<CharacterState_HITTED>(ORVANEL_ALIAS));
    AddCondition(Not<CharacterState_ATTACK0>(ORVANEL_ALIAS));
    AddCondition(Not<CharacterState_BLOCK>(ORVANEL_ALIAS));
    AddCondition(Not<CharacterState_STUNNED_PLAYER>(ORVANEL_ALIAS));
    AddCondition(Not<CharacterState_CLIMB>(ORVANEL_ALIAS));
}

void ORVANEL_BLOCKED_RULE::Begin() {
    DirectorRule::Begin();
    Character* a = GetCharacter(ENEMYA_ALIAS);
    Character* b = GetCharacter(ENEMYB_ALIAS);
    Character* hero = Orvanel();
    // Also covers a missing enemy, so the caller can go on to read the stats of both.
    const auto free = [](Character* e) { return e && !e->IsIgnorable() && !IsIn<CharacterState_HITTED>(e); };
    // Everything is tested for both enemies before either attack starts, so one of them never
    // begins the hold alone.
    if (hero && free(a) && free(b) && a->stats && b->stats && a->stats->HasTag(TAGS::CAN_BLOCK) &&
        b->stats->HasTag(TAGS::CAN_BLOCK) && hero->stateMachine) {
        Attack(a, "BlockF");
        Attack(b, "BlockB");
        CharacterState_BLOCKED* held = hero->stateMachine->ChangeState<CharacterState_BLOCKED>();
        // The hero may enter his own version of the blocked state, and then the blockers are
        // passed through that type; otherwise the general state takes them.
        if (auto* own = dynamic_cast<CharacterState_BLOCKED_ORVANEL*>(held)) own->SetBlockers({a, b});
        else if (held) held->SetBlockers({a, b});
    }
    // Reached whether or not the hold took place, so a refused attempt leaves the rule ready for
    // the next pass.
    End();
}

// ---- vault ----

ORVANEL_HORSE_RULE::ORVANEL_HORSE_RULE() {
    SelectOrvanel(true);
    // The fist's area serves only to measure reach: this rule finds an enemy with it but never
    // throws that attack.
    AddCondition(OneArea("FistUR", 0, false, false, ENEMY_ALIAS));
    AddCondition(std::make_unique<In<CharacterState_HITTED>>(ENEMY_ALIAS));
    AddCondition(Not<CharacterState_BLOCK>(ORVANEL_ALIAS));
    AddCondition(Not<CharacterState_ATTACK0>(ORVANEL_ALIAS));
    // Kept out of the condition list on purpose of order: as a condition, a missing press would
    // stop Begin, and Begin has to record the target whether or not the button is pressed.
    _pressingButton = std::make_unique<HasGrabInput>(ORVANEL_ALIAS);
}

bool ORVANEL_HORSE_RULE::CheckConditions() {
    // Cleared before each check, so the target stands only if this very check got through Begin's
    // tests.
    currentTarget = nullptr;
    return DirectorRule::CheckConditions();
}

void ORVANEL_HORSE_RULE::Begin() {
    DirectorRule::Begin();
    Character* hero = Orvanel();
    Character* enemy = GetCharacter(ENEMY_ALIAS);
    // The HITTED condition alone is too wide; the enemy must also pass both of these narrower
    // tests of its reaction.
    if (hero && hero->stats && hero->stats->health > 0.0f && enemy &&
        CharacterState_BLOCK_ORVANEL::isInEnemyHitState(enemy) &&
        CharacterState_BLOCK_ORVANEL::isReelingFromHit90(enemy)) {
        const bool pressing = _pressingButton->Check(*this);
        // Set before the state change, so the target is already in place while the hero enters the
        // block state.
        currentTarget = enemy;
        // A computer-driven hero vaults without any input; a human one has to press grab in this
        // frame.
        if ((IsComputer(hero) || pressing) && hero->stateMachine)
            hero->stateMachine->ChangeState<CharacterState_BLOCK>();
    }
    End();
}

// ---- double kick backwards (kept, not registered) ----

ORVANEL_DOUBLEKICK_BACK_RULE::ORVANEL_DOUBLEKICK_BACK_RULE() {
    SelectOrvanel(true);
    // Area 1 fills the first alias and area 0 the second. Both must hold an enemy, but only the
    // first one has to be reeling, here and in Begin.
    AddCondition(OneArea("DoubleKickBack", 1, false, false, ENEMYA_ALIAS));
    AddCondition(OneArea("DoubleKickBack", 0, false, false, ENEMYB_ALIAS));
    AddCondition(std::make_unique<In<CharacterState_HITTED>>(ENEMYA_ALIAS));
    AddCondition(Not<CharacterState_BLOCK>(ORVANEL_ALIAS));
    AddCondition(Not<CharacterState_ATTACK0>(ORVANEL_ALIAS));
}

void ORVANEL_DOUBLEKICK_BACK_RULE::Begin() {
    DirectorRule::Begin();
    Character* hero = Orvanel();
    Character* enemy = GetCharacter(ENEMYA_ALIAS);
    if (hero && hero->stats && hero->stats->health > 0.0f && enemy &&
        CharacterState_BLOCK_ORVANEL::isInEnemyHitState(enemy) &&
        CharacterState_BLOCK_ORVANEL::isReelingFromHit90(enemy))
        Attack(hero, "DoubleKickBack");
    End();
}

// ---- held-fist counter ----

ORVANEL_BLOCK_FIST::ORVANEL_BLOCK_FIST() {
    SelectOrvanel();
    AddCondition(std::make_unique<CharacterHasItemInHand>(ORVANEL_ALIAS, 0));
    AddCondition(std::make_unique<In<CharacterState_BLOCK>>(ORVANEL_ALIAS));
    // This search runs whenever the earlier conditions hold, so it leaves forcePosition off; the
    // twin in _enemyOnSlot has it on and runs only once the counter is wanted.
    AddCondition(OneArea(ATTACK_NAME, 0, false, true, ENEMY_ALIAS));
    // The enemy is the source: it has to face the hero, not the hero it.
    AddCondition(std::make_unique<CharacterIsLookingAt>(ENEMY_ALIAS, ORVANEL_ALIAS));
    AddCondition(Not<CharacterState_BLOCKED>(ORVANEL_ALIAS));
    AddCondition(std::make_unique<CharacterHasTag>(ENEMY_ALIAS, TAGS::CAN_RECEIVE_DISARM));
    // False picks the attack 0 button. Like the forced search, it is kept apart from the
    // conditions because Begin can also go on without a press.
    _attacking = std::make_unique<HasAttackInput>(ORVANEL_ALIAS, false);
    _enemyOnSlot = OneArea(ATTACK_NAME, 0, true, true, ENEMY_ALIAS);
}

bool ORVANEL_BLOCK_FIST::CheckConditions() {
    currentTarget = nullptr;
    return DirectorRule::CheckConditions();
}

void ORVANEL_BLOCK_FIST::Begin() {
    DirectorRule::Begin();
    // Read before the second search, which clears and refills the same alias. The ignorable test
    // below is therefore made on the enemy found by the conditions.
    currentTarget = GetCharacter(ENEMY_ALIAS);
    // A press always counts; without one there is about an even chance at each check. As the rule
    // is checked every frame while its conditions hold, the chance adds up: over three checks at
    // least one draw succeeds about seven times in eight.
    const bool want = _attacking->Check(*this) || eng::Random::Int(0, 100) < 50;
    if (want && _enemyOnSlot->Check(*this)) {
        Character* t = currentTarget.Get();
        if (t && !t->IsIgnorable()) Attack(Orvanel(), ATTACK_NAME);
    }
    End();
}

// ---- double fist ----

ORVANEL_DOUBLEFIST_RULE::ORVANEL_DOUBLEFIST_RULE() {
    SelectOrvanel();
    AddCondition(TwoAreas(false));
    AddCondition(Not<CharacterState_BLOCKED>(ORVANEL_ALIAS));
    // Uses the same aliases as the condition, so a successful search here renews the two enemies
    // just before the strike.
    _enemiesOnSlot = TwoAreas(true);
}

void ORVANEL_DOUBLEFIST_RULE::Begin() {
    DirectorRule::Begin();
    Character* hero = Orvanel();
    CharacterCommander* comm = hero ? hero->commander.Get() : nullptr;
    IInput* input = comm ? comm->input() : nullptr;
    if (!hero || !input) return End();
    // An attack under way may be cut short by the double fist, apart from three kinds: one with
    // "Blocked" in its name, a charged one, and the double fist itself, which would otherwise
    // restart. The name test is exact about letters, so "BlockF" would not match.
    if (auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(hero->currentState())) {
        CharacterAttack* a = attacking->currentAttack();
        const std::string name = AttackName(a);
        if (a && (name.find("Blocked") != std::string::npos || dynamic_cast<CharacterAttack_CHARGED*>(a) ||
                  name == ATTACK_NAME))
            return End();
    }
    const InputState& in = input->state();
    // Needs one button at UP and the other at PRESSING in the same frame. Both at PRESSING, or
    // both at UP, does not start the move.
    const bool oneLetGo =
        (in.attack1 == BS::UP && in.attack0 == BS::PRESSING) || (in.attack1 == BS::PRESSING && in.attack0 == BS::UP);
    if (!oneLetGo || IsIn<CharacterState_BLOCKED>(hero)) return End();
    // Last of the tests because this search has forcePosition on; it should not run for a move
    // that is then refused.
    if (_enemiesOnSlot->Check(*this)) {
        eng::Log::Warning("********** DOUBLE FIST ");
        // The attack may not start and give no state, hence the test; when it does, the double
        // fist does not go on into a combo.
        if (auto* s = Attack(hero, ATTACK_NAME)) s->canListenCombos = false;
    }
    End();
}

// ---- a named attack on one target for a while ----

SET_NEXT_ATTACK_FOR::SET_NEXT_ATTACK_FOR(Character* characterAttacker, Character* characterTarget,
                                         std::string attackName, float duration)
    : _attackName(std::move(attackName)), _characterAttacker(characterAttacker), _characterTarget(characterTarget),
      _duration(duration) {
    // Measured once, at creation. Begin steers by this stored direction and not by where the
    // target has moved since; with either character missing it keeps its initial value.
    if (characterAttacker && characterTarget)
        _direction = characterTarget->GetPosition() - characterAttacker->GetPosition();
    // The attacker's object name doubles as its alias in this rule's table, so the state test
    // below finds what the selection stored.
    const std::string name = characterAttacker ? characterAttacker->gameObject()->name() : std::string();
    auto select = std::make_unique<SelectCharacter>(name);
    select->As({name});
    AddCondition(std::move(select));
    AddCondition(std::make_unique<In<CharacterState_ATTACK0>>(name.c_str()));
}

// Puts the rule straight into the director's list and shares it with the caller, so the caller's
// pointer can outlive the rule's removal. Null without a director.
std::shared_ptr<SET_NEXT_ATTACK_FOR> SET_NEXT_ATTACK_FOR::Set(Character* characterAttacker, Character* characterTarget,
                                                              const std::string& attackName, float duration) {
    if (!Director::exists()) return nullptr;
    auto rule = std::make_shared<SET_NEXT_ATTACK_FOR>(characterAttacker, characterTarget, attackName, duration);
    Director::instance()->rules().push_back(rule);
    return rule;
}

// Drops the rule and also withdraws the attack it may have forced, so the attacker is not left
// bound to it.
void SET_NEXT_ATTACK_FOR::GiveUp() {
    if (Director::exists()) Director::instance()->RemoveRule(this);
    if (Character* a = _characterAttacker.Get(); a && a->attacks) a->attacks->RemoveForceNextAttack();
}

// The clock runs at each check, including those where the rule is RUNNING and the base version
// would return true at once; this is what ends a rule whose attack was taken.
bool SET_NEXT_ATTACK_FOR::CheckConditions() {
    _time += eng::Time::Delta();
    // The limit itself still passes: with a duration of 2 and steps of 0.5, the fourth check (2.0)
    // goes on and the fifth (2.5) gives up.
    if (_time > _duration && Director::exists()) {
        GiveUp();
        return false;
    }
    return DirectorRule::CheckConditions();
}

void SET_NEXT_ATTACK_FOR::Begin() {
    DirectorRule::Begin();
    Character* attacker = _characterAttacker.Get();
    Character* target = _characterTarget.Get();
    if (!attacker || !target || !attacker->attacks) return End();
    const eng::Vec3 offset = target->GetPosition() - attacker->GetPosition();
    const float distance = offset.Length();
    const eng::Vec3 facing = attacker->direction().Normalized();
    const eng::Vec3 toTarget = offset.Normalized();
    CharacterState* state = attacker->currentState();
    // Only an attacker with a non-human commander is turned; a human player keeps his own
    // direction.
    if (attacker->commander && !attacker->commander->isHuman() && state) state->ForceDirection(_direction.Normalized());
    if (auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(attacker->currentState());
        attacking && AttackName(attacking->currentAttack()) == _attackName)
        return;  // taken: stays running until its time is over
    // The target must be nearer than 4 units and less than 90 degrees off the facing. Facing (1,
    // 0, 0), a target towards (0.6, 0, 0.8) gives 0.6 and passes, while one straight behind gives
    // -1 and fails.
    if (distance < 4.0f && eng::Vec3::Dot(facing, toTarget) > 0.0f) {
        CharacterAttack* named = attacker->attacks->GetByName(_attackName);
        // Without stats the charge counts as 0, so only an attack that needs no charge can pass.
        const float charge = attacker->stats ? attacker->stats->specialAttackCharge : 0.0f;
        if (named && named->specialChargeNeeded <= charge) {
            attacker->attacks->ForceNextAttackByName(_attackName);
            Attack(attacker, _attackName);
            // Ends here although time is left: if the named attack is under way at the next check,
            // the early return above then keeps the rule running.
            return End();
        }
        // The named attack does not exist or costs too much charge, so one of the basic group is
        // chosen instead and the rule gives up. The forced attack is withdrawn before the attack
        // state is entered.
        attacker->attacks->ChooseSetAndAttack(CharacterAttack::GROUP::ATTACK0);
        GiveUp();
        if (attacker->stateMachine) attacker->stateMachine->ChangeState<CharacterState_ATTACK0>();
    }
    End();
}

namespace {

// Made only in a level that has the agile hero.
template <class R>
Director::RuleFactory Factory() {
    // The level is examined when the director calls the factory, not at registration, which
    // happens before any level exists. A null result means no rule for this level.
    return []() -> Director::RulePtr {
        if (!LevelManager::exists() || !LevelManager::instance()->orvanel) return nullptr;
        return std::make_shared<R>();
    };
}

// The value is of no interest; initializing it runs the registrations at program start.
// SET_NEXT_ATTACK_FOR is absent because it is made on demand through Set.
const bool kRegistered = [] {
    Director::RegisterRuleFactory(106, Factory<ORVANEL_HORSE_RULE>());
    Director::RegisterRuleFactory(107, Factory<ORVANEL_BLOCKED_RULE>());
    Director::RegisterRuleFactory(108, Factory<ORVANEL_BLOCK_FIST>());
    Director::RegisterRuleFactory(109, Factory<ORVANEL_DOUBLEFIST_RULE>());
    // Both targets are static and outlive the rules that set them, so this callback empties them
    // instead of leaving a character of an earlier level behind.
    eng::Statics::Register([] {
        ORVANEL_HORSE_RULE::currentTarget = nullptr;
        ORVANEL_BLOCK_FIST::currentTarget = nullptr;
    });
    return true;
}();

}  // namespace

}  // namespace zot
