// What a run went through, read back from its state dump's trails (logic items passed, boss phases begun
// and fights ended, set pieces' milestones, the scenes loaded, hits, what drove each hero), so that runs
// assert on the game's state rather than on its log lines. Frames are the engine's, as the dump keeps them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace apptest {

// The dump's trail `key`, or an empty array where the dump has none.
inline const eng::Json& Trail(const eng::Json& dump, const char* key) {
    static const eng::Json kNone = eng::Json::array();
    return dump.is_object() && dump.contains(key) && dump[key].is_array() ? dump[key] : kNone;
}

// The frame the run passed logic item `item` (coming from `from` when that names one) first after frame
// `after`, or last with `last`; -1 when it never did.
inline long PassedAt(const eng::Json& dump, const std::string& item, const std::string& from = "", long after = -1,
                     bool last = false) {
    long at = -1;
    for (const eng::Json& i : Trail(dump, "logicItems")) {
        if (i.value("name", "") != item || i.value("frame", -1L) <= after) continue;
        if (!from.empty() && !(i.contains("from") && i["from"].is_string() && i["from"].get<std::string>() == from))
            continue;
        at = i.value("frame", -1L);
        if (!last) break;
    }
    return at;
}

inline bool Passed(const eng::Json& dump, const std::string& item, const std::string& from = "") {
    return PassedAt(dump, item, from) >= 0;
}

// The phases of boss fight `fight` (any fight when empty) seen begin after frame `after`, in order: a retry
// begins its checkpoint's phase again.
inline std::vector<int> PhasesSeen(const eng::Json& dump, const std::string& fight = "", long after = -1) {
    std::vector<int> phases;
    for (const eng::Json& p : Trail(dump, "bossPhases"))
        if ((fight.empty() || p.value("fight", "") == fight) && p.value("frame", -1L) > after)
            phases.push_back(p.value("phase", -1));
    return phases;
}

inline bool PhaseSeen(const eng::Json& dump, const std::string& fight, int phase, long after = -1) {
    const std::vector<int> seen = PhasesSeen(dump, fight, after);
    return std::find(seen.begin(), seen.end(), phase) != seen.end();
}

// Whether boss fight `fight` (any when empty) was won.
inline bool FightWon(const eng::Json& dump, const std::string& fight = "") {
    for (const eng::Json& e : Trail(dump, "bossFightEnds"))
        if ((fight.empty() || e.value("fight", "") == fight) && e.value("won", false)) return true;
    return false;
}

// The frames a set piece reached milestone `what`, in order.
inline std::vector<long> MilestoneFrames(const eng::Json& dump, const std::string& what) {
    std::vector<long> frames;
    for (const eng::Json& m : Trail(dump, "milestones"))
        if (m.value("what", "") == what) frames.push_back(m.value("frame", -1L));
    return frames;
}

inline bool Reached(const eng::Json& dump, const std::string& what) { return !MilestoneFrames(dump, what).empty(); }

// How many milestones began with `prefix` ("jukebox plays ").
inline int MilestonesStartingWith(const eng::Json& dump, const std::string& prefix) {
    int n = 0;
    for (const eng::Json& m : Trail(dump, "milestones")) n += m.value("what", "").rfind(prefix, 0) == 0;
    return n;
}

// The scenes the run loaded, the first one too, in order.
inline std::vector<std::string> ScenesLoaded(const eng::Json& dump) {
    std::vector<std::string> scenes;
    for (const eng::Json& s : Trail(dump, "scenes")) scenes.push_back(s.value("name", ""));
    return scenes;
}

// The hits `name` took, those `name` dealt, and those items thrown by `name` made.
inline int HitCount(const eng::Json& dump, const char* kind, const std::string& name) {
    if (!dump.is_object() || !dump.contains("hits") || !dump["hits"].contains(kind)) return 0;
    const eng::Json& counts = dump["hits"][kind];
    return counts.is_object() ? counts.value(name, 0) : 0;
}

inline int HitsTaken(const eng::Json& dump, const std::string& name) { return HitCount(dump, "taken", name); }
inline int HitsBy(const eng::Json& dump, const std::string& name) { return HitCount(dump, "by", name); }
inline int ThrownHitsBy(const eng::Json& dump, const std::string& name) { return HitCount(dump, "thrownBy", name); }

// Whether an input source whose text begins with `source` ("CPU:Player/Main", "PLAYER:") drove `hero` at
// some time before frame `before` (any time when negative).
inline bool DrivenBy(const eng::Json& dump, const std::string& hero, const std::string& source, long before = -1) {
    for (const eng::Json& i : Trail(dump, "inputSources"))
        if (i.value("hero", "") == hero && i.value("source", "").rfind(source, 0) == 0 &&
            (before < 0 || i.value("frame", -1L) < before))
            return true;
    return false;
}

// Whether seat `id` is bound to `character` ("QUAB", "ORVANEL") held by `controller` ("HUMAN", "CPU").
inline bool Seated(const eng::Json& dump, int id, const std::string& character, const std::string& controller) {
    for (const eng::Json& p : Trail(dump, "players"))
        if (p.value("id", -1) == id)
            return p.value("character", "") == character && p.value("controller", "") == controller;
    return false;
}

}  // namespace apptest
