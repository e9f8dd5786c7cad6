/*
 * Hands each character that enters the beam's trigger to the linked roof fight, together with the
 * beam itself. No damage is applied here.
 */
#include "game/levels/setpieces/train/LVL_TRAIN_RoofDamager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/minigames/level/train/Minigame_TRAINROOF.h"

namespace zot {

eng::Vec3 LVL_TRAIN_RoofDamager::GetPosition() { return transform()->position(); }

void LVL_TRAIN_RoofDamager::OnTriggerEnter(eng::Collider* other) {
    // Colliders whose object carries no Character are ignored, and so is every touch while no
    // fight is linked.
    Character* c = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (!c) return;
    if (Minigame_TRAINROOF* m = minigame.Get()) m->OnCharacterHitted(c, this);
}

static const auto kRegRoofDamager = eng::Register<LVL_TRAIN_RoofDamager, eng::Component>("LVL_TRAIN_RoofDamager")
                                        .Field("minigame", &LVL_TRAIN_RoofDamager::minigame);

}  // namespace zot
