/*
 * Runs a countdown bar from its slide into view to its removal. Execute takes the time-out from
 * the trigger and starts StartSequence, which sets isStarted after a short wait; only then does
 * Update begin to drain the bar. End starts StopSequence, which slides the bar away and switches
 * the object off.
 */
#include "game/items/devices/timers/TimeBar.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/logic/LTrigger.h"
#include "game/ui/hud/HUDHpBar.h"

namespace zot {

void TimeBar::Execute(LTrigger* trigger) {
    barTimer = 0.0f;
    // Without a trigger the time is 0, and the first counted frame goes straight to timedOut
    // without dividing by it.
    barTime = trigger ? trigger->timeout : 0.0f;
    Game::RoutineHost(this)->StartRoutine(StartSequence());
}

void TimeBar::End() { Game::RoutineHost(this)->StartRoutine(StopSequence()); }

// Both run on the game controller: the stop sequence switches this object off on its way.
eng::Routine TimeBar::StartSequence() {
    // A member coroutine keeps only a bare this, so the ref is made before the first wait and
    // tested after it.
    eng::Ref<TimeBar> self(this);
    SetActive(barContainer, true);
    if (HUDHpBar* b = bar.Get()) b->Reset(1.0f);
    eng::Tweens::MoveY(transform(), 250.0f, 0.5f);
    timerSfxEvent = AudioManager::PlayEvent("event:/Minigames/3Cards/Timer", transform()->position(), 0.5f);
    co_await Game::WaitForSecondsWithPause(0.333f);
    if (self) isStarted = true;
}

eng::Routine TimeBar::StopSequence() {
    eng::Ref<TimeBar> self(this);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self) co_return;
    eng::Tweens::MoveY(transform(), 150.0f, 0.5f);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self) co_return;
    // The wait before this is as long as the slide, so the display disappears only once it has
    // moved away.
    SetActive(timeBar, false);
    gameObject()->SetActive(false);
    SetEnabled(false);
}

void TimeBar::Update() {
    if (!isStarted || timedOut) return;
    barTimer += eng::Time::Delta();
    if (barTimer < barTime) {
        // With a time-out of 10 seconds, 2.5 seconds run show 0.75.
        if (HUDHpBar* b = bar.Get()) b->SetValue(1.0f - barTimer / barTime);
    } else {
        timedOut = true;
    }
}

void TimeBar::OnDisable() {
    // StopSequence makes no sound call of its own; the tick ends here. The handle is not valid if
    // the bar never started.
    if (timerSfxEvent.IsValid()) timerSfxEvent.Stop(eng::AudioStopMode::Immediate);
}

static const auto kReg = eng::Register<TimeBar, eng::Component>("TimeBar")
                             .Field("timeBar", &TimeBar::timeBar)
                             .Field("timeBarText", &TimeBar::timeBarText)
                             .Field("barContainer", &TimeBar::barContainer)
                             .Field("bar", &TimeBar::bar)
                             .Method("Execute", &TimeBar::Execute)
                             .Method("End", &TimeBar::End);

}  // namespace zot
