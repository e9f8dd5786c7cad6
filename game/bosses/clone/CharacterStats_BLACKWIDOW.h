// The black widow's stats and attack choice. She cannot be beaten by damage: balloon bunches tied to her
// are counted here, and enough of them carry her off. Her attacks come from one of three sets: the
// usual one, one for when a hero holds a bunch (she keeps her distance), and one while she flies.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"

namespace zot {

class Character;
class PickableItem_BALLOON;

class CharacterStats_BLACKWIDOW : public CharacterStats {
public:
    bool flying = false;  // set by content only: the selector then uses the fly set
    int attachedBalloonsQty = 0;
    eng::TemplateRef explosiveCherryTemplate;
    int dancesDoneQty = 0;  // dance rolls begun in the whole fight

    // Her stats, or none for no character or anyone else.
    static CharacterStats_BLACKWIDOW* Get(Character* character);
    // The same bunch never counts twice.
    void AttachBalloon(PickableItem_BALLOON* pib);

    const std::vector<eng::Ref<PickableItem_BALLOON>>& attachedBalloons() const { return _attachedBalloons; }

private:
    std::vector<eng::Ref<PickableItem_BALLOON>> _attachedBalloons;
};

class CharacterAttackSelector_BLACKWIDOW : public CharacterAttackSelector {
public:
    CharacterAttackSet standardSet;
    CharacterAttackSet someoneWithBaloonInHandSet;
    CharacterAttackSet flySet;

    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;

    // Whether either hero of the level has a bunch as the first item in his hands.
    static bool SomeoneHoldsABunch();

private:
    void InitializeSets(CharacterAttackManager* manager);
};

}  // namespace zot
