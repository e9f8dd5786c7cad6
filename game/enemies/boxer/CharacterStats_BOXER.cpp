/*
 * Decides which hits hurt a boxer and plays the feedback for those that do not. The attack and
 * block states ask FilterAttackOnBlockExceptions whether a hit passes, and call ParryEffect when
 * they stop it. FilterAttackDamage applies only the ring-fight restriction.
 */
#include "game/enemies/boxer/CharacterStats_BOXER.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/combat/CharacterAttack.h"
#include "game/enemies/ringbrawler/CharacterAttack_CADDORO_RUNCHARGE.h"
#include "game/fx/ZotGFXS.h"

namespace zot {
namespace {

bool IsRunCharge(const CharacterAttack* attack) {
    return dynamic_cast<const CharacterAttack_CADDORO_RUNCHARGE*>(attack) != nullptr;
}

// The attack must not be null. Case is ignored, so an object named "BigHammer" matches; the
// unsigned char parameter keeps tolower defined for characters outside ASCII.
bool NamedHammer(const CharacterAttack* attack) {
    std::string name = attack->gameObject()->name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return name.find("hammer") != std::string::npos;
}

}  // namespace

CharacterStats_BOXER* CharacterStats_BOXER::Get(Character* character) {
    return character ? dynamic_cast<CharacterStats_BOXER*>(character->stats.Get()) : nullptr;
}

float CharacterStats_BOXER::FilterAttackDamage(CharacterAttack* attack, eng::Object*, float damage) {
    // A null attack is no run charge, so under the ring-fight flag it is parried for 0 damage as
    // well.
    if (!canBeHittedOnlyByCaddoroBounce || IsRunCharge(attack)) return damage;
    ParryEffect(attack);
    return 0.0f;
}

bool CharacterStats_BOXER::FilterAttackOnBlockExceptions(CharacterAttack* attack, float damage) const {
    // The flag settles the matter alone: with it set, a hit of 100 that is no run charge is still
    // stopped.
    if (canBeHittedOnlyByCaddoroBounce) return IsRunCharge(attack);
    // Judged before the null check, so a heavy hit passes even without an attack object. Exactly
    // 60 does not pass by strength alone.
    if (damage > 60.0f) return true;
    if (!attack) return false;
    if (attack->limb == CharacterAttack::LIMB::FOOT_L) return true;
    if (NamedHammer(attack)) return true;
    Character* attacker = attack->character();
    CharacterStats* s = attacker ? attacker->stats.Get() : nullptr;
    return s && s->hasPowerupStrength;
}

void CharacterStats_BOXER::ParryEffect(CharacterAttack* attack) {
    Character* me = character();
    if (CharacterDrawer* d = me ? me->drawer.Get() : nullptr) {
        // The tween can outlast the drawer, so the callback holds a reference it can test. Putting
        // the local position back to zero keeps shakes from adding up to a lasting offset, and
        // takes zero as the drawer's resting place.
        eng::Ref<eng::Transform> t(d->transform());
        eng::Tweens::ShakePosition(d->transform(), 0.2f, d->transform()->right() * 0.2f, 10, 90.0f, false, true)
            .OnComplete([t] {
                if (t) t->SetLocalPosition({});
            });
    }
    if (attack) ZotGFXS::CreateAttackParryFX(attack, "FXs/ParryFX");  // the effects pool keeps templates by path
    if (me) AudioManager::PlayOneShot("event:/Characters/Enemies/GenericSfx/Hit", me->gameObject());
}

static const auto kReg =
    eng::Register<CharacterStats_BOXER, CharacterStats>("CharacterStats_BOXER")
        .Field("canBeHittedOnlyByCaddoroBounce", &CharacterStats_BOXER::canBeHittedOnlyByCaddoroBounce);

}  // namespace zot
