// The football fight at the sport centre, against the summoning boss Wembric. The heroes first beat the
// field's enemies while Wembric calls more in; once he lies beaten and his summons are gone, a short
// cutscene lines everyone up and the heroes run right, kicking Wembric to each other as the ball through
// the enemies in the way; a last wave ends the fight.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/BossFightPhase.h"
#include "game/core/GameElements.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class CameraArea;
class Character;
class CharacterStats_WEMBRIC;
class Cutscene;

class BossFight_BOSS03_FOOTBALL : public BossFight {
public:
    static constexpr float CAMERA_TARGET_AHEAD = 10.0f;  // the run's camera looks this far right of the heroes
    static constexpr float RUN_HIT_RADIUS = 1.5f;

    static inline eng::Ref<BossFight_BOSS03_FOOTBALL> instance;  // declared; the fight does not set it

    eng::Ref<Character> wembric;
    eng::Ref<CameraArea> phase1CameraArea;
    eng::Ref<CameraArea> phase2CameraArea;
    eng::Ref<eng::Transform> phase2QuabStaringPoint;
    eng::Ref<eng::Transform> phase2OrvanelStaringPoint;
    eng::Ref<eng::Transform> phase2CameraTarget;
    std::vector<eng::Ref<Character>> enemyTemplates;  // not read by the rules
    std::vector<eng::Ref<Character>> phase1_Enemies;
    std::vector<eng::Ref<Character>> phase2_Enemies;
    std::vector<eng::Ref<Character>> phase3_Enemies;
    eng::Ref<eng::GameObject> phase2_Enemies_Container;  // not read by the rules
    eng::Ref<eng::GameObject> phase3_Enemies_Container;
    eng::Ref<Cutscene> csPhase1ToPhase2;

    class BossFightPhase_Base;
    class Phase1;
    class Phase2;
    class Phase3;

    void BeginFight() override;
    CharacterStats_WEMBRIC* GetWembricStats();

    // Down: no health left; an enemy already removed from the level counts as down.
    static bool IsDown(const Character* character);
    static bool AllDown(const std::vector<eng::Ref<Character>>& characters);

    // The run's enemies fall to the runners and to the ball: whoever of phase2_Enemies stands within
    // RUN_HIT_RADIUS of `by` is tackled out of the fight. Returns how many were hit.
    int KnockDownOnTheRun(Character* by);
    // Where a runner may be: the run's camera area, with the view's margin to the sides.
    eng::Vec3 ClampToTheRun(const eng::Vec3& position) const;

private:
    // A tackle on the run floors for good, whatever health the enemy was given: an enemy left standing
    // behind the run could never be reached again, and the run would never end.
    class RunTackle : public IDamagerItem {
    public:
        float damage = 0.0f;
        float GetDamageValue() override { return damage; }
        void OnMakeDamage(Character*, float) override {}
    };

    eng::Ref<CharacterStats_WEMBRIC> _wembricStats;
    RunTackle _tackle;
};

class BossFight_BOSS03_FOOTBALL::BossFightPhase_Base : public BossFightPhase {
public:
    BossFight_BOSS03_FOOTBALL* bossFight() const { return static_cast<BossFight_BOSS03_FOOTBALL*>(_bossFight); }
};

class BossFight_BOSS03_FOOTBALL::Phase1 : public BossFightPhase_Base {
public:
    void Begin() override;
    void Update() override;
};

class BossFight_BOSS03_FOOTBALL::Phase2 : public BossFightPhase_Base {
public:
    void Begin() override;
    void Update() override;
    void End() override;
    void BeginFootballMinigame();
    bool placementRunning() const { return _duringCutsceneRoutineRunning; }

    static eng::Routine MoveCharsToStartingPositionsCR(Phase2* self, std::weak_ptr<void> life);
};

class BossFight_BOSS03_FOOTBALL::Phase3 : public BossFightPhase_Base {
public:
    void Begin() override;
    void Update() override;
};

}  // namespace zot
