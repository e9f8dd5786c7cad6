// Takes over when and where a summoner's list brings its summons into the level.
#pragma once

#include "engine/core/Component.h"
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"

namespace zot {

class Character;

class SummonerSpawnerDelegate : public eng::Component {
public:
    virtual void Spawn(CharacterStats_SUMMONER::EnemiesList& /*list*/, Character* /*summoner*/) {}
    virtual void Pause(CharacterStats_SUMMONER::EnemiesList& /*list*/, Character* /*summoner*/) {}
};

}  // namespace zot
