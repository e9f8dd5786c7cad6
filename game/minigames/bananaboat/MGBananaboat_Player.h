// A character on a banana boat, in the Nuffel or the Teskan role: it walks the deck (its weight moves the
// balance) and repairs obstacles within reach. A person drives it, or the companion's person in the
// story's one-player control, or the computer (the Nuffel role balances, the Teskan role repairs).
#pragma once

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/base/MGPlayer.h"

namespace eng {
class SpriteAnimator;
struct SpriteClip;
}  // namespace eng

namespace zot {

class Bananaboat;
class BananaboatObstacle;

class MGBananaboat_Player : public MGPlayer {
public:
    enum class BananaboatPlayerState : int { IDLE = 0, WALK = 1, RUN = 2, REPAIR = 3, SCARE = 4, WIN = 5, LOOSE = 6 };

    BananaboatPlayerState state = BananaboatPlayerState::IDLE;
    eng::Vec3 moveVector;
    eng::Vec3 tClampedPos;
    bool imNuffel = false;
    bool isAI = false;
    eng::Ref<Bananaboat> myBoat;
    eng::Ref<BananaboatObstacle> obstacleToRepair;
    float speedMultiplier = 6.666f;
    std::array<std::string, 7> animTeskanList{"idle",           "walk",    "run",     "help_friend_0",
                                              "_mg_birdGoAway", "_mg_win", "_mg_lose"};
    std::array<std::string, 7> animNuffelList{"idle",           "walk",    "run",     "_mg_birdGoAway",
                                              "_mg_birdGoAway", "_mg_win", "_mg_lose"};
    eng::Ref<eng::SpriteAnimator> spriteAnimator;
    float tAxisX = 0.0f;
    float balanceToFix = 0.0f;
    float predictedUnbalance = 0.0f;
    float repairTimer = 0.333f;
    float tBalance = 0.0f;
    float waitingForBalance = 0.0f;
    float maxWaitForBalance = 1.666f;

    const std::array<std::string, 7>& animList() const { return imNuffel ? animNuffelList : animTeskanList; }
    void Win() override;
    void Lose() override;
    void PlayForcedAnimation(BananaboatPlayerState s);
    float GetDualCharacterControlOfOtherPlayer(int slot) const;
    int GetCompanionID() const;
    void ResetRepairTimer();
    void HandleAnimationEvent(eng::SpriteAnimator* animator, const eng::SpriteClip* clip, int frame);

    void Init();
    void UpdateMoveInput();
    void UpdateAIMoveInput();
    void CheckRepair();
    void UpdateAutoRepair();
    void UpdateNuffelAI();
    void UpdateTeskanAI();
    void UpdateMoveAnimation(const eng::Vec3& v);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Play(BananaboatPlayerState s);
    void MoveSteps12();
    void MoveStep3();
    void AfterRepairSteps();
    float AxisOf(int slot, const char* axis) const;
    float PredictedUnbalance() const;
    eng::Routine Init_CR();
    eng::Vec3 _oldLocal;
    std::uint64_t _eventToken = 0;
};

}  // namespace zot
