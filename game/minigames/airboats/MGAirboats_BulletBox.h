// The ammunition of the airboat shooter: a box that floats until a boat touches it, rides on that boat,
// flies when thrown, bounces off the first boat it hits, splashes into the water, sinks a moment and
// floats again where it came to rest, ready to be picked up once more. The scene's boxes are recycled,
// never created. Its shadow lies on the water under it while it floats or flies.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class BoxCollider;
class Collider;
class GameObject;
class RigidBody;
class SpriteAnimator;
class ToolkitSprite;
struct Collision;
}  // namespace eng

namespace zot {

class MGAirboats_Airboat;

class MGAirboats_BulletBox : public eng::Component {
public:
    enum class AirboatsBulletState : int {
        FLOATING = 0,
        IN_HAND = 1,
        FLYING = 2,
        EXPLODING = 3,
        BROKEN = 4,
        UNDERWATER = 5
    };

    AirboatsBulletState state = AirboatsBulletState::FLOATING;
    eng::Ref<MGAirboats_Airboat> myAirboat;  // picked it up last
    eng::Ref<MGAirboats_Airboat> shooter;    // threw it last
    eng::Ref<eng::RigidBody> myRigidbody;
    eng::Ref<eng::Collider> myCollider;
    int hp = 666;  // boat hits it can still deal
    std::string sfxCrash = "event:/Minigames/Airboat/BoxCrash";
    std::string sfxHit = "event:/Minigames/Airboat/BoxHit";
    std::string sfxPickUp = "event:/Minigames/Airboat/BoxPickUp";
    std::string sfxShot = "event:/Minigames/Airboat/BoxShots";
    std::string sfxSplash = "event:/Minigames/Airboat/BoxSplash";
    float wwFrequency = 0.666f, wwCounter = 0;
    bool isFlyStarted = false;
    eng::Ref<eng::GameObject> floatingSpriteContainer;
    eng::Ref<eng::ToolkitSprite> boxSprite;
    eng::Color underWaterColor{0.4f, 0.6f, 0.9f, 1};
    eng::Ref<eng::SpriteAnimator> waterSplashTop, waterSplashBot;
    eng::Ref<eng::Collider> waterCollider;
    eng::Vec3 _splashPos;

    static constexpr float SHOT_POWER = 0.8666f;

    void TakeInHand(MGAirboats_Airboat* boat);
    void Shoot(const eng::Vec3& direction);
    void TargetHit();
    void SetFloatState();
    void SetFloatGfx(bool floating);
    void SetUnderWaterGfx(bool under);
    void SetFlyingGfx(bool flying);
    void PlaySplashAnimation();
    void StopSplashAnimation();
    eng::Routine Splash_CR();
    bool Airborne() const { return state == AirboatsBulletState::FLYING || state == AirboatsBulletState::EXPLODING; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& c) override;

private:
    eng::RoutineHandle _stopSplash;
    eng::Routine StopSplash_CR();
    void PlayAt(const std::string& sfx);
};

class MGAirboats_BulletBox_Shadow : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> mySpriteRenderer;
    eng::Ref<eng::ToolkitSprite> myBoxGfx;
    eng::Ref<MGAirboats_BulletBox> myBox;
    eng::Vec3 myPos;

    void LateUpdate() override;
};

}  // namespace zot
