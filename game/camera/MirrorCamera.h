// The camera that draws a mirror's picture into its target texture.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace zot {

// Publishes its camera's picture to every material as "_MirrorRT".
class MirrorCamera : public eng::Component {
public:
    eng::Camera* camera() const { return camera_.Get(); }
    const std::shared_ptr<eng::RenderTexture>& renderTexture() const { return renderTexture_; }
    void Start() override;

private:
    eng::Ref<eng::Camera> camera_;
    std::shared_ptr<eng::RenderTexture> renderTexture_;
};

}  // namespace zot
