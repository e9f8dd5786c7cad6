// The level with both heroes where the agile hero is driven by a pad the test holds, by a computer or by
// a person, on a floor.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/ZotCONSTS.h"
#include "game/combat/CombatFixture.h"

namespace test {

class Pad : public zot::IInput {
public:
    zot::InputState& state() override { return state_; }
    bool active() const override { return true; }
    void SetActive(bool) override {}

private:
    zot::InputState state_;
};

// A pad the test holds, counted as a person playing.
class HumanPad : public zot::CharacterCommander_CPU_EMPTY {
public:
    bool isHuman() const override { return true; }
};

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
    void Drive(bool human) {
        if (human)
            orvanel->SetCommander<HumanPad>();
        else
            orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);  // the commander starts with an input of its own, replaced below
        auto p = std::make_unique<Pad>();
        pad = p.get();
        orvanel->commander->SetOwnedInput(std::move(p));
        Step(1);
    }
    template <class T>
    static T* As(zot::Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }
    Pad* pad = nullptr;
};

}  // namespace test
