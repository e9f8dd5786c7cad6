// Fights of the level logic: a group of enemies asleep in the level, woken when the item executes and
// left once they are beaten, and the waves chained after it that come in through spawn points.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/levels/logic/LevelLogic.h"

namespace zot {

class Character;
class LEnemyGroupHordeSpawner;

// A wave: hidden until it starts, then brought in through its spawn points.
class LEnemyGroupHorde : public eng::Component {
public:
    bool isDefeated = false;  // this wave and every wave after it are dead
    std::vector<eng::Ref<Character>> enemies;
    std::vector<eng::Ref<LEnemyGroupHordeSpawner>> spawnPoints;
    eng::Ref<LEnemyGroupHorde> nextHorde;
    float percentageKill = 0.0f;
    float nextHordeAfterSeconds = 0.0f;
    bool realRandomSpawns = false;
    int currentRespawnPoint = 0;  // carries over from wave start to wave start
    float groupHealth = 0.0f;
    float floatPerc = 0.0f;
    bool executed = false;

    void Execute();
    bool IsExecuted() const { return executed; }
    LEnemyGroupHordeSpawner* GetSpawner();
    void ForceSpawnWithoutSpawner(Character* enemy);
    void KillEveryone();
    eng::Routine ExecuteNextHordeRoutine();
    eng::Vec3 SelectSpawnPoint();
    eng::Vec3 BringOutOfScreen(const eng::Vec3& point) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Start work, run at most once, also from a wave that is started before its own Start.
    void EnsureStarted();

private:
    bool started_ = false;
    eng::RoutineHandle _nextHordeCR;
};

class LEnemyGroup : public LogicItem {
public:
    std::string GoOnKillAll;
    std::vector<eng::Ref<Character>> enemies;
    eng::Ref<LEnemyGroupHorde> nextHorde;
    float nextHordeAfterSeconds = 0.0f;
    bool realRandomSpawns = false;
    int musicParamOnBegin = 0;
    int musicParamOnEnd = 0;
    int percentKill = 0;
    std::string GoOnKillAtLeast;
    float groupHealth = 0.0f;
    float floatPerc = 0.0f;
    int nOrde = 0;

    // The group that is running; none between fights.
    static LEnemyGroup* current() { return current_.Get(); }

    void Execute() override;
    void KillAll();
    eng::Routine ExecuteNextHordeRoutine();
    void DebugInfo();
    void PrintNextHorde(LEnemyGroupHorde* wave);
    void getnumOrde(LEnemyGroupHorde* wave);

    std::optional<LogicItemType> logicItemType() const override { return LogicItemType::ENEMYGROUP; }
    void LinksToCheck(std::vector<const std::string*>& out) const override;
    const char* checkPrefix() const override { return "LOGIC CHECK: enemygroup Item "; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void EnsureStarted();

private:
    static inline eng::Ref<LEnemyGroup> current_;
    bool started_ = false;
    eng::RoutineHandle _nextHordeCR;
};

// Health of the enemies still standing, and whether none is.
struct EnemyHealth {
    float sum = 0.0f;
    bool allDead = true;
    static EnemyHealth Of(const std::vector<eng::Ref<Character>>& enemies);
    // The share threshold of both groups and waves: living health below (1 - share) of the start health.
    static bool Met(float sum, float groupHealth, float floatPerc) { return sum < groupHealth * (1.0f - floatPerc); }
};

}  // namespace zot
