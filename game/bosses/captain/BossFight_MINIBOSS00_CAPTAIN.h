// The captain fight at the end of the village. Three phases: the captain bats back what his henchman
// Jospar throws him and only charged blows hurt him; once he is down, Jospar works the crate crane over the
// heroes, each landing brings a new stick and ball (and a power-up for a hurt hero), and a ball batted back
// at Jospar finishes him; then the captain gets up and leaves, and the fight is won when he is gone. Getting
// through the crane without a human hero ever being hit earns an achievement.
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

class AIContext;
class Character;
class CrateCrane;
class IAIScriptDelegate;
class PickableItem;
class SwitchItem_CrateCrane;

class BossFight_MINIBOSS00_CAPTAIN : public BossFightOf<BossFight_MINIBOSS00_CAPTAIN> {
public:
    enum class SUB_PHASE : std::int32_t { THROW_ITEMS_TO_CAPTAIN = 0, LET_CAPTAIN_FIGHT_A_BIT = 1 };

    static constexpr const char* ACHIEVEMENT = "ACHIEVEMENT_03";
    static constexpr float AREA_Z = 6.666f;          // the play area's depth either side of the centre line
    static constexpr float AREA_MIN_Y = -1.0f;       // below this an item has fallen off the level
    static constexpr float FLOAT_LIMIT_Y = 3.5f;     // a resting item above this is stuck on something
    static constexpr float REST_LIMIT_Y = 1.0f;      // a resting item above this is put back on the ground
    static constexpr float STICK_ALOFT_TIME = 1.0f;  // a stick resting above REST_LIMIT_Y this long goes
    static constexpr float PHASE1_END_DELAY = 1.666f;
    static constexpr float JOSPAR_HIT_DISTANCE = 4.666f;
    static constexpr float LOW_HEALTH_PERCENT = 50.0f;
    static constexpr float CRANE_LEAVE_HEIGHT = 12.0f;

    eng::Ref<Character> characterCaptain;
    eng::Ref<Character> characterJospar;
    eng::Ref<SwitchItem_CrateCrane> craneSwitch;
    eng::Ref<CrateCrane> crane;
    eng::TemplateRef itemStickTemplate;
    eng::TemplateRef itemThrowTemplate;
    eng::TemplateRef itemPowerUpTemplate;
    eng::Ref<PickableItem> itemThrow;
    eng::Ref<PickableItem> itemStick;  // the scene gives the first; the crane brings the later ones
    eng::Ref<eng::GameObject> josparWaipoint;
    std::vector<eng::Ref<eng::GameObject>> josparWaipoints;
    eng::Ref<eng::Transform> centerPoint;
    eng::Ref<eng::GameObject> captainCutsceneTarget;
    eng::Ref<eng::GameObject> colliders;
    int maxHenchemenQty = 3;
    eng::TemplateRef henchmanTemplate;
    std::vector<eng::Ref<eng::Transform>> henchmenSpawnPoints;
    float josparThrowCooldown = 2.0f;
    SUB_PHASE subPhase = SUB_PHASE::THROW_ITEMS_TO_CAPTAIN;
    std::vector<Character*> _targetsForEnemy;  // scratch list, filled and read within one call

    class Phase1;
    class Phase2;
    class Phase3;

    void BeginFight() override;
    void UpdateFight() override;
    void SkipToEnd() override;

    static bool IsItemInsideArea(PickableItem* item);
    eng::GameObject* GetTargetForEnemy(Character* fromCharacter);
    void SpawnHenchman();
    // Takes the henchmen out of the fight: at its skip, and once it is won.
    void SendHenchmenOff();
    void FreeCaptain();

    // The computer commander's AI context of a character after a fresh start of its commander; none for
    // a character without one.
    static AIContext* RestartAI(Character* character, const char* chart);
    // A fresh script object in the character's AI context; the fight keeps it alive.
    void PlugScript(Character* character, const char* chart, std::unique_ptr<IAIScriptDelegate> script);

private:
    std::vector<std::unique_ptr<IAIScriptDelegate>> _scripts;  // owned here: contexts only point at them
};

class BossFight_MINIBOSS00_CAPTAIN::Phase1 : public BossFightPhase {
public:
    class JosparAI;
    class CaptainAI;

    eng::RoutineHandle _spawnEnemyCR;
    float _changeWaypointTime = 0.0f;
    bool _goToNextPhase = false;
    float _goToNextPhaseTime = 0.0f;

    BossFight_MINIBOSS00_CAPTAIN* bossFight() const { return static_cast<BossFight_MINIBOSS00_CAPTAIN*>(_bossFight); }
    void Begin() override;
    void End() override;
    void Update() override;
    static eng::Routine SpawnHenchmenCR(eng::Ref<BossFight_MINIBOSS00_CAPTAIN> fight);
};

class BossFight_MINIBOSS00_CAPTAIN::Phase2 : public BossFightPhase {
public:
    class QuabAI;
    class OrvanelAI;
    class JosparAI;

    bool _craneHittedPlayer = false;
    std::vector<eng::Ref<PickableItem>> _spawnedPowerups;
    float _stickAloftTime = 0.0f;  // seconds the lying stick has rested up on the scenery

    BossFight_MINIBOSS00_CAPTAIN* bossFight() const { return static_cast<BossFight_MINIBOSS00_CAPTAIN*>(_bossFight); }
    void Begin() override;
    void End() override;
    void Update() override;
    void SetupPlayersAIs() override;
    void hOnCraneHitFloor();
    void hOnCraneHitCharacter(Character* character);
    PickableItem* SpawnItem(const eng::TemplateRef& itemTemplate, bool throwItem);

private:
    eng::EventToken _hitToken = 0;
    eng::EventToken _hitCharacterToken = 0;
};

class BossFight_MINIBOSS00_CAPTAIN::Phase3 : public BossFightPhase {
public:
    class CaptainAI;
    enum class STATE : std::int32_t { WAIT_CAPTAIN_BACKTOIDLE = 0, MOVE_CAPTAIN_TO_CUTSCENE_POINT = 1 };

    STATE _state = STATE::WAIT_CAPTAIN_BACKTOIDLE;

    BossFight_MINIBOSS00_CAPTAIN* bossFight() const { return static_cast<BossFight_MINIBOSS00_CAPTAIN*>(_bossFight); }
    void Begin() override;
    void End() override;
    void Update() override;
    void SetupPlayersAIs() override;
};

}  // namespace zot
