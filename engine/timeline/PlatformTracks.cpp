// Activation and signal tracks.
#include "engine/timeline/PlatformTracks.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Registers the track and clip classes by name and drives the bound object's active state while a
// timeline plays. The track's post-playback choice is read from JSON and handed to the mixer,
// which switches the object on or off at each mixed frame. The mixer notes the state of every
// object it touches before changing it, so that stopping the graph can settle them all.
const auto regActivation = Register<ActivationTrack, TimelineTrack>("ActivationTrack");
const auto regActivationClip = Register<ActivationClip, TimelineClipAsset>("ActivationClip");
const auto regSignal = Register<SignalTrack, TimelineTrack>("SignalTrack");

class ActivationMixer final : public TimelineMixer {
public:
    explicit ActivationMixer(ActivationTrack::PostPlayback post) : post_(post) {}
    void OnGraphStart() override {
        if (GameObject* go = boundObject()) Remember(go);
    }
    void MixFrame(double) override {
        GameObject* go = boundObject();
        if (!go) return;
        Remember(go);  // a binding changed mid-play is restored too
        // With no inputs, or none inside, this stays false and the object is switched off; one
        // inside input among several is enough to keep it on.
        bool on = false;
        for (const TimelineInput& in : inputs()) on = on || in.inside;
        go->SetActive(on);
    }
    void OnGraphStop() override {
        for (const Touched& t : touched_) {
            GameObject* go = t.object.Get();
            // Objects may have gone, or be about to, by the time the graph stops.
            if (!go || go->IsDestroyPending()) continue;
            switch (post_) {
                case ActivationTrack::PostPlayback::Revert: go->SetActive(t.initial); break;
                case ActivationTrack::PostPlayback::Active: go->SetActive(true); break;
                case ActivationTrack::PostPlayback::Inactive: go->SetActive(false); break;
                case ActivationTrack::PostPlayback::LeaveAsIs: break;
            }
        }
    }

private:
    struct Touched {
        Ref<GameObject> object;
        bool initial;
    };
    // Only the first sighting counts: an object found inactive and then switched on by MixFrame
    // keeps initial = false, so Revert deactivates it again.
    void Remember(GameObject* go) {
        for (const Touched& t : touched_)
            if (t.object == go) return;
        touched_.push_back({Ref<GameObject>(go), go->activeSelf()});
    }
    ActivationTrack::PostPlayback post_;
    std::vector<Touched> touched_;
};

}  // namespace

void ActivationTrack::Read(const JsonView& data) {
    const std::string p = data.String("postPlayback", "Revert");
    if (p == "Revert") post_ = PostPlayback::Revert;
    else if (p == "Active") post_ = PostPlayback::Active;
    else if (p == "Inactive") post_ = PostPlayback::Inactive;
    else if (p == "LeaveAsIs") post_ = PostPlayback::LeaveAsIs;
    else Log::Warning("ActivationTrack \"" + info().name + "\": unknown postPlayback \"" + p + "\"; Revert used");
}

// The mixer holds its own copy of the setting, so a later Read affects only mixers built
// afterwards.
std::unique_ptr<TimelineMixer> ActivationTrack::BuildMixer(TimelineGraph&, GameObject*, int) {
    return std::make_unique<ActivationMixer>(post_);
}

}  // namespace eng
