// The desktop platform services: local achievements and boards kept as two JSON texts in the store.
#include "engine/platform/PlatformServices.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/platform/KeyValueStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

// Keeps achievements and leaderboards in maps and writes the whole map concerned back to the store
// as one JSON text when an accepted submission changes it. Load fills the maps once, in the
// constructor; from then on reads are answered from memory. Submissions go through Accepts, which
// applies the name rule below and the block switch, and loaded ids and board names must meet the
// same name rule. Leaderboard reads with a callback are queued and answered in Poll. No lock
// guards the maps or the queue, so the calls must not run at the same time on different threads.
bool IsGoodName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

// A stored text we cannot read is kept beside its key for a human, never thrown away.
std::optional<JsonValue> LoadStoredObject(KeyValueStore& store, const char* key) {
    if (!store.HasKey(key)) return std::nullopt;
    std::string text = store.GetString(key);
    std::optional<JsonValue> doc = JsonParse(text, key);
    if (doc && doc->is_object()) return doc;
    Log::Error(std::string("Platform: stored ") + key + " is unreadable; kept as " + key + ".bad, starting empty");
    // The copy has to be made now, because the next accepted change writes new data over the
    // original key.
    store.SetString(std::string(key) + ".bad", text);
    return std::nullopt;
}

}  // namespace

DesktopPlatformServices::DesktopPlatformServices(KeyValueStore& store, std::string displayName) : store_(store) {
    user_.id = "local";
    if (displayName.empty()) {
        const char* fromEnv = std::getenv("USER");
        displayName = (fromEnv && *fromEnv) ? fromEnv : "Player";
    }
    user_.displayName = std::move(displayName);
    user_.ready = true;
    Load();
}

void DesktopPlatformServices::Load() {
    if (auto doc = LoadStoredObject(store_, kAchievementsKey)) {
        for (auto it = doc->begin(); it != doc->end(); ++it) {
            if (!IsGoodName(it.key()) || !it->is_object()) continue;
            Achievement a;
            a.progress = std::clamp(JsonGet(*it, "progress", 0.0f), 0.0f, 100.0f);
            // std::clamp lets NaN through, since its comparisons with NaN are false, so NaN needs
            // a test of its own.
            if (std::isnan(a.progress)) a.progress = 0.0f;
            a.unlocked = JsonGet(*it, "unlocked", false);
            achievements_[it.key()] = a;
        }
    }
    if (auto doc = LoadStoredObject(store_, kLeaderboardsKey)) {
        for (auto board = doc->begin(); board != doc->end(); ++board) {
            if (!IsGoodName(board.key()) || !board->is_object()) continue;
            auto& scores = boards_[board.key()];
            for (auto entry = board->begin(); entry != board->end(); ++entry) {
                if (!entry->is_object()) continue;
                std::int64_t value = 0;
                // An entry without a readable score is dropped alone; the rest of the board still
                // loads.
                if (!JsonRead(*entry, "score", value)) continue;
                scores[entry.key()] = Score{JsonGet(*entry, "name", ""), value};
            }
        }
    }
}

bool DesktopPlatformServices::StoreAchievements() {
    JsonValue doc = JsonValue::object();
    // A plain dump() is enough here: the ids have passed IsGoodName, so they are ASCII and can't
    // be invalid UTF-8.
    for (const auto& [id, a] : achievements_) doc[id] = {{"progress", a.progress}, {"unlocked", a.unlocked}};
    return store_.SetString(kAchievementsKey, doc.dump());
}

bool DesktopPlatformServices::StoreLeaderboards() {
    JsonValue doc = JsonValue::object();
    for (const auto& [board, scores] : boards_) {
        JsonValue entries = JsonValue::object();
        for (const auto& [userId, s] : scores) entries[userId] = {{"name", s.userName}, {"score", s.score}};
        doc[board] = std::move(entries);
    }
    // Names come from the user's environment and may not be clean UTF-8: replace rather than fail.
    return store_.SetString(kLeaderboardsKey, doc.dump(-1, ' ', false, JsonValue::error_handler_t::replace));
}

// The name is checked before the block, so a bad name gets its warning even while submissions are
// blocked. A refused name can have any length, which is why the log shows only its first 64
// characters.
bool DesktopPlatformServices::Accepts(std::string_view what, std::string_view name) const {
    if (!IsGoodName(name)) {
        Log::Warning("Platform: refused " + std::string(what) + " name \"" + std::string(name.substr(0, 64)) + "\"");
        return false;
    }
    if (blocked_) {
        Log::Info("Platform: submissions are blocked; " + std::string(what) + " " + std::string(name) + " ignored");
        return false;
    }
    return true;
}

bool DesktopPlatformServices::UnlockAchievement(std::string_view id) {
    if (!Accepts("achievement", id)) return false;
    Achievement& a = achievements_[std::string(id)];
    // Unlocking a second time counts as success and skips both the log line and the write.
    if (a.unlocked) return true;
    a.unlocked = true;
    a.progress = 100.0f;
    Log::Info("Platform: achievement " + std::string(id) + " unlocked");
    return StoreAchievements();
}

