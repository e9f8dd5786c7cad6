// One player of the input service (ids 0..3, or the system player): the controllers assigned to it, its
// controller maps, and the actions they give, evaluated once per frame.
#pragma once

#include "engine/input/InputMap.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Which maps a player gets when a controller is assigned: the category (-1 every category) in a layout.
struct LayoutRule {
    ControllerType controllerType = ControllerType::Joystick;
    int categoryId = -1;
    int layoutId = 0;
};

class InputPlayer {
public:
    static constexpr int kSystemId = 9999999;

    explicit InputPlayer(int id);

    int id() const { return id_; }
    bool isSystem() const { return id_ == kSystemId; }
    const std::string& name() const { return name_; }

    // Actions (by id or name; unknown ids read as neutral).
    bool GetButtonDown(int action) const;
    bool GetButton(int action) const;
    bool GetButtonUp(int action) const;
    float GetAxis(int action) const;
    float GetAxisPrev(int action) const;
    bool GetButtonDown(std::string_view action) const;
    bool GetButton(std::string_view action) const;
    bool GetButtonUp(std::string_view action) const;
    float GetAxis(std::string_view action) const;
    // Any element of any assigned controller (pointer motion aside).
    bool GetAnyButtonDown() const;
    bool GetAnyButton() const;

    // Controllers.
    const std::vector<Controller*>& controllers() const { return controllers_; }
    void Joysticks(std::vector<Controller*>& out) const;
    int joystickCount() const;
    bool hasKeyboard() const;
    bool hasMouse() const;
    bool HasController(const Controller* c) const;
    Controller* lastActiveController() const;
    // Adds the controller and, unless the player already has them, its maps from the layout rules.
    void AddController(Controller* c, bool removeFromOthers);
    // Removes the controller; a joystick's maps go with it (keyboard and mouse maps stay for later).
    void RemoveController(Controller* c);
    void ClearAllControllers();
    void RemoveAllJoysticks();

    // Maps.
    const std::vector<std::unique_ptr<ControllerMap>>& maps() const { return maps_; }
    void SetMapsEnabled(bool enabled, int categoryId, int layoutId = -1);
    void SetMapsEnabled(bool enabled, std::string_view category, std::string_view layout = {});
    void SetMapsEnabled(bool enabled, ControllerType type, int categoryId, int layoutId = -1);
    // Adds the content default map of the controller's kind for (category, layout); false when none.
    bool AddMap(const Controller* c, int categoryId, int layoutId, bool enabled);
    bool AddMap(const Controller* c, std::string_view category, std::string_view layout, bool enabled);
    void ClearAllMaps();
    void ClearMapsOf(const Controller* c);
    ControllerMap* KeyboardMap(int categoryId, int layoutId) const;
    ControllerMap* KeyboardMap(std::string_view category, std::string_view layout) const;
    ControllerMap* MapOf(const Controller* c, int categoryId, int layoutId) const;
    // Bindings of an action over the player's maps of one controller (or of every controller of that
    // type when `controller` is null), sorted by index ascending.
    void BindingsOf(int action, const Controller* controller, bool skipDisabledMaps,
                    std::vector<ActionBinding>& out) const;
    void BindingsOf(int action, ControllerType type, bool skipDisabledMaps, std::vector<ActionBinding>& out) const;

    const std::vector<LayoutRule>& layoutRules() const { return layoutRules_; }
    void SetLayoutRules(std::vector<LayoutRule> rules) { layoutRules_ = std::move(rules); }
    // Rebuilds the maps of every assigned controller (keyboard and mouse included) from the rules.
    void ApplyLayoutRules();

    // Frame side (the input service calls these).
    void EvaluateFrame();
    void ForgetController(const Controller* c);

private:
    friend class InputService;
    struct ActionState {
        bool held = false, prevHeld = false;
        float value = 0, prevValue = 0;
    };
    struct EnableRecord {
        int categoryId, layoutId;
        bool typed;
        ControllerType type;
        bool enabled;
    };
    void AddMapsFromRules(const Controller* c);
    bool MapIsLive(const ControllerMap& m) const;
    void ApplyEnableRecords(ControllerMap& m) const;

    int id_;
    std::string name_;
    std::vector<Controller*> controllers_;
    std::vector<std::unique_ptr<ControllerMap>> maps_;
    std::vector<LayoutRule> layoutRules_;
    std::vector<EnableRecord> enableRecords_;
    std::vector<ActionState> actions_;
    Controller* lastActive_ = nullptr;
};

}  // namespace eng
