// The western's wooden bridge: it collapses under the agile hero and leaves a gap the heroes cross by
// pushing a barrel below it; once it is down the broken bridge creaks and shakes when a hero walks near
// its middle. While the heavy hero is the computer's he pushes the barrel towards its mark on his own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class BreakableItem;
class DraggableItem;

class LVL_WESTERN_Bridge : public eng::Component {
public:
    enum class STATE : std::int32_t { BEGIN = 0, BROKEN = 1, WALKABLE = 2 };

    static constexpr float kAreaRadius = 3.0f;

    STATE _state = STATE::BEGIN;
    eng::Ref<eng::Transform> endArea, midArea;
    eng::Ref<eng::GameObject> platformArea;  // the intact bridge's walkable part
    std::vector<eng::Ref<eng::ToolkitSprite>> pieces;
    eng::Ref<eng::SpriteAnimator> bridgeAnim;  // its default clip is the collapse
    std::string soundOnWalk, soundOnCrash;     // empty: silent
    eng::AudioInstance _eventInstance;
    eng::Ref<eng::SpriteAnimator> smokePT0, smokePT1, smokePT2, smokePT3, smokeBig0, smokeBig1, smokeBig2, smokeHuge0,
        smokeHuge1, smokeUp0, smokeUp1;
    eng::Ref<BreakableItem> endBarrell;  // may be none
    eng::Ref<DraggableItem> draggableBarrel;
    eng::Ref<eng::GameObject> ghostBarrel;            // where the barrel belongs
    eng::Ref<eng::GameObject> climbableBarrel;        // the barrel as a step, off at first
    eng::Ref<eng::GameObject> climbableBarrelGround;  // its ground collider

    void Update() override;
    void MakeBarrelClimbable();
    eng::Routine BreakBridge();
    void PlaySound();
    static void PlaySmoke(eng::SpriteAnimator* animator, const char* clip);

    // The barrel counts as in place within half a unit of its mark on the ground plane.
    static bool BarrelOnMark(const eng::Vec3& barrel, const eng::Vec3& mark);
};

}  // namespace zot
