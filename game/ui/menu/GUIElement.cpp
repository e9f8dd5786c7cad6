/*
 * Registers the plain element under its name, adding no fields or methods.
 */
#include "game/ui/menu/GUIElement.h"

#include "engine/core/Registry.h"

namespace zot {

static const auto kReg = eng::Register<GUIElement, GUISelectableElement>("GUIElement");

}  // namespace zot
