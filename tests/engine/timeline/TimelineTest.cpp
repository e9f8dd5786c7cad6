// Directors playing small timelines built in the test: the order of the graph's calls, the clip
// notifications as the playhead plays, pauses, seeks and stops, the wrap modes, signals, activation and
// bindings. Frames are 0.25 s so the playhead lands on clip edges exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneLoader.h"
#include "engine/timeline/PlatformTracks.h"
#include "engine/timeline/TimelineDirector.h"
#include "support/EngineFixture.h"

namespace {

using eng::DirectorState;
using eng::DirectorWrap;
using eng::TimelineAsset;
using eng::TimelineDirector;

// Clips, mixers and behaviours all write here, so the order of calls between them can be compared
// as one list. It outlives the tests, which is why SetUp empties it.
std::vector<std::string> gLog;

// A weight as a whole percentage. Adding 0.5 before the cast rounds to the nearest number, so
// 0.4999 still prints 50 and not 49. Meant for weights of zero or more.
std::string Pct(double w) { return std::to_string(static_cast<int>(w * 100.0 + 0.5)); }

// A track type of the kind the game adds: a clip asset with data, a behaviour, and a mixer.
class RecordBehaviour : public eng::TimelineBehaviour {
public:
    explicit RecordBehaviour(std::string label) : label_(std::move(label)) {}
    // The weight is logged at the moment of entry, so an eased clip can log "play A 0" while one
    // without ease-in logs 100.
    void OnClipPlay(const eng::TimelineInput& in) override { gLog.push_back("play " + label_ + " " + Pct(in.weight)); }
    void OnClipPause(const eng::TimelineInput&) override { gLog.push_back("pause " + label_); }
    void ProcessFrame(const eng::TimelineInput& in, eng::Object*) override {
        gLog.push_back("frame " + label_ + " " + Pct(in.weight));
    }
    void OnClipDestroyed() override { gLog.push_back("destroyed " + label_); }

private:
    std::string label_;
};

// Reads its label from the clip's data and passes it on to the behaviour it builds. Read has to
// run before BuildClip, or the behaviour would carry an empty label.
class RecordClip : public eng::TimelineClipAsset {
public:
    // A clip whose data has no label shows up as "?" in the log.
    void Read(const eng::JsonView& data) override { label = data.String("label", "?"); }
    std::unique_ptr<eng::TimelineBehaviour> BuildClip(eng::TimelineGraph&, eng::GameObject*) override {
        // Adds " bound" only if the track's binding led to an object, so the log also shows
        // whether the target was known when the clip was built.
        gLog.push_back("clip " + label + (trackTarget != nullptr ? " bound" : ""));
        return std::make_unique<RecordBehaviour>(label);
    }
    std::string label;
};

// Logs the start and end of the graph's life. The number in "start 2" is the mixer's input count,
// here the two clips of its track.
class RecordMixer : public eng::TimelineMixer {
public:
    void OnGraphStart() override { gLog.push_back("start " + std::to_string(inputCount())); }
    void OnGraphStop() override { gLog.push_back("stop"); }
};

class RecordTrack : public eng::TimelineTrack {
public:
    std::unique_ptr<eng::TimelineMixer> BuildMixer(eng::TimelineGraph&, eng::GameObject* owner, int n) override {
        // The clip assets exist (and read their data) before the mixer; no behaviour exists yet.
        std::string labels;
        // The cast is unchecked, so a "TestRecordTrack" in a test's JSON may only hold clips whose
        // asset is "TestRecordClip".
        for (auto* a : clipAssets()) labels += static_cast<RecordClip*>(a)->label;
        gLog.push_back("mixer " + std::to_string(n) + " " + labels + " " + owner->name());
        return std::make_unique<RecordMixer>();
    }
};

// Receives signals and keeps their arguments in order of arrival. A signal finds a method through
// the name registered below, so a new method here needs a matching entry there.
class Catcher : public eng::Component {
public:
    void Hit(int v) { hits.push_back(v); }
    void Cue(std::string s) { cues.push_back(s); }
    // Looks for the director on its own object and does nothing if there is none.
    void StopDirector() {
        if (auto* d = GetComponent<TimelineDirector>()) d->Stop();
    }
    std::vector<int> hits;
    std::vector<std::string> cues;
};

// These run before main, as initialisers of file-wide constants. The names given here are what the
// JSON uses under "type" and "asset", so both have to change together.
const auto regTrack = eng::Register<RecordTrack, eng::TimelineTrack>("TestRecordTrack");
const auto regClip = eng::Register<RecordClip, eng::TimelineClipAsset>("TestRecordClip");
const auto regCatcher = eng::Register<Catcher, eng::Component>("TestCatcher")
                            .Method("Hit", &Catcher::Hit)
                            .Method("Cue", &Catcher::Cue)
                            .Method("StopDirector", &Catcher::StopDirector);

// Two tracks: A [0.5, 1.5) with a 0.5 s ease-in, B [2, 2.5); the door is open over [1, 2).
constexpr const char* kTwoTracks = R"({
  "tracks": [
    { "type": "TestRecordTrack", "name": "Rec", "binding": "Actor", "clips": [
        { "start": 0.5, "duration": 1.0, "easeIn": 0.5, "asset": "TestRecordClip", "data": { "label": "A" } },
        { "start": 2.0, "duration": 0.5, "asset": "TestRecordClip", "data": { "label": "B" } } ] },
    { "type": "ActivationTrack", "name": "Door", "binding": "Door", "clips": [ { "start": 1.0, "duration": 1.0 } ] }
  ] })";

class TimelineTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // Drops whatever an earlier test left behind, such as the entries of a graph that was torn
        // down late.
        gLog.clear();
    }
    // Builds a stopped director on a new object; the test calls Play itself. The object's name
    // matters, because RecordTrack logs it as the owner of the graph.
    TimelineDirector* MakeDirector(const char* json, const char* name = "Cutscene") {
        auto asset = TimelineAsset::Parse(json, "test");
        EXPECT_TRUE(asset);
        auto* go = eng::GameObject::Create(name);
        auto* d = go->AddComponent<TimelineDirector>();
        d->SetAsset(asset);
        return d;
    }
    // The first frame after Play evaluates at the starting time without moving on. From zero, n
    // frames therefore end at (n - 1) × 0.25: Frames(5) is t = 1.0.
    void Frames(int n) { Step(n, 0.25f); }
    // The log since the last call.
    std::vector<std::string> Take() { return std::exchange(gLog, {}); }
};

TEST_F(TimelineTest, AssetsParseWithDefaultsAndBadTextGivesNothing) {
    auto a = TimelineAsset::Parse(kTwoTracks);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->duration, 2.5);  // the end of the last clip
    ASSERT_EQ(a->tracks.size(), 2u);
    EXPECT_EQ(a->tracks[0].clips[1].start, 2.0);
    EXPECT_EQ(a->FindTrack("Door"), 1);
    // Track names are matched with their case.
    EXPECT_EQ(a->FindTrack("door"), -1);

    EXPECT_FALSE(TimelineAsset::Parse("{ not json"));
    EXPECT_FALSE(TimelineAsset::Parse("[1, 2]"));
    // Nesting far past any asset's (a marker's data, say) is refused before it can exhaust the stack.
    EXPECT_FALSE(TimelineAsset::Parse(R"({"markers": [{"time": 1, "data": )" + std::string(1000000, '[') +
                                      std::string(1000000, ']') + "}]}"));
    // One error for each of the three texts refused above.
    EXPECT_EQ(errors.size(), 3u);
    // Wrong kinds inside are read as their defaults, with a warning for the clip that cannot be placed.
    auto odd = TimelineAsset::Parse(
        R"({"duration": "long", "tracks": [ {"clips": [ {"duration": 1}, {"start": "x"} ]}, 7 ]})");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->duration, 0.0);
    // Bad parts cost only themselves: one of the two track entries and one of the two clips are
    // left out, and the asset is still returned.
    EXPECT_EQ(odd->tracks.size(), 1u);
    EXPECT_EQ(odd->tracks[0].clips.size(), 1u);
    EXPECT_GE(warnings.size(), 2u);
}

TEST_F(TimelineTest, MixersAreBuiltBeforeClipBehavioursAndTheGraphStartsAfterAll) {
    // The recording track is bound to this name. Without the object the clips below would be
    // logged without " bound".
    eng::GameObject::Create("Actor");
    TimelineDirector* d = MakeDirector(kTwoTracks);
    int played = 0;
    d->played.Add([&](TimelineDirector&) { ++played; });
    d->Play();
    // "AB" in the mixer's entry shows that both clips had read their data by then. The behaviours
    // follow in clip order, and the graph starts last with two inputs.
    EXPECT_EQ(Take(), (std::vector<std::string>{"mixer 2 AB Cutscene", "clip A bound", "clip B bound", "start 2"}));
    EXPECT_EQ(played, 1);
    EXPECT_EQ(d->state(), DirectorState::Playing);
}

