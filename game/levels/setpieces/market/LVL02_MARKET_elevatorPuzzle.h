// The market's lift puzzle: the blue, yellow and end lifts with their levers. Once the heavy hero stands
// on the raised yellow lift, the blue lift goes up and the blue lever is blocked for good; when the other
// hero is up there too, the yellow lever is blocked as well. Each blocked lever sparks, bursts and smokes
// once. The level's events put the yellow lift up at its end and blow the end lever.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class ElevatorItem;
class SwitchItem;

class LVL02_MARKET_elevatorPuzzle : public eng::Component {
public:
    eng::Ref<SwitchItem> switchBlue, switchYellow, switchEnd;
    eng::Ref<ElevatorItem> elevatorBlue, elevatorYellow, elevatorEnd;
    eng::Ref<eng::GameObject> switchBlueSparks, switchBlueExplosion;
    eng::Ref<eng::SpriteRendererBase> switchBlueSmoke;
    bool _blueExploded = false;
    eng::Ref<eng::GameObject> switchYellowSparks, switchYellowExplosion;
    eng::Ref<eng::SpriteRendererBase> switchYellowSmoke;
    bool _yellowExploded = false;
    eng::Ref<eng::GameObject> switchEndSparks, switchEndExplosion;
    eng::Ref<eng::SpriteRendererBase> switchEndSmoke;
    bool _endExploded = false;

    void SetEndPuzzle();
    void EndElevatorExplosion();
    void Update() override;

    // One lever's blow-up: its flag, its effect objects and where its sound plays.
    struct Blast {
        bool* exploded;
        eng::Ref<eng::GameObject> sparks, explosion;
        eng::Ref<eng::SpriteRendererBase> smoke;
        eng::Vec3 soundAt;
    };

private:
    void Explode(Blast blast, bool sparksAlreadyOn);
};

}  // namespace zot
