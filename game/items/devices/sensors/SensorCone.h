// The detectors of the stealth set pieces. A sensor cone is a fan of laser or torch rays on a camera or a
// lamp: every frame each ray is cast, drawn as far as it reaches, and the cone tells whether a ray met a
// character (or a prop that is being moved) and which. A visibility sensor tints one character: full
// colour while he is seen, half grey while he is hidden, by its own line of sight or through cones.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"

namespace eng {
class GameObject;
}

namespace zot {

class Character;

class SensorCone : public eng::Component {
public:
    enum class TYPE : std::int32_t { LASER = 0, TORCH = 1 };
    static constexpr float kRayLength = 30.0f;

    TYPE type = TYPE::LASER;
    eng::TemplateRef segmentPrefab;                   // one ray's drawing, along its forward axis
    std::vector<eng::Ref<eng::GameObject>> segments;  // built by Setup, stored with the scene
    int nSegments = 40;
    float segmentsDeltaAngles = 1.0f;  // degrees between neighbouring rays
    float lenMul = 0.05f;              // drawn length per unit of ray length
    bool targetFound = false;          // a ray met a target in the last frame
    eng::Ref<eng::GameObject> target;  // the last one met

    // Rebuilds the rays (an authoring step: nothing calls it while the game runs).
    void Setup();
    void Update() override;
};

class VisibilitySensor : public eng::Component {
public:
    enum class SENSOR_TYPE : std::int32_t { RAYCAST = 0, SENSOR_CONE = 1 };

    SENSOR_TYPE type = SENSOR_TYPE::RAYCAST;
    eng::Ref<Character> character;  // the watched one
    float radius = 0.6f;
    float distance = 29.3f;
    std::vector<eng::Ref<SensorCone>> sensors;

    // Eases the main sprite's colour towards c at 3.33 per second of step time.
    void LerpedColor(const eng::Color& c);

    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace zot
