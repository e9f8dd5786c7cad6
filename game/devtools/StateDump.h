// A JSON snapshot of a run for end-to-end checks: frames run, the active scene, the level logic's
// current item, the game controller's state, every live character of the active scene, the logic items
// the run went through and the boss-fight phases it saw begin, and how many error lines were logged.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

namespace zot {

class StateDump {
public:
    // Starts counting error lines (errors, asserts, exceptions) from here on. Counting hears every line,
    // even with the log switched off. Calling it again starts over.
    static void StartCountingErrors();
    static void StopCountingErrors();
    static int errorCount();

    // What the run has been through, kept from the first counting on (StartCountingErrors starts it over):
    // each logic item as the level logic executes it, each boss-fight phase as it begins. A phase begun
    // again straight after itself (a retry at its checkpoint) is kept once more, as a player sees it again.
    static void NoteLogicItem(const std::string& name);
    static void NoteBossPhase(const std::string& fight, int phase);

    // The game controller's state as its class names it without the common prefix ("BEATEMUP",
    // "LEVELCOMPLETE"); empty without a controller (the menus).
    static std::string GameStateName();

    // The snapshot as it stands now.
    static eng::Json Build(std::int64_t frames);
    // Writes Build(frames) to `path`; false with the reason in `error` when the file cannot be written
    // in full.
    static bool Write(const std::string& path, std::int64_t frames, std::string& error);
    // Writes a snapshot taken earlier.
    static bool Write(const std::string& path, const eng::Json& snapshot, std::string& error);
};

}  // namespace zot
