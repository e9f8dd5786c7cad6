// Debris of broken things: the scatterer a broken object leaves behind, and the ground shadow given to
// each staying piece.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class PlainSprite;
class SpriteRendererBase;
class Texture;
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

// A drop shadow for a loose piece, kept on the ground under it. By default it is made from the piece's
// own sprite (a toolkit sprite on it or its children, else a plain one on it) as a root object of its
// own; a custom shadow, asked for before the component starts, is a flat copy of one given sprite hung
// under the piece, which then leaves its parent for the scene root.
class FragmentShadow : public eng::Component {
public:
    eng::Vec3 shadowOffset{0, 0, 0};

    void AddCustomShadow(const eng::Vec3& offset, eng::ToolkitSprite* sprite);
    void AddCustomShadow(const eng::Vec3& offset, eng::PlainSprite* sprite);
    void Start() override;
    void LateUpdate() override;
    eng::Transform* shadowTransform() const { return _shadowTransform.Get(); }
    eng::SpriteRendererBase* shadow() const { return _shadow.Get(); }
    float alpha() const { return _color.a; }
    bool custom() const { return _custom; }

private:
    void MakeCustomShadow();
    void MakeGeneratedShadow();

    eng::Ref<eng::ToolkitSprite> _sourceToolkit;  // the custom shadow's picture, one of the two
    eng::Ref<eng::PlainSprite> _sourcePlain;
    std::shared_ptr<eng::Texture> _customTexture;
    eng::Ref<eng::SpriteRendererBase> _shadow;
    eng::Ref<eng::Transform> _shadowTransform;
    eng::Color _color{0, 0, 0, 0.15f};
    bool _custom = false;
};

}  // namespace zot
