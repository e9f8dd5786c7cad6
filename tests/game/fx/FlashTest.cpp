// Blink-then-destroy and blinking renderers, played frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "game/fx/FlashDestroyer.h"
#include "support/EngineFixture.h"

namespace {

using namespace zot;
constexpr float kDt = 0.01f;
constexpr float kBlinkDt = 1.0f / 128.0f;  // exact in binary, so waits end on a predictable frame

// Frames stepped until the renderer first hides, and until the target is gone (-1 when never).
struct BlinkRun {
    int firstHidden = -1;
    int destroyed = -1;
    int toggles = 0;
};

class Flash : public test::EngineFixture {
protected:
    BlinkRun RunBlink(float maxTime, bool withRenderer, int maxFrames = 600);
};

BlinkRun Flash::RunBlink(float maxTime, bool withRenderer, int maxFrames) {
    eng::GameObject* go = eng::GameObject::Create("debris");
    eng::MeshRenderer* r = withRenderer ? go->AddComponent<eng::MeshRenderer>() : nullptr;
    go->AddComponent<FlashDestroyer>()->maxTime = maxTime;
    eng::Ref<eng::GameObject> ref(go);
    BlinkRun run;
    bool was = true;
    for (int i = 1; i <= maxFrames && ref.Get(); ++i) {
        Step(1, kBlinkDt);
        if (!ref.Get()) {
            run.destroyed = i;
            break;
        }
        if (r && r->enabled() != was) {
            was = r->enabled();
            ++run.toggles;
            if (!was && run.firstHidden < 0) run.firstHidden = i;
        }
    }
    return run;
}

TEST_F(Flash, FlashDestroyerBlinksForPointSevenSecondsThenDestroysWithOrWithoutARenderer) {
    eng::Random::Seed(7);
    const BlinkRun with = RunBlink(1.0f, true);
    ASSERT_GT(with.firstHidden, 0);
    ASSERT_GT(with.destroyed, 0);
    EXPECT_GE(with.firstHidden * kBlinkDt, 0.5f - kBlinkDt) << "waits maxTime - 0.5 at least";
    EXPECT_LE(with.firstHidden * kBlinkDt, 1.5f + 2 * kBlinkDt);
    // 0.7 s of blinking; each of the twelve waits may end up to one frame late.
    const float blink = (with.destroyed - with.firstHidden) * kBlinkDt;
    EXPECT_GE(blink, 0.7f - kBlinkDt);
    EXPECT_LE(blink, 0.7f + 12 * kBlinkDt);
    EXPECT_EQ(with.toggles, 12) << "hide/show once and five quick blinks; the last hide comes with the destruction";

    eng::Random::Seed(7);
    const BlinkRun bare = RunBlink(1.0f, false);
    EXPECT_EQ(bare.destroyed, with.destroyed) << "no renderer: same timing, still destroyed";
}

TEST_F(Flash, FlashDestroyerShortMaxTimeBlinksAtOnceAndDeactivationSparesTheObject) {
    // maxTime 0.2 draws from [-0.3, 0.7]: a negative wait must start the blinking without delay.
    int earliest = 1 << 20;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        eng::Random::Seed(seed);
        const BlinkRun run = RunBlink(0.2f, true);
        ASSERT_GT(run.destroyed, 0);
        EXPECT_LE(run.destroyed * kBlinkDt, 0.7f + 0.7f + 13 * kBlinkDt);
        earliest = std::min(earliest, run.firstHidden);
    }
    EXPECT_LE(earliest, 2) << "some draw is negative and blinks on the first frames";

    eng::GameObject* go = eng::GameObject::Create("kept");
    auto* fd = go->AddComponent<FlashDestroyer>();
    fd->maxTime = 0.5f;
    Step(5, kDt);
    go->SetActive(false);
    Step(200, kDt);
    go->SetActive(true);
    Step(200, kDt);
    EXPECT_FALSE(go->IsDestroyPending()) << "the blink stopped with its object and is not restarted";
}

TEST_F(Flash, FlashDestroyerDestroysItsTargetInsteadOfItself) {
    eng::Random::Seed(3);
    eng::GameObject* target = eng::GameObject::Create("target");
    eng::GameObject* host = eng::GameObject::Create("host");
    auto* fd = host->AddComponent<FlashDestroyer>();
    fd->maxTime = 0.5f;
    fd->objectToDestroy = target;
    eng::Ref<eng::GameObject> t(target), h(host);
    Step(250, kDt);
    EXPECT_EQ(t.Get(), nullptr);
    EXPECT_NE(h.Get(), nullptr);
}

TEST_F(Flash, FlashRendererModes) {
    // UPDATE with wait 1: sin(2t) > 0 shows for pi/2 s, hides for pi/2 s.
    eng::GameObject* go = eng::GameObject::Create("sine");
    auto* r = go->AddComponent<eng::MeshRenderer>();
    auto* fr = go->AddComponent<FlashRenderer>();
    fr->startRoutineOn = FlashRenderer::StartRoutineOn::UPDATE;
    int shown = 0, hidden = 0;
    for (int i = 0; i < 314; ++i) {  // one full period
        Step(1, kDt);
        (r->enabled() ? shown : hidden)++;
    }
    EXPECT_NEAR(shown * kDt, 1.57f, 0.03f);
    EXPECT_NEAR(hidden * kDt, 1.57f, 0.03f);

    // START: a flip every `wait` seconds, for ever.
    eng::GameObject* g2 = eng::GameObject::Create("flip");
    auto* r2 = g2->AddComponent<eng::MeshRenderer>();
    g2->AddComponent<FlashRenderer>()->wait = 0.5f;
    Step(45, kDt);
    EXPECT_TRUE(r2->enabled());
    Step(10, kDt);
    EXPECT_FALSE(r2->enabled());
    Step(50, kDt);
    EXPECT_TRUE(r2->enabled());

    // ENABLE: disabling stops the flip; re-enabling runs one flip again (not two in parallel).
    eng::GameObject* g3 = eng::GameObject::Create("enable");
    auto* r3 = g3->AddComponent<eng::MeshRenderer>();
    auto* f3 = g3->AddComponent<FlashRenderer>();
    f3->startRoutineOn = FlashRenderer::StartRoutineOn::ENABLE;
    f3->wait = 0.5f;
    f3->SetEnabled(false);
    f3->SetEnabled(true);  // restarts the flip from zero
    Step(55, kDt);
    EXPECT_FALSE(r3->enabled());
    f3->SetEnabled(false);
    Step(100, kDt);
    EXPECT_FALSE(r3->enabled()) << "stopped while disabled";
    f3->SetEnabled(true);
    Step(55, kDt);
    EXPECT_TRUE(r3->enabled());
    Step(50, kDt);
    EXPECT_FALSE(r3->enabled()) << "a single flip: one change per wait";
}

}  // namespace
