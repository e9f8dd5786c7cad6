// The far background of the sea stretch slides with the camera by a factor per element and axis: 0 keeps
// an element fixed on that axis, 1 carries it with the camera.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector.h"

namespace zot {

struct LVL01ParallaxItem {
    eng::Ref<eng::Transform> Element;
    float XFactor = 1.0f;
    float YFactor = 1.0f;
    eng::Vec3 _startPosition;

    eng::Vec3 StartPostion() const { return _startPosition; }
};

class LVL01ParallaxBackground : public eng::Component {
public:
    eng::Ref<eng::Transform> CameraTransform;
    eng::Ref<eng::GameObject> staticBackgroundToDisable;  // the flat backdrop this one replaces; optional
    float parallaxMul = 1.0f;
    std::vector<LVL01ParallaxItem> parallaxElements;
    eng::Vec3 _startCameraPosition;

    void Start() override;
    void Update() override;
};

}  // namespace zot
