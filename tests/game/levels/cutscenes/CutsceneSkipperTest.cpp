// The cutscene skipper: its steps come from the clips of "TL Skip Track" (plus the start and the end),
// a request fast-forwards twenty times normal speed to the next step or jumps there, and steps locked for
// the first play-through hold until the game has been played once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/levels/cutscenes/CutsceneSkipper.h"
#include "game/save/GameConfig.h"
#include "game/ui/menu/UIShow.h"
#include "support/EngineFixture.h"

namespace {

using zot::CutsceneSkipper;

std::string Timeline(const std::string& clips, const char* trackName = "TL Skip Track") {
    return std::string(R"({ "duration": 10, "tracks": [ { "type": "TLSkipTrack", "name": ")") + trackName +
           R"(", "clips": [ )" + clips + " ] } ] }";
}

class Skipper : public test::EngineFixture {
protected:
    void Make(const std::string& json, bool firstPlay = false) {
        zot::GameConfig::instance()->firstPlay = firstPlay;
        eng::GameObject* go = eng::GameObject::Create("Cutscene");
        go->SetActive(false);
        director = go->AddComponent<eng::TimelineDirector>();
        director->SetAsset(eng::TimelineAsset::Parse(json, "skip"));
        skipper = go->AddComponent<CutsceneSkipper>();
        go->SetActive(true);
        Step();
    }
    std::vector<double> Times() const {
        std::vector<double> out;
        for (const zot::SkipStep& s : skipper->skipSteps) out.push_back(s.time);
        return out;
    }
    // Plays until the skip in progress ends; returns the frames it took.
    int RunSkip(float dt = 0.05f) {
        int frames = 0;
        while (skipper->IsSkipping() && frames < 100) {
            Step(1, dt);
            ++frames;
        }
        return frames;
    }
    void PlayTo(double t) {
        director->Play();
        Step(1, 0.0f);
        director->SetTime(t);
        Step(1, 0.0f);
    }
    eng::TimelineDirector* director = nullptr;
    CutsceneSkipper* skipper = nullptr;
};

TEST_F(Skipper, StepsComeFromTheSkipTrackWithTheStartAndTheEnd) {
    struct Case {
        const char* name;
        std::string json;
        std::vector<double> steps;
    };
    const Case cases[] = {
        {"first clip at 0: no extra start",
         Timeline(R"({ "start": 0, "duration": 1, "asset": "TLSkipPlayable" },
                                                       { "start": 4, "duration": 1, "asset": "TLSkipPlayable" })"),
         {0, 4, 10}},
        {"first listed clip not at 0: a start step even if another clip is",
         Timeline(R"({ "start": 5, "duration": 1, "asset": "TLSkipPlayable" },
                    { "start": 0, "duration": 1, "asset": "TLSkipPlayable" })"),
         {0, 0, 5, 10}},
        {"track of another name: only start and end", Timeline(R"({ "start": 4, "duration": 1 })", "Other"), {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.json);
        EXPECT_EQ(Times(), c.steps);
    }
}

TEST_F(Skipper, FastForwardsTwentyTimesToTheNextStepAndStopsExactlyOnIt) {
    Make(Timeline(R"({ "start": 3, "duration": 1, "asset": "TLSkipPlayable" })"));
    skipper->Skip();
    EXPECT_FALSE(skipper->IsSkipping()) << "nothing before the director has played";
    PlayTo(0.5);
    skipper->Skip();
    ASSERT_TRUE(skipper->IsSkipping());
    const int frames = RunSkip(0.05f);  // one timeline second per frame
    EXPECT_EQ(frames, 3);
    EXPECT_DOUBLE_EQ(director->time(), 3.0);

    skipper->Skip();  // exactly on a step: the next one, the end
    EXPECT_TRUE(skipper->IsSkipping());
    RunSkip(0.05f);
    // The next second would overshoot the end: the skip stops within one stride of it and the timeline
    // plays out the rest.
    EXPECT_FALSE(skipper->IsSkipping());
    EXPECT_GT(director->time(), 9.0);
}

TEST_F(Skipper, ARequestAtTheLastStepDoesNothingAndTheOvershootStopsShort) {
    Make(Timeline(""));
    PlayTo(10.0);
    skipper->Skip();
    EXPECT_FALSE(skipper->IsSkipping());
    EXPECT_FALSE(skipper->canShowSkipButton());

    Make(Timeline(""));
    PlayTo(9.9);
    skipper->Skip();
    RunSkip(0.05f);  // +1 s overshoots the end: the skip gives up where it is
    EXPECT_FALSE(skipper->IsSkipping());
    EXPECT_LT(director->time(), 10.0);
}

TEST_F(Skipper, FirstPlayLockHoldsOnlyOnTheFirstPlayThrough) {
    const std::string json = Timeline(R"({ "start": 3, "duration": 1, "asset": "TLSkipPlayable",
                                           "data": { "NotSkippableFirstTime": true } })");
    for (bool firstPlay : {true, false}) {
        SCOPED_TRACE(firstPlay ? "first play" : "later play");
        Make(json, firstPlay);
        PlayTo(1.0);
        skipper->Skip();
        EXPECT_EQ(skipper->IsSkipping(), !firstPlay);
        EXPECT_EQ(skipper->hidden(), firstPlay) << "a locked step hides the prompt";
    }
    Make(Timeline(R"({ "start": 3, "duration": 1, "asset": "TLSkipPlayable", "data": { "NotSkippable": true } })"));
    PlayTo(1.0);
    skipper->Skip();
    EXPECT_FALSE(skipper->IsSkipping()) << "always locked";
}

