// The level the scripted-delegate tests play on: both heroes on a walkable floor with its navigation
// mesh and ground, their own AIs switched off, and small helpers to call a delegate the way
// SCRIPT_DELEGATE_AI does (with the hero's own context) and read what it wrote on the pad.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/ClimbRig.h"
#include "game/HeroesLevel.h"
#include "game/ai/AI.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/characters/CharacterCommander.h"
#include "game/items/devices/InteractiveItem.h"

namespace test {

class DelegateLevel : public HeroesLevel {
protected:
    void SetUp() override {
        HeroesLevel::SetUp();
        BuildFloor();
        Build();
        for (int id : {0, 1}) Slot(id).controller = zot::Player::CONTROLLER::CPU;
        for (zot::Character* c : {quab, orvanel}) zot::CharacterCommander_CPU::ToggleInput(c, false);
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
    }
    // A floor x -20..20, depth -6..6, walkable and solid.
    virtual void BuildFloor() { Floor({0, -0.25f, 0}, {40, 0.5f, 12}); }
    static eng::GameObject* Floor(const eng::Vec3& centre, const eng::Vec3& size) {
        eng::GameObject* f =
            ClimbRig::Ground("Floor", centre.x - size.x * 0.5f, centre.x + size.x * 0.5f, centre.y + size.y * 0.5f);
        f->AddComponent<eng::NavMeshSource>()->size = {size.x, 1.0f, size.z};
        return f;
    }
    static void Place(zot::Character* c, const eng::Vec3& p) {
        c->transform()->SetPosition(p);
        if (eng::NavAgent* a = c->navMeshAgent()) a->Warp(p);
    }
    static eng::GameObject* Marker(const eng::Vec3& p, const char* name = "Marker") {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(p);
        return go;
    }
    // A trigger volume that reports the characters standing in it (a body of its own makes it pair).
    static eng::BoxCollider* TriggerArea(const char* name, const eng::Vec3& centre, const eng::Vec3& size) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(centre);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        auto* body = go->AddComponent<eng::RigidBody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        return box;
    }
    template <class D>
    static D* Make(const char* name = "Delegate") {
        return eng::GameObject::Create(name)->AddComponent<D>();
    }
    // A device with an interaction point at each of `points`.
    template <class T = zot::InteractiveItem>
    static T* Device(const eng::Vec3& at, std::initializer_list<eng::Vec3> points) {
        eng::GameObject* go = eng::GameObject::Create("Device");
        go->transform()->SetPosition(at);
        T* item = go->AddComponent<T>();
        for (const eng::Vec3& p : points) item->interactionPoints.emplace_back(ClimbRig::Point("Point", go, p));
        return item;
    }
    // The hero's context for this frame, with a clean pad (the pad's consumer clears it every frame).
    zot::AIContext& Ctx(zot::Character* c) {
        auto& ctx = contexts[c == quab ? 0 : 1];
        if (!ctx) {
            ctx = std::make_unique<zot::AIContext>();
            ctx->commander = c->commander.Get();
        }
        ctx->inputState.Reset();
        return *ctx;
    }
    std::unique_ptr<zot::AIContext> contexts[2];
};

}  // namespace test
