// Enemies of the shipped templates standing on a floor that the ground probes see, next to both heroes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/combat/CombatFixture.h"
#include "game/core/ZotCONSTS.h"

namespace test {

class EnemyLevel : public CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        eng::GameObject* floor = eng::GameObject::Create("Floor");
        floor->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<eng::BoxCollider>()->SetSize({80, 1, 20});
        Build();
    }
    zot::Character* EnemyOf(const std::string& templ, const eng::Vec3& at) {
        zot::Character* e = Spawn("Characters/" + templ, at);
        if (e) e->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
        return e;
    }
    // Walkable ground from `minX` to `maxX`, the whole depth of the floor.
    void Ground(float minX, float maxX) {
        eng::GameObject* ground = eng::GameObject::Create("Walkable");
        ground->transform()->SetPosition({(minX + maxX) * 0.5f, -0.5f, 0});
        ground->AddComponent<eng::NavMeshSource>()->size = {maxX - minX, 1, 20};
        walkable.push_back(ground);
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
    }
    // A solid block standing on the floor, x0..x1 by z0..z1 and `height` tall, walkable on top like a
    // building's roof or not (a wall the walkable floor runs on under); call before Ground, which builds
    // the mesh.
    eng::GameObject* SolidBlock(float x0, float x1, float z0, float z1, float height, bool walkableTop = true) {
        eng::GameObject* block = eng::GameObject::Create("Block");
        block->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
        block->transform()->SetPosition({(x0 + x1) * 0.5f, height * 0.5f, (z0 + z1) * 0.5f});
        block->AddComponent<eng::BoxCollider>()->SetSize({x1 - x0, height, z1 - z0});
        if (walkableTop) block->AddComponent<eng::NavMeshSource>()->size = {x1 - x0, height, z1 - z0};
        return block;
    }
    // Takes the walkable ground away again (the floor stays).
    void ClearGround() {
        for (eng::GameObject* g : walkable) eng::DestroyImmediate(g);
        walkable.clear();
        eng::Nav::InvalidateAll();
    }
    static void Place(zot::Character* c, const eng::Vec3& at) {
        c->transform()->SetPosition(at);
        if (eng::NavAgent* a = c->navMeshAgent(); a && a->enabled()) a->Warp(at);
    }
    template <class T>
    static T* As(zot::Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }
    std::vector<eng::GameObject*> walkable;
};

}  // namespace test
