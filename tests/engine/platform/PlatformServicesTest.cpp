// Desktop platform services: achievements and boards survive a restart, board rules, blocked
// submissions; and the local notification scheduler.
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PlatformServices.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::DesktopPlatformServices;
using eng::KeyValueStore;
using eng::LeaderboardEntry;
using eng::ScoreRule;
using platformtest::LogRecorder;
using platformtest::TempFolder;

// These tests check the desktop achievements and leaderboards, which keep their state as JSON text
// inside a KeyValueStore that the test supplies, and a notification scheduler that needs no store.
// A restart is played by building a second platform on a second store over the same folder. The
// helper here makes lower scores win on one board, and the restart test applies it to both
// platforms. In each test the store is declared before the platform built on it and is therefore
// destroyed after it. Board entries are kept one per user, and a leaderboard callback waits for
// Poll.
void Rules(eng::PlatformServices& platform) { platform.SetLeaderboardRule("LVL_DUNEBUGGY", ScoreRule::KeepLowest); }

TEST(PlatformServices, AchievementsAndBoardsSurviveARestart) {
    TempFolder folder;
    LogRecorder log;
    {
        KeyValueStore store(folder.path());
        DesktopPlatformServices platform(store, "Tester");
        Rules(platform);
        EXPECT_TRUE(platform.isUserReady());
        EXPECT_TRUE(platform.UnlockAchievement("ACHIEVEMENT_01"));
        EXPECT_TRUE(platform.SetAchievementProgress("ACHIEVEMENT_02", 40.0f));
        // The call still returns true: lower progress is accepted and ignored, so 40 remains and
        // not 25.
        EXPECT_TRUE(platform.SetAchievementProgress("ACHIEVEMENT_02", 25.0f));   // progress never goes back
        EXPECT_TRUE(platform.SetAchievementProgress("ACHIEVEMENT_03", 150.0f));  // clamped to 100: unlocks
        // The highest score comes second for GLOBAL and first for LEVEL_1, so neither keeping the
        // first nor keeping the last would pass: 1200 and 700 have to remain. A score that does
        // not beat the stored one still returns true.
        for (std::int64_t score : {500, 1200, 900}) EXPECT_TRUE(platform.AddScore("GLOBAL", score));
        for (std::int64_t score : {700, 300, 650}) EXPECT_TRUE(platform.AddScore("LEVEL_1", score));
        // Under the lowest-wins rule 5987 replaces 6123, and the later 6400 changes nothing.
        for (std::int64_t hundredths : {6123, 5987, 6400}) EXPECT_TRUE(platform.AddScore("LVL_DUNEBUGGY", hundredths));
    }
    EXPECT_TRUE(log.Contains("SCORE 1200"));

    KeyValueStore store(folder.path());
    DesktopPlatformServices platform(store, "Tester");
    Rules(platform);
    EXPECT_TRUE(platform.IsAchievementUnlocked("ACHIEVEMENT_01"));
    EXPECT_FALSE(platform.IsAchievementUnlocked("ACHIEVEMENT_02"));
    EXPECT_EQ(platform.AchievementProgress("ACHIEVEMENT_02"), 40.0f);
    EXPECT_TRUE(platform.IsAchievementUnlocked("ACHIEVEMENT_03"));
    EXPECT_FALSE(platform.IsAchievementUnlocked("ACHIEVEMENT_04"));
    std::vector<eng::AchievementState> list;
    platform.ListAchievements(list);
    // Three and not four: asking about ACHIEVEMENT_04 above must not create an entry for it.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].id, "ACHIEVEMENT_02");

    std::vector<LeaderboardEntry> board;
    platform.ReadLeaderboard("GLOBAL", board);
    // Three scores went in, but a board has one row for each user, so only the best is left.
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].score, 1200);
    EXPECT_EQ(board[0].rank, 1);
    EXPECT_EQ(board[0].userName, "Tester");
    // The same vector is used for every read; its old rows are replaced and not added to, so the
    // size is 1 again.
    platform.ReadLeaderboard("LEVEL_1", board);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].score, 700);
    platform.ReadLeaderboard("LVL_DUNEBUGGY", board);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].score, 5987);  // a race time: lower is better
    // A board without any score reads as empty, and the row left from the read before is cleared
    // out.
    platform.ReadLeaderboard("NEVER_PLAYED", board);
    EXPECT_TRUE(board.empty());
    platform.ReadLeaderboard("GLOBAL", board, 2, 10);  // past the only entry
    EXPECT_TRUE(board.empty());
}

