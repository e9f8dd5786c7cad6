/*
 * Runs the chimney sweep in a fight: it limits the damage he takes, picks his attacks, swings his
 * stick and steers his states. The flag sweepExtracted on his stats ties these together: the
 * selector sets it when it picks from the first set, and idling clears it, so each return to idle
 * makes him start from the first set again. During a swing, Exec refreshes the stick's direction
 * from the current sprite, and the character filter then tests targets against that direction. The
 * registrations at the end bind the classes and their tunable fields to names.
 */
#include "game/bosses/chimneysweep/CharacterState_CHIMNEYSWEEP.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/GameStats.h"
#include "game/fx/ZotGFXS.h"

namespace zot {
namespace {

// Vectors of almost no length become zero instead of being normalised, which would divide by
// nearly nothing. Callers can therefore get a zero vector, whose dot product with anything is 0.
eng::Vec3 UnitOrZero(const eng::Vec3& v) { return v.Length() <= 0.00001f ? eng::Vec3{} : v.Normalized(); }

}  // namespace

// ---- stats ----

CharacterStats_CHIMNEYSWEEP* CharacterStats_CHIMNEYSWEEP::Get(Character* character) {
    // Null comes back both for a null character and for one whose stats are of another type, so
    // callers test the result before using it.
    return character ? dynamic_cast<CharacterStats_CHIMNEYSWEEP*>(character->stats.Get()) : nullptr;
}

float CharacterStats_CHIMNEYSWEEP::Cap(float damage, float cap) {
    // With a cap of 10, damage of 25 becomes 10, 7 stays 7 and -3 becomes 0.
    if (damage < 0.0f) return 0.0f;
    return damage > cap ? cap : damage;
}

float CharacterStats_CHIMNEYSWEEP::FilterAttackDamage(CharacterAttack*, eng::Object*, float damage) {
    GameStats* gs = GameStats::instance();
    // Without GameStats there is no cap to read, so large damage passes whole, though negative
    // damage still becomes 0.
    if (!gs) return damage < 0.0f ? 0.0f : damage;
    return Cap(damage, gs->BOSS04_CHIMNEYSWEEP_bossDamageTakenCap.GetValueByCurrentDifficulty());
}

// ---- attack choice ----

void CharacterAttackSelector_CHIMNEYSWEEP::InitSets(CharacterAttackManager* manager) {
    // Each set is initialised once; later calls find it ready, so this can run on every selection.
    if (!preExtractionSet.initialized()) preExtractionSet.Initialize(manager);
    if (!extractedSet.initialized()) extractedSet.Initialize(manager);
}

// Initialises both sets before handing one out, so the pointer returned is ready for picking. A
// null manager, or a character with other stats, gets preExtractionSet.
CharacterAttackSet* CharacterAttackSelector_CHIMNEYSWEEP::GetCurrentSet(CharacterAttackManager* manager) {
    InitSets(manager);
    auto* stats = manager ? CharacterStats_CHIMNEYSWEEP::Get(manager->character()) : nullptr;
    return stats && stats->sweepExtracted ? &extractedSet : &preExtractionSet;
}

CharacterAttack* CharacterAttackSelector_CHIMNEYSWEEP::Select(CharacterAttackManager* manager,
                                                              CharacterAttack::GROUP group) {
    // The set is fixed before the flag changes. The first pick after idling thus still comes from
    // preExtractionSet, and the next one from extractedSet; asking for the set again after setting
    // the flag would skip the first stage.
    CharacterAttackSet* set = GetCurrentSet(manager);
    if (set == &preExtractionSet)
        if (auto* stats = manager ? CharacterStats_CHIMNEYSWEEP::Get(manager->character()) : nullptr)
            stats->sweepExtracted = true;
    return set->GetRandomByGroupWithHeightCheck(group);
}

// ---- the stick ----

void CharacterAttack_STICK::Begin(bool dontAddCharge) {
    // Allows repeated damage to a target already hit, and is set before the base Begin so that it
    // already holds while that runs.
    _inflictDamageAlsoIfTargetAlreadyHit = true;
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    Character* c = character();
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) {
        // The clip is bound to the group before the group is played; the other way round, the
        // group would start with whatever clip it had before.
        d->SetAnimationClipName(_animationGroup, animationClipName_attack, true);
        d->PlayAnimation(_animationGroup, 12.0f, 0.0f);
    }
    // The strike window starts closed, so a swing cut short while its window was open cannot leave
    // the next one striking from its first frame.
    _attackFrames = false;
    // Until a frame shows where the stick points, it points where he faces.
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr)
        _dirAttack = eng::Vec3::right() * (d->side() < 0.0f ? -1.0f : 1.0f);
    // Hits are recorded afresh: both lists are emptied so that targets of the last swing don't
    // count as hit in this one.
    recordHitsInfos = true;
    _hittedCharacters.clear();
    _hittedDamageable.clear();
    if (c && c->interactions) c->interactions->attackInputsDownToConcatenate = false;
}

