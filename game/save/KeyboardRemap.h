// The keyboard bindings the two keyboard players chose ("KEYBOARDREMAP"): ten keys per player, applied to
// the player's keyboard maps of the beat'em-up and boat categories. The bindings the maps had before the
// first application are remembered for the run, so a reset can put them back.
#pragma once

#include "engine/input/InputMap.h"
#include "game/save/UserSaveObject.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace zot {

class KeyboardRemapKey {
public:
    KeyboardRemapKey() = default;
    explicit KeyboardRemapKey(int code) : keyCodeInt(code) {}

    int keyCodeInt = -1;  // element text: the chosen key, -1 when the player assigned none

    // Not written; filled when the key is applied.
    std::string action;
    eng::ElementType type = eng::ElementType::Button;
    eng::Pole axis = eng::Pole::Positive;
    int mapId = -1;
    int bindingId = -1;

    eng::KeyCode keyCode() const { return static_cast<eng::KeyCode>(keyCodeInt); }
    bool isUserAssigned() const { return keyCodeInt != -1; }
};

class KeyboardRemapPlayer {
public:
    KeyboardRemapKey moveRight, moveLeft, moveUp, moveDown;
    KeyboardRemapKey attack0, attack1, block, grab, run, switchPlayer;

    bool ContainsKey(int keyCode) const;
    // The ten keys in declaration order.
    std::array<KeyboardRemapKey*, 10> keys();

    void ReadXml(const eng::XmlReader& r);
    void WriteXml(eng::XmlWriter& w) const;
};

class KeyboardRemap : public UserSaveObject {
public:
    static constexpr const char* FILE_NAME = "KEYBOARDREMAP";

    static KeyboardRemap* instance();
    static void Empty();
    bool Save();

    KeyboardRemapPlayer player1;  // element "Player1"
    KeyboardRemapPlayer player2;  // element "Player2"

    // Not written. The initial bindings are run-wide: they are the maps' bindings before the first
    // application of this run, whichever loaded copy of the document applied them.
    static std::map<std::string, int>& originalMapping();

    int currentBindBatch_PlayerID = 0;
    bool currentBindBatch_Reset = false;

    // Binds the player's keys (Player1 for player 0, Player2 otherwise) into its keyboard maps of
    // "BeatEmUp" and "BananaBoat" (layout "Default" for player 0, "Alternative" otherwise). A reset puts
    // the remembered initial key of every assigned key back and stores it in the key.
    void Apply(int playerID, bool reset);
    // True when the other player already uses the code for one of its ten keys.
    bool CheckConflicts(int keyCode, int playerID) const;
    // The name of the key bound to the key's action in the player's "BeatEmUp" keyboard map: the first
    // binding of matching element type and pole, else the first binding of the action; empty when none.
    std::string GetCurrentKeyName(int playerID, const KeyboardRemapKey& key) const;
    // The code of the key the player presses for the key's action now: the assigned one, else the code of
    // the binding `GetCurrentKeyName` names; -1 when there is none.
    int GetCurrentKeyCode(int playerID, const KeyboardRemapKey& key) const;

    const char* rootName() const override { return "KeyboardRemap"; }
    void ReadXml(const eng::XmlReader& reader) override;
    void WriteXml(eng::XmlWriter& writer) const override;

private:
    std::optional<eng::ActionBinding> CurrentBinding(int playerID, const KeyboardRemapKey& key) const;
    void BindMap(eng::ControllerMap* map, int playerID, bool reset);
    void BindKey(eng::ControllerMap* map, KeyboardRemapKey& key, const char* action, eng::ElementType type,
                 eng::Pole pole);
};

}  // namespace zot
