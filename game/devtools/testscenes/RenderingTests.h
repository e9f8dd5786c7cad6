// The rendering experiments of the developer's test scenes: a camera whose projection is scaled, two point
// sets handed to a material every frame (the second moving, its fade restarted by Space), a full-screen
// copy through a shader, a picture loaded from the data folder, and Escape to quit a demo build.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Mat4.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace eng {
class Camera;
}

namespace zot {

class CamPrj : public eng::Component {
public:
    eng::Ref<eng::Camera> _camera;
    eng::Mat4 cameraProjection;
    eng::Vec3 scale{1.0f, 1.0f, 1.0f};
    void Start() override;
    void Update() override;
};

class RTT : public eng::Component {
public:
    eng::Ref<eng::Renderer> material;  // the renderer whose material gets the points
    std::vector<eng::Vec4> _points;
    void Start() override;
    void Update() override;
};

class RTT2 : public eng::Component {
public:
    eng::Ref<eng::Renderer> material;
    eng::Curve fadeCurve;
    eng::Curve timeCurve;
    float moveMul = 1.0f;
    float _fadeTime = 0.0f;
    std::vector<eng::Vec4> _targets;
    std::vector<eng::Vec4> _sources;
    void Start() override;
    void Update() override;
};

class ShadowsPostProcess : public eng::ImageEffect {
public:
    std::string shader;
    eng::MaterialPtr _material;
    void Start() override;
    void OnDisable() override;
    void ProcessImage(eng::RenderTexture& src, eng::RenderTexture& dst) override;
};

class UserTextureLoader : public eng::Component {
public:
    std::string url;
    void Start() override;
};

class DemoPlatform : public eng::Component {
public:
    void Update() override;
};

}  // namespace zot
