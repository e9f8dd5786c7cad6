// The agile hero's choice of attacks. Over the plain random pick: a kick when a kickable item or a
// breakable lies in front, the step-on finisher after three light blows that landed in a row, a name
// forced from outside (his director rules, boss fights), and the set by what he holds or by being held.
// Beside it, the two filters that keep his surface kicks to places where they make sense.
#pragma once

#include <optional>
#include <string>

#include "engine/physics/Physics.h"
#include "game/combat/CharacterAttackManager.h"

namespace zot {

class CharacterAttackSelector_ORVANEL : public CharacterAttackSelector {
public:
    // Shared by every selector: his rules and boss fights write a name, the next selection uses it up.
    static inline std::string forceNextAttack;
    static constexpr float _timeBetweenAttacks = 1.0f;

    CharacterAttackSet standardSet;  // set up with the specials; never chosen itself
    CharacterAttackSet standardSetV2;
    CharacterAttackSet stickInHandSet;
    CharacterAttackSet blockedSet;
    CharacterAttackSet panItemInHandSet;
    CharacterAttackSet bigItemInHandSet;
    eng::Ref<CharacterAttack> kick;
    eng::Ref<CharacterAttack> stepOn;

    int _attack0HittedCount = 0;
    float _attack0HittedTime = 0.0f;
    bool _doStepOn = false;

    void Initialize(CharacterAttackManager* manager) override;
    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;
    void PreAttack() override {}
    void PostAttack(CharacterAttack* attack, bool hitted) override;
    void Update() override;

private:
    void InitializeSets(CharacterAttackManager* manager);
    bool ShouldKick(Character* c) const;
};

// The kick off a low surface in front: only where such a surface is within reach and not too high.
class CharacterAttackFilter_DoubleKickBack : public CharacterAttackFilter {
public:
    std::optional<eng::RaycastHit> _raycastHit;
    CharacterAttack* Filter(Character* character, CharacterAttack* attack) override;
    // The wall the character could kick off along his facing: within 2 units at 2.4 up, and low enough
    // that a ray 2.666 over the hit, from a unit back, finds nothing within 1.1. None when there is none.
    static std::optional<eng::RaycastHit> KickBackSurface(Character* character);

private:
    eng::EventToken _onEndToken = 0;
    eng::Ref<CharacterAttack> _onEndAttack;
};

// The flying kick only where there is floor two units ahead.
class CharacterAttackFilter_FlyingKick : public CharacterAttackFilter {
public:
    CharacterAttack* Filter(Character* character, CharacterAttack* attack) override;
};

}  // namespace zot
