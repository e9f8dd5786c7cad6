// Copies of the stocked objects made at start, and a fresh copy for each one destroyed.
#include "game/items/pickables/ItemGenerator.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"

namespace zot {

void ItemGenerator::Start() {
    instances.clear();
    positions.clear();
    for (const auto& ref : items) {
        eng::GameObject* go = ref.Get();
        if (!go) {
            instances.emplace_back();
            positions.emplace_back();
            continue;
        }
        // Copied while the original is switched off, so the template never starts (nor books itself).
        const bool wasActive = go->activeSelf();
        go->SetActive(false);
        eng::GameObject* copy = eng::Instantiate(go, go->transform()->parent());
        go->SetActive(wasActive);
        copy->SetName(go->name());
        instances.emplace_back(copy);
        positions.push_back(go->transform()->position());
    }
}

void ItemGenerator::Update() {
    for (std::size_t i = 0; i < items.size() && i < instances.size(); ++i) {
        if (items[i]) continue;
        eng::GameObject* tpl = instances[i].Get();
        if (!tpl) continue;
        eng::GameObject* copy = eng::Instantiate(tpl, tpl->transform()->parent());
        copy->SetName(tpl->name());
        copy->transform()->SetPosition(positions[i]);
        copy->SetActive(true);
        items[i] = copy;
    }
}

static const auto kRegGenerator =
    eng::Register<ItemGenerator, eng::Component>("ItemGenerator").Field("items", &ItemGenerator::items);

}  // namespace zot
