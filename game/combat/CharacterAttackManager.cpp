#include "game/combat/CharacterAttackManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace zot {

CharacterAttack* CharacterAttackManager::ChooseSetAndAttack(CharacterAttack::GROUP group) {
    ChooseSet();
    std::vector<CharacterAttack*> found;
    GetAllFromGroup(group, found);
    currentAttack = found.empty() ? nullptr : found.front();
    return currentAttack.Get();
}

bool CharacterAttackManager::GetAllFromGroup(CharacterAttack::GROUP group, std::vector<CharacterAttack*>& out) {
    out.clear();
    for (CharacterAttack* a : gameObject()->GetComponentsInChildren<CharacterAttack>(true))
        if (a->group == group) out.push_back(a);
    return !out.empty();
}

void CharacterAttackManager::SetAttack(CharacterAttack* attack) {
    currentAttack = attack;
    lastAttack = attack;
}

static const auto kReg = eng::Register<CharacterAttackManager, CharacterComponent>("CharacterAttackManager");

}  // namespace zot
