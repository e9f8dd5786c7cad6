// The chimney-sweep fight on the bowling hall's roof. In the first phase the sweep strikes with his stick
// out of the chimney nearest the heroes, then keeps jumping out onto the roof to fight and running back
// into a chimney, while henchmen climb up; at a tenth of his health he hides until his men are beaten and
// comes out a last time. In the second phase he returns in a helicopter (BOSS04_CHIMNEYSWEEP_Helicopter.h)
// dropping hot dogs and mayonnaise and throwing explosive hot dogs that the heroes throw back until it
// crashes. While food falls, the roof is kept as a coarse grid of dangerous cells around `center`, and the
// computer partner steps out of the cells that something is falling into.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/ai/AINode.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/BossFightPhase.h"

namespace eng {
class GameObject;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace eng

namespace zot {

class BOSS04_CHIMNEYSWEEP_Chimney;
class BOSS04_CHIMNEYSWEEP_Helicopter;
class CameraArea;
class Character;
class Cutscene;

class BossFight_BOSS04_CHIMNEYSWEEP : public BossFightOf<BossFight_BOSS04_CHIMNEYSWEEP> {
public:
    static constexpr const char* RUN_AWAY_CHART = "EnemyBase/BOSS04_CHIMNEYSWEEP_RunAway";
    static constexpr const char* FIGHT_CHART = "EnemyBase/Main";
    static constexpr float mapFactor = 0.3f;  // cells per unit of the danger grid
    static constexpr float CELL_SIZE = 1.0f / mapFactor;

    eng::Ref<eng::GameObject> smokeRendererContainer;
    eng::Ref<eng::Renderer> smokeQuad;
    std::vector<eng::Ref<eng::ParticleSystem>> smokeParticles;
    eng::Ref<eng::Transform> center;
    eng::Ref<CameraArea> cameraAreaZoomOut;
    std::vector<eng::Ref<eng::Transform>> henchmenSpawnPoints;  // each point's children are the walk in
    eng::TemplateRef henchmanTemplate;
    int maxHenchemenQty = 4;
    int inChimneyTimes = 100;
    std::vector<eng::Ref<BOSS04_CHIMNEYSWEEP_Chimney>> chimneyList;
    eng::Ref<Character> chimneysweep;
    eng::Ref<eng::GameObject> blackWidowToHideOnRestart;
    eng::Ref<BOSS04_CHIMNEYSWEEP_Helicopter> helicopter;
    eng::Ref<Cutscene> csPhase1ToPhase2;
    std::vector<eng::Ref<eng::Transform>> spawnWPs;
    std::unordered_map<std::string, std::vector<eng::Ref<eng::GameObject>>> _map;

    class BossFightPhase_Base;
    class Phase1;
    class Phase2;
    class MOVE_AWAY_FROM_BOMBS;

    void BeginFight() override;

    void SmokeOn();
    void SmokeOff();
    Character* SpawnHenchman();
    bool AreAllEnemiesDead();
    // The routine both phases run: a henchman every second, up to the cap, walking in from his point.
    static eng::Routine SpawnHenchmenCR(eng::Ref<BossFight_BOSS04_CHIMNEYSWEEP> fight);
    // Stops a phase's spawning routine. A henchman it had put on his point but not yet set walking is
    // left in his spawn state, which nothing else ends: his entrance is finished apart from it.
    void StopSpawningHenchmen(eng::RoutineHandle& handle);

    // ---- the danger grid ----
    eng::Vec2 GetMapPos(const eng::Vec3& position) const;
    std::string GetMapKey(const eng::Vec3& position) const;
    static std::string GetMapKey(int x, int z);
    std::vector<eng::Ref<eng::GameObject>>& GetMapCell(const std::string& key);
    void AddObjectToAvoid(eng::GameObject* object);
    void RemoveObjectToAvoid(eng::GameObject* object);
    // The nearest free cell of the block around the centre (its edge that faces the centre); `badCell`
    // tells whether the position's own cell holds something.
    eng::Vec3 GetNearestFreeCell(const eng::Vec3& position, bool& badCell);

