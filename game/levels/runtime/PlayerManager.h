// The table of four player slots that lives for the whole run. Slots 0 and 1 drive the two heroes of a
// story level (a human through an input player, or the computer partner); slots 2 and 3 serve the party
// mode. Hero selection joins and leaves slots, the level manager binds them to the heroes of the scene,
// and a per-scene instance reports changes of the player mode while a level runs.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/ZotCONSTS.h"

namespace eng {
class Controller;
class InputPlayer;
}  // namespace eng

namespace zot {

class Character;
class User;  // the platform user (comes with the platform services)

// One slot.
class Player {
public:
    enum class CONTROLLER { CPU = 0, HUMAN = 1 };
    enum class CHARACTER { NONE = 0, AUTO = 1, QUAB = 2, ORVANEL = 3, QUAB_ALT = 4, ORVANEL_ALT = 5 };
    enum class KEYBOARDMAP { NONE = 0, DEFAULT = 1, ALTERNATIVE = 2 };

    explicit Player(int id) : ID(id) {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    const int ID;  // also the id of the input player serving the slot
    User* user = nullptr;
    CONTROLLER controller = CONTROLLER::CPU;
    CHARACTER character = CHARACTER::NONE;
    int inputControllerId = -1;  // the device hero selection gave the slot; -1 none
    KEYBOARDMAP keyboardMap = KEYBOARDMAP::NONE;
    int score = 0;
    ZotCONSTS::VOID_EVENT OnChange;  // after every binding

    bool isHuman() const { return controller == CONTROLLER::HUMAN; }
    bool isCPU() const { return controller == CONTROLLER::CPU; }
    // The device, looked up by id so a pad that went away reads as none.
    eng::Controller* inputController() const;
    void SetInputController(eng::Controller* c);

    // Stores the three values, then applies them.
    void Bind(User* u, CONTROLLER c, CHARACTER ch);
    // Gives the slot's hero (while a level runs, slots 0 and 1 only) a fresh human or computer commander.
    void ApplyCurrentBind();
    // The input service's player with the slot's id.
    eng::InputPlayer* GetInputPlayer() const;

    // "[ ID:0 ][ U: ][ HUMAN ][ QUAB ]"
    std::string ToString() const;

    static const char* ControllerName(CONTROLLER c);
    static const char* CharacterName(CHARACTER c);
};

class PlayerManager : public eng::Component {
public:
    enum class MODE {
        NONE = 0,
        BOTH_PLAYER = 1,
        QUAB_PLAYER_ORVANEL_CPU = 2,
        QUAB_CPU_ORVANEL_PLAYER = 3,
        BOTH_CPU = 4
    };
    using MODE_EVENT = eng::Event<MODE>;

    // ---- the class-wide table ----
    static constexpr int kSlots = 4;
    static Player& player(int id);  // ids outside 0..3 read slot 0, with an error
    static std::array<Player*, kSlots> players();
    static ZotCONSTS::VOID_EVENT& OnChange();  // after Join, Leave, Switch and a rollback
    static inline bool isDirectPlay = false;   // read by the level logic; nothing in the game sets it

    // Binds slots 0 and 1 to the level's heroes: re-applies held slots, else player 1 human on the first
    // hero and the computer on the second.
    static void Setup();
    static void Join(int id, Player::CONTROLLER controller, Player::CHARACTER character);
    static void Leave(int id);
    static void Switch();
    static bool CanSwitch();
    static bool CheckAndRollback();
    static void RollBack();
    static bool hasSnapshot();
    static void Clear();
    static void ClearAndDestroyInput();
    static int CountHUMAN();
    static void DebugMe();
    static bool AreAllUnassigned();

    // ---- queries over slots 0 and 1 and the heroes ----
    static bool AreBothPlayers();
    static bool AreBothCPU();
    static bool IsSinglePlayer() { return !AreBothPlayers(); }
    static Player* GetPlayerByCharacter(Player::CHARACTER c);
    static bool IsQuabCPU();
    static bool IsOrvanelCPU();
    static bool IsQuabHumanPlayer();
    static bool IsOrvanelHumanPlayer();
    // Hero 0 is the heavy hero, hero 1 the agile one.
    static bool IsHeroHuman(int heroSlot) { return heroSlot == 0 ? IsQuabHumanPlayer() : IsOrvanelHumanPlayer(); }
    static Player* GetSinglePlayer();
    static Player* GetFirstHumanPlayer();
    static int GetPlayerCount_HUMAN();
    static int GetPlayerCount_CPU();
    static MODE mode();
    static const char* ModeName(MODE m);

    // ---- the scene instance ----
    // The live one, else a new "__PLAYERMANAGERGameInstance" (not kept across loads).
    static PlayerManager* gameInstance();
    static bool gameInstanceExists();
    MODE_EVENT OnChanged;
    MODE lastMode() const { return lastMode_; }

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    MODE lastMode_ = MODE::NONE;
    bool seen_ = false;
    static inline eng::Ref<PlayerManager> gameInstance_;
};

// A level scene's preset of the player slots for playing a level directly (developer runs, test
// levels): in Awake, before the level manager binds the heroes, it joins slot 0 human on the heavy hero
// and slot 1 human or computer on the agile hero; a second human gets the keyboard's alternative layout.
// With `logInputStates` it logs both heroes' input states (read after the input sources ran, before the
// director hands them on) on every frame they differ from the frame before.
class PlayerSlotsPreset : public eng::Component {
public:
    int humanPlayers = 1;  // 0, 1 or 2
    bool logInputStates = false;
    // Set from the command line for the whole run: the human player count every preset uses instead of
    // its own (negative: the preset's own).
    static inline int humanPlayersOverride = -1;

    void Awake() override;
    void Update() override;

    // One hero's frame input as the debug line shows it: "x=1 z=0 run=OFF a0=DOWN a1=OFF bl=OFF gr=OFF".
    static std::string InputText(Character* hero);

private:
    std::string last_;
};

}  // namespace zot
