// The Cuba street's barrels: at the street's end an enemy slaps barrels into motion and they roll along a
// path of waypoints through the play area, striking whoever stands in the way unless he blocks. The
// partner steps away from them (and blocks when one is close), and the section's achievement holds until
// a person's hero is touched.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/ai/AI.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/core/GameElements.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class Collider;
class GameObject;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class CharacterDrawer_ENEMYBASE;

struct RollBarrels {
    eng::Ref<eng::GameObject> barrel;
    eng::Ref<eng::SpriteAnimator> barrelAnimator;  // its default clip is the roll
    float startDelay = 0.0f;                       // before the first cycle only
    bool _isBusy = false;                          // rolling
    std::size_t _leg = 0;                          // rolling towards this waypoint

    bool IsBusy() const { return _isBusy; }
    void IsBusy(bool busy) { _isBusy = busy; }
    void InitializeBarrel();
    bool operator==(const RollBarrels& o) const { return barrel.Get() == o.barrel.Get(); }
};

// The rolling barrels show in the player's view as what rolls at the heroes, each along its leg.
class LVL10_CUBA_RollingBarrel : public eng::Component,
                                 public IDamagerItem,
                                 public IGameElement,
                                 public ShownInTheView {
public:
    std::vector<RollBarrels> barrels;
    std::vector<eng::Ref<eng::Transform>> wayPoints;  // the first is where a barrel is launched
    eng::Ref<eng::Transform> hiddenPoint;             // where a barrel waits out of sight; may be none
    float damage = 1.0f;
    eng::Ref<eng::GameObject> enemy;
    eng::Ref<CharacterDrawer_ENEMYBASE> enemyDrawer;  // none: the barrels roll without a slap
    eng::RoutineHandle _barrelCR;
    bool _stop = false;

    void Start() override;
    void Stop() { _stop = true; }
    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void ShowIn(PlayerView& view) override;

    // A leg's time: six seconds over the leg's number, in whole seconds (6, 3, 2, 1, 1, 1, then 0).
    static float LegTime(std::size_t leg) { return leg == 0 ? 0.0f : static_cast<float>(6 / leg); }
    // The routines hold the barrel by its place in the list: the list is the scene's and never changes.
    static eng::Routine EnemyBarrelCR(eng::Ref<LVL10_CUBA_RollingBarrel> self, std::size_t index);
    static eng::Routine BarrelCR(eng::Ref<LVL10_CUBA_RollingBarrel> self, std::size_t index);
};

class LVL10_CUBA_BarrelsManager : public eng::Component {
public:
    std::vector<eng::Ref<LVL10_CUBA_RollingBarrel>> barrels;
    bool _achievement = true;  // no person's hero touched yet

    // The manager made last, else the first one in the scene; none without one.
    static LVL10_CUBA_BarrelsManager* instance();
    void EndBarrelsSection() { CheckAchievement(); }
    void CheckAchievement();
    void HitDelivered() { _achievement = false; }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<LVL10_CUBA_BarrelsManager> _instance;
};

// The partner between the barrels: it fights as usual and walks away from any barrel within reach,
// blocking when one is close.
class AIScriptDelegate_LVL10_AvoidBarrels : public AIScriptDelegate {
public:
    static constexpr float kAvoidRange = 4.666f;
    static constexpr float kBlockRange = 2.0f;

    std::vector<eng::Ref<LVL10_CUBA_RollingBarrel>> barrelsContainers;
    std::unique_ptr<AI_FC> _standardAI;
    std::unique_ptr<AIContext> _standardAIcontext;

    bool ProcessAI(AIContext& context) override;
    void UpdateStandardAI(AIContext& context);
    void CreateStandardAI(AIContext& context);
};

}  // namespace zot
