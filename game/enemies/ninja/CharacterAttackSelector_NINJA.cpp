/*
 * Turns the current move type into an attack set and draws a random attack from it. A stick in
 * hand 0 outranks the type, and a forced attack outranks both for one selection. CheckSpaces may
 * rewrite the type, so it has to run after the type is set and before Select.
 */
#include "game/enemies/ninja/CharacterAttackSelector_NINJA.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/nav/Nav.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

using Self = CharacterAttackSelector_NINJA;

void Self::Initialize(CharacterAttackManager* manager) {
    CharacterAttackSelector::Initialize(manager);
    // A set added to the class has to join this list, and GetCurrentSet needs a way to return it.
    for (CharacterAttackSet* s : {&nearMelee, &midMelee, &farMelee, &voidAttacks, &blockedAttacks, &stickInHandSet})
        s->Initialize(manager);
}

CharacterAttackSet* Self::GetCurrentSet(CharacterAttackManager* manager) {
    Character* me = manager ? manager->character() : nullptr;
    CharacterInteractions* hands = me ? me->interactions.Get() : nullptr;
    // Null for an empty hand or an item of another class; the type then decides.
    auto* item = hands ? dynamic_cast<PickableItem*>(hands->GetItemInHand(0)) : nullptr;
    if (item && item->type == PickableItem::Type::STICK) return &stickInHandSet;
    switch (type) {
        case TYPE::NEAR: return &nearMelee;
        case TYPE::MID: return &midMelee;
        case TYPE::FAR: return &farMelee;
        case TYPE::BLOCKED: return &blockedAttacks;
        case TYPE::VOID: return &voidAttacks;
    }
    // Reached only when type holds a value outside the enum.
    return &midMelee;
}

CharacterAttack* Self::Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) {
    if (CharacterAttack* forced = _forcedNextAttack.Get()) {
        // Cleared before it is returned, so it is used once; the requested group is not compared.
        _forcedNextAttack = nullptr;
        return forced;
    }
    CharacterAttackSet* set = GetCurrentSet(manager);
    return set ? set->GetRandomByGroupWithHeightCheck(group) : nullptr;
}

void Self::CheckSpaces(Character* character) {
    if (type != TYPE::FAR || !character) return;
    const float side = character->direction().x < 0.0f ? -1.0f : 1.0f;
    // Standing at x = 10 and facing left, the probe lies at x = 3.334. A direction with x = 0
    // counts as facing right.
    const eng::Vec3 probe = character->GetPosition() + eng::Vec3::right() * (FLYINGKICK_REACH * side);
    const auto hit = eng::Nav::SamplePosition(probe, 2.0f);
    // The search reaches 2 units, but the point found must lie within 0.1 of the probe: one 0.5 to
    // the side still rules the kick out. Height is left out of the distance, and finding nothing
    // gives 1e9, which fails the same test.
    const float away = hit ? std::hypot(hit->position.x - probe.x, hit->position.z - probe.z) : 1e9f;
    if (away > ROOM_TOLERANCE) {
        eng::Log::Info("NINJA: can't jumpkick ahead.. out of navmesh!");
        type = TYPE::NEAR;
    }
}

Self* Self::Of(Character* character) {
    CharacterAttackManager* m = character ? character->attacks.Get() : nullptr;
    return m ? m->gameObject()->GetComponent<Self>() : nullptr;
}

// The comma expression runs the registration during static initialization; the true only gives the
// constant its value.
static const bool kRegEnum =
    (eng::RegisterEnum<Self::TYPE>("CharacterAttackSelector_NINJA.TYPE", {{"NEAR", Self::TYPE::NEAR},
                                                                          {"MID", Self::TYPE::MID},
                                                                          {"FAR", Self::TYPE::FAR},
                                                                          {"VOID", Self::TYPE::VOID},
                                                                          {"BLOCKED", Self::TYPE::BLOCKED}}),
     true);
static const auto kReg = eng::Register<Self, CharacterAttackSelector>("CharacterAttackSelector_NINJA")
                             .Field("type", &Self::type)
                             .Field("nearMelee", &Self::nearMelee)
                             .Field("midMelee", &Self::midMelee)
                             .Field("farMelee", &Self::farMelee)
                             .Field("voidAttacks", &Self::voidAttacks)
                             .Field("blockedAttacks", &Self::blockedAttacks)
                             .Field("stickInHandSet", &Self::stickInHandSet);

}  // namespace zot
