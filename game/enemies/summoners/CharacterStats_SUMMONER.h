// Summoners: enemies and bosses that call further enemies into the fight. The stats hold a sequence of
// enemy lists; while the summoner stands on screen unhurt, the current list summons copies of its
// templates at a steady rate and in a chosen order, up to a cap of living ones, until its exit
// condition moves the summoner on to the next list. A summoner is dead only once its summons are.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "game/characters/stats/CharacterStats.h"

namespace eng {
class Transform;
}

namespace zot {

class Character;
class SummonerSpawnerDelegate;

class CharacterStats_SUMMONER : public CharacterStats {
public:
    struct EnemiesList {
        enum class PREFAB_EXTRACTION_MODE : std::int32_t { RANDOM = 0, LOOP = 1, PINGPONG = 2, ONCE = 3 };
        enum class EXIT_CONDITION : std::int32_t {
            AFTER_TIME = 0,
            AFTER_SPAWN_COUNT = 1,
            AFTER_SUMMONER_HP_PERCENTAGE = 2
        };

        std::vector<eng::TemplateRef> enemiesPrefabs;
        std::vector<eng::Ref<Character>> _spawnedEnemies;  // summoned and not yet found dead
        PREFAB_EXTRACTION_MODE enemiesPrefabSelectionMode = PREFAB_EXTRACTION_MODE::RANDOM;
        int dontSpawnIfEnemiesStillAliveQty = 0;  // 0: no cap
        float timeBetweenSpawns = 2.0f;
        float timeAfterHorde = 0.0f;  // pause after a full pass over the templates
        float _spawnTime = 0.0f;
        float _spawnTimeAfterHorde = 0.0f;
        int _spawnIndex = 0;
        int _spawnSide = 1;
        std::vector<eng::Ref<eng::Transform>> spawnPoints;  // none: at the summoner
        eng::Ref<SummonerSpawnerDelegate> spawnDelegate;    // takes the summoning over when set
        EXIT_CONDITION exitCondition = EXIT_CONDITION::AFTER_TIME;
        float afterTime = 10.0f;
        float afterSpawnCount = 10.0f;
        float afterHPPercentage = 0.0f;  // percent
        float _spawnTotalCount = 0.0f;
        float _spawnTotalTime = 0.0f;
        eng::SceneEvent<> OnExit;
        int nextListIndex = -1;  // negative: summoning ends with this list
        bool _updated = false;
        bool _playSummonAnim = true;
        int _maxSpawnedEnemies = 0;

        bool Update(Character* summoner);
        bool CheckExitCondition(Character* summoner);
        Character* Spawn(Character* summoner, eng::Transform* spawnPoint);
        bool CheckEnemiesAlive();
        void Exit() { OnExit.Raise(); }
        int GetMaxSpawnedEnemies();
        int GetCurrentSpawnedQty() const { return static_cast<int>(_spawnedEnemies.size()); }
        std::vector<eng::Ref<Character>>& GetSpawnedEnemies() { return _spawnedEnemies; }
        void Reset() { _spawnTotalCount = 0; }
        bool wasUpdated() const { return _updated; }
        void ForceUpdated() { _updated = true; }

        // The template of the next summon by the selection mode, stepping the order (and setting the
        // pause and the summon animation where a pass ends); -1 for a list without templates.
        int NextTemplateIndex();
    };

    std::vector<EnemiesList> enemiesLists;
    bool _enabled = true;
    bool _someoneOfSummonedEnemiesStillAlive = false;
    bool autoSummon = true;
    float waitTimeBeforeStartSummon = 0.0f;
    float _waitTime = 0.0f;
    bool alternateKey = false;

    void Initialize() override;
    bool IsDead() override;
    virtual void OnSpawn();

    void ResetTime() { _waitTime = 0; }
    void ResetList() { _current = enemiesLists.empty() ? -1 : 0; }
    bool CheckEnemiesAlive();
    bool NotYetSpawnedAllLists() const;
    float GetSummonedEnemiesPercentage();
    // The list being run; none once summoning has ended or without lists.
    EnemiesList* currentEnemiesList() {
        return _current >= 0 && _current < static_cast<int>(enemiesLists.size())
                   ? &enemiesLists[static_cast<std::size_t>(_current)]
                   : nullptr;
    }

    // The summoner step, after every frame update.
    void LateUpdate() override;

private:
    int _current = -1;  // kept as an index: the lists may be replaced while the fight runs
};

// The stats of the two named summoners, Tellumo and Fornaxi. They add nothing of their own: boss fights
// tell the two apart by these types.
class CharacterStats_TELLUMO : public CharacterStats_SUMMONER {};

class CharacterStats_FORNAXI : public CharacterStats_SUMMONER {};

}  // namespace zot
