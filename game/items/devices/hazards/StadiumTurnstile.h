// A stadium turnstile: a thrown enemy that lands in it is swallowed, whirled and spat out on the far
// side; anybody who just walks into it turns it slowly; while it whirls an enemy it strikes whoever
// touches it. Its sequences run on the game controller, so they go on if the turnstile is switched off.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameElements.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class Collider;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class Character;

class StadiumTurnstile : public eng::Component, public IDamagerItem, public IGameElement, public ShownInTheView {
public:
    static constexpr const char* ACHIEVEMENT = "ACHIEVEMENT_08";

    eng::Ref<eng::SpriteAnimator> turnstile;
    eng::Ref<eng::SpriteAnimator> turnstileShadow;
    eng::Ref<eng::Transform> spitOutPoint;
    float damage = 10.0f;
    std::string idle = "turnstile_idle";
    std::string spinSlow = "turnstile_spinSlow";
    std::string spinFast = "turnstile_spinFast";  // not played: a whirl always has an enemy in it
    std::string spinFastEnemy = "turnstile_spinFastEnemy";
    float spinEnemyTime = 1.5f;
    float spinEmptyTime = 1.0f;  // not read
    float spinSlowTime = 1.0f;

    bool spinning() const { return _spinning; }
    bool passingThrough() const { return _passingThrough; }

    void SetAnimation(const std::string& name);
    void StopSpinning();
    // What a character that touches the turnstile meets.
    void Touch(Character* character);

    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;

    void Start() override;
    void OnTriggerEnter(eng::Collider* other) override;
    // Among the traps: an enemy goes in from the side away from where it spits him out.
    void ShowIn(PlayerView& view) override;

private:
    static eng::Routine SwallowCR(eng::Ref<StadiumTurnstile> self, eng::Ref<Character> enemy);
    static eng::Routine PassThroughCR(eng::Ref<StadiumTurnstile> self);

    eng::RoutineHandle spinningCR;
    bool _spinning = false;
    bool _passingThrough = false;
};

}  // namespace zot
