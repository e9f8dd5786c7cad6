// Tweens as the game drives them: started in code, advanced by whole frames of a fixed step, looked at
// between frames. Steps are binary fractions (0.25 s) so the expected values are exact.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CosmeticRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Transform;
using eng::Tween;
using eng::Tweens;
using eng::Vec3;

// Four frames make one second, so Frames(2) is the midpoint of a 1 s tween and Frames(4) lands
// exactly on its end.
constexpr float kStep = 0.25f;

// Shared base of the tests below. The stepping and the captured errors and warnings come from
// EngineFixture; only the object helper and the fixed step are added here.
class TweenTest : public test::EngineFixture {
protected:
    // Hands back the transform, since that is what the tweens target; tests that need the object
    // go through gameObject(). Cases that reset the world call this again instead of keeping the
    // old pointer.
    Transform* MakeObject(const char* name = "Mover", Vec3 at = {}) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    void Frames(int n) { Step(n, kStep); }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheTweenEndsExactlyAtTheEnd) {
    Transform* t = MakeObject();
    int completes = 0;
    // No SetEase here, so the curve is the default one: 8 * 0.75 = 6 at half time, where a linear
    // tween would be at 4.
    Tween tw = Tweens::MoveX(t, 8.0f, 1.0f).OnComplete([&] { ++completes; });
    Frames(2);
    EXPECT_FLOAT_EQ(t->position().x, 6.0f);  // OutQuad(0.5) = 0.75
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_FLOAT_EQ(tw.Elapsed(), 0.5f);
    Frames(2);
    // Exact comparison on purpose: the last frame has to write the end value itself, not a sum
    // that comes close to it.
    EXPECT_EQ(t->position().x, 8.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw.IsActive());
    // Frames past the end show that OnComplete fires once and is not repeated.
    Frames(2);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayCountsOnTheTweensClockAndTheStartIsReadWhenItEnds) {
    Transform* t = MakeObject();
    std::vector<float> seen;
    Tweens::LocalMoveY(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] {
        seen.push_back(t->localPosition().y);
    });
    // Half of the 0.5 s delay passes. OnUpdate must stay silent during it, which is why seen holds
    // a single value after the second frame.
    Frames(1);
    t->SetLocalPosition({0, 2, 0});  // moved during the delay: the tween starts from here
    Frames(1);
    EXPECT_EQ(seen, std::vector<float>{2.0f});  // the delay ran out in this frame: the start is written
    // From the late start of 2 the distance is 8, so each quarter second adds 2: 4, 6, 8, 10.
    Frames(4);
    EXPECT_EQ(seen, (std::vector<float>{2.0f, 4.0f, 6.0f, 8.0f, 10.0f}));
    EXPECT_EQ(t->localPosition().y, 10.0f);
}

// All three cases stop at half time, where x is 2. A plain kill leaves 2 and calls nothing;
// Kill(true) and Finish both write 4 and fire OnLoopEnd and OnComplete once each.
TEST_F(TweenTest, KillStopsWhereItIsWhileCompletingKillsJumpToTheEnd) {
    enum class How { Kill, KillComplete, Finish };
    struct Case {
        How how;
        float x;
        int loopEnds, completes;
    };
    for (Case c : {Case{How::Kill, 2.0f, 0, 0}, Case{How::KillComplete, 4.0f, 1, 1}, Case{How::Finish, 4.0f, 1, 1}}) {
        // Each case starts from an empty world, so no tween or object of the previous case can
        // take part.
        eng::World::ResetForTests();
        Transform* t = MakeObject();
        int loopEnds = 0, completes = 0;
        Tween tw = Tweens::MoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).OnLoopEnd([&] { ++loopEnds; }).OnComplete([&] {
            ++completes;
        });
        Frames(2);
        if (c.how == How::Kill) tw.Kill();
        if (c.how == How::KillComplete) tw.Kill(true);
        if (c.how == How::Finish) tw.Finish();
        EXPECT_FALSE(tw.IsActive());
        tw.Play();  // a dead handle ignores calls
        tw.Finish();
        // Longer than the 0.5 s that was left: a tween that had survived or been revived by Play
        // would reach 4 here and raise the counts.
        Frames(4);
        EXPECT_EQ(t->position().x, c.x) << int(c.how);
        EXPECT_EQ(loopEnds, c.loopEnds) << int(c.how);
        EXPECT_EQ(completes, c.completes) << int(c.how);
    }
}

