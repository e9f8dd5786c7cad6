// The ring brawler's "Charge": a wind-up, a straight run across the screen at a hero that knocks over
// everyone in the way, then a stop. The heroes answer it: the agile hero's block turns into his horse
// block, the heavy hero's block into a hammer fist, and any block stuns the brawler into a slide. With
// no room to run he walks at his target instead; on a ring he bounces off the ropes.
#pragma once

#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class Character;
class CharacterStats_CADDORO;

class CharacterAttack_CADDORO_RUNCHARGE : public CharacterAttack {
public:
    enum class CHARGE_STATE : std::int32_t { PRE_CHARGE = 0, CHARGE = 1, STOP = 2, STUNNED = 3, NO_FREE_SPACE = 4 };

    static constexpr float PRE_CHARGE_TIME = 1.5f;
    static constexpr float RUN_TIME = 2.666f;

    // Read by the button-hint service: the human hero who may block now, and the brawler he faces.
    static inline eng::Ref<Character> blockerCandidate;
    static inline eng::Ref<Character> attackerCandidate;  // cleared by the charge, never set by it
    static inline eng::Ref<Character> currentCharacterCandidate;

    eng::Vec3 _direction{0, 0, 0};  // half the unit heading across, an eighth in depth
    float _chargeTime = 0.0f;       // run time left; also scales the run and the slide
    float _preChargeTime = 0.0f;
    float _noFreeSpaceTime = 0.0f;
    eng::Vec3 _lastPosition{0, 0, 0};
    CHARGE_STATE _chargeState = CHARGE_STATE::PRE_CHARGE;
    float _originalNMARadius = 0.0f;
    eng::Ref<CharacterStats_CADDORO> _stats;
    eng::AudioInstance runSfx;
    bool _pause = false;  // the heavy hero's hammer fist is on its way: crawl
    eng::Ref<Character> _targetCharacter;
    float _processHitTime = 1.0f;

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;
    void BlockedBy(Character* otherCharacter) override;

    bool SetDirection();
    void PreCharge();
    bool HasItem() const;
    void MakeMeStunned(Character* character);
    void ProcessHits();
    void Shake();
    void StopRunSfx();
    void hOnQuabHammerFistHitted();
    void GoToHittedRunStunAsBackState(Character* character);
    void GoToBounceBackStateIfNotAlreadyInBounceState(Character* character);

    CHARGE_STATE chargeState() const { return _chargeState; }
    static void ClearCandidates();

private:
    void PlayCustom(const char* clip, float fps = 0.0f);
    bool IsCustomPlaying() const;
    void Run(Character* c, float dt);
    void Slide(Character* c, float dt);
    void WalkWithoutRoom(Character* c, float dt);
    // True when the examination of the front area ended the frame's step.
    bool ExamineFront(Character* c);
    void StartItemAttack();
    bool RopeAhead(Character* c);
    eng::Ref<Character> _hammerHero;  // whose attack state we listen to
};

}  // namespace zot
