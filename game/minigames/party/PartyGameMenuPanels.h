// The party menu's per-player panels: the join label of a free seat, and the hero-selection panel of a
// joined player with its choosing and chosen looks. The player-selection menu drives both.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "game/levels/runtime/PlayerManager.h"

namespace eng {
class GameObject;
class TextMesh;
class SpriteRendererBase;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MGButtonHint;

class PartyGameMenu_Join : public eng::Component {
public:
    eng::Ref<eng::TextMesh> playerText;
    int playerIndex = 0;   // 0-based
    void Init(int index);  // "Player 1" for index 0
};

class PartyGameMenu_SelectCharacter : public eng::Component {
public:
    int playerID = 0;
    eng::Ref<eng::TextMesh> playerText;
    eng::Ref<eng::ToolkitSprite> avatarSprite;
    eng::Ref<eng::ToolkitSprite> characterSprite;
    eng::Ref<eng::ToolkitSprite> inputSprite;
    eng::Ref<eng::SpriteRendererBase> leftArrowSprite;
    eng::Ref<eng::SpriteRendererBase> rightArrowSprite;
    eng::Ref<eng::TextMesh> characterName;
    std::vector<eng::Ref<eng::SpriteRendererBase>> EnabledOnSelected;
    std::vector<eng::Ref<eng::SpriteRendererBase>> EnabledOnSelecting;
    std::vector<eng::Ref<eng::GameObject>> SetActiveOnSelected;
    std::vector<eng::Ref<eng::GameObject>> SetActiveOnSelecting;
    bool isSelected = false;
    std::vector<eng::Ref<eng::SpriteRendererBase>> spriteToColor;
    Player::CHARACTER myCharacter = Player::CHARACTER::QUAB;
    eng::Ref<MGButtonHint> selectButton;
    eng::Ref<MGButtonHint> cancelButton;
    bool inputLocked = true;  // the frame it was switched on: the press that opened it must not act on it

    void Init(int id, const eng::Color& playerColor);
    void SelectCharacter();
    void DeselectCharacter();

    void OnEnable() override;
    void LateUpdate() override;

private:
    void SetSelected(bool on);
};

}  // namespace zot
