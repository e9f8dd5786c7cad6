// A song entry of the jukebox's endless song list. Entries are 0.25 apart; one that scrolls out at an
// edge moves by the length of the list to the other edge, and only entries inside the middle band of the
// screen show and take the pointer.
#pragma once

#include <string>

#include "game/ui/menu/GUIButton.h"
#include "game/ui/screens/JukeboxV2.h"

namespace eng {
class BoxCollider;
}

namespace zot {

class GUIJukeButton : public GUIButton {
public:
    static constexpr float kSpacing = 0.25f;
    static constexpr float kBandLow = 0.25f;  // viewport heights of the visible band
    static constexpr float kBandHigh = 0.8f;

    std::string label;
    std::string musicEvent;
    JukeboxSong songData;

    void Setup(JukeboxV2* jukebox, const JukeboxSong& song);
    bool IsVisible() const { return _visible; }
    void Hide();
    void Show();

    eng::Bounds GetBounds() const override;
    void OnPointerEnter() override;
    void OnPointerUp() override;
    void Select() override;
    void ConfirmDown() override;
    eng::Vec3 GetSelectionArrowSide() const override { return {1, 0, 0}; }
    void LateUpdate() override;

private:
    // Inside a level on a touch screen, hovering selects nothing.
    static bool TouchInLevel();

    eng::Ref<JukeboxV2> _jukeBox;
    eng::Ref<eng::BoxCollider> _collider;
    bool _visible = true;
};

}  // namespace zot
