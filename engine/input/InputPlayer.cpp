// Players: controller assignment, maps per controller, and the per-frame evaluation of every action.
#include "engine/input/InputPlayer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng {
namespace {
// An axis element drives a button action once it is past half way (triggers, sticks as d-pads).
constexpr float kAxisPressThreshold = 0.5f;
}  // namespace

// Turns the state of a player's assigned controllers into action values, through maps that bind
// controller elements to action ids. EvaluateFrame recomputes actions_ and shifts the former
// result into the prev fields; the per-action queries only read that cache. Assigning a pad builds
// its maps from layoutRules_ and replays enableRecords_ over them, and removing it drops them
// again. Maps are owned here and tied to a controller by id, while controllers are plain pointers
// that must be removed before they are destroyed.
InputPlayer::InputPlayer(int id) : id_(id) {
    if (isSystem()) {
        name_ = "System";
    } else {
        // Sixteen characters hold any 32-bit int (at most 11 with the sign). to_chars writes no
        // terminator, so the string is built from the range up to r.ptr.
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, id);
        name_ = "Player" + std::string(buf, r.ptr);
    }
}

// ----- actions

bool InputPlayer::GetButtonDown(int a) const {
    // actions_ is empty until the first EvaluateFrame, so every id reads as neutral before that,
    // not just negative or too large ones.
    if (a < 0 || a >= static_cast<int>(actions_.size())) return false;
    return actions_[a].held && !actions_[a].prevHeld;
}
bool InputPlayer::GetButton(int a) const { return a >= 0 && a < static_cast<int>(actions_.size()) && actions_[a].held; }
bool InputPlayer::GetButtonUp(int a) const {
    if (a < 0 || a >= static_cast<int>(actions_.size())) return false;
    // Disabling a map or removing a controller while a button is held also gives this release
    // edge, because the next evaluation finds no contribution.
    return !actions_[a].held && actions_[a].prevHeld;
}
float InputPlayer::GetAxis(int a) const {
    return (a >= 0 && a < static_cast<int>(actions_.size())) ? actions_[a].value : 0.0f;
}
float InputPlayer::GetAxisPrev(int a) const {
    return (a >= 0 && a < static_cast<int>(actions_.size())) ? actions_[a].prevValue : 0.0f;
}
bool InputPlayer::GetButtonDown(std::string_view a) const { return GetButtonDown(Input::ActionId(a)); }
bool InputPlayer::GetButton(std::string_view a) const { return GetButton(Input::ActionId(a)); }
bool InputPlayer::GetButtonUp(std::string_view a) const { return GetButtonUp(Input::ActionId(a)); }
float InputPlayer::GetAxis(std::string_view a) const { return GetAxis(Input::ActionId(a)); }

// Asks the devices directly and not actions_, so buttons without a binding or in a disabled map
// count too.
bool InputPlayer::GetAnyButtonDown() const {
    return std::any_of(controllers_.begin(), controllers_.end(),
                       [](const Controller* c) { return c->GetAnyButtonDown(); });
}
bool InputPlayer::GetAnyButton() const {
    return std::any_of(controllers_.begin(), controllers_.end(), [](const Controller* c) { return c->GetAnyButton(); });
}

// ----- controllers

void InputPlayer::Joysticks(std::vector<Controller*>& out) const {
    out.clear();
    for (auto* c : controllers_)
        if (c->type() == ControllerType::Joystick) out.push_back(c);
}
int InputPlayer::joystickCount() const {
    return static_cast<int>(std::count_if(controllers_.begin(), controllers_.end(),
                                          [](const Controller* c) { return c->type() == ControllerType::Joystick; }));
}
bool InputPlayer::hasKeyboard() const {
    return std::any_of(controllers_.begin(), controllers_.end(),
                       [](const Controller* c) { return c->type() == ControllerType::Keyboard; });
}
bool InputPlayer::hasMouse() const {
    return std::any_of(controllers_.begin(), controllers_.end(),
                       [](const Controller* c) { return c->type() == ControllerType::Mouse; });
}
bool InputPlayer::HasController(const Controller* c) const {
    return c && std::find(controllers_.begin(), controllers_.end(), c) != controllers_.end();
}
// Null until an assigned controller has been active, and again after that controller is removed or
// forgotten.
Controller* InputPlayer::lastActiveController() const { return lastActive_; }

