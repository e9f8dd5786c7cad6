// The shrinking bar of the shuffle's vote, with its ticking sound. When it runs out, the humans who have
// not voted get a random slot.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace zot {

class HUDHpBar;

class MG3Cards_TimeBar : public eng::Component {
public:
    eng::Ref<eng::GameObject> timeBar;       // switched off when the time runs out
    eng::Ref<eng::GameObject> barContainer;  // shown while the bar runs
    eng::Ref<HUDHpBar> bar;
    float barTimer = 0.0f;
    float barTime = 1.0f;
    bool isStarted = false;
    bool timedOut = false;
    eng::AudioInstance timerSfxEvent;

    static constexpr const char* TIMER_SFX = "event:/Minigames/3Cards/Timer";

    float TimeBarMultiplier() const { return barTime > 0.0f ? (barTime - barTimer) / barTime : 0.0f; }
    void InitAndStart(float time);
    void Reset();
    eng::Routine Start_CR();

    void Update() override;
    void OnDisable() override { StopSound(); }

private:
    void SetBar(float value);
    void StopSound();
};

}  // namespace zot
