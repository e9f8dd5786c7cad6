/*
 * Registers LVL04EnemiesCantDieScript on top of EnemiesCantDieScript and adds no behaviour of its
 * own.
 */
#include "game/levels/setpieces/cia/LVL04EnemiesCantDieScript.h"

#include "engine/core/Registry.h"

namespace zot {

namespace {

const auto kReg = eng::Register<LVL04EnemiesCantDieScript, EnemiesCantDieScript>("LVL04EnemiesCantDieScript");

}  // namespace

}  // namespace zot
