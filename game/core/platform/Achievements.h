// The platform's achievements as the game reports them. Every request is remembered for the run and
// handed to the achievements service, which on desktop puts it in the platform's achievement store
// (kept in the save store, so it survives a restart). Before the platform is started nothing is stored.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zot {

class AchievementsService {
public:
    virtual ~AchievementsService() = default;
    virtual void Initialize() {}
    virtual void UnlockAchievement(std::string_view id) { (void)id; }
    virtual void Update() {}
};

// Desktop and mobile: the platform services' own store.
class AchievementsService_PC : public AchievementsService {
public:
    void UnlockAchievement(std::string_view id) override;
};

class Achievements {
public:
    static void UnlockAchievement(std::string_view id);
    // Every unlock request of the run, in order (repeats included).
    static const std::vector<std::string>& unlockRequests();
    static AchievementsService& service();
};

}  // namespace zot