void InputPlayer::AddController(Controller* c, bool removeFromOthers) {
    if (!c) return;
    if (removeFromOthers) {
        // The system player keeps every device: menus must answer whoever holds it.
        for (auto* p : Input::Players())
            if (p != this) p->RemoveController(c);
    }
    // Tested after the removal from the others, so a call for a controller this player already has
    // still takes it away from them.
    if (HasController(c)) return;
    controllers_.push_back(c);
    // Keyboard and mouse maps are the player's own and stay across assignments; pads bring theirs.
    const bool hasMaps =
        std::any_of(maps_.begin(), maps_.end(), [&](const auto& m) { return m->controllerId() == c->id(); });
    // One surviving map of this controller id, in whatever category, is enough to skip the rules.
    // Keyboard and mouse get no rule maps here; ApplyLayoutRules builds those.
    if (!hasMaps && c->type() != ControllerType::Keyboard && c->type() != ControllerType::Mouse) AddMapsFromRules(c);
}

void InputPlayer::RemoveController(Controller* c) {
    auto it = std::find(controllers_.begin(), controllers_.end(), c);
    if (it == controllers_.end()) return;
    controllers_.erase(it);
    // Maps are matched through c->id(), so the controller must still be alive at this point.
    if (c->type() != ControllerType::Keyboard && c->type() != ControllerType::Mouse) ClearMapsOf(c);
    if (lastActive_ == c) lastActive_ = nullptr;
}

void InputPlayer::ClearAllControllers() {
    // RemoveController erases from controllers_, which would invalidate the iterators of a loop
    // running over it, so the loop walks a copy.
    auto copy = controllers_;
    for (auto* c : copy) RemoveController(c);
}

void InputPlayer::RemoveAllJoysticks() {
    auto copy = controllers_;
    for (auto* c : copy)
        if (c->type() == ControllerType::Joystick) RemoveController(c);
}

// Unlike RemoveController, this drops keyboard and mouse maps as well, and it leaves controllers_
// as it is.
void InputPlayer::ForgetController(const Controller* c) {
    if (lastActive_ == c) lastActive_ = nullptr;
    ClearMapsOf(c);
}

// ----- maps

void InputPlayer::AddMapsFromRules(const Controller* c) {
    for (const auto& r : layoutRules_) {
        if (r.controllerType != c->type()) continue;
        for (const auto& cat : Input::Categories()) {
            if (r.categoryId >= 0 && cat.id != r.categoryId) continue;
            // Keeps one map per controller, category and layout when rules overlap. With rules
            // (Joystick, -1, 0) and (Joystick, 2, 0), the first already builds category 2 in
            // layout 0, so the second adds nothing; a rule for layout 1 would add a further map.
            if (MapOf(c, cat.id, r.layoutId)) continue;
            // A null result means there is no default map for this combination, and the rule
            // passes on to the next category.
            if (auto m = Input::BuildDefaultMap(*c, cat.id, r.layoutId)) {
                // Must run before the map is used, or a category switched off earlier would come
                // back to life with a newly assigned pad.
                ApplyEnableRecords(*m);
                maps_.push_back(std::move(m));
            }
        }
    }
}

// Destroys and rebuilds the maps, so pointers from MapOf or KeyboardMap dangle afterwards and
// edits to the old maps are lost. State set through SetMapsEnabled is replayed; the enabled flag
// given to AddMap is not recorded and does not survive.
void InputPlayer::ApplyLayoutRules() {
    for (const auto* c : controllers_) {
        ClearMapsOf(c);
        AddMapsFromRules(c);
    }
}

void InputPlayer::ApplyEnableRecords(ControllerMap& m) const {
    // Does not stop at the first match: records run oldest to newest and the last match decides.
    // With (category 3, layout -1, off) followed by (category 3, layout 1, on), layout 1 ends
    // enabled and the other layouts of category 3 end disabled.
    for (const auto& e : enableRecords_) {
        if (e.categoryId != m.categoryId()) continue;
        if (e.layoutId >= 0 && e.layoutId != m.layoutId()) continue;
        if (e.typed && e.type != m.controllerType()) continue;
        m.SetEnabled(e.enabled);
    }
}