TEST_F(TimelineTest, ACustomTrackGetsBeginFrameAndEndWithTheClipsWeights) {
    eng::GameObject::Create("Door");
    TimelineDirector* d = MakeDirector(kTwoTracks);
    eng::GameObject* door = eng::World::FindByName("Door");
    d->Play();
    // Throws away the entries from building the graph, so the first row compares only its own
    // frame.
    Take();
    struct Frame {
        double time;
        std::vector<std::string> log;
        bool doorOpen;
    };
    // Every row is one frame. A eases in over 0.5 to 1.0, so at 0.75 its weight is 0.25 / 0.5,
    // logged as 50. Clip ends are exclusive: A is paused at 1.5 and the door shuts at 2.0. The
    // door is created active, so the first row also shows that it is shut before its clip begins.
    const Frame frames[] = {
        {0.0, {}, false},
        {0.25, {}, false},
        {0.5, {"play A 0"}, false},  // entered with no weight yet: no frame call
        {0.75, {"frame A 50"}, false},
        {1.0, {"frame A 100"}, true},
        {1.25, {"frame A 100"}, true},
        {1.5, {"pause A"}, true},
        {1.75, {}, true},
        {2.0, {"play B 100", "frame B 100"}, false},
        {2.25, {"frame B 100"}, false},
        {2.5, {"frame B 100"}, false},  // held at the end: B reaches the end, so it stays in play
        {2.5, {"frame B 100"}, false},
    };
    for (const Frame& f : frames) {
        Frames(1);
        EXPECT_DOUBLE_EQ(d->time(), f.time);
        EXPECT_EQ(Take(), f.log) << "at " << f.time;
        EXPECT_EQ(door->activeSelf(), f.doorOpen) << "at " << f.time;
    }
    // Holding the last frame is not the same as finishing: the director goes on playing until it
    // is stopped.
    EXPECT_EQ(d->state(), DirectorState::Playing);
    d->Stop();
    // Only B is still in play and gets a pause. Both behaviours are then destroyed, A too although
    // it was left long ago, and the mixer hears of the stop last.
    EXPECT_EQ(Take(), (std::vector<std::string>{"pause B", "destroyed A", "destroyed B", "stop"}));
    EXPECT_EQ(d->time(), 0.0);
    EXPECT_EQ(d->state(), DirectorState::Stopped);
    EXPECT_FALSE(d->graph());
}

TEST_F(TimelineTest, PauseSeekAndResume) {
    TimelineDirector* d = MakeDirector(kTwoTracks);
    int paused = 0, stopped = 0;
    d->paused.Add([&](TimelineDirector&) { ++paused; });
    d->stopped.Add([&](TimelineDirector&) { ++stopped; });
    d->Play();
    Frames(5);  // t = 1.0, inside A
    Take();
    d->Pause();
    // The clip in play is told at once, without waiting for a frame.
    EXPECT_EQ(Take(), std::vector<std::string>{"pause A"});
    EXPECT_EQ(paused, 1);
    Frames(3);
    EXPECT_EQ(d->time(), 1.0);
    EXPECT_TRUE(Take().empty());

    d->SetTime(2.25);  // evaluated once while paused: no play notification
    // Two frames but a single entry: the new time is evaluated in one of them and not again while
    // the director stays paused.
    Frames(2);
    EXPECT_EQ(Take(), std::vector<std::string>{"frame B 100"});
    d->Resume();
    Frames(1);
    // The play notification held back during the pause comes now, as time moves from 2.25 to 2.5.
    EXPECT_EQ(Take(), (std::vector<std::string>{"play B 100", "frame B 100"}));
    EXPECT_EQ(d->time(), 2.5);

    // Back before both clips while playing: B is left, nothing is entered.
    d->SetTime(0.25);
    // After SetTime the next frame evaluates at the time that was set and does not move on first.
    // Otherwise this one would be at 0.5 and would enter A.
    Frames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"pause B"});
    // Into A, then past everything.
    d->SetTime(1.25);
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"play A 100", "frame A 100"}));
    d->SetTime(99.0);
    Frames(1);
    // A time past the end is brought back to the duration, where B counts as still in play.
    EXPECT_EQ(d->time(), 2.5);
    // The clip that is left is told before the one that is entered.
    EXPECT_EQ(Take(), (std::vector<std::string>{"pause A", "play B 100", "frame B 100"}));
    d->Stop();
    d->Stop();
    // The second Stop finds the director already stopped and raises no further event.
    EXPECT_EQ(stopped, 1);
}

