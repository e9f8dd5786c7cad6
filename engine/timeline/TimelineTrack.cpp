// The timeline graph: building tracks, mixers and clip behaviours in the fixed order, evaluating them, and
// firing signals and markers. Every call into track code goes through Guarded, so a missing reference in
// one clip ends only that call.
#include "engine/timeline/TimelineTrack.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timeline/TimelineDirector.h"

namespace eng {

namespace {
// Turns a timeline asset into live tracks, clip assets, mixers and behaviours, then drives them
// from a playhead time. Build fills one TrackRt per asset track and wires each clip into its
// mixer's inputs; until it has run, Evaluate has nothing to walk. Evaluate stores weight, local
// time and play state in those inputs, sends play and pause calls when the state changes, and then
// lets the mixer read the same inputs. FireSignals works from a time range instead of clip state.
// Destroy pauses what still plays, then notifies the behaviours, then the mixers.
const auto regTrack = Register<TimelineTrack>("TimelineTrack").Kind(ClassKind::Asset);
const auto regClip = Register<TimelineClipAsset>("TimelineClipAsset").Kind(ClassKind::Asset);

// A binding may hold a GameObject or one of its components, and both lead to the GameObject. A
// null pointer fails both casts, so an unbound track gives null.
GameObject* ObjectOf(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
}
}  // namespace

std::unique_ptr<TimelineBehaviour> TimelineClipAsset::BuildClip(TimelineGraph&, GameObject*) {
    return std::make_unique<TimelineBehaviour>();
}

void TimelineMixer::MixFrame(double) {
    Object* b = binding();
    // A clip that is playing but still has weight 0 is skipped, so its first ProcessFrame can come
    // later than its OnClipPlay.
    for (const TimelineInput& in : inputs_)
        if (in.weight > 0.0 && in.behaviour) Guarded([&] { in.behaviour->ProcessFrame(in, b); });
}

GameObject* TimelineMixer::boundObject() const { return ObjectOf(binding()); }

std::unique_ptr<TimelineMixer> TimelineTrack::BuildMixer(TimelineGraph&, GameObject*, int) {
    return std::make_unique<TimelineMixer>();
}

std::unique_ptr<TimelineClipAsset> TimelineTrack::DefaultClipAsset() { return std::make_unique<TimelineClipAsset>(); }

GameObject* TimelineTrack::boundObject() const { return ObjectOf(binding()); }

// ---- graph ----

TimelineGraph::TimelineGraph(TimelineDirector& director, std::shared_ptr<const TimelineAsset> asset)
    : director_(&director), asset_(std::move(asset)) {}

// Destroy does its work once, so a graph the director has already destroyed sends no second round
// of notifications here.
TimelineGraph::~TimelineGraph() { Destroy(); }

GameObject* TimelineGraph::owner() const { return director_->gameObject(); }

TimelineTrack* TimelineGraph::track(int i) const {
    return i >= 0 && i < trackCount() ? tracks_[static_cast<std::size_t>(i)].track.get() : nullptr;
}
TimelineMixer* TimelineGraph::mixer(int i) const {
    return i >= 0 && i < trackCount() ? tracks_[static_cast<std::size_t>(i)].mixer.get() : nullptr;
}

// Tries the owner's own hierarchy first, then walks the scene for the first path segment and looks
// for the remainder below it. "Door/Handle" finds a living object named "Door" and asks its
// transform for "Handle"; a "Door" without one doesn't end the search.
GameObject* TimelineGraph::ResolveFrom(GameObject* owner, std::string_view path) {
    if (path.empty()) return nullptr;
    if (owner)
        if (Transform* t = owner->transform()->Find(path)) return t->gameObject();
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    Scene* scene = owner ? owner->scene() : World::ActiveScene();
    GameObject* found = nullptr;
    // Depth first, parent before children. Returning false means "found, stop", and it unwinds
    // through every level and the loop over the roots.
    std::function<bool(Transform*)> walk = [&](Transform* t) {
        GameObject* go = t->gameObject();
        if (go->IsAlive() && go->name() == first) {
            if (rest.empty()) found = go;
            else if (Transform* r = t->Find(rest)) found = r->gameObject();
            if (found) return false;
        }
        for (Transform* c : t->children())
            if (!walk(c)) return false;
        return true;
    };
    if (scene)
        for (GameObject* root : scene->roots())
            if (!walk(root->transform())) break;
    // Only a single name gets this last lookup; a path with a child part that matched nothing
    // stays null.
    if (!found && rest.empty()) found = World::FindByName(path);
    return found;
}

void TimelineGraph::Build() {
    // Tracks, clip assets and inputs keep raw pointers into this data. They stay valid because
    // asset_ shares ownership of the asset for as long as the graph lives.
    const auto& infos = asset_->tracks;
    tracks_.resize(infos.size());
    GameObject* own = owner();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const TimelineTrackInfo& info = infos[i];
        TrackRt& rt = tracks_[i];
        rt.track = Registry::Create<TimelineTrack>(info.type);
        if (!rt.track) {
            Log::Warning("Timeline \"" + asset_->name + "\": unknown track type \"" + info.type + "\" for \"" +
                         info.name + "\"; its clips do nothing");
            // The placeholder keeps tracks_ aligned with the asset's track list; bindings, Rebind
            // and signals all address tracks by that index.
            rt.track = std::make_unique<TimelineTrack>();
        }
        rt.binding = Ref<Object>(director_->GetBinding(static_cast<int>(i)));
        // Set before Read, so a track can already use info(), index() and binding() while it reads
        // its data.
        rt.track->info_ = &info;
        rt.track->index_ = static_cast<int>(i);
        rt.track->binding_ = rt.binding;
        Guarded([&] { rt.track->Read(JsonView(&info.data)); });

        // 1. clip assets
        for (const TimelineClip& clip : info.clips) {
            std::unique_ptr<TimelineClipAsset> a;
            if (!clip.assetClass.empty()) {
                a = Registry::Create<TimelineClipAsset>(clip.assetClass);
                if (!a)
                    Log::Warning("Timeline \"" + asset_->name + "\": unknown clip asset \"" + clip.assetClass +
                                 "\" on \"" + info.name + "\"");
            }
            // Reached both when the clip names no class and when the named class is unknown. With
            // the plain asset as last resort, rt.assets gets exactly one entry per clip, which the
            // behaviour loop relies on when it pairs assets and clips by index.
            if (!a) a = rt.track->DefaultClipAsset();
            if (!a) a = std::make_unique<TimelineClipAsset>();
            a->owningClip = &clip;
            a->trackTarget = rt.binding;
            Guarded([&] { a->Read(JsonView(&clip.data)); });
            // The track only borrows the pointer; rt.assets owns the asset.
            rt.track->assets_.push_back(a.get());
            rt.assets.push_back(std::move(a));
        }
        // 2. the mixer, before any clip behaviour
        Guarded([&] { rt.mixer = rt.track->BuildMixer(*this, own, static_cast<int>(info.clips.size())); });
        // Covers a BuildMixer that returned null or was cut short by Guarded. Evaluate uses the
        // mixer without a null check.
        if (!rt.mixer) rt.mixer = std::make_unique<TimelineMixer>();
        // Filled in after BuildMixer returns, so a mixer's constructor can't use graph(), track()
        // or binding() yet. By OnGraphStart they are ready.
        rt.mixer->graph_ = this;
        rt.mixer->track_ = rt.track.get();
        rt.mixer->binding_ = rt.binding;
        // 3. clip behaviours, wired to the mixer's inputs in clip order
        for (std::size_t c = 0; c < rt.assets.size(); ++c) {
            std::unique_ptr<TimelineBehaviour> b;
            Guarded([&] { b = rt.assets[c]->BuildClip(*this, own); });
            // Evaluate and PauseClips call the behaviour unchecked, so a failed BuildClip must
            // still leave an object here.
            if (!b) b = std::make_unique<TimelineBehaviour>();
            TimelineInput in;
            in.clip = &info.clips[c];
            in.asset = rt.assets[c].get();
            in.behaviour = b.get();
            rt.mixer->inputs_.push_back(in);
            rt.behaviours.push_back(std::move(b));
        }
    }
    for (TrackRt& rt : tracks_) Guarded([&] { rt.mixer->OnGraphStart(); });
}

