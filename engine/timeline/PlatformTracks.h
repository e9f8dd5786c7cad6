// The tracks every timeline can use without game code:
//   "ActivationTrack": the bound object is active while the playhead is inside one of the track's clips.
//      Track data "postPlayback": "Revert" (default: back to how it was when the graph was built),
//      "Active", "Inactive" or "LeaveAsIs", applied when the graph is destroyed.
//   "SignalTrack": no clips; its "signals" call methods by name on the bound object's components (any
//      track's signals do the same; this one exists so content can say what it means).
#pragma once

#include "engine/timeline/TimelineTrack.h"

namespace eng {

class ActivationTrack : public TimelineTrack {
public:
    enum class PostPlayback { Revert, Active, Inactive, LeaveAsIs };
    void Read(const JsonView& data) override;
    std::unique_ptr<TimelineMixer> BuildMixer(TimelineGraph& graph, GameObject* owner, int inputCount) override;
    PostPlayback postPlayback() const { return post_; }

private:
    PostPlayback post_ = PostPlayback::Revert;
};

class ActivationClip : public TimelineClipAsset {};

class SignalTrack : public TimelineTrack {};

}  // namespace eng
