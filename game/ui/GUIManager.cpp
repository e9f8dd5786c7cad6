/*
 * Keeps one shared menu manager that holds the current selection, and switches the "Menu" input
 * maps. The input functions are static and work without an instance.
 */
#include "game/ui/GUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"

namespace zot {

GUIManager* GUIManager::instance() {
    if (GUIManager* m = instance_.Get()) return m;
    // A manager already in the world is adopted before a new one is made, which avoids a second
    // one with its own selection.
    GUIManager* m = eng::World::FindFirst<GUIManager>();
    if (!m) {
        eng::GameObject* go = eng::GameObject::Create("__GUIManager");
        eng::KeepAcrossLoads(go);
        m = go->AddComponent<GUIManager>();
    }
    instance_ = m;
    return m;
}

void GUIManager::SelectElement(GUIElement* element) {
    if (!element || !element->isActiveAndEnabled()) return;
    currentElement = element;
    // The sound plays on every accepted call, even when the element was already selected.
    AudioManager::PlayEvent("event:/UI/ButtonOver", {});
}

void GUIManager::Forget(GUIElement* element) {
    // Forgetting an element that is not selected leaves the selection alone.
    if (currentElement.Get() == element) currentElement = nullptr;
}

void GUIManager::EnableMenuInputs() { eng::Input::SetMapsEnabledAll(true, "Menu"); }

void GUIManager::EnableMenuInputs(eng::InputPlayer* player) {
    if (player) player->SetMapsEnabled(true, "Menu");
}

void GUIManager::DisableMenuInputs() { eng::Input::SetMapsEnabledAll(false, "Menu"); }

static const auto kReg = eng::Register<GUIManager, eng::Component>("GUIManager");

}  // namespace zot
