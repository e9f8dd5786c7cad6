// The two-enemy bang: the heavy hero grabs one enemy in each hit area, carries them in his hands and
// bangs their heads together on the clip's "HIT", knocking both down.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_BATMAN : public CharacterAttack {
public:
    static constexpr const char* SFX_BANG = "event:/Characters/Quab/Specials/Batman";

    void Start() override;
    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;

    // Knocks one held enemy down with `damage` off its health; a boss only stands still, a mind-controlled
    // alien is left alone.
    static void StunEnemy(Character* enemy, float damage);

    eng::Ref<Character> _targetA;
    eng::Ref<Character> _targetB;
    eng::Vec3 _handA{0, 0, 0};
    eng::Vec3 _handB{0, 0, 0};
    std::int32_t _animationGroup = 0;
    int quabmanQTY = 0;

private:
    void CarryTargets();
};

}  // namespace zot
