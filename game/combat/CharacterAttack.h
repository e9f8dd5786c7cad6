// One attack move of a character: a component on a child of the character's attack manager. It holds the
// clips of its phases (attack, then hit or miss), its hit spheres that open on clip events, its damage,
// charge cost and gain, stun chance, sounds and points, and how it pulls a victim into line. The
// attacking state starts it, runs Exec and LateExec every frame and ends it; the hit pass finds the
// characters and objects each open sphere reaches and hands every character hit to its commander.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"
#include "game/characters/input/InputState.h"
#include "game/save/GameConfig.h"

namespace zot {

class Character;
class CharacterAttackManager;
class CharacterAttackFilter;
class CharacterCommander;
class IDamageableItem;

class CharacterAttack : public eng::Component {
public:
    static constexpr float Y_UP = 3.2f;
    static constexpr float Y_DOWN = 1.5f;
    static constexpr const char* HIT_DEFAULT_EVENT_NAME = "HIT";

    enum class STATE : std::int32_t { ATTACK = 0, MISS = 1, HIT = 2, END = 3 };
    enum class GROUP : std::int32_t { ATTACK0 = 0, ATTACK1 = 1, COMBO0 = 2, ATTACK1_FALLBACK = 3 };
    enum class TYPE : std::int32_t { UP = 0, DOWN = 1 };
    // The limb that lands the blow: the flashes appear at its frame point.
    enum class LIMB : std::int32_t { HAND_R = 0, HAND_L = 1, HAND_BOTH = 2, FOOT_L = 3 };
    enum class DIRECTION : std::int32_t { SIDE = 0, FRONT = 1, BACK = 2 };
    enum class TARGET : std::int32_t { OPPOSITE = 0, ALL = 1, ONLY_ENEMIES = 2, ONLY_GOOD = 3 };
    enum class SNAP_TYPE : std::int32_t { NONE = 0, HARD = 1, HARD_WITH_CHECK = 2, LERP = 3, LERP_WITH_CHECK = 4 };
    // Where the blow stands for one who watches it: winding up until its first hit sphere opens, live from
    // then to the end of its attack clip, recovering in its hit or miss clip; none while it is not running.
    enum class BLOW : std::int32_t { NONE = 0, WINDING_UP = 1, LIVE = 2, RECOVERING = 3 };

    struct Combo {
        enum class EVALUATION_MODE : std::int32_t { AND = 0, OR = 1 };
        std::string name;
        EVALUATION_MODE comboEvaluationMode = EVALUATION_MODE::AND;
        std::vector<InputState> inputStates;  // the button pattern
    };

    // One hit sphere. `point` is the offset for a character facing right.
    struct AttackArea {
        eng::Vec3 point{0, 0, 0};
        eng::Vec3 direction{0, 90, 0};
        float radius = 1.0f;
        float damage = 1.0f;
        float damageFullCharge = 0.0f;
        std::string animationEventName = HIT_DEFAULT_EVENT_NAME;
        int maxHittedCharacter = 10;
        eng::Vec2 pushRange{1, 2};
        eng::Vec3 worldPosition{0, 0, 0};
        bool lockY = true;
        bool useAreaY = false;
        bool flipPushForce = false;
        eng::Vec3 _posSY{0, 0, 0};

        void UpdateWorldPosition(Character* owner, bool justHorizontal);
        // The target stands inside the sphere (ground plane, its body radius counted).
        bool Contains(Character* target);
        float GetDamage(CharacterAttack* attack) const;
        // Where the area sends its push, as a unit vector (`direction` holds Euler angles).
        eng::Vec3 Heading() const;
    };

    using ATTACK_EVENT = eng::Event<>;

    STATE _state = STATE::ATTACK;
    BLOW _blow = BLOW::NONE;  // set by the attack as it goes; nothing else writes it
    bool _hitted = false;
    bool _performed = false;
    bool _missed = false;
    int hitQTY = 0;
    int currentHitQTY = 0;
    std::string gameStatsID;
    GROUP group = GROUP::ATTACK0;
    TYPE type = TYPE::UP;
    LIMB limb = LIMB::HAND_R;
    DIRECTION direction = DIRECTION::SIDE;
    eng::Vec3 _forceCharacterDirection{0, 0, 0};
    TARGET target = TARGET::OPPOSITE;
    bool stopOnHit = false;
    bool isBlockable = true;
    float blockOnAttackedAfterTime = 0.15f;
    float specialChargeNeeded = 0.0f;
    float specialChargeAdding = 0.0f;
    float stunPercentage = 50.0f;
    std::string animationClipName_attack;
    std::string animationClipName_hit;
    std::string animationClipName_miss;
    bool performMissAnimationOnBlock = false;
    std::string animationClipName_concatenated;
    float animationFPS = 12.0f;
    bool animSpeedUp = true;  // authored; nothing reads it
    bool animationAnticipation = true;
    float animationAnticipationSpeed = 1.0f;
    eng::Curve animationAnticpiationCurve;
    float extraSpeed = 0.0f;
    float extraSpeedToAddOnHit = 0.0f;
    eng::Curve animationMoveMultiplier;
    bool moveOnEvent = false;
    eng::Vec3 moveOnEventVector{0, 0, 0};
    bool moveSpeedClamp01 = true;
    float _time = 0.0f;
    std::vector<AttackArea> targetAreas;
    Combo combo;
    bool customStillFrame = false;
    float customStillFrameLen = 0.25f;
    bool hitBreakablesItems = true;
    bool throwPickableItems = false;
    bool canConcatenate = false;
    bool disableHitFXs = false;
    bool _isRunning = false;
    bool lockDirectorRules = false;
    bool syncDirection = false;
    bool allowMultipleHitsOnSameTarget = true;
    bool processAttackedWithoutGoOnHitState = false;
    std::vector<std::string> _triggeredEvents;
    std::string sfxHit;
    std::string sfxMiss;
    float points = 0.0f;
    bool _dontAddCharge = false;
    bool _inflictDamageAlsoIfTargetIsInHitState = true;
    bool _inflictDamageAlsoIfTargetAlreadyHit = true;
    bool recordHitsInfos = false;
    std::vector<eng::Ref<Character>> _hittedCharacters;
    std::vector<IDamageableItem*> _hittedDamageable;  // compared by identity only, never called through
    bool hitOnBreakableObjectEnabled = true;
    float _defaultPushMulForceOnOtherCollider = 1.0f;
    eng::Ref<CharacterAttackFilter> filter;
    SNAP_TYPE snapType = SNAP_TYPE::NONE;
    float snapLerp = 0.75f;
    ATTACK_EVENT OnAction;
    ATTACK_EVENT OnEnd;
    std::vector<eng::Ref<Character>> _forceTargets;
    bool _attackResult = false;
    bool _autoPerformAttackOnOtherColliders = true;
    bool _processWearOutItem = true;
    bool _blocked = false;
    std::vector<eng::Ref<Character>> _alreadyAttackedList;
    bool _concatenated = false;

