// A character's state machine: owns the current and the previous state, makes a fresh state object on
// every change (by class, through the class registry, so content can name states), lets the character's
// template replace any state class by another (overrides), and lets outside code take over the attack,
// grab, throw and block buttons (interceptors).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Registry.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterComponent.h"

namespace zot {

class CharacterState;
class InputState;

// Names without the "CharacterState_" prefix, as the templates write them.
struct CharacterStateOverride {
    std::string stateToOverride;
    std::string overriderState;
};

class CharacterStateMachine : public CharacterComponent {
public:
    static constexpr std::string_view CHARACTER_STATE_PREFIX = "CharacterState_";
    using PROCESS_INPUT_DELEGATE = eng::Event<Character*, InputState*>;

    CharacterStateMachine();
    ~CharacterStateMachine() override;

    // Template values.
    std::string entryState = "CharacterState_IDLE";  // full class name; overrides do not apply to it
    eng::Vec3 entryDirection{1, 0, 0};
    std::vector<CharacterStateOverride> statesOverrides;

    bool disableChangeState = false;  // while set every change is refused

    PROCESS_INPUT_DELEGATE OnInterceptAttackInputs;
    PROCESS_INPUT_DELEGATE OnInterceptGrabInput;
    PROCESS_INPUT_DELEGATE OnInterceptThrowInput;
    PROCESS_INPUT_DELEGATE OnInterceptBlockInput;

    CharacterState* currentState() const { return current_.get(); }
    CharacterState* previousState() const { return previous_.get(); }

    void Initialize() override;
    void Exec() override;
    void LateUpdate() override;
    void StartFromEntryState();

    // Ends the current state and makes a fresh T (or T's override) current; none while changes are
    // disabled. A change made inside the new state's Begin completes first and is then overtaken: the
    // outer state ends up current and the inner one previous.
    template <class T>
    T* ChangeState() {
        return static_cast<T*>(
            ChangeStateTo(eng::Registry::Of(typeid(T)), typeid(T).name(),
                          [](const CharacterState* s) { return dynamic_cast<const T*>(s) != nullptr; }));
    }
    // The same by full class name (scripts and content).
    CharacterState* ChangeState(std::string_view className);

    template <class T>
    const eng::ClassInfo* GetOverrideType() const {
        return OverrideOf(eng::Registry::Of(typeid(T)));
    }
    const eng::ClassInfo* OverrideOf(const eng::ClassInfo* type) const;
    // Full class names; the overrider must derive from the state it replaces. False (logged) otherwise.
    bool SetOverride(std::string_view baseState, std::string_view overrideState);
    template <class Base, class Over>
    void SetOverride() {
        static_assert(std::is_base_of_v<Base, Over>);
        SetOverrideTypes(eng::Registry::Of(typeid(Base)), eng::Registry::Of(typeid(Over)));
    }

    // Interceptors: an object's member takes over the buttons until it leaves.
    template <class T>
    void TakeAttackInputControl(T* obj, void (T::*m)(Character*, InputState*)) {
        OnInterceptAttackInputs.Add(obj, m);
    }
    template <class T>
    void TakeGrabInputControl(T* obj, void (T::*m)(Character*, InputState*)) {
        OnInterceptGrabInput.Add(obj, m);
    }
    template <class T>
    void TakeThrowInputControl(T* obj, void (T::*m)(Character*, InputState*)) {
        OnInterceptThrowInput.Add(obj, m);
    }
    template <class T>
    void TakeBlockInputControl(T* obj, void (T::*m)(Character*, InputState*)) {
        OnInterceptBlockInput.Add(obj, m);
    }
    template <class T>
    void TakeInputControl(T* obj, void (T::*m)(Character*, InputState*)) {
        TakeAttackInputControl(obj, m);
        TakeGrabInputControl(obj, m);
        TakeThrowInputControl(obj, m);
        TakeBlockInputControl(obj, m);
    }
    template <class T>
    void LeaveInputControl(T* obj, void (T::*m)(Character*, InputState*)) {
        OnInterceptAttackInputs.Remove(obj, m);
        OnInterceptGrabInput.Remove(obj, m);
        OnInterceptThrowInput.Remove(obj, m);
        OnInterceptBlockInput.Remove(obj, m);
    }

    bool InterceptAttackInputs(InputState& inputState) { return Intercept(OnInterceptAttackInputs, inputState); }
    bool InterceptGrabInput(InputState& inputState) { return Intercept(OnInterceptGrabInput, inputState); }
    bool InterceptThrowInput(InputState& inputState) { return Intercept(OnInterceptThrowInput, inputState); }
    bool InterceptBlockInput(InputState& inputState) { return Intercept(OnInterceptBlockInput, inputState); }

    // Replaced states wait here until the end of the frame: a state may go on running after it asked for a
    // change, so it must not vanish under its own feet.
    static std::size_t RetiredCount();

private:
    CharacterState* ChangeStateTo(const eng::ClassInfo* type, const char* typeName,
                                  bool (*fits)(const CharacterState*));
    void SetOverrideTypes(const eng::ClassInfo* base, const eng::ClassInfo* over);
    bool Intercept(PROCESS_INPUT_DELEGATE& del, InputState& inputState);
    static void Retire(std::unique_ptr<CharacterState> state);

    std::unordered_map<const eng::ClassInfo*, const eng::ClassInfo*> _statesOverridesTypes;
    std::unique_ptr<CharacterState> current_;
    std::unique_ptr<CharacterState> previous_;
};

}  // namespace zot
