// Sprite animators on a fixed step: wrap modes, frame events (also of frames
// passed in one update), completion, the play-continue rule, SetFrame, rates
// and clocks.
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAnimator.h"
#include "support/RenderFixture.h"

namespace {

using eng::ClipWrapMode;

// Each test gets a fresh library of five clips and one object "hero" that carries a sprite and its
// animator, with nothing started by the fixture itself. Tests start a clip, move time with
// Step(frames, seconds per frame), then look at the animator, the sprite and the two lists that
// the handlers fill.
class AnimatorTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Four sprites, so that sprite id i belongs to clip frame i. The tests rely on this when
        // they compare spriteId() with a frame number, and a clip here can have at most four
        // frames.
        atlas = test::RenderFixture::MakeAtlas(
            {test::RenderFixture::SolidBlock(2, 2, {255, 0, 0}), test::RenderFixture::SolidBlock(2, 2, {0, 255, 0}),
             test::RenderFixture::SolidBlock(2, 2, {0, 0, 255}),
             test::RenderFixture::SolidBlock(2, 2, {255, 255, 255})},
            "anim");
        lib = std::make_shared<eng::AnimationLibrary>("lib");
        AddClip("walk", ClipWrapMode::Loop, 4, {1, 3});
        AddClip("hit", ClipWrapMode::Once, 3, {2});
        AddClip("bounce", ClipWrapMode::PingPong, 4, {});
        // With the loop starting at frame 2, frames 0 and 1 show once and then 2 and 3 repeat.
        AddClip("intro", ClipWrapMode::LoopSection, 4, {}, 2);
        AddClip("still", ClipWrapMode::Single, 1, {0});
        lib->SetDefaultClip("walk");
        go = eng::GameObject::Create("hero");
        sprite = go->AddComponent<eng::ToolkitSprite>();
        sprite->SetSprite(atlas, 0);
        anim = go->AddComponent<eng::SpriteAnimator>();
        anim->SetLibrary(lib);
        // One string holds clip, frame and event text, such as "walk:3:e3", so comparing the list
        // checks content, order and count together.
        anim->onFrameEvent.Add([this](eng::SpriteAnimator*, const eng::SpriteClip* c, int f) {
            events.push_back(c->name + ":" + std::to_string(f) + ":" + c->frames[f].eventText);
        });
        anim->onCompleted.Add([this](eng::SpriteAnimator*, const eng::SpriteClip* c) { completed.push_back(c->name); });
    }
    // Builds a clip at 10 fps, so a frame lasts 0.1 s. Frames listed in `withEvents` fire: frame 3
    // gets the text "e3" and the int 30. It reads `atlas` and `lib`, so both have to be set before
    // the first call.
    void AddClip(const char* name, ClipWrapMode wrap, int frames, std::vector<int> withEvents, int loopStart = 0) {
        eng::SpriteClip c;
        c.name = name;
        c.fps = 10;
        c.wrapMode = wrap;
        c.loopStart = loopStart;
        for (int i = 0; i < frames; ++i) {
            eng::ClipFrame f;
            f.collection = atlas;
            f.spriteId = i;
            for (int e : withEvents)
                if (e == i) {
                    f.fires = true;
                    f.eventText = "e" + std::to_string(i);
                    f.eventInt = i * 10;
                }
            c.frames.push_back(f);
        }
        lib->AddClip(c);
    }
    // Frames shown after each of `n` frames of 0.1 s (one clip frame each at 10
    // fps).
    std::vector<int> Run(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            Step(1, 0.1f);
            out.push_back(anim->currentFrame());
        }
        return out;
    }
    eng::CollectionPtr atlas;
    std::shared_ptr<eng::AnimationLibrary> lib;
    eng::GameObject* go = nullptr;
    eng::ToolkitSprite* sprite = nullptr;
    eng::SpriteAnimator* anim = nullptr;
    std::vector<std::string> events, completed;
};

