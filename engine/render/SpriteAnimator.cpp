// Clip libraries, the sprite animator and the small state animator; the
// animator phase that advances them (and steps particle systems) after
// LateUpdate.
#include "engine/render/SpriteAnimator.h"
#include "engine/platform/Json.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Effects.h"
#include "engine/render/RenderFields.h"

namespace eng {

// Plays frame-by-frame clips on sprites and keyed or clip-based states on objects, driven by a
// single hook in the Animators phase. Libraries are parsed from JSON into clips whose frames
// already hold a collection and a frame id, so playback does no name lookup. Each SpriteAnimator
// enters itself in a shared list; the hook walks that list, hands each active one its clock delta,
// and Advance turns the accumulated time into whole ticks, each tick into a frame, then a picture
// and perhaps an event. Event handlers run in the middle of that walk and may start or stop
// playback, which is why a play serial is kept. StateAnimator runs from its own Update and either
// hands a state to the SpriteAnimator beside it or blends transform and colour keys itself.
void InstallAnimatorPass();

namespace {

using json = nlohmann::json;

// Holds raw, non-owning pointers: the constructor adds an animator and the destructor removes it,
// so an entry does not outlive its object.
std::vector<SpriteAnimator*>& Animators() {
    static std::vector<SpriteAnimator*> list;
    return list;
}

// The transparent comparator lets Load search by string_view without building a string first.
std::map<std::string, LibraryPtr, std::less<>>& Libraries() {
    static std::map<std::string, LibraryPtr, std::less<>> m;
    return m;
}

// An absent key and a value of another type both give an empty string, so callers test only for
// empty.
std::string Str(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Ticks past this in one advance are skipped to the end: a stalled clock must
// not replay hours of events.
constexpr long long kMaxTicksPerAdvance = 4096;

const auto regState = Register<StateAnimator, Component>("StateAnimator").Field("speed", &StateAnimator::speed);

}  // namespace

// Every SpriteAnimator constructor calls this; the static flag keeps it to one hook, since a
// second would advance each animator twice a frame.
void InstallAnimatorPass() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddHook(Phase::Animators, [] {
        // A snapshot of handles: callbacks may create or destroy animators while we
        // walk.
        std::vector<Ref<SpriteAnimator>> snapshot(Animators().begin(), Animators().end());
        for (auto& ref : snapshot) {
            // The handle is resolved only when its turn comes, because an earlier animator's
            // callback may have destroyed, disabled or marked this one since the snapshot was
            // taken.
            SpriteAnimator* a = ref.Get();
            if (!a || !a->isActiveAndEnabled() || a->IsDestroyPending()) continue;
            Guarded([&] { a->Advance(a->ClockDelta()); });
        }
        // Taken after the animators have run, so it reflects the list of systems as their
        // callbacks left it.
        std::vector<Ref<ParticleSystem>> systems(ParticleSystem::AllSystems().begin(),
                                                 ParticleSystem::AllSystems().end());
        float dt = Time::Delta();
        for (auto& ref : systems) {
            ParticleSystem* p = ref.Get();
            if (!p || !p->gameObject()->activeInHierarchy()) continue;
            Guarded([&] { p->Simulate(dt); });
        }
    });
}

// ---- libraries ----

LibraryPtr AnimationLibrary::Load(std::string_view name) {
    auto& libs = Libraries();
    // Libraries are files in the sprite folder: when the folder moves (a new content root) they are read
    // again. (The collection cache empties this one when it starts over itself, since libraries point
    // at its collections.)
    static std::string from;
    if (const std::string dir = SpriteCollection::folder(); dir != from) {
        from = dir;
        libs.clear();
    }
    if (auto it = libs.find(name); it != libs.end()) return it->second;
    std::string path = SpriteCollection::folder() + "/" + std::string(name) + ".anim.json";
    // A failed read or parse is not cached, so the next Load of the same name tries the file again
    // and logs again.
    const FileRead<std::string> text = ReadTextFile(path);
    if (!text) {
        Log::Warning("Animation library not found: " + std::string(name));
        return nullptr;
    }
    LibraryPtr lib = FromJson(*text, std::string(name));
    if (lib) libs.emplace(std::string(name), lib);
    return lib;
}

void AnimationLibrary::ClearCache() { Libraries().clear(); }

LibraryPtr AnimationLibrary::FromJson(std::string_view text, std::string name) {
    json j = JsonParseOrDiscarded(text);
    if (!j.is_object()) {
        Log::Error("Animation library \"" + name + "\" is not valid JSON");
        return nullptr;
    }
    // The caller's name wins; the one inside the JSON is used only when none was passed.
    if (name.empty()) name = Str(j, "name");
    auto lib = std::make_shared<AnimationLibrary>(name);
    auto clips = j.find("clips");
    if (clips != j.end() && clips->is_array()) {
        for (const json& c : *clips) {
            // Malformed entries are skipped rather than failing the library, so clip ids count
            // accepted clips, not positions in the JSON array.
            if (!c.is_object()) continue;
            SpriteClip clip;
            clip.name = Str(c, "name");
            // A rate of 0 is accepted and holds the clip on its starting frame, because Advance
            // returns early unless an override supplies a positive rate. Out-of-range values are
            // clamped: 5000 becomes 1000 and -5 becomes 0.
            if (auto fps = c.find("fps"); fps != c.end() && fps->is_number())
                clip.fps = float(std::clamp(fps->get<double>(), 0.0, 1000.0));  // no picture changes faster
            std::string wrap = Str(c, "wrap");
            if (wrap == "Once") clip.wrapMode = ClipWrapMode::Once;
            else if (wrap == "PingPong") clip.wrapMode = ClipWrapMode::PingPong;
            else if (wrap == "LoopSection") clip.wrapMode = ClipWrapMode::LoopSection;
            else if (wrap == "Single") clip.wrapMode = ClipWrapMode::Single;
            else if (!wrap.empty() && wrap != "Loop")
                Log::Warning("Clip \"" + clip.name + "\": unknown wrap mode \"" + wrap + "\", looping");
            if (auto ls = c.find("loopStart"); ls != c.end() && ls->is_number_integer())
                clip.loopStart = ls->get<int>();
            if (auto frames = c.find("frames"); frames != c.end() && frames->is_array()) {
                for (const json& fr : *frames) {
                    if (!fr.is_object()) continue;
                    ClipFrame cf;
                    std::string coll = Str(fr, "collection");
                    cf.spriteName = Str(fr, "sprite");
                    // A frame without a collection stays in the clip: it takes up its tick and can
                    // fire an event, while Show leaves the previous picture up.
                    cf.collection = coll.empty() ? nullptr : SpriteCollection::Load(coll);
                    if (cf.collection) {
                        cf.spriteId = cf.collection->FindId(cf.spriteName);
                        // Frame 0 stands in for an unknown sprite, so the clip keeps its length
                        // and timing.
                        if (cf.spriteId < 0) {
                            Log::Warning("Clip \"" + clip.name + "\": no sprite \"" + cf.spriteName + "\" in " + coll);
                            cf.spriteId = 0;
                        }
                    }
                    // The presence of the object is what makes the frame fire; an empty one still
                    // raises the event, with the fields at their defaults.
                    if (auto ev = fr.find("event"); ev != fr.end() && ev->is_object()) {
                        cf.fires = true;
                        cf.eventText = Str(*ev, "text");
                        if (auto i = ev->find("int"); i != ev->end() && i->is_number_integer())
                            cf.eventInt = i->get<int>();
                        if (auto fl = ev->find("float"); fl != ev->end() && fl->is_number())
                            cf.eventFloat = fl->get<float>();
                    }
                    clip.frames.push_back(std::move(cf));
                }
            }
            lib->AddClip(std::move(clip));
        }
    }
    // Resolved after the loop because SetDefaultClip looks the name up among the clips already
    // added.
    std::string def = Str(j, "defaultClip");
    if (!def.empty()) lib->SetDefaultClip(def);
    return lib;
}

// With duplicate names the first clip wins, here and in GetClipIdByName.
const SpriteClip* AnimationLibrary::GetClipByName(std::string_view name) const {
    for (const SpriteClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

int AnimationLibrary::GetClipIdByName(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return int(i);
    return -1;
}

const SpriteClip* AnimationLibrary::defaultClip() const {
    return defaultClip_ >= 0 && defaultClip_ < int(clips_.size()) ? &clips_[std::size_t(defaultClip_)] : nullptr;
}

void AnimationLibrary::SetDefaultClip(std::string_view name) {
    int id = GetClipIdByName(name);
    // An unknown name leaves the earlier default in place.
    if (id < 0) {
        Log::Warning("Animation library \"" + name_ + "\": no clip \"" + std::string(name) + "\" for the default");
        return;
    }
    defaultClip_ = id;
}

SpriteClip& AnimationLibrary::AddClip(SpriteClip clip) {
    // Clips are referred to by address from animators: a library is filled before
    // it is used.
    clips_.push_back(std::move(clip));
    return clips_.back();
}

// ---- sprite animator ----

// In class scope: the library field is private.
const bool SpriteAnimator::registered_ = [] {
    // Play is overloaded; the cast picks the version without arguments.
    Register<SpriteAnimator, Component>("SpriteAnimator")
        .Method("Play", static_cast<void (SpriteAnimator::*)()>(&SpriteAnimator::Play))
        .Method("Stop", &SpriteAnimator::Stop)
        .Method("Pause", &SpriteAnimator::Pause)
        .Method("Resume", &SpriteAnimator::Resume)
        .Method("SetFrame", &SpriteAnimator::SetFrame)
        .Field("library", &SpriteAnimator::library_)
        .Field("playAutomatically", &SpriteAnimator::playAutomatically);
    return true;
}();

SpriteAnimator::SpriteAnimator() {
    InstallAnimatorPass();
    Animators().push_back(this);
}

SpriteAnimator::~SpriteAnimator() { std::erase(Animators(), this); }

const std::vector<SpriteAnimator*>& SpriteAnimator::All() { return Animators(); }

void SpriteAnimator::Start() {
    // A clip started by other code before Start is left running instead of being restarted.
    if (playAutomatically && !playing_) Play();
}

void SpriteAnimator::SetLibrary(LibraryPtr lib) {
    // The name is copied before library_ is replaced: clip_ points into the old library, which may
    // be freed by that assignment.
    std::string name = clip_ ? clip_->name : std::string();
    library_ = std::move(lib);
    const SpriteClip* same = (library_ && !name.empty()) ? library_->GetClipByName(name) : nullptr;
    if (!same) {
        clip_ = nullptr;
        playing_ = false;
        return;
    }
    // The same clip in the new skin: carry on at the same moment, showing the new
    // pictures.
    clip_ = same;
    // Only the displayed frame is corrected when the new clip is shorter; time_ and tick_ are
    // kept, and no frame event fires for the swap.
    if (frame_ >= clip_->frameCount()) frame_ = 0;
    Show(frame_);
}

const SpriteClip* SpriteAnimator::GetClipByName(std::string_view name) const {
    return library_ ? library_->GetClipByName(name) : nullptr;
}

// A positive override beats the clip's own rate; 0 means no override.
float SpriteAnimator::fps() const {
    if (fpsOverride_ > 0.0f) return fpsOverride_;
    return clip_ ? clip_->fps : 0.0f;
}

// PlayOnce works through once_, which overrides the clip's mode without changing the clip, since
// other animators may share it.
ClipWrapMode SpriteAnimator::Wrap() const {
    if (!clip_) return ClipWrapMode::Once;
    if (once_) return ClipWrapMode::Once;
    return clip_->wrapMode;
}

// Maps an ever-growing tick count to a frame index. Negative ticks count as 0, and a missing or
// empty clip gives 0, which Show then rejects by its own range check.
int SpriteAnimator::FrameAtTick(long long t) const {
    const long long n = clip_ ? clip_->frameCount() : 0;
    if (n <= 0) return 0;
    if (t < 0) t = 0;
    switch (Wrap()) {
        case ClipWrapMode::Loop: return int(t % n);
        case ClipWrapMode::Once: return int(t < n ? t : n - 1);
        case ClipWrapMode::Single: return 0;
        case ClipWrapMode::PingPong: {
            if (n == 1) return 0;
            // The end frames are not doubled at the turns. With 4 frames the period is 6 and ticks
            // 0 to 5 show 0, 1, 2, 3, 2, 1. A single frame would make the period 0, hence the
            // early return above.
            long long p = 2 * n - 2, i = t % p;
            return int(i < n ? i : p - i);
        }
        case ClipWrapMode::LoopSection: {
            // Clamping the start to n - 1 keeps the section at least one frame long, so the modulo
            // below cannot divide by zero. With 8 frames and a start of 2, the first pass plays 0
            // to 7, tick 8 returns to frame 2 and tick 9 shows 3.
            long long s = clip_->loopStart < 0 ? 0 : (clip_->loopStart >= n ? n - 1 : clip_->loopStart);
            if (t < n) return int(t);
            return int(s + (t - s) % (n - s));
        }
    }
    return 0;
}

void SpriteAnimator::Show(int frame) {
    // Stored before the checks, so frame_ moves on even when there is no picture to show.
    frame_ = frame;
    if (!clip_ || frame < 0 || frame >= clip_->frameCount()) return;
    const ClipFrame& f = clip_->frames[std::size_t(frame)];
    if (!f.collection) return;
    if (ToolkitSprite* s = GetComponent<ToolkitSprite>()) {
        if (s->collection() == f.collection) s->SetSprite(f.spriteId);
        else s->SetSprite(f.collection, f.spriteId);
    }
}

void SpriteAnimator::FireEvent(int frame) {
    if (!clip_ || frame < 0 || frame >= clip_->frameCount()) return;
    if (clip_->frames[std::size_t(frame)].fires) onFrameEvent.Raise(this, clip_, frame);
}

// Common entry for each fresh play; clip must not be null. once_ has to be set beforehand, because
// Wrap() reads it here.
void SpriteAnimator::Begin(const SpriteClip* clip, float startTime, float fpsOverride) {
    // Tells an Advance that is still delivering events further up the stack that its clip has been
    // replaced.
    ++serial_;
    clip_ = clip;
    fpsOverride_ = fpsOverride > 0.0f ? fpsOverride : 0.0f;
    time_ = startTime > 0.0f ? startTime : 0.0f;
    playing_ = true;
    paused_ = false;
    const int n = clip_->frameCount();
    float f = fps();
    // Time is a float and can land just under a frame boundary: 2.99999 frames would floor to 2,
    // and the small bias makes it 3. Advance uses the same bias, so both agree on the current
    // tick.
    tick_ = f > 0.0f ? (long long)std::floor(double(time_) * f + 1e-4) : 0;
    if (Wrap() == ClipWrapMode::Single) tick_ = 0;
    // A start time past the end shows the last frame; the next Advance with a positive rate and
    // delta then finds the clip complete and raises onCompleted.
    if ((Wrap() == ClipWrapMode::Once) && n > 0 && tick_ >= n) tick_ = n - 1;
    Show(FrameAtTick(tick_));
    // The starting frame fires here because Advance begins with the tick after it.
    FireEvent(frame_);
}

void SpriteAnimator::WarnMissingClip(std::string_view name) {
    // emplace reports whether the name was new, so a name requested every frame is logged once per
    // animator.
    if (missingClips_.emplace(name).second) Log::Warning("SpriteAnimator: no clip \"" + std::string(name) + "\"", this);
}

bool SpriteAnimator::Play(std::string_view name, float startTime, float fpsOverride) {
    const SpriteClip* c = GetClipByName(name);
    if (!c) {
        WarnMissingClip(name);
        return false;
    }
    // Asking again for the clip that is already playing does not restart it, so callers may repeat
    // the request each frame. A paused clip counts as playing and stays paused.
    if (c == clip_ && playing_ && startTime == 0.0f) {
        SetFps(fpsOverride > 0.0f ? fpsOverride : c->fps);
        // SetFps has just rescaled time_ and stored the clip's rate as an override; clearing it
        // returns to the clip's rate with the position intact. From 20 fps at 0.5 s to 10 fps,
        // time becomes 1.0 s, still frame position 10.
        if (fpsOverride <= 0.0f) fpsOverride_ = 0.0f;
        return true;
    }
    once_ = false;
    Begin(c, startTime, fpsOverride);
    return true;
}

bool SpriteAnimator::PlayAtFrame(std::string_view name, int frame) {
    const SpriteClip* c = GetClipByName(name);
    if (!c) {
        WarnMissingClip(name);
        return false;
    }
    once_ = false;
    int n = c->frameCount();
    // Wraps both ways: in an 8-frame clip, 9 becomes 1 and -1 becomes 7. The second modulo is
    // needed because % keeps the sign of a negative operand.
    if (n > 0) frame = ((frame % n) + n) % n;
    float f = fpsOverride_ > 0.0f ? fpsOverride_ : c->fps;
    Begin(c, f > 0.0f ? frame / f : 0.0f, fpsOverride_);
    return true;
}

void SpriteAnimator::Play() {
    const SpriteClip* c = clip_ ? clip_ : defaultClip();
    if (!c) {
        Log::Warning("SpriteAnimator: nothing to play", this);
        return;
    }
    once_ = false;
    Begin(c, 0.0f, fpsOverride_);
}

void SpriteAnimator::PlayOnce() {
    const SpriteClip* c = clip_ ? clip_ : defaultClip();
    if (!c) {
        Log::Warning("SpriteAnimator: nothing to play", this);
        return;
    }
    once_ = true;
    Begin(c, 0.0f, fpsOverride_);
}

// Leaves the clip, time and picture as they are. Called from an event handler, it also ends the
// running Advance, which checks playing_ after each tick.
void SpriteAnimator::Stop() {
    playing_ = false;
    paused_ = false;
}
void SpriteAnimator::Pause() {
    if (playing_) paused_ = true;
}
void SpriteAnimator::Resume() { paused_ = false; }

bool SpriteAnimator::IsPlaying(std::string_view name) const { return playing_ && clip_ && clip_->name == name; }

float SpriteAnimator::progress() const {
    if (!clip_ || clip_->frameCount() == 0) return 0.0f;
    const float n = float(clip_->frameCount());
    const float f = time_ * fps();
    switch (Wrap()) {
        case ClipWrapMode::Once: return Mathf::Clamp01(f / n);
        case ClipWrapMode::Single: return 0.0f;
        case ClipWrapMode::LoopSection: {
            float s = float(std::max(0, std::min(clip_->loopStart, clip_->frameCount() - 1)));
            // The first pass runs from 0 to 1, later ones from the section's start. With 8 frames,
            // a start of 2 and position 9, the result is (2 + 7 mod 6) / 8 = 0.375.
            if (f < n) return f / n;
            return (s + std::fmod(f - s, n - s)) / n;
        }
        default: return std::fmod(f, n) / n;
    }
}

// Moves time, tick and picture together so playback continues from this frame. The index wraps,
// the frame's event fires, and neither the playing nor the paused flag changes.
void SpriteAnimator::SetFrame(int i) {
    if (!clip_ || clip_->frameCount() == 0) return;
    const int n = clip_->frameCount();
    i = ((i % n) + n) % n;
    float f = fps();
    time_ = f > 0.0f ? i / f : 0.0f;
    tick_ = i;
    Show(i);
    FireEvent(i);
}

void SpriteAnimator::SetFps(float newFps) {
    float old = fps();
    if (newFps <= 0.0f) return;
    // Keep the position in frames: the same picture stays up at the new rate.
    if (old > 0.0f) time_ = time_ * old / newFps;
    fpsOverride_ = newFps;
}

void SpriteAnimator::SetClockFunction(std::function<float()> delta) {
    customDelta_ = std::move(delta);
    // Passing an empty function returns the animator to scaled game time.
    clock_ = customDelta_ ? Clock::Custom : Clock::Scaled;
}

float SpriteAnimator::ClockDelta() const {
    switch (clock_) {
        case Clock::Unscaled: return Time::UnscaledDelta();
        case Clock::Custom: return customDelta_ ? customDelta_() : 0.0f;
        default: return Time::Delta();
    }
}

void SpriteAnimator::Advance(float dt) {
    // The comparison is negated so that a NaN delta is rejected along with zero and negative ones.
    if (!playing_ || paused_ || !clip_ || clip_->frameCount() == 0 || !(dt > 0.0f)) return;
    const float f = fps();
    if (f <= 0.0f || Wrap() == ClipWrapMode::Single) return;
    const SpriteClip* clip = clip_;
    const long long n = clip->frameCount();
    time_ += dt;
    long long target = (long long)std::floor(double(time_) * f + 1e-4);
    if (target <= tick_) return;
    const bool once = Wrap() == ClipWrapMode::Once;
    // Completion comes one tick after the last frame appears, so that frame gets its full
    // duration. Four frames at 10 fps show frame 3 at 0.3 s and complete at 0.4 s.
    const bool completes = once && target >= n;
    long long last = once ? std::min(target, n - 1) : target;
    long long first = tick_ + 1;
    // The newest ticks are the ones kept: going from tick 0 to 10000, playback resumes at 5904 and
    // still ends on the right frame.
    if (last - first > kMaxTicksPerAdvance) first = last - kMaxTicksPerAdvance;
    tick_ = target;
    if (completes) {
        // Not playing any more while the last events run: a handler may start the
        // next clip.
        playing_ = false;
        time_ = float(n) / f;
    }
    const std::uint64_t serial = serial_;
    // Every tick passed is shown and fired in order, so a long frame does not swallow events. If
    // the last frame was already up when a once clip completes, the range is empty and only
    // onCompleted follows.
    for (long long t = first; t <= last; ++t) {
        Show(FrameAtTick(t));
        FireEvent(frame_);
        // A handler started another play (or stopped this one): the rest of this
        // advance is void.
        if (serial_ != serial || (!completes && !playing_)) return;
    }
    if (completes) onCompleted.Raise(this, clip);
}

// ---- state animator ----

const StateAnimator::State* StateAnimator::FindState(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool StateAnimator::Play(std::string_view name) {
    const State* s = FindState(name);
    if (!s) {
        Log::Warning("StateAnimator: no state \"" + std::string(name) + "\"", this);
        return false;
    }
    current_ = s->name;
    time_ = 0.0f;
    if (!s->spriteClip.empty()) {
        // A start time of 0 means a clip that is already playing carries on rather than
        // restarting.
        if (SpriteAnimator* a = GetComponent<SpriteAnimator>()) a->Play(s->spriteClip, 0.0f);
    } else {
        Apply(*s, 0.0f);
    }
    return true;
}

float StateAnimator::normalizedTime() const {
    const State* s = FindState(current_);
    if (!s) return 0.0f;
    if (!s->spriteClip.empty()) {
        SpriteAnimator* a = GetComponent<SpriteAnimator>();
        if (!a || !a->currentClip()) return 0.0f;
        float n = float(a->currentClip()->frameCount()), f = a->fps();
        // Not wrapped, so a looping clip passes 1: 12 frames at 24 fps give 0.5 at 0.25 s and 2 at
        // 1 s.
        return n > 0 && f > 0 ? a->clipTime() * f / n : 0.0f;
    }
    return s->length > 0 ? time_ / s->length : 1.0f;
}

// Expects keys in ascending time. Before the first key its values are used, after the last key the
// last ones.
void StateAnimator::Apply(const State& s, float t) {
    if (s.keys.empty()) return;
    const Key* a = &s.keys.front();
    const Key* b = a;
    // The last segment whose start is not after t wins. With keys at 0, 1 and 3 and t = 2, that is
    // 1 to 3, blended at 0.5.
    for (std::size_t i = 0; i + 1 < s.keys.size(); ++i)
        if (t >= s.keys[i].time) {
            a = &s.keys[i];
            b = &s.keys[i + 1];
        }
    if (t >= s.keys.back().time) a = b = &s.keys.back();
    // Keys that share a time would divide by zero; the factor 1 takes the later key's values.
    float k = b->time > a->time ? Mathf::Clamp01((t - a->time) / (b->time - a->time)) : 1.0f;
    Transform* tr = transform();
    if (s.animatePosition) tr->SetLocalPosition(Vec3::Lerp(a->position, b->position, k));
    if (s.animateScale) tr->SetLocalScale(Vec3::Lerp(a->scale, b->scale, k));
    // Angles blend as plain numbers, not by the shortest way: 350 to 10 turns back through 180.
    if (s.animateRotation) tr->SetLocalEulerAngles({0, 0, a->rotationZ + (b->rotationZ - a->rotationZ) * k});
    if (s.animateColor)
        if (auto* r = GetComponent<SpriteRendererBase>()) r->SetColor(Color::Lerp(a->color, b->color, k));
}

void StateAnimator::Update() {
    const State* s = FindState(current_);
    if (!s) return;
    float before = time_;
    time_ += Time::Delta() * speed;
    float len = s->length > 0 ? s->length : 1.0f;
    for (const StateEvent& e : s->events)
        if (e.time > before && e.time <= time_)
            for (const auto& c : gameObject()->components())
                if (c.get() != this && Registry::HasMethod(*c, e.method)) Registry::Call(*c, e.method);
    // The remainder is carried into the next round: with a length of 2, a time of 2.3 becomes 0.3.
    if (s->loop && time_ >= len) time_ = std::fmod(time_, len);
    // Without looping time_ keeps growing, so it is capped here and the state holds its pose at
    // its end.
    if (s->spriteClip.empty()) Apply(*s, std::min(time_, len));
}

}  // namespace eng
