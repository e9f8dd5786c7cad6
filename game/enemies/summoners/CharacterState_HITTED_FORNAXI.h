// Hit reactions of the two named summoners. Fornaxi drops his trousers at a double slap. As bosses
// neither is floored by a charged blow unless the stun rules say so, and never twice.
#pragma once

#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"

namespace zot {

class CharacterState_HITTED_FORNAXI : public CharacterState_HITTED_ENEMY {
public:
    void SelectAnimationByAttack(CharacterAttack* attack) override;
};

// The enemy hit's stun decision without the rule that charged blows always floor.
class HittedSummonerBoss : public CharacterState_HITTED_ENEMY {
public:
    void CheckStun() override;
};

class CharacterState_HITTED_TELLUMO_BOSS : public HittedSummonerBoss {};

class CharacterState_HITTED_FORNAXI_BOSS : public HittedSummonerBoss {};

}  // namespace zot