TEST_F(AnimatorTest, EachWrapModeShowsItsFrameSequence) {
    struct Case {
        const char* clip;
        std::vector<int> frames;
    };
    // The lists begin after the first step, which is why frame 0 is checked apart. "bounce" turns
    // at 3 and at 0 without showing either end twice: 3, 2, 1, 0, 1.
    const Case cases[] = {
        {"walk", {1, 2, 3, 0, 1, 2}},  {"hit", {1, 2, 2, 2, 2, 2}}, {"bounce", {1, 2, 3, 2, 1, 0, 1}},
        {"intro", {1, 2, 3, 2, 3, 2}}, {"still", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(anim->Play(c.clip, 0.0f));
        EXPECT_EQ(anim->currentFrame(), 0) << c.clip;
        EXPECT_EQ(Run(int(c.frames.size())), c.frames) << c.clip;
        EXPECT_EQ(sprite->spriteId(), c.frames.back()) << "the sprite shows the animator's frame";
        // Leaves no clip running, so the next case starts from rest.
        anim->Stop();
    }
}

TEST_F(AnimatorTest, EventsOfEveryPassedFrameFireInOrderInTheAnimatorPhase) {
    anim->Play("walk");
    // Empties the list so that it holds only what the coming step raises.
    events.clear();
    // At 10 fps, 0.35 s is 3.5 ticks. Frame 2 is passed too but has no event, so two entries are
    // expected.
    Step(1, 0.35f);  // ticks 1, 2, 3 in one update
    EXPECT_EQ(events, (std::vector<std::string>{"walk:1:e1", "walk:3:e3"}));
    EXPECT_EQ(anim->currentFrame(), 3);
    events.clear();
    Step(1, 0.2f);  // 0.55 s: ticks 4 (frame 0), 5 (frame 1)
    EXPECT_EQ(events, (std::vector<std::string>{"walk:1:e1"}));
    // A whole second at 60 fps: frame 1 shows at 0.1 s and 0.5 s, frame 3 at 0.3
    // s and 0.7 s.
    anim->Play("walk", 0.0f);
    // Without the Stop, the next Play would continue the running clip, as it is the same one at
    // start time 0, and the count below would begin mid-clip.
    anim->Stop();
    anim->Play("walk");
    events.clear();
    // Frame events fall on ticks 1, 3, 5 and 7. The run ends near tick 8, which is frame 0 and has
    // no event, so a rounding error in the summed 1/60 s steps cannot change the count.
    for (int i = 0; i < 48; ++i) Step(1, 1.0f / 60.0f);  // 0.8 s
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(AnimatorTest, OnceClipFiresItsLastEventAndCompletesOnce) {
    anim->Play("hit");
    Step(1, 0.1f);
    EXPECT_TRUE(events.empty());
    Step(1, 0.1f);  // last frame shown
    EXPECT_EQ(events, (std::vector<std::string>{"hit:2:e2"}));
    EXPECT_TRUE(completed.empty()) << "the last frame stays up for its whole duration first";
    EXPECT_TRUE(anim->isPlaying());
    // Three frames of 0.1 s end at 0.3 s. Completion belongs to that moment, not to 0.2 s when the
    // last frame appears.
    Step(1, 0.1f);
    EXPECT_EQ(completed, (std::vector<std::string>{"hit"}));
    EXPECT_FALSE(anim->isPlaying());
    Step(5, 0.1f);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(events.size(), 1u);
    // A big step straight past the end reports the last frame and the completion,
    // once each.
    events.clear();
    completed.clear();
    anim->Play("hit");
    // 2 s is 20 ticks on a clip of three frames. The surplus ticks must not raise the last frame's
    // event again.
    Step(1, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"hit:2:e2"}));
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FLOAT_EQ(anim->progress(), 1.0f);
}

