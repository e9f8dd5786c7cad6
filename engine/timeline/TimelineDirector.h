// Plays a timeline asset on the scene: builds the graph on Play, advances its time in the frame's
// timeline phase and evaluates the tracks, raises played/paused/stopped, and keeps the bindings from
// tracks to scene objects. At the end of the timeline the wrap mode decides: Hold keeps the time at the
// end and goes on evaluating it, Loop starts over, None stops. Content sets "timeline" (an asset name,
// loaded at Awake), "playOnEnable", "wrapMode" ("Hold", "Loop", "None") and "speed".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineTrack.h"

namespace eng {

enum class DirectorState { Stopped, Playing, Paused };
enum class DirectorWrap { Hold, Loop, None };
// Scaled and Unscaled advance in the timeline phase; Manual only moves through SetTime.
enum class DirectorClock { Scaled, Unscaled, Manual };

// A track bound to a scene object by content: {"track": "Camera", "target": "/Rig/Camera"}.
struct TimelineBinding {
    std::string track;
    Ref<GameObject> target;
};

class TimelineDirector : public Component {
public:
    TimelineDirector();
    ~TimelineDirector() override;

    // ---- asset ----
    // Replacing the asset stops what is playing.
    void SetAsset(std::shared_ptr<const TimelineAsset> asset);
    // Loads content/timelines/NAME.json; false (and the asset cleared) when it cannot be read.
    bool SetAsset(std::string_view name);
    const TimelineAsset* asset() const { return asset_.get(); }
    bool HasTimeline() const { return asset_ != nullptr; }

    // ---- playback ----
    // Builds the graph when there is none and plays from the current time; raises `played`. From Paused
    // it resumes. Without an asset it logs "Missing timeline" and does nothing.
    void Play();
    void Pause();
    void Resume();
    // Destroys the graph, time back to 0; raises `stopped`.
    void Stop();
    DirectorState state() const { return state_; }
    bool isPlaying() const { return state_ == DirectorState::Playing; }

    double time() const { return time_; }
    // Evaluated at the new time in the next timeline pass (playing or paused); held within the timeline.
    void SetTime(double seconds);
    double duration() const { return asset_ ? asset_->duration : 0.0; }
    double speed() const { return speed_; }
    void SetSpeed(double speed) { speed_ = speed < 0.0 ? 0.0 : speed; }
    DirectorWrap wrapMode() const { return wrap_; }
    void SetWrapMode(DirectorWrap wrap) { wrap_ = wrap; }
    DirectorClock clock() const { return clock_; }
    void SetClock(DirectorClock clock) { clock_ = clock; }
    bool playOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool on) { playOnEnable_ = on; }

    // Evaluates now at the current time (building the graph if needed), outside the timeline pass.
    void Evaluate();
    TimelineGraph* graph() const { return graph_.get(); }

    // ---- outputs and bindings ----
    // The asset's tracks with their names, classes and clips (empty without an asset).
    const std::vector<TimelineTrackInfo>& Outputs() const;
    const TimelineTrackInfo* FindOutput(std::string_view name) const;
    // The object a track drives: the one set here, else the asset's default binding resolved in the
    // scene. None when the track is unknown or unbound.
    Object* GetBinding(std::string_view track) const;
    Object* GetBinding(int track) const;
    // Takes effect at once when the graph exists (mixers see the new object from the next evaluation).
    void SetBinding(std::string_view track, Object* obj);
    void SetBinding(int track, Object* obj);

    // ---- notifications ----
    Event<TimelineDirector&> played;
    Event<TimelineDirector&> paused;
    Event<TimelineDirector&> stopped;
    // The playhead passed a marker (timeline markers and track markers alike).
    Event<TimelineDirector&, const TimelineMarker&> markerReached;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The timeline pass (the frame calls it; exposed for tools).
    static void RunPass();

private:
    friend class TimelineGraph;
    void Tick(double scaledDt, double unscaledDt);
    void EnsureGraph();
    void EvaluateAt(double time, bool holdEnd, bool includeFrom = false);
    void DestroyGraph();
    Ref<Object> ResolveDefaultBinding(int track) const;

    static const bool registered_;

    std::string timelineName_;                      // content field "timeline": the asset loaded at Awake
    std::vector<TimelineBinding> contentBindings_;  // content field "bindings": applied at Awake
    std::shared_ptr<const TimelineAsset> asset_;
    std::unique_ptr<TimelineGraph> graph_;
    std::vector<Ref<Object>> bindings_;  // per track; empty = the asset's default
    std::vector<char> bindingSet_;
    DirectorState state_ = DirectorState::Stopped;
    DirectorWrap wrap_ = DirectorWrap::Hold;
    DirectorClock clock_ = DirectorClock::Scaled;
    double time_ = 0.0;
    double speed_ = 1.0;
    bool playOnEnable_ = false;
    bool pendingEval_ = false;  // evaluate at time_ without advancing in the next pass
    bool evaluating_ = false;   // inside an evaluation: stops wait until it ends
    bool pendingStop_ = false;
    bool evaluatedOnce_ = false;  // the graph has been evaluated since it was built
    double lastEval_ = 0.0;
};

}  // namespace eng
