// A plain selectable element: selection and confirm only, its actions wired in the scene data.
#pragma once

#include "game/ui/menu/GUISelectableElement.h"

namespace zot {

class GUIElement : public GUISelectableElement {};

}  // namespace zot