bool DesktopPlatformServices::SetAchievementProgress(std::string_view id, float percent) {
    // This has to come before the clamp and the comparison below: NaN gets past both and would be
    // stored as progress.
    if (std::isnan(percent)) {
        Log::Warning("Platform: achievement progress NaN refused");
        return false;
    }
    if (!Accepts("achievement", id)) return false;
    percent = std::clamp(percent, 0.0f, 100.0f);
    Achievement& a = achievements_[std::string(id)];
    // With 40 stored, 30 returns true and writes nothing, while 120 is clamped to 100, beats 40
    // and unlocks.
    if (a.unlocked || percent <= a.progress) return true;
    a.progress = percent;
    if (percent >= 100.0f) {
        a.unlocked = true;
        Log::Info("Platform: achievement " + std::string(id) + " unlocked");
    }
    return StoreAchievements();
}

bool DesktopPlatformServices::IsAchievementUnlocked(std::string_view id) const {
    // Using find rather than [] means that asking about an unknown id adds no entry.
    auto it = achievements_.find(id);
    return it != achievements_.end() && it->second.unlocked;
}

float DesktopPlatformServices::AchievementProgress(std::string_view id) const {
    auto it = achievements_.find(id);
    return it != achievements_.end() ? it->second.progress : 0.0f;
}

void DesktopPlatformServices::ListAchievements(std::vector<AchievementState>& out) const {
    out.clear();
    for (const auto& [id, a] : achievements_) out.push_back(AchievementState{id, a.progress, a.unlocked});
}

// Scores already kept are not looked at again: the rule steers later AddScore calls and the order
// in which ReadLeaderboard sorts. The game has to set its rules in each run before adding scores,
// or a board of race times would keep the highest.
void DesktopPlatformServices::SetLeaderboardRule(std::string_view board, ScoreRule rule) {
    rules_[std::string(board)] = rule;
}

ScoreRule DesktopPlatformServices::leaderboardRule(std::string_view board) const {
    auto it = rules_.find(board);
    return it != rules_.end() ? it->second : ScoreRule::KeepHighest;
}

bool DesktopPlatformServices::AddScore(std::string_view board, std::int64_t score) {
    if (!Accepts("leaderboard", board)) return false;
    // Logged for each accepted submission, even one that the rule then discards.
    Log::Info("SCORE " + std::to_string(score));
    auto& scores = boards_[std::string(board)];
    auto it = scores.find(user_.id);
    if (it != scores.end()) {
        ScoreRule rule = leaderboardRule(board);
        // An equal score is better only under KeepLatest. With 90 stored, 80 replaces it under
        // KeepLowest, while KeepHighest returns true without a write.
        bool better = rule == ScoreRule::KeepLatest || (rule == ScoreRule::KeepHighest && score > it->second.score) ||
                      (rule == ScoreRule::KeepLowest && score < it->second.score);
        if (!better) return true;
        it->second = Score{user_.displayName, score};
    } else {
        scores.emplace(user_.id, Score{user_.displayName, score});
    }
    return StoreLeaderboards();
}

void DesktopPlatformServices::ReadLeaderboard(std::string_view board, std::vector<LeaderboardEntry>& out, int from,
                                              int count) const {
    out.clear();
    auto it = boards_.find(board);
    if (it == boards_.end()) return;
    std::vector<LeaderboardEntry> all;
    for (const auto& [userId, s] : it->second) all.push_back(LeaderboardEntry{0, userId, s.userName, s.score});
    bool lowFirst = leaderboardRule(board) == ScoreRule::KeepLowest;
    // The sort is stable, so equal scores stay in the map's order, by user id, and still get
    // different ranks.
    std::stable_sort(all.begin(), all.end(), [&](const LeaderboardEntry& a, const LeaderboardEntry& b) {
        return lowFirst ? a.score < b.score : a.score > b.score;
    });
    from = std::max(from, 1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        int rank = static_cast<int>(i) + 1;
        // Take scores 90, 70, 50 with from 2 and count 1: rank 1 is skipped, 70 goes out as rank
        // 2, and the loop ends because the list is full.
        if (rank < from) continue;
        if (count > 0 && static_cast<int>(out.size()) >= count) break;
        all[i].rank = rank;
        out.push_back(std::move(all[i]));
    }
}

void DesktopPlatformServices::GetLeaderboard(std::string_view board, LeaderboardCallback callback, int from,
                                             int count) {
    if (!callback) return;
    // The board name is copied into a string, because the caller's view may be gone by the time
    // Poll runs.
    pendingReads_.push_back(PendingRead{std::string(board), std::move(callback), from, count});
}

void DesktopPlatformServices::Poll() {
    std::vector<PendingRead> reads;
    reads.swap(pendingReads_);  // reads queued by a callback wait for the next frame
    // One vector serves all the reads and is refilled for each, so a callback must copy the
    // entries it wants to keep.
    std::vector<LeaderboardEntry> entries;
    for (PendingRead& read : reads) {
        ReadLeaderboard(read.board, entries, read.from, read.count);
        // The error text is for a malformed name alone; a well-formed name with no scores yields
        // an empty list and an empty error.
        read.callback(entries, IsGoodName(read.board) ? std::string() : std::string("unknown leaderboard"));
    }
}

}  // namespace eng
