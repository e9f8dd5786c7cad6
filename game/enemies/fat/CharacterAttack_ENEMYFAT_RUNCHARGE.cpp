#include "game/enemies/fat/CharacterAttack_ENEMYFAT_RUNCHARGE.h"

#include "engine/core/Registry.h"

namespace zot {

void CharacterAttack_ENEMYFAT_RUNCHARGE::PEHPEH(float radius, bool inflictDamageAlsoIfTargetAlreadyHit) {
    if (targetAreas.empty()) return;
    _inflictDamageAlsoIfTargetAlreadyHit = inflictDamageAlsoIfTargetAlreadyHit;
    targetAreas[0].radius = radius;
    PerformAttack(true, nullptr);
    targetAreas[0].UpdateWorldPosition(character(), false);
    PerformAttackOnOtherColliders(&targetAreas[0], 2.0f, 1.0f);
}

void CharacterAttack_ENEMYFAT_RUNCHARGE::Exec() {
    CharacterAttack::Exec();
    if (isRunning() && !IsEnded() && _time > kPlainRunSeconds) End();
}

static const auto kReg = eng::Register<CharacterAttack_ENEMYFAT_RUNCHARGE, CharacterAttack>("CharacterAttack_ENEMYFAT_RUNCHARGE");

}  // namespace zot
