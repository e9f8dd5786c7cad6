/*
 * Gives every character state its common behaviour: it copies the pad into _inputState, turns
 * buttons into state changes, and works out what a blow or a thrown object does to the character.
 * The Listen methods let the state machine intercept an input before they act on it, and return
 * true when the press was used. An attack runs from the damage sum through the filters and the
 * stats to the hit state, then to effects, hit-stop, score and counters. Combos are looked up in
 * the input buffer, with one step before and one after the change of state. Since a change of
 * state replaces the running object, later steps depend on what was fetched before it.
 */
#include "game/characters/CharacterState.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_GRAB.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/states/movement/CharacterState_JUMP.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/devtools/StateDump.h"
#include "game/fx/ZotGFXS.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/Options.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;

// The pattern must not be empty, because AND mode reads its first entry unchecked; FindComboAttack
// skips empty ones. For a pattern A, B the buffer A, C, B matches in AND mode and B, A does not,
// while in OR mode a single A or B is enough.
bool Matches(const CharacterAttack::Combo& combo, const std::vector<InputState>& buffered) {
    const auto& pattern = combo.inputStates;
    switch (combo.comboEvaluationMode) {
        case CharacterAttack::Combo::EVALUATION_MODE::AND: {
            // The pattern's states must appear in the buffer in order; others may lie between.
            std::size_t index = 0;
            for (const InputState& s : buffered) {
                // The index moves on by one per buffered state, so a single input can't satisfy
                // two steps of the pattern.
                if (!s.Match(pattern[index])) continue;
                if (++index == pattern.size()) return true;
            }
            return false;
        }
        case CharacterAttack::Combo::EVALUATION_MODE::OR:
            for (const InputState& want : pattern)
                for (const InputState& s : buffered)
                    if (s.Match(want)) {
                        eng::Log::Info(" COMBO MATCH!!!! ");
                        return true;
                    }
            return false;
    }
    return false;
}

}  // namespace

// Null before Initialize and once the machine is gone, which is why the methods here test the
// result before using it.
Character* CharacterState::character() const {
    CharacterStateMachine* m = _stateMachine.Get();
    return m ? m->character() : nullptr;
}

void CharacterState::Initialize(CharacterStateMachine* machine) {
    // The machine has to be stored first, because character() finds the character through it.
    _stateMachine = machine;
    Character* c = character();
    CharacterCommander* commander = c ? c->commander.Get() : nullptr;
    if (IInput* in = commander ? commander->input() : nullptr) ProcessInput(in->state());
}

void CharacterState::Begin() {
    // A character without commander or input source simply starts with an idle pad.
    Character* c = character();
    CharacterCommander* commander = c ? c->commander.Get() : nullptr;
    // A plain copy, without the forced look to the right that ProcessInput applies; SyncDirection
    // applies it when the state turns the character.
    if (IInput* in = commander ? commander->input() : nullptr) _inputState.CopyFrom(in->state(), true);
}

void CharacterState::Update() { _stateTime += Game::deltaTime(); }

void CharacterState::ProcessInput(InputState& source) {
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    // The look vector is changed in the caller's own state and not in a copy, so whoever reads
    // that source afterwards sees the forced direction too.
    if (i && i->lookAlwaysRightMode) source.lookVector = {1, 0, 0};
    _inputState.CopyFrom(source, true);
}

