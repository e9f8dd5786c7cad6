// A decorative lift for cutscenes and backgrounds, made of frame-animated sprites: the cabin rises, its
// doors open on the lit interior; later the doors close and the cabin sinks again. Scene events start the
// two sequences, or they alternate by themselves; every step lasts as long as the clip it plays.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class SpriteAnimator;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class CutsceneElevator : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> elevator;  // the moving cabin; its clip times the rise and the descent
    std::string raise, descend;              // an empty name plays nothing for that step
    eng::Ref<eng::SpriteAnimator> doorL;     // its clip times the door steps
    std::string openDoorL, closeDoorL;
    eng::Ref<eng::SpriteAnimator> doorR;
    std::string openDoorR, closeDoorR;
    std::vector<eng::Ref<eng::ToolkitSprite>> elevatorSprites;  // the interior, shown while open
    bool autoPlay = false;                                      // open at start and go round for ever
    // On the game controller, so that they outlive the lift's own object; only a reset stops them.
    eng::RoutineHandle _elevatorUPCR, _elevatorDOWNCR;

    void Start() override;
    void ResetElevator();
    void ElevatorOpenUp();
    void ElevatorCloseDown();

    // Seconds the animator's current clip lasts once through: 0 without an animator or a clip.
    static float ClipSeconds(const eng::SpriteAnimator* animator);

private:
    static eng::Routine OpenCR(eng::Ref<CutsceneElevator> self);
    static eng::Routine CloseCR(eng::Ref<CutsceneElevator> self);
    void ShowInterior(bool on);
};

}  // namespace zot
