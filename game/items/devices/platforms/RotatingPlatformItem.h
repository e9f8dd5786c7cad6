// A platform that turns from upright to a middle position and then falls flat to the left or the right,
// switching its obstacles and its walkable collider with each step and raising an event once it lies flat.
// Both steps are called from scene events (an activator hit by a hero, for one).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"

namespace eng {
class BoxCollider;
class GameObject;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class Character;

class RotatingPlatformItem : public eng::Component {
public:
    eng::Ref<eng::BoxCollider> downCollider;  // its object is on only in the middle position
    eng::Ref<eng::GameObject> navPlatform;    // off from the start
    eng::Ref<eng::GameObject> Hobstacle;      // the obstacle of the upright position
    eng::Ref<eng::GameObject> Vobstacle;      // the obstacle of the middle position
    eng::Ref<eng::SpriteAnimator> animator;
    std::string eventMidPos, eventFinalPos;  // event paths; empty: silent
    eng::SceneEvent<> OnFinalPosition;

    void Start() override;
    void ToMidPos();
    // Falls away from the hero that toppled it: to the left when he stands at or left of the platform,
    // to the right otherwise and with nobody given.
    void ToFinalPos(Character* hitCharacter);

private:
    void Play(const char* clip, const std::string& sfx);
};

}  // namespace zot
