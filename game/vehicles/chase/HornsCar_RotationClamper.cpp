/*
 * Builds the five sprite names of each layer once, in the constructor, then turns the parent
 * body's sideways velocity into a direction every frame. Sprites are swapped only when that
 * direction differs from the last one drawn, and SetDirection is the one place that swaps the
 * whole set together. The wheels also alternate between two pictures according to the distance
 * driven. Start has to find the rigid body first: without it the direction is left alone and the
 * wheels stand still.
 */
#include "game/vehicles/chase/HornsCar_RotationClamper.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/vehicles/chase/MG_Chase_Manager.h"

namespace zot {

namespace {

// The order of the endings must match the numeric values of CarDirection, because SetDirection
// uses the direction as an index. Index 1 of the body gives "lvl_chase_continental01_001-N". Wheel
// names take a dash, since a turning suffix follows: "lvl_chase_continental01_wheels-001-N" plus
// "_002".
std::array<std::string, 5> Names(const std::string& prefix, bool wheels = false) {
    static const std::array<const char*, 5> kSprite{"_000", "_001-N", "_002-N", "_001-S", "_002-S"};
    static const std::array<const char*, 5> kWheel{"-000", "-001-N", "-002-N", "-001-S", "-002-S"};
    std::array<std::string, 5> out;
    for (std::size_t i = 0; i < 5; ++i) out[i] = prefix + (wheels ? kWheel[i] : kSprite[i]);
    return out;
}

void Set(const eng::Ref<eng::ToolkitSprite>& s, const std::string& name) {
    if (eng::ToolkitSprite* sprite = s.Get()) sprite->SetSprite(name);
}

void Off(const eng::Ref<eng::GameObject>& o) {
    if (eng::GameObject* go = o.Get()) go->SetActive(false);
}

// Switches off the object that carries the sprite, not the sprite alone.
void Off(const eng::Ref<eng::ToolkitSprite>& s) {
    if (eng::ToolkitSprite* sprite = s.Get()) sprite->gameObject()->SetActive(false);
}

}  // namespace

HornsCar_RotationClamper::HornsCar_RotationClamper()
    : carSpriteNames(Names("lvl_chase_continental01")), quabDriverSpriteNames(Names("lvl_chase_quab-driver")),
      orvanelDriverSpriteNames(Names("lvl_chase_orvanel-driver")),
      orvanelPassengerSpriteNames(Names("lvl_chase_orvanel-passenger")),
      quabPassengerSpriteNames(Names("lvl_chase_quab-passenger")),
      carShadowSpriteNames(Names("lvl_chase_continental01_shadow")),
      carWheelsSpriteNames(Names("lvl_chase_continental01_wheels", true)) {}

void HornsCar_RotationClamper::Start() {
    // The body sits on the parent object, so a car without a parent keeps whatever reference it
    // had.
    if (eng::Transform* parent = transform()->parent())
        rigidbody = parent->gameObject()->GetComponent<eng::RigidBody>();
    MG_Chase_Manager* m = MG_Chase_Manager::Instance();
    // The manager settles isQuabDriving in its Awake, so this has to run after that. With no
    // manager in the scene Quab is taken as the driver.
    if (!m || m->isQuabDriving) {
        Off(orvanelDriverSprite);
        Off(quabPassengerSprite);
        Off(orvanelDriverIcon);
        Off(orvanelDriverP1Icon);
        Off(quabPassengerIcon);
    } else {
        Off(quabDriverSprite);
        Off(orvanelPassengerSprite);
        Off(quabDriverIcon);
        Off(quabDriverP1Icon);
        Off(orvanelPassengerIcon);
    }
}

// Storing d in both direction and lastDirection keeps Update from doing the swap again after a
// call from outside. The sprites of the hidden heroes get their names too, which does no harm.
void HornsCar_RotationClamper::SetDirection(CarDirection d) {
    direction = d;
    const auto i = static_cast<std::size_t>(d);
    Set(carSprite, carSpriteNames[i]);
    Set(quabDriverSprite, quabDriverSpriteNames[i]);
    Set(orvanelDriverSprite, orvanelDriverSpriteNames[i]);
    Set(quabPassengerSprite, quabPassengerSpriteNames[i]);
    Set(orvanelPassengerSprite, orvanelPassengerSpriteNames[i]);
    Set(carShadowSprite, carShadowSpriteNames[i]);
    Set(carWheelsSprite, carWheelsSpriteNames[i] + car_wheel_suffix03);
    lastDirection = d;
}

void HornsCar_RotationClamper::Update() {
    eng::RigidBody* body = rigidbody.Get();
    // In phase 5, or without a body, direction keeps the value SetDirection last gave it.
    if (Chase_Car::Phase() != 5 && body) direction = Chase_Car::DirectionFor(body->velocity().x, direction, 5.0f);
    if (direction != lastDirection) SetDirection(direction);
    // Speed times frame time is the distance covered. At speed 30 and 0.02 seconds a frame adds
    // 0.6, so the second frame reaches 1.2 and turns the wheels. The reset drops the extra 0.2,
    // and a frame turns them once at most.
    lastZ += eng::Time::Delta() * (body ? body->speed() : 0.0f);
    if (lastZ > 1.0f) {
        car_wheel_suffix03 = car_wheel_suffix03 == car_wheel_suffix03a ? car_wheel_suffix03b : car_wheel_suffix03a;
        Set(carWheelsSprite, carWheelsSpriteNames[static_cast<std::size_t>(direction)] + car_wheel_suffix03);
        lastZ = 0.0f;
    }
}

// The name tables and the body are not listed, because the constructor and Start fill them.
static const auto kReg = eng::Register<HornsCar_RotationClamper, eng::Component>("HornsCar_RotationClamper")
                             .Field("carSprite", &HornsCar_RotationClamper::carSprite)
                             .Field("quabDriverSprite", &HornsCar_RotationClamper::quabDriverSprite)
                             .Field("orvanelDriverSprite", &HornsCar_RotationClamper::orvanelDriverSprite)
                             .Field("quabPassengerSprite", &HornsCar_RotationClamper::quabPassengerSprite)
                             .Field("orvanelPassengerSprite", &HornsCar_RotationClamper::orvanelPassengerSprite)
                             .Field("carShadowSprite", &HornsCar_RotationClamper::carShadowSprite)
                             .Field("carWheelsSprite", &HornsCar_RotationClamper::carWheelsSprite)
                             .Field("quabDriverIcon", &HornsCar_RotationClamper::quabDriverIcon)
                             .Field("orvanelDriverIcon", &HornsCar_RotationClamper::orvanelDriverIcon)
                             .Field("quabPassengerIcon", &HornsCar_RotationClamper::quabPassengerIcon)
                             .Field("orvanelPassengerIcon", &HornsCar_RotationClamper::orvanelPassengerIcon)
                             .Field("quabDriverP1Icon", &HornsCar_RotationClamper::quabDriverP1Icon)
                             .Field("orvanelDriverP1Icon", &HornsCar_RotationClamper::orvanelDriverP1Icon);

}  // namespace zot
