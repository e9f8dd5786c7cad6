// One racer of the obstacle-course race: walks its lane's stretches one after the other, runs the
// current one each frame, paces a computer racer (faster behind the leading human, slower ahead of him),
// is out once it falls behind the left edge of the view, and takes its place's score at the finish.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/minigames/base/MGPlayer.h"

namespace eng {
class Camera;
class SpriteAnimator;
struct SpriteClip;
}  // namespace eng

namespace zot {

class MGTraining_Sequence;
class MGTraining_TrainingModule;

class MGTraining_Player : public MGPlayer {
public:
    enum class MGTraining_PlayerState : int { IDLE = 0, RUNNING = 1, FINISHED = 2 };

    int iCurrentModule = 0;
    std::vector<eng::Ref<MGTraining_TrainingModule>> TrainingModuleList;
    MGTraining_PlayerState playerState = MGTraining_PlayerState::RUNNING;
    bool wait = false;  // finished: only waits for the others
    eng::Ref<MGTraining_Sequence> mySequence;
    bool isHeavy = false;  // smashes walls and obstacles instead of jumping them
    bool isCpu = false;
    float ai_zaghitudine = 0.0f;             // the computer's inputs per second
    float ai_zaghitudine_multiplier = 1.0f;  // catch-up factor, 0.333 to 1.666
    eng::Ref<eng::SpriteAnimator> spriteAnimator;
    eng::Ref<eng::SpriteAnimator> storyOverrideAnimator;  // the body in a story level (optional)
    eng::Ref<eng::SpriteAnimator> gunMuzzleAnimator;
    eng::Ref<eng::SpriteAnimator> myShadowAnimator;
    int achievementWrongTargetsHit = 0;  // ladies shot over the whole race
    float achievementTimeBeforeSecond = 0.0f;
    bool achievementCountBeforeSecond = false;
    eng::Ref<eng::Camera> gameCamera;  // the view a racer must not fall behind
    bool easyMode = false;             // the running stretch takes either button at any time
    bool earlyLoss = false;            // fell behind the view

    static constexpr float LEAD_SECONDS = 5.0f;  // first and alone this long: the achievement

    MGTraining_TrainingModule* CurrentModule() const;
    bool IsCpu() const { return isCpu; }
    float AI_Frequency() const { return 1.0f / (ai_zaghitudine * ai_zaghitudine_multiplier); }
    bool AI_IsCorrect() const { return true; }  // the computer never presses a wrong button

    void InitPlayer(MGTraining_Sequence* sequence);
    void OnMinigameStart();
    void EndModule();
    void PlayAnimation(std::string_view name);
    void PlayAnimation(std::string_view name, float frameRate);
    eng::SpriteAnimator* CreateShadowFromSprite(eng::SpriteAnimator* animator);
    // The catch-up factor against the leading human's x; 1 when either x gives no ratio.
    static float CatchUpMultiplier(float leaderX, float ownX);

    // The module in play listens to the body's frame events and clip ends; setting a handler replaces the
    // one set before, so a module that never reached the end of its clip leaves nothing behind.
    using FrameEventHandler = std::function<void(eng::SpriteAnimator*, const eng::SpriteClip*, int)>;
    using ClipCompletedHandler = std::function<void(eng::SpriteAnimator*, const eng::SpriteClip*)>;
    void SetFrameEventHandler(FrameEventHandler handler);
    void ClearFrameEventHandler();
    void SetClipCompletedHandler(ClipCompletedHandler handler);
    void ClearClipCompletedHandler();

    using MGPlayer::Lose;
    using MGPlayer::Win;
    void Win() override;
    void Lose() override;

    void Update() override;
    void OnDestroy() override;

private:
    std::uint64_t _frameEventToken = 0;
    std::uint64_t _completedToken = 0;
};

}  // namespace zot
