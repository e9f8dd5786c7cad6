// Applying, resetting and naming the keyboard players' chosen keys.
#include "game/save/KeyboardRemap.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/KeyCode.h"

namespace zot {
namespace {

// Carries each player's chosen key codes between the XML document and the live keyboard maps, and
// answers which key an action has now. Apply picks the player's layout in two map categories,
// BindMap pairs the ten keys with an action and a pole, and BindKey replaces one binding at a
// time. The batch fields hand the player number and the reset mode from BindMap to BindKey.
// originalMapping is shared by all copies of the document and must get its entry before a binding
// is replaced. The callback registered here drops the document and the remembered keys together.
const bool kReset = (eng::Statics::Register([] {
                         DocumentInstance<KeyboardRemap>::Empty();
                         KeyboardRemap::originalMapping().clear();
                     }),
                     true);

const char* LayoutOf(int playerID) { return playerID == 0 ? "Default" : "Alternative"; }

}  // namespace

std::array<KeyboardRemapKey*, 10> KeyboardRemapPlayer::keys() {
    return {&moveRight, &moveLeft, &moveUp, &moveDown, &attack0, &attack1, &block, &grab, &run, &switchPlayer};
}

// keys() is not const, so the ten keys are spelled out again here; a new key has to be added to
// both lists. Asking for -1 matches any key the player left unassigned.
bool KeyboardRemapPlayer::ContainsKey(int keyCode) const {
    for (const KeyboardRemapKey* k :
         {&moveRight, &moveLeft, &moveUp, &moveDown, &attack0, &attack1, &block, &grab, &run, &switchPlayer})
        if (k->keyCodeInt == keyCode) return true;
    return false;
}

void KeyboardRemapPlayer::ReadXml(const eng::XmlReader& r) {
    r.Read("MoveRight", moveRight.keyCodeInt);
    r.Read("MoveLeft", moveLeft.keyCodeInt);
    r.Read("MoveUp", moveUp.keyCodeInt);
    r.Read("MoveDown", moveDown.keyCodeInt);
    r.Read("Attack0", attack0.keyCodeInt);
    r.Read("Attack1", attack1.keyCodeInt);
    r.Read("Block", block.keyCodeInt);
    r.Read("Grab", grab.keyCodeInt);
    r.Read("Run", run.keyCodeInt);
    r.Read("Switch", switchPlayer.keyCodeInt);
}

// The element names must be the same as in ReadXml, or a saved key would not be found on the next
// load.
void KeyboardRemapPlayer::WriteXml(eng::XmlWriter& w) const {
    w.Write("MoveRight", moveRight.keyCodeInt);
    w.Write("MoveLeft", moveLeft.keyCodeInt);
    w.Write("MoveUp", moveUp.keyCodeInt);
    w.Write("MoveDown", moveDown.keyCodeInt);
    w.Write("Attack0", attack0.keyCodeInt);
    w.Write("Attack1", attack1.keyCodeInt);
    w.Write("Block", block.keyCodeInt);
    w.Write("Grab", grab.keyCodeInt);
    w.Write("Run", run.keyCodeInt);
    w.Write("Switch", switchPlayer.keyCodeInt);
}

KeyboardRemap* KeyboardRemap::instance() { return DocumentInstance<KeyboardRemap>::Get(); }

void KeyboardRemap::Empty() { DocumentInstance<KeyboardRemap>::Empty(); }

bool KeyboardRemap::Save() { return SaveMe(FILE_NAME); }

std::map<std::string, int>& KeyboardRemap::originalMapping() {
    static std::map<std::string, int> mapping;
    return mapping;
}

void KeyboardRemap::Apply(int playerID, bool reset) {
    eng::InputPlayer* player = eng::Input::Player(playerID);
    if (!player) return;
    // The same key objects go through both maps, so afterwards mapId and bindingId describe the
    // "BananaBoat" binding wherever that map had one.
    BindMap(player->KeyboardMap("BeatEmUp", LayoutOf(playerID)), playerID, reset);
    BindMap(player->KeyboardMap("BananaBoat", LayoutOf(playerID)), playerID, reset);
}

void KeyboardRemap::BindMap(eng::ControllerMap* map, int playerID, bool reset) {
    KeyboardRemapPlayer& keys = playerID == 0 ? player1 : player2;
    // BindKey reads both fields, so they must be set before the first key is bound.
    currentBindBatch_PlayerID = playerID;
    currentBindBatch_Reset = reset;
    using eng::ElementType;
    using eng::Pole;
    BindKey(map, keys.attack0, "Attack0", ElementType::Button, Pole::Positive);
    BindKey(map, keys.attack1, "Attack1", ElementType::Button, Pole::Positive);
    BindKey(map, keys.block, "Block", ElementType::Button, Pole::Positive);
    BindKey(map, keys.grab, "Grab", ElementType::Button, Pole::Positive);
    BindKey(map, keys.run, "Run", ElementType::Button, Pole::Positive);
    BindKey(map, keys.switchPlayer, "Switch", ElementType::Button, Pole::Positive);
    // Right and left share one action and differ by pole alone, as do up and down. The pole
    // therefore takes part in finding the binding and in the remembered name.
    BindKey(map, keys.moveRight, "AxisX", ElementType::Axis, Pole::Positive);
    BindKey(map, keys.moveLeft, "AxisX", ElementType::Axis, Pole::Negative);
    BindKey(map, keys.moveUp, "AxisY", ElementType::Axis, Pole::Positive);
    BindKey(map, keys.moveDown, "AxisY", ElementType::Axis, Pole::Negative);
}

void KeyboardRemap::BindKey(eng::ControllerMap* map, KeyboardRemapKey& key, const char* action, eng::ElementType type,
                            eng::Pole pole) {
    if (!map) return;
    // The player number and pole keep entries apart: moving left gives "0_AxisX_Negative" for
    // player 0, while moving right gives "0_AxisX_Positive".
    const std::string name = std::to_string(currentBindBatch_PlayerID) + "_" + action + "_" +
                             (pole == eng::Pole::Positive ? "Positive" : "Negative");
    const int actionId = eng::Input::ActionId(action);
    // An unknown action and a missing binding both end as a null binding, so one exit below
    // handles the two cases.
    const int bindingId = actionId < 0 ? -1 : map->FindBinding(actionId, pole);
    const eng::Binding* binding = bindingId < 0 ? nullptr : map->FindBindingById(bindingId);
    if (!binding) {
        // No binding of the action (with that pole) to replace: the map stays as it is.
        eng::Log::Info(std::string("CANT FIND") + action);
        return;
    }
    auto& original = originalMapping();
    auto remembered = original.find(name);
    // Remembered before the replacement and just the first time. If the map starts with 97 and the
    // player picks 98, a later call finds 98 in the map, but the entry still says 97 and a reset
    // can go back to it.
    if (remembered == original.end()) remembered = original.emplace(name, binding->elementIndex).first;

    // Filled even when the player chose no key, because CurrentBinding looks the binding up by
    // this action, type and pole.
    key.action = action;
    key.type = type;
    key.axis = pole;
    key.mapId = map->id();
    key.bindingId = bindingId;

    // An unassigned key leaves the map's binding alone, on a reset as well.
    if (key.keyCodeInt == -1) return;
    const int code = currentBindBatch_Reset ? remembered->second : key.keyCodeInt;
    eng::KeyAssignment assignment;
    assignment.keyCode = static_cast<eng::KeyCode>(code);
    assignment.elementType = type;
    assignment.pole = pole;
    assignment.range = eng::AxisRange::Full;
    assignment.invert = false;
    if (!map->ReplaceBinding(bindingId, assignment))
        eng::Log::Warning("Key " + std::to_string(code) + " cannot be bound to " + name);
    // The key now holds the original code instead of -1, so it still counts as assigned and is
    // written with the next save.
    if (currentBindBatch_Reset) key.keyCodeInt = remembered->second;
}

// Compares with the other player's keys alone; a code used twice by the same player is not
// reported here.
bool KeyboardRemap::CheckConflicts(int keyCode, int playerID) const {
    return playerID == 0 ? player2.ContainsKey(keyCode) : player1.ContainsKey(keyCode);
}

// Depends on the action, type and pole that BindKey put into the key, so Apply has to run first.
// An absent player, map or action gives no binding.
std::optional<eng::ActionBinding> KeyboardRemap::CurrentBinding(int playerID, const KeyboardRemapKey& key) const {
    eng::InputPlayer* player = eng::Input::Player(playerID);
    if (!player) return std::nullopt;
    eng::ControllerMap* map = player->KeyboardMap("BeatEmUp", LayoutOf(playerID));
    const int actionId = eng::Input::ActionId(key.action);
    if (!map || actionId < 0) return std::nullopt;
    std::vector<eng::ActionBinding> bindings;
    map->BindingsOf(actionId, bindings);
    for (const eng::ActionBinding& b : bindings)
        if (b.elementType == key.type && b.pole == key.axis) return b;
    // Bindings exist but none has the wanted type and pole, so the first one stands in for them.
    if (bindings.empty()) return std::nullopt;
    return bindings.front();
}

std::string KeyboardRemap::GetCurrentKeyName(int playerID, const KeyboardRemapKey& key) const {
    const auto b = CurrentBinding(playerID, key);
    return b ? b->elementName : std::string();
}

int KeyboardRemap::GetCurrentKeyCode(int playerID, const KeyboardRemapKey& key) const {
    // The player's own choice is answered without consulting the map, so it is known even before
    // it has been applied.
    if (key.isUserAssigned()) return key.keyCodeInt;
    const auto b = CurrentBinding(playerID, key);
    return b && b->keyCode != eng::KeyCode::None ? static_cast<int>(b->keyCode) : -1;
}

void KeyboardRemap::ReadXml(const eng::XmlReader& r) {
    UserSaveObject::ReadXml(r);
    // Both players are read before any check, because Player2's keys are compared with Player1's.
    // Player1 is also checked first, so a code already rejected there cannot clash with Player2.
    player1.ReadXml(r.Child("Player1"));
    player2.ReadXml(r.Child("Player2"));
    // The remap screen never stores a code that is no key, nor one key for both players; a copy edited by
    // hand can. Such a key goes back to its default binding, and the player is told.
    for (KeyboardRemapPlayer* keys : {&player1, &player2}) {
        const char* owner = keys == &player1 ? "Player1" : "Player2";
        for (KeyboardRemapKey* k : keys->keys()) {
            // -1 means unassigned and must be passed over: it would fail the range test below, and
            // two unassigned keys would look like a clash.
            if (k->keyCodeInt == -1) continue;
            if (k->keyCodeInt <= 0 || k->keyCodeInt >= eng::kKeyCodeLimit) {
                eng::Log::Warning("KeyboardRemap: " + std::string(owner) + " has " + std::to_string(k->keyCodeInt) +
                                  ", which is no key; its default key is used");
                k->keyCodeInt = -1;
            } else if (keys == &player2 && player1.ContainsKey(k->keyCodeInt)) {
                eng::Log::Warning("KeyboardRemap: key " + std::to_string(k->keyCodeInt) +
                                  " is Player1's and Player2's; Player2 gets its default key back");
                k->keyCodeInt = -1;
            }
        }
    }
}

void KeyboardRemap::WriteXml(eng::XmlWriter& w) const {
    UserSaveObject::WriteXml(w);
    eng::XmlWriter p1 = w.Child("Player1");
    player1.WriteXml(p1);
    eng::XmlWriter p2 = w.Child("Player2");
    player2.WriteXml(p2);
}

}  // namespace zot
