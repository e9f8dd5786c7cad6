/*
 * Passes what drives a character, a human's pad or an AI chart, to the character's current state.
 * Each commander holds one input, and its kind decides which input Initialize creates.
 * ProcessInput hands the input's collected state on and then empties it, while attacks and hits
 * are noted first and then passed to the same state. Commanders enter the level's register in
 * Initialize and leave it when disabled or destroyed. The static helpers of the computer commander
 * let other code plug, stop or put to sleep a character's AI without knowing its commander type.
 */
#include "game/characters/CharacterCommander.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/ai/AI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/core/Utils.h"
#include "game/core/platform/Achievements.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {
namespace {

std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Only an input that is also a component has a transform to move; a plain object or a null input
// is skipped.
void PutUnder(IInput* input, eng::Transform* parent) {
    if (auto* c = dynamic_cast<eng::Component*>(input)) c->transform()->SetParent(parent, false);
}

}  // namespace

// ---- CharacterCommander ----

IInput* CharacterCommander::input() const {
    // An input owned by the commander wins over a referenced one. The two setters each clear the
    // other slot, so at most one is filled.
    if (ownedInput_) return ownedInput_.get();
    return dynamic_cast<IInput*>(inputObject_.Get());
}

// The commander only refers to this input and does not delete it. An input it owned before is
// destroyed here.
void CharacterCommander::SetInput(IInput* in) {
    ownedInput_.reset();
    inputObject_ = dynamic_cast<eng::Object*>(in);
}

// For inputs that are plain objects: the commander becomes the owner and deletes the input when it
// is replaced.
void CharacterCommander::SetOwnedInput(std::unique_ptr<IInput> in) {
    inputObject_ = nullptr;
    ownedInput_ = std::move(in);
}

void CharacterCommander::Initialize() {
    CharacterComponent::Initialize();
    LevelManager::instance()->AddCommander(this);
}

// Enabling again after a disable runs the whole Initialize, because OnDisable took the commander
// out of the level's register.
void CharacterCommander::OnEnable() {
    if (_disabled) Initialize();
    _disabled = false;
}

// The level manager may not exist at this point, and asking for it without the test could reach
// for one that is not there.
void CharacterCommander::OnDisable() {
    _disabled = true;
    if (LevelManager::exists()) LevelManager::instance()->RemoveCommander(this);
}

void CharacterCommander::OnDestroy() {
    if (LevelManager::exists()) LevelManager::instance()->RemoveCommander(this);
}

void CharacterCommander::ProcessInput() {
    IInput* in = input();
    if (!in) return;  // a commander between inputs has nothing to hand on
    Character* c = character();
    // The state reads the input before it is reset, so each collected press is handed on once.
    // Without a current state the input is still reset, and what was pressed meanwhile does not
    // pile up.
    if (CharacterState* s = c ? c->currentState() : nullptr) s->ProcessInput(in->state());
    in->state().Reset();
}

void CharacterCommander::PlugAI(const std::string&) { eng::Log::Error("IMPLEMENT HERE"); }
void CharacterCommander::RemoveAI() { eng::Log::Error("IMPLEMENT HERE"); }

// The attack is recorded before the state reacts, so the state can already ask for it. Attack and
// damager exclude each other: recording one clears the other, and whichever is set tells what
// struck last.
void CharacterCommander::ProcessAttacked(CharacterAttack* attack) {
    _lastAttackSuffered = attack;
    _lastDamagerThatHittedMe = nullptr;
    Character* c = character();
    if (CharacterState* s = c ? c->currentState() : nullptr) s->ProcessAttacked(attack);
    // The state may have replaced the input (a new commander); look again.
    if (auto* human = dynamic_cast<Input_PLAYER*>(input())) human->VibrateGamepad(1.0f, 1.0f, 0.1f);
}

void CharacterCommander::ProcessHit(IDamagerItem* damager, const eng::Vec3& pushForce, DamagerHitType hitType) {
    _lastDamagerThatHittedMe = dynamic_cast<eng::Object*>(damager);
    _lastAttackSuffered = nullptr;
    Character* c = character();
    if (CharacterState* s = c ? c->currentState() : nullptr) s->ProcessHit(damager, pushForce, hitType);
    // The item is read back through the stored reference, not the raw pointer, because the state's
    // reaction may have destroyed it.
    auto* item = dynamic_cast<PickableItem*>(_lastDamagerThatHittedMe.Get());
    if (!item || !item->kicked || !c) return;
    const float height = item->transform()->position().y - c->transform()->position().y;
    // Counts a kicked item that strikes more than 2 units above the character's origin: an item at
    // height 5 against a character at 2.5 passes with 2.5, and exactly 2 does not.
    if (height > 2.0f) {
        eng::Log::Info(" HITTED BY OGGETTO KICKATO " + c->ToString() + " DY:=" + FloatText(height));
        Achievements::UnlockAchievement("ACHIEVEMENT_16");
    }
}

std::string CharacterCommander::ToText() const {
    IInput* in = input();
    return in ? in->ToText() : "NO INPUT";
}

CharacterAttack* CharacterCommander::GetLastAttackSuffered() const { return _lastAttackSuffered.Get(); }

