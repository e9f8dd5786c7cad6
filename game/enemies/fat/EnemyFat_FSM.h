// The fat enemy's decision node: walk to the screen corner farthest from the heroes, slapping a hero who
// comes close or hits it on the way, and start "Charge" there. Answers yes only in the frame the charge
// starts.
#pragma once

#include "game/enemies/base/CornerChargeNode.h"

namespace zot {

class Character;

class EnemyFat_FSM : public CornerChargeNode {
public:
    void Do() override;

private:
    void GoToCorner(Character* me);
    void AttackPlayerIfNear(Character* me, Character* hero);
    void AttackPlayer(Character* me, Character* hero);
};

}  // namespace zot
