// A menu screen (GUIContainer) and the screen with a pointing hand that follows the selection
// (GUIVerticalMenu). Opening a screen activates it; closing takes every active element of the scene out of
// the menu manager; the abort button raises the screen's back notification.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class SlicedSprite;
}  // namespace eng

namespace zot {

class GUIContainer : public eng::Component {
public:
    using EVENT = eng::Event<GUIContainer*>;
    // Which edge of the abort button goes back; any other value never does.
    enum class BACK_STATE { ON_DOWN = 0, ON_UP = 1 };

    EVENT OnBack;
    eng::SceneEvent<> SceneOnBack;
    BACK_STATE callOnBack = BACK_STATE::ON_DOWN;

    virtual void Close(bool disable);
    virtual void Open();
    // Leaves the screen as the abort button does: raises both back notifications.
    void GoBack();
    void Update() override;
};

class GUIVerticalMenu : public GUIContainer {
public:
    eng::Ref<eng::GameObject> hand;
    eng::Vec3 targetHand;
    // Optional panel behind the menu; it grows towards the target's width and height (x, y) and slides to
    // its local place (z, w).
    eng::Ref<eng::SlicedSprite> backgroundQuad;
    eng::Vec4 backgroundQuadScaleTarget{800, 800, 0, 0};

    void ForceHandPosition(eng::Vec3 position) { targetHand = position; }

    void Start() override;
    void Update() override;
    // A closed menu has nothing for its hand to point at: the hand goes with it, and the next menu that
    // shares it brings it back.
    void OnDisable() override;

private:
    eng::Vec3 _originalHandScale{1, 1, 1};
};

}  // namespace zot