IDamagerItem* CharacterCommander::GetLastDamagerThatHitMe() const {
    return dynamic_cast<IDamagerItem*>(_lastDamagerThatHittedMe.Get());
}

// Settings are optional, and a commander without them may pick up items; canThrowItems follows the
// same rule.
bool CharacterCommander::canPickItems() const {
    CharacterCommander_Settings* s = _settings.Get();
    return !s || s->canPickItems;
}

bool CharacterCommander::canThrowItems() const {
    CharacterCommander_Settings* s = _settings.Get();
    return !s || s->canThrowItems;
}

void CharacterCommander::Setup(CharacterCommander_Settings* settings) { _settings = settings; }

// Calls the base version by name, which finds the character without entering the commander in the
// level's register or creating an input.
void CharacterCommander::CheckCharacter() {
    if (_character == nullptr) CharacterComponent::Initialize();
}

// ---- CharacterCommander_CPU ----

Input_CPU* CharacterCommander_CPU::flowchartInput() const { return dynamic_cast<Input_CPU*>(input()); }

// The input must exist before it can be switched off. The flag is used once and cleared, so a
// later disable and enable, which comes through here again, does not stop the AI a second time.
void CharacterCommander_CPU::Initialize() {
    CharacterCommander::Initialize();
    CreateInputIfNotExists();
    if (disableOnStart) {
        if (Input_CPU* in = flowchartInput()) in->SetActive(false);
        disableOnStart = false;
    }
}

// An existing input is kept, whatever its kind, but is placed under the commander again on every
// call.
void CharacterCommander_CPU::CreateInputIfNotExists() {
    if (!input()) {
        SetInput(Input_CPU::Create<AI_FC>(this, AI_FC_TemplateName));
        _lastFlowchartTemplatePlugged = AI_FC_TemplateName;
    }
    PutUnder(input(), transform());
}

void CharacterCommander_CPU::PlugAI(const std::string& templateName) {
    // A walk the old chart was steering may carry the point it must not pass (its path's next corner).
    // The new chart knows nothing of it and may never set one: left in place, it would hold the walk on
    // that point for good once reached, whichever way the new chart steers.
    Utils::SetCharacterMovementEndPoint(character(), {});
    // A commander that has not been initialised yet first gets an input with its configured chart,
    // which the requested chart then replaces.
    CreateInputIfNotExists();
    if (Input_CPU* in = flowchartInput()) in->PlugAI<AI_FC>(this, templateName);
    _lastFlowchartTemplatePlugged = templateName;
}

void CharacterCommander_CPU::RemoveAI() {
    if (Input_CPU* in = flowchartInput()) in->RemoveAI();
}

std::string CharacterCommander_CPU::ToText() const {
    IInput* in = input();
    return in ? in->ToText() : "NO INPUT";
}

// Picks a sibling of the configured chart: with "guards/patrol" configured, asking for "chase"
// plugs "guards/chase".
void CharacterCommander_CPU::PlugAIFromCurrentFolder(Character* character, const std::string& aifcTemplateName) {
    auto* cpu = character ? dynamic_cast<CharacterCommander_CPU*>(character->commander.Get()) : nullptr;
    if (!cpu) {
        eng::Log::Error("PlugAIFromCurrentFolder: the character has no computer commander");
        return;
    }
    const std::string& configured = cpu->AI_FC_TemplateName;
    // The folder comes from the configured name, not from the last chart plugged, so earlier swaps
    // do not change it. A name without a slash is taken whole, because find then returns npos:
    // "patrol" and "chase" give "patrol/chase".
    const std::string folder = configured.substr(0, configured.find('/'));
    cpu->PlugAI(folder + "/" + aifcTemplateName);
}

namespace {

// Other code may ask before the character has woken and found its parts, so an empty commander
// slot triggers the search here. The result is null for a human commander.
CharacterCommander_CPU* CpuOf(Character* character) {
    if (!character) return nullptr;
    if (character->commander == nullptr) character->CheckSubComponents();
    return dynamic_cast<CharacterCommander_CPU*>(character->commander.Get());
}

}  // namespace

// Only a flowchart input is switched: an empty input stays idle and a human input is not the AI's to stop.
void CharacterCommander_CPU::ToggleInput(Character* character, bool toggle) {
    CharacterCommander_CPU* cpu = CpuOf(character);
    if (!cpu) return;
    if (Input_CPU* in = cpu->flowchartInput()) {
        in->SetActive(toggle);
        return;
    }
    // A character just activated makes its input when it starts: until then the choice is kept, or a
    // character meant to wait would start with its AI running. One that already has another input keeps
    // it as it is.
    if (!cpu->input()) cpu->disableOnStart = !toggle;
}

// Returns false when the character has no computer commander.
bool CharacterCommander_CPU::PlugAIWithScript(Character* character, const std::string& chart,
                                              IAIScriptDelegate* script) {
    CharacterCommander_CPU* cpu = CpuOf(character);
    if (!cpu) return false;
    // The order matters: Initialize makes sure there is an input, the chart is plugged into it,
    // and the script is then attached to the context that input has afterwards.
    cpu->Initialize();
    cpu->PlugAI(chart);
    if (Input_CPU* in = cpu->flowchartInput(); in && in->context()) in->context()->SetScriptDelegate(script);
    return true;
}

