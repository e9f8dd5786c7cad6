// The café's slap burst: the slap burst whose knocked-out enemies smash the café's windows or burst
// through its door, and whose lost brawl throws the heroes out onto the pavement, hurt, before they walk
// back in.
#pragma once

#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST.h"

namespace eng {
class ParticleSystem;
}

namespace zot {

class AnimatedDoor;

class Minigame_SLAPSBURST_PELOTACAFE : public Minigame_SLAPSBURST {
public:
    struct Minigame_SLAPSBURST_Window {
        eng::Ref<eng::GameObject> windowWhole;
        eng::Ref<eng::GameObject> windowBroken;
        eng::Ref<eng::ParticleSystem> windowParticle;
        bool _broken = false;
    };

    std::vector<Minigame_SLAPSBURST_Window> WindowsList;  // through which the throw points 0..2 fly
    eng::Ref<AnimatedDoor> door;                          // may be none

    void OnEnterMove() override;
    void Fail() override;
    void OnThrowEnemy(int iYeah) override;
    static void BreakWindow(Minigame_SLAPSBURST_Window& window);
};

}  // namespace zot
