// Add-on components that level designers put on characters: a breakable piece of armour that takes every
// hit instead of its wearer until it breaks (and may leave an item behind), an item handed to the
// character when the level starts, and the consumables a character drops when it is beaten.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/items/breakables/BreakableItem.h"

namespace eng {
class GameObject;
}

namespace zot {

class Character;

class CharacterArmor : public BreakableItem {
public:
    eng::Ref<Character> _character;       // the wearer, found among the parent objects
    eng::TemplateRef pickableItemToDrop;  // left behind on breaking; may be empty

    CharacterArmor() { hp = 10.0f; }  // the hits it takes before it breaks
    void Start() override;
    // Registers with the wearer's stats.
    void Apply();
    // What the wearer's stats send it in place of every hit.
    using BreakableItem::ApplyDamage;
    void ApplyDamage(float damage);
    void Break(const eng::Vec3& pushVector) override;
    bool broken() const { return _broken; }

private:
    bool _broken = false;
};

class AddPickableItemOnStart : public eng::Component {
public:
    std::vector<eng::TemplateRef> pickableItemTemplates;
    std::vector<eng::Ref<eng::GameObject>> pickableItemObjects;
    bool _spawned = false;
    eng::Ref<PickableItem> _spawnedPickableItem;
    bool _wasDisabled = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SpawnTemplate();
    void SpawnObject();
    void Spawn(eng::GameObject* object);

private:
    void SpawnOnce();
    bool _started = false;  // the first-frame hand-over is pending or done
};

class PickableItemsSpawner : public eng::Component {
public:
    static constexpr float CAP_RADIUS = 30.0f;

    std::vector<eng::TemplateRef> templates;  // only the count matters: one drop per entry
    int probability = 100;                    // per cent
    int capPowerupQty = 2;                    // uneaten consumables around that stop further drops

    // `position` is where the items start; `force` is not used.
    void Spawn(const eng::Vec3& position, float force);
};

}  // namespace zot
