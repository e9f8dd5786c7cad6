// Draws a character. States, attacks and set pieces speak in abstract animation ids; each character maps
// them to clips of its own sprite library. `CharacterDrawer` is the contract everyone calls (with neutral
// answers where a drawer has nothing to say); `CharacterDrawer_DEFAULT` is the sprite drawer nearly every
// character uses: it plays the clip on every sprite layer at once, mirrors the layers to the facing,
// keeps a drop shadow on the ground, holds still frames on hits, collects the clip events that time the
// gameplay ("HIT", "PICK", "MOVE" ...) and turns the frame anchors of the shown picture into world points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterComponent.h"
#include "game/characters/drawer/SpriteAnimatorFrameTracker.h"

namespace eng {
class GameObject;
class Material;
class Renderer;
class SpriteAnimator;
class ToolkitSprite;
struct SpriteClip;
}  // namespace eng

namespace zot {

// One authored mapping of an animation id to a clip of the character's library.
struct CharacterAnimation {
    enum Animation : std::int32_t {
        IDLE = 0,
        WALK = 1,
        ATTACK0 = 2,
        ATTACK0_MISS = 3,
        ATTACK0_HIT = 4,
        ATTACK1 = 5,
        ATTACK1_MISS = 6,
        ATTACK1_HIT = 7,
        ATTACK2 = 8,
        ATTACK2_MISS = 9,
        ATTACK2_HIT = 10,
        BLOCK = 11,
        JUMP = 12,
        HITTED = 13,
        WALKBACK = 14,
        GRAB = 15,
        RUN = 16,
        DEAD = 17,
        PICKED = 18,
        THROW = 19,
        STAND_UP = 20,
        CUSTOM = 21,
        STUNNED = 22,
        SUMMON = 23,
    };
    static constexpr int COUNT = 24;

    Animation animation = IDLE;
    std::string clipName;

    // The id whose member name is `name` (exact case); false for any other text.
    static bool Parse(std::string_view name, Animation& out);
    static const char* Name(Animation a);
};

class CharacterDrawer : public CharacterComponent {
public:
    using AnimationId = std::int32_t;

    // Template values.
    std::vector<CharacterAnimation> animations;
    bool ignoreOptimizations = false;  // set on a carried character; no drawing reads it

    // Fills the clip table from `animations` in list order (a later entry for the same id wins).
    void Initialize() override;

    // -1 when the first sprite on an active object of the drawer's tree is drawn mirrored (by its flip
    // or by a negative x scale, not both), else +1.
    virtual float side();
    virtual bool PlayAnimation(AnimationId animation, float fps, float startTime);
    virtual void StopAnimation() {}
    virtual void ResumeAnimation() {}
    virtual void PauseAnimation() {}
    virtual bool IsAnimationPlaying(AnimationId) { return false; }
    virtual bool HasEvent(std::string_view) { return false; }
    virtual void ClearEvents() {}
    virtual void PlayCutsceneAnimation(std::string_view) {}
    virtual bool IsCutsceneAnimationIsPlaying(std::string_view) { return false; }
    virtual bool IsCurrentAnimationNameContains(std::string_view) { return false; }
    virtual std::string GetCurrentSpriteName() { return {}; }
    virtual float GetCurrentAnimationPercentage(AnimationId) { return 0.0f; }
    virtual const eng::SpriteClip* GetCurrentClip() { return nullptr; }
    virtual const eng::SpriteClip* GetClipByName(std::string_view) { return nullptr; }
    virtual const eng::SpriteClip* GetClipByCharacterAnimationName(std::string_view) { return nullptr; }
    virtual eng::ToolkitSprite* GetMainSprite() { return nullptr; }
    // How far the drawn body reaches sideways from the character's position while it stands, walks or
    // runs, the farther of its two sides (a turn mirrors them), in world units; 0 when nothing is drawn.
    virtual float BodyReach() { return 0.0f; }
    virtual int SetAnimationFrame(AnimationId, float, bool) { return 0; }
    virtual int SetAnimationFrame(AnimationId animation, const std::string& animationClipName, float time,
                                  bool convertNegativeFramesToPositive);
    virtual float GetAnimatorTime() { return 0.0f; }
    // Hit-stop: the animation holds for a number of frames, or for a fixed wait.
    virtual void StillFrame(int) {}
    virtual void StillFrame(eng::Seconds) {}
    virtual bool IsInStillFrame() { return false; }
    virtual std::optional<SpriteAnimationFramePoint> GetHandPosition(int handID, eng::Vec3& worldPosition);
    virtual std::optional<SpriteAnimationFramePoint> GetPointOfCurrentFrame(std::string_view libID,
                                                                            eng::Vec3& worldPosition);
    virtual eng::Vec3 GetMidPoint();
    // Looks: fades, flashes and visibility come with the drawer effects.
    virtual void FadeOut() {}
    virtual void SetFade(float) {}
    virtual void FadeIn() {}
    virtual void WhiteFlash() {}
    virtual void StopWhiteFlash() {}
    virtual void Toggle(bool) {}
    virtual eng::ToolkitSprite* ToggleChangeMaterialByAnimator(bool) { return nullptr; }
    virtual void ToggleShadow(bool) {}