    // Gives the boss a fresh start of `chart` with `script` (kept by the fight) in his AI context.
    void PlugBossChart(const char* chart, std::unique_ptr<IAIScriptDelegate> script);

private:
    static eng::Routine SmokeCR(eng::Ref<BossFight_BOSS04_CHIMNEYSWEEP> fight, bool on);
    eng::Vec3 CenterPosition() const;
    // The rest of a henchman's entrance: hidden for `hiddenFrames` more frames, then the walk in.
    static eng::Routine HenchmanEntranceCR(eng::Ref<BossFight_BOSS04_CHIMNEYSWEEP> fight, eng::Ref<Character> h,
                                           int hiddenFrames);
    static void HideHenchman(Character* h);
    void BeginHenchmanWalk(Character* h);
    eng::Ref<Character> _enteringHenchman;                     // spawned by the routine, not yet walking
    int _enteringFramesLeft = 0;                               // of his hidden frames
    std::vector<std::unique_ptr<IAIScriptDelegate>> _scripts;  // the boss's context only points at them
};

class BossFight_BOSS04_CHIMNEYSWEEP::BossFightPhase_Base : public BossFightPhase {
public:
    BossFight_BOSS04_CHIMNEYSWEEP* bossFight() const { return static_cast<BossFight_BOSS04_CHIMNEYSWEEP*>(_bossFight); }
};

class BossFight_BOSS04_CHIMNEYSWEEP::Phase1 : public BossFightPhase_Base {
public:
    enum class CHYMNEYSWEEP_MODE : int { IN_CHYMNEY = 0, ON_ROOF = 1 };
    enum class SUBPHASE : int { STANDARD = 0, WAIT_FREE_FROM_ENEMIES = 1, LAST_SUBPHASE = 2 };

    class RunAway;

    eng::RoutineHandle _spawnEnemyCR;
    eng::RoutineHandle _spawnChymneysweepCR;
    CHYMNEYSWEEP_MODE chimneySweepMode = CHYMNEYSWEEP_MODE::IN_CHYMNEY;
    SUBPHASE _subPhase = SUBPHASE::STANDARD;
    int _alternateMode = 0;

    void Begin() override;
    void Update() override;
    void End() override;

    static eng::Routine SpawnChymneysweepCR(Phase1* self, std::weak_ptr<void> life);
    static eng::Routine SpawnChimneysweepLastSubPhaseCR(Phase1* self, std::weak_ptr<void> life);
    static eng::Routine SpawnChimneysweep(Phase1* self, std::weak_ptr<void> life,
                                          eng::Ref<BOSS04_CHIMNEYSWEEP_Chimney> chimney, bool reEnterInChimney);
    BOSS04_CHIMNEYSWEEP_Chimney* GetNearestChimney() const;
    BOSS04_CHIMNEYSWEEP_Chimney* RandomChimney() const;

private:
    void StopRoutines();
    void SendBossIntoAChimney();
};

// The boss's script for running into a chimney: to the foot of a chimney drawn at random, then in. The
// jump in is started once per run: the boss stays on the spot for the 0.2 s before he vanishes.
class BossFight_BOSS04_CHIMNEYSWEEP::Phase1::RunAway : public IAIScriptDelegate {
public:
    explicit RunAway(BossFight_BOSS04_CHIMNEYSWEEP* fight);
    bool ProcessAI(AIContext& context) override;

    eng::Ref<BossFight_BOSS04_CHIMNEYSWEEP> _bossFight;
    MOVETO_OBJECT _moveTo;
    eng::Ref<BOSS04_CHIMNEYSWEEP_Chimney> _currentChymeny;
    bool _entered = false;
};

class BossFight_BOSS04_CHIMNEYSWEEP::Phase2 : public BossFightPhase_Base {
public:
    enum class SUBPHASE : int { STANDARD = 0, WAIT_FREE_FROM_ENEMIES = 1, LAST_SUBPHASE = 2, PRE_END = 3 };
    static constexpr float PRE_END_TIME = 5.0f;

    eng::RoutineHandle _spawnEnemyCR;
    SUBPHASE _subPhase = SUBPHASE::STANDARD;
    float _preEndPhaseTime = 0.0f;

    void Initialize(BossFight* bossFight) override;
    void Begin() override;
    void BeginAfterCutscene(Cutscene* cutscene) override;
    void Update() override;
    void End() override;
    void SetupPlayersAIs() override;

private:
    void StopSpawning();
};

// Steers a computer hero out of a cell something is falling into, towards the nearest free one.
class BossFight_BOSS04_CHIMNEYSWEEP::MOVE_AWAY_FROM_BOMBS : public ZFC::YesNo {
public:
    void Do() override;
};

}  // namespace zot
