// One of the four wall-ball players: a small state machine through a rally (serve, wait, run to catch,
// hold and charge, throw, and a pause after each point), driven by a person's input or by the computer's
// decisions, which reuse the same states, walking, clips and throws. The throw itself goes off on the
// "shot" event of the throw clip. Its sources: the player's states, input, walking and clips here; the
// serve, catches and throws in MGPelota_PlayerThrow.cpp; the flight prediction in
// MGPelota_PlayerPrediction.cpp; the computer's decisions in MGPelota_PlayerCPU.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/base/MGPlayer.h"

namespace eng {
class Collider;
class GameObject;
class LineRenderer;
class SpriteAnimator;
class TextMesh;
class ToolkitSprite;
class Transform;
struct SpriteClip;
}  // namespace eng

namespace zot {

class MGButtonHint;
class MGPelota;
class MGPelotaTeam;
class MGPelota_Ball;
class MGPelota_BouncePos;
class MGPelota_PlayerAnimations;
class MGPelota_PlayerSelector;

class MGPelota_Player : public MGPlayer {
public:
    enum class PelotaPlayerState : int {
        SERVE = 0,
        W_FOR_SERVE = 1,
        R_TO_CATCH = 2,
        CATCH = 3,
        W_FOR_THROW = 4,
        R_TO_THROW = 5,
        THROW = 6,
        W_FOR_CATCH = 7,
        PTS_MADE = 8
    };
    enum class ThrowType : int { CHARGED = 0, QUICK_CURVED = 1, QUICK_LINEAR = 2, WALL_JUMP = 3 };

    PelotaPlayerState state = PelotaPlayerState::W_FOR_SERVE;  // the scene presets the first server's
    MGPelotaTeam* myTeam = nullptr;                            // owned by the game, set on entry
    MGPelotaTeam* opponentTeam = nullptr;
    ThrowType throwType = ThrowType::CHARGED;
    eng::Ref<MGPelota_Ball> myBall;  // while this player holds it; the scene presets the first server's
    eng::Ref<MGPelota_PlayerSelector> selector;
    float timeToServe = 5.0f;
    float serveTimer = 9.0f;
    eng::Ref<eng::TextMesh> serveTimerText;
    eng::Ref<eng::SpriteAnimator> characterSpriteAnimator, shadowSpriteAnimator, reflectionSpriteAnimator,
        shirtSpriteAnimator, helmetBeltSpriteAnimator;  // from the animation set; any may be missing
    float startChargePower = 1.0f;
    float AI_randPower = 1.0f;
    eng::Vec2 AI_randDir;
    eng::Ref<MGPelota_PlayerAnimations> myPlayerAnimations;
    eng::Ref<eng::ToolkitSprite> crossSight;           // shown only while holding: the predicted first impact
    eng::Ref<eng::ToolkitSprite> invisibleCrossSight;  // the aim point the stick moves, copied on entry
    eng::Vec3 crossSight_StartPos;
    eng::Ref<eng::TextMesh> myScoreText;
    bool isCPU = false;
    float companionDistanceMultiplier = 0.7666f;
    float playerSpeedMultiplier = 1.0f;
    eng::Ref<MGButtonHint> serveHint;            // optional
    eng::Ref<eng::Transform> bouncePosToFollow;  // the incoming ball's predicted second ground bounce
    eng::Ref<eng::GameObject> PowerBarContainer, powerBarScaler;
    eng::Ref<eng::ToolkitSprite> powerBarSprite;
    float tAxisX = 0, tAxisY = 0;
    eng::Vec3 moveVector, aimVector;
    std::vector<eng::Collider*> handSpherecastHits;  // this frame's catch query only
    std::vector<std::string> ptsSprites;             // digit sprite names, 0..9
    eng::Ref<eng::ToolkitSprite> ptsSpriteRenderer_tens, ptsSpriteRenderer_units;
    bool isCatchAnimationStarted = false, friendCatch = false;
    float cpuStartGrabRange = 4.666f, cpuEndGrabRange = 3.666f;
    float maxChargeTime = 1.666f;
    float aimCurve = 0;
    eng::Ref<eng::LineRenderer> trajectoryLine;  // the player's own line when unset
    int trajectoryVerts = 33;
    int drawLineEveryStep = 5;
    std::string anim_idleL = "idleL", anim_idleR = "idleR", anim_walkL = "walkL", anim_walkR = "walkR",
                anim_runL = "runL", anim_runR = "runR", anim_grabLow = "grabLow", anim_grabHigh = "grabHigh",
                anim_load = "load", anim_loadStatic = "loadStatic", anim_service = "service", anim_shot = "shot",
                anim_shotFloor = "shotFloor", anim_win = "win", anim_lose = "lose";
    bool isAnimationStoppingMovement = false, moveDuringService = false, moveDuringRoll = false, canGrab = false,
         waitForAnimation = false;

