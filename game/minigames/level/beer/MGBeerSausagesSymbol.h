// One input symbol of the beer contest's lane: the button or arrow the player must give, lit once it is
// in the ok-area, flashed green or red when judged, then gone. The track also keeps two of them as the
// drink prompt (pulsing faster as the hero speeds up) and the pictured drink button.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"

namespace eng {
class SpriteAnimator;
class TextMesh;
}  // namespace eng

namespace zot {

class Character;

class MGBeerSausagesSymbol : public eng::Component {
public:
    // The names of 0..6 are the names of the input actions the symbol asks for.
    enum class Input : std::int32_t {
        Left = 0,
        Right = 1,
        Up = 2,
        Down = 3,
        Attack0 = 4,
        Attack1 = 5,
        Block = 6,
        RANDOM = 7
    };

    eng::Ref<eng::TextMesh> textLabel, textLabelShadow;  // keyboard key names
    eng::Ref<eng::SpriteAnimator> symbol;
    eng::Ref<eng::SpriteAnimator> background;  // may be missing
    eng::Ref<eng::SpriteAnimator> highlight;   // may be missing; invisible until in the ok-area
    float progress = 0.0f;                     // 0 at the lane's start, 1 at its end; the track moves it
    Input input = Input::Left;
    int priority = 0;  // a prompt's glow: 0 none, 1 and 2 steady, above 2 pulsing at that many rad/s
    eng::Color priorityColor{1, 1, 1, 1};

    void SetInput(Input wanted, Character* player);
    void SetInputDrink(Character* player, bool animated);
    void SetColorButton(const eng::Color& c);
    void Highlight();
    void Destroy(bool success);

    void Update() override;

    static const char* InputName(Input i);

private:
    static eng::Routine DestroyRoutine(eng::Ref<MGBeerSausagesSymbol> self, bool success);
    void SetLabels(const std::string& text, bool shown);
};

}  // namespace zot
