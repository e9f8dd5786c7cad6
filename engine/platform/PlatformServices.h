// What the game asks of the platform it runs on: the signed-in user, achievements, leaderboards and local
// notifications, behind one interface so console and store back-ends can slot in later. The desktop
// version keeps achievements and boards in the key-value store, so they survive a restart.
#pragma once

#include "engine/platform/Notifications.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class KeyValueStore;

struct PlatformUser {
    std::string id;
    std::string displayName;
    bool ready = false;
};

struct AchievementState {
    std::string id;
    float progress = 0.0f;  // percent, 0..100
    bool unlocked = false;
};

// How a board keeps a user's scores: the best high, the best low (race times), or the last one sent.
enum class ScoreRule { KeepHighest, KeepLowest, KeepLatest };

struct LeaderboardEntry {
    int rank = 0;  // 1 = first
    std::string userId;
    std::string userName;
    std::int64_t score = 0;
};

class PlatformServices {
public:
    using LeaderboardCallback =
        std::function<void(const std::vector<LeaderboardEntry>& entries, const std::string& error)>;

    virtual ~PlatformServices() = default;

    virtual const PlatformUser& user() const = 0;
    bool isUserReady() const { return user().ready; }

    // Ids and board names: 1..64 characters of letters, digits, '_', '-', '.'; others are refused.
    // Every call below returns false (and changes nothing) for a refused name, while submissions are
    // blocked, or when the result could not be stored.
    virtual bool UnlockAchievement(std::string_view id) = 0;
    // Progress in percent; it only grows, and 100 unlocks. NaN is refused; values are clamped to 0..100.
    virtual bool SetAchievementProgress(std::string_view id, float percent) = 0;
    virtual bool IsAchievementUnlocked(std::string_view id) const = 0;
    virtual float AchievementProgress(std::string_view id) const = 0;
    // Every achievement with progress or unlocked, sorted by id, into `out` (cleared first).
    virtual void ListAchievements(std::vector<AchievementState>& out) const = 0;

    // The rule of a board (KeepHighest when never set). Rules are the game's and are not stored.
    virtual void SetLeaderboardRule(std::string_view board, ScoreRule rule) = 0;
    virtual ScoreRule leaderboardRule(std::string_view board) const = 0;
    // Submits the current user's score; the board keeps it per its rule. Logs "SCORE <score>".
    virtual bool AddScore(std::string_view board, std::int64_t score) = 0;
    // Board entries from rank `from` (1-based; below 1 means 1), at most `count` (0 or less: all), best
    // first, into `out` (cleared first). Empty for an unknown board.
    virtual void ReadLeaderboard(std::string_view board, std::vector<LeaderboardEntry>& out, int from = 1,
                                 int count = 0) const = 0;
    // The same, delivered to `callback` in the next Poll() (never inside this call), as platform boards do.
    virtual void GetLeaderboard(std::string_view board, LeaderboardCallback callback, int from = 1, int count = 0) = 0;

    // Once cheats are on, scores and achievements stop being submitted.
    virtual void SetSubmissionsBlocked(bool blocked) = 0;
    virtual bool submissionsBlocked() const = 0;

    virtual Notifications& notifications() = 0;

    // Frame loop, main thread, once per frame: runs the leaderboard callbacks queued since the last call.
    virtual void Poll() = 0;
};

// The desktop build: one local user, ready at once; achievements and boards stored in `store` under the
// keys "PLATFORM_ACHIEVEMENTS" and "PLATFORM_LEADERBOARDS" (JSON texts). The store must outlive this
// object and be open; it is written through on every accepted change.
class DesktopPlatformServices final : public PlatformServices {
public:
    static constexpr const char* kAchievementsKey = "PLATFORM_ACHIEVEMENTS";
    static constexpr const char* kLeaderboardsKey = "PLATFORM_LEADERBOARDS";

    // The user's display name is `displayName`, else $USER, else "Player"; the id is "local".
    explicit DesktopPlatformServices(KeyValueStore& store, std::string displayName = {});

    const PlatformUser& user() const override { return user_; }

    bool UnlockAchievement(std::string_view id) override;
    bool SetAchievementProgress(std::string_view id, float percent) override;
    bool IsAchievementUnlocked(std::string_view id) const override;
    float AchievementProgress(std::string_view id) const override;
    void ListAchievements(std::vector<AchievementState>& out) const override;

    void SetLeaderboardRule(std::string_view board, ScoreRule rule) override;
    ScoreRule leaderboardRule(std::string_view board) const override;
    bool AddScore(std::string_view board, std::int64_t score) override;
    void ReadLeaderboard(std::string_view board, std::vector<LeaderboardEntry>& out, int from = 1,
                         int count = 0) const override;
    void GetLeaderboard(std::string_view board, LeaderboardCallback callback, int from = 1, int count = 0) override;

    void SetSubmissionsBlocked(bool blocked) override { blocked_ = blocked; }
    bool submissionsBlocked() const override { return blocked_; }

    Notifications& notifications() override { return notifications_; }

    void Poll() override;

private:
    struct Achievement {
        float progress = 0.0f;
        bool unlocked = false;
    };
    struct Score {
        std::string userName;
        std::int64_t score = 0;
    };
    struct PendingRead {
        std::string board;
        LeaderboardCallback callback;
        int from = 1;
        int count = 0;
    };

    void Load();
    bool StoreAchievements();
    bool StoreLeaderboards();
    bool Accepts(std::string_view what, std::string_view name) const;

    KeyValueStore& store_;
    PlatformUser user_;
    Notifications notifications_;
    std::map<std::string, Achievement, std::less<>> achievements_;
    std::map<std::string, std::map<std::string, Score>, std::less<>> boards_;
    std::map<std::string, ScoreRule, std::less<>> rules_;
    std::vector<PendingRead> pendingReads_;
    bool blocked_ = false;
};

}  // namespace eng
