// The captain of the village's mini-boss fight: while he holds his stick only charged attacks hurt him;
// every other blow is parried with a shake and a flash of the stick, and a human player who keeps hitting
// him the plain way is told on the boss bar to charge. The counter and the flag live on the stats for
// the whole fight.
#pragma once

#include "engine/core/Routine.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

class CharacterAttack;
class PickableItem;

class CharacterStats_CAPTAIN : public CharacterStats {
public:
    static constexpr float CHARGED_MIN_DAMAGE = 5.0f;
    static constexpr float CHARGED_MAX_DAMAGE = 25.0f;
    static constexpr int HINT_AFTER_HITS = 3;      // the hint comes at the parried hit after this many
    static constexpr int HINT_COUNTER_AFTER = -2;  // ... and again six parried hits later

    int _standardHitsCounter = 0;
    bool _chargedAttackHintShowed = false;
    eng::RoutineHandle _flashStickCR;

    float FilterAttackDamage(CharacterAttack* attack, eng::Object* area, float damage) override;
    void ParryEffect(CharacterAttack* attack);
    static eng::Routine FlashStickCR(eng::Ref<PickableItem> item);
};

}  // namespace zot
