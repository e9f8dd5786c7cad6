// What tips a banana boat: a weight whose world x and value enter the boat's balance. The characters'
// weights press at once; an obstacle's weight arrives and leaves with a routine of its kind and presses
// only in between. The big wave weighs only while it passes under the deck, and pushes the boat up.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace zot {

class Bananaboat;
class BananaboatObstacle;

enum class BananaboatWeightState : int { INTRO = 0, ACTIVE = 1, OUTRO = 2, DISABLED = 3 };

class BananaboatWeight : public eng::Component {
public:
    BananaboatWeightState state = BananaboatWeightState::DISABLED;
    eng::Ref<Bananaboat> myBoat;  // the parent's when empty
    float weight = 1.0f;
    float balance = 0.0f;
    float _lerpedWeight = 0.0f;  // 1 while it presses
    bool addOnEnable = false;
    bool addOnStart = false;
    eng::Ref<BananaboatObstacle> myObstacle;  // optional
    eng::AudioInstance leakLoop;

    float LerpedWeight() const { return weight * _lerpedWeight; }
    float UpdateWeight();
    float GetUnlerpedWeight();

    virtual void MyStart();
    virtual void MyUpdate() {}
    virtual void AddWeightToBoat();
    virtual void RemoveWeightFromBoat();
    virtual void MyOnEnable();
    virtual void MyOnDisable() {}

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void FindBoat();
    void Landing(float impulseShare);
    void Closing();
    eng::Routine Intro_CroccRex();
    eng::Routine Intro_AngelOfDeath();
    eng::Routine Intro_KleeBomb();
    eng::Routine AddWeightRoutine();
    eng::Routine Outro_CroccRex();
    eng::Routine Outro_AngelOfDeath();
    eng::Routine Outro_KleeBomb();
    eng::Routine RemoveWeightRoutine();
    eng::Transform* AnimatorTransform() const;
    eng::Vec3 _notedLocal;  // where the closing step puts the moved object back
    eng::Transform* _noted = nullptr;
    eng::RoutineHandle _routine;
};

class BananaboatWeight_Wave : public BananaboatWeight {
public:
    bool lastFrameWasInsideTheBoat = false;
    bool insideTheBoat = false;
    float pushForce = 2.666f;

    void MyStart() override;
    void MyUpdate() override;
    void AddWeightToBoat() override;
    void RemoveWeightFromBoat() override;
    void MyOnEnable() override;
    void MyOnDisable() override;
    void FixedUpdate() override;
};

}  // namespace zot
