// The director's play state and the timeline pass. Stops requested while the graph is being evaluated
// (a signal that stops its own director, an activation clip that switches the director's object off)
// wait until the evaluation has finished, so the graph is never torn down under its own feet.
#include "engine/timeline/TimelineDirector.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Refs, not pointers: a destroyed director's entry turns null by itself and RunPass drops it, so
// the destructor need not search the list.
std::vector<Ref<TimelineDirector>>& Directors() {
    static std::vector<Ref<TimelineDirector>> list;
    return list;
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddHook(Phase::Timeline, [] { TimelineDirector::RunPass(); });
    Statics::Register([] { Directors().clear(); });
}

}  // namespace

// Content fields: "timeline" (asset name, loaded at Awake), "bindings" (track name → object, applied at
// Awake), "playOnEnable", "wrapMode", "speed".
const bool TimelineDirector::registered_ = [] {
    RegisterEnum<DirectorWrap>(
        "DirectorWrap", {{"Hold", DirectorWrap::Hold}, {"Loop", DirectorWrap::Loop}, {"None", DirectorWrap::None}});
    RegisterRecord<TimelineBinding>("TimelineBinding")
        .Field("track", &TimelineBinding::track)
        .Field("target", &TimelineBinding::target);
    Register<TimelineDirector, Component>("TimelineDirector")
        .Field("timeline", &TimelineDirector::timelineName_)
        .Field("bindings", &TimelineDirector::contentBindings_)
        .Field("playOnEnable", &TimelineDirector::playOnEnable_)
        .Field("wrapMode", &TimelineDirector::wrap_)
        .Field("speed", &TimelineDirector::speed_)
        .Method("Play", &TimelineDirector::Play)
        .Method("Pause", &TimelineDirector::Pause)
        .Method("Resume", &TimelineDirector::Resume)
        .Method("Stop", &TimelineDirector::Stop);
    return true;
}();

TimelineDirector::TimelineDirector() {
    Install();
    Directors().emplace_back(this);
}

TimelineDirector::~TimelineDirector() {
    // The graph's callbacks must not see a half-destroyed director.
    if (graph_) {
        auto g = std::move(graph_);
        g->Destroy();
    }
}

void TimelineDirector::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
    if (evaluating_) {
        Log::Warning("TimelineDirector: the asset cannot change while its timeline is being evaluated");
        return;
    }
    // Stopped before the swap, so listeners of stopped still see the old asset. Binding indices
    // belong to one asset's tracks, which is why the bindings are reset below and must be set
    // again after a change.
    if (graph_ || state_ != DirectorState::Stopped) Stop();
    asset_ = std::move(asset);
    const std::size_t n = asset_ ? asset_->tracks.size() : 0;
    bindings_.assign(n, Ref<Object>());
    bindingSet_.assign(n, 0);
    time_ = 0.0;
}

bool TimelineDirector::SetAsset(std::string_view name) {
    auto a = TimelineAsset::Load(name);
    SetAsset(a);
    timelineName_ = a ? std::string(name) : std::string();
    return a != nullptr;
}

void TimelineDirector::EnsureGraph() {
    if (graph_ || !asset_) return;
    graph_ = std::make_unique<TimelineGraph>(*this, asset_);
    // Makes the first evaluation of a new graph fire what lies exactly at its time, instead of
    // comparing with lastEval_ from an earlier graph.
    evaluatedOnce_ = false;
    graph_->Build();
}

void TimelineDirector::Play() {
    if (!asset_) {
        Log::Warning("Missing timeline on " + (gameObject() ? gameObject()->ToString() : std::string("a director")));
        return;
    }
    if (state_ == DirectorState::Playing) return;
    if (state_ == DirectorState::Stopped) {
        EnsureGraph();
        // The next pass evaluates at time_ before anything advances, so the starting instant is
        // not skipped. time_ is left alone: a SetTime before Play decides where playback begins.
        pendingEval_ = true;
    }
    pendingStop_ = false;
    state_ = DirectorState::Playing;
    Guarded([&] { played.Raise(*this); });
}

void TimelineDirector::Pause() {
    if (state_ != DirectorState::Playing) return;
    state_ = DirectorState::Paused;
    if (graph_) graph_->PauseClips();
    Guarded([&] { paused.Raise(*this); });
}

void TimelineDirector::Resume() {
    if (state_ != DirectorState::Paused) return;
    state_ = DirectorState::Playing;
}

