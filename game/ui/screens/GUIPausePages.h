// The pause menu's pages about the players: the controls page (each human player's control panel, and
// the buttons that drop a player) and the drop page. Dropping turns the slot into a computer partner that
// keeps its hero. Both pages re-read the slots when they open and after each drop.
#pragma once

#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUISelectableElement.h"

namespace zot {

class CharacterSelectorCharacterInfo;

class GUIPausePlayerControlsContainer : public GUIVerticalMenu {
public:
    eng::Ref<CharacterSelectorCharacterInfo> p1;
    eng::Ref<CharacterSelectorCharacterInfo> p2;
    eng::Ref<GUISelectableElement> dropP1;
    eng::Ref<GUISelectableElement> dropP2;

    void Sync();
    void SyncPlayer(CharacterSelectorCharacterInfo* panel, int index);
    void DropP1();
    void DropP2();

    void Awake() override;
    void OnEnable() override;
};

class GUIPausePlayerDropContainer : public GUIVerticalMenu {
public:
    eng::Ref<GUISelectableElement> p1;
    eng::Ref<GUISelectableElement> p2;

    void Sync();
    void DropP1();
    void DropP2();

    void Awake() override;
    void OnEnable() override;

private:
    void SelectFirstEntry();
};

}  // namespace zot