    static constexpr float WALK_SPEED = 9.666f;
    static constexpr float CATCH_RADIUS = 5.333f;
    static constexpr float HIGH_BALL_Y = 5.666f;

    bool isChargingShoot() const { return _isChargingShoot; }
    void SetChargingShoot(bool on);  // also shows or hides the power bar
    float chargeTime() const { return _chargeTime; }
    void SetChargeTime(float t);  // also refreshes the bar

    // ---- the player (game side) ----
    void InitPlayer();
    void InitAnimations();
    void InitDifficulty();
    void SetState(PelotaPlayerState s);
    void PlayWinAnimation();
    void PlayLoseAnimation();
    void AddPts(int pts);
    using MGPlayer::Lose;
    using MGPlayer::Win;
    void Win() override;
    void Lose() override;
    bool IsCPU() const { return isCPU; }
    void SyncServeIcon();

    // ---- walking and clips ----
    void UpdateMoveInput(float moveSpeed);
    void UpdateForcedMoveInput(const eng::Vec3& forced_move_vec, float moveSpeed);
    void UpdateAIMoveInput(const eng::Vec3& ai_move_vec, float moveSpeed);
    bool CanMove() const;
    void UpdateMoveAnimation(const eng::Vec3& v);
    void PlayAnim(std::string_view animName, bool waitForEnd);
    void PlayMovementAnim(std::string_view animName);
    bool IsPlaying(std::string_view clip) const;
    void HandleAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frameNo);
    void AnimationCompletedDelegate(eng::SpriteAnimator* animator, const eng::SpriteClip* clip);

    // ---- the human states ----
    void Update_SERVE();
    void Update_W_FOR_SERVE();
    void Update_R_TO_CATCH();
    void Update_CATCH() {}
    void Update_W_FOR_THROW();
    void Update_R_TO_THROW();
    void Update_THROW() {}
    void Update_W_FOR_CATCH();

    // ---- serve, catch and throw ----
    void UpdateServeAimInput();
    void UpdateAimInput();
    void ClampCrossSightPosition();
    void PlayShotAnim(std::string_view animName, bool waitForEnd);
    void OnShotEvent();
    eng::Vec3 CalculateQuickCurvedDirection() const;
    void OnServe_Done();
    void EnablePowerBar(bool e);
    void OnChargeTimeChanged();
    float ChargeMultiplier() const;
    // The impulse of a charged throw at the aim point; `up` is its upward part.
    eng::Vec3 ChargedImpulse(float up) const;
    // The first catchable ball among the colliders within reach, or none (fills handSpherecastHits).
    MGPelota_Ball* FindCatchableBall(float radius);
    void CatchBall(MGPelota_Ball* ball, ThrowType kind);

    // ---- flight prediction ----
    void DrawTrajectory(const eng::Vec3& startVelocity, int predictImpacts);
    MGPelota_BouncePos* PredictImpactAndBounce(const eng::Vec3& startPosition, const eng::Vec3& startVelocity,
                                               int predictImpacts, eng::LineRenderer* lineRenderer);
    void DrawTrajectoryFromBounce(const eng::Vec3& startPosition, const eng::Vec3& startVelocity, int predictImpacts,
                                  eng::LineRenderer* lineRenderer);
    static eng::Vec3 LinePlaneIntersection(const eng::Vec3& linePoint, const eng::Vec3& lineVec,
                                           const eng::Vec3& planeNormal, const eng::Vec3& planePoint);

    // ---- the computer ----
    void Update_CPU_SERVE();
    void Update_CPU_R_TO_CATCH();
    void Update_CPU_W_FOR_THROW();
    void Update_CPU_R_TO_THROW();
    void AIRandomDraw(float maxPower, float spread);
    bool isCompanionCPU() const;
    eng::Vec3 myCpuIdlePos() const;
    void GoToIdlePos(float speed);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    MGPelota* Game() const;
    MGPelota_Ball* Ball() const;  // myBall, or the court's ball
    bool TeamMateHoldsBall() const;
    void ReadStick(float& x, float& y) const;
    void PlayPointAnimation(const std::string& clip);
    // Moves the aim point by stick values `x`, `y` (down moves it a quarter as fast on the first frame).
    void MoveAimPoint(float x, float y);
    // The charging frame's held ball, preview and sight.
    void PreviewCharge(const eng::Vec3& impulse);
    bool RunPressed() const;
    bool RunHeld() const;
    bool RunReleased() const;
    bool ActionPressed(std::string_view action) const;
    void UpdateLoadClip();
    void ResetSights();
    std::vector<eng::SpriteAnimator*> Layers() const;

    bool _isChargingShoot = false;
    float _chargeTime = 0;
    bool _completionArmed = false;  // the clip awaited reports its end
    eng::Ref<eng::SpriteAnimator> _subscribedAnimator;
    std::uint64_t _eventToken = 0, _completedToken = 0;
};

}  // namespace zot