void TimelineDirector::Stop() {
    if (evaluating_) {
        pendingStop_ = true;
        return;
    }
    // Evaluate can build a graph while the state is Stopped, and tearing that down still raises
    // stopped. With no graph either, the call is silent, so OnDisable followed by OnDestroy raises
    // it once.
    const bool wasStopped = state_ == DirectorState::Stopped && !graph_;
    state_ = DirectorState::Stopped;
    DestroyGraph();
    time_ = 0.0;
    pendingEval_ = false;
    if (!wasStopped) Guarded([&] { stopped.Raise(*this); });
}

void TimelineDirector::DestroyGraph() {
    if (!graph_) return;
    // Moved out first, because Destroy can lead back here: if it switches the director's own
    // object off, OnDisable calls Stop, which finds no graph and state Stopped and raises no
    // second event.
    auto g = std::move(graph_);
    g->Destroy();
}

void TimelineDirector::SetTime(double seconds) {
    const double d = duration();
    // Written as a negated test so that NaN also becomes 0.
    if (!(seconds > 0.0)) seconds = 0.0;
    // With a duration of 4, 9 becomes 1 under Loop and 4 otherwise. Exactly 4 stays 4 even under
    // Loop, as only larger values wrap.
    if (seconds > d) seconds = (wrap_ == DirectorWrap::Loop && d > 0.0) ? std::fmod(seconds, d) : d;
    time_ = seconds;
    pendingEval_ = true;
}

void TimelineDirector::Evaluate() {
    if (!asset_) return;
    // Cleared so the next pass advances instead of evaluating this time again. Called while not
    // Playing, this runs the tracks but fires no signals.
    pendingEval_ = false;
    EvaluateAt(time_, wrap_ == DirectorWrap::Hold && time_ >= duration());
}

void TimelineDirector::EvaluateAt(double t, bool holdEnd, bool includeFrom) {
    EnsureGraph();
    if (!graph_) return;
    evaluating_ = true;
    graph_->Evaluate(t, state_ == DirectorState::Playing, holdEnd);
    // Signals and markers fire while playing, for every one the playhead passed going forward (a time set
    // forward counts: a fast-forward must not lose them). Going back fires nothing and re-arms them.
    if (state_ == DirectorState::Playing && graph_) {
        // First evaluation after a build: from and to are both t, so starting at 2 does not fire
        // what was authored before 2. Later ones run from lastEval_ to t without its start, so a
        // signal at 1.5 fires once when 1.5 ends one step and begins the next.
        if (!evaluatedOnce_) graph_->FireSignals(t, t, true);
        else if (t > lastEval_ || (includeFrom && t >= lastEval_)) graph_->FireSignals(lastEval_, t, includeFrom);
    }
    evaluatedOnce_ = true;
    // Updated while paused too: once a paused pass has evaluated a SetTime, what it jumped over
    // does not fire after Resume.
    lastEval_ = t;
    // Must be cleared before the stop below, which would otherwise only set pendingStop_ again.
    evaluating_ = false;
    if (pendingStop_) {
        pendingStop_ = false;
        Stop();
    }
}

void TimelineDirector::Tick(double scaledDt, double unscaledDt) {
    if (!asset_ || !isActiveAndEnabled()) return;
    if (state_ == DirectorState::Paused) {
        if (pendingEval_) {
            pendingEval_ = false;
            EvaluateAt(time_, false);
        }
        return;
    }
    if (state_ != DirectorState::Playing) return;
    const double d = duration();
    if (pendingEval_) {
        pendingEval_ = false;
        EvaluateAt(time_, wrap_ == DirectorWrap::Hold && time_ >= d);
        return;
    }
    double dt = clock_ == DirectorClock::Scaled ? scaledDt : (clock_ == DirectorClock::Unscaled ? unscaledDt : 0.0);
    const double next = time_ + dt * speed_;
    if (next < d) {
        time_ = next;
        EvaluateAt(time_, false);
        return;
    }
    switch (wrap_) {
        case DirectorWrap::Hold:
            time_ = d;
            EvaluateAt(d, true);
            break;
        case DirectorWrap::Loop:
            // fmod by 0 would give NaN, so a timeline without length stays at 0.
            if (d <= 0.0) {
                time_ = 0.0;
                EvaluateAt(0.0, false);
                break;
            }
            // What lies before the end fires first, then the loop starts over from 0.
            if (graph_ && evaluatedOnce_) {
                // FireSignals runs outside EvaluateAt here, so the flag is set by hand; a signal
                // that calls Stop then waits until the call returns.
                evaluating_ = true;
                graph_->FireSignals(lastEval_, d, false);
                evaluating_ = false;
                if (pendingStop_) {
                    pendingStop_ = false;
                    Stop();
                    return;
                }
            }
            // With d = 4, time 3.9 and a step of 0.3, next is 4.2: what is left up to 4 has fired
            // above, time_ becomes 0.2, and lastEval_ = 0 with includeFrom true makes the span
            // start at 0 itself, so a signal at 0 fires on the new lap too.
            time_ = std::fmod(next, d);
            lastEval_ = 0.0;
            EvaluateAt(time_, false, true);
            break;
        case DirectorWrap::None:
            time_ = d;
            // Evaluated before stopping so that what lies between the last step and the end still
            // fires. If a signal already stopped the director, the second Stop finds nothing to do
            // and raises nothing.
            EvaluateAt(d, true);
            Stop();
            break;
    }
}

