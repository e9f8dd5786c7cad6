// The scripted device: a text file of frame-stamped input that drives the game through the same devices
// and maps a player would use (demos, `zot --input FILE`, tests).
//
// Format: one command per line; '#' starts a comment; blank lines are skipped; words are separated by
// spaces. Every line starts with the frame number at whose start it is applied; lines of one frame run
// in file order, and lines for frames already passed run at the next BeginFrame.
//
//   <frame> P<n> press <Action>        player n (0-3, or SYS for the system player) presses the element
//   <frame> P<n> release <Action>      its enabled maps bind to the action (first assigned controller that
//   <frame> P<n> tap <Action>          has a binding); tap = press now, release one frame later
//   <frame> P<n> axis <Action> <v>     holds an axis action at v in -1..1 (a pad axis, or the key of the
//                                      matching pole); 0 lets it go
//   <frame> key <Key> down|up          a keyboard key by saved or prompt name: Space, LeftArrow, A, Keypad1
//   <frame> mouse <0|1|2> down|up      mouse button (0 left, 1 right, 2 middle)
//   <frame> mouse move <x> <y>         pointer position in pixels, origin bottom-left
//   <frame> pad <n> connect [name]     scripted pad n arrives (default name "Scripted Pad <n>"); names with
//                                      "Xbox"/"XInput" or "Sony"/"PlayStation" get those glyph families
//   <frame> pad <n> disconnect
//   <frame> pad <n> button <Element> down|up   pad element names: A, B, Start, D-Pad Up, Cross...
//   <frame> pad <n> axis <Element> <v>         Left Stick X (right +), Left Stick Y (up +), Left Trigger...
//   <frame> touch <finger> down|move|up <x> <y>
//   <frame> touchbutton <Name> down|up
//
// Example, two players on one keyboard hitting in the same frame:
//   10 P0 press Attack0
//   10 P1 press Attack0
//   12 P0 release Attack0
#pragma once

#include "engine/input/InputMap.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ScriptedInput {
public:
    // Parses the text; bad lines are logged (with source name and line number) and skipped.
    // Returns the number of commands kept.
    int Load(std::string_view text, std::string_view sourceName);
    void Clear();
    bool empty() const { return lines_.empty(); }
    std::size_t pending() const { return lines_.size() - next_; }
    // Applies every line stamped at or before the frame that has not run yet.
    void Apply(std::uint64_t frame);

private:
    struct Line {
        std::uint64_t frame = 0;
        std::vector<std::string> words;  // after the frame number
        std::string where;               // "file:line" for messages
    };
    struct Held {
        int controllerId;
        ElementType type;
        int index;
    };
    void Run(const Line& line);
    void RunPlayer(const Line& line, int playerId);
    void PressAction(const Line& line, int playerId, const std::string& action, bool down);
    void AxisAction(const Line& line, int playerId, const std::string& action, float value);
    void ReleaseHeld(int playerId, int actionId);
    void RunPad(const Line& line);

    std::vector<Line> lines_;
    std::size_t next_ = 0;
    std::map<std::pair<int, int>, std::vector<Held>> held_;  // (player, action) → elements pressed
    std::vector<std::pair<int, int>> tapsToRelease_;         // released at the next Apply
    std::map<int, int> pads_;                                // script pad index → controller id
};

}  // namespace eng
