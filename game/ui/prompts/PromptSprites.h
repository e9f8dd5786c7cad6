// What the minigame and skill prompts share: showing a chosen look on the pad glyph or the key cap, and
// the key's label sinking with the key on its pressed frame.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/input/Controller.h"

namespace eng {
class InputPlayer;
class SpriteAnimator;
class TextMesh;
}  // namespace eng

namespace zot {

// Shows one animator, hides the other, and plays the clip on the shown one (from `startFrame` when it is
// not 0); with `tint` the shown sprite takes `color`. Returns the animator shown.
eng::SpriteAnimator* ShowPromptSprite(eng::SpriteAnimator* shown, eng::SpriteAnimator* hidden, std::string_view clip,
                                      int startFrame = 0, bool tint = false, eng::Color color = eng::Color::white());
// The key's label sits `offset` lower on the pressed frame (1) and at its start place on the others.
void SinkKeyLabel(eng::TextMesh* label, const eng::Vec3& startPos, float offset, int frame);
// A key's name as short as a key cap shows it: "Keypad 1" is "Num1", "Left Shift" is "Shift".
std::string KeyCapLabel(std::string_view keyName);
// Writes a key's label on its cap: a name of more than two letters smaller, so that it stays on the cap
// and clear of the caps beside it. `baseSize` keeps the label's size from the template (0 until first use).
void SetKeyCapText(eng::TextMesh* label, const std::string& text, int& baseSize);
// The input-mapping player's button for an action, and its device kind; empty without a binding.
std::string ActionButtonOf(eng::InputPlayer* player, std::string_view action, eng::ControllerType& type);

}  // namespace zot
