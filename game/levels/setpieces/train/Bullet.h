// A shot of the train's shoot-out, heroes' and gun's alike: pooled, flying straight until its time is up
// or something it was aimed at finds it. The bullet itself looks for nothing; the side it belongs to
// tells the gun (which only minds the heroes' shots) from the cover (which only minds the gun's).
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/characters/Character.h"
#include "game/core/GameElements.h"
#include "game/pools/TimePoolable.h"

namespace eng {
class SpriteAnimator;
}  // namespace eng

namespace zot {

class Bullet : public TimePoolable, public IDamagerItem, public IGameElement {
public:
    Character::Faction faction = Character::Faction::GOOD;
    float speed = 80.0f;
    eng::Vec3 direction = eng::Vec3::left();
    float damage = 2.0f;
    eng::Ref<eng::SpriteAnimator> sprite;
    std::string defaultAnimation;
    std::string explosionAnimation;
    bool exploded = false;

    IPoolable* PullFromPool() override;
    void Update() override;
    // Starts the impact; a bullet already going off is left alone.
    void Explode();

    float GetDamageValue() override { return damage; }
    void OnMakeDamage(Character*, float) override {}
    eng::Vec3 GetPosition() override;

    // The sprite's turn in degrees for a flight along `dir` seen by the game camera; 0 without one.
    static float ScreenAngle(const eng::Vec3& dir);

private:
    static eng::Routine ExplodeSequence(eng::Ref<Bullet> self);
};

}  // namespace zot
