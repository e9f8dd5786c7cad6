// A character's power-up holder: one power-up waiting to be used and one applied.
#pragma once

#include "engine/core/Object.h"

namespace zot {

class Character;

class CharacterPowerupManager {
public:
    explicit CharacterPowerupManager(Character* character);

    // Applies the held power-up to the character and empties the held slot.
    void Use();
    void Update();

    int useCount = 0;  // how many times the power-up button reached the holder
    bool hasHeld = false;

private:
    eng::Ref<Character> character_;
};

}  // namespace zot
