// A cage of the poacher's estate. Every hero's blow knocks its door a little higher and the door sinks
// back by itself, so only a quick run of blows opens it; it never breaks. Opened, it plays the lion's way
// out, puts the lion at the exit point and lets it roar. The fight watches the cage component: disabled
// means opened.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/devtools/ShownInTheView.h"
#include "game/items/breakables/BreakableItem.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class AIArea;
class Character;

class BreakableItem_LionCage : public BreakableItem, public ShownInTheView {
public:
    static constexpr float DOOR_OPEN_HEIGHT = 3.5f;   // a blow that finds the door this high opens the cage
    static constexpr float DOOR_STEP = 0.5f;          // how much higher each blow knocks the door
    static constexpr float DOOR_SINK_RATE = 0.4666f;  // share of its height the door loses per second
    static constexpr const char* EXIT_CLIP = "exit";

    eng::Ref<Character> lion;  // none for the cages that hold nothing
    eng::Ref<eng::Transform> doorRoot;
    eng::Ref<eng::Transform> rail;
    eng::Ref<eng::Transform> front;
    eng::Ref<eng::SpriteAnimator> exitAnimation;
    bool hideExitAnimationOnEnd = true;
    eng::Ref<eng::Transform> exitPoint;
    eng::Ref<AIArea> aiArea;
    eng::Ref<eng::GameObject> hudArrow;

    bool isOpened() const { return _opened; }

    void Initialize() override;
    void Update() override;
    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    void Open();
    // Its arrow while it shows, and itself to strike while it stays shut.
    void ShowIn(PlayerView& view) override;

private:
    static eng::Routine ExitCR(eng::Ref<BreakableItem_LionCage> self);
    bool _opened = false;
};

}  // namespace zot
