// The henchman door of the bowling hall: one henchman at a time (up to a cap) walks out of it, made to go
// down at the first blow, stay down and stay pickable, so that the heroes can throw him into the pins.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Transform;
}

namespace zot {

class AnimatedDoor;
class Character;

class LVL07_BOWLING_EnemySpawner : public eng::Component {
public:
    std::vector<eng::TemplateRef> henchmenPrefabs;
    int maxHenchemenQty = 1;
    eng::Ref<AnimatedDoor> enemySpawnDoor;
    eng::Ref<eng::Transform> spawnPoint;
    bool enableSpawn = false;  // pauses the door without ending its routine
    std::vector<eng::Ref<Character>> _henchmens;

    void ToggleSpawnEnemy(bool toggle) { enableSpawn = toggle; }
    bool CantSpawn() const;
    void Clear();
    Character* SpawnHenchman(const std::vector<eng::TemplateRef>& templates);

    void Start() override;
    void OnDisable() override;

private:
    static eng::Routine SpawnCR(eng::Ref<LVL07_BOWLING_EnemySpawner> self);
    eng::RoutineHandle _spawnCR{};
};

}  // namespace zot
