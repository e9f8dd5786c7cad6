// The level with both heroes where the agile hero is driven by a pad the test holds, by a computer or by
// a person, on a floor.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterCommander.h"
#include "game/combat/CombatFixture.h"
#include "game/core/ZotCONSTS.h"
#include "support/ScriptedPad.h"

namespace test {

class OrvanelLevel : public CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        // A floor the ground probes see: fallen enemies lie on it instead of falling for ever.
        eng::GameObject* floor = eng::GameObject::Create("Floor");
        floor->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<eng::BoxCollider>()->SetSize({80, 1, 20});
        Build();
        quab->transform()->SetPosition({-20, 0, 0});  // out of the way
    }
    // A person plays him through a player commander, or a computer commander without a brain does; either
    // way the test holds the pad.
    void Drive(bool human) {
        if (human) {
            orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
            pad = PlugPad(orvanel);  // kept: the commander only makes one when it has none
            Step(1);
            return;
        }
        orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);  // this one starts with an input of its own, replaced below
        pad = PlugPad(orvanel);
        Step(1);
    }
    template <class T>
    static T* As(zot::Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }
    Pad* pad = nullptr;
};

}  // namespace test
