// The game-over screen: made by the level manager under the screen camera when the game is lost. It hides
// the HUD, types "GAME OVER" into its texts, slows the game down to half speed and then hands over to the
// game controller's game-over state.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class TextMesh;
}

namespace zot {

class HUDGameOver : public eng::Component {
public:
    static constexpr const char* TEXT = "GAME OVER";

    // Scene settings: the texts that receive the letters (a text and its shadow, say).
    std::vector<eng::Ref<eng::TextMesh>> gameOverTexts;

    // Bound to the template's retry button.
    void hClickOnRestart();

    void Start() override;

private:
    // Both run on the game controller, so they go on whatever happens to the screen object.
    static eng::Routine Typing(std::vector<eng::Ref<eng::TextMesh>> texts);
    static eng::Routine SlowDown();
};

}  // namespace zot
