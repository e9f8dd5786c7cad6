// Held by one or more characters (a hold attack, a hero's grip). Blows still land; thrown items and
// other damagers pass it by. The holder, or a variant, ends it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_BLOCKED : public CharacterState {
public:
    virtual void SetBlockers(const std::vector<Character*>& blockers);
    void Begin() override;
    void Update() override;
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}

    const std::vector<eng::Ref<Character>>& blockers() const { return _blockers; }
    float time() const { return _time; }

protected:
    std::vector<eng::Ref<Character>> _blockers;
    float _time = 0.0f;
};

}  // namespace zot
