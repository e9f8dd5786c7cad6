// The ring brawler's decision node: walk to a far corner of the screen (punching a hero who stands at a
// slot next to him on the way) and start "Charge" there. Answers yes only when it starts the charge.
#pragma once

#include "game/enemies/base/CornerChargeNode.h"

namespace zot {

class Character;

class EnemyCaddoro_FSM : public CornerChargeNode {
public:
    void Do() override;

private:
    void GoToCorner(Character* me);
    void Charge(Character* me);
    void AttackPlayerIfNear(Character* me);
    void AttackPlayer(Character* me, Character* player);
};

}  // namespace zot