TEST_F(TweenTest, CompletingATweenStillInItsDelayWritesTheEnd) {
    Transform* t = MakeObject("Mover", {1, 0, 0});
    int completes = 0;
    Tween tw = Tweens::MoveX(t, 5.0f, 1.0f).SetDelay(3.0f).OnComplete([&] { ++completes; });
    Frames(1);
    // Only 0.25 s of the 3 s delay has passed, so the tween has not begun to move; completing it
    // must still write 5 and call OnComplete.
    tw.Kill(true);
    EXPECT_EQ(t->position().x, 5.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, PauseEverythingHoldsAllTweensAndResumeEverythingPlaysThemAll) {
    Transform* a = MakeObject("A");
    Transform* b = MakeObject("B");
    Transform* c = MakeObject("C");
    Transform* d = MakeObject("D");
    Tween ta = Tweens::MoveX(a, 4.0f, 1.0f).SetEase(Ease::Linear);
    // The unscaled clock is here to show that pausing everything holds each tween itself and does
    // not work through the time scale.
    Tween tb = Tweens::MoveX(b, 4.0f, 1.0f).SetEase(Ease::Linear).SetClock(eng::TweenClock::Unscaled);
    Tween tc = Tweens::MoveX(c, 4.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    tc.Pause();  // paused on its own before everything is
    // Acts on the tweens that exist at this moment and is not a lasting state, so td, made on the
    // next line, runs: two frames of 1 take it to 2.
    Tweens::PauseEverything();
    Tween td = Tweens::MoveX(d, 4.0f, 1.0f).SetEase(Ease::Linear);  // made after: runs
    Frames(2);
    EXPECT_EQ(a->position().x, 1.0f);
    EXPECT_EQ(b->position().x, 1.0f);
    EXPECT_EQ(c->position().x, 1.0f);
    EXPECT_EQ(d->position().x, 2.0f);
    // A paused tween is not playing but is still active, so its handle stays valid and can be
    // resumed.
    EXPECT_FALSE(ta.IsPlaying());
    EXPECT_TRUE(ta.IsActive());
    // Also lifts the separate pause on tc: a pause made before PauseEverything is not remembered
    // as a special case.
    Tweens::ResumeEverything();
    Frames(1);
    EXPECT_EQ(a->position().x, 2.0f);
    EXPECT_EQ(b->position().x, 2.0f);
    EXPECT_EQ(c->position().x, 2.0f);  // resumed too
    EXPECT_TRUE(tb.IsPlaying() && tc.IsPlaying() && td.IsActive());
}

// Three clocks side by side with the time scale at zero: the scaled tween stands still, the
// unscaled one moves by the real step, and the manual one waits for Advance or Seek.
TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    Transform* scaled = MakeObject("Scaled");
    Transform* unscaled = MakeObject("Unscaled");
    Transform* manual = MakeObject("Manual");
    eng::Time::SetScale(0.0f);
    Tweens::MoveY(scaled, 4.0f, 1.0f).SetEase(Ease::Linear);
    Tween tu = Tweens::MoveY(unscaled, 4.0f, 1.0f).SetEase(Ease::Linear).SetClock(eng::TweenClock::Unscaled);
    Tween tm = Tweens::MoveY(manual, 4.0f, 1.0f).SetEase(Ease::Linear).SetClock(eng::TweenClock::Manual);
    Frames(2);
    EXPECT_EQ(scaled->position().y, 0.0f);
    EXPECT_EQ(unscaled->position().y, 2.0f);
    EXPECT_EQ(manual->position().y, 0.0f);  // manual tweens only move by hand
    // Advance is relative: 0.25 s of the 1 s tween gives 4 * 0.25 = 1.
    tm.Advance(0.25f);
    EXPECT_EQ(manual->position().y, 1.0f);
    // Seek is absolute: from 0.25 s it goes to 0.75 s and y is 3. Were it added to the elapsed
    // time, the tween would be at its end with y at 4.
    tm.Seek(0.75f);
    EXPECT_EQ(manual->position().y, 3.0f);
    EXPECT_FLOAT_EQ(tm.Elapsed(), 0.75f);
    Frames(2);
    EXPECT_FALSE(tu.IsActive());
    EXPECT_EQ(unscaled->position().y, 4.0f);
    // Seeking to the full duration completes the tween as a frame would, so the handle goes dead.
    tm.Seek(1.0f);
    EXPECT_EQ(manual->position().y, 4.0f);
    EXPECT_FALSE(tm.IsActive());
}

TEST_F(TweenTest, ACallerSuppliedClockDrivesTheTween) {
    Transform* t = MakeObject();
    float gameDelta = 0.5f;
    // The callable returns the seconds to advance in each frame and replaces the engine's step:
    // 0.5 s of 2 s gives x = 1, where the 0.25 s step would give 0.5. Returning 0 holds the tween
    // in place.
    Tweens::MoveX(t, 4.0f, 2.0f).SetEase(Ease::Linear).SetClock([&] { return gameDelta; });
    Frames(1);
    EXPECT_EQ(t->position().x, 1.0f);
    gameDelta = 0.0f;
    Frames(3);
    EXPECT_EQ(t->position().x, 1.0f);
}

TEST_F(TweenTest, ShakePunchAndJumpEndExactlyWhereTheyShould) {
    eng::Random::Seed(7);
    Transform* t = MakeObject("Shaken", {1, 2, 3});
    t->SetLocalScale({2, 2, 2});
    t->SetLocalRotation(eng::Quat::Euler(0, 0, 30));
    // Copies of the resting pose. The shakes and the punch must return to exactly these values, so
    // most checks after the end use EXPECT_EQ without a tolerance.
    const Vec3 pos = t->localPosition();
    const Vec3 scale = t->localScale();
    const eng::Quat rot = t->localRotation();

    // Gathered over all updates, because the offset in any single frame may happen to be small.
    bool movedAway = false, leftPlane = false;
    Tweens::ShakePosition(t, 1.0f, Vec3(0.5f, 0.0f, 0.0f), 20, 90.0f).OnUpdate([&] {
        Vec3 p = t->localPosition();
        movedAway = movedAway || std::abs(p.x - pos.x) > 0.05f;
        leftPlane = leftPlane || p.y != pos.y || p.z != pos.z;  // the strength has no y or z
    });
    Tweens::ShakeScale(t, 1.0f, 0.3f, 10, 45.0f);
    Tweens::PunchRotation(t, Vec3(0, 0, 10), 1.0f, 6, 1.0f);
    Frames(2);
    EXPECT_NE(t->localScale(), scale);
    EXPECT_NE(t->localRotation(), rot);
    // Takes the total to 1.25 s, past the end of all three tweens, so the resting values must be
    // back.
    Frames(3);
    EXPECT_TRUE(movedAway);
    EXPECT_FALSE(leftPlane);
    EXPECT_EQ(t->localPosition().x, pos.x);
    EXPECT_EQ(t->localPosition().y, pos.y);
    EXPECT_EQ(t->localScale().x, scale.x);
    EXPECT_EQ(t->localScale().z, scale.z);
    EXPECT_EQ(t->localRotation(), rot);

    // Vibrato 0 is a single swing out and back.
    std::vector<float> xs;
    Tweens::ShakePosition(t, 1.0f, Vec3(1, 0, 0), 0, 0.0f).SetEase(Ease::Linear).OnUpdate([&] {
        xs.push_back(t->localPosition().x - pos.x);
    });
    Frames(4);
    ASSERT_EQ(xs.size(), 4u);
    // The swing may go to either side, so only its size is checked; the equal values at a quarter
    // and three quarters show that the way back mirrors the way out.
    EXPECT_NEAR(std::abs(xs[1]), 1.0f, 1e-6f);  // the far point, halfway
    EXPECT_NEAR(xs[0], xs[2], 1e-6f);
    EXPECT_EQ(xs[3], 0.0f);

    // One hop of power 2 from (1,2,3) to (5,2,3): at half time it is at the top of the arc.
    float midHeight = 0.0f;
    int n = 0;
    // The transform is back at (1,2,3) by now. The second update falls at 0.5 s, where the height
    // is the base y of 2 plus the hop of 2, so 4.
    Tweens::Jump(t, Vec3(5, 2, 3), 2.0f, 1, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        if (++n == 2) midHeight = t->position().y;
    });
    Frames(4);
    EXPECT_FLOAT_EQ(midHeight, 4.0f);
    EXPECT_EQ(t->position().x, 5.0f);
    EXPECT_EQ(t->position().y, 2.0f);
}

