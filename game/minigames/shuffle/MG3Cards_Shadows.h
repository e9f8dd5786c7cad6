// The soft shadows under the shuffle's cards and hands. A shadow leaves its owner's transform at creation
// and is placed each frame from the owner's position on the table: the higher the owner is lifted (towards
// the camera), the smaller and fainter its shadow, pushed towards the table's middle and downwards.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class MG3Cards_Card;

// The shared placement: `owner` is the position in table units, `alphaDivisor` how fast lifting fades it.
struct MG3CardsShadowPlacement {
    eng::Vec3 position;
    float scale = 1.0f;
    float alpha = 1.0f;
};
MG3CardsShadowPlacement PlaceShadow(const eng::Vec3& owner, float startingAlpha, float alphaDivisor);

class MG3Cards_ShadowBase : public eng::Component {
public:
    float startingAlpha = 1.0f;
    eng::Color myColor = eng::Color::white();
    eng::Ref<eng::ToolkitSprite> mySpriteRenderer;
    eng::Ref<eng::ToolkitSprite> syncAnimation;  // optional: whose sprite the shadow copies
    eng::Vec3 shadowPos, xyDirection;

    void Update() override;
    void LateUpdate() override { SyncSprite(); }

protected:
    void TakeRenderer(eng::ToolkitSprite* renderer);
    void Follow(eng::Transform* owner, float alphaDivisor);
    void SyncSprite();
    virtual eng::Transform* Owner() const = 0;
    virtual float AlphaDivisor() const = 0;
};

class MG3Cards_CardShadow : public MG3Cards_ShadowBase {
public:
    static constexpr float ALPHA_DIVISOR = 4.6666f;
    eng::Ref<MG3Cards_Card> mycard;
    void Awake() override;

protected:
    eng::Transform* Owner() const override;
    float AlphaDivisor() const override { return ALPHA_DIVISOR; }
};

class MG3Cards_HandShadow : public MG3Cards_ShadowBase {
public:
    static constexpr float ALPHA_DIVISOR = 8.3666f;
    eng::Ref<eng::GameObject> myHand;
    void Awake() override;

protected:
    eng::Transform* Owner() const override;
    float AlphaDivisor() const override { return ALPHA_DIVISOR; }
};

}  // namespace zot
