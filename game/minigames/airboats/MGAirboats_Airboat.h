// One boat of the airboat shooter, and the minigame player of the seat that drives it. A rigid body on
// the water plane, pushed along its right axis (its heading) by a throttle and turned about the up axis by
// a steering value: a person fills both from the stick, the computer from its fetch-and-fight states. It
// carries at most one ammunition box, charges a throw while its crosshair slides out ahead, and throws
// harder and flatter the longer the charge. A flying box that touches it takes a hit point; at none the
// boat is out. It also keeps its hit-point bar, crew picture, engine sound and wake.
#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/minigames/base/MGPlayer.h"

namespace eng {
class Collider;
class GameObject;
class RigidBody;
class ToolkitSprite;
struct Collision;
}  // namespace eng

namespace zot {

class MGAirboats_BulletBox;
class MGAirboats_CharacterGfx;
class MGAirboats_SpriteRotation;
class MGPlayerUI;

class MGAirboats_Airboat : public MGPlayer {
public:
    enum class AI_rboat : int { IDLE = 0, RELOAD = 1, FIGHT = 2, ESCAPING = 3 };

    eng::Ref<eng::RigidBody> myRigidbody;
    eng::Ref<eng::Collider> myCollider;
    bool haveBullet = true;
    eng::Ref<MGAirboats_BulletBox> myBox;
    eng::Ref<MGPlayerUI> myUI;
    eng::Ref<eng::GameObject> crosshair;  // a child of the boat, shown while a throw is charged
    bool cpuTest = false;
    float startingY = 0;
    float hp = 3, maxHP = 3;
    float moveSpeed = 6.666f, torqueSpeed = 16.333f;
    eng::Ref<eng::ToolkitSprite> hpBarSprite, hpBar, playerBar;
    eng::Ref<MGAirboats_SpriteRotation> airboatGfx;
    eng::Ref<MGAirboats_CharacterGfx> characterGfx;
    bool isDestroyed = false;
    eng::Ref<eng::ToolkitSprite> mySmoke;
    AI_rboat ai_state = AI_rboat::IDLE;
    eng::AudioInstance _engineEventIstance;
    std::string sfxImpact = "event:/Minigames/Airboat/Impact";
    std::string sfxGrassImpact = "event:/Minigames/Airboat/ImpactGrass";
    std::string _engineParam = "Veichle_Speed";
    int gunnerPlayerID = 0;
    float startAimRange = 12.666f, startAimAngle = 16.666f, shootAimCursorDistance = 3.666f;
    float ai_waitAfterReload = 0.3666f, ai_timerAfterReload = 0;
    bool enableAntiWallStuck = true;
    bool achievementMoveForwardUsed = false;
    eng::Ref<eng::GameObject> hitFxTemplate;
    bool isChargingShoot = false;
    float chargeTime = 0;
    float wwFrequency = 0.666f, wwCounter = 0;
    bool firstMovementDone = false;
    float tAxisX = 0, tAxisY = 0;  // steering and throttle of this frame
    eng::Ref<MGAirboats_BulletBox> ai_box_to_reach;
    // Pinned against a bank or another boat: where the boat last made way, how long it has not since, and
    // what is left of the moment it backs off for.
    eng::Vec3 ai_madeWayAt;
    float ai_pinnedTime = 0, ai_backOffTime = 0;
    eng::Ref<MGAirboats_Airboat> ai_target_airboat;
    eng::Vec3 _hpBarStartScale{1, 1, 1}, hpBarCurrentScale{1, 1, 1};
    float _hpBarMaxhp = 3;
    float _hpPercentege = 1;
    eng::Color currentHpColor{0, 1, 0, 1};
    float hpDepletedFxTimer = 0;

    static constexpr int WALL_LAYER = 3;
    static constexpr float MAX_CHARGE = 1.666f;
    static constexpr float CPU_CHARGE = 0.666f;

    // The player slot that drives the boat: its id, except for the heroes' boat of a story level, which
    // keeps id 0 and is driven from `gunnerPlayerID` (the second slot when a lone person plays there).
    int DrivingSlot() const;
    bool DrivenByHuman() const;
    float Hp() const { return hp; }
    void SetHp(float v) { hp = v; }
    void CheckAndSetIsCPU();
    void Update_CharSprite();
    void CpuMove(float axisX, float axisY) { tAxisX = axisX, tAxisY = axisY; }
    void Destroyed();
    void OnHitSuffered();
    void UpdateHpBar();
    void InitHpBar();
    void UpdateLastHpBar();
    void UpdateWaterRipples();
    void FirstMovementDone();
    // One frame of a held throw: the crosshair out ahead by the charge, and the charge grown.
    void ChargeStep();
    void StartCharge();
    void Shoot();
    eng::Vec3 Right() const;

    // ---- the computer ----
    void Update_CPU();
    void Update_AI_Idle();
    void Update_AI_Fight();
    void Update_AI_Fight_Story();

    // ---- the rules, on plain values ----
    // Degrees from `a` to `b` about the up axis; positive when a positive steering value turns `a`
    // towards `b`.
    static float SignedAngleBetweenVector3(const eng::Vec3& a, const eng::Vec3& b);
    // Hit points at the start: 5 in the party; in a story level by difficulty for the heroes' boat
    // (id 0) and the opponents; an unknown difficulty keeps `current`.
    static float StartingHp(bool party, int difficulty, int boatId, float current);
    // The bar's picture for the hit points left: 0 full .. 5 the last sixth.
    static int HpBarIndex(float hp, float barMaxHp);
    // Green at full, orange at half, red at none.
    static eng::Color HpBarColor(float ratio);
    // The push a throw gives its box: harder and flatter with the charge.
    static eng::Vec3 ThrowDirection(const eng::Vec3& right, float chargeTime);
    // The crosshair's distance ahead for a charge.
    static float CrosshairDistance(float chargeTime) { return chargeTime * 2.666f + 1.0f; }
    // The thrust along the heading for a throttle value (reverse is weaker; dead zone 0.1).
    static float Thrust(float moveSpeed, float axisY);
    // The turn about the up axis for a steering value at a speed: at least the rate of speed 1.666,
    // no faster than that of 2.333.
    static float SteerTorque(float torqueSpeed, float axisX, float speed);
    // Whether a throttle value counts as driving forward.
    static bool DrivesForward(float axisY) { return axisY > 0.1f; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnCollisionEnter(const eng::Collision& c) override;
    void OnCollisionStay(const eng::Collision& c) override;
    void OnDestroy() override;

private:
    void HumanInput();
    eng::Routine HitBarCopy_CR(eng::Ref<eng::GameObject> copy);
    eng::Tween _hitTween;
};

}  // namespace zot
