/*
 * Changes a game object's layer, active flag and component list, turning away bad input, and
 * notifies World of the last two once the object's own state is updated.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace eng {

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " is outside 0..31", this);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::OnActiveChanged(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (dead_) {
        Log::Error("AddComponent on a destroyed object", this);
        return nullptr;
    }
    Component* c = component.get();
    // Both fields must be set before World::OnComponentAdded, since Awake can run inside it and
    // GetComponent goes through gameObject_.
    c->gameObject_ = this;
    c->executionOrder_ = Registry::ExecutionOrderOf(typeid(*c));
    components_.push_back(std::move(component));
    World::OnComponentAdded(c);
    return c;
}

}  // namespace eng
