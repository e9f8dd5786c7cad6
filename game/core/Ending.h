// The ending scene's controller: grants the end-of-game achievements and, a second later, rolls the
// credits.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class Ending : public eng::Component {
public:
    // The ending scene, loaded after the level complete of the story's last level.
    static constexpr const char* kScene = "ENDING";
    static constexpr const char* kCreditsScene = "CREDITS_ZOT2";
    static constexpr const char* kEndAchievement = "ACHIEVEMENT_19";
    // Every story level won at the hard difficulty.
    static constexpr const char* kHardAchievement = "ACHIEVEMENT_20";

    // Seconds shown; set far below zero once the credits were asked for, so they are asked for once.
    float timer = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace zot
