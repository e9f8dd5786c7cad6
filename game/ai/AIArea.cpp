// AI areas: contacts of the volume apply or revert its rules; disabling the area during play gives every
// recorded character its chart back. A character keeps the record of the chart it had when it first
// entered until that chart is given back, so a second apply while it is still inside (a second stay
// contact after enabling, another rule plugging it again) cannot make the area's own chart the one it
// returns to.
#include "game/ai/AIArea.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/ai/AI.h"
#include "game/ai/delegates/AIScriptDelegate.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/states/GameState_BEATEMUP.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

namespace {

// Null for no character, no commander, or a commander of another kind. Apply, Revert and RevertAll
// use this as their test for a computer-driven character.
CharacterCommander_CPU* Cpu(Character* c) {
    return c ? dynamic_cast<CharacterCommander_CPU*>(c->commander.Get()) : nullptr;
}

// The member pointer chooses which hero handle of the level manager to read. Null without a level
// manager, which then matches no real character in the comparisons below.
Character* Hero(eng::Ref<Character> LevelManager::*hero) {
    return LevelManager::exists() ? (LevelManager::instance()->*hero).Get() : nullptr;
}

std::string DelegateText(const eng::Ref<AIScriptDelegate>& d) { return d ? d->ToString() : std::string(); }

}  // namespace

// ---- rules ----

Character* AIAreaRule::GetFriend(Character* character) const {
    // The result is the partner of the character that made the contact, not that character. With
    // ORVANEL, the rule takes effect when the partner is the orvanel hero, whoever touched the
    // volume; a contact from a character outside the GOOD faction gives nobody.
    if (!character || character->faction != Character::Faction::GOOD || !LevelManager::exists()) return nullptr;
    Character* partner = LevelManager::instance()->GetFriend(character);
    switch (friendType) {
        case FRIEND_TYPE::BOTH: return partner;
        case FRIEND_TYPE::ORVANEL: return partner && partner == Hero(&LevelManager::orvanel) ? partner : nullptr;
        case FRIEND_TYPE::QUAB: return partner && partner == Hero(&LevelManager::quab) ? partner : nullptr;
    }
    return nullptr;
}

// Unlike GetFriend, this tests the character itself and returns it or null.
Character* AIAreaRule::FilterMyAI(Character* character) const {
    if (!character) return nullptr;
    switch (myAiType) {
        case MYAI_TYPE::ALL: return character;
        case MYAI_TYPE::ORVANEL: return character == Hero(&LevelManager::orvanel) ? character : nullptr;
        case MYAI_TYPE::QUAB: return character == Hero(&LevelManager::quab) ? character : nullptr;
    }
    return nullptr;
}

// Turns the character in contact into the one the rule acts on, or null for none. It is worked out
// anew on entering and on leaving, from the faction, human control and heroes of that moment.
Character* AIAreaRule::Target(Character* character) const {
    if (!character) return nullptr;
    switch (target) {
        case TARGET::ALL_CHARACTERS: return character;
        case TARGET::FRIEND_AI: return GetFriend(character);
        // A human-controlled character is refused before the hero filter is asked.
        case TARGET::MY_AI: return IsHuman(character) ? nullptr : FilterMyAI(character);
        case TARGET::FACTION_EVIL: return character->faction == Character::Faction::EVIL ? character : nullptr;
        case TARGET::FACTION_GOOD: return character->faction == Character::Faction::GOOD ? character : nullptr;
    }
    return nullptr;
}

void AIAreaRule::OnEnter(Character* character) { Apply(Target(character)); }
void AIAreaRule::OnExit(Character* character) { Revert(Target(character)); }

void AIAreaRule::Apply(Character* character) {
    CharacterCommander_CPU* cpu = Cpu(character);
    if (!cpu) return;
    // This overwrites the rule's own path, so the configured chart is not used once a delegate is
    // present. MIXED keeps its path and still hands the delegate over below.
    if (type == TYPE::SCRIPT_DELEGATE && scriptDelegate) flowchartPath = "Common/ScriptDelegate";
    std::string& previous = _previousFlowcharts[character];
    // An empty entry means nothing is recorded yet. A character on "Main" gets "Main" stored and
    // then the area's chart plugged; a second Apply finds "Main" and leaves it.
    if (previous.empty()) previous = cpu->currentAIFlowchartName();
    eng::Log::Info("  " + character->ToString() + " APPLY AREA " + DelegateText(scriptDelegate) +
                   " ******************************************** PREVIOUS AI: " + previous);
    cpu->PlugAI(flowchartPath);
    // Follows the plug, so the delegate goes to the context the input holds after the chart
    // change. FLOW_CHART rules ignore a delegate even if one is set.
    if (type != TYPE::FLOW_CHART && scriptDelegate)
        if (Input_CPU* in = cpu->flowchartInput(); in && in->context())
            in->context()->SetScriptDelegate(scriptDelegate.Get());
}