// The flag is stored even when there is no flowchart input to switch. Sleeping uses SetEnabled,
// while ToggleInput uses SetActive, so keep the two apart.
void CharacterCommander_CPU::SetSleeping(Character* character, bool toggle) {
    CharacterCommander_CPU* cpu = CpuOf(character);
    if (!cpu) return;
    cpu->sleeping = toggle;
    if (Input_CPU* in = cpu->flowchartInput()) in->SetEnabled(!toggle);
}

// ---- CharacterCommander_CPU_EMPTY ----

void CharacterCommander_CPU_EMPTY::CreateInputIfNotExists() { SetOwnedInput(std::make_unique<Input_EMPTY>()); }

// ---- CharacterCommander_PLAYER ----

void CharacterCommander_PLAYER::Initialize() {
    CharacterCommander::Initialize();
    eng::Log::Info("Setup CharacterCommander for Player:" + std::to_string(playerID));
    // Running Initialize again after a disable keeps the input already in place, including one set
    // from outside.
    if (!input()) SetInput(Input_PLAYER::Create(playerID));
    PutUnder(input(), transform());
}

// The request is passed to the human input, which carries the AI itself; with any other input, or
// none, nothing happens.
void CharacterCommander_PLAYER::PlugAI(const std::string& templateName) {
    if (auto* human = dynamic_cast<Input_PLAYER*>(input())) human->PlugAI(this, templateName);
}

void CharacterCommander_PLAYER::RemoveAI() {
    if (auto* human = dynamic_cast<Input_PLAYER*>(input())) human->RemoveAI();
}

std::string CharacterCommander_PLAYER::ToText() const {
    IInput* in = input();
    return in ? in->ToText() : "NO INPUT";
}

// ---- CharacterCommander_PLAYER_DOUBLE ----

void CharacterCommander_PLAYER_DOUBLE::Initialize() {
    // The base step runs first and may create an ordinary player input, which is replaced further
    // down.
    CharacterCommander_PLAYER::Initialize();
    eng::Log::Info("Setup CharacterCommander for Player DOUBLE:" + std::to_string(playerID));
    // The slot that drives both heroes: alone, the human's; with two players, the heavy hero's.
    int chosen = playerID;
    const bool single = PlayerManager::IsSinglePlayer();
    // The search starts at the commander's own slot and never looks at lower ones; a negative id
    // starts at 0. With two players, playerID 0 and the heavy hero in slot 1, chosen becomes 1. If
    // nothing matches, playerID stays.
    for (int id = std::max(playerID, 0); id < PlayerManager::kSlots; ++id) {
        const Player& p = PlayerManager::player(id);
        if (single ? p.isHuman() : p.character == Player::CHARACTER::QUAB) {
            chosen = id;
            break;
        }
    }
    // Once the double input is in place, a repeated Initialize keeps it and the slot it was
    // created with.
    if (dynamic_cast<Input_PLAYER_DOUBLE*>(input())) return;
    // SetInput merely lets go of a referenced input, so the old one is switched off first or it
    // would stay active beside the new one.
    if (IInput* old = input()) old->SetActive(false);
    SetInput(Input_PLAYER_DOUBLE::Create(chosen));
}

// ---- CharacterCommander_Settings ----

void CharacterCommander_Settings::Awake() {
    // The commander is looked up on the same object. Until this has run, it answers as one without
    // settings and allows both picking and throwing.
    _commander = GetComponent<CharacterCommander>();
    if (CharacterCommander* c = _commander.Get()) c->Setup(this);
}

// Registrations run from top to bottom, so each base commander is registered before the kinds that
// name it as their parent.
static const auto kReg = eng::Register<CharacterCommander, CharacterComponent>("CharacterCommander");
static const auto kRegCpu = eng::Register<CharacterCommander_CPU, CharacterCommander>("CharacterCommander_CPU")
                                .Field("AI_FC_TemplateName", &CharacterCommander_CPU::AI_FC_TemplateName)
                                .Field("disableOnStart", &CharacterCommander_CPU::disableOnStart);
static const auto kRegEmpty =
    eng::Register<CharacterCommander_CPU_EMPTY, CharacterCommander_CPU>("CharacterCommander_CPU_EMPTY");
static const auto kRegPlayer = eng::Register<CharacterCommander_PLAYER, CharacterCommander>("CharacterCommander_PLAYER")
                                   .Field("playerID", &CharacterCommander_PLAYER::playerID);
static const auto kRegDouble =
    eng::Register<CharacterCommander_PLAYER_DOUBLE, CharacterCommander_PLAYER>("CharacterCommander_PLAYER_DOUBLE");
static const auto kRegSettings =
    eng::Register<CharacterCommander_Settings, eng::Component>("CharacterCommander_Settings")
        .Field("canPickItems", &CharacterCommander_Settings::canPickItems)
        .Field("canThrowItems", &CharacterCommander_Settings::canThrowItems);

}  // namespace zot
