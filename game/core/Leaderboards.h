// The game's leaderboards over the platform's board service. The application hands the service over
// once the platform user exists; without one a score is only written to the log.
#pragma once

#include <cstdint>
#include <string_view>

namespace eng {
class PlatformServices;
}

namespace zot {

class Leaderboards {
public:
    static constexpr const char* GLOBAL_NAME = "GLOBAL";  // the board of all levels

    static void SetService(eng::PlatformServices* service);
    static eng::PlatformServices* service();
    static void AddScore(std::string_view board, std::int64_t score);
};

}  // namespace zot
