// The plane chase at the airport: the two heroes race on motorcycles along a scrolling road after a plane
// taking off, while barrels and crates roll at them; a struck motorcycle stalls and the road stops for a
// moment. Drawing level with the plane before the countdown runs out wins (both ride off beside it and the
// level goes on by the success exit); running out of time is a game over. The heroes stay hidden: their
// input drives the motorcycles through the minigame state.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"
#include "engine/physics/Physics.h"
#include "game/devtools/ShownInTheView.h"
#include "game/levels/logic/LMinigame.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class InputState;
class Minigame_PLANECHASE;

namespace LVL_TRAINCHASE {
class RollingBarrel;
}

namespace LVL_PLANECHASE {

class Motorcycle : public eng::Component {
public:
    static constexpr const char* kEngineSound = "event:/VEHICLE/Motorbike/MotoEngine";

    eng::Ref<Minigame_PLANECHASE> minigame;   // set by the chase at entry
    eng::Vec3 _moveVector;                    // smoothed movement
    eng::Ref<eng::SpriteAnimator> mAnimator;  // the two layers always play the same clip
    eng::Ref<eng::SpriteAnimator> rAnimator;
    bool _stopped = false;       // stalled after a hit
    bool _endAnimation = false;  // the closing ride has begun
    eng::Quat _endRotation = eng::Quat::Euler({0.0f, 0.0f, 28.85f});
    float rpm = 0.0f;  // the engine sound's parameters, as last given
    float pitch = 0.0f;
    eng::AudioInstance brum;
    // The stretch of road a rider keeps to, in local coordinates (x along the road, z across it): the
    // stick can push a motorcycle anywhere, the road cannot.
    eng::Vec3 roadMin{-14.0f, 0.0f, -9.5f};
    eng::Vec3 roadMax{6.0f, 0.0f, -0.5f};

    void ProcessInput(InputState& inputState);
    void Hit();
    // The stall: 0.25 s on easy, 0.5 s on medium, 1 s on hard.
    static float GetDifficulty();
    void RestartAnimation();
    void UpdateSfx(float rpmF, float pitchF);
    void EndAnimation() { _endAnimation = true; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartEngine();
    void PlayBoth(const char* clip);
};

}  // namespace LVL_PLANECHASE

class Minigame_PLANECHASE : public LMinigame, public ShownInTheView {
public:
    enum class MINIGAME_STATE : std::int32_t { INTRO = 0, PLANE_FAR = 1, END = 2, GAMEOVER = 3 };

    static constexpr float kPlaneSpeed = 30.0f;  // units per second, also the road's full scroll
    static constexpr float kIntroTime = 1.0f;
    static constexpr float kEndTime = 2.0f;

    MINIGAME_STATE state = MINIGAME_STATE::INTRO;
    eng::Ref<LVL_PLANECHASE::Motorcycle> quabMoto;
    eng::Ref<LVL_PLANECHASE::Motorcycle> orvanelMoto;
    eng::Ref<eng::Transform> scrollableBG;  // the road and landscape, moved left
    float scrollableBGSpeed = 30.0f;
    eng::Vec3 _cameraFixedPosition{-218.29f, -3.0f, 3.14f};
    std::vector<eng::TemplateRef> itemsToSpawn;  // barrels and crates
    eng::Ref<eng::GameObject> itemSpawner;
    float airplaneDX = 0.0f;  // smoothed lead of the plane over the heroes
    eng::Ref<eng::GameObject> airplane;
    float airplaneX = 30.0f;  // the plane's travelled distance
    float playersX = 0.0f;    // the heroes'
    float countdown = 60.0f;
    float _startCountDown = 0.0f;
    eng::Ref<eng::GameObject> HUDroot;  // the progress track
    eng::Ref<eng::Transform> quabTick;
    eng::Ref<eng::Transform> orvanelTick;
    eng::Ref<eng::Transform> planeTick;
    eng::Ref<eng::Transform> endSpawnPoint;   // where the hidden heroes wait and reappear
    eng::Ref<eng::GameObject> objToActivate;  // shown for the chase
    eng::Ref<eng::Transform> btnLeftRef, btnRightRef, btnUpRef, btnDownRef;
    eng::Ref<eng::Transform> btnUp, btnDown, btnRight, btnLeft;
    float difficultyMultiplier = 1.0f;
    float _introTime = 0.0f;
    float _endTime = 0.0f;
    std::optional<eng::RaycastHit> _hitInfo;
    eng::Vec3 _aiMoveVector;  // shared by both computer riders
    float _spawnBarrelTime = 0.0f;
    float _nextSpawnTime = 1.0f;
    std::vector<eng::Ref<LVL_TRAINCHASE::RollingBarrel>> _barrels;

    void Enter() override;
    void ProcessInput(Character* sender, InputState& inputState) override;
    void hPlayersChanged(int mode) override;

    // 0.75 on easy, 1 on medium, 1.25 on hard.
    static float GetDifficulty();
    void ExitFromMinigame();
    void SetCharactersOnSpawnPointsOnEnd();
    void EndMoveMotor(LVL_PLANECHASE::Motorcycle* motorcycle, float z);
    void StopMoto(LVL_PLANECHASE::Motorcycle* motorcycle, LVL_TRAINCHASE::RollingBarrel* barrel);
    void hRemoveBarrel(LVL_TRAINCHASE::RollingBarrel* barrel);
    void UpdateCharacter(Character* character, LVL_PLANECHASE::Motorcycle* motorcycle, InputState& inputState);

    // The plane's local x for a lead: it slides from 46 in towards 32 as the heroes close in.
    static float PlaneLocalX(float lead);
    // The plane marker's x on the track: 640 at the start, 1215 when the countdown ends.
    static float PlaneTickX(float startCountDown, float countdown);

    void Update() override;
    // While the chase runs: each hero's motorcycle.
    void ShowIn(PlayerView& view) override;

private:
    void UpdateBarrels();
    void UpdateHUD(float dt);
    void PlacePlane();
    void SwitchHeroes(bool toChase);
    // Where the touch arrows stood before the chase moved them.
    std::vector<std::pair<eng::Ref<eng::Transform>, eng::Vec3>> _touchArrowsHome;
};

}  // namespace zot
