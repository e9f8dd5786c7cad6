// The market's moves taught without stopping play: a small hero icon over each marked spot while that
// hero is near it, the back-kick buttons when he stands with a low wall behind him, and the kick button
// when a pickable lies at his feet. Level events switch it on and off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/levels/tutorials/RangeCharacterHint.h"

namespace zot {

class LVL02_MARKET_Tutorial00 : public eng::Component {
public:
    std::vector<RangeCharacterHint> rangeHints;
    eng::TemplateRef quabIcon;
    eng::TemplateRef orvanelIcon;
    eng::Ref<eng::GameObject> backKickObject;      // spot of the back-kick hint; none: no such check
    eng::Ref<eng::GameObject> pickableKickObject;  // spot of the pickable-kick hint; none: no such check

    void Start() override;
    void LateUpdate() override;
    void ActivateTutorial(bool activate);
    void OnGrounded(bool onGrounded);

    bool tutorialActive() const { return _tutorialActive; }
    RangeCharacterHint* backKickHint() { return Hint(_backKickHint); }
    RangeCharacterHint* pickableKickHint() { return Hint(_pickableKickHint); }

private:
    RangeCharacterHint* Hint(int index) { return index < 0 ? nullptr : &rangeHints[static_cast<std::size_t>(index)]; }
    void BackKickCheck(Character* hero);
    static void ForcePrompt(Character* hero, std::vector<std::string> actions);

    // Indices into rangeHints (the list is not resized after start); -1 for none.
    int _backKickHint = -1;
    int _pickableKickHint = -1;
    bool _tutorialActive = false;
    bool _canKickPickables = false;
};

}  // namespace zot