// Shakes are cosmetic: they draw from their own stream, so shaking the camera or a panel never moves the
// gameplay draws that follow, and one seed still gives one shake path.
TEST_F(TweenTest, AShakeLeavesTheSharedStreamAloneAndRepeatsForASeed) {
    // Seeds both streams alike, plays a position and a rotation shake to their end, and returns
    // the path together with the first gameplay draw made afterwards.
    auto shakePath = [&](std::uint64_t seed) {
        eng::Random::Seed(seed);
        eng::CosmeticRandom::Seed(seed);
        Transform* t = MakeObject("Shaken");
        std::vector<Vec3> path;
        Tweens::ShakePosition(t, 1.0f, Vec3(0.5f, 0.5f, 0.0f), 20, 90.0f).OnUpdate([&] {
            path.push_back(t->localPosition());
        });
        Tweens::ShakeRotation(t, 1.0f, Vec3(0, 0, 10), 10, 90.0f);
        Frames(5);
        return std::make_pair(path, eng::Random::Unit());
    };
    eng::Random::Seed(11);
    // The reference value: the first draw after seeding with 11 when no shake has run. The draw
    // after shakePath(11) must equal it.
    const float nextDraw = eng::Random::Unit();
    const auto [path, drawAfterShake] = shakePath(11);
    EXPECT_EQ(drawAfterShake, nextDraw);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(shakePath(11).first, path);
    // A different seed must give a different path; without this check, a shake that ignored its
    // seed would also pass the repeat test above.
    EXPECT_NE(shakePath(12).first, path);
}

