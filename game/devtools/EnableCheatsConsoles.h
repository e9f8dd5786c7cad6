// The only way to switch the developer cheats on: a fixed sequence entered on the first player's
// controls. Once it is in, the cheats stay on for the run, the label says so, and this object survives
// every scene load to offer one cheat of its own: the kill-all chord also ends the running minigame.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class InputPlayer;
}  // namespace eng

namespace zot {

class EnableCheatsConsoles : public eng::Component {
public:
    enum class STEPS : std::int32_t { STEP0 = 0, STEP1, STEP2, STEP3, STEP4, STEP5, STEP6, CHEATS_ENABLED };

    eng::Ref<eng::GameObject> CheatLabel;  // hidden until the cheats are on
    STEPS currentStep = STEPS::STEP0;

    // The copy that switched the cheats on and was kept across loads; none before.
    static EnableCheatsConsoles* kept() { return kept_.Get(); }

    void EnableCheats();

    void Awake() override;
    void Update() override;

private:
    void WatchSequence(const eng::InputPlayer& player);
    void Advance(const eng::InputPlayer& player, const char* expected);

    static inline eng::Ref<EnableCheatsConsoles> kept_;
};

}  // namespace zot
