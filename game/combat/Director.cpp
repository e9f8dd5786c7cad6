/*
 * Turns registered factories into an ordered list of rules and drives them each frame ahead of the
 * commanders' input, so a rule can rewrite input before a character acts on it. Removal is
 * deferred: RemoveRule queues weak references, and UpdateRules erases them after its walk. Start
 * fills the list once, so a factory registered later has no effect on a director already started.
 */
#include "game/combat/Director.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/characters/CharacterCommander.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

Director* Director::instance() {
    if (Director* d = instance_.Get()) return d;
    if (Director* d = eng::World::FindFirst<Director>()) return instance_ = d, d;
    Director* d = eng::GameObject::Create("_DIRECTOR")->AddComponent<Director>();
    instance_ = d;
    return d;
}

bool Director::exists() { return instance_.Get() != nullptr; }

// The map is built on first use, so static initialisers in other source files can register
// whatever order they run in.
std::map<int, Director::RuleFactory>& Director::ruleFactories() {
    static std::map<int, RuleFactory> factories;
    return factories;
}

// A second factory under the same order replaces the first.
void Director::RegisterRuleFactory(int order, RuleFactory factory) { ruleFactories()[order] = std::move(factory); }

void Director::Awake() {
    if (instance_ == nullptr) instance_ = this;
}

void Director::Start() {
    // The map walks its keys in ascending order, so the rule of order 111 is checked before that
    // of 112.
    for (auto& [order, make] : ruleFactories()) {
        if (!make) continue;
        if (RulePtr rule = make()) _rules.push_back(std::move(rule));
    }
}

void Director::OnDestroy() {
    // A duplicate director being destroyed must not clear the reference to the current one.
    if (instance_.Get() == this) instance_ = nullptr;
}

void Director::RemoveRule(DirectorRule* rule) {
    auto it = std::find_if(_rules.begin(), _rules.end(), [rule](const RulePtr& r) { return r.get() == rule; });
    // A rule queued twice does no harm: the second entry no longer finds it in the list.
    if (rule && it != _rules.end()) _rulesToRemove.push_back(*it);
}

void Director::UpdateRules() {
    if (isCutscenePlaying && isCutscenePlaying()) return;
    // A snapshot keeps every rule of this pass alive and the walk valid even when a rule's work appends
    // to the list or takes a rule out of it.
    const std::vector<RulePtr> walk = _rules;
    for (const RulePtr& rule : walk) {
        if (!rule || !rule->active()) continue;
        if (rule->CheckConditions()) {
            rule->Exec();
            // Leaving here skips the removals below as well, so they wait for a pass in which no
            // exclusive rule fires.
            if (rule->isExclusive) return;
        }
    }
    if (_rulesToRemove.empty()) return;
    const std::vector<std::weak_ptr<DirectorRule>> queue = std::move(_rulesToRemove);
    _rulesToRemove.clear();
    for (const std::weak_ptr<DirectorRule>& q : queue) {
        const RulePtr gone = q.lock();
        if (!gone) continue;
        auto it = std::find(_rules.begin(), _rules.end(), gone);
        if (it != _rules.end()) _rules.erase(it);
    }
}

bool Director::ListenEnemiesFollowOnlyOrvanel(const InputState& inputState) {
    using B = InputState::ButtonState;
    if (inputState.block == B::OFF || inputState.grab == B::OFF) return false;
    makeEnemiesFollowOnlyOrvanel = true;
    // Refilled in full on each call that passes, so the countdown starts over while both inputs
    // last.
    enemiesFollowOnlyOrvanelTime = FOLLOW_ONLY_ORVANEL_TIME;
    return true;
}

void Director::UpdateEnemiesFollowOnlyOrvanel() {
    if (!makeEnemiesFollowOnlyOrvanel) return;
    eng::Log::Info("Update Follow=" + std::to_string(enemiesFollowOnlyOrvanelTime));
    enemiesFollowOnlyOrvanelTime -= eng::Time::Delta();
    if (enemiesFollowOnlyOrvanelTime <= 0.0f) makeEnemiesFollowOnlyOrvanel = false;
}

void Director::Update() {
    // Switching the rules off leaves input processing and the follow-only countdown running.
    if (_toggleRules) UpdateRules();
    if (LevelManager::exists()) {
        // A snapshot: commanders leave the list when disabled or destroyed during the walk (a replaced
        // commander is destroyed at once); those read as missing here and are skipped.
        LevelManager* level = LevelManager::instance();
        const std::vector<eng::Ref<CharacterCommander>> walk = level->GetCommanders();
        for (const eng::Ref<CharacterCommander>& c : walk) {
            CharacterCommander* commander = c.Get();
            if (commander && level->HasCommander(commander)) commander->ProcessInput();
        }
    }
    UpdateEnemiesFollowOnlyOrvanel();
}

static const auto kReg = eng::Register<Director, eng::Component>("Director").Order(-100);

}  // namespace zot
