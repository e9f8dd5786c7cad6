/*
 * Turns state class names and types into live state objects through the class registry, and runs
 * the character's current one each frame. Both ways of changing state meet in one private routine,
 * which applies the template's override, makes the new object, ends the old state, then
 * initializes and begins the new one. Ownership moves from current to previous to a retired list
 * shared by every machine and emptied late in the frame, so a state whose own code asked for the
 * change can finish running. Overrides are filled in before the entry state starts.
 */
#include "game/characters/CharacterStateMachine.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"

namespace zot {
namespace {

std::vector<std::unique_ptr<CharacterState>>& RetiredStates() {
    static std::vector<std::unique_ptr<CharacterState>> retired;
    return retired;
}

// The comma expression is there to run the registration during static initialisation; the bool
// itself carries nothing.
const bool kReset = (eng::Statics::Register([] { RetiredStates().clear(); }), true);

const eng::ClassInfo* StateBase() {
    static const eng::ClassInfo* base = eng::Registry::Of(typeid(CharacterState));
    return base;
}

// A registered, creatable state class of that exact name, or none.
const eng::ClassInfo* StateClass(std::string_view name) {
    const eng::ClassInfo* c = eng::Registry::Find(name);
    if (!c || !c->factory || !c->IsSubclassOf(StateBase())) return nullptr;
    return c;
}

std::unique_ptr<CharacterState> Make(const eng::ClassInfo* type) {
    if (!type || !type->factory) return nullptr;
    std::unique_ptr<eng::Reflected> r = type->factory();
    // Ownership stays with r until the cast succeeds, so an object that turns out not to be a
    // state is destroyed on return.
    if (auto* s = dynamic_cast<CharacterState*>(r.get())) {
        r.release();
        return std::unique_ptr<CharacterState>(s);
    }
    return nullptr;
}

}  // namespace

CharacterStateMachine::CharacterStateMachine() = default;
CharacterStateMachine::~CharacterStateMachine() = default;

void CharacterStateMachine::Retire(std::unique_ptr<CharacterState> state) {
    if (!state) return;
    // The clearing hook is added once, on the first retirement by any machine, since they all
    // share the one list.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // After everything of the frame has run, the replaced states can go.
        eng::World::AddHook(
            eng::Phase::SceneSwitch, [] { RetiredStates().clear(); }, 1000);
    }
    RetiredStates().push_back(std::move(state));
}

std::size_t CharacterStateMachine::RetiredCount() { return RetiredStates().size(); }

void CharacterStateMachine::Initialize() {
    CharacterComponent::Initialize();
    // Short names get the prefix here: "IDLE" becomes "CharacterState_IDLE". A pair that
    // SetOverride rejects is skipped and the rest still apply.
    for (const CharacterStateOverride& o : statesOverrides)
        SetOverride(std::string(CHARACTER_STATE_PREFIX) + o.stateToOverride,
                    std::string(CHARACTER_STATE_PREFIX) + o.overriderState);
    // Set before the entry state starts, so its Begin already sees the facing.
    if (Character* c = character()) c->SetDirection(entryDirection);
    StartFromEntryState();
}

void CharacterStateMachine::StartFromEntryState() {
    const eng::ClassInfo* type = StateClass(entryState);
    if (!type) {
        // Content named a state we do not have: stand idle rather than leave the character without one.
        eng::Log::Error("CharacterStateMachine: no state class \"" + entryState + "\" on " + ToString() +
                        "; starting in CharacterState_IDLE");
        type = StateClass("CharacterState_IDLE");
    }
    std::unique_ptr<CharacterState> s = Make(type);
    if (!s) return;
    s->Initialize(this);
    s->Begin();
    Retire(std::move(current_));
    current_ = std::move(s);
}

void CharacterStateMachine::Exec() {
    CharacterComponent::Exec();
    // If Update changes the state, s still points at the old object, which lives on as previous or
    // retired; the new state's first Update waits for the next Exec.
    if (CharacterState* s = current_.get()) s->Update();
}

