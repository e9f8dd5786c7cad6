// The black widow's stats. She cannot be beaten by damage: balloon bunches tied to her are counted here,
// and enough of them carry her off.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/characters/stats/CharacterStats.h"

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

}  // namespace zot
