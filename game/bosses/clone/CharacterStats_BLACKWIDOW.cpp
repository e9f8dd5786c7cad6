/*
 * Finds the widow's stats behind a character and ties balloon bunches to her, keeping the list and
 * the public count in step.
 */
#include "game/bosses/clone/CharacterStats_BLACKWIDOW.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/characters/Character.h"

namespace zot {

CharacterStats_BLACKWIDOW* CharacterStats_BLACKWIDOW::Get(Character* character) {
    return character ? dynamic_cast<CharacterStats_BLACKWIDOW*>(character->stats.Get()) : nullptr;
}

void CharacterStats_BLACKWIDOW::AttachBalloon(PickableItem_BALLOON* pib) {
    if (!pib) return;
    if (std::any_of(_attachedBalloons.begin(), _attachedBalloons.end(),
                    [pib](const eng::Ref<PickableItem_BALLOON>& r) { return r.Get() == pib; }))
        return;
    _attachedBalloons.emplace_back(pib);
    // This empties the bunch but leaves it in the list, so the count is of bunches, not balloons:
    // two bunches of five give 2.
    pib->AttachBalloonsTo(character());
    attachedBalloonsQty += 1;
}

static const auto kRegStats =
    eng::Register<CharacterStats_BLACKWIDOW, CharacterStats>("CharacterStats_BLACKWIDOW")
        .Field("flying", &CharacterStats_BLACKWIDOW::flying)
        .Field("explosiveCherryTemplate", &CharacterStats_BLACKWIDOW::explosiveCherryTemplate);

}  // namespace zot
