// The shower scene's enemies: every character of the scene but the two heroes either shuffles off to the
// left aching, or gets back on its feet one after another, dazed. Bodies lying at an "enemies can't die
// here" marker blink out instead of getting up. Cutscene signals call the two operations.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/characters/Character.h"

namespace zot {

class LVL04EnemiesOnShower : public eng::Component {
public:
    static constexpr float SHOWER_WALK_DISTANCE = 50.0f;  // far enough left to leave the shower room

    std::vector<eng::Ref<Character>> _enemies;  // refilled by each sequence
    eng::RoutineHandle stantupC;                // the stand-up sequence

    void Stanup();
    void OnShower();

    // Every character on an active object of the scene, a body switched off after its death included.
    static std::vector<Character*> SceneCharacters();

private:
    bool IsHero(const Character* c) const;
    eng::Routine StandUp();
    eng::Routine Shower();
};

}  // namespace zot
