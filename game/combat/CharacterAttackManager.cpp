/*
 * Sorts a character's attacks by group and by name and picks one on request. A pick first settles
 * the current set, filling its lookup lists on first use, then asks that set by the selection mode
 * and stores the answer, even when it is none. Picks by group fall back to the first attack of the
 * set, so a caller may receive an attack of another group. Set-up runs once, on demand; a custom
 * selector, when one is in use, supplies the set and the attack and receives the PreAttack and
 * PostAttack calls.
 */
#include "game/combat/CharacterAttackManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/physics/Physics.h"
#include "game/characters/Character.h"
#include "game/core/ZotCONSTS.h"

namespace zot {
namespace {

using GROUP = CharacterAttack::GROUP;

const char* GroupName(GROUP g) {
    switch (g) {
        case GROUP::ATTACK0: return "ATTACK0";
        case GROUP::ATTACK1: return "ATTACK1";
        case GROUP::COMBO0: return "COMBO0";
        case GROUP::ATTACK1_FALLBACK: return "ATTACK1_FALLBACK";
    }
    return "?";
}

// The filter has the last word: it may answer another attack or none, so callers must expect null
// even for a valid attack.
CharacterAttack* Filtered(CharacterAttack* a) { return a ? a->Get() : nullptr; }

template <class List>
CharacterAttack* RandomOf(const List& list) {
    if (list.empty()) return nullptr;
    // The clamp below keeps the index inside the list even if the draw returns the upper bound:
    // with three attacks a draw of 3 becomes 2.
    const int i = eng::Random::Int(0, static_cast<int>(list.size()));
    return &*list[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

// ---- set ----

Character* CharacterAttackSet::owner() const {
    // The owner is reached through the manager, so there is none until Initialize has stored one.
    CharacterAttackManager* m = _manager.Get();
    return m ? m->character() : nullptr;
}

void CharacterAttackSet::Initialize(CharacterAttackManager* manager) {
    // A second run would append each attack to its group list again and skew the random picks.
    if (_initialized) return;
    _initialized = true;
    _manager = manager;
    for (const auto& ref : attacks) {
        CharacterAttack* a = ref.Get();
        if (!a) continue;
        a->Initialize(manager);
        const bool charged = dynamic_cast<CharacterAttack_CHARGED*>(a) != nullptr;
        // The entry is created even for a charged attack, so a group with only charged attacks has
        // an empty list here rather than no list. Searches therefore test for both.
        auto& list = _attacksByGroup[a->group];
        if (!charged) list.emplace_back(a);
        // Names are the object names; when two attacks share one, the later in the list wins.
        _attacksByID[a->gameObject()->name()] = a;
        auto& chargedList = _chargedAttacksByGroup[a->group];
        if (charged) chargedList.emplace_back(a);
    }
}

CharacterAttack* CharacterAttackSet::FirstFiltered() {
    // The search ends at the first reference that is set, whatever its filter answers; later
    // attacks are not tried.
    for (const auto& a : attacks)
        if (a) return Filtered(a.Get());
    return nullptr;
}

CharacterAttack* CharacterAttackSet::GetFirstByGroup(GROUP group) {
    auto it = _attacksByGroup.find(group);
    if (it != _attacksByGroup.end() && !it->second.empty()) return it->second.front().Get();
    return FirstFiltered();
}

CharacterAttack* CharacterAttackSet::GetRandomByGroup(GROUP group) {
    auto it = _attacksByGroup.find(group);
    if (it != _attacksByGroup.end() && !it->second.empty()) return Filtered(RandomOf(it->second));
    return FirstFiltered();
}

CharacterAttack* CharacterAttackSet::GetRandomByGroupWithHeightCheck(GROUP group) {
    // Casts one ray at the character's own height and one Y_UP above it, and narrows the random
    // pick to attacks that suit what was struck. Without an owner, a hit or a matching attack it
    // is the plain random pick.
    auto it = _attacksByGroup.find(group);
    Character* c = owner();
    if (it == _attacksByGroup.end() || !c) return GetRandomByGroup(group);
    // Only the horizontal facing counts: a direction x of -0.6 gives a ray along (-1, 0, 0). An x
    // of zero leaves no direction to normalize, so both rays are skipped.
    const eng::Vec3 d = eng::Vec3{1, 0, 0} * c->direction().x;
    const eng::Vec3 p = c->GetPosition();
    const std::uint32_t mask = ZotCONSTS::Get().RAYCAST_BREAKABLEITEM;
    const bool low = d.SqrLength() > 0.0f && eng::Physics::Raycast(p, d.Normalized(), 2.5f, mask).has_value();
    const bool high =
        d.SqrLength() > 0.0f &&
        eng::Physics::Raycast(p + eng::Vec3{0, CharacterAttack::Y_UP, 0}, d.Normalized(), 2.5f, mask).has_value();
    if (!low && !high) return GetRandomByGroup(group);
    std::vector<CharacterAttack*> matching;
    for (const auto& a : it->second) {
        if (!a) continue;
        // When both rays hit, DOWN and UP attacks compete in the same draw.
        if ((low && a->type == CharacterAttack::TYPE::DOWN) || (high && a->type == CharacterAttack::TYPE::UP))
            matching.push_back(a.Get());
    }
    if (!matching.empty()) return Filtered(RandomOf(matching));
    return GetRandomByGroup(group);
}

CharacterAttack* CharacterAttackSet::GetDirectionMatchingByGroup(GROUP group) {
    Character* c = owner();
    auto it = _attacksByGroup.find(group);
    // Reached only when the group has neither plain nor charged attacks. A group with charged ones
    // alone passes this test with an empty list and ends at the last fallback without a log entry.
    if (it == _attacksByGroup.end()) {
        const std::string who = c ? c->gameObject()->name() : std::string("?");
        if (attacks.empty()) {
            eng::Log::Error(who + " has no attacks!!");
            return nullptr;
        }
        eng::Log::Error(who + " has no attacks of group " + GroupName(group) + ": Fallbacking to first attack found");
        return FirstFiltered();
    }
    // These lists are members reused between calls, so they must be emptied or attacks from an
    // earlier pick would join this one.
    _sideAttacks.clear();
    _frontAttacks.clear();
    _backAttacks.clear();
    const eng::Vec3 f = c ? c->direction() : eng::Vec3{1, 0, 0};
    // The facing counts as back or front once its depth part exceeds 0.3 of its sideways part.
    // Facing (0.8, 0, 0.5) gives a limit of 0.24, so BACK attacks qualify; facing (1, 0, 0.2)
    // gives 0.3, so only SIDE attacks do.
    const float t = 0.3f * std::fabs(f.x);
    for (const auto& ref : it->second) {
        CharacterAttack* a = ref.Get();
        if (!a) continue;
        if (f.z > t && a->direction == CharacterAttack::DIRECTION::BACK) _backAttacks.push_back(a);
        if (std::fabs(f.z) > t && f.z < 0 && a->direction == CharacterAttack::DIRECTION::FRONT)
            _frontAttacks.push_back(a);
        // Side attacks are gathered for every facing, as the fallback when the group has no front
        // or back attack that fits.
        if (a->direction == CharacterAttack::DIRECTION::SIDE) _sideAttacks.push_back(a);
    }
    // The sign of f.z lets at most one of the front and back lists fill, so their order here does
    // not matter.
    if (!_frontAttacks.empty()) return RandomOf(_frontAttacks);
    if (!_backAttacks.empty()) return RandomOf(_backAttacks);
    if (!_sideAttacks.empty()) return Filtered(RandomOf(_sideAttacks));
    return FirstFiltered();
}

CharacterAttack* CharacterAttackSet::GetRandomChargedAttackByGroup(GROUP group) {
    auto it = _chargedAttacksByGroup.find(group);
    // Without a charged attack in the group the answer may be a plain attack, so callers must
    // check the type before charging it.
    if (it != _chargedAttacksByGroup.end() && !it->second.empty()) return Filtered(RandomOf(it->second));
    return FirstFiltered();
}

CharacterAttack* CharacterAttackSet::GetByName(const std::string& name) {
    auto it = _attacksByID.find(name);
    // A name the set lacks answers none: handing out another blow in its place would start the wrong
    // attack (or remove the wrong one) for whoever asked.
    return it != _attacksByID.end() ? it->second.Get() : nullptr;
}

const std::vector<eng::Ref<CharacterAttack>>* CharacterAttackSet::GetAllFromGroup(GROUP group) const {
    // The pointer leads into the set's own map: RemoveAttack changes the list behind it, so it
    // should not be walked while attacks are removed.
    auto it = _attacksByGroup.find(group);
    return it == _attacksByGroup.end() ? nullptr : &it->second;
}

void CharacterAttackSet::RemoveAttack(CharacterAttack* attack) {
    // The manager's removal by name relies on this: an unknown name arrives here as null and
    // changes nothing.
    if (!attack) return;
    auto it = _attacksByGroup.find(attack->group);
    if (it != _attacksByGroup.end())
        std::erase_if(it->second, [&](const eng::Ref<CharacterAttack>& a) { return a.Get() == attack; });
    // Erasing invalidates the iterator, so the loop continues from the one erase returns and
    // advances by itself only when nothing was erased.
    for (auto n = _attacksByID.begin(); n != _attacksByID.end();) {
        if (n->second.Get() == attack) n = _attacksByID.erase(n);
        else ++n;
    }
    std::erase_if(attacks, [&](const eng::Ref<CharacterAttack>& a) { return a.Get() == attack; });
}

// ---- selector ----

CharacterAttack* CharacterAttackSelector::Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) {
    // The base choice ignores _forcedNextAttack; a derived selector has to honour it in its own
    // Select.
    return manager ? manager->defaultSet().GetFirstByGroup(group) : nullptr;
}

CharacterAttackSet* CharacterAttackSelector::GetCurrentSet(CharacterAttackManager* manager) {
    return manager ? &manager->defaultSet() : nullptr;
}

// ---- manager ----

void CharacterAttackManager::Initialize() {
    if (_initialized) return;
    // Set before the work below, because the pick at the end goes through ChooseSet, which calls
    // Initialize while the flag is false and would recurse without end.
    _initialized = true;
    CharacterComponent::Initialize();
    // The selector is looked up in this mode alone. In the other modes _customSelector stays
    // empty, and the calls that forward to it do nothing.
    if (selectionMode == SELECTION_MODE::CUSTOM_SELECTOR) {
        _customSelector = gameObject()->GetComponent<CharacterAttackSelector>();
        if (!_customSelector)
            eng::Log::Error("You selected CUSTOM_SELECTOR, so please add a CharacterAttackSelector component here",
                            this);
        else _customSelector->Initialize(this);
    }
    // Whatever the list held before is replaced by the active attacks under this object, and their
    // order decides which attack counts as first.
    _defaultSet.attacks.clear();
    for (CharacterAttack* a : gameObject()->GetComponentsInChildren<CharacterAttack>(false))
        _defaultSet.attacks.emplace_back(a);
    _defaultSet.Initialize(this);
    // Makes a first pick so that an attack is current before anyone asks. A custom selector
    // therefore gets a Select call during set-up, after its own Initialize.
    ChooseSetAndAttack(GROUP::ATTACK0);
}

void CharacterAttackManager::ChooseSet() {
    if (!_initialized) Initialize();
    CharacterAttackSelector* s = _customSelector.Get();
    // Cleared first so that a selector answering none leads to the default set and not to the set
    // of the previous pick.
    _currentSet = nullptr;
    if (selectionMode == SELECTION_MODE::CUSTOM_SELECTOR && s) _currentSet = s->GetCurrentSet(this);
    if (!_currentSet) _currentSet = &_defaultSet;
    // Sets brought by a selector are filled here on their first use; until then their group and
    // name lookups are empty.
    if (!_currentSet->initialized()) _currentSet->Initialize(this);
}

CharacterAttack* CharacterAttackManager::ChooseSetAndAttack(GROUP group) {
    ChooseSet();
    CharacterAttackSet& set = *_currentSet;
    CharacterAttack* pick = nullptr;
    switch (selectionMode) {
        case SELECTION_MODE::FIRST: pick = set.GetFirstByGroup(group); break;
        case SELECTION_MODE::RANDOM: pick = set.GetRandomByGroup(group); break;
        case SELECTION_MODE::RANDOM_HEIGHTCHECK: pick = set.GetRandomByGroupWithHeightCheck(group); break;
        case SELECTION_MODE::DIRECTION: pick = set.GetDirectionMatchingByGroup(group); break;
        case SELECTION_MODE::CUSTOM_SELECTOR:
            // Without a selector (logged at set-up) the base selector's choice.
            pick = _customSelector ? _customSelector->Select(this, group) : _defaultSet.GetFirstByGroup(group);
            break;
    }
    // None is stored as well, so the previous attack does not survive a failed pick.
    currentAttack = pick;
    lastAttack = pick;
    return pick;
}

void CharacterAttackManager::SetAttack(CharacterAttack* attack) {
    currentAttack = attack;
    lastAttack = attack;
}

void CharacterAttackManager::SetAttack(const std::string& name) {
    ChooseSet();
    // An unknown name gives null, which clears both the current and the last attack.
    SetAttack(_currentSet->GetByName(name));
}

CharacterAttack* CharacterAttackManager::GetByName(const std::string& name) {
    ChooseSet();
    return _currentSet->GetByName(name);
}

const std::vector<CharacterAttack*>& CharacterAttackManager::allAttacks() {
    // Each call rebuilds the one member list, so a reference kept from an earlier call sees its
    // contents change.
    _allAttacks = gameObject()->GetComponentsInChildren<CharacterAttack>(true);
    return _allAttacks;
}

void CharacterAttackManager::RemoveAttack(const std::string& name) {
    // The removal touches the current set alone; the attack's object stays under the manager and
    // other sets keep their reference.
    ChooseSet();
    _currentSet->RemoveAttack(_currentSet->GetByName(name));
}

CharacterAttack* CharacterAttackManager::GetChargedAttack(GROUP group) {
    if (!_initialized) Initialize();
    // Uses the set of the last choice without choosing again, unlike the other lookups here.
    CharacterAttack* a = currentSet()->GetRandomChargedAttackByGroup(group);
    SetAttack(a);
    return a;
}

CharacterAttack* CharacterAttackManager::ForceNextAttackByName(const std::string& name) {
    CharacterAttack* a = GetByName(name);
    // Only a custom selector can hold the forced attack. Without one the attack is found and
    // returned but nothing is forced; an unknown name clears a force still waiting.
    if (CharacterAttackSelector* s = _customSelector.Get()) s->_forcedNextAttack = a;
    return a;
}

void CharacterAttackManager::RemoveForceNextAttack() {
    if (CharacterAttackSelector* s = _customSelector.Get()) s->RemoveForceNextAttack();
    eng::Log::Warning("REMOVE FORCE NEXT ATTACK", this);
}

bool CharacterAttackManager::HasAttacks() {
    // On an uninitialized manager this question runs the whole set-up, first pick included.
    ChooseSet();
    return _currentSet->HasAttacks();
}

bool CharacterAttackManager::GetAllFromGroup(GROUP group, std::vector<CharacterAttack*>& out) {
    out.clear();
    ChooseSet();
    const auto* list = _currentSet->GetAllFromGroup(group);
    if (!list) return false;
    // Unset references are dropped, so a list holding nothing else also answers false.
    for (const auto& a : *list)
        if (a) out.push_back(a.Get());
    return !out.empty();
}

void CharacterAttackManager::PreAttack() {
    if (CharacterAttackSelector* s = _customSelector.Get()) s->PreAttack();
}

void CharacterAttackManager::PostAttack(CharacterAttack* attack, bool hitted) {
    if (CharacterAttackSelector* s = _customSelector.Get()) s->PostAttack(attack, hitted);
}

using Mode = CharacterAttackManager::SELECTION_MODE;
// The comma expression yields true, giving the static a value so that the registration runs at
// start-up. Statics in one file are set up in order, so the mode names are registered before the
// class whose field uses them.
static const bool kRegEnums =
    (eng::RegisterEnum<Mode>("CharacterAttackManager.SELECTION_MODE", {{"FIRST", Mode::FIRST},
                                                                       {"RANDOM", Mode::RANDOM},
                                                                       {"RANDOM_HEIGHTCHECK", Mode::RANDOM_HEIGHTCHECK},
                                                                       {"DIRECTION", Mode::DIRECTION},
                                                                       {"CUSTOM_SELECTOR", Mode::CUSTOM_SELECTOR}}),
     true);
static const auto kReg =
    eng::Register<CharacterAttackManager, CharacterComponent>("CharacterAttackManager")
        .Field("selectionMode", &CharacterAttackManager::selectionMode)
        .Field("extraSpeed", &CharacterAttackManager::extraSpeed)
        .Field("AI_PrimaryOrSecondAttackProbability", &CharacterAttackManager::AI_PrimaryOrSecondAttackProbability)
        .Field("AI_PrimaryAndSecondAttackProbability", &CharacterAttackManager::AI_PrimaryAndSecondAttackProbability)
        .Field("instaKillsEnabled", &CharacterAttackManager::instaKillsEnabled);
// Attack sets are plain records in the selectors' content (each hero's and the enemies' selectors keep
// several), so the record is registered once, here, with the manager that owns the type.
static const auto kRegSet =
    eng::RegisterRecord<CharacterAttackSet>("CharacterAttackSet").Field("attacks", &CharacterAttackSet::attacks);
// The base selector can be used as a component itself: its choice is the default set's first
// attack of the group.
static const auto kRegSelector = eng::Register<CharacterAttackSelector, eng::Component>("CharacterAttackSelector");

}  // namespace zot
