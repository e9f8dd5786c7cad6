// The conditions director rules are built from. Selections find characters (by object name, in a hit area
// of a hero's attack, in a hero's slots) and store them in the rule's alias table; tests read characters
// from that table. Missing aliases, objects and attacks are reported through DirectorRule::Error and make
// the check false.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/rules/DirectorRule.h"

namespace zot {

using Condition = DirectorRule::Condition;

// Holds the aliases that a subclass's Check gives to the characters it finds, one alias per
// character. The subclass finds them; what it stores is then read by later conditions in the same
// list and by the rule's Begin, so a selection must stand ahead of the tests that use its aliases.
class Select : public Condition {
public:
    std::vector<std::string> _characterAliases;
    bool _refreshAliasesReferences = false;

    // Replaces the whole alias list. The result is the base Select, so setters of a derived class
    // cannot follow in the same chain; call them first or in a statement of their own.
    Select& As(std::vector<std::string> aliases) {
        _characterAliases = std::move(aliases);
        return *this;
    }
    // Every check first clears the aliases, so a failed check leaves none behind.
    Select& Refresh() {
        _refreshAliasesReferences = true;
        return *this;
    }
    bool Check(DirectorRule& rule) override;

protected:
    const std::string& Alias(std::size_t i) const;
    // The rule's character under `alias`; reported when missing.
    static Character* Required(DirectorRule& rule, const std::string& alias);
};

// Looks for a character by a name that is handed over once, when the condition is built. A rule
// that reads the name from a live object therefore keeps the name of that moment.
class SelectCharacter : public Select {
public:
    std::string _gameObjectName;
    bool mustBeAlive = false;

    explicit SelectCharacter(std::string gameObjectName) : _gameObjectName(std::move(gameObjectName)) {}
    // Returns the derived type, so As and Refresh can still be chained after it, but not the other
    // way round.
    SelectCharacter& SetMustBeAlive(bool toggle) {
        mustBeAlive = toggle;
        return *this;
    }
    bool Check(DirectorRule& rule) override;
};

// Two kinds of alias meet here: _targetCharacterAlias names the hero whose attack supplies the hit
// area and must already be in the rule's table, while the character found in that area goes under
// the alias given to As.
class SelectOneCharacterOnAttackArea : public Select {
public:
    std::string _targetCharacterAlias;
    std::string _attackName;
    int _areaIndex = 0;
    bool _forcePosition = false;
    bool _onlyHorizontal = true;
    bool _ignoreIgnorableCharacters = true;
    float _areaRadiusMul = 1.0f;
    // Found on first use and kept.
    eng::Ref<Character> _targetCharacter;
    // Kept along with the hero, so one condition object belongs to one hero and one attack;
    // changing the alias or the attack name after the first check calls for a new object.
    eng::Ref<CharacterAttack> _targetCharacterAttack;
    int _area = -1;  // index into the attack's hit areas once taken

    SelectOneCharacterOnAttackArea(std::string targetCharacterAlias, std::string attackName, int areaIndex,
                                   bool forcePosition = false, bool onlyHorizontal = true,
                                   bool ignoreIgnorableCharacters = true, float areaRadiusMul = 1.0f)
        : _targetCharacterAlias(std::move(targetCharacterAlias)), _attackName(std::move(attackName)),
          _areaIndex(areaIndex), _forcePosition(forcePosition), _onlyHorizontal(onlyHorizontal),
          _ignoreIgnorableCharacters(ignoreIgnorableCharacters), _areaRadiusMul(areaRadiusMul) {}
    bool Check(DirectorRule& rule) override;
};

// Fills two aliases from a list of area indexes, for moves that strike two enemies at once. As in
// the single selection, the constructor's alias is the hero who owns the attack and not one of the
// characters found.
class SelectTwoCharacterOnAttackAreas : public Select {
public:
    std::string _targetCharacterAlias;
    std::string _attackName;
    std::vector<int> _areaIndex;
    bool _forcePosition = false;
    bool _onlyHorizontal = true;
    // Together with the next flag this turns characters away: true refuses those in that state.
    // The double fist passes false here and true for blocking, so it takes a reeling enemy but not
    // a blocking one.
    bool _checkInHittedState = true;
    bool _checkInBlocking = false;
    eng::Ref<Character> _targetCharacter;
    eng::Ref<CharacterAttack> _targetCharacterAttack;
    int _area = -1;  // the area of the latest search
    std::map<std::uint64_t, std::pair<eng::Ref<Character>, eng::Vec3>> _forcePositions;

    SelectTwoCharacterOnAttackAreas(std::string targetCharacterAlias, std::string attackName,
                                    std::vector<int> areaIndex, bool forcePosition = false, bool onlyHorizontal = true,
                                    bool checkInHittedState = true, bool checkInBlocking = false)
        : _targetCharacterAlias(std::move(targetCharacterAlias)), _attackName(std::move(attackName)),
          _areaIndex(std::move(areaIndex)), _forcePosition(forcePosition), _onlyHorizontal(onlyHorizontal),
          _checkInHittedState(checkInHittedState), _checkInBlocking(checkInBlocking) {}
    bool Check(DirectorRule& rule) override;
};

// The alias passed in is the hero whose slots are read; the two characters found go under the
// aliases from As. The rule that pins the hero between two enemies uses it this way.
class SelectTwoCharacterOnTopAndBottomSlots : public Select {
public:
    std::string _targetCharacterAlias;
    explicit SelectTwoCharacterOnTopAndBottomSlots(std::string alias) : _targetCharacterAlias(std::move(alias)) {}
    bool Check(DirectorRule& rule) override;
};

class SelectTwoCharactersOnFrontalSlots : public Select {
public:
    std::string _targetCharacterAlias;
    explicit SelectTwoCharactersOnFrontalSlots(std::string alias) : _targetCharacterAlias(std::move(alias)) {}
    bool Check(DirectorRule& rule) override;
};

class SelectOneCharacterOnFrontalSlots : public Select {
public:
    std::string _targetCharacterAlias;
    explicit SelectOneCharacterOnFrontalSlots(std::string alias) : _targetCharacterAlias(std::move(alias)) {}
    bool Check(DirectorRule& rule) override;
};

class IsSurrounded : public Condition {
public:
    std::string _targetCharacterAlias;
    std::vector<eng::Ref<Character>> _enemies;
    // The constructor always overwrites this 3, so each rule has to state its own count.
    int _enemiesCount = 3;