void TimelineGraph::Evaluate(double time, bool playing, bool holdEnd) {
    lastTime_ = time;
    const double end = asset_->duration;
    for (TrackRt& rt : tracks_) {
        // A muted track is skipped whole: its inputs keep their last values and its mixer doesn't
        // run.
        if (rt.track->info().muted) continue;
        for (TimelineInput& in : rt.mixer->inputs_) {
            const TimelineClip& clip = *in.clip;
            bool inside = clip.Contains(time);
            double weight = clip.WeightAt(time);
            // Holding at the end keeps the clips that reach the end in play.
            if (!inside && holdEnd && clip.duration > 0.0 && time >= clip.start && clip.end() >= end - 1e-9 &&
                time <= clip.end() + 1e-9) {
                // A clip from 6 to 10 in a timeline of 10 is normally outside at time 10, because
                // its end is exclusive. The 1e-9 margins absorb rounding in the sums.
                inside = true;
                // An ease-out has ramped down to 0 by the end, so such a clip stays in play
                // without regaining weight.
                weight = clip.easeOut > 0.0 ? 0.0 : 1.0;
            }
            in.inside = inside;
            in.weight = weight;
            // For a clip starting at 2 and lasting 3, time 1 gives 0, time 4 gives 2 and time 9
            // gives 3.
            in.localTime = std::clamp(time - clip.start, 0.0, clip.duration);
            // The state is read again for each clip, since an earlier clip's callback may have
            // paused or stopped the director.
            const bool wantPlay = inside && playing && director_->state() == DirectorState::Playing;
            if (wantPlay && !in.playing) {
                in.playing = true;
                Guarded([&] { in.behaviour->OnClipPlay(in); });
            } else if (!wantPlay && in.playing) {
                // Cleared before the callback, so a PauseClips reached from inside it doesn't send
                // a second OnClipPause.
                in.playing = false;
                Guarded([&] { in.behaviour->OnClipPause(in); });
            }
        }
        // Runs even when every weight is 0, which lets a mixer react to having no active clip.
        Guarded([&] { rt.mixer->MixFrame(time); });
    }
}