// Looks up the anchor by the name of the sprite being drawn, in the tracker's "Stick" library. On
// false, point is left untouched, so the caller must keep the direction it had.
bool CharacterAttack_STICK::GetStickRotation(SpriteAnimationFramePoint& point) const {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    const std::string name = d ? d->GetCurrentSpriteName() : std::string{};
    if (name.empty()) return false;
    SpriteAnimatorFrameTracker* tracker = SpriteAnimatorFrameTracker::instance();
    if (!tracker->HasLibrary("Stick")) return false;
    point = tracker->GetPoint("Stick", name);
    return true;
}

// Turns a sprite angle into a unit vector in the world. Facing right the angle is negated and
// facing left it is kept, then 270 is added, so the stick mirrors with him: -90 gives 360 degrees
// facing right, which points right, and 180 facing left, which points left. The radius only
// stretches the offset before normalising, so 2 and 5 give the same result, while 0 gives the zero
// vector.
eng::Vec3 CharacterAttack_STICK::StickDirection(const eng::Vec2& pixel, float angle, float side, float radius) {
    const float sx = side < 0.0f ? -1.0f : 1.0f;
    // Pixels become metres: x is mirrored with the facing, and y is flipped because a larger
    // pixel.y means a lower point.
    const eng::Vec3 origin =
        eng::Vec3{sx * (pixel.x - 128.0f), 200.0f - pixel.y, 0.0f} / CameraManager::PIXELS_PER_METERS;
    const float a = ((side < 0.0f ? angle : -angle) + 270.0f) * std::numbers::pi_v<float> / 180.0f;
    // The forward part follows the sine, so a stick pointing up or down also leans in depth. At a
    // = 270 degrees the offset is one part down and a third of a part backward; at 0 or 180 it has
    // no depth.
    const eng::Vec3 tip = origin + (eng::Vec3::right() * std::cos(a) + eng::Vec3::up() * std::sin(a) +
                                    eng::Vec3::forward() * 0.333f * std::sin(a)) *
                                       radius;
    return UnitOrZero(tip - origin);
}

// Runs the swing in two steps: the animation's events open and close the strike window, and while
// it is open the first target area is moved along with him and strikes on each call.
void CharacterAttack_STICK::Exec() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!c) {
        _state = STATE::END;
        return;
    }
    if (_state == STATE::ATTACK) {
        // Both events are tested in this order, so if they arrive in the same call the window ends
        // up closed.
        if (d && d->HasEvent("BEGIN")) _attackFrames = true;
        if (d && d->HasEvent("END")) _attackFrames = false;
        // The swing ends with its animation; without a drawer nothing could ever report that end,
        // so it ends at once.
        if (!d || !d->IsAnimationPlaying(_animationGroup)) End();
    }
    if (!_attackFrames || targetAreas.empty()) return;
    AttackArea& area = targetAreas[0];
    area.UpdateWorldPosition(c, false);
    // The direction must be refreshed before PerformAttack, since CustomCharacterFilter measures
    // targets against it. On a frame without a known anchor the last direction stands, at first
    // the way he faces.
    if (SpriteAnimationFramePoint p; GetStickRotation(p))
        _dirAttack = StickDirection(p.point, p.angle, d ? d->side() : 1.0f, area.radius);
    PerformAttack(true, nullptr);
    PerformAttackOnOtherColliders(&area, 2.0f, 10.0f);
}

