// The ring brawler's decision node: walk to a far corner of the screen (punching a hero who stands at a
// slot next to him on the way) and start "Charge" there. Answers yes only when it starts the charge.
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"
#include "game/ai/AINode.h"

namespace zot {

class Character;

class EnemyCaddoro_FSM : public ZFC::YesNo {
public:
    enum class STATE : std::int32_t { SELECT_CORNER = 0, GOTO_CORNER = 1, CHARGE = 2 };

    STATE _state = STATE::SELECT_CORNER;
    eng::Vec3 _playerMidPointWS{0, 0, 0};
    eng::Vec3 _cornerWS{0, 0, 0};
    float moveMaxDist = 2.0f;  // the charge starts this close to the next path point

    void Do() override;

private:
    void SelectCorner();
    void GoToCorner(Character* me);
    void Charge(Character* me);
    void AttackPlayerIfNear(Character* me);
    void AttackPlayer(Character* me, Character* player);
};

}  // namespace zot
