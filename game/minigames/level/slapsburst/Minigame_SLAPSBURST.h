// The slap burst: the heroes vanish into a brawl and the players hammer the two attack buttons. Every
// few slaps knock the enemy in front out and fling him out through one of the throw points; the shared
// power bar must be filled to win. The heroes walk into the item's zones, or, for a direct start, are
// put into the brawl as soon as the level logic reaches it. The family's other games take their
// difficulty rule and brawl sound from here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/base/SlapsburstMinigame.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class HUDButtonMG;
class MinigameSlapsBurstSlider;

// A throw point: where a knocked-out enemy starts his flight, and its push.
struct Minigame_SLAPSBURST_ThrowEnemyPoint {
    eng::Ref<eng::GameObject> go;
    eng::Vec3 force{0, 0, 0};
};

// The brawl's loop, whose "Stage" follows the bar: 1 below 20 %, up to 5 from 80 %; 6 is the end.
class Minigame_SLAPSBURST_SoundFX {
public:
    eng::AudioInstance eventInstance;
    eng::Ref<MinigameSlapsBurstSlider> minigameSlider;

    Minigame_SLAPSBURST_SoundFX(const std::string& slapburstFx, MinigameSlapsBurstSlider* slider);
    ~Minigame_SLAPSBURST_SoundFX();
    Minigame_SLAPSBURST_SoundFX(const Minigame_SLAPSBURST_SoundFX&) = delete;
    Minigame_SLAPSBURST_SoundFX& operator=(const Minigame_SLAPSBURST_SoundFX&) = delete;

    void UpdateSlapsFx() { SetSlapsStage(); }
    void SetSlapsStage();
    void End();
    static int StageFor(float percentage);
};

class Minigame_SLAPSBURST : public SlapsburstMinigame {
public:
    static constexpr int enemyCountEASY = 18, enemyCountMID = 28, enemyCountHARD = 38;
    static constexpr const char* DEFAULT_FALLS[] = {"angelFall", "backFlip", "doubleFlipFall", "flipFall",
                                                    "pigeonFall"};

    bool directExecute = false;
    eng::Ref<eng::Transform> teleportPoint;  // the direct start's spot; the hits are heard here
    float difficultyMultiplier = 1.0f;
    eng::Ref<eng::GameObject> minigameEnemyGO;  // the thrown figure, copied for each throw
    std::vector<Minigame_SLAPSBURST_ThrowEnemyPoint> ThrowPoints;
    std::vector<std::string> EnemiesFallAnimations{std::begin(DEFAULT_FALLS), std::end(DEFAULT_FALLS)};
    int enemyThrowed = 0;
    int enemyCount = 0;
    eng::Ref<MinigameSlapsBurstSlider> slapsSlider;  // may be none: then the throws alone decide
    int difficulty = 0;
    eng::Ref<HUDButtonMG> btnAplayer1, btnBplayer1, btnAplayer2, btnBplayer2;
    eng::Ref<eng::GameObject> btnMobile;
    eng::Ref<eng::Transform> btnMobileGreen, btnMobileBlue;
    int hitToKillAnEnemy = 6;
    int iOrvanelHit = 0, iQuabHit = 0;
    float pointsQuab = 0.0f, pointsOrvanel = 0.0f;
    std::string enemyHitEvt, QuabAttackL, QuabAttackM, OrvanelAttackL, OrvanelAttackM;
    bool canProcessInput = false;
    float totalEndAnimationTimer = 1.0f;  // the end walks share it

    // Knock-outs of a game: by the difficulty option, fewer with a computer-driven hero, times the
    // item's multiplier.
    static int GetDifficulty(float multiplier);

    void Execute() override;
    void ProcessInput(Character* sender, InputState& inputState) override;
    void OnStart(Character* hero) override;
    void OnEnd(Character* hero) override;
    void MinigameUpdate() override;
    void QuabInputEvent(InputState& inputState) override;
    void OrvanelInputEvent(InputState& inputState) override;

    virtual void OnEnterMove() {}
    virtual void OnExitMove() {}
    virtual void CheckWin();
    virtual void Win();
    virtual void Fail();
    virtual void OnThrowEnemy(int /*iYeah*/) {}

    void HitEnemy();
    void ThrowEnemy();
    void ShowButtons();
    void HideButtons();
    void ResetOnFail();
    eng::Routine OnFailAnimation(eng::Ref<Character> hero);

protected:
    eng::Routine OnStartAnimation(eng::Ref<Character> hero);
    eng::Routine OnDirectStart(eng::Ref<Character> hero);
    eng::Routine OnEndAnimation(eng::Ref<Character> hero);
    void InGame(Character* hero);
    eng::Vec3 HitSoundAt() const;
    void Slaps(InputState& input, Character* hero, int& counter, float& points, const std::string& light,
               const std::string& medium, bool quab);
};

}  // namespace zot
