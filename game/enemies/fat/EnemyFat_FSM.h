// The fat enemy's decision node: walk to the screen corner farthest from the heroes, slapping a hero who
// comes close or hits it on the way, and start "Charge" there. Answers yes only in the frame the charge
// starts.
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"
#include "game/ai/AINode.h"

namespace zot {

class Character;

class EnemyFat_FSM : public ZFC::YesNo {
public:
    enum class STATE : std::int32_t { SELECT_CORNER = 0, GOTO_CORNER = 1, CHARGE = 2 };

    STATE _state = STATE::SELECT_CORNER;
    eng::Vec3 _playerMidPointWS{0, 0, 0};
    eng::Vec3 _cornerWS{0, 0, 0};
    float moveMaxDist = 2.0f;  // the charge starts this close to the next path point

    void Do() override;

private:
    void GoToCorner(Character* me);
    void AttackPlayerIfNear(Character* me, Character* hero);
    void AttackPlayer(Character* me, Character* hero);
};

}  // namespace zot
