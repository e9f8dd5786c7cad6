// The menu manager: the current selection and which players' menu input is on.
#pragma once

#include "engine/core/Component.h"
#include "game/ui/GUIElement.h"

namespace eng {
class InputPlayer;
}

namespace zot {

class GUIManager : public eng::Component {
public:
    eng::Ref<GUIElement> currentElement;

    // Created on first use, on an object "__GUIManager" kept across loads.
    static GUIManager* instance();
    // Moves the selection; ignored for an inactive or disabled element.
    void SelectElement(GUIElement* element);
    // Forgets every selectable element of the list (a screen closing).
    void Forget(GUIElement* element);

    // The "Menu" input category for every input player, or for one.
    static void EnableMenuInputs();
    static void EnableMenuInputs(eng::InputPlayer* player);
    static void DisableMenuInputs();

private:
    static inline eng::Ref<GUIManager> instance_;
};

}  // namespace zot