// Damage is the area's value times the attacker's damage value, plus what the attacker holds. An
// area value of 10, a damage value of 1.5 and an item worth 4 give 19; the filter of this state
// and then that of the stats may lower it. Without an attacker the factor is 1 and no item counts.
void CharacterState::ProcessAttacked(CharacterAttack* attack) {
    Character* victim = character();
    Character* attacker = attack ? attack->character() : nullptr;
    if (!victim || !attack) return;
    CharacterStats* vs = victim->stats.Get();
    CharacterStats* as = attacker ? attacker->stats.Get() : nullptr;
    CharacterAttack::AttackArea* area = attack->GetCurrentArea();

    float damage = (area ? area->GetDamage(attack) : 0.0f) * (as ? as->currentDamageValue() : 1.0f);
    // A FOOT_L blow gets nothing from items in the hands.
    if (attack->limb != CharacterAttack::LIMB::FOOT_L && attacker && attacker->interactions) {
        // A mind taken over strikes at a tenth, with what it holds as with its bare hands.
        CharacterInteractions* hands = attacker->interactions.Get();
        damage +=
            hands->GetItemsInHandsDamage() * (hands->psychicControlled ? CharacterStats::PSYCHIC_DAMAGE_MUL : 1.0f);
    }
    damage = FilterAttackDamage(attack, damage);
    if (vs) damage = vs->FilterAttackDamage(attack, nullptr, damage);
    // A blow filtered down to nothing ends here: no hit state, effects, hit-stop, points or
    // counters.
    if (damage <= 0.0f) return;

    const auto result = vs ? vs->ApplyDamage(damage, attacker) : CharacterStats::APPLYDAMAGE_RESULTS::SUCCESS;
    eng::Log::Info(victim->gameObject()->name() + " hit by " + (attacker ? attacker->gameObject()->name() : "?") + "/" +
                   attack->gameObject()->name() + ": " + std::to_string(damage) + " damage, health " +
                   std::to_string(vs ? vs->health : 0.0f));
    StateDump::NoteHit(victim->gameObject()->name(), attacker ? attacker->gameObject()->name() : std::string(), false);
    // The hit state replaces this one; everything below goes through locals, not through this state.
    const bool autoChange = _autoChangeToHitted;
    // Armour, or a state that opts out, keeps the victim in its present state, but the
    // consequences below still follow.
    if (result != CharacterStats::APPLYDAMAGE_RESULTS::ARMOR && autoChange)
        if (auto* hit = ChangeState<CharacterState_HITTED>()) hit->Initialize(attack, area);
    ResolveAttackConsequences(victim, attacker, attack, damage);
}

// Takes everything as parameters because the state it is called on may already have been replaced
// by the hit state.
void CharacterState::ResolveAttackConsequences(Character* victim, Character* attacker, CharacterAttack* attack,
                                               float damage) {
    CharacterStats* vs = victim->stats.Get();
    CharacterStats* as = attacker ? attacker->stats.Get() : nullptr;
    // Both sides gain a tenth of the damage as adrenaline: 20 damage gives each of them 2.
    if (vs) vs->adrenaline += damage * 0.1f;
    if (as) as->adrenaline += damage * 0.1f;

    const bool isQuab = LevelManager::exists() && victim == LevelManager::instance()->quab.Get();
    const std::vector<AudioParam> target = {AudioParam("Target", isQuab ? 0.0f : 1.0f)};
    // The hit sound plays once either way, since PlayAttackFXs plays it itself. The flag removes
    // the visual effects and the sound of a held item.
    if (attack->disableHitFXs) {
        AudioManager::PlayEvent(attack->sfxHit, victim->GetPosition(), 1.0f, target);
    } else {
        PlayAttackFXs(victim, attack);
    }
    CameraServices::Shake(0.2f, static_cast<int>(attack->group) > 0 ? 0.05f : 0.0f, true);

    // Hit-stop: the attacker first, then the victim.
    const auto& waits = ZotCONSTS::Get();
    bool still = true;
    eng::Seconds attackerWait{0};
    if (attack->customStillFrame) {
        // A custom length of zero or less means no hit-stop for either side.
        if (attack->customStillFrameLen <= 0.0f) still = false;
        attackerWait = eng::Seconds(attack->customStillFrameLen);
    } else if (attack->group == CharacterAttack::GROUP::ATTACK0) {
        const float extra = std::min(std::max(attack->extraSpeed, 0.0f), 10.0f);
        // Extra speed lowers the index into the wait table, and slowed time raises it. At a time
        // factor of 1, an extra speed of 0 gives 3, 5 gives 1 and 10 gives 0; at a factor of 0.5
        // and no extra speed it is 6. The clamp below keeps it inside the table, and an empty
        // table gives no wait.
        const int index = static_cast<int>((1.0f / Game::timeMul) * 0.3f * (10.0f - extra));
        const int last = static_cast<int>(waits.WAIT_FOR_SECONDS.size()) - 1;
        attackerWait =
            last >= 0 ? waits.WAIT_FOR_SECONDS[static_cast<std::size_t>(std::clamp(index, 0, last))] : eng::Seconds(0);
    } else {
        attackerWait = waits.WAIT_FOR_SECONDS_025;
    }
    if (still) {
        if (CharacterDrawer* d = attacker ? attacker->drawer.Get() : nullptr) d->StillFrame(attackerWait);
        eng::Seconds victimWait = waits.WAIT_FOR_SECONDS_010;
        // The custom length and the hit-stop option apply just to an enemy victim; any other
        // victim gets the short wait.
        if (victim->faction == Character::Faction::EVIL) {
            const Options* o = Options::instance();
            const bool hitStop = o && o->hitStop && o->hitStop->boolValue();
            victimWait = attack->customStillFrame ? eng::Seconds(attack->customStillFrameLen)
                         : hitStop                ? waits.WAIT_FOR_SECONDS_025
                                                  : waits.WAIT_FOR_SECONDS_010;
        }
        if (CharacterDrawer* d = victim->drawer.Get()) d->StillFrame(victimWait);
    }

    if (!attacker) return;
    if (vs && as) {
        // With points 2, multipliers 1.5 and 2, and additions 1 and 0, the value is 2 × 1.5 × 2 +
        // 1 = 7. AddPoint then scales it and leaves it pending instead of banking it.
        const float value = attack->points * vs->attackTargetPointsMul * as->attackerPointsMul +
                            vs->attackTargetPointsAdd + as->attackerPointsAdd;
        as->points.AddPoint(value);
    }
    // Listeners run after the points are added but before the four counters go up, so during the
    // event the counters do not include this hit yet.
    attacker->events.CallAttackHit(attack, victim);
    if (as) as->attacksQTY += 1;
    if (vs) vs->hitsQTY += 1;
    attack->hitQTY += 1;
    attack->currentHitQTY += 1;
}