TEST_F(TimelineTest, WrapModesLoopAndNone) {
    TimelineDirector* loop = MakeDirector(kTwoTracks, "Loop");
    loop->SetWrapMode(DirectorWrap::Loop);
    loop->SetTime(2.25);
    loop->Play();
    Frames(1);  // at 2.25 (play starts where the time is)
    Take();
    Frames(1);  // 2.5 wraps to 0: B is left
    EXPECT_EQ(loop->time(), 0.0);
    EXPECT_EQ(Take(), std::vector<std::string>{"pause B"});
    // These frames are at 0.25 and 0.5, so A is entered on the second round just as on the first,
    // with no weight yet.
    Frames(2);
    EXPECT_EQ(Take(), std::vector<std::string>{"play A 0"});

    // The looping director is still running and writes to the same log, so this half looks only at
    // the director's state, time and event.
    TimelineDirector* once = MakeDirector(kTwoTracks, "Once");
    once->SetWrapMode(DirectorWrap::None);
    int stopped = 0;
    once->stopped.Add([&](TimelineDirector&) { ++stopped; });
    once->SetTime(2.25);
    once->Play();
    // The first frame is at 2.25, the second reaches the end at 2.5 and stops the director. The
    // third must not start it again or raise the event twice.
    Frames(3);
    EXPECT_EQ(once->state(), DirectorState::Stopped);
    EXPECT_EQ(once->time(), 0.0);
    EXPECT_EQ(stopped, 1);
}

TEST_F(TimelineTest, SignalsCallMethodsOnTheBoundObjectOnceAsThePlayheadPassesThem) {
    auto* target = eng::GameObject::Create("Listener");
    auto* catcher = target->AddComponent<Catcher>();
    TimelineDirector* d = MakeDirector(R"({
      "duration": 3,
      "markers": [ { "time": 0.75, "name": "M" } ],
      "tracks": [ { "type": "SignalTrack", "name": "Cues", "binding": "Listener", "signals": [
          { "time": 0, "method": "Hit", "arg": 1 },
          { "time": 1.1, "method": "Hit", "arg": 2 },
          { "time": 1.5, "method": "Cue", "arg": "go" },
          { "time": 2.0, "method": "Missing" } ] } ] })");
    std::vector<std::string> markers;
    d->markerReached.Add([&](TimelineDirector&, const eng::TimelineMarker& m) { markers.push_back(m.name); });
    d->Play();
    // The signal at time 0 is delivered by this first frame and not by Play.
    Frames(1);
    EXPECT_EQ(catcher->hits, std::vector<int>{1});
    Frames(4);  // t = 1.0
    // At t = 1.0 the marker at 0.75 has been passed, while the signal at 1.1 still lies ahead.
    EXPECT_EQ(catcher->hits, std::vector<int>{1});
    EXPECT_EQ(markers, std::vector<std::string>{"M"});
    // Lands beyond the signals at 1.1 and 1.5, neither of which falls on a frame, so both arrive
    // together in the next frame.
    d->SetTime(1.75);  // a jump forward still delivers what it passed
    Frames(1);
    EXPECT_EQ(catcher->hits, (std::vector<int>{1, 2}));
    EXPECT_EQ(catcher->cues, std::vector<std::string>{"go"});
    // From 1.75 five frames reach the end at 3.0 and the other three stay there.
    Frames(8);  // to the end and held there: nothing fires twice
    EXPECT_EQ(catcher->hits, (std::vector<int>{1, 2}));
    EXPECT_TRUE(warnings.empty());  // no component has "Missing": silent
    d->SetTime(0.5);                // going back re-arms what lies ahead
    // The frames are at 0.5, 0.75, 1.0 and 1.25, so the signal at 1.1 is passed a second time. The
    // one at 0 lies behind the new time and stays quiet.
    Frames(4);
    EXPECT_EQ(catcher->hits, (std::vector<int>{1, 2, 2}));
}

