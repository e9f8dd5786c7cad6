// The shared event types carry their argument to content-wired calls and to code listeners alike; and a
// scene without a game controller waits on engine time without logging an error every frame.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/GameLevel.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "support/EngineFixture.h"

namespace {

// A target for content-style calls.
class EventProbe : public eng::Component {
public:
    float weight = 0;
    eng::Vec3 where{};
    zot::Character* who = nullptr;
    int whoCalls = 0;
    void SetWeight(float w) { weight = w; }
    void SetWhere(eng::Vec3 p) { where = p; }
    void SetWho(zot::Character* c) {
        who = c;
        ++whoCalls;
    }
};
const auto kReg = eng::Register<EventProbe, eng::Component>("TEST_EventProbe")
                      .Method("SetWeight", &EventProbe::SetWeight)
                      .Method("SetWhere", &EventProbe::SetWhere)
                      .Method("SetWho", &EventProbe::SetWho);

class EventTypes : public test::EngineFixture {};

TEST_F(EventTypes, ArgumentsReachWiredCallsThenListeners) {
    auto* probe = eng::GameObject::Create("Probe")->AddComponent<EventProbe>();
    auto* breaker = eng::GameObject::Create("Breaker")->AddComponent<zot::Character>();
    errors.clear();  // a bare character reports its missing parts

    zot::ZotCONSTS::EventFloat onWeight;
    onWeight.AddPersistentCall(probe, "SetWeight", eng::EventArgMode::Dynamic);
    float heard = 0;
    onWeight.Add([&](float w) { heard = w * 2; });
    onWeight.Raise(2.5f);
    EXPECT_FLOAT_EQ(probe->weight, 2.5f);
    EXPECT_FLOAT_EQ(heard, 5.0f);

    zot::ZotCONSTS::EventVector3 onBroken;
    onBroken.AddPersistentCall(probe, "SetWhere", eng::EventArgMode::Dynamic);
    onBroken.Raise({1, 2, 3});
    EXPECT_EQ(probe->where, (eng::Vec3{1, 2, 3}));

    zot::ZotCONSTS::EventCharacter onBrokenBy;
    onBrokenBy.AddPersistentCall(probe, "SetWho", eng::EventArgMode::Dynamic);
    onBrokenBy.Raise(breaker);
    EXPECT_EQ(probe->who, breaker);
    onBrokenBy.Raise(nullptr);
    EXPECT_EQ(probe->who, nullptr);
    EXPECT_EQ(probe->whoCalls, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(EventTypes, WithoutAGameControllerPauseAwareWaitsRunOnEngineTimeAndSaySoOnce) {
    zot::Game::WaitForSecondsWithPause wait(0.5f);
    int frames = 0;
    while (wait.keepWaiting() && frames < 100) {
        Step(1, 0.1f);
        ++frames;
    }
    EXPECT_GE(frames, 4) << "0.5 s of frames of 0.1 s";
    EXPECT_LE(frames, 5);
    EXPECT_FALSE(zot::Game::isPaused());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(CountLogged("No game controller"), 1);

    // With a level loaded the controller is found and its pause counts again.
    test::GameLevel level;
    ASSERT_TRUE(level.Load());
    level.game->Pause();
    EXPECT_TRUE(zot::Game::isPaused());
}

}  // namespace
