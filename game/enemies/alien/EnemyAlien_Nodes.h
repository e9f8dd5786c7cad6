// The alien's chart nodes: the rage run that hurts whatever is close, the slot search that asks for a
// ranged place while a power runs, and a decision that never keeps the alien away from a group.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/ai/AINode.h"
#include "game/ai/nodes/Nodes.h"

namespace zot {

class Character;

class EnemyAlien_MAD : public ZFC::YesNo {
public:
    static constexpr float DAMAGE_INTERVAL = 1.0f;
    static constexpr float DAMAGE_RADIUS = 2.0f;
    static constexpr float STOP_AFTER_TURN = 0.2f;
    static constexpr float OFFSCREEN_HOLD = -2.0f;  // back towards the screen for at least 2.6 s

    float _changeDirTime = 2.0f;  // above any threshold: the first direction comes after the first stop
    eng::Vec3 _dir{0, 0, 0};
    float _cooldown = 0.1f;
    float _tDamage = 0.0f;

    void Do() override;
    // Strikes the characters and damageable props in reach: characters once a second, props every frame
    // while no character is among them.
    void DoDamager(Character* alien);
};

class EnemyAlien_SEARCH_SLOT : public SEARCH_SLOT {
public:
    void Do() override;
};

class EnemyAlien_STAY_AWAY_FROM_ENEMY_GROUP : public ZFC::YesNo {
public:
    void Do() override {}
};

}  // namespace zot