void InputPlayer::SetMapsEnabled(bool enabled, int categoryId, int layoutId) {
    for (auto& m : maps_)
        if (m->categoryId() == categoryId && (layoutId < 0 || m->layoutId() == layoutId)) m->SetEnabled(enabled);
    // Remembered so a pad that arrives later gets the same state.
    EnableRecord rec{categoryId, layoutId, false, ControllerType::Joystick, enabled};
    // Drops the records the new one fully covers, which keeps the list from growing with each
    // toggle. Layout -1 covers every untyped record of the category, while a given layout covers
    // just its own and leaves a wider record in place.
    std::erase_if(enableRecords_, [&](const EnableRecord& e) {
        return e.categoryId == categoryId && !e.typed && (layoutId < 0 || e.layoutId == layoutId);
    });
    // Goes to the back so that replaying the list gives the same outcome as the calls did on the
    // live maps.
    enableRecords_.push_back(rec);
}

void InputPlayer::SetMapsEnabled(bool enabled, std::string_view category, std::string_view layout) {
    const int cat = Input::CategoryId(category);
    const int lay = layout.empty() ? -1 : Input::LayoutId(layout);
    // An empty layout means all layouts and is passed on as -1. A name that was given but not
    // found must be stopped here, or its negative id would be taken for that wildcard.
    if (cat < 0 || (!layout.empty() && lay < 0)) {
        Log::Warning("Input: unknown map category or layout " + std::string(category) + "/" + std::string(layout));
        return;
    }
    SetMapsEnabled(enabled, cat, lay);
}

void InputPlayer::SetMapsEnabled(bool enabled, ControllerType type, int categoryId, int layoutId) {
    for (auto& m : maps_)
        if (m->controllerType() == type && m->categoryId() == categoryId && (layoutId < 0 || m->layoutId() == layoutId))
            m->SetEnabled(enabled);
    // Replaces records of the same controller type only. Untyped records stay, and the new one
    // overrides them for this type because it comes later in the list.
    std::erase_if(enableRecords_, [&](const EnableRecord& e) {
        return e.categoryId == categoryId && e.typed && e.type == type && (layoutId < 0 || e.layoutId == layoutId);
    });
    enableRecords_.push_back({categoryId, layoutId, true, type, enabled});
}

bool InputPlayer::AddMap(const Controller* c, int categoryId, int layoutId, bool enabled) {
    if (!c) return false;
    // An existing map is reused with its current bindings, and only its enabled state changes. The
    // controller need not be assigned: MapIsLive keeps its maps silent until it is.
    if (ControllerMap* existing = MapOf(c, categoryId, layoutId)) {
        existing->SetEnabled(enabled);
        return true;
    }
    auto m = Input::BuildDefaultMap(*c, categoryId, layoutId);
    if (!m) return false;
    m->SetEnabled(enabled);
    maps_.push_back(std::move(m));
    return true;
}

bool InputPlayer::AddMap(const Controller* c, std::string_view category, std::string_view layout, bool enabled) {
    const int cat = Input::CategoryId(category);
    const int lay = Input::LayoutId(layout);
    if (cat < 0 || lay < 0) {
        Log::Warning("Input: unknown map category or layout " + std::string(category) + "/" + std::string(layout));
        return false;
    }
    return AddMap(c, cat, lay, enabled);
}

// enableRecords_ is kept, so maps built later from the rules still take the remembered state.
void InputPlayer::ClearAllMaps() { maps_.clear(); }

void InputPlayer::ClearMapsOf(const Controller* c) {
    std::erase_if(maps_, [&](const auto& m) { return m->controllerId() == c->id(); });
}

ControllerMap* InputPlayer::KeyboardMap(int categoryId, int layoutId) const {
    for (const auto& m : maps_)
        if (m->controllerType() == ControllerType::Keyboard && m->categoryId() == categoryId &&
            m->layoutId() == layoutId)
            return m.get();
    return nullptr;
}

ControllerMap* InputPlayer::KeyboardMap(std::string_view category, std::string_view layout) const {
    return KeyboardMap(Input::CategoryId(category), Input::LayoutId(layout));
}

ControllerMap* InputPlayer::MapOf(const Controller* c, int categoryId, int layoutId) const {
    if (!c) return nullptr;
    for (const auto& m : maps_)
        if (m->controllerId() == c->id() && m->categoryId() == categoryId && m->layoutId() == layoutId) return m.get();
    return nullptr;
}

