// Draws the heroes' car: body, driver, passenger, shadow and turning wheels, each from five direction sprites
// chosen by the car's sideways speed. On its first frame it hides the hero combination that does not apply,
// so that the hero the first player chose is seen at the wheel, and the HUD markers of who drives and who
// rides with it. In the exit phase the direction is left to the exit's guide.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/vehicles/chase/Chase_Car.h"

namespace eng {
class GameObject;
class RigidBody;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class HornsCar_RotationClamper : public eng::Component {
public:
    eng::Ref<eng::ToolkitSprite> carSprite, quabDriverSprite, orvanelDriverSprite, quabPassengerSprite,
        orvanelPassengerSprite, carShadowSprite, carWheelsSprite;
    eng::Ref<eng::GameObject> quabDriverIcon, orvanelDriverIcon, quabPassengerIcon, orvanelPassengerIcon,
        quabDriverP1Icon, orvanelDriverP1Icon;
    CarDirection direction = CarDirection::FORWARD;
    CarDirection lastDirection = CarDirection::FORWARD;
    std::string car_wheel_suffix03 = "_001", car_wheel_suffix03a = "_001", car_wheel_suffix03b = "_002";
    std::array<std::string, 5> carSpriteNames, quabDriverSpriteNames, orvanelDriverSpriteNames,
        orvanelPassengerSpriteNames, quabPassengerSpriteNames, carShadowSpriteNames, carWheelsSpriteNames;
    eng::Ref<eng::RigidBody> rigidbody;
    float lastZ = 0.0f;

    HornsCar_RotationClamper();
    void Start() override;
    void Update() override;
    // Sets every sprite for `d` (the exit's guide calls it too).
    void SetDirection(CarDirection d);
};

}  // namespace zot
