// Two small pieces of the chase street. The decoration spawner is asked for a decoration every few units
// of the heroes' progress and places none: the street's dressing is laid out in the scene. The touch
// switch turns the touch controls off when anything drives through it near the end of the street.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Collider;
class GameObject;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class Horns_StreetDecorations : public eng::Component {
public:
    std::vector<eng::Ref<eng::SpriteRendererBase>> streetDecorations;
    std::vector<eng::Ref<eng::SpriteRendererBase>> StreetDecorationsList;
    int maxDecorations = 0;
    void SpawnDecoration() {}
};

class Chase_DisableMobileTrigger : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> MobileInputs;
    void OnTriggerEnter(eng::Collider* other) override;
};

}  // namespace zot
