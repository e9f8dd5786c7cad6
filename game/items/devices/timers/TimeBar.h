// The time left of a level trigger that ends by time-out, shown on a bar: it slides into view, drains from
// full to empty over the trigger's time-out while a tick plays, and slides away when the trigger ends. The
// trigger's scene events call its two operations. A time bar runs once.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

namespace zot {

class HUDHpBar;
class LTrigger;

class TimeBar : public eng::Component {
public:
    eng::Ref<eng::GameObject> timeBar;       // the whole display, hidden at the end
    eng::Ref<eng::GameObject> timeBarText;   // its caption, left as it is
    eng::Ref<eng::GameObject> barContainer;  // shown as the bar starts
    eng::Ref<HUDHpBar> bar;
    float barTimer = 0.0f;  // seconds run
    float barTime = 0.0f;   // the trigger's time-out
    bool isStarted = false;
    bool timedOut = false;
    eng::AudioInstance timerSfxEvent;

    void Execute(LTrigger* trigger);
    void End();

    void Update() override;
    void OnDisable() override;

private:
    eng::Routine StartSequence();
    eng::Routine StopSequence();
};

}  // namespace zot
