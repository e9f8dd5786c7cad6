// The pieces a track type is made of, and the graph a director builds from an asset to play it.
//
// A track type is a registered class deriving from TimelineTrack (its name is the track's "type" in the
// asset); its clips' assets are registered classes deriving from TimelineClipAsset (the clip's "asset").
// When a director builds its graph, for each track in asset order:
//   1. the clip assets are created and read their "data";
//   2. the track's BuildMixer runs (before any clip behaviour exists, so it may prepare the clip assets,
//      e.g. set each one's trackTarget);
//   3. each clip asset's BuildClip makes the clip's behaviour.
// Every evaluation then walks the tracks in order: clips the playhead entered get OnClipPlay, clips it
// left (or all playing ones, when the director pauses or stops) get OnClipPause, and the track's mixer
// gets MixFrame with each clip's weight and local time. The default mixer hands every clip with a weight
// above zero to its behaviour's ProcessFrame. OnClipDestroyed goes to every behaviour when the graph dies.
//
//   class MyTrack : public eng::TimelineTrack {
//       std::unique_ptr<eng::TimelineMixer> BuildMixer(eng::TimelineGraph&, eng::GameObject*, int) override {
//           return std::make_unique<MyMixer>(); }
//   };
//   static const auto reg = eng::Register<MyTrack, eng::TimelineTrack>("MyTrack");
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/timeline/TimelineAsset.h"

namespace eng {

class GameObject;
class TimelineBehaviour;
class TimelineClipAsset;
class TimelineDirector;
class TimelineGraph;
class TimelineTrack;

// One clip as the mixer and behaviour see it in a frame.
struct TimelineInput {
    const TimelineClip* clip = nullptr;
    TimelineClipAsset* asset = nullptr;
    TimelineBehaviour* behaviour = nullptr;
    double weight = 0.0;     // 1 inside the clip (ramped over its ease in/out), 0 outside
    double localTime = 0.0;  // seconds since the clip's start, held within 0..duration
    bool inside = false;     // start <= time < end
    bool playing = false;    // between OnClipPlay and OnClipPause
};

// The run-time part of one clip.
class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;
    // The playhead entered the clip while playing, or the director resumed inside it.
    virtual void OnClipPlay(const TimelineInput& input) { (void)input; }
    // The playhead left the clip, the director paused, or the graph is stopping.
    virtual void OnClipPause(const TimelineInput& input) { (void)input; }
    // From the default mixer, for every evaluation in which the clip has weight.
    virtual void ProcessFrame(const TimelineInput& input, Object* binding) {
        (void)input;
        (void)binding;
    }
    virtual void OnClipDestroyed() {}
};

// The authored part of one clip: reads its data, then makes the behaviour.
class TimelineClipAsset : public Reflected {
public:
    virtual void Read(const JsonView& data) { (void)data; }
    // Default: a behaviour that does nothing.
    virtual std::unique_ptr<TimelineBehaviour> BuildClip(TimelineGraph& graph, GameObject* owner);

    // Set before the track's BuildMixer: the clip this asset belongs to, and the track's bound object
    // (the track may change it in BuildMixer).
    const TimelineClip* owningClip = nullptr;
    Ref<Object> trackTarget;
};

// Blends (or, for our tracks, simply drives) the clips of one track.
class TimelineMixer {
public:
    virtual ~TimelineMixer() = default;
    // Once, after every behaviour of the graph exists.
    virtual void OnGraphStart() {}
    // Every evaluation, in track order. Default: ProcessFrame on each clip with weight.
    virtual void MixFrame(double rootTime);
    // Once, when the graph is destroyed (after the clips' OnClipDestroyed).
    virtual void OnGraphStop() {}

    int inputCount() const { return static_cast<int>(inputs_.size()); }
    const TimelineInput& input(int i) const { return inputs_[static_cast<std::size_t>(i)]; }
    const std::vector<TimelineInput>& inputs() const { return inputs_; }
    // The track's bound object (a GameObject or a component), none when unbound or dead.
    Object* binding() const { return binding_.Get(); }
    GameObject* boundObject() const;
    TimelineGraph* graph() const { return graph_; }
    TimelineTrack* track() const { return track_; }

private:
    friend class TimelineGraph;
    std::vector<TimelineInput> inputs_;
    Ref<Object> binding_;
    TimelineGraph* graph_ = nullptr;
    TimelineTrack* track_ = nullptr;
};

class TimelineTrack : public Reflected {
public:
    // Reads the track's own "data" (before any clip asset is made).
    virtual void Read(const JsonView& data) { (void)data; }
    // Default: the plain mixer.
    virtual std::unique_ptr<TimelineMixer> BuildMixer(TimelineGraph& graph, GameObject* owner, int inputCount);
    // A clip that names no asset class gets this one. Default: a clip asset that does nothing.
    virtual std::unique_ptr<TimelineClipAsset> DefaultClipAsset();

    const TimelineTrackInfo& info() const { return *info_; }
    int index() const { return index_; }
    Object* binding() const { return binding_.Get(); }
    GameObject* boundObject() const;
    // The clip assets, in clip order, ready when BuildMixer runs.
    const std::vector<TimelineClipAsset*>& clipAssets() const { return assets_; }

private:
    friend class TimelineGraph;
    const TimelineTrackInfo* info_ = nullptr;
    int index_ = 0;
    Ref<Object> binding_;
    std::vector<TimelineClipAsset*> assets_;
};

// A director's live copy of its asset: tracks, mixers, clip assets and behaviours.
class TimelineGraph {
public:
    TimelineGraph(TimelineDirector& director, std::shared_ptr<const TimelineAsset> asset);
    ~TimelineGraph();
    TimelineGraph(const TimelineGraph&) = delete;
    TimelineGraph& operator=(const TimelineGraph&) = delete;

    TimelineDirector& director() const { return *director_; }
    GameObject* owner() const;
    const TimelineAsset& asset() const { return *asset_; }
    // Exposed references: a path under the director's object, then an object of that name in the
    // director's scene (inactive ones too), then any active object. None when nothing matches.
    GameObject* Resolve(std::string_view path) const { return ResolveFrom(owner(), path); }
    static GameObject* ResolveFrom(GameObject* owner, std::string_view path);

    int trackCount() const { return static_cast<int>(tracks_.size()); }
    TimelineTrack* track(int i) const;
    TimelineMixer* mixer(int i) const;
    double lastTime() const { return lastTime_; }

    // Director use.
    void Build();
    // `playing`: clip play notifications are sent (a paused director evaluates without them).
    // `holdEnd`: clips that end exactly at the end of the timeline count as inside.
    void Evaluate(double time, bool playing, bool holdEnd);
    // OnClipPause for every playing clip.
    void PauseClips();
    // Signals and markers with from < time <= to (from <= time with includeFrom), in time order.
    void FireSignals(double from, double to, bool includeFrom);
    void Rebind(int track, const Ref<Object>& obj);
    void Destroy();

private:
    struct TrackRt {
        std::unique_ptr<TimelineTrack> track;
        std::unique_ptr<TimelineMixer> mixer;
        std::vector<std::unique_ptr<TimelineClipAsset>> assets;
        std::vector<std::unique_ptr<TimelineBehaviour>> behaviours;
        Ref<Object> binding;
    };
    TimelineDirector* director_;
    std::shared_ptr<const TimelineAsset> asset_;
    std::vector<TrackRt> tracks_;
    double lastTime_ = 0.0;
    bool destroyed_ = false;
};

}  // namespace eng