void CharacterState::PlayAttackFXs(Character* victim, CharacterAttack* attack) {
    ZotGFXS::CreateAttackHitFX(attack);
    const bool isQuab = LevelManager::exists() && victim == LevelManager::instance()->quab.Get();
    AudioManager::PlayEvent(attack->sfxHit, victim->GetPosition(), 1.0f, {AudioParam("Target", isQuab ? 0.0f : 1.0f)});
    // A blow struck with an item sounds of the item as well: the left hand's for a left-hand blow, else the right's.
    Character* attacker = attack->character();
    CharacterInteractions* hands = attacker ? attacker->interactions.Get() : nullptr;
    if (hands && attack->limb != CharacterAttack::LIMB::FOOT_L) {
        // Hand 1 is the left and 0 the right, so blows with neither hand, apart from FOOT_L, take
        // the right hand's item. Items that are not a PickableItem add no sound.
        const int hand = attack->limb == CharacterAttack::LIMB::HAND_L ? 1 : 0;
        if (auto* item = dynamic_cast<PickableItem*>(hands->GetItemInHand(hand)))
            AudioManager::PlayEvent(item->sfxHit, victim->GetPosition());
    }
    const Options* o = Options::instance();
    if (o && o->whiteFlash && o->whiteFlash->boolValue())
        if (CharacterDrawer* d = victim->drawer.Get()) d->WhiteFlash();
}

// The path for objects that hurt, as opposed to attacks. The stats get no attacker, so this method
// awards no points. The push loses its z part before it reaches the hit state.
void CharacterState::ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    Character* victim = character();
    if (!victim || !damager) return;
    const float d = FilterHitDamage(damager, hitType);
    if (d > 0.0f) {
        // The hit state replaces this one; everything below goes through locals, not through this state.
        CharacterStats* vs = victim->stats.Get();
        const auto result = vs ? vs->ApplyDamage(d, nullptr) : CharacterStats::APPLYDAMAGE_RESULTS::SUCCESS;
        if (result != CharacterStats::APPLYDAMAGE_RESULTS::ARMOR && _autoChangeToHitted)
            if (auto* hit = ChangeState<CharacterState_HITTED>())
                hit->Initialize(damager, {pushVector.x, pushVector.y, 0.0f}, hitType);
        // The effect appears where the damager is, which is known just for damagers that are also
        // game elements.
        if (auto* element = dynamic_cast<IGameElement*>(damager)) ZotGFXS::CreateHitFX(element->GetPosition());
        // Told after the damage is applied, with the filtered amount and not the damager's raw
        // value.
        damager->OnMakeDamage(victim, d);
        if (victim->faction == Character::Faction::EVIL)
            AudioManager::PlayOneShot("event:/Characters/Enemies/EnemieBase/Grunts/EnemyGrunt", victim->gameObject());
    }
    // Even a harmless item counts as the thrower's hit: his enemy bar and the item-hit listeners follow it.
    if (auto* item = dynamic_cast<PickableItem*>(damager))
        if (Character* thrower = item->dropper.Get()) thrower->events.CallDamagerHit(damager, thrower, victim);
}

