// A track-side obstacle: a buggy that hits it shakes its sprite and bursts its particles.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class ParticleSystem;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class DunebuggedObstacle : public eng::Component {
public:
    eng::Ref<eng::SpriteRendererBase> mySprite;
    eng::Ref<eng::ParticleSystem> myParticleSystem;
    // Kept for the scenes that set them; every obstacle stands on every difficulty.
    bool disableOnDifficultyEasy = false, disableOnDifficultyNormal = false, disableOnDifficultyHard = false;

    void OnCollisionEnter(const eng::Collision& c) override;
};

}  // namespace zot
