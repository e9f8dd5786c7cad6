// The video options screen: a button showing the chosen screen size opens a scrolling list of the sizes
// the display reports; a size picked there waits until Apply sets it on the window and saves it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/save/Options.h"
#include "game/ui/menu/GUIButton.h"
#include "game/ui/menu/GUIContainer.h"

namespace eng {
class Transform;
}

namespace zot {

class GUIVideoContainer;

// One size of the list.
class GUIOptionResolution : public GUIButton {
public:
    int index = 0;
    int width() const { return _resolution.width; }
    int height() const { return _resolution.height; }
    bool visible() const { return _visible; }

    void Setup(GUIVideoContainer* container, const OptionsResolution& resolution);

    void Select() override;
    void ConfirmDown() override;
    void LateUpdate() override;

private:
    OptionsResolution _resolution;
    eng::Ref<GUIVideoContainer> _container;
    bool _visible = true;
};

// A plain selectable entry of the screen.
class GUIOptionResolutionButton : public GUISelectableElement {};

class GUIVideoContainer : public GUIVerticalMenu {
public:
    // An inactive entry of the scene, copied once per size.
    eng::Ref<GUIOptionResolution> resolutionButtonPrefab;
    // Holds the entries; its parent is the list panel that opens and closes.
    eng::Ref<eng::Transform> resolutionRoot;
    eng::Ref<GUIButton> resolutionButton;
    // Distance between two entries of the list, in the root's units.
    float entrySpacing = 0.25f;

    const std::vector<eng::Ref<GUIOptionResolution>>& resolutionButtons() const { return _resolutionButtons; }
    const OptionsResolution* currentResolution() const { return _currentResolution.get(); }
    bool listOpen() const;

    void UpdateResolution(int w, int h);
    void ToggleResolution();
    void hOverResolutionButton(GUIOptionResolution* button);
    void InitDelay();
    void Apply();
    void hBack();

    void Open() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    eng::GameObject* listPanel() const;

    eng::Vec3 _targetPosition;
    std::unique_ptr<OptionsResolution> _currentResolution;
    std::vector<eng::Ref<GUIOptionResolution>> _resolutionButtons;
    bool built_ = false;
};

}  // namespace zot
