// The throwing toy as a cutscene plays it: the game's object rides in a hero's hand, eases the projectile's
// aim towards a set direction and charges it; the cutscene throws by switching the game's object off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class KSBullet;

class KSGame : public eng::Component {
public:
    eng::TemplateRef bulletTemplate;
    eng::Ref<eng::SpriteAnimator> charanimator;
    float xOffset = 128.0f;
    float yOffset = 100.0f;
    float destAlpha = 45.0f;
    float destBeta = 0.0f;
    float startVelocity = 13.0f;
    float speedMultiplier = 1.0f;
    eng::Ref<KSBullet> b;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void StartGame();
};

}  // namespace zot
