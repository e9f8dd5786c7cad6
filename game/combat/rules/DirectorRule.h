// A combat move rule: conditions checked in order fill a table of named characters, and when they all
// hold the rule begins its move. The director checks every active rule once per frame, before any
// character receives its input, so a rule sees the raw input its characters are about to get.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace zot {

class Character;

class DirectorRule {
public:
    enum class STATE : int { DISABLED = 0, ENABLED = 1, RUNNING = 2 };

    class Condition {
    public:
        virtual ~Condition() = default;
        virtual bool Check(DirectorRule& rule);
    };

    virtual ~DirectorRule() = default;

    // A firing exclusive rule ends the frame's pass (later rules and the removal queue wait).
    bool isExclusive = false;

    // RUNNING: true at once. Otherwise the conditions in order up to the first false one; all true
    // (or none) begins the rule.
    virtual bool CheckConditions();
    virtual void Begin();
    virtual void End();
    virtual void Exec();

    STATE state() const { return _state; }
    bool active() const { return _active; }
    void Toggle(bool toggle) { _active = toggle; }

    const std::vector<std::unique_ptr<Condition>>& conditions() const { return _conditions; }
    // Replaces the list.
    void AddConditions(std::vector<std::unique_ptr<Condition>> conditions);
    // Appends one condition and hands it back for chained set-up.
    template <class C>
    C* AddCondition(std::unique_ptr<C> condition) {
        C* raw = condition.get();
        if (raw) _conditions.push_back(std::move(condition));
        return raw;
    }

    void AddCharacter(const std::string& characterID, Character* character);
    void RemoveCharacter(const std::string& characterID);
    // The character under the alias; none when the alias is empty or its character is gone.
    Character* GetCharacter(const std::string& characterID) const;
    const std::map<std::string, eng::Ref<Character>>& characters() const { return _characters; }

    // "DIRECTOR :" + msg to the error log.
    static void Error(std::string_view msg);
    // Rules that would cut into an attack leave alone one flagged to lock them.
    static bool IsPerformingAnAttackThatLockDirector(Character* character);

protected:
    std::vector<std::unique_ptr<Condition>> _conditions;
    std::map<std::string, eng::Ref<Character>> _characters;
    STATE _state = STATE::ENABLED;
    bool _active = true;
};

}  // namespace zot
