// The level board of the main menu: one picture per level or checkpoint. Unlocked entries can be
// chosen and start that level (through hero selection) from their checkpoint; locked ones show a padlock
// that pops in when the board opens.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/menu/GUIContainer.h"

namespace eng {
class GameObject;
class Renderer;
class SpriteRendererBase;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class GUILevelButton : public GUIButton {
public:
    std::string levelID;                            // a level of the progress document
    int checkPointID = 0;                           // 0 starts the level from its start
    eng::Ref<eng::SpriteRendererBase> levelSprite;  // the board uses a collection sprite, the map a panel
    std::string overSprite;                         // frame shown while selected, in the picture's collection
    eng::Ref<eng::GameObject> lockSprite;
    int index = 0;  // position among the board's unlocked buttons
    std::string overrideMinigameSceneName;

    // The scene this entry loads: the override when set, else the level's scene (empty for no level).
    std::string sceneName() const;
    // Shows the level's picture and name, clickable or not.
    void ShowUnlocked(bool clickable);
    // The padlock instead of the picture and the name.
    void ShowLocked();

    void Initialize() override;
    void Select() override;
    void Deselect() override;
    void Update() override;

private:
    void SetPictureFlash(float value);
    int _defaultSprite = -1;
};

class GUILevelSelectionContainer : public GUIVerticalMenu {
public:
    eng::Ref<eng::Renderer> layerQuad;
    std::vector<eng::Ref<GUILevelButton>> levelButtons;         // board order
    std::vector<eng::Ref<eng::GameObject>> mobileLevelButtons;  // touch layout; scene data only

    GUILevelButton* lastButtonUnlocked() const { return _lastButtonUnlocked.Get(); }

    void Open() override;
    void Close(bool disable) override;
    void OnEnable() override;

    void SelectLastUnlockedLevel();
    void HOnConfirm(GUISelectableElement* button);

private:
    eng::Routine FadeLayer();
    eng::Ref<GUILevelButton> _lastButtonUnlocked;
};

}  // namespace zot
