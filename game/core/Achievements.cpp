/*
 * Keeps unlock requests in one function-local list, created on first use and emptied by the
 * statics reset; repeats stay in, in call order.
 */
#include "game/core/Achievements.h"

#include "engine/core/Statics.h"

namespace zot {
namespace {

std::vector<std::string>& Requests() {
    static std::vector<std::string> r;
    return r;
}
const bool kReset = (eng::Statics::Register([] { Requests().clear(); }), true);

}  // namespace

void Achievements::UnlockAchievement(std::string_view id) { Requests().emplace_back(id); }

const std::vector<std::string>& Achievements::unlockRequests() { return Requests(); }

}  // namespace zot
