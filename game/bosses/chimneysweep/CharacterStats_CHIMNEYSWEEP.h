// The chimney sweep's stats: his damage cap, whether his stick is drawn, and the broken stick shown once
// he is beaten.
#pragma once

#include "engine/core/Object.h"
#include "game/characters/stats/CharacterStats.h"

namespace eng {
class GameObject;
}

namespace zot {

class CharacterStats_CHIMNEYSWEEP : public CharacterStats {
public:
    bool sweepExtracted = false;
    eng::Ref<eng::GameObject> brokenStick;

    static CharacterStats_CHIMNEYSWEEP* Get(Character* character);
    // Capped by the difficulty's tuning; nothing negative.
    float FilterAttackDamage(CharacterAttack* attack, eng::Object* area, float damage) override;
    static float Cap(float damage, float cap);
};

}  // namespace zot
