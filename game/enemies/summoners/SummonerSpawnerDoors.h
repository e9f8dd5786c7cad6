// Summons come in through doors of the level instead of appearing beside the summoner.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/enemies/summoners/SummonerSpawnerDelegate.h"

namespace zot {

class LEnemyGroupHordeSpawner_MoveSpawn;

class SummonerSpawnerDoors : public SummonerSpawnerDelegate {
public:
    std::vector<eng::Ref<LEnemyGroupHordeSpawner_MoveSpawn>> spawners;
    float _spawnTime = 0.0f;

    void Spawn(CharacterStats_SUMMONER::EnemiesList& list, Character* summoner) override;
};

}  // namespace zot