    // True when the character faces left; false without a character.
    bool _flipped() const;
    // Makes `clipName` the clip of `animation`, adding or replacing the entry.
    void SetAnimationClipName(AnimationId animation, const std::string& clipName, bool replace);
    std::string GetAnimationClipName(AnimationId animation, const std::string& defaultName) const;
    bool HasAnimationClip(AnimationId animation) const { return _animationsClips.count(animation) != 0; }

protected:
    std::unordered_map<AnimationId, std::string> _animationsClips;
};

class CharacterDrawer_DEFAULT : public CharacterDrawer {
public:
    // Template values.
    bool generateShadow = true;
    bool enableShadowSyncY = true;
    bool enableSyncDirection = true;
    static constexpr const char* midPointLibraryID = "midPoint";

    void Initialize() override;
    void Exec() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool PlayAnimation(AnimationId animation, float fps, float startTime) override;
    void StopAnimation() override;
    void ResumeAnimation() override;
    void PauseAnimation() override;
    bool IsAnimationPlaying(AnimationId animation) override;
    bool HasEvent(std::string_view eventName) override;
    void ClearEvents() override { _events.clear(); }
    void PlayCutsceneAnimation(std::string_view animationClipName) override;
    bool IsCutsceneAnimationIsPlaying(std::string_view animationClipName) override;
    bool IsCurrentAnimationNameContains(std::string_view animNameSubStr) override;
    std::string GetCurrentSpriteName() override;
    float GetCurrentAnimationPercentage(AnimationId animation) override;
    const eng::SpriteClip* GetCurrentClip() override;
    const eng::SpriteClip* GetClipByName(std::string_view animationClipName) override;
    const eng::SpriteClip* GetClipByCharacterAnimationName(std::string_view animationClipName) override;
    eng::ToolkitSprite* GetMainSprite() override;
    float BodyReach() override;
    using CharacterDrawer::SetAnimationFrame;
    int SetAnimationFrame(AnimationId animation, float time, bool convertNegativeFramesToPositive) override;
    float GetAnimatorTime() override;
    void StillFrame(int frames) override;
    void StillFrame(eng::Seconds wait) override;
    bool IsInStillFrame() override { return _inStillFrame; }
    std::optional<SpriteAnimationFramePoint> GetHandPosition(int handID, eng::Vec3& worldPosition) override;
    std::optional<SpriteAnimationFramePoint> GetPointOfCurrentFrame(std::string_view libID,
                                                                    eng::Vec3& worldPosition) override;
    eng::Vec3 GetMidPoint() override;
    void ToggleShadow(bool toggle) override;

