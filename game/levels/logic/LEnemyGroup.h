// Fights of the level logic: a group of enemies asleep in the level, woken when the item executes and
// left once they are beaten, and the waves chained after it that come in through spawn points.
#pragma once

#include <cstddef>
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
    // No level chains more waves behind one group than this; a longer chain is cut at start.
    static constexpr std::size_t kMaxChainLength = 256;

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
    // The waves from `first` on, each once, in chain order. Content can close a chain into a circle (a
    // scene linking a wave back, two waves of one name in a wave file), so every walk of a chain goes
    // through this and stops where it would come round again.
    static std::vector<LEnemyGroupHorde*> Chain(LEnemyGroupHorde* first);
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
    // Checks the chain behind the group when it is made: a link that comes back to a wave already in
    // the chain (or runs past the longest chain) would keep the group from ever being beaten, so it is
    // cut with an error naming both waves. True when the chain was sound.
    bool CutHordeLoop();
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
    // True (and the group stopped, with an error) when `exit` names the group itself.
    bool StuckOn(const std::string& exit);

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
