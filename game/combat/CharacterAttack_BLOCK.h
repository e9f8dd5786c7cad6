// A holding move: the attacker seizes an opposing character next to him and keeps it in the held state
// until it breaks free (walks off or blocks). Hits on the holder deal nothing while the hold runs.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_BLOCK : public CharacterAttack {
public:
    static constexpr float AUTO_TARGET_RADIUS = 2.5f;

    eng::Ref<Character> _target;       // the held character
    std::int32_t _animationGroup = 0;  // authored animation slot; nothing reads it
    bool autoSelectTarget = false;     // search for a target when none was handed over
    eng::Vec3 drawerOffset{0, 0, 0};   // local offset of the drawer while holding
    bool avoidMeOnBlocking = false;    // other computer fighters keep away from the holder meanwhile
    bool targetOnlyQuabOrOrvanel = false;

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack*, AttackArea*, float) override { return 0.0f; }
    void SetTarget(Character* target);
    Character* target() const { return _target.Get(); }
    // Whether `candidate` may be seized by this holder now.
    bool CanSeize(Character* candidate) const;

protected:
    void EndBlock();
};

}  // namespace zot
