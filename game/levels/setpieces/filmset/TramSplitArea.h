// A stretch of a level that a tram cuts in two: the tram stands as an obstacle, the enemy figures on it
// fade away one after another, the heroes cannot be swapped and nobody joins or leaves, a knocked-out
// computer partner gets up by himself and hits much harder, and with two players the loss of either hero
// ends the game. Level events call Begin and End.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class Character;

class TramSplitArea : public eng::Component {
public:
    static constexpr float kPartnerStrength = 16.66f;
    static constexpr float kFadeSeconds = 0.5f, kFadeGap = 0.4f;  // the fades overlap
    static constexpr float kButtonsOffset = 300.0f;               // touch buttons moved out of the way

    eng::Ref<eng::GameObject> tramObstacle;               // optional
    std::vector<eng::Ref<eng::ToolkitSprite>> evilChars;  // faded out at the start
    std::vector<eng::Ref<eng::ToolkitSprite>> goodChars;  // kept for the scene; nothing reads them
    bool _splitArea = false;
    float _aiStrenght = 0.0f;  // the computer partner's own strength, given back at the end

    void Begin();
    void End();
    void TramCharactersFade();
    void MobileButtonsOffset(bool toggle);
    void Update() override;

    // The hero the computer drives in a one-player game: the agile hero when the heavy one is human.
    static Character* ComputerHero();

private:
    static eng::Routine FadeCR(eng::Ref<TramSplitArea> self);
    void SetFlags(bool inside);
    // One player: the computer partner's boost goes, and he gets his great strength or his own back.
    void PartnerStrength(bool inside);
};

}  // namespace zot
