/*
 * Changes how an enemy comes out of an attack: a blocked blow with ground-layer geometry close
 * ahead leads to the hit state, and other cases take the base class's way back.
 */
#include "game/enemies/base/CharacterState_ATTACK0_ENEMYBASE.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/Character.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/core/ZotCONSTS.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void CharacterState_ATTACK0_ENEMYBASE::BackToPreviousState(Character* who) {
    eng::Log::Warning(std::string("ENEMY ATTACK BLOCKED = ") + (blocked ? "True" : "False"));
    if (who) {
        // Casts from one unit above the character's position, straight left or right; a facing x
        // of 0 counts as right. The sphere's front reaches 1.466 + 0.66 = 2.126 units ahead.
        const eng::Vec3 origin = who->GetPosition() + eng::Vec3{0, 1, 0};
        const eng::Vec3 along{who->direction().x >= 0.0f ? 1.0f : -1.0f, 0, 0};
        const auto hit = eng::Physics::SphereCast(origin, WALL_PROBE_RADIUS, along, WALL_PROBE_LENGTH,
                                                  ZotCONSTS::Get().RAYCAST_GROUND, eng::QueryTriggers::Ignore);
        CharacterAttack* attack = currentAttack();
        // The block may be recorded on this state or on the attack, and either is enough.
        const bool wasBlocked = blocked || (attack && attack->_blocked);
        if (hit && wasBlocked && LevelManager::exists()) {
            const std::string what = hit->collider ? hit->collider->gameObject()->name() : std::string("?");
            eng::Log::Warning("AHAIIIAAA LA MIA MANO! CONTRO " + what + " " + what);
            // The level's ground damager stands in as the source of the pain.
            // CharacterState_HITTED_ENEMY answers that damager with HitHand, and the zero vector
            // adds no push.
            if (auto* hurt = ChangeState<CharacterState_HITTED>())
                hurt->Initialize(LevelManager::instance()->genericGroundDamager(), eng::Vec3{},
                                 DamagerHitType::STANDARD);
            // Leaves before the base call, which would otherwise run its own return on top of the
            // change just made.
            return;
        }
    }
    CharacterState_ATTACK0::BackToPreviousState(who);
}

static const auto kReg =
    eng::Register<CharacterState_ATTACK0_ENEMYBASE, CharacterState_ATTACK0>("CharacterState_ATTACK0_ENEMYBASE");

}  // namespace zot
