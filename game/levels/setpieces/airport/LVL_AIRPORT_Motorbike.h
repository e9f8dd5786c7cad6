// The enemy motorbikes of the airport: a bike with its rider rides to a point ahead of or behind the
// camera, brakes, turns with its turn clip, sometimes idles, and rides back the other way, running over
// whoever stands in its path. Wrecked, its sprite falls, the real rider gets off to fight on foot and the
// bike is gone. The plain bikes are the ones the boss fight sends; the fat one is the boss's own. Each
// bike takes its blows through a damage companion on a child with the collider heroes strike.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/core/GameElements.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class Collider;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class CharacterDrawer;

// What both bikes share; the variants differ in their ride clip, the steps of a turn and what is left
// of a wreck.
class LVL_AIRPORT_MotorbikeBase : public eng::Component,
                                  public IDamagerItem,
                                  public IGameElement,
                                  public ShownInTheView {
public:
    enum class MotorbikeState : std::int32_t { WAIT = 0, SX = 1, DX = 2, TURN = 3, DESTROYED = 4 };

    static constexpr const char* kEngineSound = "event:/VEHICLE/Motorbike/MotoEngine";
    static constexpr const char* kGasSound = "event:/VEHICLE/Motorbike/Gas";

    MotorbikeState state = MotorbikeState::WAIT;
    eng::Ref<CharacterDrawer> spriteDrawer;  // bike and rider; clips "throttle"/"ride", "turn", "idleStop", "fall"
    eng::Ref<eng::ToolkitSprite> fakeBiler;  // the rider picture that goes away with the bike
    eng::Vec3 m_sprite_scale{1, 1, 1};
    eng::Ref<Character> biker;  // the real rider, off until the bike falls
    float speed = 15.0f;        // full ride: 1.5 × speed units per second
    float tSpeed = 0.0f;
    std::string soundHit = "event:/VEHICLE/Motorbike/Motokiller";
    eng::Vec3 goalPos;     // the current ride ends past its x
    eng::Vec3 moveVector;  // unit direction of the current ride
    float hp = 10.0f;
    eng::AudioInstance motoEngine;
    bool isTurnAnimationStarted = true;
    bool isTurnAnimationFinished = true;
    float waitTimer = 0.0f;  // game time at which the next ride may start

    bool Riding() const { return state == MotorbikeState::SX || state == MotorbikeState::DX; }

    float GetDamageValue() override { return Riding() ? 1.0f : 0.0f; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;
    // The push is not used: a bike does not fly off.
    void ApplyDamage(float damage, const eng::Vec3& pushVector);

    void TurnStart();
    void TurnEnd();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    // Until it falls: a thing to strike.
    void ShowIn(PlayerView& view) override;

protected:
    virtual const char* RideClip() const = 0;
    virtual float TurnStep() const = 0;
    // The move and the mirror of the turn's second half.
    virtual void TurnEndPlacement() = 0;
    // What becomes of the fallen sprite.
    virtual void OnWrecked() {}

    float SpriteScaleX() const;
    void MirrorSprite();
    void StartRide();
};

class LVL_AIRPORT_ENEMY_MOTORBIKE : public LVL_AIRPORT_MotorbikeBase {
public:
    bool isPersistant = false;  // the fallen sprite stays in view instead of blinking out

    void DestroyMotorbike();

protected:
    const char* RideClip() const override { return "throttle"; }
    float TurnStep() const override { return 2.0f; }
    void TurnEndPlacement() override;
    void OnWrecked() override { DestroyMotorbike(); }
};

class LVL_AIRPORT_ENEMYFAT_MOTORBIKE : public LVL_AIRPORT_MotorbikeBase {
protected:
    const char* RideClip() const override { return "ride"; }
    float TurnStep() const override { return 1.4f; }
    void TurnEndPlacement() override;
};

// The bikes' hit-receiving children: whatever strikes them strikes their bike.
class LVL_AIRPORT_ENEMY_MOTORBIKE_DAMAGE : public eng::Component, public IDamageableItem, public IGameElement {
public:
    eng::Ref<LVL_AIRPORT_ENEMY_MOTORBIKE> motorbike;

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    eng::Vec3 GetPosition() override;
};

class LVL_AIRPORT_ENEMYFAT_MOTORBIKE_DAMAGE : public eng::Component, public IDamageableItem, public IGameElement {
public:
    eng::Ref<LVL_AIRPORT_ENEMYFAT_MOTORBIKE> motorbike;

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    eng::Vec3 GetPosition() override;
};

}  // namespace zot
