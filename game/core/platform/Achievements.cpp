/*
 * Sends an unlock request to the log, the state dump, the run's list and then a service created on
 * first use. The service asks for the platform at each call, so a request made too early stays in
 * the list and is not sent again later.
 */
#include "game/core/platform/Achievements.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/platform/Platform.h"
#include "game/devtools/StateDump.h"

namespace zot {
namespace {

struct State {
    std::vector<std::string> requests;
    std::unique_ptr<AchievementsService> service;
};

State& S() {
    static State s;
    return s;
}
const bool kReset = (eng::Statics::Register([] {
                         S().requests.clear();
                         S().service.reset();
                     }),
                     true);

}  // namespace

void AchievementsService_PC::UnlockAchievement(std::string_view id) {
    if (eng::PlatformServices* p = Platform::services()) p->UnlockAchievement(id);
}

AchievementsService& Achievements::service() {
    // Initialize runs once, before the service is handed out. The reset destroys the service, so
    // callers should not hold the reference across runs.
    if (!S().service) {
        S().service = std::make_unique<AchievementsService_PC>();
        S().service->Initialize();
    }
    return *S().service;
}

void Achievements::UnlockAchievement(std::string_view id) {
    eng::Log::Info("TRY TO UNLOCK " + std::string(id));
    StateDump::NoteMilestone("achievement " + std::string(id));
    S().requests.emplace_back(id);
    service().UnlockAchievement(id);
}

const std::vector<std::string>& Achievements::unlockRequests() { return S().requests; }

}  // namespace zot
