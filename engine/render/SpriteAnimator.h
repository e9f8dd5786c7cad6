// Frame animation of toolkit sprites. A library holds named clips (frames,
// rate, wrap mode, per-frame events); an animator plays one clip at a time on
// the ToolkitSprite of its object. Animators advance in the animator phase,
// after every LateUpdate; when one advance passes several frames, each passed
// frame that carries an event reports it, in order.
//
// content/sprites/NAME.anim.json:
//   {"name": "hero_anims", "defaultClip": "idle",
//    "clips": [{"name": "idle", "fps": 12, "wrap": "Loop", "loopStart": 0,
//               "frames": [{"collection": "hero", "sprite": "idle_0",
//                           "event": {"text": "step", "int": 1, "float":
//                           0.5}}]}]}
// wrap: Loop, Once, PingPong, LoopSection, Single.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace eng {

enum class ClipWrapMode { Loop, Once, PingPong, LoopSection, Single };

struct ClipFrame {
    CollectionPtr collection;
    int spriteId = 0;
    std::string spriteName;
    bool fires = false;  // carries an event
    std::string eventText;
    int eventInt = 0;
    float eventFloat = 0.0f;
};

struct SpriteClip {
    std::string name;
    float fps = 12.0f;
    ClipWrapMode wrapMode = ClipWrapMode::Loop;
    int loopStart = 0;  // LoopSection: frames before it play once, the rest loop
    std::vector<ClipFrame> frames;

    int frameCount() const { return int(frames.size()); }
};

class AnimationLibrary {
public:
    // From content/sprites/NAME.anim.json, cached; collections the frames name
    // are loaded with it.
    static std::shared_ptr<AnimationLibrary> Load(std::string_view name);
    static std::shared_ptr<AnimationLibrary> FromJson(std::string_view json, std::string name = {});
    static void ClearCache();

    explicit AnimationLibrary(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::deque<SpriteClip>& clips() const { return clips_; }
    const SpriteClip* GetClipByName(std::string_view name) const;
    int GetClipIdByName(std::string_view name) const;
    const SpriteClip* defaultClip() const;
    void SetDefaultClip(std::string_view name);
    SpriteClip& AddClip(SpriteClip clip);

private:
    std::string name_;
    std::deque<SpriteClip> clips_;  // a deque: animators keep pointers to clips while more are added
    int defaultClip_ = 0;
};

using LibraryPtr = std::shared_ptr<AnimationLibrary>;

class SpriteAnimator : public Component {
public:
    enum class Clock { Scaled, Unscaled, Custom };

    SpriteAnimator();
    ~SpriteAnimator() override;

    const LibraryPtr& library() const { return library_; }
    // Keeps playing the clip of the same name when the new library has one.
    void SetLibrary(LibraryPtr lib);
    const SpriteClip* GetClipByName(std::string_view name) const;
    const SpriteClip* defaultClip() const { return library_ ? library_->defaultClip() : nullptr; }

    // Already current, playing and startTime 0: goes on where it is and only
    // takes the new rate. Otherwise starts over at startTime seconds. fpsOverride
    // 0: the clip's own rate. Unknown name: logs.
    bool Play(std::string_view clip, float startTime = 0.0f, float fpsOverride = 0.0f);
    bool PlayAtFrame(std::string_view clip, int frame);
    // The current (or default) clip again from its start.
    void Play();
    // The current (or default) clip from its start, once, whatever its wrap mode.
    void PlayOnce();
    void Stop();
    void Pause();
    void Resume();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool IsPlaying(std::string_view clip) const;
    const SpriteClip* currentClip() const { return clip_; }
    float clipTime() const { return time_; }
    int currentFrame() const { return frame_; }
    // Fraction of the clip's frames played, wrapping each loop.
    float progress() const;
    // Shows frame i (wrapped into the clip) and raises its event, even when
    // stopped.
    void SetFrame(int i);
    float fps() const;
    // The playing rate; the frame shown stays.
    void SetFps(float fps);

    bool playAutomatically = false;
    Clock clock() const { return clock_; }
    void SetClock(Clock c) { clock_ = c; }
    // Seconds to advance by each frame; selects the Custom clock.
    void SetClockFunction(std::function<float()> delta);

    // (animator, clip, frame index): a shown frame carries an event.
    Event<SpriteAnimator*, const SpriteClip*, int> onFrameEvent;
    // (animator, clip): a Once clip reached its end.
    Event<SpriteAnimator*, const SpriteClip*> onCompleted;

    // Advances by dt seconds now (the animator pass calls it with the clock's
    // delta).
    void Advance(float dt);
    float ClockDelta() const;

    void Start() override;
    static const std::vector<SpriteAnimator*>& All();

private:
    ClipWrapMode Wrap() const;
    // The frame shown at tick t (integer frame steps since the clip started).
    int FrameAtTick(long long tick) const;
    void Show(int frame);
    void FireEvent(int frame);
    void Begin(const SpriteClip* clip, float startTime, float fpsOverride);
    // One warning per missing clip name: callers that ask every frame do not flood the log.
    void WarnMissingClip(std::string_view name);

    LibraryPtr library_;
    std::unordered_set<std::string> missingClips_;
    const SpriteClip* clip_ = nullptr;
    float time_ = 0.0f;  // seconds since the clip started, at the current rate
    float fpsOverride_ = 0.0f;
    long long tick_ = 0;  // last tick shown
    int frame_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool once_ = false;         // PlayOnce: this play ends at the last frame
    std::uint64_t serial_ = 0;  // advanced by every new play: event handlers may start one
    Clock clock_ = Clock::Scaled;
    std::function<float()> customDelta_;
    static const bool registered_;  // class registration with the content fields above
};

// Named states on any object: each either a sprite clip played on the object's
// animator or a keyframed transform/colour animation; events call registered
// methods by name.
class StateAnimator : public Component {
public:
    struct Key {
        float time = 0.0f;
        Vec3 position, scale{1, 1, 1};
        float rotationZ = 0.0f;
        Color color = Color::white();
    };
    struct StateEvent {
        float time = 0.0f;
        std::string method;
    };
    struct State {
        std::string name;
        std::string spriteClip;  // non-empty: play this clip on the object's SpriteAnimator
        std::vector<Key> keys;   // otherwise: keyframed local pose and colour
        bool animatePosition = false, animateScale = false, animateRotation = false, animateColor = false;
        float length = 1.0f;
        bool loop = false;
        std::vector<StateEvent> events;
    };

    void AddState(State s) { states_.push_back(std::move(s)); }
    const State* FindState(std::string_view name) const;
    // From the start, on the one layer we have. Unknown name: logs.
    bool Play(std::string_view state);
    const std::string& currentState() const { return current_; }
    float normalizedTime() const;
    float speed = 1.0f;
    void Update() override;

private:
    void Apply(const State& s, float t);
    std::vector<State> states_;
    std::string current_;
    float time_ = 0.0f;
};

}  // namespace eng
