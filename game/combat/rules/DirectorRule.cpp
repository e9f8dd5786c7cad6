/*
 * Runs the life cycle of a rule. Conditions are checked in list order and share the alias table,
 * the rule begins once none of them fails, and End returns it to ENABLED so that the next pass
 * checks it afresh. A rule that does not call End stays RUNNING and skips its conditions.
 */
#include "game/combat/rules/DirectorRule.h"

#include <string>

#include "engine/core/Log.h"
#include "game/characters/Character.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

// A condition that does not override this keeps its rule from ever beginning.
bool DirectorRule::Condition::Check(DirectorRule&) { return false; }

bool DirectorRule::CheckConditions() {
    if (_state == STATE::RUNNING) return true;
    // Walked by index: a condition never changes the list, but a rule's Begin may append to it.
    for (std::size_t i = 0; i < _conditions.size(); ++i) {
        Condition* c = _conditions[i].get();
        // An empty entry is skipped and so counts as passed.
        if (c && !c->Check(*this)) return false;
    }
    // Begin is virtual and may already have called End; the result is true even so, and even when
    // Begin decided to do nothing.
    Begin();
    return true;
}

void DirectorRule::Begin() { _state = STATE::RUNNING; }
void DirectorRule::End() { _state = STATE::ENABLED; }
void DirectorRule::Exec() {}

void DirectorRule::AddConditions(std::vector<std::unique_ptr<Condition>> conditions) {
    _conditions = std::move(conditions);
}

void DirectorRule::AddCharacter(const std::string& characterID, Character* character) {
    _characters[characterID] = character;
}

void DirectorRule::RemoveCharacter(const std::string& characterID) { _characters.erase(characterID); }

Character* DirectorRule::GetCharacter(const std::string& characterID) const {
    auto it = _characters.find(characterID);
    return it == _characters.end() ? nullptr : it->second.Get();
}

void DirectorRule::Error(std::string_view msg) { eng::Log::Error("DIRECTOR :" + std::string(msg)); }

bool DirectorRule::IsPerformingAnAttackThatLockDirector(Character* character) {
    if (!character) return false;
    auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(character->currentState());
    CharacterAttack* attack = attacking ? attacking->currentAttack() : nullptr;
    return attack && attack->lockDirectorRules;
}

}  // namespace zot
