/*
 * Runs one melee attack from wind-up to recovery and finds whom and what it strikes. Begin resets
 * the flags of the swing and plays the attack clip; Exec then advances it frame by frame, opens
 * hit areas on animation events and picks the hit or miss clip once the attack clip is over. An
 * open area gathers characters, hands them to the single-target overload, which tells the target's
 * commander, and then tries breakable and pickable objects. The flags _hitted, _performed and
 * _blocked carry results from one frame to the next. Speed ramps and smooth snaps run as routines
 * on the game controller.
 */
#include "game/combat/CharacterAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/math/VectorText.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/core/Game.h"
#include "game/core/GameStats.h"
#include "game/core/Utils.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/BreakablesManager.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PickablesManager.h"
#include "game/save/Options.h"

namespace zot {
namespace {

using Anim = CharacterAnimation::Animation;

// Runs on the game controller: the attack may end (and its state go) while the ramp still runs.
eng::Routine AnticipationRoutine(eng::Ref<CharacterAttack> attack, float endSpeed) {
    // Progress along the curve from 0 to 1, not seconds: it grows by game time times
    // animationAnticipationSpeed, so a speed of 2 ends the ramp after half a second.
    float t = 0.0f;
    while (t < 1.0f) {
        // Looked up again on each pass because the attack can be destroyed while the routine
        // waits; a raw pointer kept across the wait could dangle.
        CharacterAttack* a = attack.Get();
        if (!a) co_return;
        const float c = a->animationAnticpiationCurve.Evaluate(t);
        t += Game::deltaTime() * a->animationAnticipationSpeed;
        Character* owner = a->character();
        // Only the default drawer is driven here. The curve is clamped to 0..1, so it can slow the
        // clip but not push it past endSpeed: with endSpeed 24 and a curve value of 0.5 the clip
        // plays at 12.
        if (auto* d = owner ? dynamic_cast<CharacterDrawer_DEFAULT*>(owner->drawer.Get()) : nullptr)
            d->SetSpeed(std::min(endSpeed, endSpeed * std::clamp(c, 0.0f, 1.0f)));
        co_await eng::EndOfFrame;
    }
}

// Slides a character between two fixed points over a quarter of a second of game time. Both ends
// are taken at the start, so the slide overrides other movement of the character while it lasts.
eng::Routine LerpRoutine(eng::Ref<Character> who, eng::Vec3 from, eng::Vec3 to) {
    constexpr float kDuration = 0.25f;
    float t = 0.0f;
    while (t < kDuration) {
        co_await eng::NextFrame;
        Character* c = who.Get();
        if (!c) co_return;
        // Capped at the duration so the last step lands exactly on the target: with frames of 0.1
        // s the fractions are 0.4, 0.8 and 1, not 1.2.
        t = std::min(kDuration, t + Game::deltaTime());
        const eng::Vec3 p = from + (to - from) * (t / kDuration);
        c->transform()->SetPosition(p);
        // The navigation agent keeps a position of its own, so it is brought along on every step;
        // otherwise it could pull the character back.
        if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->Warp(c->GetPosition());
    }
}

}  // namespace

// Difficulty factor handed to the search around an area's sphere. Without the tuning object it is
// 1, which leaves that search as the near search has it.
float CharacterAttack::AreaDepthFactor() {
    GameStats* g = GameStats::instance();
    return g ? g->attacksAreaZMul.GetValueByCurrentDifficulty() : 1.0f;
}

// ---- area ----

void CharacterAttack::AttackArea::UpdateWorldPosition(Character* owner, bool justHorizontal) {
    // Places the sphere for the owner's present position and facing. Contains and the hit searches
    // read the stored worldPosition, so this has to run before them whenever the owner may have
    // moved or turned.
    if (!owner) return;
    const eng::Vec3 facing = owner->direction();
    eng::Vec3 local = point;
    if (facing.Length() == 0.0f) {
        // A computer-driven fighter with no facing keeps the sphere where it was last placed.
        if (!IsHuman(owner)) return;
        // A human player without a facing is placed by the side the drawer shows: on the negative
        // side the point is mirrored in x.
        CharacterDrawer* d = owner->drawer.Get();
        if (d && d->side() < 0.0f) local.x = -local.x;
    } else if (justHorizontal) {
        // Mirrors x alone and keeps height and depth, so a point (1, 1, 0.5) becomes (-1, 1, 0.5)
        // when facing left.
        if (facing.x < 0.0f) local.x = -local.x;
    } else {
        // The point is authored for a character facing along +x, while LookRotation starts from
        // +z; the -90 degree yaw makes up the difference. Facing +x leaves the point as it is.
        // Facing -x is a half turn, which flips z as well as x, unlike the mirrored case above.
        const eng::Quat look = eng::Quat::LookRotation(facing.Normalized(), eng::Vec3{0, 1, 0});
        local = (look * eng::Quat::Euler(0.0f, -90.0f, 0.0f)) * point;
    }
    worldPosition = owner->GetPosition() + local;
}

// Overlap test between the sphere as last placed and the target's own radius, on flattened
// positions. The comparison is strict: with an area radius of 1 and a target radius of 0.75, a
// distance of 1.75 is outside. A target without stats counts as a point.
bool CharacterAttack::AttackArea::Contains(Character* target) {
    if (!target) return false;
    const eng::Vec3 p = target->GetPosition();
    _posSY = {p.x, worldPosition.y, p.z};
    const float r = target->stats ? target->stats->radius : 0.0f;
    return eng::Vec3::Distance(Flat(worldPosition), Flat(p)) < radius + r;
}

// Turns the authored Euler angles into a unit vector; angles of zero give +z.
eng::Vec3 CharacterAttack::AttackArea::Heading() const {
    return (eng::Quat::Euler(direction.x, direction.y, direction.z) * eng::Vec3{0, 0, 1}).Normalized();
}

// Base damage of this area for the given attack, before the attacker's strength and the target's
// defences. Without an attack it is the authored value.
float CharacterAttack::AttackArea::GetDamage(CharacterAttack* attack) const {
    if (!attack) return damage;
    if (auto* charged = dynamic_cast<CharacterAttack_CHARGED*>(attack)) {
        // An unset full-charge damage (0 or less) falls back to the plain damage, which makes the
        // charge time irrelevant.
        const double full = damageFullCharge <= 0.0f ? damage : damageFullCharge;
        const double maxT = charged->maxChargeTimeToPerformAttack;
        // Share of the charge reached, with a maximum of 0 counting as fully charged. Damage 10
        // and full damage 20, charged for 0.5 of 2 seconds, give a share of 0.25 and a result of
        // 12.5. The result is rounded to one decimal.
        const double f = maxT > 0.0 ? std::clamp(charged->_chargingTime / maxT, 0.0, 1.0) : 1.0;
        const double v = damage + (full - damage) * f;
        return static_cast<float>(std::nearbyint(v * 10.0) / 10.0);  // halves to even
    }
    Character* owner = attack->character();
    // For fighters of the EVIL faction these kicks deal full damage while currentHitQTY is 0 and a
    // tenth after that, so 10 becomes 1. Begin sets the counter back to 0. Two of the kinds are
    // matched by registered name and one by object name, so renaming them changes the damage.
    if (owner && owner->faction == Character::Faction::EVIL &&
        (dynamic_cast<CharacterAttack_POLEKICK*>(attack) || eng::Registry::IsA(*attack, "CharacterAttack_NINJA_KICK") ||
         eng::Registry::IsA(*attack, "CharacterAttack_NINJA_FLYINGKICK") ||
         attack->gameObject()->name() == "StickKick"))
        return attack->currentHitQTY > 0 ? 0.1f * damage : damage;
    return damage;
}

// ---- accessors ----

Character* CharacterAttack::character() const {
    // The manager set by Initialize is preferred; the search up the hierarchy lets the attack find
    // its owner before that call. The result may be null, and callers check for it.
    if (CharacterAttackManager* m = _manager.Get()) return m->character();
    CharacterAttackManager* m = GetComponentInParent<CharacterAttackManager>(true);
    return m ? m->character() : nullptr;
}

// A forced direction longer than about 0.00001 wins and is returned as given, without normalising.
// Otherwise this is the unit facing, or zero without an owner.
eng::Vec3 CharacterAttack::characterDirection() const {
    if (_forceCharacterDirection.SqrLength() >= 1e-10f) return _forceCharacterDirection;
    Character* c = character();
    return c ? c->direction().Normalized() : eng::Vec3{};
}

// Returns the area of the latest hit, or settles on the first area when there has been none since
// Begin. The pointer goes into targetAreas, so that vector must not be resized while an attack
// uses it. Null when there are no areas.
CharacterAttack::AttackArea* CharacterAttack::GetCurrentArea() {
    if (!_currentAttackArea && !targetAreas.empty()) _currentAttackArea = &targetAreas.front();
    return _currentAttackArea;
}

// Chooses the animation slot from the group and the current phase, so _state has to be set before
// a clip is played or tested. END shares the miss slot, COMBO0 uses the ATTACK2 slots, and
// ATTACK1_FALLBACK stays on ATTACK0 in every phase.
std::int32_t CharacterAttack::GetAnimation() const {
    const int phase = _state == STATE::ATTACK ? 0 : _state == STATE::HIT ? 2 : 1;
    switch (group) {
        case GROUP::ATTACK0: return phase == 0 ? Anim::ATTACK0 : phase == 2 ? Anim::ATTACK0_HIT : Anim::ATTACK0_MISS;
        case GROUP::ATTACK1: return phase == 0 ? Anim::ATTACK1 : phase == 2 ? Anim::ATTACK1_HIT : Anim::ATTACK1_MISS;
        case GROUP::COMBO0: return phase == 0 ? Anim::ATTACK2 : phase == 2 ? Anim::ATTACK2_HIT : Anim::ATTACK2_MISS;
        case GROUP::ATTACK1_FALLBACK: return Anim::ATTACK0;
    }
    return Anim::ATTACK0;
}

// With no owner or drawer there is no clip to wait for, so this answers true and the attack can
// move on instead of hanging in its phase.
bool CharacterAttack::IsStateAnimationEnded() const {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return !d || !d->IsAnimationPlaying(GetAnimation());
}

// Replaces the list that the next hit pass uses in place of its own search. The first area to open
// consumes it; null entries are skipped there.
void CharacterAttack::ForceTargets(const std::vector<Character*>& targets) {
    _forceTargets.clear();
    for (Character* t : targets) _forceTargets.emplace_back(t);
}

// The list is filled by the single-target PerformAttack and emptied in Begin, so it remembers
// targets across the frames of one swing.
bool CharacterAttack::IsAlreadyAttacked(Character* target) const {
    return std::any_of(_alreadyAttackedList.begin(), _alreadyAttackedList.end(),
                       [&](const eng::Ref<Character>& c) { return c.Get() == target; });
}

// Lets the filter component swap in another attack for this owner; without a filter the attack
// stands for itself.
CharacterAttack* CharacterAttack::Get() {
    CharacterAttackFilter* f = filter.Get();
    return f ? f->Filter(character(), this) : this;
}

// ---- life cycle ----

void CharacterAttack::Initialize(CharacterAttackManager* manager) {
    // Stored first, because character() below goes through it.
    _manager = manager;
    Character* c = character();
    if (!c || !LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    // Only these two characters have their attacks looked up in the game configuration, by the
    // names of the character's object and of this object. For others _data is left untouched, and
    // Begin checks it before counting a use.
    if (c == lm->quab.Get() || c == lm->orvanel.Get())
        if (GameConfig* cfg = GameConfig::instance())
            _data = cfg->GetAttackByName(c->gameObject()->name(), gameObject()->name());
}

// Starts a swing from a clean state; an attack object is reused, so whatever the last swing left
// in these flags would leak into this one. _state must be ATTACK before the clip is played, since
// the slot depends on it. Note that extraSpeed is not reset here: speed gained by hits carries
// over until a miss clears it.
void CharacterAttack::Begin(bool dontAddCharge) {
    _time = 0.0f;
    _processWearOutItem = true;
    _dontAddCharge = dontAddCharge;
    currentHitQTY = 0;
    _state = STATE::ATTACK;
    _blow = BLOW::WINDING_UP;
    _hitted = _performed = _missed = false;
    _blocked = false;
    _currentAttackArea = nullptr;
    PlayAttackAnimation(animationClipName_attack);
    // Disallowing repeated hits forces the flag off. Allowing them leaves the flag as it was set.
    // The list is emptied whenever the flag is off, because only then does the hit pass read it
    // and add to it.
    if (!allowMultipleHitsOnSameTarget) {
        _inflictDamageAlsoIfTargetAlreadyHit = false;
        _alreadyAttackedList.clear();
    } else if (!_inflictDamageAlsoIfTargetAlreadyHit) {
        _alreadyAttackedList.clear();
    }
    _isRunning = true;
    // Uses are counted for human players alone.
    if (_data && IsHuman(character())) _data->Use();
    if (CharacterAttackManager* m = _manager.Get()) m->PreAttack();
}

void CharacterAttack::BeginConcatenated(bool dontAddCharge) {
    _state = STATE::ATTACK;
    // Raised only for the duration of Begin: PlayAttackAnimation then swaps in the concatenated
    // clip for the opening, while the hit and miss clips that follow are played with the flag down
    // again.
    _concatenated = true;
    Begin(dontAddCharge);
    _concatenated = false;
}

// Puts a clip into the slot of the current phase and plays it. An empty name changes nothing, so
// the previous clip and a running ramp stay as they are.
void CharacterAttack::PlayAttackAnimation(const std::string& clip) {
    if (clip.empty()) return;
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    const std::int32_t slot = GetAnimation();
    CharacterAttackManager* m = _manager.Get();
    // Bonuses add up and the factor is held between 1 and 3, so they can speed a clip up but not
    // slow it down. A manager bonus of 0.5 and an own bonus of 0.2 give 1.7, which at 20 frames
    // per second plays at 34.
    const float speed = std::clamp(1.0f + (m ? m->extraSpeed : 0.0f) + extraSpeed, 1.0f, 3.0f);
    if (d) {
        d->SetAnimationClipName(slot, clip, true);
        // Set after the normal clip on the same slot, so it replaces it.
        if (_concatenated && !animationClipName_concatenated.empty())
            d->SetAnimationClipName(slot, animationClipName_concatenated, true);
        d->PlayAnimation(slot, speed * animationFPS, 0.0f);
    }
    // The old ramp goes first; two ramps running together would both write the drawer's speed in
    // the same frame.
    StopAnticipation();
    if (c && !IsHuman(c) && animationAnticipation && Game::exists())
        if (Game* g = Game::instance())
            _forceAnimationAnticipationCR =
                g->StartRoutine(AnticipationRoutine(eng::Ref<CharacterAttack>(this), speed * animationFPS));
}

void CharacterAttack::StopAnticipation() {
    if (_forceAnimationAnticipationCR == eng::RoutineHandle{}) return;
    if (Game::exists())
        if (Game* g = Game::instance()) g->StopRoutine(_forceAnimationAnticipationCR);
    _forceAnimationAnticipationCR = {};
}

bool CharacterAttack::IsAnticipationRunning() const { return _forceAnimationAnticipationCR != eng::RoutineHandle{}; }

// One frame of the attack. The hit pass runs before the test for the end of the clip, so an event
// on the clip's last frame still counts.
void CharacterAttack::Exec() {
    Character* c = character();
    if (syncDirection && c)
        if (CharacterState* s = c->currentState()) s->SyncDirection();
    _time += Game::deltaTime();
    switch (_state) {
        case STATE::ATTACK: {
            PerformAttack(false, nullptr);
            if (!IsStateAnimationEnded()) break;
            // A hit in an earlier frame is enough: _hitted stays set from that pass until the next
            // Begin.
            if (_hitted) {
                ChangeStateIfExistsElseEnd(STATE::HIT, animationClipName_hit);
                break;
            }
            // Forgets blocks from earlier frames, so the tests below see only what the fallback
            // pass brings.
            _blocked = false;
            if (!_performed) {
                // Nothing opened during the clip: one pass with every area open.
                PerformAttack(true, nullptr);
                // Blocks are tested before hits because a blocked target still makes the
                // single-target pass return true. With both flags set, the block decides.
                if (_blocked && performMissAnimationOnBlock) {
                    ChangeStateIfExistsElseEnd(STATE::MISS, animationClipName_miss);
                    break;
                }
                if (_blocked) {
                    End();
                    break;
                }
                if (_hitted) {
                    ChangeStateIfExistsElseEnd(STATE::HIT, animationClipName_hit);
                    break;
                }
            }
            // The argument says whether a named area opened in the latest pass. If that pass has
            // already reported a miss, _missed keeps the sound from playing twice.
            PerformMissed(!_triggeredEvents.empty());
            ChangeStateIfExistsElseEnd(STATE::MISS, animationClipName_miss);
            break;
        }
        case STATE::MISS:
        case STATE::HIT:
            if (IsStateAnimationEnded()) End();
            break;
        case STATE::END: break;
    }
}

// Enters the hit or miss phase when it has a clip. Without one the state becomes END at once; End
// itself is not run here, so OnEnd and the manager's PostAttack are not triggered by this call.
void CharacterAttack::ChangeStateIfExistsElseEnd(STATE phase, const std::string& clip) {
    _blow = BLOW::RECOVERING;
    if (clip.empty()) {
        _state = STATE::END;
        return;
    }
    // The state changes before the clip is played, because the slot is chosen from it.
    _state = phase;
    PlayAttackAnimation(clip);
}

// Shifts the character on frames where the clip fires its MOVE event. The vector is authored for
// the positive side and its x is multiplied by the drawer's side. The agent is then warped to the
// new place so that both agree.
void CharacterAttack::LateExec() {
    if (!moveOnEvent) return;
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d || !d->HasEvent("MOVE")) return;
    c->Move({moveOnEventVector.x * d->side(), moveOnEventVector.y, moveOnEventVector.z});
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->Warp(c->GetPosition());
}

// Closes the attack. The flags and state are final before OnEnd is raised, so a listener sees a
// finished attack and may start another. The character's state is read last, as the callbacks may
// have changed it.
void CharacterAttack::End() {
    _isRunning = false;
    _blow = BLOW::NONE;
    StopAnticipation();
    _state = STATE::END;
    OnEnd.Raise();
    if (CharacterAttackManager* m = _manager.Get()) m->PostAttack(this, _hitted);
    Character* c = character();
    if (CharacterState* s = c ? c->currentState() : nullptr) s->SyncDirection();
}

// Marks the block on the attack, for Exec, and on the owner's attack state if that is the current
// one.
void CharacterAttack::BlockedBy(Character*) {
    _blocked = true;
    Character* c = character();
    if (auto* s = c ? dynamic_cast<CharacterState_ATTACK0*>(c->currentState()) : nullptr) s->blocked = true;
}

// Answers whether this attack absorbs an incoming hit itself. True means the damage has been dealt
// with here and the owner keeps attacking; false leaves the hit to the caller.
bool CharacterAttack::ProcessAttacked(CharacterAttack* attack) {
    if (!processAttackedWithoutGoOnHitState) return false;
    ProcessAttackedWithoutEnterInHitState(attack);
    return true;
}

// Applies another attack's hit to the owner of this one without interrupting it. Area damage is
// multiplied by the attacker's damage value, passed through this attack's filter and then the
// owner's stats filter, and scaled by difficulty. Damage 10 with a value of 5 and a difficulty
// factor of 0.5 gives 25 if the filters change nothing. The result of ApplyDamage is not used, so
// flash and sound also follow a hit that armour took.
void CharacterAttack::ProcessAttackedWithoutEnterInHitState(CharacterAttack* attack) {
    Character* owner = character();
    Character* attacker = attack ? attack->character() : nullptr;
    if (!owner || !attack) return;
    AttackArea* area = attack->GetCurrentArea();
    float damage = (area ? area->GetDamage(attack) : 0.0f) *
                   (attacker && attacker->stats ? attacker->stats->currentDamageValue() : 1.0f);
    damage = FilterAttackDamage(attack, area, damage);
    if (CharacterStats* s = owner->stats.Get()) {
        damage = s->FilterAttackDamage(attack, nullptr, damage);
        if (GameStats* g = GameStats::instance()) damage *= g->chargingAttackDamageFilter.GetValueByCurrentDifficulty();
        s->ApplyDamage(damage, nullptr);
    }
    Options* o = Options::instance();
    if (o && o->whiteFlash && o->whiteFlash->boolValue())
        if (CharacterDrawer* d = owner->drawer.Get()) d->WhiteFlash();
    if (!sfxHit.empty()) AudioManager::PlayEvent(sfxHit, transform()->position(), 1.0f);
}

// Reports a miss at most once per swing; Begin rearms it. It also drops the extra speed built up
// by hits, so the next clip loses that bonus.
void CharacterAttack::PerformMissed(bool checkToggle) {
    if (!checkToggle || _missed) return;
    if (!sfxMiss.empty()) AudioManager::PlayOneShot(sfxMiss, gameObject());
    extraSpeed = 0.0f;
    _missed = true;
}

// ---- hit pass ----

void CharacterAttack::FillTargets() {
    // Rebuilds the candidate list on every pass, since characters come and go during a swing. It
    // is emptied before the checks, so a missing owner or level leaves no stale pointers behind.
    _currentAttackTargets.clear();
    Character* c = character();
    if (!c || !LevelManager::exists()) return;
    LevelManager* lm = LevelManager::instance();
    auto take = [&](const LevelManager::CommanderList& list) {
        for (const auto& r : list)
            if (CharacterCommander* cc = r.Get()) _currentAttackTargets.push_back(cc);
    };
    switch (target) {
        case TARGET::OPPOSITE: take(lm->GetOppositeCharacters(c)); break;
        case TARGET::ALL: take(lm->GetAllCharacters(c)); break;
        case TARGET::ONLY_ENEMIES:
            // Enemies are judged from quab's point of view, whoever is attacking; without quab the
            // list stays empty.
            if (Character* q = lm->quab.Get()) take(lm->GetOppositeCharacters(q));
            break;
        case TARGET::ONLY_GOOD: take(lm->GetCommandersByFaction(Character::Faction::GOOD)); break;
    }
}

// One hit pass over the areas. forceEvent opens areas without waiting for their event, and
// forceArea limits the pass to that one area, which must be an element of targetAreas because
// addresses are compared.
void CharacterAttack::PerformAttack(bool forceEvent, AttackArea* forceArea) {
    _attackResult = false;
    FillTargets();
    _triggeredEvents.clear();
    Character* attacker = character();
    if (!attacker) return;
    CharacterDrawer* drawer = attacker->drawer.Get();
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    LevelManager::CommanderList commanders;
    commanders.reserve(_currentAttackTargets.size());
    for (CharacterCommander* cc : _currentAttackTargets) commanders.emplace_back(cc);
    const float attackerY = attacker->GetPosition().y;

    for (AttackArea& area : targetAreas) {
        if (forceArea && &area != forceArea) continue;
        const std::string& ev = area.animationEventName;
        bool open = forceEvent;
        // An area without an event name opens only when forced. Areas that share a name open
        // together, as the name is remembered for the rest of the pass.
        if (!open && !ev.empty()) {
            open = std::find(_triggeredEvents.begin(), _triggeredEvents.end(), ev) != _triggeredEvents.end() ||
                   (drawer && drawer->HasEvent(ev));
        }
        if (!open) continue;
        if (_blow == BLOW::WINDING_UP) _blow = BLOW::LIVE;
        if (!ev.empty() && std::find(_triggeredEvents.begin(), _triggeredEvents.end(), ev) == _triggeredEvents.end())
            _triggeredEvents.push_back(ev);
        // Uses the mirrored placement, which keeps the authored depth, even when the attacker
        // faces diagonally.
        area.UpdateWorldPosition(attacker, true);

        if (!_forceTargets.empty()) {
            // The caller's list is used once, by this area alone.
            const auto forced = _forceTargets;
            // The loop runs over a copy, so a hit that changes the forced list cannot disturb it.
            // Here the attacker is snapped to the area, while the searches below snap the target.
            for (const auto& r : forced) {
                Character* t = r.Get();
                if (!t || t->IsIgnorable() || !CustomCharacterFilter(t)) continue;
                if (PerformAttack(&area, t)) _attackResult = true;
                if (_attackResult) {
                    Snap(attacker, &area);
                    _performed = true;
                }
            }
            _forceTargets.clear();
            return;
        }

        bool nearHit = false;
        if (lm) {
            // First search, centred on the attacker with the area's radius: it catches opponents
            // standing too close for the sphere in front to reach.
            const auto near = lm->GetCharactersInArea(commanders, attacker->GetPosition(), area.radius,
                                                      area.maxHittedCharacter, nullptr, false, false, 1.0f);
            for (const auto& r : near) {
                Character* t = r.Get();
                if (!t || t == attacker) continue;
                // Targets more than 3 units above the attacker are out of reach. There is no such
                // limit downwards.
                if (t->GetPosition().y - attackerY > 3.0f) continue;
                if (!CustomCharacterFilter(t)) continue;
                // Compares the way from target to sphere with the way from attacker to target.
                // With the attacker at x 0 and the sphere at 1, a target at 0.5 gives 1 and is
                // kept. One at 1.5, beyond the centre, or at -0.5, behind the attacker, gives -1
                // and is skipped.
                const eng::Vec3 a = Flat(area.worldPosition - t->GetPosition()).Normalized();
                const eng::Vec3 b = Flat(t->GetPosition() - attacker->GetPosition()).Normalized();
                if (logNearPass)
                    eng::Log::Warning("----------------->NEAR ATTACK (" + attacker->gameObject()->name() + "->" +
                                      t->gameObject()->name() +
                                      "): character dir:" + eng::ToText(attacker->direction()) +
                                      "  _forceCharacterDirection: " + eng::ToText(_forceCharacterDirection));
                if (eng::Vec3::Dot(a, b) < -0.1f) {
                    if (logNearPass) eng::Log::Info("*** acDT:" + eng::ToText(a) + " ccDT " + eng::ToText(b));
                    continue;
                }
                if (PerformAttack(&area, t)) _attackResult = true;
                // The forced direction serves the first target that gets this far; later ones see
                // the real facing again.
                _forceCharacterDirection = {};
                if (_attackResult) {
                    Snap(t, &area);
                    nearHit = true;
                }
            }
            // The sphere itself is searched only if the near search hit nobody. Targets rejected
            // above for their direction can still be caught here, where that test is not made.
            if (!nearHit) {
                const auto inside =
                    lm->GetCharactersInArea(commanders, area.worldPosition, area.radius, area.maxHittedCharacter,
                                            nullptr, false, false, AreaDepthFactor());
                for (const auto& r : inside) {
                    Character* t = r.Get();
                    if (!t || t == attacker) continue;
                    if (t->GetPosition().y - attackerY > 3.0f) continue;
                    if (!CustomCharacterFilter(t)) continue;
                    if (PerformAttack(&area, t)) _attackResult = true;
                    if (_attackResult) Snap(t, &area);
                }
            }
        }
        // Objects are tried even after characters were hit, and striking one counts as a hit for
        // the choice of the next clip.
        if (_autoPerformAttackOnOtherColliders &&
            PerformAttackOnOtherColliders(&area, 1.0f, _defaultPushMulForceOnOtherCollider))
            _attackResult = true;
        // Set for an area that opened, whether or not it struck something; it tells Exec that the
        // fallback pass is not needed.
        _performed = true;
    }

    if (_attackResult) _hitted = true;
    else PerformMissed(!_triggeredEvents.empty());
    // Handlers are dropped after being raised, so a subscription lasts for one action and has to
    // be renewed.
    if (_performed) {
        OnAction.Raise();
        OnAction.Clear();
    }
}

// Tries one target and returns true when the hit was delivered, which includes a hit the target
// then blocks. The refusals come first, so a refused target costs no charge and wears no item.
bool CharacterAttack::PerformAttack(AttackArea* area, Character* t) {
    if (!t) return false;
    // Begin does not empty this cache, so a recorded target stays refused in later swings too. The
    // entry is made before the tests below, so a target they turn down is recorded as well.
    if (recordHitsInfos) {
        const bool cached = std::any_of(_hittedCharacters.begin(), _hittedCharacters.end(),
                                        [&](const eng::Ref<Character>& c) { return c.Get() == t; });
        eng::Log::Info(t->gameObject()->name() + " in cache:" + (cached ? "True" : "False"));
        if (cached) return false;
        _hittedCharacters.emplace_back(t);
    }
    if (!_inflictDamageAlsoIfTargetIsInHitState && dynamic_cast<CharacterState_HITTED*>(t->currentState()))
        return false;
    if (!_inflictDamageAlsoIfTargetAlreadyHit && IsAlreadyAttacked(t)) return false;
    // Set before the commander is told, because the receiving side asks for GetCurrentArea to work
    // out the damage.
    _currentAttackArea = area;
    if (CharacterCommander* cc = t->commander.Get()) cc->ProcessAttacked(this);
    Character* attacker = character();
    if (CharacterStats* s = attacker ? attacker->stats.Get() : nullptr) {
        // Charged per target, not per swing: a cost of 20 with two targets struck asks for 40. The
        // gain is added in the same way unless Begin was told to leave it out.
        if (specialChargeNeeded != 0.0f) s->AddSpecialCharge(-specialChargeNeeded);
        if (specialChargeAdding != 0.0f && !_dontAddCharge) s->AddSpecialCharge(specialChargeAdding);
    }
    extraSpeed += extraSpeedToAddOnHit;
    ProcessItemsInHands();
    if (!_inflictDamageAlsoIfTargetAlreadyHit) _alreadyAttackedList.emplace_back(t);
    return true;
}

// Looks for objects in three steps: a breakable straight ahead, then a breakable that can be
// picked up, then whatever overlaps the sphere. Success in the first step ends the search.
bool CharacterAttack::PerformAttackOnOtherColliders(AttackArea* area, float radiusMul, float) {
    if (!hitOnBreakableObjectEnabled || !area) return false;
    Character* attacker = character();
    if (!attacker) return false;
    // The sphere is taken at the attacker's height, not the area's. With useAreaY the authored
    // height is added: an attacker at 2 and a point at 1 give 3.
    eng::Vec3 centre{area->worldPosition.x, attacker->GetPosition().y, area->worldPosition.z};
    if (area->useAreaY) centre.y += area->point.y;
    const eng::Vec3 along{attacker->direction().x >= 0.0f ? 1.0f : -1.0f, 0, 0};
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (hitBreakablesItems && lm) {
        BreakablesManager* bm = lm->breakablesManager();
        if (BreakableItem* b = bm ? bm->GetBreakableItemFromRayCast(attacker->GetPosition(), along) : nullptr)
            if (ApplyDamageToDamageable(area, dynamic_cast<IDamageableItem*>(b))) return true;
        if (PickableBreakableItem* p =
                bm ? bm->GetPickableBreakableItemFromRayCast(attacker->GetPosition(), along) : nullptr) {
            // Only an item in one of these two states may be struck. Either way the search ends
            // here, so neither the kick nor the overlap test follows when such an item is ahead.
            const bool free = p->state == PickableItem::STATE::DEFAULT || p->state == PickableItem::STATE::PICKABLE;
            return free && ApplyDamageToDamageable(area, dynamic_cast<IDamageableItem*>(p));
        }
    }
    // A kicked item does not count as a hit in the returned value.
    if (throwPickableItems && lm) KickFirstItemAround(attacker, along.x);
    std::vector<eng::Collider*> colliders;
    eng::Physics::OverlapSphere(colliders, centre, area->radius * radiusMul);
    bool any = false;
    for (eng::Collider* col : colliders) {
        if (!col) continue;
        IDamageableItem* item = nullptr;
        for (const auto& comp : col->gameObject()->components())
            if ((item = dynamic_cast<IDamageableItem*>(comp.get()))) break;
        if (!item) continue;  // a plain collider: nothing to damage
        if (ApplyDamageToDamageable(area, item)) any = true;
    }
    return any;
}

// Kicks the nearest candidate the interactions offer if it is throwable, kickable and not already
// dropping. The level manager is used without a check, so the caller must have made sure it
// exists.
void CharacterAttack::KickFirstItemAround(Character* attacker, float facingSign) {
    if (!attacker || !attacker->interactions) return;
    auto* item = dynamic_cast<PickableItem*>(attacker->interactions->GetFirstPickableItem());
    if (!item || !item->IsThrowable() || item->state == PickableItem::STATE::DROPPING || !item->canBeKicked) return;
    // Off the candidates first: nobody picks it up in mid-flight.
    if (PickablesManager* pm = LevelManager::instance()->pickablesManager()) pm->ClearPickableItem(item);
    // The force works out at 1000 sideways, in the facing direction, and 100 upwards.
    item->Kick(attacker, (eng::Vec3::up() * 50.0f + eng::Vec3::right() * 500.0f * facingSign) * 2.0f);
}

bool CharacterAttack::ApplyDamageToDamageable(AttackArea* area, IDamageableItem* item) {
    if (item) {
        eng::Log::Info("---- HIT DAMAGEABLE = " +
                       std::string(dynamic_cast<eng::Component*>(item)
                                       ? dynamic_cast<eng::Component*>(item)->gameObject()->name()
                                       : "?"));
        // The test relies on the order of the STATE values: PICKED and whatever comes after it is
        // refused.
        if (auto* p = dynamic_cast<PickableBreakableItem*>(item); p && p->state >= PickableItem::STATE::PICKED)
            return false;
    }
    if (recordHitsInfos) {
        if (std::find(_hittedDamageable.begin(), _hittedDamageable.end(), item) != _hittedDamageable.end())
            return false;
        _hittedDamageable.push_back(item);
    }
    if (!item || !area) return false;
    Character* attacker = character();
    // Places the sphere again, this time with the full rotation, so worldPosition may differ from
    // the one the character search used.
    area->UpdateWorldPosition(attacker, false);
    eng::Vec3 push{attacker && attacker->direction().x < 0.0f ? -1.0f : 1.0f, 0, 0};
    if (area->flipPushForce) push.x = -push.x;
    // Objects take the authored damage as it is; charge and the attacker's strength play no part.
    item->ApplyDamage(area->damage, push, attacker);
    if (!sfxHit.empty()) AudioManager::PlayEvent(sfxHit, transform()->position(), 1.0f);
    ZotGFXS::CreateAttackHitFX(this);
    return true;
}

// Moves a struck character, or the attacker for forced targets, to where the clip expects it. HARD
// and LERP go to the sphere's centre; the checked kinds use the navigation mesh point found near
// it.
void CharacterAttack::Snap(Character* c, AttackArea* area) {
    if (!c || !area || snapType == SNAP_TYPE::NONE) return;
    Character* attacker = character();
    const eng::Vec3 p = Utils::GetNavMeshPoint(area->worldPosition + eng::Vec3{0, 0, 0.1666f}, 10.0f);
    const eng::Vec3 cp = c->GetPosition();
    const float ax = attacker ? attacker->GetPosition().x : cp.x;
    switch (snapType) {
        case SNAP_TYPE::NONE: break;
        case SNAP_TYPE::HARD: Snap_HARD(c, area->worldPosition); break;
        case SNAP_TYPE::HARD_WITH_CHECK:
            // Moves the character if it is over 0.5 off in depth, or closer in x to the attacker
            // than to the snap point. With the attacker at 0 and the point at 2, a character at
            // 0.5 is moved and one at 1.5 stays.
            if (std::fabs(cp.z - p.z) > 0.5f || std::fabs(cp.x - ax) < std::fabs(cp.x - p.x)) Snap_HARD(c, p);
            break;
        case SNAP_TYPE::LERP: Snap_LERP(c, area->worldPosition); break;
        case SNAP_TYPE::LERP_WITH_CHECK: {
            const float k = std::clamp(snapLerp, 0.0f, 1.0f);
            // Far off in depth, x is kept and only height and depth close in by the fraction k: 1
            // unit off with k 0.5 moves 0.5. Under 0.4666 the whole position moves by k. In the
            // narrow band between, the character goes all the way, and only if it is closer to the
            // attacker.
            if (std::fabs(cp.z - p.z) > 0.5f) Snap_LERP(c, {cp.x, cp.y + (p.y - cp.y) * k, cp.z + (p.z - cp.z) * k});
            else if (std::fabs(p.z - cp.z) < 0.4666f) Snap_LERP(c, cp + (p - cp) * k);
            else if (std::fabs(cp.x - ax) < std::fabs(cp.x - p.x)) Snap_LERP(c, p);
            break;
        }
    }
}

void CharacterAttack::Snap_HARD(Character* c, const eng::Vec3& position) {
    if (!c) return;
    c->transform()->SetPosition(position);
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->Warp(position);
}

// The slide runs on the game controller so that it outlives the attack; without a controller the
// character is placed at once.
void CharacterAttack::Snap_LERP(Character* c, const eng::Vec3& position) {
    if (!c) return;
    if (!Game::exists() || !Game::instance()) {
        Snap_HARD(c, position);
        return;
    }
    Game::instance()->StartRoutine(LerpRoutine(eng::Ref<Character>(c), c->GetPosition(), position));
}

void CharacterAttack::ProcessItemsInHands() {
    switch (limb) {
        case LIMB::HAND_R: ProcessItemInHand(0); break;
        case LIMB::HAND_L: ProcessItemInHand(1); break;
        case LIMB::HAND_BOTH:
            ProcessItemInHand(0);
            ProcessItemInHand(1);
            break;
        case LIMB::FOOT_L: break;
    }
    // This attack wears the item in hand 0 whatever its limb says; the match is on the object's
    // name.
    if (gameObject()->name() == "Stick_Kick") ProcessItemInHand(0);
}

// Begin allows one wear attempt per swing, so striking several targets wears an item once. The
// flag is dropped before the item is looked up, so an empty hand uses up the attempt too.
void CharacterAttack::ProcessItemInHand(int hand) {
    if (!_processWearOutItem) return;
    _processWearOutItem = false;
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    auto* item = i ? dynamic_cast<PickableItem*>(i->GetItemInHand(hand)) : nullptr;
    if (!item) return;
    eng::Log::Info("****************** WEAR OUT " + item->gameObject()->name() + " / " + gameObject()->name());
    item->ProcessUsedInAttack(this);
}

// ---- registration ----

using Group = CharacterAttack::GROUP;
using Mode = CharacterAttack::Combo::EVALUATION_MODE;
using Limb = CharacterAttack::LIMB;
using A = CharacterAttack;
using Area = CharacterAttack::AttackArea;
// Variables in one source file are initialised from top to bottom, so the enums are registered
// before the records and the component whose fields use them. The comma expression exists to give
// these calls a place to run and ends in true for the constant.
static const bool kRegEnums =
    (eng::RegisterEnum<Group>("CharacterAttack.GROUP", {{"ATTACK0", Group::ATTACK0},
                                                        {"ATTACK1", Group::ATTACK1},
                                                        {"COMBO0", Group::COMBO0},
                                                        {"ATTACK1_FALLBACK", Group::ATTACK1_FALLBACK}}),
     eng::RegisterEnum<Limb>("CharacterAttack.LIMB", {{"HAND_R", Limb::HAND_R},
                                                      {"HAND_L", Limb::HAND_L},
                                                      {"HAND_BOTH", Limb::HAND_BOTH},
                                                      {"FOOT_L", Limb::FOOT_L}}),
     eng::RegisterEnum<Mode>("CharacterAttack.Combo.EVALUATION_MODE", {{"AND", Mode::AND}, {"OR", Mode::OR}}),
     eng::RegisterEnum<A::STATE>(
         "CharacterAttack.STATE",
         {{"ATTACK", A::STATE::ATTACK}, {"MISS", A::STATE::MISS}, {"HIT", A::STATE::HIT}, {"END", A::STATE::END}}),
     eng::RegisterEnum<A::TYPE>("CharacterAttack.TYPE", {{"UP", A::TYPE::UP}, {"DOWN", A::TYPE::DOWN}}),
     eng::RegisterEnum<A::DIRECTION>(
         "CharacterAttack.DIRECTION",
         {{"SIDE", A::DIRECTION::SIDE}, {"FRONT", A::DIRECTION::FRONT}, {"BACK", A::DIRECTION::BACK}}),
     eng::RegisterEnum<A::TARGET>("CharacterAttack.TARGET", {{"OPPOSITE", A::TARGET::OPPOSITE},
                                                             {"ALL", A::TARGET::ALL},
                                                             {"ONLY_ENEMIES", A::TARGET::ONLY_ENEMIES},
                                                             {"ONLY_GOOD", A::TARGET::ONLY_GOOD}}),
     eng::RegisterEnum<A::SNAP_TYPE>("CharacterAttack.SNAP_TYPE", {{"NONE", A::SNAP_TYPE::NONE},
                                                                   {"HARD", A::SNAP_TYPE::HARD},
                                                                   {"HARD_WITH_CHECK", A::SNAP_TYPE::HARD_WITH_CHECK},
                                                                   {"LERP", A::SNAP_TYPE::LERP},
                                                                   {"LERP_WITH_CHECK", A::SNAP_TYPE::LERP_WITH_CHECK}}),
     true);
static const auto kRegCombo = eng::RegisterRecord<CharacterAttack::Combo>("CharacterAttack.Combo")
                                  .Field("name", &CharacterAttack::Combo::name)
                                  .Field("comboEvaluationMode", &CharacterAttack::Combo::comboEvaluationMode)
                                  .Field("inputStates", &CharacterAttack::Combo::inputStates);
static const auto kRegArea = eng::RegisterRecord<Area>("CharacterAttack.AttackArea")
                                 .Field("point", &Area::point)
                                 .Field("direction", &Area::direction)
                                 .Field("radius", &Area::radius)
                                 .Field("damage", &Area::damage)
                                 .Field("damageFullCharge", &Area::damageFullCharge)
                                 .Field("animationEventName", &Area::animationEventName)
                                 .Field("maxHittedCharacter", &Area::maxHittedCharacter)
                                 .Field("pushRange", &Area::pushRange)
                                 .Field("lockY", &Area::lockY)
                                 .Field("useAreaY", &Area::useAreaY)
                                 .Field("flipPushForce", &Area::flipPushForce);
// The quoted names are independent of the C++ members, so renaming a member leaves them alone, and
// a changed string no longer matches data written under the old one. State of a running swing,
// such as _hitted or _time, is not registered.
static const auto kReg = eng::Register<CharacterAttack, eng::Component>("CharacterAttack")
                             .Field("gameStatsID", &A::gameStatsID)
                             .Field("group", &A::group)
                             .Field("type", &A::type)
                             .Field("limb", &A::limb)
                             .Field("direction", &A::direction)
                             .Field("target", &A::target)
                             .Field("stopOnHit", &A::stopOnHit)
                             .Field("isBlockable", &A::isBlockable)
                             .Field("blockOnAttackedAfterTime", &A::blockOnAttackedAfterTime)
                             .Field("specialChargeNeeded", &A::specialChargeNeeded)
                             .Field("specialChargeAdding", &A::specialChargeAdding)
                             .Field("stunPercentage", &A::stunPercentage)
                             .Field("animationClipName_attack", &A::animationClipName_attack)
                             .Field("animationClipName_hit", &A::animationClipName_hit)
                             .Field("animationClipName_miss", &A::animationClipName_miss)
                             .Field("performMissAnimationOnBlock", &A::performMissAnimationOnBlock)
                             .Field("animationClipName_concatenated", &A::animationClipName_concatenated)
                             .Field("animationFPS", &A::animationFPS)
                             .Field("animSpeedUp", &A::animSpeedUp)
                             .Field("animationAnticipation", &A::animationAnticipation)
                             .Field("animationAnticipationSpeed", &A::animationAnticipationSpeed)
                             .Field("animationAnticpiationCurve", &A::animationAnticpiationCurve)
                             .Field("extraSpeed", &A::extraSpeed)
                             .Field("extraSpeedToAddOnHit", &A::extraSpeedToAddOnHit)
                             .Field("animationMoveMultiplier", &A::animationMoveMultiplier)
                             .Field("moveOnEvent", &A::moveOnEvent)
                             .Field("moveOnEventVector", &A::moveOnEventVector)
                             .Field("moveSpeedClamp01", &A::moveSpeedClamp01)
                             .Field("targetAreas", &A::targetAreas)
                             .Field("combo", &A::combo)
                             .Field("customStillFrame", &A::customStillFrame)
                             .Field("customStillFrameLen", &A::customStillFrameLen)
                             .Field("hitBreakablesItems", &A::hitBreakablesItems)
                             .Field("throwPickableItems", &A::throwPickableItems)
                             .Field("canConcatenate", &A::canConcatenate)
                             .Field("disableHitFXs", &A::disableHitFXs)
                             .Field("lockDirectorRules", &A::lockDirectorRules)
                             .Field("syncDirection", &A::syncDirection)
                             .Field("allowMultipleHitsOnSameTarget", &A::allowMultipleHitsOnSameTarget)
                             .Field("processAttackedWithoutGoOnHitState", &A::processAttackedWithoutGoOnHitState)
                             .Field("sfxHit", &A::sfxHit)
                             .Field("sfxMiss", &A::sfxMiss)
                             .Field("points", &A::points)
                             .Field("recordHitsInfos", &A::recordHitsInfos)
                             .Field("hitOnBreakableObjectEnabled", &A::hitOnBreakableObjectEnabled)
                             .Field("filter", &A::filter)
                             .Field("snapType", &A::snapType)
                             .Field("snapLerp", &A::snapLerp);
static const auto kRegFilter = eng::Register<CharacterAttackFilter, eng::Component>("CharacterAttackFilter")
                                   .Field("fallback", &CharacterAttackFilter::fallback);

}  // namespace zot
