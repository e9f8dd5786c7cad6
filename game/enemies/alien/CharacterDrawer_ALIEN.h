// The alien enemy's drawer: an ordinary enemy's looks plus its shield glow and its electricity.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"

namespace eng {
class ParticleSystem;
}

namespace zot {

class CharacterDrawer_ALIEN : public CharacterDrawer_ENEMYBASE {
public:
    static constexpr float SHIELD_FADE_TIME = 0.25f;

    eng::Ref<eng::ParticleSystem> sparksParticles;
    eng::Ref<eng::GameObject> electricityStart;
    eng::Ref<eng::GameObject> electricityLoop;

    void ElectricityEffect(bool toggleStart, bool toggleLoop, bool toggleSparks);
    // Fades the shield colour in or out on every renderer that has one.
    void ShieldEffect(bool toggle);
};

}  // namespace zot
