// A fight staged at a row of doors: the enemies come out one after another, each through a random door
// (never the one used just before), step a few units forwards while the door closes behind them, and
// then fight. The item succeeds once none of its enemies is standing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/logic/LMinigame.h"

namespace eng {
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class Character;

struct Minigame_DoorItem {
    eng::Ref<eng::SpriteAnimator> door;  // may be none: the enemy then just appears at doorSpawn
    eng::Ref<eng::Transform> doorSpawn;  // behind the door, where the enemy is placed
    // Kept for the level files; every door plays the minigame's own clips and sounds.
    std::string animOpenName;
    std::string animCloseName;
    std::string openDoorSfx;
    std::string closeDoorSfx;
};

class Minigame_Doors : public LMinigame {
public:
    static constexpr float kMinTimeBetweenDoors = 1.3f;

    std::string animOpenName = "door_N_open";
    std::string animCloseName = "door_N_close";
    std::string openDoorSfx;  // empty: silent
    std::string closeDoorSfx;
    float TimeBetweenDoorsMin = kMinTimeBetweenDoors;
    float TimeBetweenDoorsMax = 6.0f;
    float walkDistanceOnExit = 4.0f;  // along -z
    std::vector<Minigame_DoorItem> doorItems;
    std::vector<eng::Ref<Character>> enemies;  // in the order they come out
    float _t = 0.0f;
    float timeout = 3.0f;  // drawn again for every enemy
    int _currentDoor = 0;
    int _currentEnemy = 0;
    std::vector<int> enemySpawnIds;  // enemies through their door, in that order

    void Awake() override;
    void Update() override;
    void Execute() override;
    void hPlayersChanged(int newMode) override;

    void InitEnemies();
    void SpawnEnemy();
    eng::Routine EnterEnemy(int door, int enemy);
    bool EnemySpawned(int enemy) const;
    bool AllDefeated() const;

private:
    void Send(int door, int enemy);
    void DrawTimeout();
};

}  // namespace zot
