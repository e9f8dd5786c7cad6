// The barrels and crates of the chases on horseback and on motorcycles: each rolls left at the riders in
// bouncing arcs, faster the higher it flies, and smashes when it strikes a mount (the chase decides that and
// calls Destroy).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class GameObject;
class ToolkitSprite;
}  // namespace eng

namespace zot::LVL_TRAINCHASE {

class RollingBarrel : public eng::Component, public ShownInTheView {
public:
    using EVENT = eng::Event<RollingBarrel*>;

    // A mount this near its middle is struck.
    static constexpr float kStrikeReach = 1.0f;

    float speed = 4.0f;
    float _yForce = 3.0f;      // vertical speed, the first one upwards
    float _extraSpeed = 0.0f;  // the current height, added to the rolling speed
    eng::Ref<eng::ToolkitSprite> shadowRenderer;
    eng::Ref<eng::GameObject> destroyGO;  // debris shown at the smash
    eng::Ref<eng::GameObject> bounceGO;   // may be none: shown at the first landing only
    EVENT OnExplode;

    void Update() override;
    // Rolling at the riders, until it smashes.
    void ShowIn(PlayerView& view) override;
    void Destroy();
    bool destroyed() const { return destroyed_; }

    // One frame of the roll from height y with vertical speed `yForce`: the new position's x and y
    // offsets and the next vertical speed; a landing bounces with half the speed.
    struct Step {
        float dx, y, yForce;
        bool landed;
    };
    static Step Roll(float y, float speed, float yForce, float dt);

private:
    bool destroyed_ = false;
};

}  // namespace zot::LVL_TRAINCHASE
