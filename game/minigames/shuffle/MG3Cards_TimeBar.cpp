/*
 * Runs a countdown shown as a shrinking bar. InitAndStart sets the length and launches Start_CR,
 * which shows the full bar and then starts the sound, while Update moves the bar and ends the
 * countdown.
 */
#include "game/minigames/shuffle/MG3Cards_TimeBar.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/hud/HUDHpBar.h"

namespace zot {

void MG3Cards_TimeBar::InitAndStart(float time) {
    barTime = time;
    barTimer = 0.0f;
    StartRoutine(Start_CR());
}

void MG3Cards_TimeBar::SetBar(float value) {
    if (HUDHpBar* b = bar.Get()) b->SetValue(value);
}

void MG3Cards_TimeBar::StopSound() {
    if (timerSfxEvent.IsValid()) timerSfxEvent.Stop(eng::AudioStopMode::Immediate);
}

void MG3Cards_TimeBar::Reset() {
    isStarted = true;
    timedOut = false;
    SetBar(1.0f);
    SetActive(barContainer, false);
    StopSound();
}

eng::Routine MG3Cards_TimeBar::Start_CR() {
    SetActive(barContainer, true);
    SetBar(1.0f);
    co_await eng::Seconds(0.333f);
    timerSfxEvent = AudioManager::PlayEvent(TIMER_SFX, transform()->position(), 1.0f);
    co_await eng::Seconds(0.333f);
    isStarted = true;
}

void MG3Cards_TimeBar::Update() {
    // A paused minigame adds no time, so the bar stands still.
    if (const Minigame* mg = Minigame::currentMinigame.Get(); mg && mg->IsPaused()) return;
    if (!isStarted || timedOut) return;
    barTimer += eng::Time::Delta();
    // With 10 seconds on the clock, 2.5 elapsed seconds set the bar to 0.75. A barTime of zero
    // fails this test at once, so the division is never reached.
    if (barTimer < barTime) {
        SetBar(1.0f - barTimer / barTime);
        return;
    }
    SetActive(timeBar, false);
    timedOut = true;
    // Switching off the component's own object also ends the sound through OnDisable.
    gameObject()->SetActive(false);
}

static const auto kReg = eng::Register<MG3Cards_TimeBar, eng::Component>("MG3Cards_TimeBar")
                             .Field("timeBar", &MG3Cards_TimeBar::timeBar)
                             .Field("barContainer", &MG3Cards_TimeBar::barContainer)
                             .Field("bar", &MG3Cards_TimeBar::bar);

}  // namespace zot
