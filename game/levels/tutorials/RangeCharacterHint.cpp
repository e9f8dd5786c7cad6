/*
 * Decides whether a hero's icon shows over its spot and keeps it placed there on the screen.
 * CheckHint does the work and has to be called repeatedly, since each call measures the distance
 * afresh, asks whether the hero is free to be shown it, and moves the icon. CharacterInRange also
 * records _smallRange, so SmallRange is only as fresh as the last measurement.
 */
#include "game/levels/tutorials/RangeCharacterHint.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttack_POLEKICK.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/devices/DraggableItem.h"

namespace zot {

bool RangeCharacterHint::CharacterInRange() {
    eng::GameObject* spot = target.Get();
    Character* c = character.Get();
    if (!spot || !c) {
        _smallRange = false;
        return false;
    }
    const eng::Vec3 d = spot->transform()->position() - c->transform()->position();
    // Height is left out: offsets of 3 in x, 4 in z and 7 in y give 5, within the default range of
    // 10 and not on the spot.
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    _smallRange = flat < kSmallRange;
    return flat <= rangeShowHint;
}

bool RangeCharacterHint::CharacterCanHaveIcon() {
    Character* c = character.Get();
    if (!c || c->IsIgnorable()) return false;
    if (auto* attack = dynamic_cast<CharacterState_ATTACK0*>(c->currentState()))
        if (dynamic_cast<CharacterAttack_POLEKICK*>(attack->currentAttack())) return false;
    eng::GameObject* spot = target.Get();
    if (!spot) return true;
    auto* box = spot->GetComponent<DraggableItem>();
    return !box || !box->IsInteracting();
}

void RangeCharacterHint::CheckHint() {
    eng::GameObject* icon = characterIcon.Get();
    if (!icon) return;
    // Has to run before the next line, which reads the _smallRange it sets.
    const bool inRange = CharacterInRange();
    const bool show = inRange && !_smallRange && CharacterCanHaveIcon();
    icon->SetActive(show);
    // Projected anew on each call, so the icon follows when the camera or the spot moves.
    if (show && target)
        icon->transform()->SetPosition(
            ZotGFXS::GameWorldToScreenCamera(target->transform()->position() + iconOffset, 0.0f, 0.0f, false));
}

void RangeCharacterHint::TurnOffIcon() {
    if (eng::GameObject* icon = characterIcon.Get()) icon->SetActive(false);
}

static const auto kRegHint = eng::RegisterRecord<RangeCharacterHint>("RangeCharacterHint")
                                 .Field("target", &RangeCharacterHint::target)
                                 .Field("rangeShowHint", &RangeCharacterHint::rangeShowHint)
                                 .Field("character", &RangeCharacterHint::character)
                                 .Field("iconOffset", &RangeCharacterHint::iconOffset);

}  // namespace zot
