/*
 * Forwards scores and board queries to a platform service that it points to but does not own. The
 * reset forgets the pointer, so SetService has to be called again in a fresh run.
 */
#include "game/core/platform/Leaderboards.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/PlatformServices.h"

namespace zot {
namespace {
eng::PlatformServices* gService = nullptr;
const bool kReset = (eng::Statics::Register([] { gService = nullptr; }), true);
}  // namespace

// Null detaches the service; the race rule is set again on each service handed over.
void Leaderboards::SetService(eng::PlatformServices* service) {
    gService = service;
    // The race board holds times: the lowest is the best, and the one a player keeps.
    if (gService) gService->SetLeaderboardRule(RACE_NAME, eng::ScoreRule::KeepLowest);
}
eng::PlatformServices* Leaderboards::service() { return gService; }

void Leaderboards::AddScore(std::string_view board, std::int64_t score) {
    if (gService) {
        gService->AddScore(board, score);  // the service writes the score line itself
        return;
    }
    eng::Log::Info("SCORE " + std::to_string(score));
}

void Leaderboards::GetLeaderboard(std::string_view board,
                                  std::function<void(const std::vector<eng::LeaderboardEntry>&)> callback, int from,
                                  int count) {
    if (!gService) {
        eng::Log::Warning("No leaderboard service: the board \"" + std::string(board) + "\" stays unanswered");
        return;
    }
    // The callback moves into the lambda, because the answer may come after this call returns. An
    // error is logged, yet the callback still receives the entries, so it cannot tell a failure
    // from an empty board. Ranks below 1 become 1.
    gService->GetLeaderboard(
        board,
        [cb = std::move(callback)](const std::vector<eng::LeaderboardEntry>& entries, const std::string& error) {
            if (!error.empty()) eng::Log::Warning("Leaderboard: " + error);
            if (cb) cb(entries);
        },
        std::max(from, 1), count);
}

}  // namespace zot
