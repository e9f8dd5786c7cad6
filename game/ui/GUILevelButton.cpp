/*
 * Switches a level button between its unlocked and locked looks. Both paths end with the button's
 * own object active, so a locked level still shows on the map, and both skip a padlock that is not
 * set.
 */
#include "game/ui/GUILevelButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"

namespace zot {

void GUILevelButton::ShowUnlocked(bool clickable) {
    // Disables the component only, so an unlocked level that may not be clicked stays visible.
    SetEnabled(clickable);
    gameObject()->SetActive(true);
    if (eng::GameObject* lock = lockSprite.Get()) lock->SetActive(false);
}

void GUILevelButton::ShowLocked() {
    if (eng::TextMesh* t = textMesh.Get()) t->gameObject()->SetActive(false);
    // Turns off just the renderer, unlike the name and the padlock, which are switched as whole
    // objects.
    if (eng::SpriteRendererBase* s = levelSprite.Get()) s->SetEnabled(false);
    if (eng::GameObject* lock = lockSprite.Get()) lock->SetActive(true);
    gameObject()->SetActive(true);
}

static const auto kReg = eng::Register<GUILevelButton, GUIButton>("GUILevelButton")
                             .Field("levelID", &GUILevelButton::levelID)
                             .Field("checkPointID", &GUILevelButton::checkPointID)
                             .Field("levelSprite", &GUILevelButton::levelSprite)
                             .Field("lockSprite", &GUILevelButton::lockSprite)
                             .Field("overrideMinigameSceneName", &GUILevelButton::overrideMinigameSceneName);

}  // namespace zot
