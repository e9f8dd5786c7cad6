// The black widow's kick. For its first moments a human hero facing her from close by is offered the
// block; blocking stops the kick, answers at once with the hero's counter and ties the bunch in the
// hero's hands to her. Her roll away is set up as the follow-up of the blocked kick.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_BLACKWIDOW_KICK : public CharacterAttack {
public:
    static constexpr float BLOCK_WINDOW = 0.366f;
    static constexpr float BLOCK_DISTANCE = 3.0f;
    static constexpr float BLINK_TIME = 0.3666f;

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;
    void BlockedBy(Character* otherCharacter) override;

    void StopBlink();
    void ShowHint(Character* otherCharacter);
    void ApplyEndAnimationOffset();
    static void DoKickRollAttack(Character* character);

    bool wasBlocked() const { return _wasBlocked; }
    bool goingToBlock() const { return _goingToBlock; }
    Character* goingToBlockCharacter() const { return _goingToBlockCharacter.Get(); }

private:
    float _side = 1.0f;  // her facing when the kick began
    eng::Vec3 _startPosition{0, 0, 0};
    bool _wasBlocked = false;
    bool _goingToBlock = false;
    eng::Ref<Character> _goingToBlockCharacter;
};

}  // namespace zot
