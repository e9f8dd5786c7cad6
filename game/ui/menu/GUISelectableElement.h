// The base of everything the menu cursor can select. An element is in its scene's menu manager while it
// is enabled; selection, confirm and the pointer reach it through virtual operations, and each of them is
// also raised as a notification and as a scene event, so screens can wire actions in their scene data.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Collider;
}

namespace zot {

class GUISelectableElement : public eng::Component {
public:
    using SELECTAB_ELEMENT_EVENT = eng::Event<GUISelectableElement*>;
    enum class NAVIGATION_AXIS { X = 0, Y = 1 };

    SELECTAB_ELEMENT_EVENT OnSelect;
    SELECTAB_ELEMENT_EVENT OnDeselect;
    SELECTAB_ELEMENT_EVENT OnConfirmDown;
    SELECTAB_ELEMENT_EVENT OnConfirmUp;
    eng::SceneEvent<> SceneOnSelect;
    eng::SceneEvent<> SceneOnDeselect;
    eng::SceneEvent<> SceneOnConfirmDown;
    eng::SceneEvent<> SceneOnConfirmUp;

    bool isSelected() const { return _isSelected; }
    bool mouseOver() const { return _mouseOver; }
    bool addedToManager() const { return _addedToManager; }
    eng::Collider* mouseCollider() const { return _mouseCollider.Get(); }

    virtual void Initialize();
    virtual eng::Bounds GetBounds() const { return {}; }
    // The element's place in the main camera's viewport (0..1 both ways, y up), z dropped.
    virtual eng::Vec3 GetVPPos() const;
    virtual void CreateCollider();
    virtual void Select();
    virtual void Deselect();
    virtual void ConfirmDown();
    virtual void ConfirmUp();
    // Where the pointing hand stands, seen from the element.
    virtual eng::Vec3 GetSelectionArrowSide() const { return {-1, 0, 0}; }

    void AddToManager();
    void RemoveFromManager();

    // Top of the screen first.
    static bool CompareMeY(const GUISelectableElement* a, const GUISelectableElement* b);
    // Left first, with 0.05 of the viewport counted as one column (then the higher one first).
    static bool CompareMeX(const GUISelectableElement* a, const GUISelectableElement* b);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

protected:
    bool _isSelected = false;
    eng::Ref<eng::Collider> _mouseCollider;
    bool _mouseOver = false;
    bool _addedToManager = false;
};

}  // namespace zot