TEST_F(AnimatorTest, SetFrameShowsAndRaisesThatFrameEvenWhenStopped) {
    anim->Play("walk");
    anim->Stop();
    events.clear();
    anim->SetFrame(3);
    EXPECT_EQ(events, (std::vector<std::string>{"walk:3:e3"}));
    EXPECT_EQ(sprite->spriteId(), 3);
    // 5 mod 4 is 1. For the negative case below, C++'s % alone would leave -2 as it is, so the
    // wrap has to add the length: -2 + 4 = 2.
    anim->SetFrame(5);  // wraps to 1
    EXPECT_EQ(anim->currentFrame(), 1);
    EXPECT_EQ(events.back(), "walk:1:e1");
    anim->SetFrame(-2);  // wraps to 2, no event there
    EXPECT_EQ(anim->currentFrame(), 2);
    // Only the jumps to 3 and 1 count, since frame 2 carries no event.
    EXPECT_EQ(events.size(), 2u);
    Step(3, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 2) << "still stopped";
}

TEST_F(AnimatorTest, PlayContinuesTheCurrentClipOnlyAtStartTimeZero) {
    struct Case {
        const char* what;
        const char* clip;
        // An fps of 0 leaves the clip at its own rate: the first case still moves one frame in 0.1
        // s, which is 10 fps.
        float startTime, fps;
        int frameAfter, frameAfterStep;
    };
    // Each case starts from "walk" at frame 2 (0.2 s in).
    const Case cases[] = {
        {"same clip at 0 continues", "walk", 0, 0, 2, 3},
        {"same clip at 0 takes the new rate", "walk", 0, 20, 2, 0},  // two frames on: 4 wraps to 0
        {"same clip at t > 0 starts over at t", "walk", 0.1f, 0, 1, 2},
        {"another clip starts over", "bounce", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        anim->Play("walk");
        Step(2, 0.1f);
        ASSERT_EQ(anim->currentFrame(), 2);
        // Starting at 0.1 s lands on tick 1, hence frame 1. Only start time 0 with the same clip
        // keeps frame 2.
        anim->Play(c.clip, c.startTime, c.fps);
        EXPECT_EQ(anim->currentFrame(), c.frameAfter) << c.what;
        Step(1, 0.1f);
        EXPECT_EQ(anim->currentFrame(), c.frameAfterStep) << c.what;
        // Three of the cases leave "walk" running. If it were not stopped, the next round's
        // Play("walk") would continue it and the check for frame 2 would fail.
        anim->Stop();
    }
    // A stopped clip is not "playing": Play starts it over.
    anim->Play("walk");
    Step(2, 0.1f);
    anim->Stop();
    anim->Play("walk");
    EXPECT_EQ(anim->currentFrame(), 0);
    // A failed Play returns false and leaves the running clip alone, as the last check shows. Play
    // and PlayAtFrame share the record of names already reported, so three failures log one line.
    EXPECT_FALSE(anim->Play("fly"));
    EXPECT_FALSE(anim->Play("fly"));
    EXPECT_FALSE(anim->PlayAtFrame("fly", 1));
    EXPECT_EQ(CountLogged("no clip \"fly\""), 1) << "once per missing name";
    EXPECT_TRUE(anim->IsPlaying("walk"));
}

TEST_F(AnimatorTest, RatePauseEnableAndClocks) {
    anim->Play("walk");
    Step(1, 0.1f);
    // At 5 fps a frame lasts 0.2 s. The animator has to keep its place in frames, not seconds: 0.1
    // s read at the new rate would be half a frame, and the picture would fall back to frame 0.
    anim->SetFps(5);
    EXPECT_EQ(anim->currentFrame(), 1) << "a new rate keeps the frame";
    Step(1, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 1);
    Step(1, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 2);

    anim->Pause();
    Step(3, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 2);
    anim->Resume();
    anim->SetEnabled(false);
    Step(3, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 2) << "a disabled animator does not advance";
    anim->SetEnabled(true);
    // Still at 5 fps, so two steps make one frame. Time spent paused or disabled is not made up
    // afterwards; the 0.6 s of it would have added three frames.
    Step(2, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 3);

    // Scaled time stands still at time scale 0; the unscaled clock goes on; a
    // supplied clock rules alone.
    anim->SetFps(10);
    anim->Play("walk", 0.0f);
    anim->Stop();
    anim->Play("walk");
    // The scale is static state shared by everything that reads eng::Time, so the test sets it
    // back to 1 at its end.
    eng::Time::SetScale(0);
    Step(1, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 0);
    anim->SetClock(eng::SpriteAnimator::Clock::Unscaled);
    Step(1, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 1);
    float game = 0.0f;
    // The lambda holds `game` by reference, so the variable has to outlive every step taken with
    // this clock.
    anim->SetClockFunction([&] { return game; });
    Step(3, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 1);
    // The function gives a time, not a step: going from 0 to 0.2 in one update is two frames, 1 to
    // 3, whatever length Step was given.
    game = 0.2f;
    Step(1, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 3);
    eng::Time::SetScale(1);
}

TEST_F(AnimatorTest, LibrarySwapKeepsTheClipOfTheSameName) {
    auto skin = test::RenderFixture::MakeAtlas(
        {test::RenderFixture::SolidBlock(2, 2, {9, 9, 9}), test::RenderFixture::SolidBlock(2, 2, {8, 8, 8}),
         test::RenderFixture::SolidBlock(2, 2, {7, 7, 7}), test::RenderFixture::SolidBlock(2, 2, {6, 6, 6})},
        "skin");
    auto lib2 = std::make_shared<eng::AnimationLibrary>("lib2");
    eng::SpriteClip walk;
    walk.name = "walk";
    walk.fps = 10;
    // The values follow the member order of ClipFrame, so a change to that order has to be matched
    // here.
    for (int i = 0; i < 4; ++i) walk.frames.push_back({skin, i, "", false, "", 0, 0});
    lib2->AddClip(walk);
    anim->Play("walk");
    Step(2, 0.1f);
    // The new clip is found by name and keeps frame 2. The sprite takes its picture from the new
    // collection at once, before another step.
    anim->SetLibrary(lib2);
    EXPECT_TRUE(anim->IsPlaying("walk"));
    EXPECT_EQ(anim->currentFrame(), 2);
    EXPECT_EQ(sprite->collection(), skin);
    Step(1, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 3);
    // No clip of that name: nothing plays.
    anim->Play("walk");
    // The running "walk" has no counterpart here, so the animator drops its clip pointer instead
    // of keeping one into the old library.
    anim->SetLibrary(std::make_shared<eng::AnimationLibrary>("empty"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->currentClip(), nullptr);
}

TEST_F(AnimatorTest, PlayAutomaticallyProgressPlayOnceAndPlayAtFrame) {
    auto* other = eng::GameObject::Create("auto");
    other->AddComponent<eng::ToolkitSprite>()->SetSprite(atlas, 0);
    auto* a = other->AddComponent<eng::SpriteAnimator>();
    a->SetLibrary(lib);
    // Set before the first step, because the Start pass within that step acts on it.
    a->playAutomatically = true;
    Step(1, 0.1f);
    ASSERT_NE(a->currentClip(), nullptr);
    EXPECT_EQ(a->currentClip()->name, "walk") << "the default clip";
    Step(1, 0.1f);
    // Two steps are 0.2 s of a 0.4 s clip. Had the first frame only started the clip, this would
    // read 0.25.
    EXPECT_NEAR(a->progress(), 0.5f, 1e-4f) << "started in the Start pass, advanced in the same frame";

    anim->PlayAtFrame("walk", 2);
    EXPECT_EQ(anim->currentFrame(), 2);
    anim->PlayOnce();
    // Five steps last longer than the whole clip, so a looping "walk" that is now played once has
    // time to end on frame 3. The list holds only this animator's completion, as `a` has no
    // handler.
    Step(5, 0.1f);
    EXPECT_EQ(anim->currentFrame(), 3);
    EXPECT_EQ(completed, (std::vector<std::string>{"walk"}));
}

TEST_F(AnimatorTest, HandlerStartingAnotherClipEndsTheOldAdvance) {
    // 0.35 s would pass frames 1, 2 and 3. Frame 1's handler switches clips, so "walk:3" is never
    // raised, and the remaining 0.25 s is not handed to "bounce", which stays at frame 0.
    anim->onFrameEvent.Add([this](eng::SpriteAnimator* a, const eng::SpriteClip* c, int) {
        if (c->name == "walk") a->Play("bounce");
    });
    anim->Play("walk");
    events.clear();
    Step(1, 0.35f);
    EXPECT_EQ(events, (std::vector<std::string>{"walk:1:e1"}));
    EXPECT_TRUE(anim->IsPlaying("bounce"));
    EXPECT_EQ(anim->currentFrame(), 0);
}

TEST_F(AnimatorTest, LibraryFromJson) {
    // The folder is static state, so it is set again right after the parse and before the first
    // ASSERT, which could leave the test early.
    eng::SpriteCollection::SetFolder(::testing::TempDir() + "/none");
    auto l = eng::AnimationLibrary::FromJson(R"({"name": "x", "defaultClip": "b",
        "clips": [{"name": "a", "fps": 8, "wrap": "PingPong", "frames": [{"sprite": "s0"}]},
                  {"name": "b", "wrap": "Once", "frames": [{"sprite": "s1", "event": {"text": "PT1", "int": 3, "float": 0.5}}]}]})");
    eng::SpriteCollection::SetFolder("");
    ASSERT_TRUE(l);
    ASSERT_EQ(l->clips().size(), 2u);
    // The default is the second clip, so falling back to the first one would be noticed.
    EXPECT_EQ(l->defaultClip()->name, "b");
    EXPECT_EQ(l->GetClipByName("a")->wrapMode, ClipWrapMode::PingPong);
    EXPECT_FLOAT_EQ(l->GetClipByName("a")->fps, 8);
    const eng::ClipFrame& f = l->GetClipByName("b")->frames[0];
    // Nothing in the JSON sets this flag by name; the presence of an "event" object does.
    EXPECT_TRUE(f.fires);
    EXPECT_EQ(f.eventText, "PT1");
    EXPECT_EQ(f.eventInt, 3);
    EXPECT_FLOAT_EQ(f.eventFloat, 0.5f);
    EXPECT_EQ(l->GetClipByName("zzz"), nullptr);
}

}  // namespace

