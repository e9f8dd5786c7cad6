// Level objects that do something when hit: a button, the catch of a falling platform, the lock of a
// telescoping ladder. They take hits like a breakable prop but have no health: a hit activates them,
// which raises the scene events the level wires to its doors and scripts and plays a sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "game/core/GameElements.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/base/ITelescopingLadderActivator.h"

namespace eng {
class Collider;
class GameObject;
class SpriteAnimator;
class Transform;
}  // namespace eng

namespace zot {

class LadderItem;

// Activates on every accepted hit, until `disableAfterActivation` has switched its collider off. The hint
// manager offers the attack hint in front of it while `showHint` is set and the component is enabled.
class ActivatorByAttack : public eng::Component, public IDamageableItem, public IGameElement {
public:
    bool showHint = true;
    bool disableAfterActivation = false;  // one hit only: the collider goes off
    eng::SceneEvent<> OnActivate;
    ZotCONSTS::EventCharacter OnAttackByCharacter;  // raised only for hits that came from a character
    std::string activateSfx;                        // event path; empty: silent
    bool onlyByGOOD = false;                        // characters of other factions do nothing (scripts still do)

    // The damage value is not used: any hit counts.
    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    virtual void Activate(Character* character);
    eng::Vec3 GetPosition() override;
};

// Activates on the hit that uses up its counter, and never again.
class ActivatorByAttackCounter : public ActivatorByAttack {
public:
    int counter = 2;  // hits still needed; every hit counts, whoever deals it
    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
};

// Also tells which way the hit pushed: right (x 0 or more) or left. Any faction works it.
class ActivatorByAttack_Side : public ActivatorByAttack {
public:
    eng::SceneEvent<> OnActivateLeft;
    eng::SceneEvent<> OnActivateRight;
    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
};

// The catch of a falling platform: the platform's pieces play their fall, and after a pause-aware delay
// the listed objects flip their active state (the standing platform off, the fallen one on).
class ActivatorByAttack_FallingPlaform : public ActivatorByAttack {
public:
    struct FallingPlatformAnim {
        eng::Ref<eng::SpriteAnimator> animator;
        std::string fallingAnimation;
        void Play() const;
        bool operator==(const FallingPlatformAnim& o) const {
            return animator.Get() == o.animator.Get() && fallingAnimation == o.fallingAnimation;
        }
    };
    std::vector<FallingPlatformAnim> animators;
    float toggleDelay = 1.0f;
    std::vector<eng::Ref<eng::GameObject>> toggleObjects;

    void Activate(Character* character) override;
};

// The lock of a ladder that comes down (one piece moved to its end) or extends (sections raised to their
// heights) when hit, then opens for climbing and takes the activator away. Works once. The partner's
// delegate walks to its aiTarget and hits it until it reads as activated.
class ActivatorByAttack_TelescopingLadder : public ActivatorByAttack, public ITelescopingLadderActivator {
public:
    enum class LADDER_TYPE : std::int32_t { SINGLE = 0, MULTIPLE = 1 };
    struct TelescopeLadder {
        eng::Ref<eng::GameObject> ladder;  // one section
        float moveY = 0.0f;                // its final local height
        float moveDuration = 0.0f;
        bool operator==(const TelescopeLadder& o) const {
            return ladder.Get() == o.ladder.Get() && moveY == o.moveY && moveDuration == o.moveDuration;
        }
    };

    LADDER_TYPE type = LADDER_TYPE::SINGLE;
    bool activateOnPickableAttack = false;  // a thrown item or body entering the trigger works it too
    float dropdownDuration = 0.666f;
    eng::Ref<LadderItem> ladder;  // climbable once its collider is on
    eng::Ref<eng::GameObject> dropdownLadder;
    eng::Ref<eng::Transform> targetPosition;
    std::vector<TelescopeLadder> multipleLadders;
    eng::Ref<eng::Transform> _aiTarget;  // where a computer-driven hero stands to hit it

    eng::Transform* aiTarget() const override { return _aiTarget.Get(); }
    bool activated() const override { return _activated; }
    void Activate(Character* character) override;
    // For scene events: the extended pose at once, then open.
    void ForceActivate();
    // The ladder's collider on, the activator's own object off.
    void ActivateLadder();
    void OnTriggerEnter(eng::Collider* other) override;

private:
    bool _activated = false;
};

}  // namespace zot