TEST(PlatformServices, KeepLatestRuleAndRankingOfSeveralUsers) {
    TempFolder folder;
    KeyValueStore store(folder.path());
    // Another user's best, as a platform board would hold it.
    store.SetString(
        DesktopPlatformServices::kLeaderboardsKey,
        R"({"GLOBAL": {"friend": {"name": "Friend", "score": 1000}, "rival": {"name": "Rival", "score": 50}}})");
    LogRecorder log;
    // The seeded board is already in the store when the platform is built. Its shape is board
    // name, then user id, then display name and score.
    DesktopPlatformServices platform(store, "Me");
    // 400 falls between the seeded 1000 and 50, so the order must be Friend, Me, Rival. Saving
    // one's own score has to leave the other users' rows alone.
    platform.AddScore("GLOBAL", 400);
    std::vector<LeaderboardEntry> board;
    platform.ReadLeaderboard("GLOBAL", board);
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].userName, "Friend");
    EXPECT_EQ(board[1].userName, "Me");
    EXPECT_EQ(board[1].rank, 2);
    EXPECT_EQ(board[2].userName, "Rival");
    // The two numbers are the first rank, counted from 1, and how many rows to return: starting at
    // rank 2 and taking one row gives Me alone.
    platform.ReadLeaderboard("GLOBAL", board, 2, 1);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].userName, "Me");

    // With KeepLatest the 3 replaces the 9, where the default rule of keeping the highest would
    // have held on to the 9.
    platform.SetLeaderboardRule("ATTEMPTS", ScoreRule::KeepLatest);
    platform.AddScore("ATTEMPTS", 9);
    platform.AddScore("ATTEMPTS", 3);
    platform.ReadLeaderboard("ATTEMPTS", board);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].score, 3);
}

TEST(PlatformServices, BlockedSubmissionsAndBadNamesChangeNothing) {
    TempFolder folder;
    KeyValueStore store(folder.path());
    LogRecorder log;
    DesktopPlatformServices platform(store);
    platform.SetSubmissionsBlocked(true);
    // A blocked submission is reported as false and dropped; nothing is queued for when the block
    // is lifted, as the empty lists below show.
    EXPECT_FALSE(platform.UnlockAchievement("ACHIEVEMENT_05"));
    EXPECT_FALSE(platform.AddScore("GLOBAL", 100000));
    platform.SetSubmissionsBlocked(false);
    // An empty name, a path, a space and a line break are refused alike for achievements and for
    // boards.
    for (const char* bad : {"", "../evil", "has space", "x\ny"}) {
        EXPECT_FALSE(platform.UnlockAchievement(bad));
        EXPECT_FALSE(platform.AddScore(bad, 1));
    }
    // NaN fails every ordering comparison, so clamping to a range would not stop it; it has to be
    // refused outright.
    EXPECT_FALSE(platform.SetAchievementProgress("ACHIEVEMENT_06", std::nanf("")));
    std::vector<eng::AchievementState> list;
    platform.ListAchievements(list);
    EXPECT_TRUE(list.empty());
    std::vector<LeaderboardEntry> board;
    platform.ReadLeaderboard("GLOBAL", board);
    EXPECT_TRUE(board.empty());
    // The refused scores must not even cause an empty leaderboard document to be written.
    EXPECT_FALSE(store.HasKey(DesktopPlatformServices::kLeaderboardsKey));
}

TEST(PlatformServices, UnreadableStoredStateIsKeptAsideAndStartsEmpty) {
    TempFolder folder;
    KeyValueStore store(folder.path());
    // For the store this is ordinary text and is saved as it is. The damage lies one level up, in
    // the JSON that the platform expects inside the value.
    store.SetString(DesktopPlatformServices::kAchievementsKey, "{broken");
    LogRecorder log;
    DesktopPlatformServices platform(store);
    EXPECT_FALSE(platform.IsAchievementUnlocked("ACHIEVEMENT_01"));
    // The broken text moves to the same key with .bad added, so it remains readable after the
    // platform has started afresh.
    EXPECT_EQ(store.GetString(std::string(DesktopPlatformServices::kAchievementsKey) + ".bad"), "{broken");
    EXPECT_TRUE(platform.UnlockAchievement("ACHIEVEMENT_01"));
}

