// Debris of broken things: the scatterer a broken object leaves behind, and the ground shadow given to
// each staying piece.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class FragmentSpawner : public eng::Component {
public:
    bool RunOnEnable = true;
    bool oneshot = true;  // scatter the listed pieces themselves; else keep them as hidden templates
    std::vector<eng::Ref<eng::GameObject>> fragments;
    eng::Vec2 rangeFragmentsToKeep{0, 0};
    int fragmentsToKeep = 0;
    bool destroyImmediatly = false;
    eng::Vec2 rangeDestroyTime{1, 2};
    eng::Ref<eng::Transform> spawnPoint;
    eng::Vec2 rangeSpawnArea{0.25f, 1.0f};
    std::string sfxSpawnItem;

    void OnEnable() override;
    void Spawn();
    void FragmentSpawn(eng::GameObject* piece);
};

// A drop shadow for a loose piece, kept on the ground under it.
class FragmentShadow : public eng::Component {
public:
    eng::Vec3 shadowOffset{0, 0, 0};

    void Start() override;
    void LateUpdate() override;
    eng::Transform* shadowTransform() const { return _shadowTransform.Get(); }
    float alpha() const { return _color.a; }

private:
    eng::Ref<eng::ToolkitSprite> _shadow;
    eng::Ref<eng::Transform> _shadowTransform;
    eng::Color _color{0, 0, 0, 0.15f};
};

}  // namespace zot
