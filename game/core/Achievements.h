// The platform's achievements as the game reports them. Unlocks are remembered for the run; the platform
// back ends come with the platform-user work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zot {

class Achievements {
public:
    static void UnlockAchievement(std::string_view id);
    // Every unlock request of the run, in order (repeats included).
    static const std::vector<std::string>& unlockRequests();
};

}  // namespace zot
