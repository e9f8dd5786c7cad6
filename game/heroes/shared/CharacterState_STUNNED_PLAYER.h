// A hero lying on the ground. A living hero floored by a heavy blow falls, lies for the fall clip and
// stands up; a hero at no health stays down until the partner revives him with grab presses beside him,
// or, where the level allows it, a computer-driven hero gets up by himself. Nothing hurts him down there.
#pragma once

#include <string>

#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace zot {

class CharacterState_STUNNED_PLAYER : public CharacterState_STUNNED {
public:
    enum class STATE : std::int32_t { FALLING = 0, WAIT = 1, DYING = 2, DEAD = 3, STANDUP = 4 };

    // Revive tuning: each press adds 0.5, past 4 the hero is up (the ninth press without leaking).
    static constexpr float RES_STEP = 0.5f;
    static constexpr float RES_DONE = 4.0f;
    static constexpr float FRIEND_DISTANCE = 3.0f;

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessInput(InputState& source) override;
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}
    // The push of the blow that floored him, known only after entry; the speed given is not used.
    virtual void AddPushForce(const eng::Vec3& pushVector, float speed);

    bool IsFriendNearEnough(Character* partner) const;
    // One revive press by `partner`; false (nothing done) when he stands too far.
    bool AddResCount(Character* partner);

    STATE phase() const { return _state; }
    float resCounter() const { return _resCounter; }
    const std::string& suffix() const { return suffixDirection; }
    HUDStunnedFriendHint* friendHint() const { return hint.Get(); }
    // The help clip the reviver plays for a counter value: 0, 1 or 2.
    static int HelpClipIndex(float counter);

    bool goingToDie = true;  // cleared by the hit states when they floor a living hero
    float wait_time = 0.0f;
    std::string suffixDirection = "Front";

protected:
    virtual void ProcessOrvanelException();
    void UpdateFalling(float dt);
    void UpdateDead(float dt);
    void KeepOnTheFloor();
    void CallForHelp();
    // The partner who revived him is still swinging the blow that lifts him.
    bool HelpingBlowUnderway() const;
    bool IsOrvanel() const;
    void PlayDead(const std::string& clip);
    bool DeadClipPlaying() const;

    eng::Ref<Character> _friend;
    eng::Ref<Character> _reviver;  // whoever started the helping blow
    float _resCounter = 0.0f;
    // The arrow pointing the partner at a hero floored with no health left; gone with the state.
    eng::Ref<HUDStunnedFriendHint> hint;
    STATE _state = STATE::WAIT;
    eng::Vec3 _pushVector{0, 0, 0};
    float _speed = 3.0f;
};

}  // namespace zot
