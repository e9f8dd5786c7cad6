// The game's leaderboards over the platform's board service. The application hands the service over
// once the platform user exists; without one a score is only written to the log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class PlatformServices;
struct LeaderboardEntry;
}  // namespace eng

namespace zot {

class Leaderboards {
public:
    static constexpr const char* GLOBAL_NAME = "GLOBAL";       // the board of all levels
    static constexpr const char* RACE_NAME = "LVL_DUNEBUGGY";  // the race's times, in hundredths of a second

    static void SetService(eng::PlatformServices* service);
    static eng::PlatformServices* service();
    static void AddScore(std::string_view board, std::int64_t score);
    // `count` rows from rank `from` (0 and 1 both mean the top), delivered later by the service. Without a
    // service the request is logged and never answered, as an unreachable platform would leave it.
    static void GetLeaderboard(std::string_view board,
                               std::function<void(const std::vector<eng::LeaderboardEntry>&)> callback, int from,
                               int count);
};

}  // namespace zot