// Only what lies along the stick is struck: a target behind its swing is not, even inside the area.
bool CharacterAttack_STICK::CustomCharacterFilter(Character* target) {
    Character* c = character();
    if (!c || !target) return false;
    // The dot product of two unit vectors is the cosine of the angle between them. A target 45
    // degrees off the stick gives about 0.71 and passes; one at 90 degrees gives 0 and is refused,
    // as is one standing exactly where he does, whose direction is the zero vector.
    const float dot = eng::Vec3::Dot(UnitOrZero(target->GetPosition() - c->GetPosition()), _dirAttack);
    eng::Log::Info("DOT = " + std::to_string(dot));
    if (dot < CONE_DOT) return false;
    return CharacterAttack::CustomCharacterFilter(target);
}

// Adds an effect and a sound when showParryFxOnAttacked is set; the damage itself goes on to the
// base filter unchanged.
float CharacterAttack_STICK::FilterAttackDamage(CharacterAttack* attack, AttackArea* area, float damage) {
    if (showParryFxOnAttacked) {
        ZotGFXS::CreateAttackParryFX(attack, "FXs/ParryFX");  // the effects pool keeps templates by path
        if (Character* c = character())
            AudioManager::PlayOneShot("event:/Characters/Enemies/GenericSfx/Hit", c->gameObject());
    }
    return CharacterAttack::FilterAttackDamage(attack, area, damage);
}

// ---- states ----

void CharacterState_HITTED_CHIMNEYSWEEP::SelectAnimationByAttack(CharacterAttack* attack) {
    // A run kick is tested before the check for a current hit, so it replaces a reaction already
    // under way. Other attacks arriving during one change nothing.
    if (IsA(attack, "CharacterAttack_RUNKICK")) {
        SetHit(std::make_unique<HitPush>(RUN_KICK_PUSH));
        return;
    }
    if (_currentHit) return;
    // A push is known by the attack's clip name, so renaming that clip would turn it into a simple
    // flinch.
    if (attack && attack->animationClipName_attack == "push") SetHit(std::make_unique<HitPush>(1.0f));
    else SetHit(std::make_unique<HitSimple>());
}

// Clears the flag in place of the base check, so a hit cannot send him on to the stunned state
// from here.
void CharacterState_HITTED_CHIMNEYSWEEP::CheckStun() { _goingToStunned = false; }

void CharacterState_STUNNED_CHIMNEYSWEEP::Update() {
    Character* c = character();
    // With health above zero he goes straight to idle, and returns so that the base update doesn't
    // run for a state he has just left. At zero health, or without stats, the ordinary stun goes
    // on.
    if (c && c->stats && c->stats->health > 0.0f) {
        ChangeState<CharacterState_IDLE>();
        return;
    }
    CharacterState_STUNNED_ENEMY::Update();
}

void CharacterState_DEAD_CHIMNEYSWEEP::Begin() {
    CharacterState::Begin();
    Character* c = character();
    if (auto* stats = CharacterStats_CHIMNEYSWEEP::Get(c))
        if (eng::GameObject* stick = stats->brokenStick.Get()) stick->SetActive(true);
    PlayAnimationByName(CharacterAnimation::CUSTOM, "_cs_NS_idleStunned", 0.0f);
    // The idle clip is replaced as well, so that anything playing idle later, such as during the
    // cutscene, still shows him stunned.
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr)
        d->SetAnimationClipName(CharacterAnimation::IDLE, "_cs_NS_idleStunned", true);
    // The change of state comes last, after the stick and both animations are in place.
    ChangeState<CharacterState_CUTSCENE>();
}