TEST_F(TimelineTest, ASignalMayStopItsOwnDirector) {
    TimelineDirector* d = MakeDirector(R"({ "duration": 2, "tracks": [
        { "type": "SignalTrack", "name": "S", "signals": [ { "time": 0.5, "method": "StopDirector" } ] },
        { "type": "TestRecordTrack", "name": "Rec", "clips": [ { "start": 0, "duration": 2, "asset": "TestRecordClip",
          "data": { "label": "A" } } ] } ] })");
    // It has to sit on the director's own object for two reasons: the track has no binding, and
    // StopDirector looks for the director beside itself.
    auto* catcher = d->gameObject()->AddComponent<Catcher>();  // unbound signals go to the director's object
    (void)catcher;
    d->Play();
    // The third frame is at 0.5, so Stop is called from inside the frame that delivers the signal,
    // while the recording clip is in play.
    Frames(3);
    EXPECT_EQ(d->state(), DirectorState::Stopped);
    const auto log = Take();
    ASSERT_FALSE(log.empty());
    // Once the graph has stopped, the rest of that frame must not call the clip again; any such
    // call would be logged after "stop".
    EXPECT_EQ(log.back(), "stop");
    Frames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TimelineTest, BindingsComeFromTheAssetOrFromCodeAndActivationReverts) {
    auto* door = eng::GameObject::Create("Door");
    door->SetActive(false);  // found by name even while inactive
    auto* other = eng::GameObject::Create("OtherDoor");
    TimelineDirector* d = MakeDirector(kTwoTracks);
    EXPECT_EQ(d->GetBinding("Door"), door);
    // The asset names "Actor", but no such object exists here. An unbound track and an unknown
    // track name both give null.
    EXPECT_EQ(d->GetBinding("Rec"), nullptr);
    EXPECT_EQ(d->GetBinding("Nope"), nullptr);
    ASSERT_TRUE(d->FindOutput("Door"));
    // One output per track, available before Play has built a graph.
    EXPECT_EQ(d->Outputs().size(), 2u);

    d->Play();
    Frames(6);  // t = 1.25: the door is open
    EXPECT_TRUE(door->activeSelf());
    // Rebinding in the middle of the clip: from the next frame on the track drives the other
    // object.
    d->SetBinding("Door", other);
    EXPECT_EQ(d->GetBinding("Door"), other);
    Frames(1);
    EXPECT_TRUE(other->activeSelf());
    // Through 1.75 and 2.0 to 2.25. The clip ended at 2.0, so the track now switches its new
    // target off.
    Frames(3);  // t = 2.25, after the clip
    EXPECT_FALSE(other->activeSelf());
    // Each object gets back its own state: the first door was inactive, the other one active,
    // although the track had just closed it.
    d->Stop();  // back to how it was when the graph was built
    EXPECT_FALSE(door->activeSelf());
    EXPECT_TRUE(other->activeSelf());
}

TEST_F(TimelineTest, PlayOnEnableAndDisablingStops) {
    auto* go = eng::GameObject::Create("Cutscene");
    // Kept inactive while it is set up, so the director is not enabled before it has its asset and
    // its play-on-enable flag.
    go->SetActive(false);
    auto* d = go->AddComponent<TimelineDirector>();
    d->SetAsset(TimelineAsset::Parse(kTwoTracks));
    d->SetPlayOnEnable(true);
    EXPECT_EQ(d->state(), DirectorState::Stopped);
    go->SetActive(true);
    // Play happens within SetActive itself; no frame is needed.
    EXPECT_EQ(d->state(), DirectorState::Playing);
    Frames(5);
    EXPECT_EQ(d->time(), 1.0);
    go->SetActive(false);
    EXPECT_EQ(d->state(), DirectorState::Stopped);
    // Disabling resets the time as Stop does, so enabling it again would begin at the start.
    EXPECT_EQ(d->time(), 0.0);
}

