// The western's ride after the train: both heroes on horseback, barrels and crates rolling at them to be
// jumped. The riders' shared progress fills; when it is full the train comes near, the agile hero
// wall-jumps onto it and the heavy hero climbs its ladder, and with both on the roof the camera scrolls
// up and the level goes on. A horse out of hit points ends the game.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/devtools/ShownInTheView.h"
#include "game/levels/logic/LMinigame.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class LVL_WESTERN_TrainAnim;
class ScrollRecycler;
namespace LVL_TRAINCHASE {
class Horse;
class RollingBarrel;
}  // namespace LVL_TRAINCHASE

class Minigame_TRAINCHASE : public LMinigame, public ShownInTheView {
public:
    enum class MINIGAME_STATE : std::int32_t { INTRO = 0, TRAIN_FAR = 1, TRAIN_NEAR = 2, ON_TRAIN = 3 };
    enum class ORVANEL_STATE : std::int32_t { IDLE = 0, JUMPING = 1, ON_ROOF = 2 };
    enum class QUAB_STATE : std::int32_t { IDLE = 0, HORSE_MOVING_TOWARD_TARGET = 1, LADDER = 2, ON_ROOF = 3 };

    static constexpr const char* kHorn = "event:/LEVELS/WESTERN/ENVIROMENT/Train_Horn";

    MINIGAME_STATE state = MINIGAME_STATE::INTRO;
    float _introTime = 0.0f;
    float _introMaxTime = 1.0f;
    eng::Ref<LVL_TRAINCHASE::Horse> quabHorse, orvanelHorse;
    eng::Ref<eng::SpriteAnimator> quabOnHorseAnim, orvanelOnHorseAnim;
    eng::Ref<LVL_WESTERN_TrainAnim> train;
    eng::Ref<ScrollRecycler> bg;
    eng::Ref<eng::GameObject> trainFG;
    eng::Ref<eng::GameObject> barrelSpawner;
    bool _shakeCamera = true;
    eng::Vec3 _cameraFixedPosition{0.0f, 7.98f, -7.71f};
    std::vector<eng::Ref<eng::GameObject>> itemsToSpawn;
    float chaseValue = 0.0f;
    float chaseMax = 30.0f;  // scaled by the difficulty at entry
    eng::Ref<eng::GameObject> HUDroot;
    eng::Ref<eng::Transform> quabTick, orvanelTick, trainTick;
    eng::Ref<eng::SpriteAnimator> fakeBoss;
    float difficultyMultiplier = 1.0f;
    eng::Vec3 _trainFarTarget{30.0f, 4.47f, -4.47f};
    eng::Vec3 _trainNearTarget{6.0f, 4.47f, -4.47f};
    eng::Vec3 _cameraScrollUpTarget{19.5f, 13.4f, -3.65f};
    float _hornTime = 0.0f;
    float _trainNearStateTime = 0.0f;
    eng::Vec3 _aiMoveVector;  // one for both computer riders
    bool _fakeBossAnimated = false;
    ORVANEL_STATE _orvanelState = ORVANEL_STATE::IDLE;
    QUAB_STATE _quabState = QUAB_STATE::IDLE;
    eng::Vec3 _quabHorseTarget{13.0f, 0.0f, -8.24f};
    float _spawnBarrelTime = 0.0f;
    float _nextSpawnTime = 3.0f;
    std::vector<eng::Ref<LVL_TRAINCHASE::RollingBarrel>> _barrels;
    // The ride played by touch: where the jump button and the four arrows sit during the ride, the arrows
    // themselves, the jump button's ride images, and the action button's own images with their look as
    // it was before the ride.
    eng::Ref<eng::Transform> btnJumpHorseReference, btnUpHorseReference, btnDownHorseReference, btnLeftHorseReference,
        btnRightHorseReference;
    eng::Ref<eng::Transform> btnUp, btnDown, btnLeft, btnRight;
    eng::Ref<eng::PlainSprite> btnHorseOff, btnHorseOn;
    eng::Ref<eng::PlainSprite> btnAoff, btnAon;
    eng::Sprite btnAonSprite, btnAoffSprite;
    eng::Color btnAcolorOn, btnAcolorOff;
    eng::Vec3 btnAsize{1.0f, 1.0f, 1.0f};

    void Enter() override;
    void OnSuccess() override;
    void ProcessInput(Character* sender, InputState& inputState) override;
    void Update() override;
    // While the chase runs: each hero's horse, whether it can jump and its hit points.
    void ShowIn(PlayerView& view) override;

    float GetDifficulty() const;
    void ExitFromMinigame();
    void hRemoveBarrel(LVL_TRAINCHASE::RollingBarrel* barrel);
    void StopHorse(LVL_TRAINCHASE::Horse* horse, LVL_TRAINCHASE::RollingBarrel* barrel);
    bool SuperDifficultBarrelJumpCheck() const;
    void UpdateCharacter(Character* character, LVL_TRAINCHASE::Horse* horse, InputState& inputState);
    // The touch buttons laid out for the ride, and given back after it (nothing without touch controls).
    void ShowRideTouchButtons();
    void RestoreTouchButtons();

    // Difficulty factor by difficulty index (easy, medium, hard).
    static float DifficultyFactor(int level);
    // The shared progress after one rider's frame: clamped first, then raised, so it can stand a little
    // above the maximum.
    static float AdvanceChase(float chaseValue, float chaseMax, float moveX, float dt);
    // Place of the riders' markers on the progress track, 60..600.
    static float TrackPosition(float chaseValue, float chaseMax);

    bool exited() const { return _exited; }

private:
    void UpdateBarrels();
    void SpawnBarrel(eng::GameObject* templ, const eng::Vec3& at);
    void UpdateNearTrain();
    void UpdateTrack();
    void CameraNoise();
    eng::Routine CameraShake();
    eng::Routine OrvanelClimb();
    eng::Routine QuabLadder();
    eng::Routine FakeBossRun();
    eng::Routine ScrollUp();
    bool _exited = false;
};

}  // namespace zot
