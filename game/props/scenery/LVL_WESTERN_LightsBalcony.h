// A saloon balcony's lamp that glows brighter and dimmer, round and round.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteRendererBase;
}

namespace zot {

class LVL_WESTERN_LightsBalcony : public eng::Component {
public:
    float minAlpha = 0.5f;
    float maxAlpha = 0.8f;
    float speed = 1.0f;
    eng::Ref<eng::SpriteRendererBase> sprite;  // its own when not set
    float _t = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace zot