// A computer-driven partner takes half: the human's hero should not lose him to the crowd.
float CharacterState::FilterAttackDamage(CharacterAttack*, float damage) {
    Character* c = character();
    // A GOOD character without a commander is not taken for a computer partner and gets the full
    // damage; with a computer commander 20 becomes 10.
    const bool cpuGood = c && c->faction == Character::Faction::GOOD && c->commander && !c->commander->isHuman();
    return cpuGood ? damage * 0.5f : damage;
}
float CharacterState::FilterHitDamage(IDamagerItem* damager, DamagerHitType) {
    return damager ? damager->GetDamageValue() : 0.0f;
}

// Calls must come in pairs. Applying twice in a row would store 60 as the original priority, and
// undoing without applying first would set whatever _originalAvoidance held.
void CharacterState::MakeNavMeshAgentPushableByPlayers(bool apply) {
    Character* c = character();
    eng::NavAgent* agent = c ? c->navMeshAgent() : nullptr;
    if (!c || c->faction != Character::Faction::EVIL || !agent) return;
    if (apply) {
        _originalAvoidance = agent->avoidancePriority();
        agent->SetAvoidancePriority(60);
    } else {
        agent->SetAvoidancePriority(_originalAvoidance);
    }
}

void CharacterState::SyncDirection() {
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    if (i && i->lookAlwaysRightMode) _inputState.lookVector = {1, 0, 0};
    // A look with no horizontal part, such as a stick at rest or pushed straight up, keeps the
    // present facing.
    if (_inputState.lookVector.x == 0.0f || !c) return;
    c->SetDirection(_inputState.lookVector.Normalized());
}

// The direction lasts until the next pad copy overwrites the look vector, and lookAlwaysRightMode
// still overrides it. A direction with x = 0 is stored but does not turn the character.
void CharacterState::ForceDirection(const eng::Vec3& dir) {
    _inputState.lookVector = dir;
    SyncDirection();
}

void CharacterState::PlayAnimationByName(std::int32_t anim, const std::string& animName, float fps) {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    // The name is bound to the number first, because the next call plays by number.
    d->SetAnimationClipName(anim, animName, false);
    d->PlayAnimation(anim, fps, 0.0f);
}

// A new press is tried first. If there is none, a button still held from the previous state counts
// as one, so the player can go on attacking without letting go.
bool CharacterState::ListenAttackInputs() {
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    const bool held = i && i->attackInputsDownFromPreviousState;
    // The flag works once: it is cleared here even if the input is then intercepted or no button
    // is held.
    if (i) i->attackInputsDownFromPreviousState = false;
    CharacterStateMachine* m = stateMachine();
    if (m && m->InterceptAttackInputs(_inputState)) return false;
    // Both calls always run: with both buttons down the attack-1 attack is entered last and runs.
    const bool a = ListenAttackInput<CharacterState_ATTACK0>(_inputState.attack0 == BS::DOWN,
                                                             CharacterAttack::GROUP::ATTACK0, false);
    const bool b = ListenAttackInput<CharacterState_ATTACK0>(_inputState.attack1 == BS::DOWN,
                                                             CharacterAttack::GROUP::ATTACK1, false);
    if (a || b) return true;
    if (held) {
        const bool ha = ListenAttackInput<CharacterState_ATTACK0>(_inputState.attack0 == BS::PRESSING,
                                                                  CharacterAttack::GROUP::ATTACK0, false);
        const bool hb = ListenAttackInput<CharacterState_ATTACK0>(_inputState.attack1 == BS::PRESSING,
                                                                  CharacterAttack::GROUP::ATTACK1, false);
        return ha || hb;
    }
    return false;
}

