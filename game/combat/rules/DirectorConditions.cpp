/*
 * Supplies the building blocks a rule's check is made of: selections that find characters and
 * store them in the rule under aliases, and tests that read those aliases back. Selections
 * therefore have to run before the tests that name their results. A condition that cannot find the
 * character it needs answers false, and several also report the missing alias as an error. Some
 * conditions keep state between checks, such as cached attacks or the last random draw, and two
 * selections can move the enemies they pick.
 */
#include "game/combat/rules/DirectorConditions.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/heroes/tied/DoubleCharactersManager.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

namespace {

constexpr float kNavSearch = 10.0f;

std::string MissingAlias(const std::string& alias) { return " YOU MUST TELL ME WHO IS " + alias + " FIRST"; }

// The alias's character, reported when missing.
Character* Needed(DirectorRule& rule, const std::string& alias) {
    // A missing character is reported on each call, so a rule whose conditions are in the wrong
    // order shows up in the log.
    Character* c = rule.GetCharacter(alias);
    if (!c) DirectorRule::Error(MissingAlias(alias));
    return c;
}

// The frame's raw input of the character's commander; none when it has no input source.
InputState* RawInput(Character* c) {
    CharacterCommander* comm = c ? c->commander.Get() : nullptr;
    IInput* in = comm ? comm->input() : nullptr;
    return in ? &in->state() : nullptr;
}

// PRESSING counts as well as DOWN, so a block or grab kept down goes on passing. HasAttackInput
// accepts DOWN alone.
bool Held(InputState::ButtonState b) {
    return b == InputState::ButtonState::DOWN || b == InputState::ButtonState::PRESSING;
}

// The agent is warped too, so that its own position agrees with the transform.
void Place(Character* c, const eng::Vec3& p) {
    c->transform()->SetPosition(p);
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->isActiveAndEnabled()) agent->Warp(p);
}

bool InHitState(Character* c) { return dynamic_cast<CharacterState_HITTED*>(c->currentState()) != nullptr; }
bool IsBoss(Character* c) { return c->stats && c->stats->HasTag(CharacterStats::TAGS::BOSS); }

bool HasAttackNamed(CharacterAttackManager* manager, const std::string& name) {
    for (CharacterAttack* a : manager->allAttacks())
        if (a && a->gameObject()->name() == name) return true;
    return false;
}

// The named attack of the hero's current set, asked again until found. Reported when the hero has no
// such attack at all; a set that lacks it for now (the held hero's moves) just selects nobody.
CharacterAttack* FindAttack(eng::Ref<CharacterAttack>& cached, Character* hero, const std::string& name,
                            const std::string& heroAlias) {
    if (!cached) {
        CharacterAttackManager* manager = hero->attacks.Get();
        cached = manager ? manager->GetByName(name) : nullptr;
        if (!cached) {
            if (!manager || !HasAttackNamed(manager, name))
                DirectorRule::Error("  ATTACK '" + name + " NOT FOUND FOR " + heroAlias);
            return nullptr;
        }
    }
    return cached.Get();
}

