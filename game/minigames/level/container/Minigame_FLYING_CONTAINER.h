// The container yard's enemy drop: once the heroes have walked into its zones it sends copies of an enemy
// one every 0.25 to 2 s; each runs from the template's spot to a jump point, leaps on and hunts the heroes
// with the standard enemy chart. The heroes keep playing normally. When every copy has been sent and none
// is left standing the level goes on by the success exit. There is no failure of its own.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/minigames/base/SlapsburstMinigame.h"

namespace eng {
class Transform;
}

namespace zot {

class Minigame_FLYING_CONTAINER : public SlapsburstMinigame {
public:
    eng::Ref<Character> enemyTemplate;  // kept out of play; copies start at its position and rotation
    eng::Ref<eng::Transform> jumpPos;
    std::vector<eng::Ref<Character>> SpawnedEnemiesList;  // the copies that still count as standing
    int iSpawnedEnemy = 0;
    int totalEnemyCount = 25;

    void Execute() override;
    void Enter() override;
    void OnSuccess() override {}
    void ProcessInput(Character* sender, InputState& inputState) override;
    void RunMinigame() override;
    void EndMinigame() override;
    void MinigameUpdate() override {}
    void QuabInputEvent(InputState&) override {}
    void OrvanelInputEvent(InputState&) override {}
    void Update() override;

    void SpawnEnemy();
    void StopSpawn();

private:
    eng::Routine SpawnSequence(eng::Ref<Character> tEnemy);
};

}  // namespace zot
