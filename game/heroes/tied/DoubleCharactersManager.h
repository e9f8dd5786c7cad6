// The stretch of a level in which the two heroes are tied together: a separate character drawn as both
// heroes bound to each other stands in for them. This component sits on that character. Starting, it
// hides the heroes inside it and keeps their health equal to its own (so the level's game-over rule
// follows the tied character), and adds the director rule that turns an attack press into a double kick
// when an enemy stands on each side. `Split` brings the heroes back and retires the tied character.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/combat/rules/DirectorRule.h"

namespace zot {

class Character;
class SelectTwoCharacterOnAttackAreas;

class DoubleCharactersManager : public eng::Component {
public:
    class TIED_DOUBLE_KICK : public DirectorRule {
    public:
        static constexpr const char* ORVANEL_ALIAS = "TiedPlayers";
        static constexpr const char* ATTACK_NAME = "Kick_Double";
        static constexpr const char* ENEMY_ALIAS0 = "EnemyA";
        static constexpr const char* ENEMY_ALIAS1 = "EnemyB";

        explicit TIED_DOUBLE_KICK(Character* tiedCharacter);
        ~TIED_DOUBLE_KICK() override;
        bool CheckConditions() override;
        void Begin() override;

    private:
        // The same two-enemy test as the rule's own, but it also walks the enemies onto their spots.
        std::unique_ptr<SelectTwoCharacterOnAttackAreas> _enemiesOnSlot;
        eng::Ref<Character> _tiedCharacter;
    };

    // The manager of the running mode; none outside it.
    static DoubleCharactersManager* instance() { return instance_.Get(); }
    Character* GetCharacter() const { return _character.Get(); }
    DirectorRule* directorRule() const { return _directorRule.get(); }
    bool started() const { return _started; }

    // Ends the mode (the untie set piece calls it).
    void Split();
    void hPlayersChanged();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine StartMode();

    static inline eng::Ref<DoubleCharactersManager> instance_;
    eng::Ref<Character> _character;
    std::shared_ptr<DirectorRule> _directorRule;
    eng::EventToken _playersChangedToken = 0;
    bool _subscribed = false;
    bool _started = false;
};

}  // namespace zot
