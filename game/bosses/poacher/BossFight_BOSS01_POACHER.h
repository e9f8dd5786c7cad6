// The poacher fight at the end of the estate. Four phases: in the cage area henchmen keep coming while
// the heroes break cages until the lion's cage opens and the steak inside is thrown onto the ring; a
// cutscene brings the lion onto the ring to eat, then the heroes box the poacher and his ring brawler;
// beaten, the poacher flees on his bulldozer and the heroes run ahead of it, clearing the way, until they
// open the last cage; the freed lion jumps onto the bulldozer, the poacher falls, the animals stampede
// and the fight is won. The chase is the fight's checkpoint: a retry begins there with its own set-up.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ai/AINode.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/ai/nodes/PartnerNodes.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/BossFightPhase.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class Collider;
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class AIContext;
class BreakableItem_LionCage;
class Bulldozer;
class BulldozerEndingFence;
class CameraArea;
class Character;
class Cutscene;
class PickableItem;
class PickableItem_Steak;
class RingRope;

class BossFight_BOSS01_POACHER : public BossFightOf<BossFight_BOSS01_POACHER>, public ShownInTheView {
public:
    struct RingSpawnPoint {
        eng::Ref<eng::Transform> start;
        eng::Ref<eng::Transform> end;
        bool operator==(const RingSpawnPoint&) const = default;
    };

    static constexpr const char* RUN_AWAY_CHART = "EnemyBase/BOSS01_POACHER_RunAway";
    static constexpr float GUARD_ATTACK_DISTANCE = 4.0f;
    static constexpr float CAGE_ARROW_DELAY = 10.0f;
    static constexpr float CADDORO_RECOVERY_BELOW = 50.0f;  // percent of health
    static constexpr float CADDORO_RECOVERY_RATE = 40.0f;   // health per second
    static constexpr float ENDING_DURATION = 16.0f;

    std::vector<eng::Ref<PickableItem_Steak>> steaks;  // every steak of the scene, registered by itself
    int maxHenchemenQty = 3;

    eng::Ref<Character> enemyCaddoro;
    eng::Ref<Character> lion;
    eng::Ref<Character> enemyBoss;
    std::vector<eng::Ref<Character>> enemiesAtGuard;
    eng::Ref<Character> steakBringer;
    std::vector<eng::TemplateRef> henchmanTemplates;
    std::vector<eng::Ref<eng::Transform>> henchmenSpawnPoints;  // the first is also where runners run to
    eng::Ref<eng::Collider> ringAreaTrigger;
    eng::Ref<eng::GameObject> ringWallsContainer;
    eng::Ref<eng::GameObject> ringDoors;
    eng::Ref<eng::Transform> ringCutsceneTargetA;
    eng::Ref<eng::Transform> ringCutsceneTargetB;
    eng::Ref<eng::Transform> onRingQuabPoint;
    eng::Ref<eng::Transform> onRingOrvanelPoint;
    eng::Ref<eng::Transform> onGroundQuabPoint;
    eng::Ref<eng::Transform> onGroundOrvanelPoint;
    eng::Ref<eng::Transform> onGroundBossPoint;
    eng::Ref<eng::Transform> onRingExitBossPoint;
    eng::Ref<eng::GameObject> onRingColliders;
    std::vector<RingSpawnPoint> henchmenSpawnPointsOnRing;
    eng::TemplateRef henchmanTemplateOnRing;
    eng::Ref<eng::Transform> startingQuabPoint;
    eng::Ref<eng::Transform> startingOrvanelPoint;
    eng::Ref<CameraArea> bossCameraArea;
    eng::Ref<CameraArea> ringCameraArea;
    eng::Ref<CameraArea> bulldozerCameraArea;
    eng::Ref<eng::GameObject> stairCollider;
    eng::Ref<PickableItem_Steak> steak;
    eng::Ref<eng::GameObject> steakThrowHint;
    eng::Ref<eng::Transform> lionJumpOnRingStartPosition;
    eng::Ref<eng::Transform> lionJumpOnRingEndPosition;
    eng::Ref<eng::Transform> bulldozerFinishingLine;
    eng::Ref<eng::Transform> bulldozerZoomout;
    std::vector<eng::Ref<eng::Transform>> playerCPUTargets;
    std::vector<eng::Ref<BreakableItem_LionCage>> firstLionCages;
    eng::Ref<eng::GameObject> lionContainer;
    eng::Ref<BreakableItem_LionCage> cage;
    eng::Ref<BreakableItem_LionCage> endingCage;
    eng::Ref<Bulldozer> bulldozer;
    eng::Ref<eng::GameObject> chaseWallObstacle;
    eng::Ref<eng::GameObject> runningAnimalsContainer;
    eng::Ref<eng::GameObject> fencesObstacle;
    std::vector<eng::Ref<BulldozerEndingFence>> fencesToBreak;
    eng::Ref<Cutscene> csPhase1ToPhase2;
    eng::Ref<Cutscene> csPhase2ToPhase3;
    eng::Ref<Cutscene> csPhase3ToPhase4;
    eng::Ref<eng::GameObject> jacket;
    eng::Ref<RingRope> ropeLeft;
    eng::Ref<RingRope> ropeRight;
    eng::Ref<eng::Transform> chaseCameraPoint;  // where the camera glides while the poacher climbs aboard

    class BossFightPhase_Base;
    class Phase1;
    class Phase2;
    class Phase3;
    class Phase4;
    class MOVEAWAY_FROM_LION;
    class THROW_STEAK_IF_IN_HAND;
    class MOVE_ON_RING_TARGETS;
    class BREAK_BREAKABLES_AHEAD;
    class RunAway;

    void BeginFight() override;

