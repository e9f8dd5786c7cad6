// A character's numbers: difficulty scaling, damage, aching, death and blocking, and the per-frame banking
// of the score, ageing of adrenaline and refill of the special charge.
#include "game/characters/stats/CharacterStats.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_DEAD.h"

namespace zot {

GameStats_CharacterStatsOverrideGroup* CharacterStats::gameStat() {
    if (gameStatsID.empty()) return nullptr;
    // A group that was found is kept, so changing gameStatsID afterwards has no effect. A failed
    // lookup is tried again on the next call. Callers have to handle null.
    if (!_gameStat) _gameStat = GameStats::instance()->GetGroupByID(gameStatsID);
    return _gameStat;
}

// Reading this also ends the ache: the expiry is noticed here and nowhere else in the class.
// _alreadyAched then keeps ApplyDamage from starting another one.
bool CharacterStats::isAching() {
    if (!_isAching) return false;
    if (eng::Time::Now() > _achingTime + ACHING_SECONDS) {
        _isAching = false;
        _alreadyAched = true;
        return false;
    }
    return true;
}

// Strength 10 with a difficulty multiplier of 1.5 gives 15; psychic control multiplies that once
// more. Neither factor is written back to `strength`.
float CharacterStats::currentDamageValue() {
    float value = strength;
    if (GameStats_CharacterStatsOverrideGroup* g = gameStat())
        value *= g->dmgMultiplier().GetValueByCurrentDifficulty();
    Character* c = character();
    if (CharacterInteractions* i = c ? c->interactions.Get() : nullptr)
        if (i->psychicControlled) value *= PSYCHIC_DAMAGE_MUL;
    return value;
}

float CharacterStats::walkSpeedValue() {
    GameStats_CharacterStatsOverrideGroup* g = gameStat();
    return g ? walkSpeed * g->speedMultiplier().GetValueByCurrentDifficulty() : walkSpeed;
}

// Uses the same multiplier as walking, so a positive one keeps the order of the two plain speeds,
// which CharacterState_WALK compares before it allows a run.
float CharacterStats::runSpeedValue() {
    GameStats_CharacterStatsOverrideGroup* g = gameStat();
    return g ? runSpeed * g->speedMultiplier().GetValueByCurrentDifficulty() : runSpeed;
}

// Turns defence into a factor for incoming damage: a defence of 2 gives 0.5, so half the damage. A
// defence of zero counts as 1 instead of dividing by zero.
float CharacterStats::invDefValue() {
    GameStats_CharacterStatsOverrideGroup* g = gameStat();
    if (!g) return 1.0f;
    const float def = g->defMultiplier().GetValueByCurrentDifficulty();
    return def != 0.0f ? 1.0f / def : 1.0f;
}

float CharacterStats::currentHPPercentage() const {
    // A character authored without maximum health reads as empty rather than as a division by zero.
    if (maxHealth == 0.0f) return 0.0f;
    // On a scale of 100, not 1: 30 of 120 reads as 25. It is not limited, so health above the
    // maximum reads as more than 100.
    return health * 100.0f / maxHealth;
}

void CharacterStats::Initialize() {
    CharacterComponent::Initialize();
    // Health is filled up only while the game is playing; otherwise the stored value stays as it
    // is.
    if (eng::Application::IsPlaying()) health = maxHealth;
    powerups_ = std::make_unique<CharacterPowerupManager>(character());
}

void CharacterStats::Exec() {
    const float dt = eng::Time::Delta();
    points.Update(dt);
    // Loses a share of what is left each frame: with a speed of 2 and a frame of 0.1 seconds, 50
    // falls to 40 and then to 32. The clamp stops a long frame from carrying it past zero.
    adrenaline += (0.0f - adrenaline) * std::clamp(dt * adrenalineToZeroSpeed, 0.0f, 1.0f);
    // The step that crosses 100 is kept for one frame; the next frame settles the meter at 100.
    if (specialAttackCharge < 100.0f)
        specialAttackCharge += dt * GameStats::instance()->specialAttackChargeRate.GetValueByCurrentDifficulty();
    else specialAttackCharge = 100.0f;
    if (powerups_) powerups_->Update();
}

CharacterStats::APPLYDAMAGE_RESULTS CharacterStats::ApplyDamage(float damage, Character* /*attacker*/) {
    // Armour is asked before invulnerability, so an invulnerable character still has its armour
    // worn down. The call goes by name through the registry, and the hit counts as absorbed even
    // when that call fails, so health is untouched while armour is worn.
    if (eng::Component* worn = _armor.Get()) {
        if (!eng::Registry::Call(*worn, "ApplyDamage", damage))
            eng::Log::Warning("CharacterStats: the worn armour \"" + worn->gameObject()->name() +
                              "\" cannot take hits");
        return APPLYDAMAGE_RESULTS::ARMOR;
    }
    if (_isInvulnerable) return APPLYDAMAGE_RESULTS::INVULNERABLE;
    // The factors simply multiply: 10 damage against a defence of 2, with the other two at 1,
    // takes 5. temporaryInvDef is an inverse defence as well, so a smaller value protects more.
    health -= damageMultiplier * damage * invDefValue() * temporaryInvDef;
    // Starts strictly below half health: with a maximum of 100, 50 does not ache and 49 does.
    // Further hits during the ache restart its clock, until isAching has seen it run out once.
    if (!_alreadyAched && health < maxHealth * 0.5f) {
        _isAching = true;
        _achingTime = eng::Time::Now();
    }
    if (health < 0.0f) health = 0.0f;
    // Reaching zero is still a SUCCESS. Nothing here changes the character's state, so death has
    // to be acted on elsewhere.
    return APPLYDAMAGE_RESULTS::SUCCESS;
}

float CharacterStats::FilterAttackDamage(CharacterAttack* /*attack*/, eng::Object* /*area*/, float damage) {
    return damage;
}

bool CharacterStats::IsDead() {
    Character* c = character();
    if (!c || !c->stateMachine) return false;
    // An inactive character with at most 1 health counts as dead whatever its state. Otherwise the
    // state decides, so zero health alone is not death until CharacterState_DEAD is current.
    if (!c->gameObject()->activeInHierarchy() && health <= 1.0f) return true;
    return dynamic_cast<CharacterState_DEAD*>(c->currentState()) != nullptr;
}

bool CharacterStats::IsBlocking() {
    Character* c = character();
    CharacterState* s = c ? c->currentState() : nullptr;
    if (!s) return false;
    // Blocking is reached in two ways: through its own state, or through the general attack state
    // while it runs a block attack.
    if (dynamic_cast<CharacterState_BLOCK*>(s)) return true;
    if (dynamic_cast<CharacterState_ATTACK0*>(s)) {
        // The attack state runs the attack manager's current attack; a block attack blocks.
        CharacterAttack* attack = c->attacks ? c->attacks->currentAttack.Get() : nullptr;
        return dynamic_cast<CharacterAttack_BLOCK*>(attack) != nullptr;
    }
    return false;
}

void CharacterStats::AddSpecialCharge(float specialCharge) {
    // A negative amount spends charge. From 90, adding 20 stops at 100; from 10, taking 30 stops
    // at 0.
    specialAttackCharge = std::clamp(specialAttackCharge + specialCharge, 0.0f, 100.0f);
}

void CharacterStats::ForceAching() {
    _isAching = true;
    // The start is set in the future, so the ache lasts ACHING_SECONDS plus the extra time.
    // Clearing _alreadyAched lets it happen to a character that has ached before, and lets a later
    // hit below half health renew it.
    _achingTime = eng::Time::Now() + FORCED_ACHING_EXTRA_SECONDS;
    _alreadyAched = false;
}

CharacterPowerupManager& CharacterStats::powerups() {
    // Built on demand, so this also works before Initialize. Initialize replaces the manager, so a
    // reference taken earlier must not be kept past it.
    if (!powerups_) powerups_ = std::make_unique<CharacterPowerupManager>(character());
    return *powerups_;
}

namespace {

// Constants in one source file are initialised from top to bottom, so the enum names are known
// before the class below is registered.
const bool kEnums = (eng::RegisterEnum<CharacterStats::TARGET_TYPE>(
                         "CharacterStats.TARGET_TYPE",
                         {{"TO_ATTACK", CharacterStats::TARGET_TYPE::TO_ATTACK},
                          {"TO_AVOID", CharacterStats::TARGET_TYPE::TO_AVOID},
                          {"BUSY", CharacterStats::TARGET_TYPE::BUSY},
                          {"TO_ATTACK_FOR_ALL_FACTIONS", CharacterStats::TARGET_TYPE::TO_ATTACK_FOR_ALL_FACTIONS},
                          {"TO_ATTACK_FROM_BACK", CharacterStats::TARGET_TYPE::TO_ATTACK_FROM_BACK},
                          {"TO_RUN_AWAY", CharacterStats::TARGET_TYPE::TO_RUN_AWAY},
                          {"TO_AVOID_PASSIVE", CharacterStats::TARGET_TYPE::TO_AVOID_PASSIVE}}),
                     true);

using S = CharacterStats;
// The strings are what lookups by name use, and the compiler does not check them against the
// members: renaming a member leaves its string as it was.
const auto kReg = eng::Register<CharacterStats, CharacterComponent>("CharacterStats")
                      .Field("gameStatsID", &S::gameStatsID)
                      .Field("radius", &S::radius)
                      .Field("walkSpeed", &S::walkSpeed)
                      .Field("runSpeed", &S::runSpeed)
                      .Field("strength", &S::strength)
                      .Field("health", &S::health)
                      .Field("maxHealth", &S::maxHealth)
                      .Field("damageMultiplier", &S::damageMultiplier)
                      .Field("stunHealthThresholdPercentage", &S::stunHealthThresholdPercentage)
                      .Field("dontStandUpAfterStun", &S::dontStandUpAfterStun)
                      .Field("strengthNeededToBePicked", &S::strengthNeededToBePicked)
                      .Field("adrenalineToZeroSpeed", &S::adrenalineToZeroSpeed)
                      .Field("adrenalineToOneSpeed", &S::adrenalineToOneSpeed)
                      .Field("adrenaline", &S::adrenaline)
                      .Field("specialAttackCharge", &S::specialAttackCharge)
                      .Field("points", &S::points)
                      .Field("attackerPointsMul", &S::attackerPointsMul)
                      .Field("attackerPointsAdd", &S::attackerPointsAdd)
                      .Field("attackTargetPointsMul", &S::attackTargetPointsMul)
                      .Field("attackTargetPointsAdd", &S::attackTargetPointsAdd)
                      .Field("showHPBar", &S::showHPBar)
                      .Field("_isAching", &S::_isAching)
                      .Field("_alreadyAched", &S::_alreadyAched)
                      .Field("_achingTime", &S::_achingTime)
                      .Field("_isInvulnerable", &S::_isInvulnerable)
                      .Field("isAlwaysPickableOnStun", &S::isAlwaysPickableOnStun)
                      .Field("cantDie", &S::cantDie)
                      .Field("stunnedCount", &S::stunnedCount)
                      .Field("attacksQTY", &S::attacksQTY)
                      .Field("hitsQTY", &S::hitsQTY)
                      .Field("consumedPowerupQTY", &S::consumedPowerupQTY)
                      .Field("throwhits", &S::throwhits)
                      .Field("resQTY", &S::resQTY)
                      .Field("BananawhooshQTY", &S::BananawhooshQTY)
                      .Field("firstIdle", &S::firstIdle)
                      .Field("alwaysInView", &S::alwaysInView)
                      .Field("temporaryInvDef", &S::temporaryInvDef)
                      .Field("dontSnapOnAttacked", &S::dontSnapOnAttacked)
                      .Field("canJumpDownFromUpperSurfaces", &S::canJumpDownFromUpperSurfaces)
                      .Field("hasPowerupStrength", &S::hasPowerupStrength)
                      .Field("hasPowerupSpeed", &S::hasPowerupSpeed)
                      .Field("itemsInHandDamageMultiplier", &S::itemsInHandDamageMultiplier)
                      .Field("itemsThrownDamageMultiplier", &S::itemsThrownDamageMultiplier)
                      .Field("hpItemsDropRateIncrementOnDeath", &S::hpItemsDropRateIncrementOnDeath)
                      .Field("manaItemsDropRateIncrementOnDeath", &S::manaItemsDropRateIncrementOnDeath)
                      .Field("tags", &S::tags)
                      .Field("isStunnable", &S::isStunnable)
                      .Field("ignoreStunningRules", &S::ignoreStunningRules)
                      .Field("targetTypeForOtherAIs", &S::targetTypeForOtherAIs)
                      .Field("targetParamsForOtherAIs_runAwayDist", &S::targetParamsForOtherAIs_runAwayDist)
                      .Field("ignoreAIAreaTriggers", &S::ignoreAIAreaTriggers)
                      .Method("ForceAching", &S::ForceAching);

}  // namespace

}  // namespace zot
