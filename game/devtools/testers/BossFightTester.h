// The boss-fight tester: a small fight that exercises the fight framework by hand or in the test level.
// BossFight_TEST has two phases against one boss: the first empties its bar piece with the top half of
// the boss's health, the second is a checkpoint (a retry after game over begins there) and ends the
// fight when the boss dies. BossFightTester begins such a fight on its first frame without any level
// logic, for a scene that only wants to look at the bar, the splash and the hints.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/BossFightPhase.h"

namespace zot {

class Character;

class BossFight_TEST : public BossFight {
public:
    static constexpr int CHECKPOINT_PHASE = 1;
    static constexpr float FIRST_PHASE_HP = 50.0f;  // health in percent below which the first phase ends

    eng::Ref<Character> boss;  // none: the phases only run their clocks, hints and splash

    void BeginFight() override;
};

class BossFightPhase_TEST_A : public BossFightPhase {
public:
    void Begin() override;
    void Update() override;
};

class BossFightPhase_TEST_B : public BossFightPhase {
public:
    void Begin() override;
    void Update() override;
    void ClearPreviousPhase() override;
};

class BossFightTester : public eng::Component {
public:
    eng::Ref<BossFight> fight;  // none: a new BossFight_TEST on the tester's object

    void Update() override;

private:
    bool _started = false;
};

}  // namespace zot
