/*
 * Gives menu elements their shared life: they register with the manager when they wake or are
 * enabled and leave it when disabled or destroyed. The pointer does not select directly; it asks
 * the manager, which deselects the old element and calls back into Select here. Each operation
 * raises the code event first and the scene event second, so an override has to call its base
 * version to keep the selected flag and the notifications working.
 */
#include "game/ui/menu/GUISelectableElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/text/UI.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

// Waking and enabling both register; the flag in AddToManager turns the second call into nothing.
void GUISelectableElement::Awake() {
    AddToManager();
    Initialize();
}

void GUISelectableElement::OnEnable() { AddToManager(); }
void GUISelectableElement::OnDisable() { RemoveFromManager(); }
void GUISelectableElement::OnDestroy() { RemoveFromManager(); }

void GUISelectableElement::Initialize() { CreateCollider(); }

// A collider of whatever shape already on the object is kept; a box is added only when there is
// none.
void GUISelectableElement::CreateCollider() {
    eng::Collider* c = gameObject()->GetComponent<eng::Collider>();
    if (!c) c = gameObject()->AddComponent<eng::BoxCollider>();
    _mouseCollider = c;
}

// Dropping z makes the manager's distances purely on-screen ones. Without a main camera every
// element reports the origin.
eng::Vec3 GUISelectableElement::GetVPPos() const {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return {};
    eng::Vec3 p = cam->WorldToViewportPoint(transform()->position());
    p.z = 0.0f;
    return p;
}

void GUISelectableElement::AddToManager() {
    if (_addedToManager) return;
    GUIManager::instance()->AddSelectable(this);
    _addedToManager = true;
}

// The exists() test comes before instance(), which would otherwise create a new manager while the
// scene is being torn down.
void GUISelectableElement::RemoveFromManager() {
    if (!_addedToManager || !GUIManager::exists()) return;
    GUIManager::instance()->RemoveSelectable(this);
    _addedToManager = false;
}

// Sets only this element's own state. Moving the cursor is the manager's part, so callers go
// through SelectElement to have the previous element deselected.
void GUISelectableElement::Select() {
    _isSelected = true;
    OnSelect.Raise(this);
    SceneOnSelect.Raise();
}

void GUISelectableElement::Deselect() {
    _isSelected = false;
    OnDeselect.Raise(this);
    SceneOnDeselect.Raise();
}

void GUISelectableElement::ConfirmDown() {
    OnConfirmDown.Raise(this);
    SceneOnConfirmDown.Raise();
}

void GUISelectableElement::ConfirmUp() {
    OnConfirmUp.Raise(this);
    SceneOnConfirmUp.Raise();
}

void GUISelectableElement::OnPointerEnter() {
    _mouseOver = true;
    // A pointer lying still (hidden, in the middle of the screen) does not choose for the player whatever
    // opens under it, such as Yes in the question before quitting.
    if (eng::Pointer::moved()) GUIManager::instance()->SelectElement(this);
}

void GUISelectableElement::OnPointerExit() { _mouseOver = false; }

// In touch mode a press does nothing yet, so a finger can still slide off the element to cancel.
void GUISelectableElement::OnPointerDown() {
    if (!GUIManager::IsTouchMode() && _isSelected && _mouseOver) ConfirmDown();
}

// In touch mode a tap runs ConfirmUp before ConfirmDown. Selection is tested again in between,
// because a ConfirmUp listener may have moved it.
void GUISelectableElement::OnPointerUp() {
    // The engine sends the release to the element the press began on; "over" is asked anew.
    _mouseOver = eng::Pointer::IsPointerOver(gameObject());
    if (_isSelected && _mouseOver) ConfirmUp();
    // A tap on a touch screen confirms on release only.
    if (GUIManager::IsTouchMode() && _isSelected && _mouseOver) ConfirmDown();
}

// Viewport y grows upwards, so the larger y comes first. Without a camera no element precedes
// another, and a stable sort leaves the list as it was.
bool GUISelectableElement::CompareMeY(const GUISelectableElement* a, const GUISelectableElement* b) {
    if (!eng::Camera::main() || !a || !b) return false;
    return a->GetVPPos().y > b->GetVPPos().y;
}

bool GUISelectableElement::CompareMeX(const GUISelectableElement* a, const GUISelectableElement* b) {
    if (!eng::Camera::main() || !a || !b) return false;
    const eng::Vec3 pa = a->GetVPPos();
    const eng::Vec3 pb = b->GetVPPos();
    const float d = pb.x - pa.x;
    if (d > 0.05f) return true;
    if (d < -0.05f) return false;
    return pa.y > pb.y;
}

// The operations are virtual, so a call through these registered pointers reaches the override of
// the actual element, such as a slider's ConfirmDown.
static const auto kReg = eng::Register<GUISelectableElement, eng::Component>("GUISelectableElement")
                             .Field("SceneOnSelect", &GUISelectableElement::SceneOnSelect)
                             .Field("SceneOnDeselect", &GUISelectableElement::SceneOnDeselect)
                             .Field("SceneOnConfirmDown", &GUISelectableElement::SceneOnConfirmDown)
                             .Field("SceneOnConfirmUp", &GUISelectableElement::SceneOnConfirmUp)
                             .Method("Select", &GUISelectableElement::Select)
                             .Method("Deselect", &GUISelectableElement::Deselect)
                             .Method("ConfirmDown", &GUISelectableElement::ConfirmDown)
                             .Method("ConfirmUp", &GUISelectableElement::ConfirmUp);

}  // namespace zot
