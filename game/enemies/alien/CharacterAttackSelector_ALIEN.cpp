/*
 * Picks the attack set first and then a random attack from it. A nearby opponent leads to melee
 * until enough slaps have been counted; after that the combat type and the powers' static flags
 * decide. PostAttack feeds the counter that the next choice reads, so it has to be told of every
 * attack for the balance to hold. A forced attack skips all of this once.
 */
#include "game/enemies/alien/CharacterAttackSelector_ALIEN.h"

#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/enemies/alien/CharacterAttack_PSYCHIC.h"
#include "game/enemies/alien/CharacterAttack_TELEKINETIC.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using Self = CharacterAttackSelector_ALIEN;
using CT = CharacterStats_ALIEN::COMBAT_TYPE;

namespace {
// The names are only for the log line in Select; a value outside the cases gives "?".
const char* GroupName(CharacterAttack::GROUP g) {
    switch (g) {
        case CharacterAttack::GROUP::ATTACK0: return "ATTACK0";
        case CharacterAttack::GROUP::ATTACK1: return "ATTACK1";
        case CharacterAttack::GROUP::COMBO0: return "COMBO0";
        case CharacterAttack::GROUP::ATTACK1_FALLBACK: return "ATTACK1_FALLBACK";
    }
    return "?";
}
}  // namespace

void Self::InitAllSets(CharacterAttackManager* manager) {
    // The check makes repeated calls cheap, which matters because Select and GetCurrentSet both
    // come through here.
    for (CharacterAttackSet* s : {&meleeAttackSet, &psychicSet, &telekineticSet, &bothSet})
        if (!s->initialized()) s->Initialize(manager);
}

CharacterAttack* Self::Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) {
    // The forced attack is cleared before it is returned, so it serves one selection. It also
    // skips the height check and leaves the sets untouched.
    if (CharacterAttack* forced = _forcedNextAttack.Get()) {
        _forcedNextAttack = nullptr;
        return forced;
    }
    InitAllSets(manager);
    CharacterAttackSet* set = GetCurrentSet(manager);
    CharacterAttack* attack = set ? set->GetRandomByGroupWithHeightCheck(group) : nullptr;
    eng::Log::Info(std::string("-------------> GET RANDOM ATTACK FROM ") + GroupName(group) +
                   " === " + (attack ? attack->gameObject()->name() : std::string("null")));
    return attack;
}

CharacterAttackSet* Self::GetCurrentSet(CharacterAttackManager* manager) {
    InitAllSets(manager);
    Character* me = manager ? manager->character() : nullptr;
    // With no level or no opponent the distance stays at the largest float, so the melee test
    // fails and PowerSet decides.
    float d = std::numeric_limits<float>::max();
    if (me && LevelManager::exists()) {
        for (const eng::Ref<CharacterCommander>& ref : LevelManager::instance()->GetOppositeCharacters(me)) {
            CharacterCommander* c = ref.Get();
            Character* other = c ? c->character() : nullptr;
            if (!other) continue;
            const eng::Vec3 v = other->GetPosition() - me->GetPosition();
            // Height is left out: an opponent 2 m away along the ground counts as close even on a
            // ledge above. The height check comes later, in Select.
            d = std::min(d, std::hypot(v.x, v.z));
        }
    }
    // The limit is drawn anew on each close call. With the upper bound left out it is 3 or 4: a
    // count of 0 to 2 always slaps, 3 slaps only when 4 is drawn, and 4 or more goes to PowerSet.
    // Two hits (2 + 2) are thus enough, while misses alone take at least three.
    if (d < MELEE_DISTANCE && _slapsCounter < eng::Random::Int(3, 5)) return &meleeAttackSet;
    return PowerSet(me);
}

// May still return the melee set, so a high slap count doesn't guarantee a power. An alien without
// stats is treated as ONLY_SLAPS.
CharacterAttackSet* Self::PowerSet(Character* alien) {
    CharacterStats_ALIEN* stats = CharacterStats_ALIEN::Get(alien);
    const CT type = stats ? stats->combatType : CT::ONLY_SLAPS;
    // These flags are static, shared by all aliens, so one alien's power changes what the others
    // pick.
    const bool psyRunning = CharacterAttack_PSYCHIC::isRunning, psyCooling = CharacterAttack_PSYCHIC::cooldown;
    const bool tkRunning = CharacterAttack_TELEKINETIC::isRunning, tkCooling = CharacterAttack_TELEKINETIC::cooldown;
    switch (type) {
        case CT::BOTH:
            // With both powers in use only slaps are left. If just the psychic one runs and
            // telekinesis isn't cooling down, the telekinetic set is taken, and the other way
            // round.
            if (psyRunning && tkRunning) return &meleeAttackSet;
            if (psyRunning) return tkCooling ? &bothSet : &telekineticSet;
            if (tkRunning) return psyCooling ? &bothSet : &psychicSet;
            return &bothSet;
        case CT::TELEKINETIC: {
            if (tkRunning || tkCooling) return &meleeAttackSet;
            // The search for items uses the first area of the first attack, so the order in the
            // set matters. With no attack or no area, a null area is passed on.
            CharacterAttack* first = telekineticSet.attacks.empty() ? nullptr : telekineticSet.attacks.front().Get();
            CharacterAttack::AttackArea* area =
                first && !first->targetAreas.empty() ? &first->targetAreas.front() : nullptr;
            // Asks for a single item, enough to know whether there is anything to throw; without
            // one the alien slaps instead.
            return CharacterAttack_TELEKINETIC::CollectPickables(alien, area, 1, nullptr, false) ? &telekineticSet
                                                                                                 : &meleeAttackSet;
        }
        case CT::PSYCHIC: return psyRunning || psyCooling ? &meleeAttackSet : &psychicSet;
        case CT::ONLY_SLAPS: return &meleeAttackSet;
    }
    return &meleeAttackSet;
}

void Self::PostAttack(CharacterAttack* attack, bool hitted) {
    // The attack's type decides, not the set it came from, so a power drawn from bothSet resets
    // the count as well.
    if (dynamic_cast<CharacterAttack_TELEKINETIC*>(attack) || dynamic_cast<CharacterAttack_PSYCHIC*>(attack))
        _slapsCounter = 0;
    else _slapsCounter += hitted ? 2 : 1;
}

Self* Self::Of(Character* character) {
    CharacterAttackManager* m = character ? character->attacks.Get() : nullptr;
    // The selector is looked for on the object of the attack manager, not on the character's own;
    // a character with another selector gives null.
    return m ? m->gameObject()->GetComponent<Self>() : nullptr;
}

static const auto kReg = eng::Register<Self, CharacterAttackSelector>("CharacterAttackSelector_ALIEN")
                             .Field("meleeAttackSet", &Self::meleeAttackSet)
                             .Field("psychicSet", &Self::psychicSet)
                             .Field("telekineticSet", &Self::telekineticSet)
                             .Field("bothSet", &Self::bothSet);

}  // namespace zot
