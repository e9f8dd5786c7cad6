// Both heroes and basic enemies in a level, with helpers to start an attack and to wait for a state.
#pragma once

#include <functional>
#include <string>

#include "game/HeroesLevel.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"

namespace test {

class CombatLevel : public HeroesLevel {
protected:
    // A fighter in the heavy hero's place whose punches follow the in-order chain selector, for the
    // tests of the chain and of the combo mechanics (the heavy hero draws his blows at random).
    void UseChainHero() { quabTemplate = "Characters/TEST_ChainHero"; }
    zot::Character* Enemy(const eng::Vec3& at) {
        zot::Character* e = Spawn("Characters/ENEMY_BASE", at);
        // The shipped enemy fights on its chart; these tests want a target that stands still.
        if (e) e->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
        return e;
    }
    zot::CharacterAttack* AttackNamed(zot::Character* c, const std::string& name) {
        return c->attacks->GetByName(name);
    }
    // Makes the attack current and enters the attacking state, as a press or a rule does.
    zot::CharacterState_ATTACK0* StartAttack(zot::Character* c, zot::CharacterAttack* attack) {
        c->attacks->SetAttack(attack);
        return c->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
    }
    // Steps until `done` holds, at most `frames` frames; true when it held.
    bool StepUntil(const std::function<bool()>& done, int frames = 240) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    static bool Idle(zot::Character* c) {
        return dynamic_cast<zot::CharacterState_IDLE*>(c->currentState()) != nullptr;
    }
};

}  // namespace test