    void SpawnHenchman();
    Character* SpawnHenchmanOnRing(eng::Transform*& endPoint);
    void ToggleSteakThrowHint(bool toggle);

    // A fresh start of a computer character's flowchart with `chart` plugged and `script` in its context;
    // the fight keeps the script alive. Nothing for a character without a computer commander.
    void PlugScript(Character* character, const char* chart, std::unique_ptr<IAIScriptDelegate> script);
    // The run-away chart with a RunAway after `delay` seconds.
    void SendAway(Character* character, float delay);

    // While a hero carries the steak, the ring's floor it is to land on (its hint shows over it); the
    // chase's barricade to strike while it stands.
    void ShowIn(PlayerView& view) override;

private:
    std::vector<std::unique_ptr<IAIScriptDelegate>> _scripts;  // owned here: contexts only point at them
};

class BossFight_BOSS01_POACHER::BossFightPhase_Base : public BossFightPhase {
public:
    BossFight_BOSS01_POACHER* bossFight() const { return static_cast<BossFight_BOSS01_POACHER*>(_bossFight); }
};

class BossFight_BOSS01_POACHER::Phase1 : public BossFightPhase_Base {
public:
    eng::RoutineHandle _spawnEnemyCR;
    float _time = 0.0f;
    bool _cageOpened = false;

    void Begin() override;
    void End() override;
    void Update() override;
    void SetupPlayersAIs() override;
    void UpdateV2();

private:
    static eng::Routine SpawnHenchmenCR(eng::Ref<BossFight_BOSS01_POACHER> fight);
    static eng::Routine IntroCameraAreaCR(eng::Ref<BossFight_BOSS01_POACHER> fight);
    static eng::Routine SetupV2CR(eng::Ref<BossFight_BOSS01_POACHER> fight);
};

class BossFight_BOSS01_POACHER::Phase2 : public BossFightPhase_Base {
public:
    eng::RoutineHandle _spawnEnemyCR;

    void Begin() override;
    void End() override;
    void Update() override;
    void SetupPlayersAIs() override;
    void BeginAfterCutscene(Cutscene* cutscene) override;
    void BossDefeated();

private:
    static eng::Routine PreLionJumpCR(Phase2* self, std::weak_ptr<void> life, eng::Ref<BossFight_BOSS01_POACHER> fight);
    static eng::Routine BeginAfterCutsceneCR(eng::Ref<BossFight_BOSS01_POACHER> fight);
    static eng::Routine SpawnHenchmenOnRingCR(eng::Ref<BossFight_BOSS01_POACHER> fight);
    bool _defeated = false;
};

class BossFight_BOSS01_POACHER::Phase3 : public BossFightPhase_Base {
public:
    bool _zoomOut = false;
    bool _cageOpened = false;
    float _deadTimeout = 0.0f;

    void Begin() override;
    void Update() override;
    void SetupPlayersAIs() override;
    void ClearPreviousPhase() override;
    void BeginAfterCutscene(Cutscene* cutscene) override;

private:
    static eng::Routine BossRunAwayCR(Phase3* self, std::weak_ptr<void> life, eng::Ref<BossFight_BOSS01_POACHER> fight);
    static eng::Routine RestartIntroCR(Phase3* self, std::weak_ptr<void> life,
                                       eng::Ref<BossFight_BOSS01_POACHER> fight);
};

class BossFight_BOSS01_POACHER::Phase4 : public BossFightPhase_Base {
public:
    float _tempTimer = 0.0f;

    void Begin() override;
    void Update() override;
    void BeginAfterCutscene(Cutscene* cutscene) override;

private:
    static eng::Routine LionJumpOnBulldozerCR(Phase4* self, std::weak_ptr<void> life,
                                              eng::Ref<BossFight_BOSS01_POACHER> fight);
};

// ---- what the fight's computer characters do (exec-always nodes and the run-away script) ----

class BossFight_BOSS01_POACHER::MOVEAWAY_FROM_LION : public ZFC::YesNo {
public:
    eng::Ref<eng::GameObject> _lionObject;
    float _maxDist = 6.0f;
    float _runTime = 0.0f;
    void Do() override;
};

class BossFight_BOSS01_POACHER::THROW_STEAK_IF_IN_HAND : public ZFC::YesNo {
public:
    void Do() override;
    static bool HaveISteakInHand(PickableItem* item);
};

class BossFight_BOSS01_POACHER::MOVE_ON_RING_TARGETS : public ZFC::YesNo {
public:
    eng::Ref<eng::Transform> _target;
    float _targetChangeTime = 0.0f;
    MOVETO_OBJECT _moveTo;
    float _caddoroBlockTime = 0.0f;
    void Do() override;
};

class BossFight_BOSS01_POACHER::BREAK_BREAKABLES_AHEAD : public ZFC::YesNo {
public:
    MOVETO_OBJECT _moveTo;
    std::unique_ptr<MOVETO_OBJECT> _moveToFriend;
    eng::Ref<eng::GameObject> _target;
    void Begin() override;
    void Do() override;
};

class BossFight_BOSS01_POACHER::RunAway : public IAIScriptDelegate {
public:
    RunAway(BossFight_BOSS01_POACHER* fight, float delay);
    bool ProcessAI(AIContext& context) override;

private:
    eng::Ref<BossFight_BOSS01_POACHER> _bossFight;
    MOVETO_OBJECT _moveTo;
    float _delay = 0.0f;
    float _time = 0.0f;
};

// Given to the partner by the cage's AI area: walk up to the cage and keep hitting it, facing +x.
class AIScriptDelegate_OpenCage : public AIScriptDelegate {
public:
    eng::Ref<eng::GameObject> target;
    bool ProcessAI(AIContext& context) override;

private:
    std::unique_ptr<MOVETO_OBJECT> _moveTo;
};

}  // namespace zot
