// The western's gun duel: the heroes draw, the game drops into slow motion and each playing hero's
// cross-sight hops from target to target along a shuffled sequence; a shot while it rests on an enemy
// hits. Every real target hit within the time and the bullets wins: the enemies lose their guns and run.
// Otherwise the enemies shoot the heroes, who lose health, drop their guns and retreat.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/input/Controller.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "game/devtools/ShownInTheView.h"
#include "game/levels/logic/LMinigame.h"
#include "game/minigames/level/western/DuelPieces.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class TextMesh;
class Transform;
class Template;
}  // namespace eng

namespace zot {

class CustomScript;
class HUDHpBar;
class MobileInputManager;

class Minigame_Duel : public LMinigame, public ShownInTheView {
public:
    enum class Action : std::int32_t { Attack0 = 0, Attack1 = 1 };
    enum class StatusMG : std::int32_t { TUTORIAL = 0, TAKEGUNS = 1, AIM = 2, SWITCH = 3, SUCCESS = 4, FAIL = 5 };
    enum class BULLETTIME_STATE : std::int32_t { OFF = 0, ON = 1, TURINING_ON_PT0 = 2, TURINING_ON_PT1 = 3 };

    static constexpr float kSlowMotion = 0.18f;

    std::vector<std::string> hitAnims{"hit_step_on", "hit_hand", "pants_down"};
    std::vector<eng::Ref<eng::SpriteAnimator>> enemiesPre;  // one figure per target
    std::vector<eng::Ref<Character>> enemiesPost;           // replace the figures in the success sequence
    int numEnemiesInSinglePlayer = 3;
    int numBulletForPlayer = 3;
    eng::Ease targetEase = eng::Ease::Linear;
    Action actionShot = Action::Attack0;
    float pointsHit = 50.0f;
    int numHitQuab = 0, numHitOrvanel = 0;
    bool disableTargetOnHit = true;
    std::vector<DuelTarget> targets;
    std::vector<DuelTarget*> _targets;  // in play this run; target ids index this list
    float timeout = 20.0f;
    float timeBetweenShots = 0.2f;
    float _time = 0.0f;  // unscaled seconds aimed
    float damagOnFail = 20.0f;
    float crossSpeed = 1.0f;
    float precisionDistance = 1.0f;
    eng::Color colorOnTarget{1, 0, 0, 1};
    bool hideCrossSightWith0Bullet = true;
    bool ShowInputButtons = true;
    eng::Ref<DuelCrossSight> quabCross, orvanelCross;
    eng::Ref<eng::GameObject> TimeBar;
    eng::Ref<eng::TextMesh> TimeLabel, TimeLabelShadow;
    eng::Ref<HUDHpBar> _timeBar;
    eng::Ref<eng::Transform> HUDPortraitQuab, HUDPortraitOrvanel;
    eng::Ref<eng::GameObject> HUDBulletSprite;
    std::vector<eng::Ref<eng::GameObject>> HUDBulletsQuab, HUDBulletsOrvanel;
    float delayScriptSuccess = 2.0f;
    eng::Ref<CustomScript> scriptSuccess, scriptFail;
    std::vector<DuelDifficulty> difficulties;
    eng::Ref<Character> quab, orvanel;
    bool quabIsPlayer = true, orvanelIsPlayer = true;
    bool CoopMode = false;
    StatusMG status = StatusMG::TUTORIAL;
    float _t = 0.0f;
    int maxEnemies = 0;
    eng::Vec3 startPositionCrossQuab, startPositionCrossOrvanel;
    std::string soundHitTarget, soundMissTarget, soundShot, soundEnemyEscape;  // empty: silent
    std::vector<eng::Ref<eng::GameObject>> enemyGuns;
    std::vector<eng::Ref<eng::Transform>> gunsDestinations;
    eng::Ref<eng::GameObject> quabGun, orvanelGun;
    float speedThrow = 0.8f;
    eng::Vec3 quabGunPosition, orvanelGunPosition;
    int _startQuabTarget = -1, _startOrvanelTarget = -1, _endQuabTarget = -1, _endOrvanelTarget = -1;
    float _tQuab = 0.0f, _tOrvanel = 0.0f;
    bool quabCrossOnTarget = false, orvanelCrossOnTarget = false;
    int idEnemyAimedQuab = -1, idEnemyAimedOrvanel = -1;
    int _quabBullets = 3, _orvanelBullets = 3;
    bool isInitialized = false;
    std::shared_ptr<const eng::Template> targetParticleTemplate, muzzleTemplate;
    // Played by touch: the fire button becomes the trigger while aiming, big, in the duel's own images,
    // next to `mobileBtnFireRef`; its own looks are remembered at scene start to be given back.
    eng::Ref<MobileInputManager> _mobileInputManager;  // none without touch controls
    eng::Ref<eng::Transform> mobileBtnFireRef;
    eng::Ref<eng::PlainSprite> btnAUpRenderer, btnADownRenderer;        // the fire button's own images
    eng::Ref<eng::PlainSprite> btnFireUpRenderer, btnFireDownRenderer;  // the looks it takes while aiming
    eng::Color btnFireUpColor, btnFireDownColor;
    eng::Sprite btnFireUp, btnFireDown;
    eng::Vec3 btnAsize{1.0f, 1.0f, 1.0f};
    eng::Ref<eng::GameObject> tPlayerOne, tPlayerTwo;
    int currentTargetQuab = 0, currentTargetOrvanel = 0;
    std::vector<int> targetSequenceQuab, targetSequenceOrvanel;
    int seed = 123;
    float _t_bullet_quab = 10.0f, _t_bullet_orvanel = 10.0f;
    BULLETTIME_STATE _bulletTimeState = BULLETTIME_STATE::OFF;
    float bulletWarm = 0.0f;

