// A JSON snapshot of a run for end-to-end checks: frames run, the active scene, the level logic's
// current item, the game controller's state, the engine's time scale, every live character and vehicle
// of the active scene, the logic items the run went through, the boss-fight phases it saw begin and the
// fights' ends, the set pieces' milestones, the scenes loaded, the hits taken, what drove each hero when,
// and how many error lines were logged.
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

    // What the run has been through, kept from the first counting on (StartCountingErrors starts it over),
    // each with the engine frame it came in: each logic item as the level logic executes it, with the item
    // the level stood at before (none at a level's start); each boss-fight phase as it begins (a phase
    // begun again straight after itself, a retry at its checkpoint, is kept once more, as a player sees it
    // again); each change of what drives a hero ("PLAYER:0", "CPU:Player/Main", by the source's text); and
    // each scene as it is loaded, the first one too.
    static void NoteLogicItem(const std::string& name, const std::string& from);
    static void NoteBossPhase(const std::string& fight, int phase);
    static void NoteInputSource(const std::string& hero, const std::string& source);
    // A boss fight's end, won or lost.
    static void NoteBossFightEnd(const std::string& fight, bool won);
    // A set piece's own step that no logic item marks: "plane reached", "Arcade: brawl won", "alarm on".
    // The names are the set pieces' word for what happened and stay as they are when log lines change.
    static void NoteMilestone(const std::string& what);
    // A blow or a thrown item that hurt `victim`, dealt by the character named `by` (none: empty), counted
    // by name, as wave enemies share theirs.
    static void NoteHit(const std::string& victim, const std::string& by, bool thrown);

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