void CharacterStateMachine::LateUpdate() {
    if (CharacterState* s = current_.get()) s->LateUpdate();
}

CharacterState* CharacterStateMachine::ChangeState(std::string_view className) {
    const eng::ClassInfo* type = StateClass(className);
    if (!type) {
        eng::Log::Error("CharacterStateMachine: no state class \"" + std::string(className) + "\"");
        return nullptr;
    }
    // A name gives no C++ type to check against, so any state that could be made fits.
    return ChangeStateTo(type, type->name.c_str(), [](const CharacterState*) { return true; });
}

CharacterState* CharacterStateMachine::ChangeStateTo(const eng::ClassInfo* type, const char* typeName,
                                                     bool (*fits)(const CharacterState*)) {
    // Refused before anything is made or ended, and without a log line.
    if (disableChangeState) return nullptr;
    // The new state is made before the old one ends, so a class that cannot be made leaves the machine as
    // it was instead of without a state.
    std::unique_ptr<CharacterState> fresh = Make(OverrideOf(type));
    if (!fresh || !fits(fresh.get())) {
        eng::Log::Error(std::string("CharacterStateMachine: cannot make a state of ") +
                        (type ? type->name : std::string(typeName)) +
                        " (unregistered, or its override does not derive from it)");
        return nullptr;
    }
    if (CharacterState* old = current_.get()) old->End();
    fresh->Initialize(this);
    fresh->Begin();
    // Whatever is current now (a change made inside Begin included) becomes the previous state.
    Retire(std::move(previous_));
    // With A current, if B's Begin changes to C, the inner call leaves A previous and C current;
    // this call then retires A, makes C previous and B current.
    previous_ = std::move(current_);
    current_ = std::move(fresh);
    return current_.get();
}

const eng::ClassInfo* CharacterStateMachine::OverrideOf(const eng::ClassInfo* type) const {
    // One lookup, not a chain: with A -> B and B -> C registered, asking for A gives B.
    auto it = _statesOverridesTypes.find(type);
    return it == _statesOverridesTypes.end() ? type : it->second;
}

bool CharacterStateMachine::SetOverride(std::string_view baseState, std::string_view overrideState) {
    const eng::ClassInfo* base = StateClass(baseState);
    const eng::ClassInfo* over = StateClass(overrideState);
    // Derivation matters because the templated ChangeState casts the result to the requested type.
    if (!base || !over || !over->IsSubclassOf(base)) {
        eng::Log::Error("CharacterStateMachine: override " + std::string(baseState) + " -> " +
                        std::string(overrideState) + " ignored on " + ToString() +
                        " (unknown state, or it does not derive from the one it replaces)");
        return false;
    }
    SetOverrideTypes(base, over);
    return true;
}

void CharacterStateMachine::SetOverrideTypes(const eng::ClassInfo* base, const eng::ClassInfo* over) {
    // A later override for the same base replaces the earlier one.
    if (base && over) _statesOverridesTypes[base] = over;
}

bool CharacterStateMachine::Intercept(PROCESS_INPUT_DELEGATE& del, InputState& inputState) {
    // True means a handler was called, whatever it did with the input; with no handler the caller
    // is told false.
    if (del.empty()) return false;
    del.Raise(character(), &inputState);
    return true;
}

static const auto kRegOverride = eng::RegisterRecord<CharacterStateOverride>("CharacterStateOverride")
                                     .Field("stateToOverride", &CharacterStateOverride::stateToOverride)
                                     .Field("overriderState", &CharacterStateOverride::overriderState);
// State machines run after the director handed them the frame's input.
static const auto kReg = eng::Register<CharacterStateMachine, CharacterComponent>("CharacterStateMachine")
                             .Order(-50)
                             .Field("entryState", &CharacterStateMachine::entryState)
                             .Field("entryDirection", &CharacterStateMachine::entryDirection)
                             .Field("statesOverrides", &CharacterStateMachine::statesOverrides);

}  // namespace zot
