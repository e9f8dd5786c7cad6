// The thrower enemy's throw: it aims at the hero it fights (or a random one), takes the other hero when a
// wall stands in the line of fire, and throws twice as hard as a hero.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/states/CharacterState_THROW.h"

namespace zot {

class Character;

class CharacterState_THROW_LAUNCHER : public CharacterState_THROW {
public:
    static constexpr float THROW_FORCE = 2.0f;
    static constexpr const char* WALL_IN_THE_WAY = "AAAAAAAAAAAAAAAAAAAAAAA... LANCIO COSE CONTRO COSE";

    void Begin() override;
    void ThrowFirstItem() override;
    void ThrowFirstItem(const eng::Vec3& direction);

    Character* targetCharacter() const { return _targetCharacter.Get(); }
    const eng::Vec3& forceLookVector() const { return _forceLookVector; }
    const eng::Vec3& sourcePosition() const { return _sourcePosition; }

protected:
    // The character position, or hand 0 when the drawer knows where it is.
    void UpdateSourcePosition();

    eng::Vec3 _sourcePosition{0, 0, 0};
    eng::Ref<Character> _targetCharacter;
    eng::Vec3 _forceLookVector{0, 0, 0};
};

}  // namespace zot
