// The decision node of the enemies that charge from a corner (the fat enemy, the ring brawler): pick the
// screen corner farthest from the heroes, walk there and start "Charge". Answers yes only in the frame
// the charge starts; what each enemy does on the way is its own.
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"
#include "game/ai/AINode.h"

namespace zot {

class Character;

class CornerChargeNode : public ZFC::YesNo {
public:
    enum class STATE : std::int32_t { SELECT_CORNER = 0, GOTO_CORNER = 1, CHARGE = 2 };

    STATE _state = STATE::SELECT_CORNER;
    eng::Vec3 _playerMidPointWS{0, 0, 0};
    eng::Vec3 _cornerWS{0, 0, 0};
    float moveMaxDist = 2.0f;  // the charge starts this close to the next path point

protected:
    // Picks the corner (SelectFarCorner's ellipse, `acrossX` wide and `inDepth` deep) and heads for it.
    void SelectCorner(float acrossX, float inDepth);
    // One frame of the walk to the corner. False once the charge started (the node answers yes) or the way
    // was lost (the next frame picks another corner).
    bool StillWalking(Character* me);
};

}  // namespace zot
