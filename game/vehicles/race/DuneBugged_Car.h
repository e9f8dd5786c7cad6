// A buggy's race tag: the floating label that names the racer and shows its place, counts its laps from
// its progress along the route, and reports its finish to the race. It sits on a text object under the
// buggy's root.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class TextMesh;
}

namespace zot {

class WaypointProgressTracker;
class WaypointCircuit;

class DuneBugged_Car : public eng::Component {
public:
    eng::Ref<eng::GameObject> myCar;
    eng::Ref<eng::GameObject> btCamera;
    std::string btName;       // the racer's full name, also its photo's sprite
    std::string btShortName;  // on the tag and in the standings
    eng::Ref<eng::TextMesh> btText;
    eng::Ref<WaypointProgressTracker> btProgressionTraker;
    float timer = 0.0f;
    float totalTimer = 0.0f;       // the racer's race time
    eng::Ref<eng::TextMesh> laps;  // the HUD's lap counter, on the tag whose laps it shows
    float circuitLength = 0.0f;
    int oldLaps = 11, newLaps = 0;
    bool raceCompletedForMe = false;

    void Start() override;
    void Update() override;
    // The refresh every tenth of a second, for a given elapsed time.
    void Refresh(float dt);
};

// A finish trigger: takes the buggies that cross it off the track, stops them, or ends the level.
class DuneBugged_FinishChangeRoute : public eng::Component {
public:
    eng::Ref<eng::Component> raceCamera;  // with it, the trigger that ends the level
    bool isSecondFinish = false;          // the trigger that stops buggies for good
    eng::Ref<WaypointCircuit> circuit;    // the way buggies follow after this trigger

    void OnTriggerEnter(eng::Collider* other) override;
};

}  // namespace zot
