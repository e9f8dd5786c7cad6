// A level picture on a map board: which level (and which of its checkpoints) it starts, its picture and
// its padlock. The level selection and the level-complete map both walk these.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/ui/GUIButton.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class GUILevelButton : public GUIButton {
public:
    std::string levelID;
    int checkPointID = 0;  // 0: from the level's start
    eng::Ref<eng::SpriteRendererBase> levelSprite;
    eng::Ref<eng::GameObject> lockSprite;
    int index = 0;
    std::string overrideMinigameSceneName;

    // Shows the level's picture and name, clickable or not.
    void ShowUnlocked(bool clickable);
    // The padlock instead of the picture and the name.
    void ShowLocked();
};

}  // namespace zot
