// A belt floor that carries what rests on it in one of four directions: pickables and characters, dragged
// objects, or every object when told to. Levers, scene events and scripts switch it and turn it by writing
// `IsEnabled` and `direction`; the belt notices the change on its next frame and answers with its segment
// clips, direction signs and sounds. It stands still while the game is paused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Collider;
class GameObject;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class Game;

class ConveyorBelt : public eng::Component {
public:
    enum class ConveyorBeltDirection : std::int32_t { LEFT = 0, RIGHT = 1, FORWARD = 2, BACKWARD = 3 };

    bool IsEnabled = true;  // may be changed at run time
    ConveyorBeltDirection direction = ConveyorBeltDirection::LEFT;
    float speed = 0.1f;  // only for belts that start stopped: a running one starts at 1
    bool MoveAllObjects = false;
    std::string sound;                           // the running belt's loop; empty: silent
    eng::Ref<eng::SpriteAnimator> beltanimator;  // without it, switching on and off shows and sounds nothing
    std::vector<eng::Ref<eng::SpriteAnimator>> beltanimator_MID;
    eng::Ref<eng::SpriteAnimator> beltanimator_FINAL;
    std::string animLeft, animRight, animForward, animBackward;
    std::string animLeft_MID, animRight_MID, animForward_MID, animBackward_MID;
    std::string animLeft_FINAL, animRight_FINAL, animForward_FINAL, animBackward_FINAL;
    std::string soundSwitchOn, soundSwitchOff, soundChangeDirection;
    eng::Ref<eng::GameObject> signDirLeft, signDirRight, signDirForward, signDirBackward;

    bool _lastIsEnabled = true;  // what the belt last acted upon
    ConveyorBeltDirection _lastDirection = ConveyorBeltDirection::LEFT;
    eng::AudioInstance mainSound;
    eng::Ref<Game> _gameInstance;

    void SwitchOnOff();
    void ChangeDirection(bool soundChange);
    // The unit step of a direction.
    static eng::Vec3 DirectionVector(ConveyorBeltDirection d);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnDestroy() override;

private:
    void StopAnimators();
    void PlayClips(const std::string& first, const std::string& mid, const std::string& last);
};

}  // namespace zot
