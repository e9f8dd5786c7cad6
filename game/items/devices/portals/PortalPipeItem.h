// Pipe portals: only the agile hero drops into a pipe at one point and comes out at another. The yellow
// pipe also shows his trip: its segments bulge one after the other, each with the sound of him passing.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class PortalPipeItem : public InteractiveItem {
public:
    static constexpr float EXIT_STEP = 5.0f;  // how far right of the exit the hero ends up

    eng::Ref<eng::Transform> enterPoint;
    eng::Ref<eng::Transform> exitPoint;

    void Begin() override;
    // Only the level's agile hero fits, whether or not the pipe is in use.
    bool CanInteract(Character* character) override;

    // The trip itself. It leaves the interaction open: a pipe is never "in use" for anyone else.
    static eng::Routine Teleport(eng::Ref<PortalPipeItem> self, eng::Ref<Character> hero);
};

class PortalPipeItem_YellowPipe : public PortalPipeItem {
public:
    static constexpr const char* TUBE_SOUND = "event:/Levels/07_Bowling/Backgrounds/OrvanelTube";
    static constexpr const char* LAST_PART_SOUND = "event:/CutScene/CS_BOWLING_Enter_Chimney_No_whoos";
    static constexpr float TRIP_SHAKE_TIME = 1.2f;  // the bulge's whole run through the parts
    static constexpr float FX_DELAY = 0.8f;

    std::vector<eng::Ref<eng::GameObject>> pipeParts;  // in the order of travel
    float _duration = 0.0f;
    int _counter = 0;

    void Begin() override;
    // Shakes the part under way and chains to the next when its shake is over.
    void TransitionFx();
};

}  // namespace zot
