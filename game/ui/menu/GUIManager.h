// The menu manager of a scene: the registry of selectable elements (kept sorted top to bottom), the
// selection cursor that the menu stick of any player moves, confirm presses handed to the selected
// element, and the merged menu input of every player. Each scene gets its own on first use.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"
#include "game/ui/menu/GUISelectableElement.h"

namespace eng {
class InputPlayer;
}

namespace zot {

class GUIManager : public eng::Component {
public:
    enum class MOVE_INPUT_STATE { LISTEN = 0, WAIT = 1 };
    // Seconds a held stick waits before the selection moves again.
    static constexpr float kMoveRepeat = 0.4f;

    // The scene's manager, made on an object "__GUIManager" of the scene when there is none.
    static GUIManager* instance();
    static bool exists();
    // Menus behave for fingers when a level or the main menu says no controller is connected.
    static bool IsTouchMode();

    // While false the per-frame step does nothing (an option slider takes the stick meanwhile).
    bool toggle = true;
    // The selected element; read-only for screens (they select through SelectElement).
    eng::Ref<GUISelectableElement> currentElement;
    eng::Ref<GUISelectableElement> lastElement;

    void AddSelectable(GUISelectableElement* element);
    void RemoveSelectable(GUISelectableElement* element);
    // Moves the selection; ignored for an element that is not active and enabled. None clears it.
    void SelectElement(GUISelectableElement* element);
    // The element in direction `dir` from the current one (or from the top-most), or the origin itself.
    GUISelectableElement* GetNext(eng::Vec3 dir);
    const std::vector<eng::Ref<GUISelectableElement>>& selectableElements() const { return _selectableElements; }
    MOVE_INPUT_STATE moveInputState() const { return _moveInputState; }

    // The merged menu input of every ordinary player.
    static eng::Vec3 GetMove();
    // Left and right of the menu stick for a widget that steps a value: -1 or +1 when pushed, then again
    // every kMoveRepeat seconds while held; 0 otherwise. `held` is the widget's own record of the push.
    struct SideStep {
        int side = 0;
        float held = 0.0f;
    };
    static int GetSideStep(SideStep& held);
    static bool GetConfirmDown();
    static bool GetConfirmUp();
    static bool GetAbortDown();
    static bool GetAbortUp();
    static bool GetUserDown();

    // The "Menu" input category: on for every player (the system player too), or for one; off for the
    // ordinary players only, so the system player can still open and leave menus.
    static void EnableMenuInputs();
    static void EnableMenuInputs(eng::InputPlayer* player);
    static void DisableMenuInputs();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Sort();

    std::vector<eng::Ref<GUISelectableElement>> _selectableElements;
    bool _selectableElementsChanges = true;
    MOVE_INPUT_STATE _moveInputState = MOVE_INPUT_STATE::LISTEN;
    float _moveInputStateWait = 0.0f;
};

}  // namespace zot
