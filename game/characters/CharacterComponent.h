// Base of every part that works for a character (commander, state machine, stats, drawer, slots, attacks,
// interactions): it sits on a child object of the character and binds itself to the Character on its
// parent the first time it runs, then runs its Exec once per frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class Character;

class CharacterComponent : public eng::Component {
public:
    Character* character() const { return _character.Get(); }

    // Binds the Character of the parent object (none when the parent has none). Derived parts extend it
    // and call this first.
    virtual void Initialize();
    virtual void Exec() {}

    void Start() override;
    void Update() override;

protected:
    eng::Ref<Character> _character;
    bool initialized_ = false;
};

}  // namespace zot