void TimelineGraph::PauseClips() {
    for (TrackRt& rt : tracks_)
        for (TimelineInput& in : rt.mixer->inputs_)
            if (in.playing) {
                in.playing = false;
                Guarded([&] { in.behaviour->OnClipPause(in); });
            }
}

// The binding is held in three places: signals use the TrackRt copy, while the track and mixer
// have their own. All must change together. The clip assets' trackTarget is left as it was.
void TimelineGraph::Rebind(int track, const Ref<Object>& obj) {
    if (track < 0 || track >= trackCount()) return;
    TrackRt& rt = tracks_[static_cast<std::size_t>(track)];
    rt.binding = obj;
    rt.track->binding_ = obj;
    rt.mixer->binding_ = obj;
}

// The open start lets ranges be chained: with 0 to 1 followed by 1 to 2, a signal at 1 fires once.
// includeFrom is for a first range, whose start no earlier call has covered.
void TimelineGraph::FireSignals(double from, double to, bool includeFrom) {
    auto inRange = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    struct Due {
        double time;
        int track;  // -1: a timeline marker
        const TimelineSignal* signal;
        const TimelineMarker* marker;
    };
    std::vector<Due> due;
    for (const TimelineMarker& m : asset_->markers)
        if (inRange(m.time)) due.push_back({m.time, -1, nullptr, &m});
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const TimelineTrackInfo& info = tracks_[i].track->info();
        if (info.muted) continue;
        for (const TimelineSignal& s : info.signals)
            if (inRange(s.time)) due.push_back({s.time, static_cast<int>(i), &s, nullptr});
        for (const TimelineMarker& m : info.markers)
            if (inRange(m.time)) due.push_back({m.time, static_cast<int>(i), nullptr, &m});
    }
    if (due.empty()) return;
    // Stability fixes the order at equal times: timeline markers first, then tracks in order, with
    // a track's signals before its markers.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    for (const Due& d : due) {
        if (d.marker) {
            Guarded([&] { director_->markerReached.Raise(*director_, *d.marker); });
            continue;
        }
        // Looked up when the signal fires, not when it was collected, so changes made by an
        // earlier signal in the same batch count.
        GameObject* target = ObjectOf(tracks_[static_cast<std::size_t>(d.track)].binding.Get());
        if (!target) target = owner();
        if (!target || !target->IsAlive()) continue;
        ArgValue arg = d.signal->arg;
        if (!d.signal->objectArg.empty()) arg = Ref<Object>(Resolve(d.signal->objectArg));
        // Every component that has the method gets the call, in attach order; none is not an error.
        std::vector<Ref<Component>> comps;
        // Weak references are copied first because a called method may add or remove components;
        // one that has died by its turn is skipped.
        for (const auto& c : target->components()) comps.emplace_back(c.get());
        for (const Ref<Component>& c : comps) {
            Component* p = c.Get();
            if (p && Registry::HasMethod(*p, d.signal->method))
                Guarded([&] { Registry::Call(*p, d.signal->method, arg); });
        }
    }
}

void TimelineGraph::Destroy() {
    if (destroyed_) return;
    // Set before any callback, so a nested Destroy returns at once.
    destroyed_ = true;
    PauseClips();
    for (TrackRt& rt : tracks_)
        for (auto& b : rt.behaviours) Guarded([&] { b->OnClipDestroyed(); });
    for (TrackRt& rt : tracks_)
        if (rt.mixer) Guarded([&] { rt.mixer->OnGraphStop(); });
}

}  // namespace eng
