// Wembric's stats: a summoner whose summons come with a white flash on him and no speech balloon.
#pragma once

#include "game/enemies/summoners/CharacterStats_SUMMONER.h"

namespace zot {

class CharacterStats_WEMBRIC : public CharacterStats_SUMMONER {
public:
    void OnSpawn() override;
};

}  // namespace zot
