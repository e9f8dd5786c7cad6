// The look of an item: the components on an item's child objects, the drawer contract and the standard
// drawer, an animated sprite with a ground shadow that follows the item, a pick highlight, a telekinesis
// look and a blink.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace eng {
class SpriteAnimator;
class ToolkitSprite;
class Renderer;
class Transform;
}  // namespace eng

namespace zot {

class Item;

// A part of an item placed on one of its child objects.
class ItemComponent : public eng::Component {
public:
    void Start() override { Initialize(); }
    void Update() override { Exec(); }
    virtual void Initialize();
    virtual void Exec() {}
    Item* item() const { return _item.Get(); }

protected:
    eng::Ref<Item> _item;
};

class ItemDrawer : public ItemComponent {
public:
    virtual bool flipped() const { return _flippedBase; }
    virtual void SetFlipped(bool v) { _flippedBase = v; }
    virtual std::string GetCurrentSpriteName() { return {}; }
    virtual eng::Bounds GetRendererBounds() { return {}; }
    virtual void Hide() {}
    virtual void Destroy() { Hide(); }
    virtual void PlayAnimation(const std::string&) {}
    virtual bool IsAnimationPlaying(const std::string&) { return false; }
    virtual void Flash(bool) {}
    virtual void TelekineticFX(bool) {}
    virtual bool IsTelekinetic() { return false; }

private:
    bool _flippedBase = false;
};

class ItemDrawer_DEFAULT : public ItemDrawer {
public:
    // Where an automatic shadow goes relative to the ground point below an item and how opaque it is, for
    // an item `height` above that ground.
    struct ShadowPose {
        eng::Vec3 offset;
        float alpha = 0.0f;
    };
    static ShadowPose ShadowFor(float height, float shadowAlphaMult, float shadowXZSyncOffset);

    bool _initialized = false;
    bool useShadow = true;
    eng::Vec3 shadowOffset{0, 0, 0};
    eng::Vec3 shadowScale{1.5f, 1.5f, 1.5f};
    eng::Ref<eng::Transform> overrideAutomaticShadow;
    float shadowAlphaMult = 0.3f;
    bool updateShadowColor = true;
    float shadowXZSyncOffset = 1.0f;
    std::string replaceShader = "Zot/PickableItem_LIT";

    void Start() override { InitializeIfNotAlreadyInitialized(); }
    void Initialize() override;
    void Exec() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitializeIfNotAlreadyInitialized() {
        if (!_initialized) Initialize();
    }

    bool flipped() const override { return _flipped; }
    void SetFlipped(bool v) override;
    std::string GetCurrentSpriteName() override;
    std::string GetCurrentClipName();
    eng::Bounds GetRendererBounds() override;
    void Hide() override;
    void PlayAnimation(const std::string& animName) override;
    bool IsAnimationPlaying(const std::string& animName) override;
    void Flash(bool toggle) override;
    void TelekineticFX(bool toggle) override;
    bool IsTelekinetic() override;
    void VisibilityToggle(bool toggle);
    void SetShader(const std::string& shaderName);
    // Off 0.1 s, on 0.1 s, five quick off-on flickers, then off for good; hosted by the game controller.
    void Blink();

    eng::ToolkitSprite* sprite() const { return _sprite.Get(); }
    eng::SpriteAnimator* animator() const { return _animator.Get(); }
    eng::SpriteAnimator* shadowAnimator() const { return _shadowAnimator.Get(); }
    eng::Transform* shadowTransform() const { return _shadowTransform.Get(); }
    float shadowAlpha() const { return _shadowColor.a; }
    // The on-screen test answers true until told otherwise (tests and off-camera runs).
    bool visible() const { return _visible; }

private:
    // The sprite's renderer; the drawer sets itself up first when an item asks before its first frame.
    eng::Renderer* renderer();

    eng::Ref<eng::ToolkitSprite> _sprite;
    eng::Ref<eng::SpriteAnimator> _animator;
    eng::Ref<eng::ToolkitSprite> _shadowRenderer;
    eng::Ref<eng::SpriteAnimator> _shadowAnimator;
    eng::Ref<eng::Transform> _shadowTransform;
    eng::Color _shadowColor{0, 0, 0, 0.15f};
    bool _flipped = false;
    float _visibilityCheckTime = 0.0f;
    bool _visible = true;
    eng::Vec3 _lastPosition{0, 0, 0};
};

}  // namespace zot