TEST_F(Skipper, ImmediateSkipJumpsInOneFrameAndSkipBackGoesToThePreviousStep) {
    Make(Timeline(R"({ "start": 3, "duration": 1, "asset": "TLSkipPlayable" },
                    { "start": 6, "duration": 1, "asset": "TLSkipPlayable" })"));
    skipper->ImmediateSkip = true;
    skipper->video = eng::GameObject::Create("Video")->AddComponent<zot::VideoPlayer>();
    PlayTo(1.0);
    skipper->Skip();
    Step(1, 0.0f);
    EXPECT_FALSE(skipper->IsSkipping());
    EXPECT_DOUBLE_EQ(director->time(), 3.0);
    EXPECT_DOUBLE_EQ(skipper->video->time, 3.0);

    skipper->ImmediateSkip = false;
    director->SetTime(5.0);
    Step(1, 0.0f);
    skipper->SkipBack();
    RunSkip(0.05f);
    EXPECT_DOUBLE_EQ(director->time(), 3.0);
}

// The end of a cutscene fades the prompt out and switches its object off after the prompt's own hide
// time, which a scene may set.
TEST_F(Skipper, TheEndOfTheCutsceneSwitchesThePromptOffAfterItsOwnHideTime) {
    const eng::Json doc = eng::Json::parse(R"({"objects": [
        {"name": "Prompt", "active": false, "components": [{"class": "UIShow", "fields": {"DurationHide": 2.5}}]},
        {"name": "Scene", "components": [{"class": "CutsceneSkipper", "fields": {
            "UISkip": {"path": "/Prompt", "component": "UIShow"}}}]}]})");
    ASSERT_EQ(eng::SceneLoader::LoadInto(eng::World::CreateScene("SkipPrompt"), doc, "test"), 0);
    auto* sceneSkipper = eng::World::FindByName("Scene")->GetComponent<CutsceneSkipper>();
    ASSERT_NE(sceneSkipper, nullptr);
    ASSERT_NE(sceneSkipper->UISkip.Get(), nullptr);
    eng::GameObject* prompt = sceneSkipper->UISkip->gameObject();
    EXPECT_EQ(prompt->name(), "Prompt");
    EXPECT_FLOAT_EQ(sceneSkipper->UISkip->DurationHide, 2.5f);

    sceneSkipper->OnStartCutscene();
    Step();
    EXPECT_TRUE(prompt->activeSelf());
    sceneSkipper->OnEndCutscene();
    Step(120, 1.0f / 60.0f);  // 2 s: past the fade, not yet the hide time
    EXPECT_TRUE(prompt->activeSelf());
    Step(40, 1.0f / 60.0f);
    EXPECT_FALSE(prompt->activeSelf());

    EXPECT_FLOAT_EQ(eng::GameObject::Create("Fresh")->AddComponent<zot::UIShow>()->DurationHide, 1.0f);
}

}  // namespace
