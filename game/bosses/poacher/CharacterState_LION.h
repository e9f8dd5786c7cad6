// The poacher's lion: a character whose template swaps in these classes. It paces in its cage, leaves it
// with a roar, idles (now and then roaring again), walks, trots and runs, and eats a steak for at least
// five seconds. Its drawer shows a separate tail for standing free and for the cage. The hit, stun and
// death classes add nothing: the template's overrides name them, so they must exist under these names.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class PickableItem;

class CharacterDrawer_LION : public CharacterDrawer_DEFAULT {
public:
    eng::Ref<eng::SpriteAnimator> idleTail;
    eng::Ref<eng::SpriteAnimator> cageTail;

    void ToggleIdleTail(bool toggle);
    void ToggleCageTail(bool toggle);
    // The free tail follows the body's mirroring; the caged one is drawn for one side only.
    void SyncDirection() override;
};

// The shared pick of a standing clip: 20 % the left clip, 64 % the centre one, 16 % the right one, for
// the draws r1, r2 in 0..99; and 1 or 2 s before the next pick.
struct LionIdlePick {
    static const std::string& Clip(int r1, int r2, const std::string& left, const std::string& center,
                                   const std::string& right);
    // Maps the standing clip, plays it and returns how long it lasts.
    static float Play(CharacterState& state, const std::string& left, const std::string& center,
                      const std::string& right);
    static float Play(CharacterState& state, int r1, int r2, const std::string& left, const std::string& center,
                      const std::string& right);
};

class CharacterState_CAGED_LION : public CharacterState {
public:
    float _idleTime = 0.0f;
    float _animDuration = 2.0f;
    void Begin() override;
    void Update() override;
    void End() override;
    // The bars take the blows aimed through them: the lion leaves this state only when its cage opens.
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}
};

class CharacterState_IDLE_LION : public CharacterState_IDLE {
public:
    static constexpr int ROAR_CHANCE = 20;  // in 100, at each pick once the state may roar

    float _idleTime = 0.0f;
    float _animDuration = 2.0f;
    bool _canRoar = false;  // never on the first pick: a roar does not follow a roar
    void Begin() override;
    void Update() override;
    void End() override;
    void InitAnimations() override;
    void ListenChangeState() override;
};

class CharacterState_WALK_LION : public CharacterState_WALK {
public:
    enum class MOVE_STATE : std::int32_t { WALK = 0, WALK_FAST = 1, RUN = 2 };
    static constexpr int ROAR_CHANCE = 20;

    MOVE_STATE _moveState = MOVE_STATE::WALK;
    void Begin() override;
    bool UpdateWalk() override;

private:
    void PlayWalkClip(const std::string& clip);
};

class CharacterState_ROAR_LION : public CharacterState {
public:
    void Begin() override;
    void Update() override;
};

class CharacterState_EATING_LION : public CharacterState {
public:
    static constexpr float MIN_MEAL = 5.0f;

    float _time = 0.0f;
    bool _stopping = false;
    void Begin() override;
    void Update() override;
    void Stop();
    void SetSteak(PickableItem* item);
};

class CharacterState_HITTED_LION : public CharacterState_HITTED {};
class CharacterState_STUNNED_LION : public CharacterState_STUNNED {};
class CharacterState_DEAD_LION : public CharacterState_DEAD {};

// Plays clip `clip` through the CUSTOM id of the character's drawer.
void PlayCustomClip(Character* character, const std::string& clip);
bool IsCustomClipPlaying(Character* character);

}  // namespace zot
