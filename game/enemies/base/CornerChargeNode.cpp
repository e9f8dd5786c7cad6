/*
 * Carries out the corner charge as two steps: SelectCorner fixes the target and enters
 * GOTO_CORNER, then StillWalking moves the enemy one frame at a time until it charges or must
 * choose again.
 */
#include "game/enemies/base/CornerChargeNode.h"

#include "game/ai/nodes/NodeUtils.h"
#include "game/enemies/base/FarCorner.h"

namespace zot {

void CornerChargeNode::SelectCorner(float acrossX, float inDepth) {
    const FarCorner fc = SelectFarCorner(acrossX, inDepth);
    _playerMidPointWS = fc.midPoint;
    _cornerWS = fc.corner;
    _state = STATE::GOTO_CORNER;
}

bool CornerChargeNode::StillWalking(Character* me) {
    switch (WalkToCornerAndCharge(me, _cornerWS, moveMaxDist, nodeutil::Pad(*this))) {
        // Only the state is reset; _cornerWS keeps the unreachable point until SelectCorner
        // overwrites it.
        case CornerWalk::Lost: _state = STATE::SELECT_CORNER; return false;
        case CornerWalk::Charging:
            _result = true;
            _state = STATE::CHARGE;
            return false;
        case CornerWalk::Walking: break;
    }
    return true;
}

}  // namespace zot
