// Commanders drive characters: each owns its character's input source (computer flowchart, nothing, or a
// human player slot), keeps the character in the level's commander registry while it is enabled, hands
// the frame's input to the current state, and is where attacks and damaging items reach the character.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterComponent.h"
#include "game/characters/input/IInput.h"
#include "game/core/GameElements.h"

namespace zot {

class CharacterAttack;
class CharacterCommander_Settings;
class IAIScriptDelegate;
class Input_CPU;

class CharacterCommander : public CharacterComponent {
public:
    // The input source: a component under the commander, or one the commander owns.
    IInput* input() const;
    void SetInput(IInput* input);  // a component source
    void SetOwnedInput(std::unique_ptr<IInput> input);

    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual bool isHuman() const { return false; }
    // The current state takes a copy of the frame's input; the source is then reset (power-up and buffer
    // kept). The director calls it once per frame for every registered commander.
    virtual void ProcessInput();
    virtual void PlugAI(const std::string& templateName);
    virtual void RemoveAI();
    virtual void ProcessAttacked(CharacterAttack* attack);
    virtual void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushForce, DamagerHitType hitType);
    virtual std::string ToText() const;

    CharacterAttack* GetLastAttackSuffered() const;
    IDamagerItem* GetLastDamagerThatHitMe() const;
    bool canPickItems() const;
    bool canThrowItems() const;
    void Setup(CharacterCommander_Settings* settings);
    // Binds the character from the parent object when not yet bound.
    void CheckCharacter();

protected:
    eng::Ref<eng::Object> inputObject_;
    std::unique_ptr<IInput> ownedInput_;
    bool _disabled = false;
    eng::Ref<CharacterAttack> _lastAttackSuffered;
    eng::Ref<eng::Object> _lastDamagerThatHittedMe;
    eng::Ref<CharacterCommander_Settings> _settings;
};

class CharacterCommander_CPU : public CharacterCommander {
public:
    std::string AI_FC_TemplateName = "SearchTarget";
    bool disableOnStart = false;
    bool sleeping = false;

    const std::string& currentAIFlowchartName() const { return _lastFlowchartTemplatePlugged; }
    Input_CPU* flowchartInput() const;

    void Initialize() override;
    virtual void CreateInputIfNotExists();
    void PlugAI(const std::string& templateName) override;
    void RemoveAI() override;
    std::string ToText() const override;

    // For AI nodes, cutscenes and boss fights: the character's computer commander.
    static void PlugAIFromCurrentFolder(Character* character, const std::string& aifcTemplateName);
    static void ToggleInput(Character* character, bool toggle);
    static void SetSleeping(Character* character, bool toggle);
    // A fresh start of `chart` whose script nodes ask `script` (kept by the caller); false for a character
    // with no computer commander.
    static bool PlugAIWithScript(Character* character, const std::string& chart, IAIScriptDelegate* script);

protected:
    std::string _lastFlowchartTemplatePlugged;
};

// A computer commander whose input never changes: the character only moves under scripts.
class CharacterCommander_CPU_EMPTY : public CharacterCommander_CPU {
public:
    class Input_EMPTY : public IInput {
    public:
        InputState& state() override { return state_; }
        bool active() const override { return active_; }
        void SetActive(bool on) override { active_ = on; }
        std::string ToText() const override { return "EMPTY"; }

    private:
        InputState state_;
        bool active_ = false;
    };

    void CreateInputIfNotExists() override;
};

class CharacterCommander_PLAYER : public CharacterCommander {
public:
    int playerID = 0;  // index into the four player slots

    void Initialize() override;
    bool isHuman() const override { return true; }
    void PlugAI(const std::string& templateName) override;
    void RemoveAI() override;
    std::string ToText() const override;
};

// One player drives both tied heroes.
class CharacterCommander_PLAYER_DOUBLE : public CharacterCommander_PLAYER {
public:
    void Initialize() override;
};

// Optional restrictions on the commander beside it.
class CharacterCommander_Settings : public eng::Component {
public:
    bool canPickItems = true;
    bool canThrowItems = true;

    void Awake() override;

private:
    eng::Ref<CharacterCommander> _commander;
};

}  // namespace zot
