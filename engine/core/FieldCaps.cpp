// The caps, by field record: registrations never go away, so their addresses are stable keys.
#include "engine/core/FieldCaps.h"

#include <string>
#include <unordered_map>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace eng {

namespace {

// The map is allocated once and not deleted, so CapField can run from static initialisers and
// FieldCapOf still works during program exit.
std::unordered_map<const FieldInfo*, double>& Caps() {
    static auto* caps = new std::unordered_map<const FieldInfo*, double>;
    return *caps;
}

}  // namespace

// The lookup happens at once, so the class must be registered before this runs.
bool CapField(std::string_view className, std::string_view field, double max) {
    const ClassInfo* cls = Registry::Find(className);
    const FieldInfo* f = cls ? FindField(*cls, field) : nullptr;
    if (!f) {
        Log::Error("CapField: no field \"" + std::string(field) + "\" of \"" + std::string(className) + "\"");
        return false;
    }
    // An inherited field resolves to the base class's own record, so its cap holds for every class
    // sharing it; capping again overwrites.
    Caps()[f] = max;
    return true;
}

std::optional<double> FieldCapOf(const FieldInfo* field) {
    const auto& caps = Caps();
    if (caps.empty()) return std::nullopt;
    auto it = caps.find(field);
    if (it == caps.end()) return std::nullopt;
    return it->second;
}

}  // namespace eng
