// The combat director: once per frame, after the input components and before the state machines, it runs
// the move rules, hands every registered commander's input to its character's state, and counts down the
// mode in which enemies follow only the agile hero. Without it no character acts on its input.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/characters/input/InputState.h"
#include "game/combat/rules/DirectorRule.h"

namespace zot {

class Director : public eng::Component {
public:
    using RulePtr = std::shared_ptr<DirectorRule>;
    using RuleFactory = std::function<RulePtr()>;

    static constexpr float FOLLOW_ONLY_ORVANEL_TIME = 5.0f;

    // Found in the scene, or made on a new object "_DIRECTOR".
    static Director* instance();
    // True while the last found or made director lives; never searches nor creates.
    static bool exists();

    // The rules a new director registers when it starts, by their place in the check order. Rule classes
    // add themselves beside their code; a factory that gives none (its heroes missing) is passed over.
    static void RegisterRuleFactory(int order, RuleFactory factory);
    static std::map<int, RuleFactory>& ruleFactories();

    // Whether a cutscene plays now; the cutscene player installs it. While it answers true no rule runs
    // and the removal queue waits.
    static inline std::function<bool()> isCutscenePlaying;

    // Set by a boss fight for the agile hero's forward dodge; the director itself never reads it.
    bool disableAutoAttacks = false;
    bool makeEnemiesFollowOnlyOrvanel = false;
    float enemiesFollowOnlyOrvanelTime = 0.0f;

    // Other subsystems append to and remove from it directly, outside the rule pass.
    std::vector<RulePtr>& rules() { return _rules; }
    std::size_t queuedRemovals() const { return _rulesToRemove.size(); }
    bool toggleRules() const { return _toggleRules; }
    void ToggleRules(bool toggle) { _toggleRules = toggle; }

    // Queues the rule; it leaves the list at the end of the next pass that runs to its end.
    void RemoveRule(DirectorRule* rule);
    // Queues the first rule (list order) that is a T; nothing when there is none.
    template <class T>
    void RemoveRule() {
        for (const RulePtr& r : _rules)
            if (dynamic_cast<T*>(r.get())) {
                RemoveRule(r.get());
                return;
            }
    }

    void UpdateRules();
    // Block and grab both not OFF start (or keep up) the follow-only mode; true means the input is used up.
    bool ListenEnemiesFollowOnlyOrvanel(const InputState& inputState);
    void UpdateEnemiesFollowOnlyOrvanel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    static inline eng::Ref<Director> instance_;
    std::vector<RulePtr> _rules;
    // Weak: a rule taken out of the list directly meanwhile is simply passed over.
    std::vector<std::weak_ptr<DirectorRule>> _rulesToRemove;
    bool _toggleRules = true;
};

}  // namespace zot
