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
#include "game/minigames/level/slapsburst/SlapsburstBrawl.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class MinigameSlapsBurstSlider;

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

class Minigame_SLAPSBURST : public SlapsburstBrawl {
public:
    static constexpr int enemyCountEASY = 18, enemyCountMID = 28, enemyCountHARD = 38;

    bool directExecute = false;
    eng::Ref<eng::Transform> teleportPoint;  // the direct start's spot; the hits are heard here
    float difficultyMultiplier = 1.0f;
    eng::Ref<eng::GameObject> minigameEnemyGO;  // the thrown figure, copied for each throw
    int enemyCount = 0;
    int difficulty = 0;
    std::string enemyHitEvt, QuabAttackL, QuabAttackM, OrvanelAttackL, OrvanelAttackM;

    // Knock-outs of a game: by the difficulty option, fewer with a computer-driven hero, times the
    // item's multiplier.
    static int GetDifficulty(float multiplier);

    void Execute() override;
    void OnStart(Character* hero) override;
    void OnEnd(Character* hero) override;
    void MinigameUpdate() override;
    void QuabInputEvent(InputState& inputState) override;
    void OrvanelInputEvent(InputState& inputState) override;

    virtual void OnEnterMove() {}
    virtual void OnExitMove() {}
    virtual void CheckWin();
    void Win() override;
    void Fail() override;
    virtual void OnThrowEnemy(int /*iYeah*/) {}

    void HitEnemy() override;
    void ThrowEnemy() override;
    // The story brawl logs its prompts, and takes the touch pad back with them.
    void ShowButtons() override;
    void HideButtons() override;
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
