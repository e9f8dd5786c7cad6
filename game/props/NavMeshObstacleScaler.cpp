// The obstacle shaper: hidden in play, shaped on request while editing.
#include "game/props/NavMeshObstacleScaler.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace zot {

// Shapes an obstacle by giving its parent a fixed local rotation and squash and itself a fixed
// rotation at zero offset, while Start only switches off a renderer on the same object.
void NavMeshObstacleScaler::ShapeForEditing() {
    // A root object has no parent to squash and gets only its own pose.
    if (eng::Transform* parent = transform()->parent()) {
        parent->SetLocalRotation(parentRotation());
        parent->SetLocalScale(kParentScale);
    }
    transform()->SetLocalPosition({0, 0, 0});
    transform()->SetLocalRotation(ownRotation());
}

void NavMeshObstacleScaler::Start() {
    if (auto* r = GetComponent<eng::Renderer>()) r->SetEnabled(false);
}

namespace {

const auto kRegScaler = eng::Register<NavMeshObstacleScaler, eng::Component>("NavMeshObstacleScaler")
                            .Method("ShapeForEditing", &NavMeshObstacleScaler::ShapeForEditing);

}  // namespace

}  // namespace zot
