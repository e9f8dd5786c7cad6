// The dance roll: the black widow's answer to a hero who attacks her from close in front. Both are pulled
// to a common point and roll together; from her third dance on, the roll hides a kick that hurts the hero
// on every new frame. Neither dancer takes input or item hits; she ignores attacks, he takes them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_DANCEROLL : public CharacterState {
public:
    enum class STATE : std::int32_t { INTRO = 0, LOOP = 1, OUTRO = 2 };

    // Told right after the change: the partner and the point both dance at.
    virtual void Initialize(Character* otherCharacter, const eng::Vec3& midPoint);
    void PlayOutro();

    void Begin() override;
    void Update() override;
    void ProcessInput(InputState&) override {}
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}

    STATE phase() const { return _state; }
    Character* otherCharacter() const { return _otherCharacter.Get(); }
    const eng::Vec3& midPoint() const { return _midPoint; }

protected:
    bool CustomClipStopped() const;
    void PlayCustom(const char* clip, float fps) { PlayAnimationByName(CharacterAnimation::CUSTOM, clip, fps); }

    eng::Vec3 _midPoint{0, 0, 0};
    eng::Ref<Character> _otherCharacter;
    STATE _state = STATE::INTRO;
};

class CharacterState_DANCEROLL_BLACKWIDOW : public CharacterState_DANCEROLL {
public:
    static constexpr int HARMLESS_DANCES = 2;
    static constexpr float KICK_RADIUS = 1.0f;

    void Initialize(Character* otherCharacter, const eng::Vec3& midPoint) override;
    void Update() override;
    void SetDir();

    bool willKick() const { return _willKick; }
    int turnCount() const { return _turnCount; }

private:
    void KickAround();

    bool _willKick = false;
    eng::Ref<CharacterAttack> _kickAttack;
    int _turnCount = 0;
    std::string _lastFrameName;
};

class CharacterState_DANCEROLL_PLAYER : public CharacterState_DANCEROLL {
public:
    static constexpr float ALONE_TIME = 2.0f;  // the hero does not dance on alone longer than this

    void Initialize(Character* otherCharacter, const eng::Vec3& midPoint) override;
    void Update() override;
    void ProcessAttacked(CharacterAttack* attack) override;

    float otherCharacterIsNotDancingTime() const { return _otherCharacterIsNotDancingTime; }

private:
    float _otherCharacterIsNotDancingTime = 0.0f;
};

}  // namespace zot
