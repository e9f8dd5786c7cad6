// A selectable element of a menu screen.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class GUIElement : public eng::Component {};

}  // namespace zot