CharacterAttack::AttackArea* AreaOf(CharacterAttack* attack, int index, const std::string& name) {
    // The negative test comes first, since casting -1 to an unsigned size would give a huge index.
    // The returned pointer goes into the attack's own vector and is valid only while that vector
    // is not resized.
    if (index < 0 || static_cast<std::size_t>(index) >= attack->targetAreas.size()) {
        DirectorRule::Error("  ATTACK '" + name + " HAS NO HIT AREA " + std::to_string(index));
        return nullptr;
    }
    return &attack->targetAreas[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- selections ----

const std::string& Select::Alias(std::size_t i) const {
    static const std::string kNone;
    // The fallback is static, so the returned reference stays valid after the call.
    return i < _characterAliases.size() ? _characterAliases[i] : kNone;
}

Character* Select::Required(DirectorRule& rule, const std::string& alias) { return Needed(rule, alias); }

// The result is a placeholder that the derived checks ignore; they call this for its reset. With
// the refresh flag set, each check starts without the aliases of the previous one; without it, old
// entries stay until they are overwritten.
bool Select::Check(DirectorRule& rule) {
    if (_refreshAliasesReferences)
        for (const std::string& a : _characterAliases) rule.RemoveCharacter(a);
    return false;
}

bool SelectCharacter::Check(DirectorRule& rule) {
    Select::Check(rule);
    // Kept once found: health is tested only when the character is looked up.
    if (rule.GetCharacter(Alias(0))) return true;
    eng::GameObject* go = eng::World::FindByName(_gameObjectName);
    if (!go) {
        // While the heroes are tied together they are hidden inside the pair: nobody to act for, no fault.
        DoubleCharactersManager* tied = DoubleCharactersManager::instance();
        if (!tied || !tied->started()) DirectorRule::Error(_gameObjectName + " G.O. NOT FOUND");
        return false;
    }
    Character* c = go->GetComponent<Character>();
    if (!c) {
        DirectorRule::Error(_gameObjectName + " Is not a Character");
        return false;
    }
    // A character without stats passes as alive. A dead one fails without an error, because the
    // object itself was found.
    if (mustBeAlive && c->stats && c->stats->health <= 0.0f) return false;
    rule.AddCharacter(Alias(0), c);
    return true;
}

bool SelectOneCharacterOnAttackArea::Check(DirectorRule& rule) {
    Select::Check(rule);
    // Looked up once and then kept: putting another character under the alias has no effect here
    // while the kept reference is alive.
    if (!_targetCharacter) _targetCharacter = rule.GetCharacter(_targetCharacterAlias);
    Character* hero = _targetCharacter.Get();
    if (!hero) {
        DirectorRule::Error(MissingAlias(_targetCharacterAlias));
        return false;
    }
    CharacterAttack* attack = FindAttack(_targetCharacterAttack, hero, _attackName, _targetCharacterAlias);
    if (!attack) return false;
    // The manager can answer with a different attack than the one asked for. The cached reference
    // is dropped so that the next check asks again instead of staying with the substitute.
    if (attack->name() != _attackName) {
        DirectorRule::Error("  ATTACK '" + _attackName + " FALLBACKED TO " + attack->name() + " -- RETURN FALSE ");
        _targetCharacterAttack = nullptr;
        return false;
    }
    // A negative _area means not chosen yet; the first check that gets here takes it from
    // _areaIndex.
    if (_area < 0) _area = _areaIndex;
    CharacterAttack::AttackArea* area = AreaOf(attack, _area, _attackName);
    if (!area || !LevelManager::exists()) return false;
    // Must come before the search, which reads the world position computed here from the hero's
    // present placement. A radius of 2 with a multiplier of 1.5 then searches 3.
    area->UpdateWorldPosition(hero, _onlyHorizontal);
    LevelManager* level = LevelManager::instance();
    const LevelManager::CharacterList found = level->GetCharactersInArea(
        level->GetOppositeCharacters(hero), area->worldPosition, area->radius * _areaRadiusMul,
        area->maxHittedCharacter, nullptr, false, false, 1.0f);
    // Only the first character found is considered: if that is a boss, the check fails even when
    // others stand in the area.
    Character* enemy = found.empty() ? nullptr : found.front().Get();
    if (!enemy || IsBoss(enemy)) return false;
    if (_ignoreIgnorableCharacters && (enemy->IsIgnorable() || InHitState(enemy))) return false;
    // The enemy is moved during the check itself, so conditions evaluated afterwards see it in its
    // new place, and it stays there even if one of them fails.
    if (_forcePosition) Place(enemy, Utils::GetNavMeshPoint(area->worldPosition, kNavSearch));
    rule.AddCharacter(Alias(0), enemy);
    return true;
}

bool SelectTwoCharacterOnAttackAreas::Check(DirectorRule& rule) {
    Select::Check(rule);
    if (!_targetCharacter) _targetCharacter = rule.GetCharacter(_targetCharacterAlias);
    Character* hero = _targetCharacter.Get();
    if (!hero) {
        DirectorRule::Error(MissingAlias(_targetCharacterAlias));
        return false;
    }
    CharacterAttack* attack = FindAttack(_targetCharacterAttack, hero, _attackName, _targetCharacterAlias);
    if (!attack || !LevelManager::exists()) return false;
    // Emptied on each check so that enemies recorded by an earlier one are not moved again.
    if (_forcePosition) _forcePositions.clear();
    LevelManager* level = LevelManager::instance();
    Character* first = nullptr;
    int counted = 0;
    // Hit areas 0 and 1, whatever the index list says: the two enemies stand one in each.
    for (int i = 0; i < 2; ++i) {
        // An attack with fewer than two hit areas ends the loop early and fails on the count
        // below.
        if (static_cast<std::size_t>(i) >= attack->targetAreas.size()) break;
        _area = i;
        CharacterAttack::AttackArea& area = attack->targetAreas[static_cast<std::size_t>(i)];
        area.UpdateWorldPosition(hero, _onlyHorizontal);
        const LevelManager::CharacterList found =
            level->GetCharactersInArea(level->GetOppositeCharacters(hero), area.worldPosition, area.radius,
                                       area.maxHittedCharacter, i == 1 ? first : nullptr, true, false, 1.0f);
        Character* enemy = found.empty() ? nullptr : found.front().Get();
        // An empty area does not stop the loop, so the second alias may be filled while the first
        // is not. The result is still false.
        if (!enemy) continue;
        // An unsuitable enemy ends the whole check; an alias filled for the first area stays in
        // the rule.
        if (IsBoss(enemy) || enemy->IsIgnorable()) return false;
        if (_checkInHittedState && InHitState(enemy)) return false;
        if (_checkInBlocking && enemy->stats && enemy->stats->IsBlocking()) return false;
        // Only noted here. The moves start after the count is known, so one enemy is not dragged
        // into place without the other.
        if (_forcePosition) _forcePositions[eng::Ref<Character>(enemy).Key()] = {enemy, area.worldPosition};
        if (i == 0) first = enemy;
        rule.AddCharacter(Alias(static_cast<std::size_t>(i)), enemy);
        ++counted;
    }
    if (counted < 2) return false;
    if (_forcePosition) {
        for (auto& [key, entry] : _forcePositions) {
            Character* c = entry.first.Get();
            if (!c) continue;
            // A glide of 0.5 rather than a jump, so the enemies are still on their way when the
            // check answers true.
            eng::Tweens::Move(c->transform(), Utils::GetNavMeshPoint(entry.second, kNavSearch), 0.5f);
        }
    }
    return true;
}

namespace {

// The first slot of the list, when FULL and held by a character.
Character* Holder(CharacterSlot* slot) {
    if (!slot || !slot->IsFull()) return nullptr;
    // An item that is not a character yields null, just as an empty slot does.
    return dynamic_cast<Character*>(slot->GetItem());
}

// The search follows slot order, so the first of several top or bottom slots is the one that
// counts.
CharacterSlot* FirstSlotWhere(CharacterSlotsManager* slots, bool top) {
    for (const eng::Ref<CharacterSlot>& s : slots->GetSlots()) {
        CharacterSlot* slot = s.Get();
        if (slot && (top ? slot->isTop : slot->isBottom)) return slot;
    }
    return nullptr;
}

}  // namespace

bool SelectTwoCharacterOnTopAndBottomSlots::Check(DirectorRule& rule) {
    Select::Check(rule);
    Character* c = Required(rule, _targetCharacterAlias);
    if (!c) return false;
    CharacterSlotsManager* slots = c->slots.Get();
    // Without a slots manager the check passes and fills no alias, so a true result does not
    // promise that the holders exist.
    if (!slots) return true;
    for (int i = 0; i < 2; ++i) {
        // The top slot's holder goes under alias 0 and the bottom one's under alias 1. A side that
        // has no slot leaves its alias unfilled.
        CharacterSlot* slot = FirstSlotWhere(slots, i == 0);
        if (!slot) continue;  // no slot on that side: nothing to hold there
        Character* holder = Holder(slot);
        if (!holder) return false;
        rule.AddCharacter(Alias(static_cast<std::size_t>(i)), holder);
    }
    return true;
}

bool SelectTwoCharactersOnFrontalSlots::Check(DirectorRule& rule) {
    Select::Check(rule);
    Character* c = Required(rule, _targetCharacterAlias);
    if (!c) return false;
    if (!c->slots) return true;
    std::size_t next = 0;
    // All front slots must be held by characters, and aliases are given out in slot order. One
    // free slot fails the check, though holders found before it remain in the rule; an empty list
    // passes.
    for (const eng::Ref<CharacterSlot>& s : c->slots->GetFrontSlots()) {
        Character* holder = Holder(s.Get());
        if (!holder) return false;
        rule.AddCharacter(Alias(next++), holder);
    }
    return true;
}

bool SelectOneCharacterOnFrontalSlots::Check(DirectorRule& rule) {
    Select::Check(rule);
    Character* c = Required(rule, _targetCharacterAlias);
    if (!c) return false;
    if (!c->slots) return true;
    const auto& front = c->slots->GetFrontSlots();
    // No front slot counts as nothing to hold, so the check passes without filling the alias.
    if (front.empty()) return true;
    Character* holder = Holder(front.front().Get());
    if (!holder) return false;
    rule.AddCharacter(Alias(0), holder);
    return true;
}

// ---- tests ----

bool IsSurrounded::Check(DirectorRule& rule) {
    Character* c = Needed(rule, _targetCharacterAlias);
    if (!c || !LevelManager::exists()) return false;
    LevelManager* level = LevelManager::instance();
    // Asks for at most 4 enemies within 3 of the character. With _enemiesCount at 3, finding 3 or
    // 4 passes and finding 2 fails.
    const LevelManager::CharacterList found =
        level->GetCharactersInArea(level->GetCommandersByFaction(Character::Faction::EVIL), c->transform()->position(),
                                   3.0f, 4, nullptr, false, false, 1.0f);
    // Replaced on each search, including those that end in false.
    _enemies.assign(found.begin(), found.end());
    return static_cast<int>(_enemies.size()) >= _enemiesCount;
}

// A missing character is a plain false here, with no error reported; CharacterHasItemInHand
// behaves the same way.
bool CharacterHasTag::Check(DirectorRule& rule) {
    Character* c = rule.GetCharacter(_targetCharacterAlias);
    return c && c->stats && c->stats->HasTag(_tag);
}

bool CharacterHasItemInHand::Check(DirectorRule& rule) {
    Character* c = rule.GetCharacter(_targetCharacterAlias);
    return c && c->interactions && c->interactions->GetItemInHand(_handID) != nullptr;
}

bool CharacterIsAttacking::Check(DirectorRule& rule) {
    Character* c = Needed(rule, _targetCharacterAlias);
    if (!c) return false;
    auto* attacking = dynamic_cast<CharacterState_ATTACK0*>(c->currentState());
    CharacterAttack* attack = attacking ? attacking->currentAttack() : nullptr;
    // Covers both a character outside the ATTACK0 state and one whose state has no current attack.
    if (!attack) return _returnTrueIfNotAttacking;
    eng::Log::Info("AAAAAAAAAAAAAAAAAAAA " + attack->name() + "   " + (_toggle ? "True" : "False"));
    // _toggle chooses between must contain and must not contain. Looking for "Push", an attack
    // named "Push" passes only with _toggle true, and one named "Kick" only with it false.
    const bool contains = attack->name().find(_attackNameContains) != std::string::npos;
    return contains == _toggle;
}

bool HasAttackInput::Check(DirectorRule& rule) {
    Character* c = Needed(rule, _targetCharacterAlias);
    InputState* in = RawInput(c);
    if (!in) return false;
    // A true _primaryOrSecondary reads attack1, a false one attack0.
    return (_primaryOrSecondary ? in->attack1 : in->attack0) == InputState::ButtonState::DOWN;
}

bool HasBlockInput::Check(DirectorRule& rule) {
    InputState* in = RawInput(Needed(rule, _targetCharacterAlias));
    return in && Held(in->block);
}

bool HasGrabInput::Check(DirectorRule& rule) {
    InputState* in = RawInput(Needed(rule, _targetCharacterAlias));
    return in && Held(in->grab);
}

bool CharacterIsLookingAt::Check(DirectorRule& rule) {
    Character* source = Needed(rule, _characterSource);
    if (!source) return false;
    Character* target = Needed(rule, _characterTarget);
    if (!target) return false;
    constexpr float kTiny = 0.00001f;
    const eng::Vec3 facing = source->direction();
    // This vector points from the target to the source, so looking at the target gives a negative
    // dot product. A source at x 0 facing right with its target at x 4 gives -1 and passes; a
    // target at x -4 gives 1 and fails. A target exactly to the side gives 0 and fails too.
    const eng::Vec3 away = source->transform()->position() - target->transform()->position();
    const float facingLen = std::sqrt(eng::Vec3::Dot(facing, facing));
    const float awayLen = std::sqrt(eng::Vec3::Dot(away, away));
    // Without a facing, or with both on the same spot, there is no direction to compare, and
    // dividing by the length would fail.
    if (facingLen < kTiny || awayLen < kTiny) return false;
    return eng::Vec3::Dot(facing * (1.0f / facingLen), away * (1.0f / awayLen)) < 0.0f;
}

bool Probability::Check(DirectorRule&) {
    // Time builds up only while this check is being called. At 0.1 per call, the third call passes
    // 0.25 and draws again; between draws the last answer is repeated, so the odds do not depend
    // on the frame rate.
    _changeTime += Game::deltaTime();
    if (_changeTime > 0.25f) {
        // With _value 30, a draw of 29 gives true and 30 gives false. A value of 0 cannot succeed,
        // since no draw is below it.
        _result = _value > static_cast<float>(eng::Random::Int(0, 100));
        _changeTime = 0.0f;
    }
    return _result;
}

// Makes the reporting lookup callable from other source files, as Needed itself is visible only in
// this one.
Character* CharacterForStateTest(DirectorRule& rule, const std::string& alias) { return Needed(rule, alias); }

}  // namespace zot
