// Parsing and replay of input scripts; a player's action is pressed through the element its maps bind.
#include "engine/input/ScriptedInput.h"

#include "engine/core/Log.h"
#include "engine/input/InputService.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace eng {
namespace {

// Turns lines of text into device input. Load parses the text into lines_, sorted by frame, with
// next_ marking the first line still to run. Apply first lets go of the taps made during the
// previous call, then hands each line that is due to Run, which picks a handler by the first word.
// Device commands set keys, buttons, axes and fingers directly, while player commands look up a
// binding and note in held_ which element they pushed, so that ReleaseHeld can let go of exactly
// that one. A line that cannot be parsed or carried out is logged and skipped, and the script goes
// on.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) out.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word must be a number: "1.5x" parses as 1.5 but stops before the x, so it fails.
// from_chars also accepts "inf" and "nan", which the isfinite test turns away. out may have been
// written even when the result is false.
bool ParseFloat(const std::string& s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// As with ParseFloat, leftover characters are an error, so "7up" is refused; a number too large
// for int fails through r.ec.
bool ParseInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// Words [from, to) joined by single spaces: element names such as "D-Pad Up".
std::string Join(const std::vector<std::string>& w, std::size_t from, std::size_t to) {
    std::string r;
    // The words were split on runs of blanks, so extra spaces in the script vanish: "D-Pad   Up"
    // is looked up as "D-Pad Up". An empty range gives an empty string.
    for (std::size_t i = from; i < to && i < w.size(); ++i) {
        if (!r.empty()) r += ' ';
        r += w[i];
    }
    return r;
}

// Exact, case-sensitive match. down keeps its old value when the word is neither, so callers must
// test the result first.
bool UpDown(const std::string& w, bool& down) {
    if (w == "down") {
        down = true;
        return true;
    }
    if (w == "up") {
        down = false;
        return true;
    }
    return false;
}

}  // namespace

int ScriptedInput::Load(std::string_view text, std::string_view sourceName) {
    int kept = 0;
    int lineNo = 0;
    std::vector<Line> parsed;
    std::size_t pos = 0;
    // The bound is <= because a text ending in a newline leaves pos equal to the size; that last
    // pass sees an empty line and breaks out.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are dropped, so the number in a message matches
        // the line in the source text.
        ++lineNo;
        // The cut comes before the split into words, so a '#' ends the command even in the middle
        // of a word.
        if (auto hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        auto words = Words(raw);
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        char num[16];
        auto nr = std::to_chars(num, num + sizeof num, lineNo);
        Line l;
        l.where = std::string(sourceName) + ":" + std::string(num, nr.ptr);
        unsigned long long f = 0;
        auto r = std::from_chars(words[0].data(), words[0].data() + words[0].size(), f);
        // The frame must be a plain unsigned number, so "-1" and "10x" are refused. Asking for two
        // words here also guarantees that Run finds at least one word in l.words.
        if (r.ec != std::errc{} || r.ptr != words[0].data() + words[0].size() || words.size() < 2) {
            Log::Warning("Input script " + l.where + ": expected '<frame> <command>'");
            if (end == text.size()) break;
            continue;
        }
        l.frame = f;
        l.words.assign(words.begin() + 1, words.end());
        parsed.push_back(std::move(l));
        ++kept;
        if (end == text.size()) break;
    }
    // Stable: lines of one frame keep file order. Appended after lines already loaded.
    std::stable_sort(parsed.begin(), parsed.end(), [](const Line& a, const Line& b) { return a.frame < b.frame; });
    // Lines before next_ have already run and are dropped here; without this, resetting next_ to 0
    // below would replay them.
    std::vector<Line> rest(lines_.begin() + static_cast<std::ptrdiff_t>(next_), lines_.end());
    rest.insert(rest.end(), std::make_move_iterator(parsed.begin()), std::make_move_iterator(parsed.end()));
    // Older lines stand in front of the new ones before this stable sort, so within one frame
    // those from an earlier Load run first. New lines for a past frame sort to the front and run
    // at the next Apply.
    std::stable_sort(rest.begin(), rest.end(), [](const Line& a, const Line& b) { return a.frame < b.frame; });
    lines_ = std::move(rest);
    next_ = 0;
    return kept;
}

void ScriptedInput::Clear() {
    lines_.clear();
    next_ = 0;
    held_.clear();
    tapsToRelease_.clear();
    pads_.clear();
}

void ScriptedInput::Apply(std::uint64_t frame) {
    // The list is moved out and then cleared, since a moved-from vector has no promised content,
    // and the lines run below add new taps to it.
    auto taps = std::move(tapsToRelease_);
    tapsToRelease_.clear();
    // Releases come before this call's lines. A tap on frame 10 is let go at the start of
    // Apply(11), so another tap on frame 11 is a fresh press rather than one long hold.
    for (auto [player, action] : taps) ReleaseHeld(player, action);
    // Catches up when frames were skipped: after Apply(9), a call of Apply(12) runs the lines of
    // 10, 11 and 12 in order.
    while (next_ < lines_.size() && lines_[next_].frame <= frame) {
        Run(lines_[next_]);
        ++next_;
    }
}

void ScriptedInput::Run(const Line& l) {
    auto& s = InputService::Get();
    const auto& w = l.words;
    const std::string& dev = w[0];
    auto bad = [&](std::string_view why) { Log::Warning("Input script " + l.where + ": " + std::string(why)); };

    if (dev == "SYS") return RunPlayer(l, InputPlayer::kSystemId);
    // The rest of the word must be a whole number that names an existing player, so "P1" passes
    // and "P1x" is logged as unknown.
    if (dev.size() >= 2 && dev[0] == 'P') {
        int id = 0;
        if (!ParseInt(dev.substr(1), id) || !Input::Player(id)) return bad("unknown player " + dev);
        return RunPlayer(l, id);
    }
    if (dev == "key") {
        bool down = false;
        // Exactly three words, so the key name must be a single word: "LeftAlt" fits, but "Left
        // Alt" makes four words and is refused.
        if (w.size() != 3 || !UpDown(w[2], down)) return bad("expected 'key <Key> down|up'");
        KeyCode k = KeyCodeFromName(w[1]);
        if (k == KeyCode::None) return bad("unknown key " + w[1]);
        const int code = static_cast<int>(k);
        // Codes from Mouse0 (323) upwards go to the mouse, counted from there: Mouse1 is 324 and
        // becomes button 1. Lower codes index the keyboard's buttons directly.
        if (code >= static_cast<int>(KeyCode::Mouse0))
            s.mouse->SetButtonLive(code - static_cast<int>(KeyCode::Mouse0), down);
        else s.keyboard->SetButtonLive(code, down);
        return;
    }
    if (dev == "mouse") {
        // Tested before the button form; a move with the wrong number of words falls through to
        // the button check and gets its message, which lists both forms.
        if (w.size() == 4 && w[1] == "move") {
            float x = 0, y = 0;
            if (!ParseFloat(w[2], x) || !ParseFloat(w[3], y)) return bad("bad pointer position");
            s.mousePos = Vec2(x, y);
            return;
        }
        int b = 0;
        bool down = false;
        // The size test stands first because the others read w[1] and w[2]. The range test keeps
        // the index inside the mouse's buttons.
        if (w.size() != 3 || !ParseInt(w[1], b) || !UpDown(w[2], down) || b < 0 || b >= kMouseButtonCount)
            return bad("expected 'mouse <0-4> down|up' or 'mouse move <x> <y>'");
        s.mouse->SetButtonLive(b, down);
        return;
    }
    if (dev == "pad") return RunPad(l);
    if (dev == "touch") {
        int finger = 0;
        float x = 0, y = 0;
        if (w.size() != 5 || !ParseInt(w[1], finger) || !ParseFloat(w[3], x) || !ParseFloat(w[4], y))
            return bad("expected 'touch <finger> down|move|up <x> <y>'");
        auto it =
            std::find_if(s.fingers.begin(), s.fingers.end(), [&](const auto& f) { return f.id == finger && !f.ended; });
        // A finger that has ended is not matched by the search above, so the same number can go
        // down again while its old entry is still in the list, and later moves reach the new one.
        if (w[2] == "down") {
            InputService::Finger f;
            f.id = finger;
            f.pos = Vec2(x, y);
            f.began = true;
            s.fingers.push_back(f);
        } else if (it == s.fingers.end()) {
            return bad("finger is not down");
        } else if (w[2] == "move") {
            it->pos = Vec2(x, y);
            it->moved = true;
        } else if (w[2] == "up") {
            it->pos = Vec2(x, y);
            // The entry is only marked as ended, not removed, so the lift and its final position
            // can still be read from the list.
            it->ended = true;
        } else {
            return bad("expected down, move or up");
        }
        return;
    }
    if (dev == "touchbutton") {
        bool down = false;
        // The last word is the state and all between it and the device is the name, so button
        // names may contain spaces.
        if (w.size() < 3 || !UpDown(w.back(), down)) return bad("expected 'touchbutton <Name> down|up'");
        Touch::SetButton(Join(w, 1, w.size() - 1), down);
        return;
    }
    bad("unknown device " + dev);
}

// Works on pads_, which maps the script's own pad numbers to controller ids. A number must be
// connected before any other command can use it.
void ScriptedInput::RunPad(const Line& l) {
    auto& s = InputService::Get();
    const auto& w = l.words;
    auto bad = [&](std::string_view why) { Log::Warning("Input script " + l.where + ": " + std::string(why)); };
    int n = 0;
    if (w.size() < 3 || !ParseInt(w[1], n)) return bad("expected 'pad <n> <command>'");
    if (w[2] == "connect") {
        if (pads_.count(n) &&
            (Input::FindController(pads_[n]) ||
             std::any_of(s.arriving.begin(), s.arriving.end(), [&](const auto& c) { return c->id() == pads_[n]; })))
            return bad("pad is already connected");
        char num[16];
        auto r = std::to_chars(num, num + sizeof num, n);
        std::string name = w.size() > 3 ? Join(w, 3, w.size()) : "Scripted Pad " + std::string(num, r.ptr);
        // Connecting again is allowed once the old controller is neither found nor among the
        // arrivals; the new id then replaces the stale one.
        pads_[n] = Input::ConnectVirtualPad(name);
        return;
    }
    auto it = pads_.find(n);
    if (it == pads_.end()) return bad("pad was never connected");
    if (w[2] == "disconnect") {
        Input::DisconnectPad(it->second);
        // Forgetting the number makes later lines for it fail as "never connected" until it is
        // connected again.
        pads_.erase(it);
        return;
    }
    // Button and axis lines may reach a pad announced at this frame's Update: look among arrivals too.
    Controller* c = Input::FindController(it->second);
    if (!c)
        for (auto& a : s.arriving)
            if (a->id() == it->second) c = a.get();
    if (!c) return bad("pad is gone");
    if (w[2] == "button") {
        bool down = false;
        if (w.size() < 5 || !UpDown(w.back(), down)) return bad("expected 'pad <n> button <Element> down|up'");
        // The name runs from word 3 up to the last word: "pad 0 button D-Pad Up down" has six
        // words, so words 3 and 4 give "D-Pad Up".
        const int idx = c->ElementIndex(ElementType::Button, Join(w, 3, w.size() - 1));
        if (idx < 0) return bad("unknown pad button " + Join(w, 3, w.size() - 1));
        c->SetButtonLive(idx, down);
        return;
    }
    if (w[2] == "axis") {
        float v = 0;
        if (w.size() < 5 || !ParseFloat(w.back(), v)) return bad("expected 'pad <n> axis <Element> <value>'");
        const int idx = c->ElementIndex(ElementType::Axis, Join(w, 3, w.size() - 1));
        if (idx < 0) return bad("unknown pad axis " + Join(w, 3, w.size() - 1));
        c->SetAxisLive(idx, v);
        return;
    }
    bad("unknown pad command " + w[2]);
}

void ScriptedInput::RunPlayer(const Line& l, int playerId) {
    const auto& w = l.words;
    auto bad = [&](std::string_view why) { Log::Warning("Input script " + l.where + ": " + std::string(why)); };
    if (w.size() < 3) return bad("expected 'P<n> press|release|tap|axis <Action> [value]'");
    const std::string& verb = w[1];
    const std::string& action = w[2];
    // PressAction and AxisAction rely on this check: they use the id, and PressAction the action's
    // type, without testing again.
    if (Input::ActionId(action) < 0) return bad("unknown action " + action);
    if (verb == "press" && w.size() == 3) return PressAction(l, playerId, action, true);
    if (verb == "release" && w.size() == 3) return PressAction(l, playerId, action, false);
    if (verb == "tap" && w.size() == 3) {
        PressAction(l, playerId, action, true);
        // Queued even if no binding was found; the later release then finds nothing in held_ for
        // it and does nothing, unless an earlier press is still held.
        tapsToRelease_.emplace_back(playerId, Input::ActionId(action));
        return;
    }
    if (verb == "axis" && w.size() == 4) {
        float v = 0;
        if (!ParseFloat(w[3], v)) return bad("bad axis value " + w[3]);
        // Values beyond the range are cut rather than refused: 1.5 becomes 1.
        return AxisAction(l, playerId, action, std::clamp(v, -1.0f, 1.0f));
    }
    bad("unknown player command " + verb);
}

void ScriptedInput::ReleaseHeld(int playerId, int actionId) {
    auto it = held_.find({playerId, actionId});
    // Releasing what is not held is no error, so a second release or a tap already let go passes
    // silently.
    if (it == held_.end()) return;
    for (const auto& h : it->second) {
        Controller* c = Input::FindController(h.controllerId);
        // A controller that has since gone is skipped, but the record is still erased below, so no
        // stale id stays behind.
        if (!c) continue;
        if (h.type == ElementType::Button) c->SetButtonLive(h.index, false);
        else c->SetAxisLive(h.index, 0);
    }
    held_.erase(it);
}

namespace {
// The binding a scripted press goes through: the player's first controller that binds the action,
// enabled maps first (a disabled map still takes the press, which then does nothing, like a real key).
bool PickBinding(InputPlayer& p, int actionId, std::vector<ActionBinding>& scratch,
                 const std::function<bool(const ActionBinding&)>& usable, ActionBinding& out) {
    // The passes are the outer loop, so a binding in an enabled map on the player's second
    // controller wins over one in a disabled map on the first. out is left untouched when nothing
    // fits.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Controller* c : p.controllers()) {
            p.BindingsOf(actionId, c, pass == 0, scratch);
            for (const auto& b : scratch)
                if (usable(b)) {
                    out = b;
                    return true;
                }
        }
    }
    return false;
}
}  // namespace