void AIAreaRule::Revert(Character* character) {
    if (!character) return;
    CharacterCommander_CPU* cpu = Cpu(character);
    std::string* previous = _previousFlowcharts.Find(character);
    // Without a record this rule never changed the character, so leaving has nothing to undo.
    if (!cpu || !previous) return;
    switch (revert) {
        case REVERT::ROLLBACK: {
            // Copied because the pointer leads into the map entry that the next line erases.
            const std::string name = *previous;
            _previousFlowcharts.Erase(character);
            eng::Log::Info("REVERT AREA *************+" + DelegateText(scriptDelegate) +
                           "******************************* PREVIOUS AI: " + name);
            cpu->PlugAI(name);
            break;
        }
        case REVERT::FORCE_MAIN:
            _previousFlowcharts.Erase(character);
            // The recorded name is dropped unused: the character goes to "Main" of its current
            // folder, whatever it ran before.
            CharacterCommander_CPU::PlugAIFromCurrentFolder(character, "Main");
            break;
        // The record stays as well, so a later entry still finds the chart from before the first
        // one.
        case REVERT::KEEP: break;
    }
}

void AIAreaRule::RevertAll() {
    _previousFlowcharts.Prune();
    // Works on a copy, since the loop below erases entries from the map and plugging a chart runs
    // other code. KEEP rules pass through without changing anything.
    std::vector<std::pair<eng::Ref<Character>, std::string>> records;
    for (auto& e : _previousFlowcharts) records.emplace_back(e.key, e.value);
    for (auto& [ref, name] : records) {
        Character* c = ref.Get();
        CharacterCommander_CPU* cpu = Cpu(c);
        // A character that is no longer computer-driven is skipped and its record stays.
        if (!cpu) continue;
        if (revert == REVERT::ROLLBACK) {
            _previousFlowcharts.Erase(ref);
            cpu->PlugAI(name);
        } else if (revert == REVERT::FORCE_MAIN) {
            _previousFlowcharts.Erase(ref);
            CharacterCommander_CPU::PlugAIFromCurrentFolder(c, "Main");
        }
    }
}

// ---- the area ----

Character* AIArea::CharacterOf(eng::Collider* other) {
    if (!other) return nullptr;
    // The collider's own object is asked first, then the body it is attached to, which finds a
    // character whose collider sits on a separate object. A character without stats counts as not
    // ignoring areas.
    Character* c = other->GetComponent<Character>();
    if (!c)
        if (eng::RigidBody* body = other->attachedBody()) c = body->GetComponent<Character>();
    if (!c || (c->stats && c->stats->ignoreAIAreaTriggers)) return nullptr;
    return c;
}

void AIArea::OnTriggerEnter(eng::Collider* other) {
    Character* c = CharacterOf(other);
    if (!c) return;
    // A rule may set off code that destroys the character. The handle is read again for each rule,
    // and a null passes through Target and Apply without effect.
    const eng::Ref<Character> keep(c);
    for (AIAreaRule& r : rules) r.OnEnter(keep.Get());
}

void AIArea::OnTriggerExit(eng::Collider* other) {
    Character* c = CharacterOf(other);
    if (!c) return;
    const eng::Ref<Character> keep(c);
    for (AIAreaRule& r : rules) r.OnExit(keep.Get());
}

void AIArea::OnTriggerStay(eng::Collider* other) {
    // Lets characters already inside when the area is enabled count as entering. Every stay
    // contact in the window runs the rules again, which the record kept in Apply allows for.
    if (_callTriggerEnterOnEnable) OnTriggerEnter(other);
}