TEST(PlatformServices, LeaderboardCallbackComesOnTheNextPoll) {
    TempFolder folder;
    KeyValueStore store(folder.path());
    LogRecorder log;
    DesktopPlatformServices platform(store, "Me");
    platform.AddScore("LEVEL_3", 77);
    int calls = 0;
    std::vector<LeaderboardEntry> seen;
    // The lambda holds calls and seen by reference, so both have to live until Poll has run. The
    // entries are copied out because they arrive as a reference.
    platform.GetLeaderboard("LEVEL_3", [&](const std::vector<LeaderboardEntry>& entries, const std::string& error) {
        ++calls;
        seen = entries;
        EXPECT_EQ(error, "");
    });
    // The callback never runs inside GetLeaderboard itself, so a caller can finish its own setup
    // before the answer comes.
    EXPECT_EQ(calls, 0);
    platform.Poll();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].score, 77);
    platform.Poll();
    // A request is answered once and then forgotten, so a second Poll calls nothing.
    EXPECT_EQ(calls, 1);
}

TEST(Notifications, RecordsScheduleCancelAndRefusals) {
    LogRecorder log;
    eng::Notifications notifications;
    eng::Notification note{"default_channel", "Title", "Text", "zot_small", "zot_large", {2026, 12, 3, 9, 30, 0}};
    EXPECT_EQ(notifications.Schedule(note), 0);  // no channel registered yet
    EXPECT_TRUE(notifications.RegisterChannel({"default_channel", "Default Channel", "For Generic notifications"}));
    ASSERT_EQ(notifications.channels().size(), 1u);
    // Importance and vibration were not given at registration, so these are the channel's
    // defaults.
    EXPECT_EQ(notifications.channels()[0].importance, 3);
    EXPECT_FALSE(notifications.channels()[0].enableVibration);

    const int first = notifications.Schedule(note);
    note.title = "Second";
    note.fireTime = {2028, 2, 29, 23, 59, 0};  // a leap day
    const int second = notifications.Schedule(note);
    note.title = "Third";
    // Third has the same channel and time as Second, and still becomes an entry with an id of its
    // own; equal notifications are not merged.
    const int third = notifications.Schedule(note);
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    ASSERT_EQ(notifications.scheduled().size(), 3u);
    EXPECT_EQ(notifications.scheduled()[0].notification.smallIcon, "zot_small");
    EXPECT_EQ(notifications.scheduled()[1].notification.fireTime, (eng::CalendarTime{2028, 2, 29, 23, 59, 0}));

    EXPECT_TRUE(notifications.Cancel(second));
    // The id is gone after the first call, so cancelling it again reports false.
    EXPECT_FALSE(notifications.Cancel(second));
    std::vector<eng::ScheduledNotification> list;
    notifications.List(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, first);
    EXPECT_EQ(list[1].id, third);

    // In order: 29 February in a year that is not a leap year, month 13, 31 April, hour 24 and day
    // 0. The same 29 February was accepted above for 2028.
    for (eng::CalendarTime bad : {eng::CalendarTime{2027, 2, 29, 0, 0, 0}, eng::CalendarTime{2026, 13, 1, 0, 0, 0},
                                  eng::CalendarTime{2026, 4, 31, 0, 0, 0}, eng::CalendarTime{2026, 1, 1, 24, 0, 0},
                                  eng::CalendarTime{2026, 1, 0, 0, 0, 0}}) {
        note.fireTime = bad;
        EXPECT_EQ(notifications.Schedule(note), 0);
    }
    notifications.CancelAll();
    EXPECT_TRUE(notifications.scheduled().empty());
    // CancelAll drops the schedule but keeps the channels, which is why the next Schedule works
    // without registering again.
    EXPECT_EQ(notifications.channels().size(), 1u);
    // Ids go on rising after CancelAll, so an old id held by a caller cannot cancel a newer
    // notification.
    EXPECT_GT(notifications.Schedule({"default_channel", "After", "", "", "", {2026, 1, 1, 0, 0, 0}}), third);
}

}  // namespace
