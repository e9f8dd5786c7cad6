// The player slots: binding slots to the level's heroes, joining, leaving, swapping and rolling back, the
// player-mode queries and the scene instance that reports mode changes.
#include "game/levels/runtime/PlayerManager.h"
#include "game/combat/Director.h"

#include <charconv>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/IInput.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/devtools/StateDump.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/localization/Localization.h"
#include "game/ui/prompts/HintManager.h"

namespace zot {
namespace {

using Table = std::array<std::unique_ptr<Player>, PlayerManager::kSlots>;

// The table is created on first use and the snapshot by the first Leave, so a null snapshot means
// there is nothing to roll back to. The event sits beside the table, not in it, and its listeners
// therefore survive Clear.
struct Slots {
    std::unique_ptr<Table> table;
    std::unique_ptr<Table> snapshot;
    ZotCONSTS::VOID_EVENT onChange;
};

// A local static is built on first call, so the state is ready even for code that runs while other
// globals are still being initialised.
Slots& State() {
    static Slots s;
    return s;
}

// Declared ahead because Live() installs it and its body in turn calls Live().
std::array<LocalizationSlot, 4> SlotsForLocalization();

// A slot's index becomes its player's ID, and later code relies on the two being equal, for
// example when a snapshot entry is bound to the same hero as its live slot.
std::unique_ptr<Table> FreshTable() {
    auto t = std::make_unique<Table>();
    for (int i = 0; i < PlayerManager::kSlots; ++i) (*t)[i] = std::make_unique<Player>(i);
    return t;
}

// The only way to the table; everything else goes through it, so a table dropped by the statics
// reset is rebuilt on the next access.
Table& Live() {
    Slots& s = State();
    if (!s.table) {
        s.table = FreshTable();
        // The glyph choice of the texts asks the slots who plays on which device.
        Localization::slotSource = SlotsForLocalization;
    }
    return *s.table;
}

std::array<LocalizationSlot, 4> SlotsForLocalization() {
    std::array<LocalizationSlot, 4> out;
    for (int i = 0; i < PlayerManager::kSlots; ++i) {
        const Player& p = *Live()[i];
        out[i].id = p.ID;
        out[i].human = p.isHuman();
        // The cast carries the number across, so both CHARACTER enums must give the same value to
        // the same hero.
        out[i].character = static_cast<LocalizationSlot::CHARACTER>(p.character);
        out[i].inputController = p.inputController();
    }
    return out;
}

// The comma expression turns the registration into the initialiser of a constant, so it happens at
// program start. The registered function drops the table, the snapshot and the listeners together;
// keeping the snapshot alone would let a later rollback bring back players from before the reset.
const bool kStatics = (eng::Statics::Register([] {
                           Slots& s = State();
                           s.table.reset();
                           s.snapshot.reset();
                           s.onChange.Clear();
                           PlayerManager::isDirectPlay = false;
                       }),
                       true);

// A hero that is missing or has no stats is not reported as dead.
bool HeroDead(Character* hero) {
    CharacterStats* s = hero ? hero->stats.Get() : nullptr;
    return s && s->health <= 0.0f;
}

// A hero without a commander counts as computer-driven, since no human steers it.
bool HeroCPU(Character* hero) {
    CharacterCommander* c = hero ? hero->commander.Get() : nullptr;
    return !c || !c->isHuman();
}

}  // namespace

// ---- Player ----

eng::Controller* Player::inputController() const {
    // Only the id is stored and the controller is looked up on each call, so no pointer to a
    // device is kept. Any negative id means none.
    return inputControllerId < 0 ? nullptr : eng::Input::FindController(inputControllerId);
}

void Player::SetInputController(eng::Controller* c) { inputControllerId = c ? c->id() : -1; }

// Sets who plays what, then applies it at once. The controller id and keyboard layout are not
// touched; Leave and RollBack set those separately after binding.
void Player::Bind(User* u, CONTROLLER c, CHARACTER ch) {
    user = u;
    controller = c;
    character = ch;
    ApplyCurrentBind();
}

// Carries the slot's values over to the level's hero. It can be repeated with unchanged values,
// which is how Setup connects slots chosen earlier to a newly loaded level.
void Player::ApplyCurrentBind() {
    eng::Log::Info("PLAYER" + std::to_string(ID) + " " + CharacterName(character) + " " + ControllerName(controller) +
                   "  ");
    // Only the first two slots drive heroes, and only while a level exists. Otherwise the values
    // just stay in the slot until a later bind.
    if (ID < 2 && LevelManager::exists()) {
        LevelManager* level = LevelManager::instance();
        // Every value but the heavy hero names the second hero: the level has only these two.
        Character* hero = character == CHARACTER::QUAB ? level->quab.Get() : level->orvanel.Get();
        if (hero) {
            // A level binds in its set-up, maybe before the hero has looked for its parts: the commander
            // the scene gave it must be found to be replaced.
            if (hero->commander == nullptr) hero->CheckSubComponents();
            // The commander's type decides who steers: the player commander needs the slot ID to
            // know whose input to read, while the CPU one gets the name of its AI template.
            if (isHuman()) {
                hero->SetCommander<CharacterCommander_PLAYER>()->playerID = ID;
            } else {
                hero->SetCommander<CharacterCommander_CPU>()->AI_FC_TemplateName = "Player/Main";
            }
        }
    }
    // This is the slot's own event, raised even when no hero was found. The table-wide
    // PlayerManager::OnChange is raised separately by the operations that call Bind.
    OnChange.Raise();
}

eng::InputPlayer* Player::GetInputPlayer() const { return eng::Input::Player(ID); }

const char* Player::ControllerName(CONTROLLER c) { return c == CONTROLLER::HUMAN ? "HUMAN" : "CPU"; }

const char* Player::CharacterName(CHARACTER c) {
    switch (c) {
        case CHARACTER::NONE: return "NONE";
        case CHARACTER::AUTO: return "AUTO";
        case CHARACTER::QUAB: return "QUAB";
        case CHARACTER::ORVANEL: return "ORVANEL";
        case CHARACTER::QUAB_ALT: return "QUAB_ALT";
        case CHARACTER::ORVANEL_ALT: return "ORVANEL_ALT";
    }
    return "NONE";
}

// The platform user has no text of its own yet; a bound user shows as "USER".
std::string Player::ToString() const {
    return "[ ID:" + std::to_string(ID) + " ][ U:" + (user ? std::string("USER") : std::string()) + " ][ " +
           ControllerName(controller) + " ][ " + CharacterName(character) + " ]";
}

// ---- the table ----

Player& PlayerManager::player(int id) {
    if (id < 0 || id >= kSlots) {
        eng::Log::Error("PlayerManager: no player slot " + std::to_string(id));
        id = 0;
    }
    return *Live()[id];
}

// The pointers belong to the table and end with it, so they must not be kept across Clear or a
// statics reset.
std::array<Player*, PlayerManager::kSlots> PlayerManager::players() {
    std::array<Player*, kSlots> out{};
    for (int i = 0; i < kSlots; ++i) out[i] = Live()[i].get();
    return out;
}

ZotCONSTS::VOID_EVENT& PlayerManager::OnChange() { return State().onChange; }

void PlayerManager::Setup() {
    Player& p0 = player(0);
    Player& p1 = player(1);
    // One of the two slots having a character is enough to keep the earlier choice for both. Only
    // when both are NONE does the default pair join: a human as QUAB and the computer as ORVANEL.
    if (p0.character != Player::CHARACTER::NONE || p1.character != Player::CHARACTER::NONE) {
        p0.ApplyCurrentBind();
        p1.ApplyCurrentBind();
    } else {
        Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
        Join(1, Player::CONTROLLER::CPU, Player::CHARACTER::ORVANEL);
    }
    if (Game::IS_CAB) Game::DisableJoy();
}

// Fills a slot that no human holds. A slot already played by a human is refused whatever the new
// controller is, so it has to Leave first; a CPU slot can be taken over directly.
void PlayerManager::Join(int id, Player::CONTROLLER controller, Player::CHARACTER character) {
    Player& p = player(id);
    if (p.isHuman()) {
        eng::Log::Error("ALREADY JOINED");
        return;
    }
    // AUTO keeps the hero the slot already has: joining a CPU slot on ORVANEL as HUMAN with AUTO
    // makes ORVANEL human-driven.
    if (character == Player::CHARACTER::AUTO) character = p.character;
    p.Bind(p.user, controller, character);
    OnChange().Raise();
}

// Saves all slots, then hands the given one to the computer with its hero unchanged. The copy must
// come first, or it would record the slot as already left. Each call overwrites the snapshot: when
// two humans leave one after the other, it ends up holding the state with only the second one
// still in.
void PlayerManager::Leave(int id) {
    Slots& s = State();
    Table& live = Live();
    if (!s.snapshot) s.snapshot = FreshTable();
    // Each entry is bound like a live slot, so while a level runs the heroes are re-bound as well.
    for (int i = 0; i < kSlots; ++i) {
        Player& snap = *(*s.snapshot)[i];
        const Player& from = *live[i];
        snap.Bind(from.user, from.controller, from.character);
        snap.inputControllerId = from.inputControllerId;
        snap.keyboardMap = from.keyboardMap;
    }
    Player& p = player(id);
    // Binding the live slot after the snapshot entries matters too, since those have just put the
    // old commander back on the hero.
    p.Bind(p.user, Player::CONTROLLER::CPU, p.character);
    p.inputControllerId = -1;
    p.keyboardMap = Player::KEYBOARDMAP::NONE;
    OnChange().Raise();
}

// Swaps the heroes of slots 0 and 1 while users and controllers stay. Both characters are read
// beforehand because the first Bind overwrites one of them. Between the two Binds both slots name
// the same hero, so listeners on a single slot can see that state; the table-wide event comes once
// the swap is complete.
void PlayerManager::Switch() {
    Player& p0 = player(0);
    Player& p1 = player(1);
    const Player::CHARACTER c0 = p0.character;
    const Player::CHARACTER c1 = p1.character;
    p0.Bind(p0.user, p0.controller, c1);
    p1.Bind(p1.user, p1.controller, c0);
    // The hint manager leaves a computer-driven hero's prompt alone, so the one over the hero the human
    // just gave up would stay: both go, and the next refresh shows the human's again.
    if (LevelManager::exists())
        if (LevelManager* level = LevelManager::instance(); level && level->hintManager)
            for (Character* hero : {level->quab.Get(), level->orvanel.Get()})
                if (hero) level->hintManager->ToggleButtonHint(hero, false, nullptr, "", {});
    OnChange().Raise();
}

// Refuses when both slots are human, without a level, when the level forbids it, or during a
// cutscene.
bool PlayerManager::CanSwitch() {
    if (player(0).isHuman() && player(1).isHuman()) return false;
    if (!LevelManager::exists()) return false;
    LevelManager* level = LevelManager::instance();
    if (!level->canSwitchCharacters) return false;
    for (Character* hero : {level->quab.Get(), level->orvanel.Get()})
        if (HeroDead(hero) && HeroCPU(hero)) return false;
    // Heroes are not swapped in the middle of a cutscene.
    if (Director::isCutscenePlaying && Director::isCutscenePlaying()) return false;
    return true;
}

// Looks at the first two slots only. True means that both were CPU-driven; RollBack itself does
// nothing if no Leave has made a snapshot yet.
bool PlayerManager::CheckAndRollback() {
    if (!(player(0).isCPU() && player(1).isCPU())) return false;
    RollBack();
    return true;
}

void PlayerManager::RollBack() {
    Slots& s = State();
    if (!s.snapshot) return;
    Table& live = Live();
    for (int i = 0; i < kSlots; ++i) {
        const Player& snap = *(*s.snapshot)[i];
        Player& p = *live[i];
        // Binding the live slot also gives the heroes their earlier commanders back. Bind leaves
        // the controller id and layout alone, so they are copied afterwards. The snapshot is kept
        // and can be restored again.
        p.Bind(snap.user, snap.controller, snap.character);
        p.inputControllerId = snap.inputControllerId;
        p.keyboardMap = snap.keyboardMap;
    }
    OnChange().Raise();
}

bool PlayerManager::hasSnapshot() { return State().snapshot != nullptr; }

// Replaces all players with new ones, which ends every Player pointer or reference taken before,
// along with listeners on single slots. The snapshot stays and no table-wide change is raised.
void PlayerManager::Clear() {
    Slots& s = State();
    for (auto& p : Live()) p->inputControllerId = -1;
    s.table = FreshTable();
}

void PlayerManager::ClearAndDestroyInput() {
    Clear();
    if (eng::GameObject* go = eng::World::FindByName("InputSystem")) eng::Destroy(go);
}

int PlayerManager::CountHUMAN() { return GetPlayerCount_HUMAN(); }

void PlayerManager::DebugMe() {
    std::string text;
    for (int i = 0; i < kSlots; ++i) {
        if (i) text += " \n ";
        text += player(i).ToString();
    }
    eng::Log::Info(text);
}

// Counts humans over all slots, whereas AreBothCPU considers only the first two.
bool PlayerManager::AreAllUnassigned() { return GetPlayerCount_HUMAN() == 0; }

// ---- queries ----

bool PlayerManager::AreBothPlayers() { return player(0).isHuman() && player(1).isHuman(); }
bool PlayerManager::AreBothCPU() { return player(0).isCPU() && player(1).isCPU(); }

// The lowest slot wins if two hold the same hero. The match is exact, so a slot on QUAB_ALT is not
// found when asking for QUAB.
Player* PlayerManager::GetPlayerByCharacter(Player::CHARACTER c) {
    for (auto& p : Live())
        if (p->character == c) return p.get();
    return nullptr;
}

// The level scenes always bind both heroes; without a slot holding the hero the answer is false.
bool PlayerManager::IsQuabCPU() {
    Player* p = GetPlayerByCharacter(Player::CHARACTER::QUAB);
    return p && p->isCPU();
}
bool PlayerManager::IsOrvanelCPU() {
    Player* p = GetPlayerByCharacter(Player::CHARACTER::ORVANEL);
    return p && p->isCPU();
}
bool PlayerManager::IsQuabHumanPlayer() {
    Player* p = GetPlayerByCharacter(Player::CHARACTER::QUAB);
    return p && p->isHuman();
}
bool PlayerManager::IsOrvanelHumanPlayer() {
    Player* p = GetPlayerByCharacter(Player::CHARACTER::ORVANEL);
    return p && p->isHuman();
}

// Answers only when exactly one of the first two slots is human; two humans or none give null.
// GetFirstHumanPlayer instead searches all slots and also answers when there are several.
Player* PlayerManager::GetSinglePlayer() {
    if (AreBothPlayers()) return nullptr;
    if (player(0).isHuman()) return &player(0);
    if (player(1).isHuman()) return &player(1);
    return nullptr;
}

Player* PlayerManager::GetFirstHumanPlayer() {
    for (auto& p : Live())
        if (p->isHuman()) return p.get();
    return nullptr;
}

int PlayerManager::GetPlayerCount_HUMAN() {
    int n = 0;
    for (auto& p : Live()) n += p->isHuman() ? 1 : 0;
    return n;
}

int PlayerManager::GetPlayerCount_CPU() { return kSlots - GetPlayerCount_HUMAN(); }

// After the first two tests exactly one of the two slots is human, so asking about QUAB settles
// the rest. With slot 0 human on ORVANEL and slot 1 CPU on QUAB the result is
// QUAB_CPU_ORVANEL_PLAYER. NONE is never returned.
PlayerManager::MODE PlayerManager::mode() {
    if (AreBothPlayers()) return MODE::BOTH_PLAYER;
    if (AreBothCPU()) return MODE::BOTH_CPU;
    if (IsQuabHumanPlayer()) return MODE::QUAB_PLAYER_ORVANEL_CPU;
    return MODE::QUAB_CPU_ORVANEL_PLAYER;
}

const char* PlayerManager::ModeName(MODE m) {
    switch (m) {
        case MODE::NONE: return "NONE";
        case MODE::BOTH_PLAYER: return "BOTH_PLAYER";
        case MODE::QUAB_PLAYER_ORVANEL_CPU: return "QUAB_PLAYER_ORVANEL_CPU";
        case MODE::QUAB_CPU_ORVANEL_PLAYER: return "QUAB_CPU_ORVANEL_PLAYER";
        case MODE::BOTH_CPU: return "BOTH_CPU";
    }
    return "NONE";
}

// ---- the scene instance ----

PlayerManager* PlayerManager::gameInstance() {
    // Creates the object on demand when there is none or the previous one was destroyed. Use
    // gameInstanceExists to ask without creating it.
    PlayerManager* pm = gameInstance_.Get();
    if (!pm) {
        pm = eng::GameObject::Create("__PLAYERMANAGERGameInstance")->AddComponent<PlayerManager>();
        gameInstance_ = pm;
    }
    return pm;
}

bool PlayerManager::gameInstanceExists() { return gameInstance_ != nullptr; }

void PlayerManager::OnEnable() {
    // The starting mode is taken only the first time. Enabling the component again keeps the old
    // value, so a change made while it was disabled is still reported by the next Update.
    if (seen_) return;
    seen_ = true;
    lastMode_ = mode();
}

// Changes are found by comparing once per update, so a swap undone before the next update goes
// unnoticed. Nothing is recorded while no Game exists; a change from that time is reported as soon
// as there is one.
void PlayerManager::Update() {
    if (!Game::exists()) return;
    const MODE m = mode();
    if (m == lastMode_) return;
    lastMode_ = m;
    OnChanged.Raise(m);
}

void PlayerManager::OnDestroy() {
    // Another instance being destroyed must not clear the handle to the current one.
    if (gameInstance_.Get() == this) gameInstance_ = nullptr;
}

// ---- PlayerSlotsPreset ----

void PlayerSlotsPreset::Awake() {
    // A level entered from hero selection keeps what the players chose.
    if (PlayerManager::GetPlayerCount_HUMAN() > 0) return;
    // A negative override means the field decides. The local name hides the member, hence the
    // explicit this. A result of 1 gives a human QUAB and a CPU ORVANEL, 2 makes both human, and 0
    // leaves slot 0 as it was and joins only the CPU in slot 1.
    const int humanPlayers = humanPlayersOverride >= 0 ? humanPlayersOverride : this->humanPlayers;
    if (humanPlayers >= 1) PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
    if (humanPlayers >= 2) {
        // Both players share the keyboard: the second one reads its alternative layout.
        if (eng::InputPlayer* ip = eng::Input::Player(1))
            if (eng::Controller* kb = eng::Input::KeyboardController()) ip->AddController(kb, false);
        // Both layouts are set before the second Join, so listeners to its change event already
        // see them.
        PlayerManager::player(0).keyboardMap = Player::KEYBOARDMAP::DEFAULT;
        PlayerManager::player(1).keyboardMap = Player::KEYBOARDMAP::ALTERNATIVE;
        PlayerManager::Join(1, Player::CONTROLLER::HUMAN, Player::CHARACTER::ORVANEL);
    } else {
        PlayerManager::Join(1, Player::CONTROLLER::CPU, Player::CHARACTER::ORVANEL);
    }
}

namespace {

std::string Num(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the string is built from the end pointer. It gives
    // the shortest text that reads back as the same float and ignores the locale: 0.5 is always
    // written with a point.
    return std::string(buf, r.ptr);
}

const char* Btn(InputState::ButtonState b) {
    switch (b) {
        case InputState::ButtonState::OFF: return "OFF";
        case InputState::ButtonState::DOWN: return "DOWN";
        case InputState::ButtonState::PRESSING: return "PRESSING";
        case InputState::ButtonState::UP: return "UP";
    }
    // Reached only for a value outside the enum, which is shown as OFF.
    return "OFF";
}

}  // namespace

// Gives one line for a hero's current input. Update compares these texts to detect a change, so
// anything added here that differs every frame would make it log every frame.
std::string PlayerSlotsPreset::InputText(Character* hero) {
    CharacterCommander* c = hero ? hero->commander.Get() : nullptr;
    IInput* in = c ? c->input() : nullptr;
    if (!in) return "none";
    const InputState& s = in->state();
    return in->ToText() + " x=" + Num(s.moveVector.x) + " z=" + Num(s.moveVector.z) + " run=" + Btn(s.run) +
           " a0=" + Btn(s.attack0) + " a1=" + Btn(s.attack1) + " bl=" + Btn(s.block) + " gr=" + Btn(s.grab) +
           " pw=" + Btn(s.powerup);
}

void PlayerSlotsPreset::Update() {
    if (!LevelManager::exists()) return;
    LevelManager* level = LevelManager::instance();
    for (Character* hero : {level->quab.Get(), level->orvanel.Get()}) {
        CharacterCommander* c = hero ? hero->commander.Get() : nullptr;
        IInput* in = c ? c->input() : nullptr;
        // Noted on every update, whether or not logging is switched on.
        if (in) StateDump::NoteInputSource(hero->gameObject()->name(), in->ToText());
    }
    if (!logInputStates) return;
    std::string line = "QUAB[" + InputText(level->quab.Get()) + "] ORVANEL[" + InputText(level->orvanel.Get()) + "]";
    // The comparison is made before the frame number is put in front; with the number included no
    // two lines would be equal and each frame would be logged.
    if (line == last_) return;
    last_ = line;
    eng::Log::Info("INPUT F" + std::to_string(eng::Time::Frame()) + " " + line);
}

// The slot preset reads the sources after they ran and before the director resets them.
static const auto kReg = eng::Register<PlayerManager, eng::Component>("PlayerManager").Order(120);
// Only these two members are registered as fields; humanPlayersOverride is not among them and has
// to be set from code.
static const auto kRegPreset = eng::Register<PlayerSlotsPreset, eng::Component>("PlayerSlotsPreset")
                                   .Order(-150)
                                   .Field("humanPlayers", &PlayerSlotsPreset::humanPlayers)
                                   .Field("logInputStates", &PlayerSlotsPreset::logInputStates);

}  // namespace zot
