// Controller maps: binding lists with the lookups and key replacements the remapping screens use.
#include "engine/input/InputMap.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

// The record holds ids, not pointers, so the map and binding are looked up again on each call, and
// a stale handle gives false. Only the map's binding changes; the `invert` in this record keeps
// its old value.
bool ActionBinding::SetInvert(bool on) const {
    ControllerMap* m = Input::FindMap(mapId);
    Binding* b = m ? m->FindBindingById(bindingId) : nullptr;
    if (!b) return false;
    b->invert = on;
    return true;
}

// Any id the caller set is overwritten. Ids count up from 1 within the map and are never reused,
// so they stay good as handles; a `Binding*` does not, because push_back may move the vector's
// storage.
void ControllerMap::AddBinding(Binding b) {
    b.id = nextBindingId_++;
    bindings_.push_back(b);
}

Binding* ControllerMap::FindBindingById(int bindingId) {
    for (auto& b : bindings_)
        if (b.id == bindingId) return &b;
    return nullptr;
}

// The result is a snapshot: later edits to the binding, or enabling the map, don't reach it. For a
// device that is no longer found, `elementName` stays empty.
ActionBinding ControllerMap::Describe(const Binding& b, int index) const {
    ActionBinding r;
    r.mapId = id_;
    r.bindingId = b.id;
    r.index = index;
    r.actionId = b.actionId;
    if (const ActionInfo* a = Input::Action(b.actionId)) r.actionName = a->name;
    r.elementType = b.elementType;
    r.pole = b.pole;
    r.range = b.range;
    r.elementId = b.elementIndex;
    r.invert = b.invert;
    r.mapEnabled = enabled_;
    r.mapCategoryId = categoryId_;
    r.mapLayoutId = layoutId_;
    r.controllerId = controllerId_;
    r.controllerType = controllerType_;
    if (controllerType_ == ControllerType::Keyboard) {
        r.keyCode = static_cast<KeyCode>(b.elementIndex);
        r.elementName = KeyElementName(r.keyCode);
    } else if (const Controller* c = Input::FindController(controllerId_)) {
        // Keys on axis actions say "Axis" in elementType; for devices the element's own type decides.
        r.elementName = c->ElementName(b.elementType, b.elementIndex);
    }
    return r;
}

// Appends without clearing `out`, unlike Bindings, so results from several maps can be gathered in
// one list.
void ControllerMap::BindingsOf(int actionId, std::vector<ActionBinding>& out) const {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].actionId == actionId) out.push_back(Describe(bindings_[i], static_cast<int>(i)));
}

void ControllerMap::Bindings(std::vector<ActionBinding>& out) const {
    out.clear();
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        // Keyboard keys are buttons whatever action they drive; pad axes are not.
        if (controllerType_ == ControllerType::Keyboard || b.elementType == ElementType::Button)
            out.push_back(Describe(b, static_cast<int>(i)));
    }
}

// The loop runs to the end so that the last match wins: if bindings 1 and 4 both drive the action
// with this pole, the result is 4.
int ControllerMap::FindBinding(int actionId, Pole pole) const {
    int found = -1;
    for (const auto& b : bindings_)
        if (b.actionId == actionId && b.pole == pole) found = b.id;
    return found;
}

bool ControllerMap::HasAction(int actionId) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.actionId == actionId; });
}

bool ControllerMap::ReplaceBinding(int bindingId, const KeyAssignment& key) {
    if (controllerType_ != ControllerType::Keyboard) return false;
    const int code = static_cast<int>(key.keyCode);
    if (code <= 0 || code >= kKeyCodeLimit) return false;
    Binding* b = FindBindingById(bindingId);
    if (!b) return false;
    // Only the element side is rewritten; id and action stay, so records handed out earlier still
    // reach this binding.
    b->elementIndex = code;
    b->elementType = key.elementType;
    b->pole = key.pole;
    b->range = key.range;
    b->invert = key.invert;
    return true;
}

bool ControllerMap::ReplaceBinding(const ActionBinding& binding, const KeyAssignment& key) {
    // Binding ids start from 1 in every map, so without this check a record from another map could
    // change an unrelated binding here.
    if (binding.mapId != id_) return false;
    return ReplaceBinding(binding.bindingId, key);
}

// `pole` only selects which binding to replace; the pole that gets stored comes from `key`.
// Unknown actions are refused before anything is added.
bool ControllerMap::ReplaceBinding(int actionId, Pole pole, const KeyAssignment& key) {
    if (controllerType_ != ControllerType::Keyboard || !Input::Action(actionId)) return false;
    const int existing = FindBinding(actionId, pole);
    if (existing >= 0) return ReplaceBinding(existing, key);
    const int code = static_cast<int>(key.keyCode);
    if (code <= 0 || code >= kKeyCodeLimit) return false;
    Binding b;
    b.actionId = actionId;
    b.elementIndex = code;
    b.elementType = key.elementType;
    b.pole = key.pole;
    b.range = key.range;
    b.invert = key.invert;
    AddBinding(b);
    return true;
}

// Disabled maps are checked too, since `enabled_` plays no part.
bool ControllerMap::IsKeyBound(KeyCode key, int exceptAction) const {
    if (controllerType_ != ControllerType::Keyboard) return false;
    return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
        return b.elementIndex == static_cast<int>(key) && b.actionId != exceptAction;
    });
}

KeyCode ControllerMap::FirstKeyDown() const {
    if (controllerType_ != ControllerType::Keyboard) return KeyCode::None;
    const Controller* k = Input::KeyboardController();
    // Map order decides, not press order: if two bound keys went down in the same frame, the one
    // bound earlier in the list is returned.
    for (const auto& b : bindings_)
        if (k->GetButtonDown(b.elementIndex)) return static_cast<KeyCode>(b.elementIndex);
    return KeyCode::None;
}

}  // namespace eng
