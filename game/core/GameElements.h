// The contracts that level elements fulfil: a position in the level, dealing damage, taking damage, and
// being picked up, dropped and thrown (characters fulfil them as well as items).
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"

namespace zot {

class Character;
class CharacterHand;

enum class DamagerHitType : std::int32_t {
    STANDARD = 0,
    HEAVY = 1,
    SLIDE = 2,
    ENVIRONMENTAL = 3,
    SPECIAL_NUNCHAKO = 4
};

class IGameElement {
public:
    virtual ~IGameElement() = default;
    virtual eng::Vec3 GetPosition() = 0;
};

class IDamagerItem {
public:
    virtual ~IDamagerItem() = default;
    virtual float GetDamageValue() = 0;
    // Told after it damaged a character.
    virtual void OnMakeDamage(Character* target, float damage) = 0;
};

class IDamageableItem {
public:
    virtual ~IDamageableItem() = default;
    virtual void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) = 0;
};

class IPickableItem {
public:
    virtual ~IPickableItem() = default;
    virtual eng::Vec3 GetPickHandlePosition() = 0;
    virtual bool IsPickable() = 0;
    virtual bool IsThrowable() = 0;
    // Takes the item into the hand when it agrees.
    virtual bool TryToPick(Character* picker, CharacterHand* hand) = 0;
    virtual void Drop(const eng::Vec3& force) = 0;
    virtual void Throw(const eng::Vec3& force) = 0;
};

// Decorations that react when a breakable in their container is hit or lands.
class IShakableItem {
public:
    virtual ~IShakableItem() = default;
    virtual void Shake(const eng::Vec3& direction, bool underThreshold) = 0;
};

}  // namespace zot