void ScriptedInput::PressAction(const Line& l, int playerId, const std::string& action, bool down) {
    const int a = Input::ActionId(action);
    // Release goes by the record in held_ and not by the bindings, so the element that was pushed
    // is let go even if the maps changed in between.
    if (!down) return ReleaseHeld(playerId, a);
    InputPlayer* p = Input::Player(playerId);
    std::vector<ActionBinding> scratch;
    ActionBinding b;
    const bool axisAction = Input::Action(a)->type == ActionType::Axis;
    auto usable = [&](const ActionBinding& x) {
        // A press of an axis action means its positive direction.
        return !axisAction || x.pole == Pole::Positive || x.controllerType != ControllerType::Keyboard;
    };
    if (!p || !PickBinding(*p, a, scratch, usable, b)) {
        Log::Warning("Input script " + l.where + ": player has no binding for " + action);
        return;
    }
    // Only after a binding is found: a press that fails leaves the earlier hold alone, and a
    // repeated press replaces the record instead of adding to it.
    ReleaseHeld(playerId, a);
    Controller* c = Input::FindController(b.controllerId);
    if (!c) return;
    // A keyboard binding counts as a button whatever its element type says.
    const bool button = b.controllerType == ControllerType::Keyboard || b.elementType == ElementType::Button;
    if (button) {
        c->SetButtonLive(b.elementId, true);
        held_[{playerId, a}].push_back({c->id(), ElementType::Button, b.elementId});
    } else {
        // Push the axis fully the way the binding reads as pressed.
        float v = 1.0f;
        if (b.range == AxisRange::Negative) v = -1.0f;
        // A pole and an invert flag cancel each other: a full axis with the positive pole and
        // invert set is pushed to -1, while one with the negative pole and invert set is pushed to
        // 1.
        if (b.range == AxisRange::Full && ((b.pole == Pole::Negative) != b.invert)) v = -1.0f;
        c->SetAxisLive(b.elementId, v);
        held_[{playerId, a}].push_back({c->id(), ElementType::Axis, b.elementId});
    }
}

