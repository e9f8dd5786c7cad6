// The trigger's time bar: it starts draining a third of a second after it is shown, is half empty half way
// through the time-out, stays full for a zero time-out, and goes away a second after the trigger ends.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/HeroesLevel.h"
#include "game/items/devices/timers/TimeBar.h"
#include "game/levels/logic/LTrigger.h"
#include "game/ui/hud/HUDHpBar.h"

namespace {

class TimeBars : public test::HeroesLevel {
protected:
    zot::TimeBar* Bar() {
        eng::GameObject* go = eng::GameObject::Create("TimeBar");
        auto* t = go->AddComponent<zot::TimeBar>();
        t->timeBar = go;
        t->barContainer = eng::GameObject::Create("Container", go->transform());
        t->barContainer->SetActive(false);
        t->bar = eng::GameObject::Create("Bar", go->transform())->AddComponent<zot::HUDHpBar>();
        return t;
    }
    zot::LTrigger* Trigger(float timeout) {
        eng::GameObject* go = eng::GameObject::Create("TR_TIMED");
        go->SetActive(false);
        auto* tr = go->AddComponent<zot::LTrigger>();
        tr->timeout = timeout;
        return tr;
    }
};

TEST_F(TimeBars, TheBarDrainsOverTheTimeoutFromAThirdOfASecondAfterItShows) {
    Build();
    zot::TimeBar* t = Bar();
    Step();
    t->Execute(Trigger(10));
    EXPECT_TRUE(t->barContainer->activeSelf());
    Step(17);
    EXPECT_FALSE(t->isStarted);
    Step(3);
    EXPECT_TRUE(t->isStarted);
    Step(300);  // 5 s of draining
    EXPECT_NEAR(t->barTimer / t->barTime, 0.5f, 0.01f);
    EXPECT_NEAR(1.0f - t->barTimer / t->barTime, 0.5f, 0.01f);
    Step(301);
    EXPECT_TRUE(t->timedOut);
}

TEST_F(TimeBars, AZeroTimeoutTimesOutAtOnceAndEndHidesTheBarASecondLater) {
    Build();
    zot::TimeBar* t = Bar();
    Step();
    t->Execute(Trigger(0));
    Step(22);
    EXPECT_TRUE(t->timedOut);
    EXPECT_FLOAT_EQ(t->bar->value(), 1.0f);
    t->End();
    Step(50);
    EXPECT_TRUE(t->gameObject()->activeSelf());
    Step(15);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_FALSE(t->enabled());
}

}  // namespace