    IsSurrounded(std::string alias, int enemiesCount)
        : _targetCharacterAlias(std::move(alias)), _enemiesCount(enemiesCount) {}
    bool Check(DirectorRule& rule) override;
};

class CharacterHasTag : public Condition {
public:
    std::string _targetCharacterAlias;
    CharacterStats::TAGS _tag;
    CharacterHasTag(std::string alias, CharacterStats::TAGS tag) : _targetCharacterAlias(std::move(alias)), _tag(tag) {}
    bool Check(DirectorRule& rule) override;
};

class CharacterHasItemInHand : public Condition {
public:
    std::string _targetCharacterAlias;
    int _handID = 0;  // 0 right, 1 left
    CharacterHasItemInHand(std::string alias, int handID) : _targetCharacterAlias(std::move(alias)), _handID(handID) {}
    bool Check(DirectorRule& rule) override;
};

// The character comes from the rule's table, so a selection that stores it has to come earlier in
// the list.
class CharacterIsAttacking : public Condition {
public:
    std::string _targetCharacterAlias;
    std::string _attackNameContains;
    bool _returnTrueIfNotAttacking = false;
    bool _toggle = true;

    CharacterIsAttacking(std::string alias, std::string attackNameContains, bool returnTrueIfNotAttacking)
        : _targetCharacterAlias(std::move(alias)), _attackNameContains(std::move(attackNameContains)),
          _returnTrueIfNotAttacking(returnTrueIfNotAttacking) {}
    // Sets the flag rather than flipping it, so calling it twice still means "not".
    CharacterIsAttacking& Not() {
        _toggle = false;
        return *this;
    }
    bool Check(DirectorRule& rule) override;
};

// The raw input of this frame, before the director hands it to the character's state.
class HasAttackInput : public Condition {
public:
    std::string _targetCharacterAlias;
    bool _primaryOrSecondary = false;  // false: attack 0 button, true: attack 1 button
    HasAttackInput(std::string alias, bool primaryOrSecondary)
        : _targetCharacterAlias(std::move(alias)), _primaryOrSecondary(primaryOrSecondary) {}
    bool Check(DirectorRule& rule) override;
};

class HasBlockInput : public Condition {
public:
    std::string _targetCharacterAlias;
    explicit HasBlockInput(std::string alias) : _targetCharacterAlias(std::move(alias)) {}
    bool Check(DirectorRule& rule) override;
};

class HasGrabInput : public Condition {
public:
    std::string _targetCharacterAlias;
    explicit HasGrabInput(std::string alias) : _targetCharacterAlias(std::move(alias)) {}
    bool Check(DirectorRule& rule) override;
};

// The order of the two aliases matters, because the test runs from source to target. To ask
// whether an enemy faces the hero, pass the enemy first.
class CharacterIsLookingAt : public Condition {
public:
    std::string _characterSource;
    std::string _characterTarget;
    CharacterIsLookingAt(std::string source, std::string target)
        : _characterSource(std::move(source)), _characterTarget(std::move(target)) {}
    bool Check(DirectorRule& rule) override;
};

// A draw of `_value` per cent, held for at least a quarter of a second of game time; false before the
// first draw.
class Probability : public Condition {
public:
    float _value = 0.0f;
    float _changeTime = 0.0f;
    // The draw lives in the condition object, so two Probability conditions with the same value
    // can disagree in the same frame. Since a rule stops at its first false condition, one placed
    // late in the list is not checked in every frame, and its draw can then be held for longer.
    bool _result = false;
    explicit Probability(float val) : _value(val) {}
    bool Check(DirectorRule& rule) override;
};

// Shared by every CharacterIsOnState<T>: the character under the alias, or the report and none.
Character* CharacterForStateTest(DirectorRule& rule, const std::string& alias);

// Tests the current state by dynamic_cast, so a state derived from T counts as T. Checking for a
// general block state thus also accepts a hero's own version of it, and Not() refuses both.
template <class T>
class CharacterIsOnState : public Condition {
public:
    std::string _targetCharacterAlias;
    bool _toggle = true;

    explicit CharacterIsOnState(std::string alias) : _targetCharacterAlias(std::move(alias)) {}
    // Sets the flag instead of toggling it; a second call changes nothing.
    CharacterIsOnState& Not() {
        _toggle = false;
        return *this;
    }
    bool Check(DirectorRule& rule) override {
        Character* c = CharacterForStateTest(rule, _targetCharacterAlias);
        // A missing character fails the check even after Not(), so "not in this state" still
        // requires that the character exists.
        if (!c) return false;
        // A character with no current state gives a null cast and counts as not being in T, which
        // makes the plain test false and the Not() test true.
        const bool inState = dynamic_cast<T*>(c->currentState()) != nullptr;
        return inState == _toggle;
    }
};

}  // namespace zot