namespace {

// Counts its calls, so the test can tell an event raised once from one raised again.
class Door final : public eng::Component {
public:
    void Slam() { ++slams; }
    int slams = 0;
};
// A state's event holds only the method's name as text. This registration ties "Slam" to the
// member function and runs during static initialisation, before any test.
const auto regDoor = eng::Register<Door, eng::Component>("RenderTestDoor").Method("Slam", &Door::Slam);

TEST_F(AnimatorTest, StateAnimatorPlaysKeyedStatesAndSpriteClips) {
    auto* door = go->AddComponent<Door>();
    auto* states = go->AddComponent<eng::StateAnimator>();
    eng::StateAnimator::State up;
    up.name = "BanditUp";
    up.length = 1;
    up.animatePosition = true;
    // Height goes from 0 at 0 s to 2 at 1 s, so halfway it should be 1.
    up.keys = {{0, {0, 0, 0}}, {1, {0, 2, 0}}};
    up.events = {{0.5f, "Slam"}};
    states->AddState(up);
    eng::StateAnimator::State idle;
    idle.name = "IDLE_SMALL";
    // This state has no keys of its own; playing it starts the named clip on the SpriteAnimator of
    // the same object.
    idle.spriteClip = "walk";
    states->AddState(idle);

    ASSERT_TRUE(states->Play("BanditUp"));
    Step(5, 0.1f);
    EXPECT_NEAR(go->transform()->localPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(states->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_EQ(door->slams, 1);
    // This brings the total to 1.5 s, past the state's length of 1 s. The position holds at the
    // last key and the event does not come round again.
    Step(10, 0.1f);
    EXPECT_NEAR(go->transform()->localPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(door->slams, 1);

    ASSERT_TRUE(states->Play("IDLE_SMALL"));
    EXPECT_TRUE(anim->IsPlaying("walk"));
    // An unknown state is refused and the current one stays.
    EXPECT_FALSE(states->Play("AllDown"));
    EXPECT_EQ(states->currentState(), "IDLE_SMALL");
}

}  // namespace
