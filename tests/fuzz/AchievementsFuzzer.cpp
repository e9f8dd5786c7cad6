// The stored achievements and leaderboards: the input is the "PLATFORM_ACHIEVEMENTS" text and, after a
// line "=====", the "PLATFORM_LEADERBOARDS" text, as a damaged or hand-edited store would hold them.
// The desktop services read both, list them, read every board they know and take a new unlock, progress
// and score on each (written back through the store).
#include "FuzzSupport.h"

#include <set>

#include "engine/core/Fields.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlatformServices.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::TargetFolder("achievements");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::Split(fuzz::Text(data, size), "\n=====\n");
    const std::filesystem::path& folder = fuzz::TargetFolder("achievements");
    {
        eng::KeyValueStore store;
        if (!store.Open(folder)) return 0;
        store.SetString(eng::DesktopPlatformServices::kAchievementsKey, parts[0]);
        if (parts.size() > 1) store.SetString(eng::DesktopPlatformServices::kLeaderboardsKey, parts[1]);
        eng::DesktopPlatformServices services(store, "Fuzz");
        std::vector<eng::AchievementState> achievements;
        services.ListAchievements(achievements);
        for (const eng::AchievementState& a : achievements) {
            services.AchievementProgress(a.id);
            services.SetAchievementProgress(a.id, 50.0f);
            services.UnlockAchievement(a.id);
        }
        // Board names are not listed: take those the text names at its top level.
        std::set<std::string> boards = {"GLOBAL", "LVL01"};
        if (parts.size() > 1) {
            const eng::Json doc = eng::Json::parse(parts[1], nullptr, false);
            if (doc.is_object())
                for (auto it = doc.begin(); it != doc.end() && boards.size() < 16; ++it) boards.insert(it.key());
        }
        std::vector<eng::LeaderboardEntry> entries;
        for (const std::string& board : boards) {
            services.ReadLeaderboard(board, entries, 1, 0);
            services.ReadLeaderboard(board, entries, -5, 3);
            services.SetLeaderboardRule(board, eng::ScoreRule::KeepLowest);
            services.AddScore(board, 12345);
            services.GetLeaderboard(board, [](const std::vector<eng::LeaderboardEntry>&, const std::string&) {});
        }
        services.Poll();
    }
    fuzz::EmptyFolder(folder);
    return 0;
}
