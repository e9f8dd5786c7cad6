// The beam that sweeps along a wagon roof after the bell: it tells the roof fight about every character
// it touches, and the fight decides who dodged.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameElements.h"

namespace zot {

class Minigame_TRAINROOF;

class LVL_TRAIN_RoofDamager : public eng::Component, public IDamagerItem, public IGameElement {
public:
    static constexpr float kDamage = 50.0f;

    eng::Ref<Minigame_TRAINROOF> minigame;

    float GetDamageValue() override { return kDamage; }
    eng::Vec3 GetPosition() override;
    void OnMakeDamage(Character*, float) override {}
    void OnTriggerEnter(eng::Collider* other) override;
};

}  // namespace zot