void InputPlayer::BindingsOf(int action, const Controller* controller, bool skipDisabledMaps,
                             std::vector<ActionBinding>& out) const {
    out.clear();
    for (const auto& m : maps_) {
        // A null controller switches this filter off, so maps of every controller type are
        // gathered.
        if (controller && m->controllerId() != controller->id()) continue;
        if (skipDisabledMaps && !m->enabled()) continue;
        m->BindingsOf(action, out);
    }
    // The stable sort keeps bindings of equal index in the order of their maps, so the result does
    // not vary between calls.
    std::stable_sort(out.begin(), out.end(),
                     [](const ActionBinding& a, const ActionBinding& b) { return a.index < b.index; });
}

void InputPlayer::BindingsOf(int action, ControllerType type, bool skipDisabledMaps,
                             std::vector<ActionBinding>& out) const {
    out.clear();
    std::vector<ActionBinding> part;
    for (const auto& m : maps_) {
        if (m->controllerType() != type) continue;
        if (skipDisabledMaps && !m->enabled()) continue;
        part.clear();
        m->BindingsOf(action, part);
        out.insert(out.end(), part.begin(), part.end());
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ActionBinding& a, const ActionBinding& b) { return a.index < b.index; });
}

// ----- frame

bool InputPlayer::MapIsLive(const ControllerMap& m) const {
    // Keyboard and mouse maps outlive the assignment of their device, so being enabled is not
    // enough: the controller must also be assigned to this player now.
    if (!m.enabled()) return false;
    for (const auto* c : controllers_)
        if (c->id() == m.controllerId()) return true;
    return false;
}

void InputPlayer::EvaluateFrame() {
    const auto& infos = Input::Actions();
    // Actions added since the last call start neutral, and existing entries keep their state for
    // the shift below.
    actions_.resize(infos.size());
    for (auto& a : actions_) {
        // The old result must be saved before the reset. A second call in the same frame would
        // shift again and lose the down and up edges.
        a.prevHeld = a.held;
        a.prevValue = a.value;
        a.held = false;
        a.value = 0;
    }
    for (const auto& mp : maps_) {
        const ControllerMap& m = *mp;
        if (!MapIsLive(m)) continue;
        const Controller* c = Input::FindController(m.controllerId());
        if (!c) continue;
        // Keyboard bindings are read as buttons whatever their elementType says.
        const bool keys = c->type() == ControllerType::Keyboard;
        for (const auto& b : m.bindings()) {
            if (b.actionId < 0 || b.actionId >= static_cast<int>(infos.size())) continue;
            ActionState& st = actions_[b.actionId];
            const bool axisAction = infos[b.actionId].type == ActionType::Axis;
            // Negative pole and invert cancel each other: -1 * -1 gives +1.
            const float sign = (b.pole == Pole::Negative ? -1.0f : 1.0f) * (b.invert ? -1.0f : 1.0f);
            float contribution = 0;
            if (keys || b.elementType == ElementType::Button) {
                // A button action ignores the sign, so a binding with a negative pole still
                // presses it.
                if (c->GetButton(b.elementIndex)) contribution = axisAction ? sign : 1.0f;
            } else {
                const float v = c->GetAxis(b.elementIndex);
                float part = v;
                // A half range yields a magnitude from 0 up, and the sign then comes from pole and
                // invert. With Negative range, v = -0.8 gives part 0.8, which a negative pole
                // turns into -0.8; v = 0.8 gives 0.
                if (b.range == AxisRange::Positive) part = std::max(v, 0.0f);
                else if (b.range == AxisRange::Negative) part = std::max(-v, 0.0f);
                contribution = part * sign;
                // The comparison is signed, so a full-range axis at -0.9 with sign +1 does not
                // press, while the same stick bound with Negative range gives 0.9 and does.
                // Exactly 0.5 is not a press.
                if (!axisAction) contribution = contribution > kAxisPressThreshold ? 1.0f : 0.0f;
            }
            // The strongest element wins, so two keys of opposite poles do not cancel into a stale value.
            if (std::fabs(contribution) > std::fabs(st.value)) st.value = contribution;
        }
    }
    // Axis actions have no threshold here: a value of 0.01 already counts as held, so small stick
    // drift that reaches this point shows up in GetButton.
    for (auto& a : actions_) a.held = a.value != 0;
    // When several controllers are active, the one assigned first wins. When none is, the previous
    // choice stays.
    for (auto* c : controllers_) {
        if (c->activeThisFrame()) {
            lastActive_ = c;
            break;
        }
    }
}

}  // namespace eng