void CharacterState_IDLE_CHIMNEYSWEEP::Begin() {
    // Names CharacterState_IDLE directly, so a Begin of CharacterState_IDLE_ENEMY would not run.
    // The flag is set afterwards so that the base cannot overwrite it.
    CharacterState_IDLE::Begin();
    _canLookInAir = false;
    // Back to idle means the stick counts as put away, so the next attack comes from
    // preExtractionSet.
    if (auto* stats = CharacterStats_CHIMNEYSWEEP::Get(character())) stats->sweepExtracted = false;
}

void CharacterState_IDLE_CHIMNEYSWEEP::PlayIdleAnimation() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    // The fighting stance starts at an adrenaline of exactly 0.5; without stats he gets the plain
    // idle.
    const bool fighting = c->stats && c->stats->adrenaline >= 0.5f;
    d->SetAnimationClipName(CharacterAnimation::IDLE, fighting ? "idle_fight" : "idle", true);
    d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

void CharacterState_WALK_CHIMNEYSWEEP::Begin() {
    // Turned off before the base Begin, so that the walk already starts without the limp.
    _canAching = false;
    CharacterState_WALK_ENEMY::Begin();
}

// The strings here are the names by which classes and fields are looked up, so renaming a C++
// member is harmless while renaming its string is not.
static const auto kRegStats = eng::Register<CharacterStats_CHIMNEYSWEEP, CharacterStats>("CharacterStats_CHIMNEYSWEEP")
                                  .Field("sweepExtracted", &CharacterStats_CHIMNEYSWEEP::sweepExtracted)
                                  .Field("brokenStick", &CharacterStats_CHIMNEYSWEEP::brokenStick);
static const auto kRegSelector =
    eng::Register<CharacterAttackSelector_CHIMNEYSWEEP, CharacterAttackSelector>("CharacterAttackSelector_CHIMNEYSWEEP")
        .Field("preExtractionSet", &CharacterAttackSelector_CHIMNEYSWEEP::preExtractionSet)
        .Field("extractedSet", &CharacterAttackSelector_CHIMNEYSWEEP::extractedSet);
static const auto kRegStick = eng::Register<CharacterAttack_STICK, CharacterAttack>("CharacterAttack_STICK")
                                  .Field("showParryFxOnAttacked", &CharacterAttack_STICK::showParryFxOnAttacked);
static const auto kRegAttack =
    eng::Register<CharacterState_ATTACK_CHIMNEYSWEEP, CharacterState_ATTACK0>("CharacterState_ATTACK_CHIMNEYSWEEP");
static const auto kRegHit = eng::Register<CharacterState_HITTED_CHIMNEYSWEEP, CharacterState_HITTED_ENEMY>(
    "CharacterState_HITTED_CHIMNEYSWEEP");
static const auto kRegStun = eng::Register<CharacterState_STUNNED_CHIMNEYSWEEP, CharacterState_STUNNED_ENEMY>(
    "CharacterState_STUNNED_CHIMNEYSWEEP");
static const auto kRegDead =
    eng::Register<CharacterState_DEAD_CHIMNEYSWEEP, CharacterState>("CharacterState_DEAD_CHIMNEYSWEEP");
static const auto kRegIdle =
    eng::Register<CharacterState_IDLE_CHIMNEYSWEEP, CharacterState_IDLE_ENEMY>("CharacterState_IDLE_CHIMNEYSWEEP");
static const auto kRegWalk =
    eng::Register<CharacterState_WALK_CHIMNEYSWEEP, CharacterState_WALK_ENEMY>("CharacterState_WALK_CHIMNEYSWEEP");

}  // namespace zot
