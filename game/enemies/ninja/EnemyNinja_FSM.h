// The ninja's chart nodes: one draws the kind of its next attack (and lets out the war cry before a kick
// into the air), four answer which kind was drawn.
#pragma once

#include "engine/core/Object.h"
#include "game/ai/AINode.h"
#include "game/enemies/ninja/CharacterAttackSelector_NINJA.h"

namespace zot {

// Shared by the ninja's nodes: the selector of the driven ninja, found on first need and kept.
class EnemyNinja_Node : public ZFC::YesNo {
public:
    eng::Ref<CharacterAttackSelector_NINJA> _attackSelector;

protected:
    CharacterAttackSelector_NINJA* Selector();
};

class EnemyNinja_FSM : public EnemyNinja_Node {
public:
    void Do() override;
};

// Yes while the drawn kind is the node's own.
template <CharacterAttackSelector_NINJA::TYPE Kind>
class EnemyNinja_IS_SELECTED_ATTACK : public EnemyNinja_Node {
public:
    void Do() override {
        CharacterAttackSelector_NINJA* s = Selector();
        _result = s && s->type == Kind;
    }
};

using EnemyNinja_IS_SELECTED_ATTACK_NEAR = EnemyNinja_IS_SELECTED_ATTACK<CharacterAttackSelector_NINJA::TYPE::NEAR>;
using EnemyNinja_IS_SELECTED_ATTACK_MID = EnemyNinja_IS_SELECTED_ATTACK<CharacterAttackSelector_NINJA::TYPE::MID>;
using EnemyNinja_IS_SELECTED_ATTACK_FAR = EnemyNinja_IS_SELECTED_ATTACK<CharacterAttackSelector_NINJA::TYPE::FAR>;
using EnemyNinja_IS_SELECTED_ATTACK_VOID = EnemyNinja_IS_SELECTED_ATTACK<CharacterAttackSelector_NINJA::TYPE::VOID>;

}  // namespace zot
