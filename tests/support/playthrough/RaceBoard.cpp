/*
 * Polls the race manager and the leaderboard service on every Step and prints what is new to
 * stdout, with told_ and boardTold_ carrying from frame to frame what was already printed.
 */
#include "tests/support/playthrough/RaceBoard.h"

#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/text/TextMesh.h"
#include "game/core/platform/Leaderboards.h"
#include "game/vehicles/race/DuneBugged_RaceManager.h"

namespace playthrough {

void RaceBoard::Step(long frame) {
    zot::DuneBugged_RaceManager* race = zot::DuneBugged_RaceManager::Instance();
    if (!race) return;
    for (std::size_t i = 0; i < race->winnersTexts.size(); ++i) {
        eng::TextMesh* t = race->winnersTexts[i].Get();
        // Keyed by the text, not the slot: a line whose text changes is printed again, while two
        // slots with equal text print once.
        if (!t || !t->gameObject()->activeInHierarchy() || t->text().empty() || told_.count(t->text())) continue;
        told_.insert(t->text());
        std::printf("zot_playthrough: race board line %zu \"%s\" at frame %ld\n", i + 1, t->text().c_str(), frame);
    }
    eng::PlatformServices* service = zot::Leaderboards::service();
    if (!race->isEnded || boardTold_ || !service) return;
    std::vector<eng::LeaderboardEntry> rows;
    service->ReadLeaderboard(zot::Leaderboards::RACE_NAME, rows);
    // An empty read leaves boardTold_ false, so the next frame asks again; the first read with
    // rows is the only one printed.
    if (rows.empty()) return;
    boardTold_ = true;
    for (const eng::LeaderboardEntry& r : rows)
        std::printf("zot_playthrough: leaderboard %s rank %d \"%s\" %lld\n", zot::Leaderboards::RACE_NAME, r.rank,
                    r.userName.c_str(), static_cast<long long>(r.score));
}

}  // namespace playthrough
