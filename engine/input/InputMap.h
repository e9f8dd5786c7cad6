// The mapping data: named actions, map categories and layouts, and controller maps made of bindings
// (an element of a device driving an action), with the queries and edits the remapping screens need.
#pragma once

#include "engine/input/Controller.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ActionType { Button, Axis };
enum class Pole { Positive, Negative };
enum class AxisRange { Full, Positive, Negative };

struct ActionInfo {
    int id = -1;
    std::string name;
    ActionType type = ActionType::Button;
    int categoryId = 0;
    std::string displayName;
    std::string positiveName;  // descriptive names of an axis's two directions
    std::string negativeName;
};

struct NamedId {
    int id = 0;
    std::string name;
    bool enabledAtStart = true;  // categories only: whether new maps of it start enabled
};

// One element driving one action inside a map.
struct Binding {
    int id = 0;  // stable within the map, survives replacement
    int actionId = -1;
    ElementType elementType = ElementType::Button;  // keyboard keys on axis actions say Axis here
    int elementIndex = -1;                          // key code for keyboards, element index otherwise
    Pole pole = Pole::Positive;
    AxisRange range = AxisRange::Full;
    bool invert = false;
};

// What an assignment of a key to an action looks like (key-remapping documents store these).
struct KeyAssignment {
    KeyCode keyCode = KeyCode::None;
    ElementType elementType = ElementType::Button;
    Pole pole = Pole::Positive;
    AxisRange range = AxisRange::Full;
    bool invert = false;
};

// A binding as handed out by queries: a copy of its values plus the handle to reach it again.
struct ActionBinding {
    int mapId = -1;
    int bindingId = -1;
    int index = 0;  // position in its map
    int actionId = -1;
    std::string actionName;
    ElementType elementType = ElementType::Button;
    Pole pole = Pole::Positive;
    AxisRange range = AxisRange::Full;
    int elementId = -1;
    std::string elementName;
    KeyCode keyCode = KeyCode::None;  // None unless a keyboard binding
    bool invert = false;
    bool mapEnabled = false;
    int mapCategoryId = 0;
    int mapLayoutId = 0;
    int controllerId = -1;
    ControllerType controllerType = ControllerType::Keyboard;

    // Writes through to the map (false when the map or binding is gone).
    bool SetInvert(bool invert) const;
};

class ControllerMap {
public:
    ControllerMap(int id, ControllerType controllerType, int controllerId, int categoryId, int layoutId)
        : id_(id), controllerType_(controllerType), controllerId_(controllerId), categoryId_(categoryId),
          layoutId_(layoutId) {}

    int id() const { return id_; }
    ControllerType controllerType() const { return controllerType_; }
    int controllerId() const { return controllerId_; }
    int categoryId() const { return categoryId_; }
    int layoutId() const { return layoutId_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    const std::vector<Binding>& bindings() const { return bindings_; }
    void AddBinding(Binding b);
    Binding* FindBindingById(int bindingId);
    // Bindings of an action, in map order, as query records.
    void BindingsOf(int actionId, std::vector<ActionBinding>& out) const;
    // Every button-element binding with its element name ("A", "Space"), in map order.
    void Bindings(std::vector<ActionBinding>& out) const;
    // The last binding of the action with that pole; -1 when none.
    int FindBinding(int actionId, Pole pole) const;
    bool HasAction(int actionId) const;

    // Replaces the element of a binding with a key (keyboard maps only); false when nothing matched.
    bool ReplaceBinding(int bindingId, const KeyAssignment& key);
    bool ReplaceBinding(const ActionBinding& binding, const KeyAssignment& key);
    // Replaces the last binding of the action with the key's pole, or adds one when the action has none.
    bool ReplaceBinding(int actionId, Pole pole, const KeyAssignment& key);
    // Finds a binding by key: true when this map already binds the key (to any action but `exceptAction`).
    bool IsKeyBound(KeyCode key, int exceptAction = -1) const;

    // The first key of this map that went down this frame, in map order; None when none.
    KeyCode FirstKeyDown() const;

    ActionBinding Describe(const Binding& b, int index) const;

private:
    int id_;
    ControllerType controllerType_;
    int controllerId_;
    int categoryId_;
    int layoutId_;
    bool enabled_ = true;
    int nextBindingId_ = 1;
    std::vector<Binding> bindings_;
};

}  // namespace eng
