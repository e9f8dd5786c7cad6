// The cutscene tracks driven by a director in frames of 0.25 s, so the playhead lands on clip edges:
// the camera moves, zooms and fades (and still ends on its mark when a skip jumps over it), objects
// follow their waypoint paths by timeline time, and sprite frames follow time × fps.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/CameraTestRig.h"
#include "game/levels/cutscenes/KSSpriteAnimTrack.h"
#include "game/levels/cutscenes/TLCameraTrack.h"
#include "game/levels/cutscenes/TLMoveGOTrack.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kFrame = 0.25f;

class Tracks : public test::EngineFixture {
protected:
    eng::TimelineDirector* Director(const std::string& json) {
        auto asset = eng::TimelineAsset::Parse(json, "test");
        EXPECT_TRUE(asset);
        auto* d = eng::GameObject::Create("Director")->AddComponent<eng::TimelineDirector>();
        d->SetAsset(asset);
        return d;
    }
    static eng::Transform* Mark(const char* name, eng::Vec3 at) {
        eng::Transform* t = eng::GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
    void Frames(int n) { Step(n, kFrame); }
    // The first timeline pass after Play evaluates the start time; the clock runs from the next one.
    void PlayNow(eng::TimelineDirector* d) {
        d->Play();
        Frames(1);
    }
};

// ---- camera ----

constexpr const char* kCameraTimeline = R"({
  "duration": 6,
  "tracks": [
    { "type": "TLCameraTrack", "name": "Pan", "binding": "MarkA",
      "clips": [ { "start": 0, "duration": 2, "asset": "TLCameraPlayable",
                   "data": { "zoomOut": true, "fadeOut": true, "zoomSpeed": 4 } } ] },
    { "type": "TLCameraTrack", "name": "Cut", "binding": "MarkB",
      "clips": [ { "start": 2, "duration": 1, "asset": "TLCameraPlayable", "data": { "immediate": true } } ] }
  ] })";

TEST_F(Tracks, CameraMovesZoomsAndFadesOverItsClipThenCutsToTheNextMark) {
    test::CameraRig rig;
    rig.Build({0, 4, 0});
    rig.manager->SetFree();
    rig.fade->SetColor(eng::Color(0, 0, 0, 0));
    Mark("MarkA", {8, 4, 0});
    Mark("MarkB", {-6, 4, 0});
    eng::TimelineDirector* d = Director(kCameraTimeline);
    Step();
    PlayNow(d);
    Frames(4);  // one second into the two-second pan
    EXPECT_NEAR(rig.H().x, 4.0f, 0.15f) << "halfway along a linear move";
    EXPECT_GT(rig.fade->color().a, 0.3f);
    EXPECT_LT(rig.fade->color().a, 0.9f);
    EXPECT_EQ(rig.manager->currentZoomState(), &rig.manager->zoomStates[1]) << "zoomed out to the wide view";
    Frames(4);  // t = 2: the pan ends on its mark, the cut clip puts the camera on the next one
    EXPECT_EQ(rig.manager->currentZoomState(), &rig.manager->zoomStates[0]) << "every camera clip picks a zoom";
    EXPECT_NEAR(rig.fade->color().a, 1.0f, 0.01f);
    test::ExpectVec3(rig.H(), {-6, 4, 0}, 0.06f);
}

TEST_F(Tracks, CameraSkippedPastEveryClipEndsOnTheLastMarkWithoutZoomingOrFading) {
    test::CameraRig rig;
    rig.Build({0, 4, 0});
    rig.manager->SetFree();
    rig.fade->SetColor(eng::Color(0, 0, 0, 0));
    Mark("MarkA", {8, 4, 0});
    Mark("MarkB", {-6, 4, 0});
    eng::TimelineDirector* d = Director(kCameraTimeline);
    Step();
    const auto* zoom = rig.manager->currentZoomState();
    d->SetTime(3.5);
    d->Play();
    Frames(1);
    test::ExpectVec3(rig.H(), {-6, 4, 0}, 0.06f);
    Frames(8);
    EXPECT_EQ(rig.manager->currentZoomState(), zoom) << "a clip never entered does not zoom";
    EXPECT_LT(rig.fade->color().a, 0.01f) << "nor fade";
}