namespace {

// Runs on the game controller's object, so the window closes even if the area is switched off again.
eng::Routine CloseEnterWindow(eng::Ref<AIArea> area) {
    // The window covers the rest of the enabling frame and the whole next one: enabled in frame
    // 10, it closes at the end of frame 11.
    co_await eng::EndOfFrame;
    co_await eng::NextFrame;
    co_await eng::EndOfFrame;
    if (AIArea* a = area.Get()) a->_callTriggerEnterOnEnable = false;
}

}  // namespace

void AIArea::OnEnable() {
    if (!triggerStayEnabled) return;
    // Set before the routine starts, so that the routine's reset always comes later.
    _callTriggerEnterOnEnable = true;
    if (Game* g = Game::exists() ? Game::instance() : nullptr) {
        g->StartRoutine(CloseEnterWindow(eng::Ref<AIArea>(this)));
    } else {
        // Nothing to close the window: one without an end would re-enter on every contact.
        _callTriggerEnterOnEnable = false;
    }
}

// Charts are given back only while the game is in its beat 'em up state. In any other state, or
// without a game, the records are left untouched.
void AIArea::OnDisable() {
    Game* g = Game::exists() ? Game::instance() : nullptr;
    if (!g || !g->IsState<GameState_BEATEMUP>()) return;
    for (AIAreaRule& r : rules) r.RevertAll();
}

namespace {

using Rule = AIAreaRule;

// The comma expressions run each registration in turn and the closing true gives the constant its
// value. Constants in one source file are initialised from top to bottom, so the enums are
// registered before the records whose fields use them.
const bool kEnums =
    (eng::RegisterEnum<Rule::TARGET>("AIAreaRule.TARGET", {{"ALL_CHARACTERS", Rule::TARGET::ALL_CHARACTERS},
                                                           {"FRIEND_AI", Rule::TARGET::FRIEND_AI},
                                                           {"MY_AI", Rule::TARGET::MY_AI},
                                                           {"FACTION_EVIL", Rule::TARGET::FACTION_EVIL},
                                                           {"FACTION_GOOD", Rule::TARGET::FACTION_GOOD}}),
     eng::RegisterEnum<Rule::TYPE>("AIAreaRule.TYPE", {{"FLOW_CHART", Rule::TYPE::FLOW_CHART},
                                                       {"SCRIPT_DELEGATE", Rule::TYPE::SCRIPT_DELEGATE},
                                                       {"MIXED", Rule::TYPE::MIXED}}),
     eng::RegisterEnum<Rule::FRIEND_TYPE>("AIAreaRule.FRIEND_TYPE", {{"BOTH", Rule::FRIEND_TYPE::BOTH},
                                                                     {"ORVANEL", Rule::FRIEND_TYPE::ORVANEL},
                                                                     {"QUAB", Rule::FRIEND_TYPE::QUAB}}),
     eng::RegisterEnum<Rule::MYAI_TYPE>(
         "AIAreaRule.MYAI_TYPE",
         {{"ALL", Rule::MYAI_TYPE::ALL}, {"ORVANEL", Rule::MYAI_TYPE::ORVANEL}, {"QUAB", Rule::MYAI_TYPE::QUAB}}),
     eng::RegisterEnum<Rule::REVERT>("AIAreaRule.REVERT", {{"ROLLBACK", Rule::REVERT::ROLLBACK},
                                                           {"KEEP", Rule::REVERT::KEEP},
                                                           {"FORCE_MAIN", Rule::REVERT::FORCE_MAIN}}),
     true);

// The map of previous charts is left out, being state that is built up during play.
const auto kRegRule = eng::RegisterRecord<Rule>("AIAreaRule")
                          .Field("target", &Rule::target)
                          .Field("type", &Rule::type)
                          .Field("friendType", &Rule::friendType)
                          .Field("myAiType", &Rule::myAiType)
                          .Field("revert", &Rule::revert)
                          .Field("flowchartPath", &Rule::flowchartPath)
                          .Field("scriptDelegate", &Rule::scriptDelegate);
// Stands after the rule record because its "rules" field is a list of those records.
const auto kRegArea = eng::Register<AIArea, eng::Component>("AIArea")
                          .Field("rules", &AIArea::rules)
                          .Field("triggerStayEnabled", &AIArea::triggerStayEnabled);

}  // namespace

}  // namespace zot