TEST_F(TimelineTest, ContentAssetsLoadByNameAndAMissingOneIsReported) {
    auto a = TimelineAsset::Load("Example");
    ASSERT_TRUE(a);
    // Both calls return the same object, so directors that load a timeline by name share it.
    EXPECT_EQ(a, TimelineAsset::Load("Example"));  // kept after the first load
    EXPECT_EQ(a->duration, 3.0);
    EXPECT_EQ(a->FindTrack("Cues"), 1);

    auto* go = eng::GameObject::Create("Director");
    auto* d = go->AddComponent<TimelineDirector>();
    // A name that cannot be found leaves the director without a timeline and logs one error.
    EXPECT_FALSE(d->SetAsset("NoSuchTimeline"));
    EXPECT_FALSE(d->HasTimeline());
    EXPECT_EQ(errors.size(), 1u);
    // Playing without a timeline is allowed: the director stays stopped and says so in the log.
    d->Play();
    EXPECT_EQ(d->state(), DirectorState::Stopped);
    EXPECT_EQ(CountLogged("Missing timeline"), 1);
    EXPECT_TRUE(d->SetAsset("Example"));
}

TEST_F(TimelineTest, AssetsComeFromTheContentRootATestOrToolSets) {
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "timeline_root";
    std::filesystem::create_directories(root / "timelines");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(root / "timelines" / "OnlyHere.json") << kTwoTracks;
    eng::Application::SetDataPath(root);
    auto a = TimelineAsset::Load("OnlyHere");
    ASSERT_TRUE(a) << "the root set in code must win over the environment";
    EXPECT_EQ(a->FindTrack("Door"), 1);
    // "Example" loads from the usual content root in the test above but does not exist under this
    // one, so finding it would mean that the old root is still searched.
    EXPECT_FALSE(TimelineAsset::Load("Example"));  // the game's folder is not looked at
    EXPECT_EQ(CountLogged("not found"), 1);
    errors.clear();
    std::filesystem::remove_all(root);
}

TEST_F(TimelineTest, ADirectorFromContentLoadsItsTimelineAtAwakeAndPlaysOnEnable) {
    auto* go = eng::GameObject::Create("Cutscene");
    // The fields have to be filled in before the object wakes, because activation is what acts on
    // them.
    go->SetActive(false);
    auto* d = go->AddComponent<TimelineDirector>();
    eng::LoadContext ctx;
    const auto* cls = eng::Registry::Find("TimelineDirector");
    ASSERT_TRUE(cls);
    EXPECT_EQ(eng::LoadFields(*d, *cls,
                              eng::Json::parse(R"({"timeline": "Example", "playOnEnable": true,
        "wrapMode": "Loop", "speed": 2})",
                                               nullptr, false),
                              ctx),
              0);
    // Sets off both steps at once: the named timeline is loaded and then, because of playOnEnable,
    // played.
    go->SetActive(true);
    EXPECT_TRUE(d->HasTimeline());
    EXPECT_EQ(d->state(), DirectorState::Playing);
    EXPECT_EQ(d->wrapMode(), DirectorWrap::Loop);
    Frames(3);  // the first pass evaluates at 0, then 2 x 0.25 s at speed 2
    EXPECT_DOUBLE_EQ(d->time(), 1.0);
}

TEST_F(TimelineTest, UnknownClassesPlayAsInertTracksWithAWarning) {
    TimelineDirector* d = MakeDirector(R"({ "tracks": [ { "type": "NoSuchTrack", "name": "X",
        "clips": [ { "start": 0, "duration": 1, "asset": "NoSuchClip" } ] } ] })");
    d->Play();
    Frames(6);
    // Still one after six frames, so the warning comes once and not with every frame.
    EXPECT_EQ(CountLogged("NoSuchTrack"), 1);
    EXPECT_EQ(CountLogged("NoSuchClip"), 1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace

namespace {

// Uses no fixture, so it empties the world itself before and after.
TEST(TimelineContent, BindingsFromContentReachTheirTracks) {
    eng::World::ResetForTests();
    const eng::Json doc = eng::Json::parse(R"({"objects": [
        {"name": "Rig", "components": [{"class": "TimelineDirector", "fields": {
            "timeline": "Example", "bindings": [{"track": "Door", "target": "/Gate"}]}}]},
        {"name": "Gate"}]})");
    // The director is listed before its target, so the binding can only be resolved once the later
    // object exists too.
    EXPECT_EQ(eng::SceneLoader::LoadInto(eng::World::CreateScene("TimelineContent"), doc, "test"), 0);
    auto* director = eng::World::FindByName("Rig")->GetComponent<eng::TimelineDirector>();
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(director->HasTimeline());
    EXPECT_EQ(director->GetBinding("Door"), eng::World::FindByName("Gate"));
    eng::World::ResetForTests();
}

}  // namespace
