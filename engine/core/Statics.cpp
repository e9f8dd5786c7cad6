/*
 * Collects reset callbacks in a function-local list, which is ready even for registrations made
 * during static initialisation, and replays them in registration order.
 */
#include "engine/core/Statics.h"

#include <vector>

namespace eng {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void Statics::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Statics::ResetAll() {
    for (auto& r : Resets()) r();
}

}  // namespace eng
