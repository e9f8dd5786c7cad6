/*
 * Presses grab on the biker's pad, if it has one, and overwrites the base node's answer with no.
 */
#include "game/enemies/biker/EnemyBiker_FSM.h"

#include "engine/core/Registry.h"
#include "game/ai/nodes/NodeUtils.h"

namespace zot {

void EnemyBiker_FSM::Do() {
    ZFC::YesNo::Do();
    _result = false;
    if (InputState* pad = nodeutil::Pad(*this)) pad->grab = InputState::ButtonState::DOWN;
}

static const auto kReg = eng::Register<EnemyBiker_FSM, ZFC::YesNo>("EnemyBiker_FSM");

}  // namespace zot