TEST_F(Tracks, CameraSkipLandingInsideAClipMovesOnFromWhereTheCameraStands) {
    test::CameraRig rig;
    rig.Build({0, 4, 0});
    rig.manager->SetFree();
    rig.fade->SetColor(eng::Color(0, 0, 0, 0));
    Mark("MarkA", {8, 4, 0});
    Mark("MarkB", {-6, 4, 0});
    eng::TimelineDirector* d = Director(kCameraTimeline);
    Step();
    d->SetTime(1.5);
    d->Play();
    Frames(1);  // entered at 1.5 (+0.25 advanced this frame): the move is already 3/4 or more done
    EXPECT_GT(rig.H().x, 5.5f);
    EXPECT_LT(rig.H().x, 8.01f);
}

// ---- movement ----

class Paths : public Tracks {
protected:
    void SetUp() override {
        Tracks::SetUp();
        mover = Mark("Crate", {100, 0, 0});
        Mark("Start", {0, 0, 0});
        eng::GameObject* pathGo = eng::GameObject::Create("Path");
        pathGo->transform()->SetPosition({50, 50, 50});
        path = pathGo->AddComponent<TLMoveWPAlias>();
        path->waypoints = {Mark("WP0", {2, 0, 0}), Mark("WP1", {2, 0, 4}), Mark("WP2", {6, 0, 4})};
    }
    using TLMoveWPAlias = zot::TLMoveWP;
    std::string Timeline(const std::string& clipData) const {
        return R"({ "duration": 10, "tracks": [ { "type": "TLMoveGOTrack", "name": "Move", "binding": "Crate",
                   "clips": [ { "start": 1, "duration": 6, "asset": "TLMoveGOPlayable", "data": {)" +
               clipData + R"(, "moveWP": "Path", "startPosition": "Start" } } ] } ] })";
    }
    eng::Transform* mover = nullptr;
    zot::TLMoveWP* path = nullptr;
};

TEST_F(Paths, ObjectFollowsThePathByTimelineTime) {
    eng::TimelineDirector* d = Director(Timeline(R"("moveSpeedGO": 2)"));
    Step();
    PlayNow(d);
    struct Case {
        int frames;  // more frames of 0.25 s
        eng::Vec3 at;
    };
    // Speed 2 from (0,0,0): WP0 at path time 1, WP1 at 3, WP2 at 5; the clip starts at 1.
    const Case cases[] = {
        {6, {1, 0, 0}},     // t 1.5: half of the first leg
        {4, {2, 0, 1}},     // t 2.5: a quarter of the second leg
        {7, {2.5f, 0, 4}},  // t 4.25: an eighth of the last leg
        {15, {6, 0, 4}},    // t 8.0: past the clip, on the last waypoint
    };
    for (const Case& c : cases) {
        Frames(c.frames);
        test::ExpectVec3(mover->position(), c.at, 1e-3f);
    }
}

TEST_F(Paths, ClipSkippedOverOrJumpedIntoLandsWhereTheTimeSays) {
    eng::TimelineDirector* d = Director(Timeline(R"("moveSpeedGO": 2)"));
    Step();
    d->SetTime(3.0);  // path time 2: half of the second leg
    d->Play();
    Step(1, 0.0f);
    test::ExpectVec3(mover->position(), {2, 0, 2}, 1e-3f);
    d->SetTime(9.0);  // jumped past the end
    Frames(1);
    test::ExpectVec3(mover->position(), {6, 0, 4}, 1e-3f);
}

TEST_F(Paths, TeleportAndStraightMovesAndAStoppedPathEndOnTheirMarks) {
    struct Case {
        const char* data;
        eng::Vec3 midway;  // at t 4, halfway through the clip
        eng::Vec3 end;
    };
    const Case cases[] = {
        {R"("teleportGO": true, "moveSpeedGO": 2)", {50, 50, 50}, {6, 0, 4}},
        {R"("moveSpeedGO": 0)", {-1, -1, -1}, {50, 50, 50}},  // a straight tween to the path object
        {R"("moveSpeedGO": -1)", {0, 0, 0}, {6, 0, 4}},       // tables built, never moved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        mover->SetPosition({100, 0, 0});
        eng::TimelineDirector* d = Director(Timeline(c.data));
        Step();
        PlayNow(d);
        Frames(12);
        if (c.midway.x >= 0.0f) test::ExpectVec3(mover->position(), c.midway, 1e-3f);
        else EXPECT_GT((mover->position() - eng::Vec3{0, 0, 0}).Length(), 1.0f) << "on its way";
        Frames(16);
        test::ExpectVec3(mover->position(), c.end, 1e-3f);
        eng::Destroy(d->gameObject());
        Step();
    }
}

TEST_F(Paths, SpeedCurvePicksTheLegByScaledDistanceButCountsInsideItFromBaseTime) {
    path->SetTarget(mover);
    path->SetSpeed(2.0f);
    path->Play({0, 0, 0});
    struct Case {
        bool curve;
        float t;
        eng::Vec3 at;
    };
    // Lengths 2, 6, 10 and base times 1, 3, 5. Doubled speed at t 0.75 covers 3: the second leg, entered
    // (by base time) a quarter second from now, so the point lies short of WP0.
    const Case cases[] = {{false, 0.75f, {1.5f, 0, 0}}, {true, 0.75f, {2, 0, -1}}, {false, 2.0f, {2, 0, 2}}};
    for (const Case& c : cases) {
        path->speedCurve = c.curve ? eng::Curve::Constant(0.0f, 1.0f, 2.0f) : eng::Curve{};
        path->moveTimeForCurve = c.curve ? 1.0f : 0.0f;
        path->SetGOPosition(c.t);
        test::ExpectVec3(mover->position(), c.at, 1e-3f);
    }
    EXPECT_FLOAT_EQ(path->GetMoveDuration({0, 0, 0}), 5.0f);
}

// ---- sprite animation ----

class SpriteAnims : public Tracks {
protected:
    void SetUp() override {
        Tracks::SetUp();
        actor = eng::GameObject::Create("Actor");
        eng::GameObject* body = eng::GameObject::Create("Body", actor->transform());
        sprite = body->AddComponent<eng::ToolkitSprite>();
        anim = body->AddComponent<eng::SpriteAnimator>();
        auto lib = std::make_shared<eng::AnimationLibrary>("test");
        for (const char* name : {"wave", "bow"}) {
            eng::SpriteClip clip;
            clip.name = name;
            clip.fps = 12.0f;
            clip.frames.resize(std::string(name) == "wave" ? 8 : 5);
            lib->AddClip(clip);
        }
        anim->SetLibrary(lib);
    }
    eng::GameObject* actor = nullptr;
    eng::ToolkitSprite* sprite = nullptr;
    eng::SpriteAnimator* anim = nullptr;
};

TEST_F(SpriteAnims, FramesFollowTimeTimesFpsAndTheLaterClipHoldsItsLastFrame) {
    eng::TimelineDirector* d = Director(R"({ "duration": 6, "tracks": [ { "type": "KSSpriteAnimTrack", "name": "Anim",
        "binding": "Actor", "clips": [
          { "start": 0, "duration": 2, "asset": "KSSpriteAnimPlayable", "data": { "nameAnim": "wave", "turnLeft": true } },
          { "start": 2, "duration": 2, "asset": "KSSpriteAnimPlayable", "data": { "nameAnim": "bow" } } ] } ] })");
    Step();
    PlayNow(d);
    Frames(4);  // t 1: floor(1 × 12) = 12, wrapped into 8 frames
    ASSERT_NE(anim->currentClip(), nullptr);
    EXPECT_EQ(anim->currentClip()->name, "wave");
    EXPECT_EQ(anim->currentFrame(), 12 % 8);
    EXPECT_TRUE(sprite->flipX());
    Frames(5);  // t 2.25: the second clip drives, 0.25 × 12 = frame 3
    EXPECT_EQ(anim->currentClip()->name, "bow");
    EXPECT_EQ(anim->currentFrame(), 3);
    EXPECT_FALSE(sprite->flipX());
    Frames(8);  // t 4.25: past both
    EXPECT_EQ(anim->currentClip()->name, "bow");
    EXPECT_EQ(anim->currentFrame(), 4);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(SpriteAnims, ATwelveFpsClipShowsFrameFifteenWrappedAfterOneAndAQuarterSeconds) {
    eng::TimelineDirector* d = Director(R"({ "duration": 6, "tracks": [ { "type": "KSSpriteAnimTrack", "name": "Anim",
        "binding": "Actor", "clips": [
          { "start": 1, "duration": 3, "asset": "KSSpriteAnimPlayable", "data": { "nameAnim": "bow" } } ] } ] })");
    Step();
    d->SetTime(2.25);
    d->Play();
    Step(1, 0.0f);
    EXPECT_EQ(anim->currentFrame(), 15 % 5);
    d->SetTime(2.0);  // the playhead moved back inside: frames follow it back
    Step(1, 0.0f);
    EXPECT_EQ(anim->currentFrame(), 12 % 5);
}

}  // namespace
