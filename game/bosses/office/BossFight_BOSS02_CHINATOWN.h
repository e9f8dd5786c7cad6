// The office fight of Chinatown. The boss sits at his desk while his two summoners, Fornaxi and Tellumo,
// come up by elevator one after the other with their waves; then the two take turns while the boss loots
// the strong boxes against the clock (all boxes emptied: he escapes, the fight is lost); last, after he
// falls and loses his bag, he hides and tries to slip away by elevator, and every hit on the way sends him
// back under cover until he has taken enough. The characters are steered by small scripts of the fight
// (OfficeFightAIs.h) and take their own states (CharacterState_BOSSLITTLEITALY.h, CharacterState_UNDERTABLE.h,
// CharacterState_STANDUP.h).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/BossFightPhase.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class CharacterStats_FORNAXI;
class CharacterStats_SUMMONER;
class CharacterStats_TELLUMO;
class Cutscene;
class ElevatorDoor;
class HUDStrongBox;
class IAIScriptDelegate;
class StrongBox;

class BossFight_BOSS02_CHINATOWN : public BossFightOf<BossFight_BOSS02_CHINATOWN> {
public:
    static constexpr const char* CHART_MOVE_UNDER_TABLE = "BOSS02_CHINATOWN_MoveUnderTable";
    static constexpr const char* CHART_COLLECT_MONEY = "BOSS02_CHINATOWN_CollectMoneyFromStrongBox";

    static inline bool bossHasBag = false;

    eng::Ref<Character> tellumo;
    eng::Ref<Character> fornaxi;
    eng::Ref<Character> boss;
    // Each hiding place: the object is the spot in front of the table, its first child the spot under it.
    eng::Ref<eng::Transform> tellumoHidePosition;
    eng::Ref<eng::Transform> fornaxiHidePosition;
    eng::Ref<eng::Transform> bossHidePosition;
    std::vector<eng::Ref<eng::Transform>> exitPositions;  // the last one is never drawn for a fleeing enemy
    eng::Ref<eng::Transform> bossChair;
    eng::Ref<eng::Transform> bossSeatPosition;  // where the boss sits at his desk
    eng::Ref<eng::Transform> cs09b_moveLittleItaly01;
    eng::Ref<eng::Transform> tellumoStartPointOnRestart;
    eng::Ref<eng::GameObject> chairToDestroyOnRestart;
    eng::Ref<ElevatorDoor> fornaxiElevator;
    eng::Ref<ElevatorDoor> tellumoElevator;
    std::vector<eng::Ref<StrongBox>> strongBoxes;
    eng::Ref<HUDStrongBox> hudStrongBoxTotal;
    eng::Ref<Cutscene> csBossEscapeWithMoney;
    eng::Ref<Cutscene> csBossFallAndLoseMoney;
    eng::Ref<Cutscene> csBossEscapeEnding;
    bool cs_phase4_complete = false;  // the boss's short hiding clip has played

    class BossFightPhase_Base;
    class Phase1;
    class Phase2;
    class Phase3;
    class Phase4;
    class MoveUnderTheTable;
    class CollectMoneyFromStrongBox;
    class RunAwayToElevator;
    class PatrolStrongBoxes;

    void Initialize() override;
    void BeginFight() override;
    void SetupAfterRestart() override;
    void UpdateFight() override;
    static eng::Routine SetupAfterRestartCR(eng::Ref<BossFight_BOSS02_CHINATOWN> fight);

    // Gives the character a fresh script in its AI context after plugging the chart from its own chart
    // folder; the fight keeps the script alive, the context only points at it.
    void PlugScript(Character* character, const char* chart, std::unique_ptr<IAIScriptDelegate> script);
    // The strong boxes that are still in the scene.
    std::vector<StrongBox*> Boxes() const;

private:
    std::vector<std::unique_ptr<IAIScriptDelegate>> _scripts;
};

class BossFight_BOSS02_CHINATOWN::BossFightPhase_Base : public BossFightPhase {
public:
    eng::Ref<CharacterStats_TELLUMO> tellumoSummoner;
    eng::Ref<CharacterStats_FORNAXI> fornaxiSummoner;

    BossFight_BOSS02_CHINATOWN* bossFight() const { return static_cast<BossFight_BOSS02_CHINATOWN*>(_bossFight); }
    void Begin() override;
    void TurnOn(CharacterStats_SUMMONER* summoner, bool setStateToUndertableIfInOtherState);
    void TurnOn(Character* character);
    void TurnOff(CharacterStats_SUMMONER* summoner);
    void TurnOff(Character* character, eng::Transform* forceHidePosition, bool forceToIdle);

protected:
    // Phases 1 and 2: the summoner is held up while it has lists to run and knocked down when worn out;
    // true on the frame the phase is over.
    bool HoldSummoner(CharacterStats_SUMMONER* summoner);
    // Below half health a summoner is knocked down and refilled (phases 3 and 4).
    static void KnockDownWhenHalfHurt(CharacterStats_SUMMONER* summoner);
};

class BossFight_BOSS02_CHINATOWN::Phase1 : public BossFightPhase_Base {
public:
    void Begin() override;
    void Update() override;
    void SetupPlayersAIs() override;
};

class BossFight_BOSS02_CHINATOWN::Phase2 : public BossFightPhase_Base {
public:
    void Begin() override;
    void Update() override;
};

class BossFight_BOSS02_CHINATOWN::Phase3 : public BossFightPhase_Base {
public:
    float _alternateTime = 0.0f;
    bool _alternateFlag = false;
    float _phaseMaxTime = 90.0f;
    float _phaseTime = 90.0f;
    bool _endingSubPhase = false;
    bool _bossStarted = false;

    void Begin() override;
    void Update() override;
    void SetupPlayersAIs() override;
    void StartBoss();
    void hOnSummon(Character* summonedCharacter);
    void EndToNextPhase();
    void EndToNextPhase_ReachedTargetForCutscene(Character* character);
    void EndToNextPhase_ReachedTargetForCutscene_Players(Character* character);

    // The boss gets this long to reach his mark at the phase's end; held up on the way (bodies lying across
    // his path), he is put there, so that the fight cannot stall between its phases.
    static constexpr float MAX_RUN_TO_MARK_TIME = 8.0f;

private:
    bool _summonHooked = false;
    float _endingTime = 0.0f;
};

class BossFight_BOSS02_CHINATOWN::Phase4 : public BossFightPhase_Base {
public:
    float _alternateTime = 0.0f;
    bool _alternateFlag = false;
    bool _runningAway = false;
    float _phaseMaxTime = 60.0f;
    float _phaseTime = 60.0f;
    bool _elevatorRandom = false;
    float _elevatorRandomTime = 0.0f;
    eng::Ref<ElevatorDoor> _elevatorDoor;
    float _hiddenTime = 0.0f;
    int _numberOfBossHits = 0;
    int _maxNumberOfBossHits = 4;
    float _tellumoStunnedTime = 0.0f;
    float _fornaxiStunnedTime = 0.0f;
    bool _runningBack = false;

    void Begin() override;
    void BeginAfterCutscene(Cutscene* cutscene) override;
    void Update() override;
    bool CheckLastAttempt();
    bool IsPlayerNearElevator(ElevatorDoor* elevatorDoor);
    static void hOnEnemyRunAway(Character* character);

private:
    void SendEnemiesAway();
};

}  // namespace zot
