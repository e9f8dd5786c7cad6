// Scenery for the vertical movement tests: ground boxes for the ray probes, climbable edges and ladders
// built in code, on the level with both heroes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/JumpableElement.h"
#include "game/items/devices/LadderItem.h"

namespace test {

struct ClimbRig {
    // A solid ground box whose top is at `top`, spanning x0..x1 and depth -10..10.
    static eng::GameObject* Ground(const char* name, float x0, float x1, float top) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition({(x0 + x1) * 0.5f, top - 0.5f, 0});
        go->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
        go->AddComponent<eng::BoxCollider>()->SetSize({x1 - x0, 1, 20});
        return go;
    }
    static eng::Transform* Point(const char* name, eng::GameObject* parent, const eng::Vec3& at) {
        eng::GameObject* go = eng::GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // An edge at height `y` and x `x`, running in depth from z -2 to 2; its set-up runs once `configure`
    // has set the fields.
    template <class T = zot::ClimbableElement, class F>
    static T* Edge(float x, float y, F configure) {
        eng::GameObject* go = eng::GameObject::Create("Edge");
        go->SetActive(false);
        go->transform()->SetPosition({x, y, 0});
        T* e = go->AddComponent<T>();
        e->edgeA = Point("A", go, {x, y, -2});
        e->edgeB = Point("B", go, {x, y, 2});
        configure(*e);
        go->SetActive(true);
        return e;
    }
    // A ladder standing at x with its foot at `foot` and its top at `top`.
    static zot::LadderItem* Ladder(float x, float foot, float top, bool canExitDown = true) {
        eng::GameObject* go = eng::GameObject::Create("Ladder");
        go->transform()->SetPosition({x, foot, 0});
        auto* l = go->AddComponent<zot::LadderItem>();
        l->interactionPoints.emplace_back(Point("Foot", go, {x, foot, 0}));
        l->roof = Point("Roof", go, {x, top, 0});
        l->canExitDown = canExitDown;
        return l;
    }
};

}  // namespace test
