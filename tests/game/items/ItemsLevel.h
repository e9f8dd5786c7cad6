// Both heroes on a flat floor with a navigation mesh, and pickable items built in code the way their
// templates build them: a kinematic body, a trigger for reach, a solid box for flight and a drawer child.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/HeroesLevel.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/base/ItemDrawer.h"
#include "game/items/pickables/PickableItem.h"

namespace test {

class ItemsLevel : public HeroesLevel {
protected:
    // The floor's top is at y 0, from x -40 to 40 and z -10 to 10.
    void BuildFloor() {
        eng::GameObject* floor = eng::GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
        floor->AddComponent<eng::BoxCollider>()->SetSize({80, 1, 20});
        floor->AddComponent<eng::NavMeshSource>()->size = {80, 1, 20};
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
    }

    template <class T = zot::PickableItem, class F>
    T* Make(const char* name, const eng::Vec3& at, F configure, float reach = 1.2f) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<eng::RigidBody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        body->SetConstraints(eng::FreezeRotation);
        auto* trigger = go->AddComponent<eng::SphereCollider>();
        trigger->SetTrigger(true);
        trigger->SetRadius(reach);
        auto* solid = go->AddComponent<eng::BoxCollider>();
        solid->SetSize({0.8f, 0.8f, 0.8f});
        solid->SetCenter({0, 0.4f, 0});
        eng::GameObject* d = eng::GameObject::Create("Drawer", go->transform());
        d->AddComponent<zot::ItemDrawer_DEFAULT>();
        auto* sprite = eng::GameObject::Create("Sprite", d->transform())->AddComponent<eng::ToolkitSprite>();
        sprite->SetSprite(eng::SpriteCollection::Load("items_props"), 0);
        T* item = go->AddComponent<T>();
        item->collider_DEFAULT = trigger;
        item->collider_DROPPING = solid;
        configure(*item);
        go->SetActive(true);
        return item;
    }
    template <class T = zot::PickableItem>
    T* Make(const char* name, const eng::Vec3& at) {
        return Make<T>(name, at, [](T&) {});
    }

    static float Highlight(zot::PickableItem* item) {
        auto* d = dynamic_cast<zot::ItemDrawer_DEFAULT*>(item->drawer.Get());
        eng::Renderer* r = d ? d->sprite() : nullptr;
        return r && r->material() ? r->material()->GetFloat("_Pickable") : -1.0f;
    }
};

}  // namespace test
