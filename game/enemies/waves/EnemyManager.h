// The enemy manager of a level scene: reads the scene's wave file when the level starts, builds the
// hordes that follow each enemy group (copies of the enemy templates parked off-stage), chains them
// behind the group, fills door minigames, and runs every horde enemy once through its first frames so
// that none does its set-up in the middle of a fight.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/enemies/waves/EnemyLevelInfo.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class LEnemyGroupHordeSpawner;

class EnemyManager : public eng::Component {
public:
    struct EnemyPrefab_Variant {
        std::string ID;
        eng::TemplateRef prefab;
    };
    struct EnemyPrefab {
        std::string name;  // label for the level editor
        eng::TemplateRef mainPrefab;
        std::vector<EnemyPrefab_Variant> variants;

        // The first variant with exactly that ID; the main template for an empty ID or no match.
        const eng::TemplateRef& Get(const std::string& variantID) const;
    };

    // One entry per enemy type, in the order of EnemyInfo::ENEMY_TYPE.
    std::vector<EnemyPrefab> prefabs;

    // Where a spawned enemy waits until its horde brings it in.
    static constexpr eng::Vec3 kParking{-100.0f, -100.0f, -100.0f};

    void Start() override { InitializeEnemies(); }

    // Reads the wave file and builds from it; without one nothing is built and no activation pass runs.
    void InitializeEnemies();
    // The building itself, for a file already read; starts the activation pass.
    void Build(const EnemyLevelInfo& info);
    eng::Routine InitEnemies();

    // A parked copy of the record's template under `parent`; none (logged) for a type without a template.
    Character* SpawnEnemy(const EnemyInfo& info, eng::Transform* parent);
    static void CopyStats(const EnemyInfo& info, Character* enemy);

private:
    struct BuiltHorde {
        const EnemyHordeInfo* info;
        class LEnemyGroupHorde* horde;  // none when the horde was refused
    };
    void BuildGroup(const EnemyGroupInfo& info, eng::GameObject* go);
    class LEnemyGroupHorde* BuildHorde(const EnemyHordeInfo& h, eng::GameObject* go);
    void ChainHordes(const std::vector<BuiltHorde>& built, class LEnemyGroup* group);
    void FillDoors(const EnemyGroupInfo& info, class Minigame_Doors* doors);
    static void LeaveBodies(eng::GameObject* owner, const std::vector<eng::Ref<Character>>& enemies);
};

}  // namespace zot
