// The level's registry of heroes, commanders and services. So far: the presence flag, the heroes and the
// commander registry by faction.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/characters/Character.h"

namespace zot {

class CharacterCommander;

class LevelManager : public eng::Component {
public:
    using CommanderList = std::vector<eng::Ref<CharacterCommander>>;

    // Scene references set in the level scene.
    eng::Ref<Character> quab;     // the heavy hero
    eng::Ref<Character> orvanel;  // the agile hero

    static bool exists();
    // The stored instance, else the first in the loaded scenes, else a new one on "_LEVELMANAGER"; the
    // combat director is made to exist beside it.
    static LevelManager* instance();

    // Registration order is kept; a commander already registered is ignored.
    void AddCommander(CharacterCommander* comm);
    void RemoveCommander(CharacterCommander* comm);
    bool HasCommander(const CharacterCommander* comm) const;
    const CommanderList& GetCommanders() const { return commanders_; }
    // A faction's list is created empty on first request and then kept.
    const CommanderList& GetCommandersByFaction(Character::Faction faction) { return byFaction_[faction]; }
    // The partner hero: orvanel for quab, quab for anyone else.
    Character* GetFriend(Character* character) const;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<LevelManager> instance_;
    CommanderList commanders_;
    std::map<Character::Faction, CommanderList> byFaction_;
};

}  // namespace zot
