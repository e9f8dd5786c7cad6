// The balloons of the ballroom fight: each floats on a string above what it is tied to, swaying on its
// own rhythm, first a bunch item in a hero's hands, then a pick point on the black widow once the bunch is
// tied to her. A burst plays its clip and removes the balloon.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class LineRenderer;
class SpriteAnimator;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class Character;
class PickableItem_BALLOON;

class Balloon : public eng::Component {
public:
    static constexpr float MAX_TILT = 33.0f;  // degrees either way
    static constexpr float BURST_TIME = 0.266f;

    eng::Ref<eng::GameObject> bunch;  // the bunch item, later a pick point on a character
    eng::Ref<eng::LineRenderer> lineRenderer;
    eng::Ref<eng::GameObject> balloon;  // the visual tilted by the sway
    eng::Ref<eng::ToolkitSprite> balloonSprite;
    eng::Ref<eng::SpriteAnimator> balloonAnimator;
    std::vector<eng::Color> colors;  // may be empty: the sprite keeps its colour
    eng::Vec3 offset{0, 0, 0};
    float lerpSpeed = 1.0f;

    void Start() override;
    void Update() override;

    void Boom();
    void AttachToCharacter(Character* character);
    void FlashFx(bool toggle);

    // The share of the way to its resting place a balloon closes this frame: distant balloons are capped
    // at the rate of distance 3, close ones never slower than that of distance 1.
    static float FollowFactor(float horizontalDistance, float dt, float lerpSpeed);
    // The roll of the visual for a balloon `dx` to the side of what it is tied to, in degrees.
    static float TiltFor(float dx);

    float randomMoveSeed() const { return _randomMoveSeed; }
    bool exploded() const { return _exploded; }
    Character* attachedToCharacter() const { return _attachedToCharacter.Get(); }
    PickableItem_BALLOON* bunchPickable() const { return _bunchPickable.Get(); }

private:
    static eng::Routine BoomCR(eng::Ref<Balloon> self);

    float _randomMoveSeed = 0.0f;
    eng::Ref<PickableItem_BALLOON> _bunchPickable;
    bool _exploded = false;
    eng::Ref<Character> _attachedToCharacter;
    eng::Ref<eng::GameObject> _attachedToPickPoint;
};

}  // namespace zot