    void Start() override;
    void Execute() override;
    void Update() override;
    // From the guns' taking on: each player's sight, up while he aims and red on a target.
    void ShowIn(PlayerView& view) override;
    void ProcessInput(Character* sender, InputState& inputState) override;
    void hPlayersChanged(int newMode) override { hOnPlayersChanged(newMode); }

    void Initialize();
    void SetDifficulty(int level);
    void hOnPlayersChanged(int newMode);
    void SyncAIs();
    static void InitAI(Character* character);
    static void ResetAI(Character* character);
    void TakeGuns();
    void ShowCrossSights();
    void HideCrossSight(Character* player);
    // The touch controls around the duel (nothing without them): hidden while it plays, the fire button
    // dressed as the trigger while aiming and given back as it was, the pad back after a won duel.
    void HideTouchButtons();
    void ShowFireButton();
    void RestoreFireButton();
    void ShowTouchButtons();
    void UpdateBulletTime();
    void UpdateQuabTargetPositions();
    void UpdateOrvanelTargetPositions();
    void HiglightTargets();
    // On the arcade cabinet (and with `ShowInputButtons`), the hero's cross-sight shows the key of the
    // action in the cabinet's colour with its button name on it, in place of the pad prompt.
    void SetCrossAnimationAccordingToActionButton(Character* player, eng::ControllerType controllerType,
                                                  const std::string& buttonName, std::string_view actionName);
    std::vector<int> shuffleSequence();
    void HitEnemy(int index);
    void CheckBullets(bool missed);
    bool EnemiesDefetaed() const;
    void ProcessAchievements() {}
    void end();

    // Bars.
    void UseBullet(eng::GameObject* bullet, bool missed);
    void InitHUDBullets();
    void SetBulletBar(int p, Character* player);
    void ShowHUDBullet();
    void HideHUDBullet();
    void ClearHUDBullets();
    void ShowTimeBar();
    void HideTimeBar();
    void UpdateTimeBar();

    // Rules, as plain sums.
    // A shuffle of `ids` by a fresh generator of `seed`: the same seed gives the same order.
    static std::vector<int> Shuffle(std::vector<int> ids, int seed);
    static eng::Vec3 BulletBarPortrait(int p) { return {1100.0f * static_cast<float>(p) + 445.0f, 1460.0f, 0.0f}; }
    static float BulletIconOffset(int p, int i) {
        return (p == 0 ? 1.0f : -1.0f) * (70.0f + 60.0f * static_cast<float>(i));
    }
    static float TimeBarValue(float time, float timeout);
    static std::string TimeLeftText(float time, float timeout);
    // The failure sequence's survival rule on the heroes' health; false when the sequence ends there
    // (the level's game-over rule takes over).
    static bool Survive(bool coop, bool quabPlays, float& quabHealth, float& orvanelHealth);
    // The one slow-motion step toward 0.18.
    static float ApproachSlowMotion(float scale, float unscaledDt);

    bool resultStarted() const { return status == StatusMG::SUCCESS || status == StatusMG::FAIL; }

private:
    struct Aim;
    Aim QuabAim();
    Aim OrvanelAim();
    void UpdateTargetPositions(Aim a);
    void MoveCross(DuelCrossSight* cross, int id);
    void StartResult();
    void Shoot(Character* hero, bool isQuab, bool& missed);
    eng::Routine SwitchToAim();
    eng::Routine SwitchToResult();
    eng::Routine SuccessAnimation();
    eng::Routine FailAnimation();
    eng::Routine SimulateThrow(eng::Ref<eng::GameObject> gun, bool heroGun);
    eng::Routine SlideBullets(float height, float leadWait, float stepWait);
    void SpawnMuzzle(const eng::Vec3& at);
    eng::EventToken _playersChangedToken = 0;
};

}  // namespace zot
