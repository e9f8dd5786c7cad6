// A trigger volume that changes the flowchart of computer-driven characters while they are inside it:
// each rule says whom it affects, which chart it plugs (maybe with a scripted behaviour handed over) and
// what leaving does. A rule remembers per character the chart it replaced, to give it back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Collider;
}

namespace zot {

class AIScriptDelegate;
class Character;

struct AIAreaRule {
    enum class TARGET : std::int32_t {
        ALL_CHARACTERS = 0,
        FRIEND_AI = 1,
        MY_AI = 2,
        FACTION_EVIL = 3,
        FACTION_GOOD = 4
    };
    enum class TYPE : std::int32_t { FLOW_CHART = 0, SCRIPT_DELEGATE = 1, MIXED = 2 };
    enum class FRIEND_TYPE : std::int32_t { BOTH = 0, ORVANEL = 1, QUAB = 2 };
    enum class MYAI_TYPE : std::int32_t { ALL = 0, ORVANEL = 1, QUAB = 2 };
    enum class REVERT : std::int32_t { ROLLBACK = 0, KEEP = 1, FORCE_MAIN = 2 };

    TARGET target = TARGET::ALL_CHARACTERS;
    TYPE type = TYPE::FLOW_CHART;
    FRIEND_TYPE friendType = FRIEND_TYPE::BOTH;
    MYAI_TYPE myAiType = MYAI_TYPE::ALL;
    REVERT revert = REVERT::ROLLBACK;
    std::string flowchartPath = "Common/Void";
    eng::Ref<AIScriptDelegate> scriptDelegate;
    eng::RefMap<Character, std::string> _previousFlowcharts;

    void OnEnter(Character* character);
    void OnExit(Character* character);
    void Apply(Character* character);
    void Revert(Character* character);
    void RevertAll();
    Character* GetFriend(Character* character) const;
    Character* FilterMyAI(Character* character) const;

private:
    Character* Target(Character* character) const;
};

class AIArea : public eng::Component {
public:
    std::vector<AIAreaRule> rules;
    bool triggerStayEnabled = false;
    bool _callTriggerEnterOnEnable = false;

    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    void OnEnable() override;
    void OnDisable() override;

    // The character a contact is about: none for colliders of other things and for characters whose
    // stats ignore AI areas.
    static Character* CharacterOf(eng::Collider* other);
};

}  // namespace zot
