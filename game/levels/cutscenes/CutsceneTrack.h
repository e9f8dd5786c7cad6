// The shape every cutscene track family of ours shares: a clip asset that copies its values into a
// per-clip behaviour, a track that binds its clips to the object the track drives, and a mixer that
// hands the timeline's time to each clip every evaluation. Clips never blend: each one acts by itself
// from the time it is given, so a skip or a scrub lands every clip exactly where the time says.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/timeline/TimelineTrack.h"

namespace zot {

class CutsceneClipBehaviour : public eng::TimelineBehaviour {
public:
    // From the mixer, every evaluation, with the timeline's time.
    virtual void UpdateBehaviour(float time) { (void)time; }

    eng::Ref<eng::Object> TrackTargetObject;  // the object bound to the track; none when unbound
    const eng::TimelineClip* OwningClip = nullptr;

    double clipStart() const { return OwningClip ? OwningClip->start : 0.0; }
    double clipEnd() const { return OwningClip ? OwningClip->end() : 0.0; }
    double clipDuration() const { return OwningClip ? OwningClip->duration : 0.0; }
    // Start inclusive, end exclusive. The edges are compared at the float precision the mixer hands the
    // time in: a skip that sets the time exactly on a clip's start must find the clip entered, or a clip
    // would be started by the director and left again by its own behaviour in the same frame.
    bool Inside(float time) const {
        return time >= static_cast<float>(clipStart()) && time < static_cast<float>(clipEnd());
    }
    // The bound object as a scene object (a bound component stands for its object).
    eng::GameObject* targetObject() const {
        eng::Object* o = TrackTargetObject.Get();
        if (auto* go = dynamic_cast<eng::GameObject*>(o)) return go;
        if (auto* c = dynamic_cast<eng::Component*>(o)) return c->gameObject();
        return nullptr;
    }
};

// Hands the time to every clip of the track, in input order.
class CutsceneMixer : public eng::TimelineMixer {
public:
    void MixFrame(double rootTime) override {
        for (const eng::TimelineInput& in : inputs())
            if (auto* b = dynamic_cast<CutsceneClipBehaviour*>(in.behaviour))
                b->UpdateBehaviour(static_cast<float>(rootTime));
    }
};

// The common clip asset: makes the family's behaviour and gives it the bound object and its clip.
template <class Behaviour>
class CutsceneClipAsset : public eng::TimelineClipAsset {
public:
    std::unique_ptr<eng::TimelineBehaviour> BuildClip(eng::TimelineGraph& graph, eng::GameObject* owner) override {
        auto b = std::make_unique<Behaviour>();
        b->TrackTargetObject = trackTarget;
        b->OwningClip = owningClip;
        Fill(*b, graph, owner);
        behavior = b.get();
        return b;
    }
    Behaviour* behavior = nullptr;  // the behaviour made when the graph was last built

protected:
    // Copies the family's values into the new behaviour.
    virtual void Fill(Behaviour& b, eng::TimelineGraph& graph, eng::GameObject* owner) = 0;
};

template <class Mixer = CutsceneMixer>
class CutsceneTrack : public eng::TimelineTrack {
public:
    std::unique_ptr<eng::TimelineMixer> BuildMixer(eng::TimelineGraph&, eng::GameObject*, int) override {
        return std::make_unique<Mixer>();
    }
};

}  // namespace zot
