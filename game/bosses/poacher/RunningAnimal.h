// One of the animals that stampede across the estate when the poacher has fallen: it runs toward -x,
// kicking up dust, and knocks over whoever it runs into.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameElements.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class Collider;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class RunningAnimal : public eng::Component, public IDamagerItem, public IGameElement, public ShownInTheView {
public:
    static constexpr float DAMAGE = 10.0f;
    static constexpr float FOOTSTEP_PERIOD = 0.5f;
    static constexpr float SHADOW_OFFSET_Y = -3.282f;

    eng::Ref<eng::SpriteAnimator> spriteAnimator;
    float speed = 20.0f;
    float _footstepTime = 0.0f;

    float GetDamageValue() override { return DAMAGE; }
    eng::Vec3 GetPosition() override;
    void OnMakeDamage(Character*, float) override {}

    // The dust effect of one footstep for the draws r1, r2 in 0..99.
    static const char* FootstepEffect(int r1, int r2);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void ShowIn(PlayerView& view) override { ShowCharging(view, *this, -1.0f, speed, true); }
};

}  // namespace zot