// Decides what an attack press means. A usable device that accepts the attack button comes before
// an attack and changes the state here. For an attack this method just lets the attack manager
// choose one; entering the attack state is left to the caller, which tells the cases apart by the
// result.
CharacterState::AttackInput CharacterState::PrepareAttackInput(bool buttonState, CharacterAttack::GROUP group,
                                                               bool ignoreIfGotSomethingInHands) {
    Character* c = character();
    if (!c) return AttackInput::None;
    CharacterInteractions* i = c->interactions.Get();
    if (ignoreIfGotSomethingInHands && i && i->HasItemInHands()) return AttackInput::None;
    if (!buttonState) return AttackInput::None;
    InteractiveItem* item = nullptr;
    if (i && i->HaveISomeInteractiveItemAround(item) && item->CanInteract(c) && item->canInteractByAttackButton) {
        if (auto* s = ChangeState<CharacterState_INTERACT>()) s->SetInteractiveItem(item);
        return AttackInput::Interacted;
    }
    if (CharacterAttackManager* attacks = c->attacks.Get()) attacks->ChooseSetAndAttack(group);
    return AttackInput::Attack;
}

// Returns the first attack of the group whose combo matches, so the order of the list is the
// priority.
CharacterAttack* CharacterState::FindComboAttack(InputBuffer& buffer, CharacterAttack::GROUP group) {
    Character* c = character();
    CharacterAttackManager* attacks = c ? c->attacks.Get() : nullptr;
    if (!attacks) return nullptr;
    // The set is chosen before the group is read, so the list reflects what the character can use
    // now.
    attacks->ChooseSet();
    std::vector<CharacterAttack*> list;
    // Cleared before the lookup, so a group without attacks leaves no candidates from the previous
    // search.
    _comboAttacks.clear();
    if (!attacks->GetAllFromGroup(group, list)) return nullptr;
    for (CharacterAttack* a : list) _comboAttacks.emplace_back(a);
    const CharacterStats* stats = c->stats.Get();
    const float charge = stats ? stats->specialAttackCharge : 0.0f;
    // Held by value: a fired combo replaces the buffer's list while we look at it.
    const auto buffered = buffer.inputStatesShared();
    for (CharacterAttack* attack : list) {
        if (attack->combo.inputStates.empty()) continue;
        // Without stats the charge is 0, so attacks that need any are passed over. The search goes
        // on, and a cheaper combo later in the list can still match.
        if (attack->specialChargeNeeded > charge) continue;
        // Get() may hand out a different attack from the listed one: the pattern tested is the
        // listed attack's, the result is the picked one.
        CharacterAttack* picked = attack->Get();
        if (!picked) continue;
        if (Matches(attack->combo, *buffered)) return picked;
    }
    return nullptr;
}

// The attack must be set before the new state begins. Emptying the buffer keeps the same inputs
// from firing a second combo.
void CharacterState::BeforeComboChange(InputBuffer& buffer, CharacterAttack* attack) {
    Character* c = character();
    if (CharacterAttackManager* attacks = c ? c->attacks.Get() : nullptr) attacks->SetAttack(attack);
    buffer.Empty();
}

void CharacterState::AfterComboChange() {
    CharacterStateMachine* m = stateMachine();
    // Asks the machine for its current state, because after the change this object is no longer
    // the running one. A state that is not an attack is left alone.
    if (auto* attack = m ? dynamic_cast<CharacterState_ATTACK0*>(m->currentState()) : nullptr)
        attack->canListenCombos = false;
}

