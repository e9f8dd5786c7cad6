/*
 * Opens a screen by activating its object and closes it by clearing the menu selection, with
 * hiding optional.
 */
#include "game/ui/GUIContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/ui/GUIManager.h"

namespace zot {

void GUIContainer::Open() { gameObject()->SetActive(true); }

void GUIContainer::Close(bool deactivate) {
    GUIManager* m = GUIManager::instance();
    // Forget clears the selection only on a match, so walking every element drops whichever is
    // current, even one outside this screen.
    for (GUIElement* e : eng::World::FindAll<GUIElement>(true)) m->Forget(e);
    if (deactivate) gameObject()->SetActive(false);
}

static const auto kReg = eng::Register<GUIContainer, eng::Component>("GUIContainer")
                             .Method("Open", &GUIContainer::Open)
                             .Method("Close", &GUIContainer::Close);

}  // namespace zot
