// A character's attacks and the choice among them. The manager's object holds the attacks as children;
// a pick chooses the current set (the selector's, else every active attack), takes an attack of the asked
// group by the selection mode, passes it through the attack's filter and remembers it as the current and
// the last attack. The attacking state then runs the current attack.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/characters/CharacterComponent.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttackManager;

class CharacterAttackSet {
public:
    using GROUP = CharacterAttack::GROUP;
    std::vector<eng::Ref<CharacterAttack>> attacks;

    void Initialize(CharacterAttackManager* manager);
    bool initialized() const { return _initialized; }
    CharacterAttack* GetFirstByGroup(GROUP group);
    CharacterAttack* GetRandomByGroup(GROUP group);
    CharacterAttack* GetRandomByGroupWithHeightCheck(GROUP group);
    CharacterAttack* GetDirectionMatchingByGroup(GROUP group);
    CharacterAttack* GetRandomChargedAttackByGroup(GROUP group);
    CharacterAttack* GetByName(const std::string& name);
    // The group's non-charged attacks; none when the group has no list.
    const std::vector<eng::Ref<CharacterAttack>>* GetAllFromGroup(GROUP group) const;
    bool HasAttacks() const { return !attacks.empty(); }
    void RemoveAttack(CharacterAttack* attack);

private:
    CharacterAttack* FirstFiltered();
    Character* owner() const;

    std::map<GROUP, std::vector<eng::Ref<CharacterAttack>>> _attacksByGroup;
    std::map<std::string, eng::Ref<CharacterAttack>> _attacksByID;
    std::map<GROUP, std::vector<eng::Ref<CharacterAttack>>> _chargedAttacksByGroup;
    eng::Ref<CharacterAttackManager> _manager;
    bool _initialized = false;
    std::vector<CharacterAttack*> _sideAttacks, _frontAttacks, _backAttacks;
};

// Heroes, special enemies and bosses bring their own choice of set and attack.
class CharacterAttackSelector : public eng::Component {
public:
    eng::Ref<CharacterAttack> _forcedNextAttack;
    virtual void Initialize(CharacterAttackManager*) {}
    virtual CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group);
    virtual CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager);
    virtual void PreAttack() {}
    virtual void PostAttack(CharacterAttack*, bool) {}
    void ForceNextAttack(CharacterAttack* attack) { _forcedNextAttack = attack; }
    void RemoveForceNextAttack() { _forcedNextAttack = nullptr; }
};

class CharacterAttackManager : public CharacterComponent {
public:
    enum class SELECTION_MODE : std::int32_t {
        FIRST = 0,
        RANDOM = 1,
        RANDOM_HEIGHTCHECK = 2,
        DIRECTION = 3,
        CUSTOM_SELECTOR = 4
    };
    using GROUP = CharacterAttack::GROUP;

    SELECTION_MODE selectionMode = SELECTION_MODE::RANDOM;
    eng::Ref<CharacterAttack> currentAttack;  // the attack the next attacking state runs
    eng::Ref<CharacterAttack> lastAttack;     // the last attack picked or set
    float extraSpeed = 0.0f;
    float AI_PrimaryOrSecondAttackProbability = 80.0f;
    float AI_PrimaryAndSecondAttackProbability = 50.0f;
    bool instaKillsEnabled = true;

    void Initialize() override;

    void ChooseSet();
    // Chooses the set, then one attack of the group; the pick (possibly none) becomes current and last.
    CharacterAttack* ChooseSetAndAttack(GROUP group);
    void SetAttack(CharacterAttack* attack);
    void SetAttack(const std::string& name);
    CharacterAttack* GetByName(const std::string& name);
    CharacterAttack* GetCurrentAttack() const { return currentAttack.Get(); }
    CharacterAttackSet& defaultSet() { return _defaultSet; }
    CharacterAttackSet* currentSet() { return _currentSet ? _currentSet : &_defaultSet; }
    CharacterAttackSelector* selector() const { return _customSelector.Get(); }
    // Every attack under the manager, inactive ones included.
    const std::vector<CharacterAttack*>& allAttacks();
    void RemoveAttack(const std::string& name);
    virtual CharacterAttack* GetChargedAttack(GROUP group);
    virtual CharacterAttack* ForceNextAttackByName(const std::string& name);
    void RemoveForceNextAttack();
    bool HasAttacks();
    // The set's non-charged attacks of the group, in set order; false when the set has none of it.
    bool GetAllFromGroup(GROUP group, std::vector<CharacterAttack*>& out);
    void PreAttack();
    void PostAttack(CharacterAttack* attack, bool hitted);

private:
    eng::Ref<CharacterAttackSelector> _customSelector;
    CharacterAttackSet _defaultSet;
    CharacterAttackSet* _currentSet = nullptr;
    std::vector<CharacterAttack*> _allAttacks;
    bool _initialized = false;
};

}  // namespace zot