// One button serves many purposes, tried in a fixed order: help a knocked-out partner, pick up an
// item, climb or jump, use a device, throw what is held. The first that applies takes the press.
bool CharacterState::ListenGrabInputs() {
    Character* c = character();
    CharacterStateMachine* m = stateMachine();
    if (!c || !m) return false;
    CharacterStats* stats = c->stats.Get();
    // The power-up button works whoever holds the grab button.
    if (_inputState.powerup == BS::DOWN && stats) stats->powerups().Use();
    if (m->InterceptGrabInput(_inputState)) return false;
    if (_inputState.grab != BS::DOWN) return false;

    if (c->faction == Character::Faction::GOOD && LevelManager::exists()) {
        Character* partner = LevelManager::instance()->GetFriend(c);
        auto* knockedOut = partner ? dynamic_cast<CharacterState_STUNNED_PLAYER*>(partner->currentState()) : nullptr;
        if (knockedOut) {
            // The helper goes to idle first unless he is there already. If AddResCount refuses,
            // the other uses of the button are still tried.
            if (!dynamic_cast<CharacterState_IDLE*>(this)) m->ChangeState<CharacterState_IDLE>();
            if (knockedOut->AddResCount(c)) return true;
        }
    }

    CharacterInteractions* i = c->interactions.Get();
    // A free hand is not enough: a two-handed item also rules out picking up another.
    if (i && i->HaveISomePickableItemsAround() && i->HaveIAFreeHand() && !i->IsItemInHand_TWO_HANDS()) {
        IPickableItem* item = i->GetFirstPickableItem();
        if (auto* s = ChangeState<CharacterState_GRAB>()) s->SetItem(item);
        return true;
    }

    if (stats && stats->HasTag(CharacterStats::TAGS::CAN_CLIMB) && i) {
        JumpableElement* element = nullptr;
        if (i->HaveISomeJumpableElementAbove(element, 150.0f)) {
            // The character lets go of what it climbs now before it takes the next element.
            i->FallFromCurrentClimbableElement();
            if (auto* climbable = dynamic_cast<ClimbableElement*>(element)) {
                const bool cpuOrvanel = LevelManager::exists() && c == LevelManager::instance()->orvanel.Get() &&
                                        c->commander != nullptr && !c->commander->isHuman();
                // True although nothing changes: the press counts as used, so the computer does
                // not go on to a device or a throw.
                if (cpuOrvanel && climbable->aiCantClimbUp) return true;
                if (auto* s = ChangeState<CharacterState_CLIMB>()) s->SetClimbable(climbable);
                return true;
            }
            if (auto* s = ChangeState<CharacterState_JUMP>()) s->SetJumpable(element);
            return true;
        }
    }

    InteractiveItem* device = nullptr;
    if (i && i->HaveISomeInteractiveItemAround(device) && device->CanInteract(c) && device->canInteractByGrabButton) {
        if (auto* s = ChangeState<CharacterState_INTERACT>()) s->SetInteractiveItem(device);
        return true;
    }

    // Reached when nothing nearby took the press, so a character with full hands throws instead.
    if (i && i->HasItemInHands()) {
        _inputState.grab = BS::DOWN;
        return ListenThrowInputs();
    }
    return false;
}

// A throwable item leads to the throw state, anything else makes the character drop all it holds.
// Either way the press counts as used.
bool CharacterState::ListenThrowInputs() {
    Character* c = character();
    CharacterStateMachine* m = stateMachine();
    if (!c || !m) return false;
    if (m->InterceptThrowInput(_inputState)) return false;
    const bool human = c->commander != nullptr && c->commander->isHuman();
    // The computer throws with attack 1.
    if (!human && _inputState.grab == BS::OFF) _inputState.grab = _inputState.attack1;
    if (_inputState.grab != BS::DOWN) return false;
    CharacterInteractions* i = c->interactions.Get();
    if (!i) return false;
    // For a human with a free hand beside an item, the press is left for picking it up instead of
    // throwing the one held.
    if (human && i->HaveISomePickableItemsAround() && i->HaveIAFreeHand()) return false;
    IPickableItem* held = i->GetFirstItemInHands();
    if (!held) return false;
    if (held->IsThrowable()) {
        ChangeState<CharacterState_THROW>();
    } else {
        i->DropAllItems(1.0f);
    }
    return true;
}

bool CharacterState::ListenBlockInput() {
    CharacterStateMachine* m = stateMachine();
    // An intercepted block gives false, as if the button had not been pressed, and leaves the
    // state unchanged.
    if (m && m->InterceptBlockInput(_inputState)) return false;
    if (_inputState.block != BS::DOWN) return false;
    ChangeState<CharacterState_BLOCK>();
    return true;
}

static const auto kReg = eng::Register<CharacterState>("CharacterState");

}  // namespace zot