void TimelineDirector::RunPass() {
    auto& list = Directors();
    std::erase_if(list, [](const Ref<TimelineDirector>& r) { return r == nullptr; });
    if (list.empty()) return;
    const double scaled = Time::Delta();
    const double unscaled = Time::UnscaledDelta();
    // Directors made during the pass start with the next one.
    const std::size_t count = list.size();
    // By index, since a director constructed during the pass appends to this vector and may
    // reallocate it, which would break iterators.
    for (std::size_t i = 0; i < count; ++i) {
        TimelineDirector* d = list[i].Get();
        if (d && !d->IsDestroyPending()) Guarded([&] { d->Tick(scaled, unscaled); });
    }
}

// ---- outputs and bindings ----

const std::vector<TimelineTrackInfo>& TimelineDirector::Outputs() const {
    static const std::vector<TimelineTrackInfo> none;
    return asset_ ? asset_->tracks : none;
}

const TimelineTrackInfo* TimelineDirector::FindOutput(std::string_view name) const {
    const int i = asset_ ? asset_->FindTrack(name) : -1;
    return i >= 0 ? &asset_->tracks[static_cast<std::size_t>(i)] : nullptr;
}

Ref<Object> TimelineDirector::ResolveDefaultBinding(int track) const {
    const std::string& path = asset_->tracks[static_cast<std::size_t>(track)].binding;
    return Ref<Object>(TimelineGraph::ResolveFrom(gameObject(), path));
}

Object* TimelineDirector::GetBinding(int track) const {
    if (!asset_ || track < 0 || track >= static_cast<int>(asset_->tracks.size())) return nullptr;
    const auto i = static_cast<std::size_t>(track);
    // bindingSet_ tells a track explicitly bound to nothing from one never bound: after
    // SetBinding(i, nullptr) this returns null rather than the default. A default is looked up
    // anew on each call.
    if (i < bindingSet_.size() && bindingSet_[i]) return bindings_[i].Get();
    return ResolveDefaultBinding(track).Get();
}

Object* TimelineDirector::GetBinding(std::string_view track) const {
    return asset_ ? GetBinding(asset_->FindTrack(track)) : nullptr;
}

void TimelineDirector::SetBinding(int track, Object* obj) {
    if (!asset_ || track < 0 || track >= static_cast<int>(asset_->tracks.size())) {
        Log::Warning("TimelineDirector: no track " + std::to_string(track) + " to bind");
        return;
    }
    const auto i = static_cast<std::size_t>(track);
    bindings_[i] = Ref<Object>(obj);
    bindingSet_[i] = 1;
    if (graph_) graph_->Rebind(track, bindings_[i]);
}

void TimelineDirector::SetBinding(std::string_view track, Object* obj) {
    const int i = asset_ ? asset_->FindTrack(track) : -1;
    if (i < 0) {
        Log::Warning("TimelineDirector: no track \"" + std::string(track) + "\" to bind");
        return;
    }
    SetBinding(i, obj);
}

// ---- hooks ----

void TimelineDirector::Awake() {
    // An asset given in code before Awake wins over the content name. The bindings follow the load
    // because SetAsset clears them.
    if (!timelineName_.empty() && !asset_) SetAsset(std::string_view(timelineName_));
    for (const TimelineBinding& b : contentBindings_) SetBinding(b.track, b.target.Get());
}

void TimelineDirector::OnEnable() {
    if (playOnEnable_ && asset_) Play();
}

// Time returns to 0, so re-enabling with playOnEnable starts from the beginning.
void TimelineDirector::OnDisable() { Stop(); }

void TimelineDirector::OnDestroy() { Stop(); }

}  // namespace eng