void ScriptedInput::AxisAction(const Line& l, int playerId, const std::string& action, float value) {
    const int a = Input::ActionId(action);
    // Comes first so that 0 simply lets go, and so that going from -1 to 1 on keys releases the
    // old key before pressing the opposite one.
    ReleaseHeld(playerId, a);
    if (value == 0) return;
    InputPlayer* p = Input::Player(playerId);
    const bool positive = value > 0;
    auto sideOf = [](const ActionBinding& b) {
        // Which way the binding pushes the action when its element is pushed "forward".
        const bool neg = (b.pole == Pole::Negative) != b.invert;
        return !neg;
    };
    auto usable = [&](const ActionBinding& b) {
        const bool button = b.controllerType == ControllerType::Keyboard || b.elementType == ElementType::Button;
        // A key, a button or half an axis can move the action one way only, so its side must match
        // the sign of the value; a full axis serves both.
        if (button || b.range != AxisRange::Full) return sideOf(b) == positive;
        return true;
    };
    std::vector<ActionBinding> scratch;
    ActionBinding b;
    if (!p || !PickBinding(*p, a, scratch, usable, b)) {
        Log::Warning("Input script " + l.where + ": player has no binding for " + action);
        return;
    }
    Controller* c = Input::FindController(b.controllerId);
    if (!c) return;
    const bool button = b.controllerType == ControllerType::Keyboard || b.elementType == ElementType::Button;
    if (button) {
        // A button has no in-between, so 0.3 presses it just as 1 does.
        c->SetButtonLive(b.elementId, true);
        held_[{playerId, a}].push_back({c->id(), ElementType::Button, b.elementId});
        return;
    }
    float element = value;
    // The sign follows the half of the axis that is bound, not the action: 0.5 on a negative half
    // that drives the positive pole sets the element to -0.5. A full axis is flipped only when its
    // side is negative, so 0.5 on an inverted one also becomes -0.5.
    if (b.range == AxisRange::Positive) element = std::fabs(value);
    else if (b.range == AxisRange::Negative) element = -std::fabs(value);
    else if (!sideOf(b)) element = -value;
    c->SetAxisLive(b.elementId, element);
    held_[{playerId, a}].push_back({c->id(), ElementType::Axis, b.elementId});
}

}  // namespace eng
