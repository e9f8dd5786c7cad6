// The display in its modes: headless and windowed (the dummy video driver),
// resizing, kept frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/Effects.h"
#include "engine/render/SpriteAnimator.h"
#include "support/RenderFixture.h"

namespace {

// The tests below read state only after Step(), because drawing, LateUpdate, animation and
// particles move on only when a frame runs.
class DisplayTest : public test::RenderFixture {};

TEST_F(DisplayTest, WindowedDisplayKeepsTheLastFrameOnRequest) {
    eng::DisplayOptions o;
    o.width = 40;
    o.height = 30;
    o.forceSoftware = true;
    ASSERT_TRUE(eng::Display::Open(o)) << "the dummy video driver gives a window";
    EXPECT_FALSE(eng::Display::headless());
    ASSERT_NE(eng::Display::window(), nullptr);
    MakeCamera(eng::Color(0, 1, 0, 1));
    Step();
    std::vector<eng::Color32> px;
    int w, h;
    // A frame has already been drawn here, yet the read fails: asking to keep frames does not
    // bring back an earlier one, so a second Step() must follow SetKeepLastFrame(true).
    EXPECT_FALSE(eng::Display::ReadLastFrame(px, w, h)) << "not kept unless asked";
    eng::Display::SetKeepLastFrame(true);
    Step();
    ASSERT_TRUE(eng::Display::ReadLastFrame(px, w, h));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    EXPECT_TRUE(test::Near(px[0], eng::Color32(0, 255, 0)));
    eng::Display::SetKeepLastFrame(false);
}

TEST_F(DisplayTest, ResizingHeadlessRemakesTexturesOnTheirNextUse) {
    auto atlas = MakeAtlas({SolidBlock(4, 4, eng::Color32(255, 0, 0))});
    MakeCamera();
    MakeSprite(atlas, 0, {0, 0, 0});
    Step();
    // Taken after a Step(), so the atlas has already been drawn once at the old generation and the
    // next Step() has to cope with the change.
    auto gen = eng::Display::generation();
    ASSERT_TRUE(eng::Display::SetResolution(32, 24, false));
    EXPECT_NE(eng::Display::generation(), gen);
    EXPECT_EQ(eng::Display::width(), 32);
    Step();
    // The camera keeps its size in world units, so the centre still shows the
    // sprite.
    EXPECT_EQ(Px(16, 12).r, 255);
    // A zero width is refused through the return value.
    EXPECT_FALSE(eng::Display::SetResolution(0, 10, false));
}

class LateWatcher final : public eng::Component {
public:
    void LateUpdate() override { lateFrame = eng::Time::Frame(); }
    // -1 is no frame number, so a LateUpdate that never ran cannot pass for one that did.
    std::int64_t lateFrame = -1;
};

TEST_F(DisplayTest, AnimatorEventsComeAfterLateUpdateInTheSameFrame) {
    auto atlas = MakeAtlas({SolidBlock(2, 2, eng::Color32(255, 0, 0)), SolidBlock(2, 2, eng::Color32(0, 255, 0))});
    auto lib = std::make_shared<eng::AnimationLibrary>("l");
    eng::SpriteClip clip;
    clip.name = "c";
    clip.fps = 10;
    // At 10 fps each frame lasts 0.1 s, so the single 0.1 s step below reaches the second frame,
    // the one carrying the "go" event.
    clip.frames = {{atlas, 0, "", false, "", 0, 0}, {atlas, 1, "", true, "go", 0, 0}};
    lib->AddClip(clip);
    auto* go = eng::GameObject::Create("a");
    go->AddComponent<eng::ToolkitSprite>()->SetSprite(atlas, 0);
    auto* watcher = go->AddComponent<LateWatcher>();
    auto* anim = go->AddComponent<eng::SpriteAnimator>();
    anim->SetLibrary(lib);
    anim->Play("c");
    std::int64_t eventFrame = -1, lateAtEvent = -1;
    anim->onFrameEvent.Add([&](eng::SpriteAnimator*, const eng::SpriteClip*, int) {
        eventFrame = eng::Time::Frame();
        // Copied inside the handler because the order is lost once Step() returns: by then
        // lateFrame holds this frame's number whichever ran first.
        lateAtEvent = watcher->lateFrame;
    });
    Step(1, 0.1f);
    EXPECT_EQ(eventFrame, eng::Time::Frame());
    EXPECT_EQ(lateAtEvent, eventFrame) << "this frame's LateUpdate already ran";
}

TEST_F(DisplayTest, ParticleEmissionByTimeAndDistance) {
    auto* go = eng::GameObject::Create("trail");
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    // Far longer than the steps that follow, so no particle expires while emission is being
    // counted.
    ps->main.startLifetime = 100;
    ps->emission.rateOverTime = 10;
    Step(10, 0.1f);  // 1 s
    EXPECT_EQ(ps->particleCount(), 10);
    // With the time rate at zero, the next ten particles can come only from movement: 5 moves of 1
    // unit at 2 per unit, 10 + 10 = 20.
    ps->emission.rateOverTime = 0;
    ps->emission.rateOverDistance = 2;
    for (int i = 1; i <= 5; ++i) {
        go->transform()->SetPosition({float(i), 0, 0});
        Step(1, 0.1f);
    }
    EXPECT_EQ(ps->particleCount(), 20) << "2 per unit over 5 units";
    ps->Stop();
    Step(5, 0.1f);
    EXPECT_EQ(ps->particleCount(), 20) << "stopping ends emission, live particles stay";
    ps->main.simulationSpeed = 0.5f;
    ps->main.startLifetime = 1;
    // Drops the 20 long-lived particles so the counts below cover only the three emitted next.
    ps->Clear();
    ps->Emit(3);
    Step(15, 0.1f);  // 0.75 s of particle time
    EXPECT_EQ(ps->particleCount(), 3);
    // 21 steps of 0.1 s at half speed make 1.05 s of particle time, just past the 1 s lifetime.
    Step(6, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
}

// The particles' own generator starts afresh with every test, as in a new run: a test's effects (and what
// their collisions draw in the game) do not hang on the tests before it.
TEST_F(DisplayTest, EveryTestStartsTheParticlesDrawsAfresh) {
    // Builds a new system on each call, so differing sizes show that the generator is shared
    // between systems and not restarted by each one.
    auto sizes = [] {
        auto* ps = eng::GameObject::Create("fx")->AddComponent<eng::ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.startLifetime = 10;
        ps->main.startSize = 1;
        ps->main.startSizeRandom = 0.5f;
        ps->Emit(4);
        std::vector<float> out;
        for (const auto& p : ps->particles()) out.push_back(p.size);
        return out;
    };
    const std::vector<float> first = sizes();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_NE(sizes(), first) << "the generator goes on within a test";
    eng::Statics::ResetAll();  // what the next test begins with
    // Exact float equality is meant: the same generator state must give the same four sizes. It
    // also shows that this test itself began from the reset state.
    EXPECT_EQ(sizes(), first);
}

}  // namespace
