// A pole a fighter swings around to kick everybody near it. Those whose stats allow it use it from its
// interaction point: the agile hero and the ninjas kick; another enemy only joins in while a hero in the
// pole's area blocks or is himself pole-kicking, and is knocked back by the pole if it faces it when its
// attack ends. The interaction ends at once, so the pole is free again while the kick plays. The heavy
// hero never uses it.
#pragma once

#include "engine/core/Object.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class Transform;
}

namespace zot {

class PoleKickItem : public InteractiveItem {
public:
    eng::Ref<eng::Transform> gfx;  // the pole's drawing, shaken when an enemy is knocked back; may be absent

    void EndCharacterInteraction() override;
    void Begin() override;
    void End() override {}
    bool CanInteract(Character* character) override;

    // A good character in the area blocks or pole-kicks.
    bool IsPlayerDodgingThePole();
    void OnOrvanelEndAttack();
    // End of an enemy's attack started at the pole: knocked back when it faces the pole, else standing.
    void EnemyHittedTest(Character* enemy);
    void NinjaEnd(Character* character);

private:
    // Drops what the character holds, turns it to the pole and makes the pole kick its attack.
    void PrepareKick(Character* c);
    float PoleSide(Character* c) const;
};

}  // namespace zot
