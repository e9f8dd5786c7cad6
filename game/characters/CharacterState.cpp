#include "game/characters/CharacterState.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterDrawer.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStats.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_CLIMB.h"
#include "game/characters/states/CharacterState_GRAB.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/states/CharacterState_JUMP.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/core/Game.h"
#include "game/level/LevelManager.h"
#include "game/heroes/CharacterState_STUNNED_PLAYER.h"
#include "game/items/InteractiveItem.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;

eng::Vec3 SafeNormalized(const eng::Vec3& v) { return v.Length() <= 1e-5f ? eng::Vec3{} : v.Normalized(); }

bool Matches(const CharacterAttack::Combo& combo, const std::vector<InputState>& buffered) {
    const auto& pattern = combo.inputStates;
    switch (combo.comboEvaluationMode) {
        case CharacterAttack::Combo::EVALUATION_MODE::AND: {
            // The pattern's states must appear in the buffer in order; others may lie between.
            std::size_t index = 0;
            for (const InputState& s : buffered) {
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

Character* CharacterState::character() const {
    CharacterStateMachine* m = _stateMachine.Get();
    return m ? m->character() : nullptr;
}

void CharacterState::Initialize(CharacterStateMachine* machine) {
    _stateMachine = machine;
    Character* c = character();
    CharacterCommander* commander = c ? c->commander.Get() : nullptr;
    if (IInput* in = commander ? commander->input() : nullptr) ProcessInput(in->state());
}

void CharacterState::Begin() {
    // A character without commander or input source simply starts with an idle pad.
    Character* c = character();
    CharacterCommander* commander = c ? c->commander.Get() : nullptr;
    if (IInput* in = commander ? commander->input() : nullptr) _inputState.CopyFrom(in->state(), true);
}

void CharacterState::Update() { _stateTime += Game::deltaTime(); }

void CharacterState::ProcessInput(InputState& source) {
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    if (i && i->lookAlwaysRightMode) source.lookVector = {1, 0, 0};
    _inputState.CopyFrom(source, true);
}

// The victim's side of a hit comes with the hit resolution.
void CharacterState::ProcessAttacked(CharacterAttack*) {}
void CharacterState::ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) {}
float CharacterState::FilterAttackDamage(CharacterAttack*, float damage) { return damage; }
float CharacterState::FilterHitDamage(IDamagerItem*, float damage) { return damage; }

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
    if (_inputState.lookVector.x == 0.0f || !c) return;
    c->SetDirection(SafeNormalized(_inputState.lookVector));
}

void CharacterState::ForceDirection(const eng::Vec3& dir) {
    _inputState.lookVector = dir;
    SyncDirection();
}

void CharacterState::PlayAnimationByName(std::int32_t anim, const std::string& animName, float fps) {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    d->SetAnimationClipName(anim, animName, false);
    d->PlayAnimation(anim, fps, 0.0f);
}

bool CharacterState::ListenAttackInputs() {
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    const bool held = i && i->attackInputsDownFromPreviousState;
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

CharacterAttack* CharacterState::FindComboAttack(InputBuffer& buffer, CharacterAttack::GROUP group) {
    Character* c = character();
    CharacterAttackManager* attacks = c ? c->attacks.Get() : nullptr;
    if (!attacks) return nullptr;
    attacks->ChooseSet();
    std::vector<CharacterAttack*> list;
    _comboAttacks.clear();
    if (!attacks->GetAllFromGroup(group, list)) return nullptr;
    for (CharacterAttack* a : list) _comboAttacks.emplace_back(a);
    const CharacterStats* stats = c->stats.Get();
    const float charge = stats ? stats->specialAttackCharge : 0.0f;
    // Held by value: a fired combo replaces the buffer's list while we look at it.
    const auto buffered = buffer.inputStatesShared();
    for (CharacterAttack* attack : list) {
        if (attack->combo.inputStates.empty()) continue;
        if (attack->specialChargeNeeded > charge) continue;
        CharacterAttack* picked = attack->Get();
        if (!picked) continue;
        if (Matches(attack->combo, *buffered)) return picked;
    }
    return nullptr;
}

void CharacterState::BeforeComboChange(InputBuffer& buffer, CharacterAttack* attack) {
    Character* c = character();
    if (CharacterAttackManager* attacks = c ? c->attacks.Get() : nullptr) attacks->SetAttack(attack);
    buffer.Empty();
}

void CharacterState::AfterComboChange() {
    CharacterStateMachine* m = stateMachine();
    if (auto* attack = m ? dynamic_cast<CharacterState_ATTACK0*>(m->currentState()) : nullptr)
        attack->canListenCombos = false;
}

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
            if (!dynamic_cast<CharacterState_IDLE*>(this)) m->ChangeState<CharacterState_IDLE>();
            if (knockedOut->AddResCount(c)) return true;
        }
    }

    CharacterInteractions* i = c->interactions.Get();
    if (i && i->HaveISomePickableItemsAround() && i->HaveIAFreeHand() && !i->IsItemInHand_TWO_HANDS()) {
        IPickableItem* item = i->GetFirstPickableItem();
        if (auto* s = ChangeState<CharacterState_GRAB>()) s->SetItem(item);
        return true;
    }

    if (stats && stats->HasTag(CharacterStats::TAGS::CAN_CLIMB) && i) {
        JumpableElement* element = nullptr;
        if (i->HaveISomeJumpableElementAbove(element, 150.0f)) {
            i->FallFromCurrentClimbableElement();
            if (auto* climbable = dynamic_cast<ClimbableElement*>(element)) {
                const bool cpuOrvanel = LevelManager::exists() && c == LevelManager::instance()->orvanel.Get() &&
                                        c->commander != nullptr && !c->commander->isHuman();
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

    if (i && i->HasItemInHands()) {
        _inputState.grab = BS::DOWN;
        return ListenThrowInputs();
    }
    return false;
}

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
    if (m && m->InterceptBlockInput(_inputState)) return false;
    if (_inputState.block != BS::DOWN) return false;
    ChangeState<CharacterState_BLOCK>();
    return true;
}

static const auto kReg = eng::Register<CharacterState>("CharacterState");

}  // namespace zot
