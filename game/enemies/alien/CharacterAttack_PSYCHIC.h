// The alien's psychic take-over: it stares at a hero and drives it for up to six seconds as one of its
// own. A human frees its hero by pressing a drawn row of three of its buttons (a wrong one locks the row
// for a second); a computer partner cannot and is let go at the limit. However it ends, the hero goes
// back to its player slot and the power rests for every alien of the level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class Character;
class SoundEmitter;

class CharacterAttack_PSYCHIC : public CharacterAttack {
public:
    static constexpr float CONTROL_TIME = 6.0f;     // engine seconds a take-over lasts at most
    static constexpr float ERROR_PENALTY = 1.0f;    // a wrong button locks the row this long
    static constexpr float POWER_COOLDOWN = 6.66f;  // pause-aware seconds before any alien may try again
    static constexpr int UNLOCK_SEQUENCE_LENGTH = 3;

    static inline bool isRunning = false;  // a take-over runs somewhere in the level
    static inline bool cooldown = false;   // the power rests after one

    eng::Ref<Character> _controlledCharacter;  // kept after End: the hand-back reads it
    float _controlledTime = 0.0f;
    eng::Ref<SoundEmitter> sfx;
    float errorCooldown = 0.0f;
    std::vector<std::string> unlockActions{"Attack0", "Attack1", "Grab", "Block"};

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void LateExec() override;
    void End() override;
    bool PerformAttack(AttackArea* area, Character* target) override;
    using CharacterAttack::PerformAttack;
    // An alien that goes away mid take-over still hands the hero back.
    void OnDisable() override;

    // Only a hero that is not blocking can be taken over.
    static bool IsTargetIgnorable(Character* target);
    std::vector<std::string> GetUnlockSequence() const;
    bool isInErrorCooldown() const { return errorCooldown > 0.0f; }
    // One frame of the freeing row: `pressed` tells whether an action went down this frame. While the
    // penalty runs nothing counts; a right and a wrong press together count as wrong.
    void ReadUnlockButtons(std::vector<std::string>& sequence, float dt,
                           const std::function<bool(const std::string&)>& pressed);
    // Whether the action went down this frame for that input player (a pad or keys), or on the touch
    // buttons when none is in use.
    static bool UnlockActionDown(int inputPlayer, const std::string& action);

    bool controlling() const { return _takeOverId != 0; }

    static eng::Routine TakeControlCR(eng::Ref<CharacterAttack_PSYCHIC> self, eng::Ref<Character> target,
                                      unsigned takeOverId);
    static eng::Routine LeaveControlBackCR(eng::Ref<Character> controlled);
    static eng::Routine PsychicCooldown();
    static void HandBack(Character* controlled);

private:
    unsigned _takeOverId = 0;    // the take-over in progress; 0: none (a late take-over step then gives up)
    bool _targetChosen = false;  // this Begin found its hero; the take-over follows at the frame's end
    bool _tookOver = false;
    static inline unsigned nextTakeOverId_ = 1;
};

}  // namespace zot