    // ---- looks (material values of the renderers; the timed ones run on the game controller, stand
    // still while the game is paused and advance on the game clock) ----
    // 0 fully visible, 1 fully faded out; clamped, and written to every renderer that has "_FadeOut".
    void SetFade(float fadeValue) override;
    // To faded out in 0.5 s (in 0.25 s from), from wherever the fade stands; stops any running fade.
    void FadeOut() override;
    // To visible in 0.25 s, from wherever the fade stands; stops any running fade.
    void FadeIn() override;
    // White for 0.1 s of game time; overlapping flashes each end with their own reset.
    void WhiteFlash() override;
    // Not white now; a running flash still clears it again at its own end, never sets it back.
    void StopWhiteFlash() override;
    // Shows or hides every renderer; the character stays in play.
    void Toggle(bool toggle) override;
    // true lets frames from other sheets bring their own material; false keeps the character's material
    // with its effect values. Returns the main sprite.
    eng::ToolkitSprite* ToggleChangeMaterialByAnimator(bool toggle) override;
    // The body's power-up look `type` (0 health, 1 special charge, 2 speed or strength, -1 splash
    // hazard) with a one-second flash ramp.
    void PowerupFX(int type);
    // The power-up look for `duration` seconds; health and charge looks also ramp the flash.
    void TimedPowerupFX(int type, float duration);
    // Ends the timed power-up look at once (when one was ever started).
    void StopTimedPowerupFX();
    // Ramps the psychic-control look on or off over one second.
    void TogglePsychicFX(bool toggle);

    float fadeValue() const { return _fadeValue; }
    // The running fade routines and the last timed power-up routine (empty until started).
    eng::RoutineHandle fadeIn, fadeOut, _timedPowerupFX;

    // Mirrors every active layer to the facing (kept as it is in slow motion, below time scale 0.5).
    virtual void SyncDirection();

    void RefreshAnimators();
    void SetSpeed(float fps);
    void UpdateGeoms();
    // Takes the clip library, the main texture and the mask of a template object's sprite.
    void ChangeSkin(eng::GameObject* skinTemplate);
    // Keeps the shadows on the ground under a drawer that moved.
    void SyncShadowY();

    // The main animator's frame-event callback: notes the frame's event text once.
    void hAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frameNo);

    // Pixel anchor of a frame picture to a world offset (x mirrored when flipped).
    eng::Vec3 AnchorOffset(const SpriteAnimationFramePoint& p) const;

    const std::vector<eng::Ref<eng::Renderer>>& renderers() const { return _renderers; }
    const std::vector<eng::Ref<eng::SpriteAnimator>>& animators() const { return _animators; }
    const std::vector<eng::Ref<eng::SpriteAnimator>>& shadows() const { return _shadows; }
    const std::vector<std::string>& pendingEvents() const { return _events; }
    eng::SpriteAnimator* mainAnimator() const;

protected:
    void BindEventHandler();
    void UnbindEventHandler();
    void ImportAnchorsOf(eng::SpriteAnimator* animator);
    float GroundYBelow(const eng::Vec3& position) const;
    eng::Routine StillFrameRoutine(int frames);
    eng::Routine StillFrameRoutine(eng::Seconds wait);
    void PauseAnimators();
    void ResumeAnimators();
    // Writes a float to every renderer whose material has the property.
    void SetOnAll(std::string_view property, float value);
    // The body's own material: the first renderer's; none without one.
    eng::Material* BodyMaterial() const;
    // The character's point in the game camera's viewport (x, y, depth, 0); zero without a game camera.
    eng::Vec4 ViewportPosition();
    static eng::Routine FadeRoutine(eng::Ref<CharacterDrawer_DEFAULT> self, bool out);
    static eng::Routine WhiteFlashRoutine(eng::Ref<CharacterDrawer_DEFAULT> self);
    static eng::Routine PowerupRoutine(eng::Ref<CharacterDrawer_DEFAULT> self);
    static eng::Routine TimedPowerupRoutine(eng::Ref<CharacterDrawer_DEFAULT> self, int type, float duration);
    static eng::Routine PsychicRoutine(eng::Ref<CharacterDrawer_DEFAULT> self, bool toggle);

    std::vector<eng::Ref<eng::SpriteAnimator>> _animators;
    std::vector<eng::Ref<eng::Renderer>> _renderers;
    std::vector<eng::Ref<eng::SpriteAnimator>> _shadows;
    std::vector<std::string> _events;
    std::string _currentSpriteName;
    float _lastY = 0.0f, _groundY = 0.0f;
    eng::Vec3 _lastPosition;
    bool _inStillFrame = false;
    float _fadeValue = 0.0f;

private:
    eng::Ref<eng::SpriteAnimator> eventSource_;
    eng::EventToken eventToken_ = 0;
    bool drawerInitialized_ = false;
};

}  // namespace zot