    // The near pass writes one diagnostic line per candidate; off unless a developer needs it.
    static inline bool logNearPass = false;

    // How much farther along the depth axis a hit sphere reaches than across the street: the difficulty's
    // attack-area depth factor (1 when no game stats are loaded).
    static float AreaDepthFactor();

    // ---- accessors ----
    STATE currentState() const { return _state; }
    // The owner: the character of the attack manager above the attack.
    Character* character() const;
    CharacterAttackManager* manager() const { return _manager.Get(); }
    bool IsEnded() const { return _state == STATE::END; }
    bool IsPerformed() const { return _performed; }
    bool GetResult() const { return _attackResult; }
    bool isRunning() const { return _isRunning; }
    // The hero's statistics record of this attack (heroes only; none elsewhere).
    GameConfig::AttackData* data() const { return _data; }
    eng::Vec3 characterDirection() const;
    bool ignoreHits() const { return !stopOnHit && _time >= blockOnAttackedAfterTime; }
    AttackArea* GetCurrentArea();
    std::int32_t GetAnimation() const;
    bool IsStateAnimationEnded() const;
    const std::vector<CharacterCommander*>& currentAttackTargets() const { return _currentAttackTargets; }
    // Hand to the current attack a list of targets for the next opening area.
    void ForceTargets(const std::vector<Character*>& targets);
    bool IsAlreadyAttacked(Character* target) const;

    // ---- life cycle ----
    virtual void Initialize(CharacterAttackManager* manager);
    virtual void Begin(bool dontAddCharge = false);
    void BeginConcatenated(bool dontAddCharge = false);
    virtual void Exec();
    virtual void LateExec();
    virtual void End();

    // ---- hooks for subclasses ----
    virtual bool CustomCharacterFilter(Character*) { return true; }
    // Delivers a hit to one character; true when delivered (not when the victim took damage).
    virtual bool PerformAttack(AttackArea* area, Character* target);
    virtual void BlockedBy(Character* other);
    virtual float FilterAttackDamage(CharacterAttack*, AttackArea*, float damage) { return damage; }
    // True: handled, the attacker's own state runs no hit pipeline.
    virtual bool ProcessAttacked(CharacterAttack* attack);
    // The attack after its filter (none when the filter refuses); without a filter, the attack itself.
    virtual CharacterAttack* Get();

    // One hit pass over the areas (only `forceArea` when given; every area opens with `forceEvent`).
    void PerformAttack(bool forceEvent, AttackArea* forceArea);
    bool PerformAttackOnOtherColliders(AttackArea* area, float radiusMul, float pushForceMul);
    // A kicking blow sends the first free item at the attacker's feet off along his facing.
    void KickFirstItemAround(Character* attacker, float facingSign);
    bool ApplyDamageToDamageable(AttackArea* area, IDamageableItem* item);
    void ProcessAttackedWithoutEnterInHitState(CharacterAttack* attack);
    void PerformMissed(bool checkToggle);
    void PlayAttackAnimation(const std::string& clip);
    void Snap(Character* c, AttackArea* area);
    static void Snap_HARD(Character* c, const eng::Vec3& position);
    static void Snap_LERP(Character* c, const eng::Vec3& position);
    void ProcessItemsInHands();
    void ProcessItemInHand(int hand);

protected:
    void ChangeStateIfExistsElseEnd(STATE phase, const std::string& clip);
    void StopAnticipation();
    bool IsAnticipationRunning() const;
    void FillTargets();

    eng::Ref<CharacterAttackManager> _manager;
    AttackArea* _currentAttackArea = nullptr;
    std::vector<CharacterCommander*> _currentAttackTargets;
    GameConfig::AttackData* _data = nullptr;
    eng::RoutineHandle _forceAnimationAnticipationCR;
};

// Swaps an attack for another when it is picked.
class CharacterAttackFilter : public eng::Component {
public:
    eng::Ref<CharacterAttack> fallback;
    virtual CharacterAttack* Filter(Character*, CharacterAttack* attack) { return attack; }
};

}  // namespace zot

// The attack kinds that the rest of the combat code tells apart by type come with the base.
#include "game/combat/CharacterAttack_BLOCK.h"
#include "game/combat/CharacterAttack_CHARGED.h"
#include "game/combat/CharacterAttack_POLEKICK.h"
