// A hook for an enemy's scripted events: it only finds its character, a moment after it starts so the
// character has set itself up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace zot {

class Character;

class EnemySpecialEventsListener : public eng::Component {
public:
    void Start() override;
    void Initialize();

    Character* character() const { return _character.Get(); }

private:
    eng::Ref<Character> _character;
};

}  // namespace zot
