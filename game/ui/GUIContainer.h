// A menu screen: opened by activating its object, closed by dropping its elements from the menu manager.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class GUIContainer : public eng::Component {
public:
    void Open();
    // Removes every selectable element of the scene from the menu manager; with `deactivate`, hides the
    // screen too.
    void Close(bool deactivate);
};

}  // namespace zot