TEST_F(TweenTest, ATweenWhoseTargetDiesStopsQuietly) {
    Transform* deferred = MakeObject("Deferred");
    Transform* immediate = MakeObject("Immediate");
    int calls = 0;
    Tween a = Tweens::MoveX(deferred, 4.0f, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Tween b = Tweens::Scale(immediate, 3.0f, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Frames(1);
    // Drops the updates of the first frame, so that only calls made after the destruction are
    // counted.
    calls = 0;
    // Destroy takes effect later than this call, so tween a gets one more OnUpdate;
    // DestroyImmediate leaves b none. The total of 1 also shows that neither OnComplete ran.
    eng::Destroy(deferred->gameObject());
    eng::DestroyImmediate(immediate->gameObject());
    Frames(4);
    EXPECT_EQ(calls, 1);  // the deferred target is still alive in the frame it was destroyed
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TweenTest, AMissingReferenceInACallbackEndsOnlyThatCallback) {
    ExpectMissingRefs();
    Transform* t = MakeObject();
    auto* gone = eng::GameObject::Create("Gone");
    // The reference is taken while the object lives, so it is a reference that went dead and not
    // one that was empty from the start.
    eng::Ref<eng::GameObject> ref(gone);
    eng::DestroyImmediate(gone);
    int updates = 0, completes = 0;
    // Two frames make two updates. Each raises the count once and then ends at the dead reference,
    // giving 2 instead of 4 and one logged message per update, while the tween itself still
    // completes.
    Tweens::MoveX(t, 1.0f, 0.5f)
        .OnUpdate([&] {
            ++updates;
            (void)ref->name();  // dead: this call ends here
            ++updates;
        })
        .OnComplete([&] { ++completes; });
    Frames(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_EQ(CountLogged("Missing reference"), 2);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        std::vector<float> values;  // x after each frame, two loops of 0.5 s
    };
    // One loop covers 2 units in two frames. A frame that lands on a loop's end shows the end
    // value, and the type shows from the third frame on: Restart begins again at 0, Yoyo heads
    // back from 2, Incremental continues from 2 to 4.
    const Case cases[] = {
        {LoopType::Restart, {1, 2, 1, 2}},
        {LoopType::Yoyo, {1, 2, 1, 0}},
        {LoopType::Incremental, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        eng::World::ResetForTests();
        Transform* t = MakeObject();
        int loopEnds = 0, completes = 0;
        Tweens::MoveX(t, 2.0f, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.type)
            .OnLoopEnd([&] { ++loopEnds; })
            .OnComplete([&] { ++completes; });
        std::vector<float> got;
        for (int i = 0; i < 4; ++i) {
            Frames(1);
            got.push_back(t->position().x);
        }
        EXPECT_EQ(got, c.values) << int(c.type);
        // OnLoopEnd also fires for the last loop, so two loops give two calls, followed by a
        // single OnComplete.
        EXPECT_EQ(loopEnds, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompletingEndsTheCurrentLoop) {
    Transform* t = MakeObject();
    int completes = 0;
    Tween tw = Tweens::MoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++completes;
    });
    // 41 * 0.25 = 10.25 s. Counting from 0, even loops run forwards, so loop 20 is halfway from 0
    // to 2.
    Frames(41);  // 20.5 loops
    EXPECT_TRUE(tw.IsActive());
    EXPECT_EQ(tw.CompletedLoops(), 20);
    EXPECT_EQ(t->position().x, 1.0f);
    tw.Kill(true);  // loop 20 plays forwards: its end is 2
    EXPECT_EQ(t->position().x, 2.0f);
    EXPECT_EQ(completes, 1);
}

// Both tweens stay alive and write every frame in the order they were started, so the later one
// overwrites the earlier. Its path runs from 1 to -4, which at half time is 1 - 5 * 0.5 = -1.5.
TEST_F(TweenTest, TheLastStartedTweenOfAPropertyWins) {
    Transform* t = MakeObject();
    Tweens::MoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveX(t, -4.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    // The second one starts from what the first wrote in the same pass (1) and writes after it.
    EXPECT_EQ(t->position().x, -1.5f);
    Frames(2);
    EXPECT_EQ(t->position().x, -4.0f);
}

// Each tween may write only its own axis. If one stored and wrote the whole vector, it would undo
// the other's progress.
TEST_F(TweenTest, OneAxisTweensLeaveTheOtherAxesToOtherWriters) {
    Transform* t = MakeObject();
    Tweens::MoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveY(t, -4.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(t->position(), Vec3(2, -2, 0));
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    Transform* t = MakeObject();
    Tween second;
    Tweens::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        second = Tweens::MoveX(t, 3.0f, 0.5f).SetEase(Ease::Linear);
    });
    // Declared before the tween is made, so that the callback can capture the handle by reference
    // and kill its own tween.
    Tween self;
    int updates = 0;
    self = Tweens::Wait(10.0f).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    Frames(2);
    // Still 1: the tween started in OnComplete was not advanced in the frame that created it. Its
    // full 0.5 s follows in the next two frames.
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_TRUE(second.IsActive());
    Frames(2);
    EXPECT_EQ(t->position().x, 3.0f);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, KillForFindsTweensByTargetObjectAndOwner) {
    Transform* t = MakeObject("Hero");
    Transform* other = MakeObject("Other");
    auto* owner = eng::GameObject::Create("Owner");
    float v = 0.0f;
    Tween move = Tweens::MoveX(t, 4.0f, 1.0f);
    Tween spin = Tweens::LocalRotate(t, Vec3(0, 0, 90), 1.0f);
    // The empty first argument leaves this tween without a target, so only the owner set below can
    // find it.
    Tween value = Tweens::To<float>(
                      {}, [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f)
                      .SetOwner(owner);
    Tween keep = Tweens::MoveX(other, 4.0f, 1.0f);
    EXPECT_TRUE(eng::TweenSystem::IsTweening(t->gameObject()));
    EXPECT_EQ(Tweens::KillFor(t->gameObject()), 2);  // an object's tweens include its transform's
    // Finishing writes the end value at once, so v is 1 although no frame has run in this test.
    EXPECT_EQ(Tweens::FinishFor(owner), 1);
    EXPECT_FALSE(move.IsActive() || spin.IsActive() || value.IsActive());
    EXPECT_EQ(v, 1.0f);
    EXPECT_TRUE(keep.IsActive());
}

TEST_F(TweenTest, SnapRelativeAndFullRangeRotation) {
    Transform* t = MakeObject("Mover", {10, 0, 0});
    // SetRelative turns 3 into an offset: the tween runs from 10 to 13. Snapping rounds what is
    // written, not the progress, so the end is still reached on time.
    Tweens::MoveX(t, 3.0f, 1.0f).SetEase(Ease::Linear).SetRelative().SetSnap();
    Frames(1);
    EXPECT_EQ(t->position().x, 11.0f);  // 10.75 snapped
    Frames(3);
    EXPECT_EQ(t->position().x, 13.0f);

    std::vector<float> angles;
    // FullRange keeps the whole 720 degrees. As an orientation 720 equals 0, so a shortest-way
    // turn would not move at all. Half way is 360, which reads back as 0.
    Tweens::LocalRotate(t, Vec3(0, 0, 720), 1.0f, eng::RotateMode::FullRange).SetEase(Ease::Linear).OnUpdate([&] {
        angles.push_back(t->localEulerAngles().z);
    });
    Frames(4);
    ASSERT_EQ(angles.size(), 4u);
    EXPECT_NEAR(angles[0], 180.0f, 1e-3f);  // a quarter of two full turns
    EXPECT_NEAR(angles[1], 0.0f, 1e-3f);
}

TEST_F(TweenTest, PlainValuesColoursAndAlphas) {
    eng::Vec2 size{0, 0};
    eng::Color tint{1, 0, 0, 1};
    int steps = 0;
    Tweens::To<eng::Vec2>(
        {}, [&] { return size; }, [&](const eng::Vec2& s) { size = s; }, {4, 8}, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++steps; });
    // Only the alpha runs from 1 to 0; the red channel must come through unchanged.
    Tweens::Alpha(
        {}, [&] { return tint; }, [&](const eng::Color& c) { tint = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(size, eng::Vec2(2, 4));
    EXPECT_EQ(tint, eng::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(steps, 2);

    // A resource target held in a shared pointer: the tween dies with it.
    auto material = std::make_shared<eng::Color>(0.0f, 0.0f, 0.0f, 1.0f);
    // The lambdas capture a raw pointer, because a captured shared pointer would keep the material
    // alive and the tween could not outlive it.
    eng::Color* m = material.get();
    Tween fade = Tweens::Shared<eng::Color>(
        material, [m] { return *m; }, [m](const eng::Color& c) { *m = c; }, eng::Color(1, 1, 1, 1), 1.0f);
    Frames(1);
    EXPECT_GT(m->r, 0.0f);
    // Releases the test's own reference. The pointer m dangles from here on, so the tween has to
    // end without calling either lambda again.
    material.reset();
    Frames(1);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, TheTimeScaleItselfCanBeTweened) {
    // The unscaled clock matters: on scaled time the tween would slow itself down as the scale
    // falls and never get to 0.
    Tweens::TimeScale(0.0f, 1.0f).SetEase(Ease::Linear).SetClock(eng::TweenClock::Unscaled);
    Frames(2);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 0.5f);
    Frames(2);
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
}

TEST_F(TweenTest, ZeroDurationTweensLandOnTheirFirstUpdate) {
    Transform* t = MakeObject();
    int completes = 0;
    Tweens::MoveZ(t, 7.0f, 0.0f).OnComplete([&] { ++completes; });
    // Making the tween writes nothing, even with no duration; the value and the completion come
    // with the first frame.
    EXPECT_EQ(t->position().z, 0.0f);
    Frames(1);
    EXPECT_EQ(t->position().z, 7.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ResetForTestsDropsEveryTweenWithoutCallbacks) {
    Transform* t = MakeObject();
    int calls = 0;
    Tween tw = Tweens::MoveX(t, 1.0f, 1.0f).OnComplete([&] { ++calls; });
    eng::World::ResetForTests();
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(eng::TweenSystem::ActiveCount(), 0);
    // Runs past the 1 s duration, so a tween that had outlived the reset would have called
    // OnComplete by now.
    Frames(5);
    EXPECT_EQ(calls, 0);
}

}  // namespace
