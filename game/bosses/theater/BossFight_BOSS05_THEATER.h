// The theatre fight on the stage, against the alien. Its health is cut into four phases at 75, 50 and
// 25 % and at the end; each phase gives it another power (as placed, then lifting items, then taking
// over minds, then both), and all along henchmen come on stage every 2 s up to a cap. Beaten, the alien
// leaves the stage to its men, who run off, and the fight is won 3 s later.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/BossFightPhase.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class Character;

class BossFight_BOSS05_THEATER : public BossFightOf<BossFight_BOSS05_THEATER> {
public:
    static constexpr const char* RUN_AWAY_CHART = "EnemyBase/BOSS05_THEATER_RunAway";
    static constexpr float SPAWN_TIME = 2.0f;  // seconds between two henchmen
    static constexpr float SUCCESS_DELAY = 3.0f;

    eng::Ref<Character> enemyAlien;
    eng::Ref<eng::GameObject> enemiesHorde;
    int maxHenchemenQty = 3;
    std::vector<eng::TemplateRef> henchmanTemplates;
    std::vector<eng::Ref<eng::Transform>> henchmenSpawnPoints;  // the first is also where they flee to

    class BossFightPhase_Base;
    class Phase1;
    class Phase2;
    class Phase3;
    class Phase4;

    CharacterStats_ALIEN* alienStats() const;

    void BeginFight() override;
    // One more henchman on stage unless more than the cap already stand there; the one who came, if any.
    Character* SpawnHenchman();
    // Every henchman still on stage gives up and runs to the first spawn point.
    void SendHenchmenAway();

private:
    std::vector<std::unique_ptr<IAIScriptDelegate>> _scripts;  // the henchmen's contexts only point at them
};

class BossFight_BOSS05_THEATER::BossFightPhase_Base : public BossFightPhase {
public:
    float _hencmanSpawnTime = SPAWN_TIME;
    int hpThreshold = 0;  // percent of the alien's health at which the next phase begins
    eng::RoutineHandle _spawnEnemyCR;

    BossFight_BOSS05_THEATER* bossFight() const { return static_cast<BossFight_BOSS05_THEATER*>(_bossFight); }

    void Begin() override;
    void Update() override;
    void End() override;
    virtual void PhaseUpdate();

    static eng::Routine SpawnHenchmenCR(BossFightPhase_Base* self, std::weak_ptr<void> life);
    void StopSpawn();

protected:
    // The alien's power for this phase and its health cut to where the phase before ended.
    void ArmAlien(CharacterStats_ALIEN::COMBAT_TYPE combatType, float healthPercent);
};

class BossFight_BOSS05_THEATER::Phase1 : public BossFightPhase_Base {
public:
    void Begin() override;
};

class BossFight_BOSS05_THEATER::Phase2 : public BossFightPhase_Base {
public:
    void Begin() override;
};

class BossFight_BOSS05_THEATER::Phase3 : public BossFightPhase_Base {
public:
    void Begin() override;
};

class BossFight_BOSS05_THEATER::Phase4 : public BossFightPhase_Base {
public:
    enum class STATE : int { GAME = 0, PRE_CUTSCENE = 1 };

    class RunAway;

    STATE _state = STATE::GAME;
    float _preCStime = 0.0f;

    void Begin() override;
    void Update() override;
    void PhaseUpdate() override {}
};

// A henchman's script once the alien is beaten: run to the first spawn point and stay there.
class BossFight_BOSS05_THEATER::Phase4::RunAway : public IAIScriptDelegate {
public:
    explicit RunAway(BossFight_BOSS05_THEATER* bossFight);
    bool ProcessAI(AIContext& context) override;

    eng::Ref<BossFight_BOSS05_THEATER> _bossFight;
    MOVETO_OBJECT _moveTo;
};

}  // namespace zot
