// Enemies of the shipped templates standing on a floor that the ground probes see, next to both heroes.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/combat/CombatFixture.h"
#include "game/characters/CharacterStateMachine.h"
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
    template <class T>
    static T* As(zot::Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }
};

}  // namespace test
