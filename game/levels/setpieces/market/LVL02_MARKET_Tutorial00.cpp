/*
 * Shows range-based hero icons and button prompts while the lesson is active. Start gives each
 * hint its hero's icon and remembers which entries belong to the back-kick and pickable-kick
 * spots. LateUpdate then refreshes the hints every frame and, for those two entries, passes button
 * names through ForcePrompt to the level's hint manager. ActivateTutorial and OnGrounded only
 * change the state that LateUpdate reads.
 */
#include "game/levels/setpieces/market/LVL02_MARKET_Tutorial00.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/Character.h"
#include "game/heroes/orvanel/attacks/CharacterAttackSelector_ORVANEL.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/prompts/HintManager.h"

namespace zot {

void LVL02_MARKET_Tutorial00::Start() {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    for (std::size_t i = 0; i < rangeHints.size(); ++i) {
        RangeCharacterHint& h = rangeHints[i];
        Character* hero = h.character.Get();
        eng::GameObject* spot = h.target.Get();
        const eng::TemplateRef* icon = nullptr;
        // The icon follows from which of the level's two heroes the hint names. With no level
        // manager, or another character, the entry gets no icon but can still be picked as one of
        // the special spots below.
        if (lm && hero && hero == lm->quab.Get()) icon = &quabIcon;
        else if (lm && hero && hero == lm->orvanel.Get()) icon = &orvanelIcon;
        if (icon && spot)
            if (auto tpl = icon->Get()) h.characterIcon = eng::Instantiate(tpl, spot->transform());
        // The first test keeps an unset backKickObject from matching an entry whose target is
        // empty too. If several entries share the spot, the last one wins.
        if (backKickObject && spot == backKickObject.Get()) _backKickHint = static_cast<int>(i);
        if (pickableKickObject && spot == pickableKickObject.Get()) _pickableKickHint = static_cast<int>(i);
        // Icons appear only once the level turns the lesson on.
        h.TurnOffIcon();
    }
}

void LVL02_MARKET_Tutorial00::ActivateTutorial(bool activate) {
    _tutorialActive = activate;
    // Runs for both values: switching off clears the icons, and switching on starts from a clean
    // state that the next LateUpdate fills in.
    for (RangeCharacterHint& h : rangeHints) h.TurnOffIcon();
}

void LVL02_MARKET_Tutorial00::OnGrounded(bool onGrounded) { _canKickPickables = onGrounded; }

void LVL02_MARKET_Tutorial00::ForcePrompt(Character* hero, std::vector<std::string> actions) {
    if (!hero || !LevelManager::exists()) return;
    HintManager* hints = LevelManager::instance()->hintManager.get();
    // A prompt already held for this hero is kept, so calling this every frame neither replaces
    // nor piles up entries.
    if (!hints || hints->forceHintOnCharacter.Contains(hero)) return;
    hints->forceHintOnCharacter[hero] = std::move(actions);
}

void LVL02_MARKET_Tutorial00::BackKickCheck(Character* hero) {
    // The spot alone is not enough: the prompt also needs a surface behind the hero that he can
    // kick back from.
    if (hero && CharacterAttackFilter_DoubleKickBack::KickBackSurface(hero)) ForcePrompt(hero, {"Attack0", "Attack1"});
}

void LVL02_MARKET_Tutorial00::LateUpdate() {
    if (!_tutorialActive) return;
    for (RangeCharacterHint& h : rangeHints) h.CheckHint();
    if (RangeCharacterHint* back = backKickHint(); back && back->SmallRange()) BackKickCheck(back->character.Get());
    // Needs both the hero in range and the last OnGrounded value to be true. The icon is turned
    // off after the CheckHint pass above, so this call has the last word on it in the frame and
    // the button prompt takes its place.
    if (RangeCharacterHint* kick = pickableKickHint(); kick && kick->CharacterInRange() && _canKickPickables) {
        ForcePrompt(kick->character.Get(), {"Attack0"});
        kick->TurnOffIcon();
    }
}

static const auto kReg = eng::Register<LVL02_MARKET_Tutorial00, eng::Component>("LVL02_MARKET_Tutorial00")
                             .Field("rangeHints", &LVL02_MARKET_Tutorial00::rangeHints)
                             .Field("quabIcon", &LVL02_MARKET_Tutorial00::quabIcon)
                             .Field("orvanelIcon", &LVL02_MARKET_Tutorial00::orvanelIcon)
                             .Field("backKickObject", &LVL02_MARKET_Tutorial00::backKickObject)
                             .Field("pickableKickObject", &LVL02_MARKET_Tutorial00::pickableKickObject)
                             .Method("ActivateTutorial", &LVL02_MARKET_Tutorial00::ActivateTutorial)
                             .Method("OnGrounded", &LVL02_MARKET_Tutorial00::OnGrounded);

}  // namespace zot
