// The lion's flowchart nodes: finding a steak it can reach, and going for it: eating it when nobody is
// near, or attacking whoever holds it or stands by it.
#pragma once

#include "engine/core/Object.h"
#include "game/ai/AINode.h"
#include "game/ai/nodes/PartnerNodes.h"

namespace zot {

class Character;
class PickableItem_Steak;

class SEARCH_STEAK : public ZFC::YesNo {
public:
    static constexpr float MAX_HEIGHT_ABOVE = 4.0f;  // a steak this far up is on something the lion cannot climb
    float maxDistance = 100.0f;
    void Do() override;
};

class ANIMAL_LION_NODE : public ZFC::YesNo {
public:
    static constexpr float GUARD_RADIUS = 4.0f;       // anyone this close to its steak is attacked
    static constexpr float TARGET_TIME = 2.0f;        // how long a bystander stays the target
    static constexpr float AT_STEAK_DISTANCE = 0.5f;  // the lion stands at its steak

    SEARCH_STEAK _searchSteak;
    MOVETO_PICKABLEITEM _moveToSteak;
    MOVETO_OBJECT _moveToCharacter;
    eng::Ref<Character> _targetCharacter;
    float _targetCharacterTime = 0.0f;

    void Initialize() override;
    void Do() override;

private:
    void Target(Character* character);
};

}  // namespace zot
