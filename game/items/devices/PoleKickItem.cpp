/*
 * Lets a character start an attack at the pole and then steps out of the way. Begin sorts the user
 * into agile hero, ninja or other enemy, switches it to the ATTACK0 state and hangs a callback on
 * that state for when the attack is over. The callbacks hold the pole by reference and check it,
 * since the attack can outlast it. IsPlayerDodgingThePole gates the ordinary enemies.
 */
#include "game/items/devices/PoleKickItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

// Gives the character's current state if it is an S, and null for another state or a null
// character, so callers can test and use it in one step.
template <class S>
S* In(Character* c) {
    return c ? dynamic_cast<S*>(c->currentState()) : nullptr;
}

// Zero counts as positive, in line with PoleSide, which gives 1 at equal x.
float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

}  // namespace

// The x direction from the character to the pole: a pole at x = 10 gives 1 for a character at 8
// and -1 for one at 12.
float PoleKickItem::PoleSide(Character* c) const {
    return transform()->position().x >= c->GetPosition().x ? 1.0f : -1.0f;
}

// A character without stats is refused like one without the tag. The test against quab needs a
// LevelManager; without one, the tag alone decides.
bool PoleKickItem::CanInteract(Character* character) {
    if (!character) return false;
    if (LevelManager::exists() && character == LevelManager::instance()->quab.Get()) return false;
    if (_interacting) return false;
    CharacterStats* s = character->stats.Get();
    return s && s->HasTag(CharacterStats::TAGS::CAN_POLEKICK);
}

void PoleKickItem::EndCharacterInteraction() {
    canInteractByAttackButton = true;
    InteractiveItem::EndCharacterInteraction();
}

// An attacking hero counts only if the pole kick is the selected attack. The state is tested too,
// because PrepareKick selects the attack before the state changes.
bool PoleKickItem::IsPlayerDodgingThePole() {
    for (const auto& ref : _charactersInArea) {
        Character* c = ref.Get();
        if (!c || c->faction != Character::Faction::GOOD) continue;
        if (In<CharacterState_BLOCK>(c)) return true;
        CharacterAttackManager* m = c->attacks.Get();
        if (In<CharacterState_ATTACK0>(c) && m && dynamic_cast<CharacterAttack_POLEKICK*>(m->GetCurrentAttack()))
            return true;
    }
    return false;
}

// Has to run before the change to ATTACK0: the turn is applied to the state the character is still
// in, and the attack must be selected by the time the attack state starts.
void PoleKickItem::PrepareKick(Character* c) {
    if (CharacterInteractions* hands = c->interactions.Get()) hands->DropAllItems(1.0f);
    if (CharacterState* s = c->currentState()) s->ForceDirection({PoleSide(c), 0, 0});
    if (CharacterAttackManager* m = c->attacks.Get()) m->SetAttack("PoleKick");
}

// Every path that starts an attack also ends the interaction straight away, and the rest happens
// in the callbacks. The base Begin runs first, and a user that is gone or has no state machine
// ends the interaction at once.
void PoleKickItem::Begin() {
    InteractiveItem::Begin();
    Character* c = _interactingCharacter.Get();
    if (!c || !c->stateMachine) {
        EndCharacterInteraction();
        return;
    }
    if (LevelManager::exists() && c == LevelManager::instance()->orvanel.Get()) {
        PrepareKick(c);
        if (auto* attack = c->stateMachine->ChangeState<CharacterState_ATTACK0>()) {
            attack->canListenCombos = false;
            attack->OnEnd.Add([self = eng::Ref<PoleKickItem>(this)] {
                if (PoleKickItem* pole = self.Get()) pole->OnOrvanelEndAttack();
            });
        }
        EndCharacterInteraction();
        return;
    }
    if (auto* interact = In<CharacterState_INTERACT>(c)) interact->processHit = true;
    const std::string who = c->gameObject()->name();
    std::function<void(Character*)> end;
    eng::Ref<PoleKickItem> self(this);
    // Ninjas are recognised by object name, with case counting: "Ninja_2" matches, "ninja_2" does
    // not. Renaming such an object moves it to the ordinary enemy branch.
    if (who.find("Ninja") != std::string::npos) {
        eng::Log::Info("************** POLEKICK ITEM " + who + " NINJA MODE");
        PrepareKick(c);
        end = [self](Character* n) {
            if (PoleKickItem* pole = self.Get()) pole->NinjaEnd(n);
        };
    } else {
        eng::Log::Info("************** POLEKICK ITEM " + who + " DEFAULT ENEMY MODE");
        // This branch skips PrepareKick, so the enemy is neither turned to the pole nor given the
        // pole kick. A character that is not an enemy gets no attack here.
        if (c->faction != Character::Faction::EVIL || !IsPlayerDodgingThePole()) {
            EndCharacterInteraction();
            return;
        }
        end = [self](Character* e) {
            if (PoleKickItem* pole = self.Get()) pole->EnemyHittedTest(e);
        };
    }
    if (auto* attack = c->stateMachine->ChangeState<CharacterState_ATTACK0>()) {
        attack->canListenCombos = false;
        attack->backState = end;
    }
    EndCharacterInteraction();
}

// The hero is looked up again because the level may have gone by the time the attack ends; In
// accepts the null that results.
void PoleKickItem::OnOrvanelEndAttack() {
    Character* orvanel = LevelManager::exists() ? LevelManager::instance()->orvanel.Get() : nullptr;
    if (auto* attack = In<CharacterState_ATTACK0>(orvanel)) attack->OnEnd.Clear();
    EndCharacterInteraction();
}

// With the pole at x = 10 and the enemy at 8, s is 1. An enemy looking right faces the pole and is
// hit; one looking left just goes to idle.
void PoleKickItem::EnemyHittedTest(Character* enemy) {
    if (!enemy || enemy->IsIgnorable() || !enemy->stateMachine) return;
    // Done before the state changes, while In can still find the attack state.
    if (auto* attack = In<CharacterState_ATTACK0>(enemy)) attack->backState = nullptr;
    const float s = PoleSide(enemy);
    if (Sign(enemy->direction().x) != s) {
        enemy->stateMachine->ChangeState<CharacterState_IDLE>();
    } else {
        // The hit carries a zero push, so the enemy's facing is set explicitly afterwards, towards
        // the pole.
        if (auto* hit = enemy->stateMachine->ChangeState<CharacterState_HITTED>())
            hit->Initialize(this, eng::Vec3{}, DamagerHitType::STANDARD);
        enemy->SetDirection({s, 0, 0});
        if (eng::Transform* g = gfx.Get()) eng::Tweens::ShakeRotation(g, 1.0f, eng::Vec3{0, 0, 2}, 10, 90.0f, true);
    }
    EndCharacterInteraction();
}

// Unlike an ordinary enemy, a ninja goes back to idle whichever way it faces, and the pole does
// not shake.
void PoleKickItem::NinjaEnd(Character* character) {
    if (!character || character->IsIgnorable() || !character->stateMachine) return;
    if (auto* attack = In<CharacterState_ATTACK0>(character)) attack->backState = nullptr;
    character->stateMachine->ChangeState<CharacterState_IDLE>();
}

static const auto kReg = eng::Register<PoleKickItem, InteractiveItem>("PoleKickItem").Field("gfx", &PoleKickItem::gfx);

}  // namespace zot
