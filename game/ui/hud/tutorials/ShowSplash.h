// Opens a tutorial card from values set on it, bound to a scene or logic event (a fight's start, a
// trigger). The running card is for pads and keyboards only: a touch screen never shows it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace zot {

class HUDTutorialSplash;

class ShowSplash : public eng::Component {
public:
    static constexpr const char* RUN_TITLE = "TUTORIAL_RUN_TITLE";

    std::string titleID;
    std::string descriptionID;
    float showDelay = 0.0f;
    std::string splashType = "Hud/HUDTutorialSplashScreen";
    std::string animationName;  // empty: the card has no picture

    // The card it opened, or none when it opened none.
    HUDTutorialSplash* Show();
    void ShowFromEvent() { Show(); }
};

}  // namespace zot
