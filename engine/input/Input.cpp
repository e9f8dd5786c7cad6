// The input service: content loading, devices and hot-plug, the per-frame latch, and the static faces
// (Input, Keyboard, Mouse, Touch) the game reads.
#include "engine/input/InputService.h"

#include "engine/core/ContentPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Json.h"

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace eng {
namespace {

// The one service behind all the static faces. It owns its controllers, players, maps and event
// lists, so replacing or resetting it invalidates every pointer and reference handed out earlier.
std::unique_ptr<InputService> gService;

// Every test starts from a fresh service, as a new run would; registered at load time so that no
// registration can happen while the resets are being run.
const bool kResetRegistered = [] {
    Statics::Register([] { InputService::Destroy(); });
    return true;
}();

// Ignores case by lowering both sides, so device names match however a driver spells them.
bool Contains(std::string_view hay, std::string_view needle) {
    return Lower(hay).find(Lower(needle)) != std::string::npos;
}

std::string DefaultContentDir() { return ContentPath::Root().string(); }

// Matching is exact, case included. With two entries of the same name the first one wins, and -1
// means no such name, so callers test for a negative id before using it.
int IdOf(const std::vector<NamedId>& list, std::string_view name) {
    for (const auto& n : list)
        if (n.name == name) return n.id;
    return -1;
}

// The view points into the list's own string, so it lasts no longer than that entry. An unknown id
// gives an empty view.
std::string_view NameOf(const std::vector<NamedId>& list, int id) {
    for (const auto& n : list)
        if (n.id == id) return n.name;
    return {};
}

// SDL_WasInit returns the part of the asked flags that is initialised, so the comparison demands
// all of them. The event code uses this to run without SDL, as with synthesised events.
bool SdlHas(Uint32 flags) { return SDL_WasInit(flags) == flags; }

// The game's own controller database beside its maps; none is no fault (SDL knows the common pads).
void LoadControllerDatabase(const std::string& inputDir) {
    std::string text;
    const std::string path = inputDir + "/gamecontrollerdb.txt";
    if (ReadTextInto(path, text)) Input::AddControllerMappings(text, path);
}

// A Sint16 reaches one step further below zero than above, so each side has its own divisor: 32767
// gives 1.0 and -32768 gives exactly -1.0. On a Y axis the sign then flips, so a raw -16384 (half
// way up for SDL) comes out as 0.5.
float AxisFromSdl(int axis, Sint16 raw) {
    float v = raw >= 0 ? raw / 32767.0f : raw / 32768.0f;
    // Our pads read up as positive, like the keyboard's "up" keys do.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
    return std::clamp(v, -1.0f, 1.0f);
}

// SDL numbers the middle button before the right one, while the game's indices put right at 1 and
// middle at 2, hence a table and not a subtraction. A button outside the table gives -1, which the
// caller drops.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Service life

InputService& InputService::Get() {
    // The first caller of any static function builds the service from the default content
    // directory. After Input::Initialize this branch is not taken, because gService is already
    // set.
    if (!gService) {
        // gService must be set before anything is loaded: LoadServiceJson, LoadMapJson and
        // BuildPlayersAndDevices call Input::ActionId and Input::Player, which come back through
        // Get(). With gService still null they would start building a second service without end.
        gService = std::make_unique<InputService>();
        gService->ResetData();
        const std::string dir = DefaultContentDir() + "/input";
        std::string text;
        std::vector<std::string> mapFiles;
        if (ReadTextInto(dir + "/input.json", text)) {
            // The service text goes first because it defines the actions, categories and layouts
            // that the map files refer to by name. A map loaded earlier would find none of its
            // actions.
            gService->LoadServiceJson(text, dir + "/input.json", &mapFiles);
            for (const auto& f : mapFiles) {
                std::string mt;
                if (ReadTextInto(dir + "/" + f, mt)) gService->LoadMapJson(mt, dir + "/" + f);
                else Log::Warning("Input: cannot read map file " + dir + "/" + f);
            }
        } else {
            Log::Warning("Input: cannot read " + dir + "/input.json; no controller maps");
        }
        // Runs even when no content could be read, so keyboard, mouse and the default players
        // exist in every case. It comes after loading because it uses the player count, layouts
        // and assignments.
        gService->BuildPlayersAndDevices();
        LoadControllerDatabase(dir);
    }
    return *gService;
}

// For callers that must not create the service as a side effect. It returns null before first use
// and after Destroy.
InputService* InputService::Existing() { return gService.get(); }
// Drops devices, players, maps, queued touches and event subscriptions together. The next Get()
// starts over from the default content.
void InputService::Destroy() { gService.reset(); }

// Sets only the data that content may override. Devices and players are left alone, so it belongs
// on a new service, before loading and before BuildPlayersAndDevices.
void InputService::ResetData() {
    actions.clear();
    // The game names its own categories in its content; without them every map is of the one the
    // engine always has.
    categories = {{0, "Default", true}};
    layouts = {{0, "Default", true}, {1, "Alternative", true}};
    templates.clear();
    playerCount = 4;
    // One layout id per player: player 0 has the default keys, players 1 to 3 the alternative
    // ones.
    keyboardLayoutOfPlayer = {0, 1, 1, 1};
    joystickLayout = 0;
    keyboardPlayers = {0};
    mousePlayers = {0};
    systemCategories.clear();  // the content says which categories the system player reads
    systemKeyboardLayouts = {0, 1};
}

// Reads block by block in order of dependence: categories and layouts before the actions and
// players that name them, and the player count before the assignments checked against it. A
// refused part makes the result false but the rest is still read. Unknown names and duplicates are
// at most logged as warnings and leave the result true.
bool InputService::LoadServiceJson(std::string_view text, std::string_view source, std::vector<std::string>* mapFiles) {
    std::string problem = "not a JSON object";
    auto parsed = JsonTryParse(text, problem);
    if (!parsed || !parsed->is_object()) {
        Log::Error("Input: " + std::string(source) + " is " + problem);
        return false;
    }
    const JsonValue& j = *parsed;
    // A value of the wrong kind refuses the entry (or block) that holds it, which then keeps the defaults.
    JsonStrict check{"Input: " + std::string(source)};
    bool ok = true;
    // Closes off one block: if the checker has noted a fault since the last reset, it is logged
    // under this name, cleared, and the result becomes false. It has to be called after each
    // block, otherwise an old fault would be blamed on the next block and refuse it too. That is
    // why some calls below ignore the return value.
    auto refused = [&](std::string_view what) {
        if (check.ok()) return false;
        Log::Error("Input: " + std::string(what) + " refused in " + std::string(source));
        check.Reset();
        ok = false;
        return true;
    };
    // A missing key or a value that is not a list keeps the defaults. A list that is present
    // replaces them entirely and does not add to them.
    auto namedList = [&](const char* key, std::vector<NamedId>& out) {
        const JsonValue* list = check.Array(j, key);
        if (refused(key) || list == nullptr) return;
        out.clear();
        for (const auto& e : *list) {
            NamedId n;
            // An entry without an id takes the number of entries accepted so far. Three entries
            // with no ids get 0, 1 and 2, and if the second is refused the third gets 1.
            n.id = check.Get(e, "id", static_cast<int>(out.size()));
            n.name = check.Get(e, "name", "");
            n.enabledAtStart = check.Get(e, "enabledAtStart", true);
            if (refused(std::string("an entry of ") + key)) continue;
            if (!e.is_object() || n.name.empty()) continue;
            out.push_back(std::move(n));
        }
    };
    namedList("categories", categories);
    namedList("layouts", layouts);
    // Two kinds of failure are treated differently. A value that is not a string leaves its fault
    // in the checker, so the caller's refused() discards the whole list. An unknown name is only
    // warned about and becomes the fallback id.
    auto layoutId = [&](const JsonValue& v, std::string_view field, int fallback) {
        std::string name;
        if (!check.Convert(v, field, name)) return fallback;
        int id = IdOf(layouts, name);
        if (id < 0) Log::Warning("Input: unknown layout " + name + " in " + std::string(source));
        return id < 0 ? fallback : id;
    };
    const JsonValue* actionList = check.Array(j, "actions");
    if (!refused("actions") && actionList != nullptr) {
        for (const auto& e : *actionList) {
            ActionInfo a;
            a.name = check.Get(e, "name", "");
            const std::string type = check.Get(e, "type", "button");
            const std::string category = check.Get(e, "category", "Default");
            a.displayName = check.Get(e, "displayName", a.name);
            a.positiveName = check.Get(e, "positiveName", "");
            a.negativeName = check.Get(e, "negativeName", "");
            if (refused("action " + a.name)) continue;
            if (!e.is_object() || a.name.empty()) continue;
            // The first definition of an action stands. The lookup goes through
            // InputService::Get(), so this object must already be the installed service.
            if (Input::ActionId(a.name) >= 0) {
                Log::Warning("Input: action " + a.name + " defined twice");
                continue;
            }
            // The id is the position in the actions list. Input::Action(id) indexes by it
            // directly, so entries must not be removed or reordered afterwards.
            a.id = static_cast<int>(actions.size());
            // Any type text other than "axis" makes a button.
            a.type = type == "axis" ? ActionType::Axis : ActionType::Button;
            // An unknown category gives -1, which max turns into id 0.
            a.categoryId = std::max(0, IdOf(categories, category));
            actions.push_back(std::move(a));
        }
    }
    if (const JsonValue* p = check.Object(j, "players"); p != nullptr) {
        const int asked = check.Get(*p, "count", 4);
        // At least one player always exists: a count of 0 becomes 1, and 20 becomes 16, each with
        // a warning.
        const int count = std::clamp(asked, 1, 16);
        if (count != asked)
            Log::Warning("Input: players count " + std::to_string(asked) + " in " + std::string(source) +
                         " is outside 1..16; " + std::to_string(count) + " is used");
        // The block is read into locals and copied over only once all of it has proved readable,
        // so a fault in one field cannot leave a new player count beside old layouts.
        std::vector<int> keyboardLayouts = keyboardLayoutOfPlayer;
        if (const JsonValue* l = check.Array(*p, "keyboardLayouts")) {
            keyboardLayouts.clear();
            for (const auto& v : *l) keyboardLayouts.push_back(layoutId(v, "keyboardLayouts", 0));
        }
        int joystick = joystickLayout;
        if (auto it = p->find("joystickLayout"); it != p->end()) joystick = layoutId(*it, "joystickLayout", 0);
        if (!refused("players")) {
            playerCount = count;
            keyboardLayoutOfPlayer = std::move(keyboardLayouts);
            joystickLayout = joystick;
        }
    }
    // Catches the case where "players" itself is not an object and the branch above was not
    // entered. If the branch has already reported its fault, the checker is clear and this does
    // nothing.
    refused("players");
    if (const JsonValue* a = check.Object(j, "assignment"); a != nullptr) {
        // A value that is not a number refuses the whole list and keeps the earlier one, while a
        // number outside the players costs only itself. With four players, [0, 7] gives [0], and
        // [0, "x"] changes nothing.
        auto ints = [&](const char* key, std::vector<int>& out) {
            const JsonValue* list = check.Array(*a, key);
            if (list == nullptr) return;
            std::vector<int> read;
            for (const auto& x : *list) {
                int v = 0;
                if (!check.Convert(x, key, v)) continue;
                // A player the service does not have would take the device nowhere.
                if (v < 0 || v >= playerCount) {
                    Log::Warning("Input: assignment " + std::string(key) + " names player " + std::to_string(v) +
                                 " in " + std::string(source) + ", but there are players 0.." +
                                 std::to_string(playerCount - 1) + "; left out");
                    continue;
                }
                read.push_back(v);
            }
            if (!refused(std::string("assignment ") + key)) out = std::move(read);
        };
        ints("keyboard", keyboardPlayers);
        ints("mouse", mousePlayers);
    }
    refused("assignment");
    if (const JsonValue* sp = check.Object(j, "systemPlayer"); sp != nullptr) {
        if (const JsonValue* list = check.Array(*sp, "categories")) {
            std::vector<int> read;
            for (const auto& c : *list) {
                // An unknown category name is dropped without a message, while a value of the
                // wrong kind refuses the list and leaves the system player's categories as they
                // were.
                std::string name;
                if (check.Convert(c, "categories", name) && IdOf(categories, name) >= 0)
                    read.push_back(IdOf(categories, name));
            }
            if (!refused("systemPlayer categories")) systemCategories = std::move(read);
        }
        if (const JsonValue* list = check.Array(*sp, "keyboardLayouts")) {
            std::vector<int> read;
            for (const auto& l : *list) read.push_back(layoutId(l, "keyboardLayouts", 0));
            if (!refused("systemPlayer keyboardLayouts")) systemKeyboardLayouts = std::move(read);
        }
    }
    refused("systemPlayer");
    if (const JsonValue* list = check.Array(j, "mapFiles")) {
        for (const auto& f : *list) {
            std::string name;
            // mapFiles is null when the caller supplies the map texts itself, as
            // InitializeFromText does. The entries are checked all the same, so a bad one still
            // makes the result false.
            if (check.Convert(f, "mapFiles", name) && mapFiles) mapFiles->push_back(std::move(name));
            refused("a mapFiles entry");
        }
    }
    refused("mapFiles");
    return ok;
}

// Builds a stand-alone controller of the named kind, used to turn element names into indices and
// back. It has id -1, belongs to the caller and does not enter the service's lists. An unknown
// kind gives null.
std::unique_ptr<Controller> InputService::Prototype(std::string_view mapType) const {
    std::unique_ptr<Controller> c;
    if (mapType == "keyboard") c = std::make_unique<Controller>(-1, ControllerType::Keyboard, "", kKeyCodeLimit, 0);
    else if (mapType == "mouse")
        c = std::make_unique<Controller>(-1, ControllerType::Mouse, "", kMouseButtonCount,
                                         static_cast<int>(MouseAxis::Count));
    else if (mapType == "gamepad")
        c = std::make_unique<Controller>(-1, ControllerType::Joystick, "", static_cast<int>(PadButton::Count),
                                         static_cast<int>(PadAxis::Count));
    else if (mapType == "joystick") {
        // A raw joystick's real size is known only once a device is opened, so names are resolved
        // against 32 buttons and 8 axes.
        c = std::make_unique<Controller>(-1, ControllerType::Joystick, "", 32, 8);
        // Gamepads and raw joysticks share ControllerType::Joystick, so this text is what tells
        // their maps apart.
        c->mapTypeText_ = "joystick";
    }
    return c;
}

// Turns one map file into templates, from which BuildDefaultMap later makes the maps of real
// controllers. Names become ids here, so actions, categories and layouts must be loaded already.
// False means the file was unusable or something in it was skipped; the parts that could be read
// are kept even then.
bool InputService::LoadMapJson(std::string_view text, std::string_view source) {
    std::string problem;
    auto parsed = JsonTryParse(text, problem);
    JsonStrict check{"Input: " + std::string(source)};
    const std::string type = parsed ? check.Get(*parsed, "type", "") : std::string();
    const JsonValue* maps = parsed ? check.Array(*parsed, "maps") : nullptr;
    // The problem text is filled in only when parsing fails. JSON that parses but has no type, or
    // a value of the wrong kind, is reported without the bracketed reason.
    if (!parsed || !parsed->is_object() || type.empty() || !check.ok()) {
        Log::Error("Input: " + std::string(source) + " is not a controller-map file" +
                   (problem.empty() ? std::string() : " (" + problem + ")"));
        return false;
    }
    auto proto = Prototype(type);
    if (!proto) {
        Log::Error("Input: unknown controller kind " + type + " in " + std::string(source));
        return false;
    }
    // A file with a valid type and no maps is accepted and adds nothing.
    if (maps == nullptr) return true;
    int skipped = 0;
    for (const auto& m : *maps) {
        if (!m.is_object()) continue;
        MapTemplate t;
        t.mapType = type;
        const std::string category = check.Get(m, "category", "Default");
        const std::string layout = check.Get(m, "layout", "Default");
        const JsonValue* bindings = check.Array(m, "bindings");
        if (!check.ok()) {
            // A map whose place cannot be read is left out whole, as a map of an unknown category is.
            Log::Error("Input: a map refused in " + std::string(source));
            check.Reset();
            ++skipped;
            continue;
        }
        t.categoryId = IdOf(categories, category);
        t.layoutId = IdOf(layouts, layout);
        // The warning is the only sign of this case: the map is left out, but it is not counted in
        // skipped and so does not turn the result false.
        if (t.categoryId < 0 || t.layoutId < 0) {
            Log::Warning("Input: map with unknown category or layout in " + std::string(source));
            continue;
        }
        if (bindings != nullptr) {
            for (const auto& b : *bindings) {
                if (!b.is_object()) {
                    Log::Warning("Input: a binding that is not an object in " + std::string(source));
                    ++skipped;
                    continue;
                }
                TemplateBinding tb;
                const std::string action = check.Get(b, "action", "");
                const std::string element = check.Get(b, "element", "");
                const std::string etype = check.Get(b, "type", "");
                const std::string pole = check.Get(b, "pole", "positive");
                const std::string range = check.Get(b, "range", "full");
                tb.invert = check.Get(b, "invert", false);
                // The fields are all read before this one check, so a binding with any bad field
                // is refused as a whole, and the reset keeps the fault from spoiling the next
                // binding.
                if (!check.ok()) {
                    Log::Error("Input: binding " + action + " -> " + element + " refused in " + std::string(source));
                    check.Reset();
                    ++skipped;
                    continue;
                }
                tb.actionId = Input::ActionId(action);
                // A keyboard has buttons and no axes, so the "type" field is ignored here. A key
                // bound to an axis action is dealt with later, in BuildDefaultMap.
                if (proto->type() == ControllerType::Keyboard) {
                    tb.elementIndex = proto->ElementIndex(ElementType::Button, element);
                    tb.type = ElementType::Button;
                } else if (etype == "axis") {
                    tb.type = ElementType::Axis;
                    tb.elementIndex = proto->ElementIndex(ElementType::Axis, element);
                } else if (etype == "button") {
                    tb.elementIndex = proto->ElementIndex(ElementType::Button, element);
                } else {
                    // Without a usable "type", the name is tried as a button first and as an axis
                    // only if that fails. A name that exists as both therefore means the button
                    // unless the file says "axis".
                    tb.elementIndex = proto->ElementIndex(ElementType::Button, element);
                    if (tb.elementIndex < 0) {
                        tb.type = ElementType::Axis;
                        tb.elementIndex = proto->ElementIndex(ElementType::Axis, element);
                    }
                }
                // Both lookups report -1 for an unknown name. One bad binding is dropped and the
                // rest of the map is kept.
                if (tb.actionId < 0 || tb.elementIndex < 0) {
                    Log::Warning("Input: skipped binding " + action + " -> " + element + " in " + std::string(source));
                    ++skipped;
                    continue;
                }
                // Only the exact words change anything: a pole other than "negative" is positive,
                // and a range other than "positive" or "negative" is full.
                tb.pole = pole == "negative" ? Pole::Negative : Pole::Positive;
                tb.range = range == "positive"   ? AxisRange::Positive
                           : range == "negative" ? AxisRange::Negative
                                                 : AxisRange::Full;
                t.bindings.push_back(tb);
            }
        }
        // A later map of the same kind, category and layout replaces an earlier one.
        auto same = std::find_if(templates.begin(), templates.end(), [&](const MapTemplate& o) {
            return o.mapType == t.mapType && o.categoryId == t.categoryId && o.layoutId == t.layoutId;
        });
        if (same != templates.end()) *same = std::move(t);
        else templates.push_back(std::move(t));
    }
    return skipped == 0;
}

Controller* InputService::MakeController(ControllerType type, std::string name, int buttons, int axes) {
    // The service keeps controllers through unique_ptr, so the raw pointers held by players and
    // lists stay valid when this vector grows. Ids count up and are not handed out again while
    // this service lives.
    owned.push_back(std::make_unique<Controller>(nextControllerId++, type, std::move(name), buttons, axes));
    return owned.back().get();
}

// Decides the template names, the Sony flag and the display prefix. mapTypeText_ must be set
// before the call, since a raw joystick is recognised by it and leaves at once with "UNKNOWN".
void InputService::Classify(Controller& c, int sdlType) {
    c.templates_.clear();
    if (c.mapTypeText_ == "joystick") {
        c.templates_.push_back("UNKNOWN");
        return;
    }
    // Matching uses the hardware name and not name_, because name_ is what gets a prefix below.
    const std::string& hw = c.hardwareName_;
    const bool xbox = sdlType == SDL_CONTROLLER_TYPE_XBOX360 || sdlType == SDL_CONTROLLER_TYPE_XBOXONE ||
                      Contains(hw, "xbox") || Contains(hw, "xinput");
    const bool sony = sdlType == SDL_CONTROLLER_TYPE_PS3 || sdlType == SDL_CONTROLLER_TYPE_PS4 ||
                      sdlType == SDL_CONTROLLER_TYPE_PS5 || Contains(hw, "sony") || Contains(hw, "playstation") ||
                      Contains(hw, "dualshock") || Contains(hw, "dualsense") || Contains(hw, "ps4") ||
                      Contains(hw, "ps5") || Contains(hw, "ps3");
    // This test comes before the Sony one, so a pad that matches both is treated as XInput.
    if (xbox) {
        c.templates_.push_back("XBOX");
        // The prefix is added only when it is not there already, so a name that contains "xinput"
        // in any case is not given a second one.
        if (!Contains(c.name_, "xinput")) c.name_ = "XInput " + c.name_;
    } else if (sony) {
        c.sony_ = true;
        c.templates_.push_back("GAMEPAD");
        if (!Contains(c.name_, "sony")) c.name_ = "Sony " + c.name_;
    } else {
        c.templates_.push_back("GAMEPAD");
    }
}

// Builds everything that depends on the loaded settings and must run once per service, since it
// appends to the player and device lists without clearing them. It looks players up through
// Input::Player, so this object has to be the installed service.
void InputService::BuildPlayersAndDevices() {
    keyboard = MakeController(ControllerType::Keyboard, "Keyboard", kKeyCodeLimit, 0);
    mouse = MakeController(ControllerType::Mouse, "Mouse", kMouseButtonCount, static_cast<int>(MouseAxis::Count));
    controllers = {keyboard, mouse};

    for (int i = 0; i < playerCount; ++i) {
        ownedPlayers.push_back(std::make_unique<InputPlayer>(i));
        // Players beyond the end of the list take its last entry, and an empty list gives layout
        // 0. With {0, 1, 1, 1} and six players, players 4 and 5 get layout 1.
        const int kl = i < static_cast<int>(keyboardLayoutOfPlayer.size()) ? keyboardLayoutOfPlayer[i]
                       : keyboardLayoutOfPlayer.empty()                    ? 0
                                                                           : keyboardLayoutOfPlayer.back();
        ownedPlayers.back()->SetLayoutRules({{ControllerType::Keyboard, -1, kl},
                                             {ControllerType::Mouse, -1, 0},
                                             {ControllerType::Joystick, -1, joystickLayout},
                                             {ControllerType::Custom, -1, 0}});
    }
    // The system player is added last, and that position matters: Announce and Input::SystemPlayer
    // find it as allPlayers.back().
    ownedPlayers.push_back(std::make_unique<InputPlayer>(InputPlayer::kSystemId));
    std::vector<LayoutRule> sys;
    // Each system category gets one rule per keyboard layout and one each for mouse, joystick and
    // custom. One category with layouts {0, 1} makes five rules. With no categories in the content
    // there are no rules at all.
    for (int cat : systemCategories) {
        for (int l : systemKeyboardLayouts) sys.push_back({ControllerType::Keyboard, cat, l});
        sys.push_back({ControllerType::Mouse, cat, 0});
        sys.push_back({ControllerType::Joystick, cat, 0});
        sys.push_back({ControllerType::Custom, cat, 0});
    }
    ownedPlayers.back()->SetLayoutRules(std::move(sys));
    for (auto& p : ownedPlayers) {
        // The players list holds only those who take part in the game, so pads are handed out from
        // it without ever counting the system player.
        if (!p->isSystem()) players.push_back(p.get());
        allPlayers.push_back(p.get());
    }
    // Keyboard and mouse maps exist for every player from the start, assigned or not, so a screen can
    // edit the second keyboard player's keys before anyone has joined with them.
    for (auto* p : allPlayers) {
        p->AddMapsFromRules(keyboard);
        p->AddMapsFromRules(mouse);
    }
    for (int id : keyboardPlayers)
        if (auto* p = Input::Player(id)) p->AddController(keyboard, false);
    for (int id : mousePlayers)
        if (auto* p = Input::Player(id)) p->AddController(mouse, false);
    // The system player has keyboard and mouse whatever the assignment lists say.
    allPlayers.back()->AddController(keyboard, false);
    allPlayers.back()->AddController(mouse, false);
    ready = true;
}

// Looks only at announced controllers. A pad still waiting in arriving is not found until the next
// Update.
Controller* InputService::FindController(int id) {
    for (auto* c : controllers)
        if (c->id() == id) return c;
    return nullptr;
}

// Also searches the pads that are still waiting, so button and axis events that follow a
// connection within the same frame reach the new pad, and a second "added" event is recognised as
// a repeat.
Controller* InputService::ByInstance(int instanceId) {
    for (auto* c : controllers)
        if (c->instanceId() == instanceId) return c;
    for (auto& c : arriving)
        if (c->instanceId() == instanceId) return c.get();
    return nullptr;
}

// The pad is listed and assigned before the event is raised, so a handler can already find it by
// id and see which player has it.
void InputService::Announce(Controller* c) {
    controllers.push_back(c);
    allPlayers.back()->AddController(c, false);
    // Each pad goes to the lowest player without one; a pad beyond the players stays unassigned.
    for (auto* p : players) {
        // With four players who each have a pad, a fifth pad goes to the system player alone. No
        // pad is taken from a player to make room.
        if (p->joystickCount() == 0) {
            p->AddController(c, false);
            break;
        }
    }
    connected.Raise(ControllerEventArgs{c->id(), c->name(), c->type()});
}

// Takes a pad out in a fixed order: announce, stop the motors, detach, announce again, destroy. An
// id that is no longer known is ignored, and keyboard and mouse cannot be removed.
void InputService::Retire(int controllerId) {
    Controller* c = FindController(controllerId);
    if (!c || c == keyboard || c == mouse) return;
    ControllerEventArgs args{c->id(), c->name(), c->type()};
    // Raised while the pad is still listed and assigned, so a handler can still see whose pad is
    // going.
    preDisconnect.Raise(args);
    c->StopVibration();
    for (auto* p : allPlayers) {
        p->RemoveController(c);
        p->ForgetController(c);
    }
    // Without this, LastActiveController would hand out a pointer to a destroyed pad.
    if (lastActive == c) lastActive = nullptr;
    controllers.erase(std::remove(controllers.begin(), controllers.end(), c), controllers.end());
    disconnected.Raise(args);
    // The controller is destroyed last, since vibration, the players' lists and the comparisons
    // above all need the pointer to be alive.
    owned.erase(std::remove_if(owned.begin(), owned.end(), [c](const auto& u) { return u.get() == c; }), owned.end());
}

void InputService::ApplyDeviceChanges() {
    // Arrivals first, then departures, each in the order they happened; a handler that adds or drops a
    // pad is seen at the next Update.
    auto arrivals = std::move(arriving);
    arriving.clear();
    auto departures = std::move(leaving);
    leaving.clear();
    for (auto& c : arrivals) {
        Controller* raw = c.get();
        // Ownership moves to the service before the pad is announced. Only the unique_ptr moves,
        // so the raw pointer stays good.
        owned.push_back(std::move(c));
        Announce(raw);
    }
    for (int id : departures) Retire(id);
}

// Rebuilds the list that the Touch face reads. Real fingers take precedence, and the mouse stands
// in for one only while no finger is known. It runs after the controllers are latched, because the
// simulated touch asks the mouse for this frame's button edges.
void InputService::UpdateTouches() {
    touches.clear();
    if (!fingers.empty()) {
        for (auto& f : fingers) {
            TouchPoint t{static_cast<int>(f.id), f.pos, TouchPhase::Stationary};
            // The order sets the priority. A finger that began and also moved or ended since the
            // last frame is reported as Began, so a game sees a start for each touch.
            if (f.began) t.phase = TouchPhase::Began;
            else if (f.canceled) t.phase = TouchPhase::Canceled;
            else if (f.ended) t.phase = TouchPhase::Ended;
            else if (f.moved) t.phase = TouchPhase::Moved;
            touches.push_back(t);
        }
        // A finger that came and went between two frames is Began now and Ended next frame.
        std::vector<Finger> keep;
        for (auto& f : fingers) {
            // An ended finger is dropped once it has been reported. For a quick tap, began is
            // still set in the first frame, so the finger is kept with began cleared; the next
            // frame reports Ended and then drops it.
            if ((f.ended || f.canceled) && !f.began) continue;
            f.began = false;
            f.moved = false;
            keep.push_back(f);
        }
        fingers = std::move(keep);
        return;
    }
    if (!mouseSimulation || !mouse) return;
    // The simulated touch has id 0 and follows the left button. Its phase is Moved only if the
    // position differs from that of the last frame with a touch.
    TouchPoint t{0, mousePos, TouchPhase::Stationary};
    if (mouse->GetButtonDown(0)) t.phase = TouchPhase::Began;
    else if (mouse->GetButtonUp(0)) t.phase = TouchPhase::Ended;
    else if (mouse->GetButton(0))
        t.phase = (mousePos.x != simulatedLast.x || mousePos.y != simulatedLast.y) ? TouchPhase::Moved
                                                                                   : TouchPhase::Stationary;
    else return;
    simulatedLast = mousePos;
    touches.push_back(t);
}

// Starts a frame before its input is latched. frameBegun tells Update that this has been done, so
// a caller may use BeginFrame and Update or Update alone.
void InputService::BeginFrameNow(std::uint64_t f) {
    frame = f;
    frameBegun = true;
    anyFrameBegun = true;
    // Touch buttons find their edges by comparing the present value with this snapshot. It is
    // taken before the script runs, so a touch button changed by the script counts as changed
    // within this frame.
    for (auto& [name, s] : touchButtons) s.atFrameStart = s.now;
    script.Apply(f);
}

// ---------------------------------------------------------------------------------------------------
// Input

bool Input::Initialize(std::string_view contentDir) {
    InputService::Destroy();
    if (contentDir.empty()) return InputService::Get().ready;
    const std::string dir = std::string(contentDir) + "/input";
    std::string text;
    if (!ReadTextInto(dir + "/input.json", text)) {
        Log::Error("Input: cannot read " + dir + "/input.json");
        InputService::Get();  // still usable, without maps
        return false;
    }
    std::vector<std::pair<std::string, std::string>> files;
    // Only to find the map files; the service text itself is checked (and any fault logged) below.
    auto probe = JsonParseOrDiscarded(text);
    if (probe.is_object() && probe.contains("mapFiles") && probe["mapFiles"].is_array()) {
        for (const auto& f : probe["mapFiles"]) {
            if (!f.is_string()) continue;
            std::string mt;
            // A missing map file costs a warning only. The result depends on the files that could
            // be read and on the service text.
            if (ReadTextInto(dir + "/" + f.get<std::string>(), mt)) files.emplace_back(f.get<std::string>(), mt);
            else Log::Warning("Input: cannot read map file " + dir + "/" + f.get<std::string>());
        }
    }
    const bool ok = InitializeFromText(text, files);
    LoadControllerDatabase(dir);
    return ok;
}

// Feeds SDL one line at a time so that a bad line is reported with its number and does not stop
// the others. Returns how many SDL accepted, counting updates of known mappings. Without the
// game-controller subsystem nothing is read and the result is 0.
int Input::AddControllerMappings(std::string_view text, std::string_view sourceName) {
    if (!SdlHas(SDL_INIT_GAMECONTROLLER)) return 0;
    int taken = 0, lineNo = 0;
    std::size_t at = 0;
    // Since at is set to end + 1, the last line needs no newline. For "a\nb" at goes 0, 2, 4 and
    // the loop stops past the size of 3. A text that ends in a newline yields one more empty line,
    // which is skipped.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        // Copied into a string because SDL needs a terminated C string and a view into the middle
        // of the text has no terminator.
        std::string line(text.substr(at, end - at));
        at = end + 1;
        // Counted before blank lines and comments are skipped, so the number in a warning matches
        // the file.
        ++lineNo;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        if (SDL_GameControllerAddMapping(line.c_str() + first) < 0)
            Log::Warning(std::string(sourceName) + ":" + std::to_string(lineNo) +
                         ": controller mapping refused: " + SDL_GetError());
        else ++taken;
    }
    return taken;
}

// Builds the service from texts alone. It reads no files and leaves SDL's controller mappings as
// they are; Initialize adds those afterwards.
bool Input::InitializeFromText(std::string_view serviceJson,
                               const std::vector<std::pair<std::string, std::string>>& mapFiles) {
    InputService::Destroy();
    // Installed before loading for the same reason as in Get(): the loaders look actions and
    // players up through the installed service.
    gService = std::make_unique<InputService>();
    auto& s = *gService;
    s.ResetData();
    bool ok = s.LoadServiceJson(serviceJson, "input service text", nullptr);
    // The load stands on the left of && so that every map is loaded even after an earlier one
    // failed. The other way round, the first failure would skip the rest.
    for (const auto& [name, text] : mapFiles) ok = s.LoadMapJson(text, name) && ok;
    s.BuildPlayersAndDevices();
    return ok;
}

void Input::Shutdown() { InputService::Destroy(); }
// Asking creates the service if there is none, so this loads content on first use.
// InputService::Existing is the query without that effect.
bool Input::IsReady() { return InputService::Get().ready; }

void Input::BeginFrame(std::uint64_t frameNumber) { InputService::Get().BeginFrameNow(frameNumber); }

// Turns the live state gathered by HandleEvent into the values for one frame. The order matters:
// device changes, latching, touches, then players, each step using what the one before produced.
void Input::Update(float dt) {
    auto& s = InputService::Get();
    // For callers that do not use BeginFrame: the first frame is number 0 and later ones count on
    // from the last. After an explicit BeginFrame(10), an Update without one is frame 11.
    if (!s.frameBegun) s.BeginFrameNow(s.anyFrameBegun ? s.frame + 1 : 0);
    s.frameBegun = false;
    // Comes before latching, so a pad that has just arrived is latched and evaluated in the same
    // frame, and one that has left is not touched again.
    s.ApplyDeviceChanges();
    // A negative, infinite or NaN step would corrupt the vibration timers, so it counts as no time
    // passed.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    for (auto* c : s.controllers) {
        c->LatchFrame();
        c->TickVibration(dt);
    }
    s.UpdateTouches();
    // The first active controller in list order wins: keyboard, mouse, then pads as they were
    // announced. In a frame without activity the previous one stays.
    for (auto* c : s.controllers) {
        if (c->activeThisFrame()) {
            s.lastActive = c;
            break;
        }
    }
    // Players come last because they evaluate the controllers' latched values.
    for (auto* p : s.allPlayers) p->EvaluateFrame();
}

std::uint64_t Input::frameNumber() { return InputService::Get().frame; }

// Records what happened and does not change what the game reads during the frame. Buttons and axes
// go into live state that Update latches, and pads that come or go are queued for
// ApplyDeviceChanges.
void Input::HandleEvent(const SDL_Event& e) {
    auto& s = InputService::Get();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system repeats key-down events while a key is held; the key's state has not
            // changed, so they are ignored.
            if (e.key.repeat) break;
            KeyCode k = KeyCodeFromScancode(e.key.keysym.scancode);
            if (k != KeyCode::None) s.keyboard->SetButtonLive(static_cast<int>(k), e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as fingers
            int b = MouseButtonIndex(e.button.button);
            if (b >= 0) s.mouse->SetButtonLive(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // SDL measures y from the top of the window, the game from the bottom, so the height
            // is needed. The event's own window is asked when video is running; otherwise the last
            // known screen height serves. In a window 720 high, y = 20 becomes 700.
            int h = s.screenH;
            if (SdlHas(SDL_INIT_VIDEO))
                if (SDL_Window* w = SDL_GetWindowFromID(e.motion.windowID)) SDL_GetWindowSize(w, nullptr, &h);
            s.mousePos = Vec2(static_cast<float>(e.motion.x), static_cast<float>(h - e.motion.y));
            s.mouse->AddAxisDelta(static_cast<int>(MouseAxis::Horizontal), static_cast<float>(e.motion.xrel));
            // Negated so that moving the mouse up is positive, in line with the flipped position.
            // Motion adds up, since several of these events can arrive in one frame.
            s.mouse->AddAxisDelta(static_cast<int>(MouseAxis::Vertical), static_cast<float>(-e.motion.yrel));
            break;
        }
        case SDL_MOUSEWHEEL:
            s.mouse->AddAxisDelta(static_cast<int>(MouseAxis::Wheel), static_cast<float>(e.wheel.y));
            break;
        case SDL_CONTROLLERDEVICEADDED: {
            // In an "added" event SDL gives a device index, in a "removed" event an instance id.
            // The index is therefore used only to open the pad, and the instance id is what is
            // kept for matching later events.
            const int index = e.cdevice.which;
            SDL_GameController* pad = nullptr;
            int instance = index;
            std::string name = "Gamepad";
            int sdlType = SDL_CONTROLLER_TYPE_UNKNOWN;
            if (SdlHas(SDL_INIT_GAMECONTROLLER)) {
                pad = SDL_GameControllerOpen(index);
                if (!pad) {
                    Log::Warning(std::string("Input: cannot open game controller: ") + SDL_GetError());
                    break;
                }
            }
            // Without the SDL subsystem the event was synthesised: the index stands for the instance id.
            if (pad) {
                SDL_Joystick* js = SDL_GameControllerGetJoystick(pad);
                instance = SDL_JoystickInstanceID(js);
                if (const char* n = SDL_GameControllerName(pad)) name = n;
                sdlType = SDL_GameControllerGetType(pad);
            }
            // SDL counts opens of the same device, so the extra one is closed here to keep the
            // count balanced.
            if (s.ByInstance(instance)) {
                if (pad) SDL_GameControllerClose(pad);
                break;  // already known (SDL reports pads present at start twice)
            }
            auto c = std::make_unique<Controller>(s.nextControllerId++, ControllerType::Joystick, name,
                                                  static_cast<int>(PadButton::Count), static_cast<int>(PadAxis::Count));
            c->pad_ = pad;
            c->instanceId_ = instance;
            c->rumbleCapable_ = pad && SDL_GameControllerHasRumble(pad);
            InputService::Classify(*c, sdlType);
            // Held back until the next Update. Until then the pad is in no player's list and no
            // event has been raised for it.
            s.arriving.push_back(std::move(c));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEREMOVED: {
            // ByInstance may return a pad that is still in arriving, which the lines below treat
            // separately from an announced one.
            Controller* c = s.ByInstance(e.type == SDL_JOYDEVICEREMOVED ? e.jdevice.which : e.cdevice.which);
            if (!c) break;
            // A mapped pad sends both kinds of removal event. Acting on one only keeps the two
            // paths apart, each for its own kind of device.
            if (e.type == SDL_JOYDEVICEREMOVED && c->mapTypeText() != "joystick") break;  // the pad event handles it
            auto it = std::find_if(s.arriving.begin(), s.arriving.end(), [c](const auto& u) { return u.get() == c; });
            if (it != s.arriving.end()) s.arriving.erase(it);  // came and went before anyone saw it
            else if (std::find(s.leaving.begin(), s.leaving.end(), c->id()) == s.leaving.end())
                s.leaving.push_back(c->id());
            break;
        }
        case SDL_JOYDEVICEADDED: {
            // Joysticks SDL has no game-controller mapping for; mapped ones come as controller events.
            if (!SdlHas(SDL_INIT_JOYSTICK) || SDL_IsGameController(e.jdevice.which)) break;
            SDL_Joystick* js = SDL_JoystickOpen(e.jdevice.which);
            if (!js) break;
            const int instance = SDL_JoystickInstanceID(js);
            if (s.ByInstance(instance)) {
                SDL_JoystickClose(js);
                break;
            }
            const char* n = SDL_JoystickName(js);
            auto c = std::make_unique<Controller>(s.nextControllerId++, ControllerType::Joystick, n ? n : "Joystick",
                                                  std::max(0, SDL_JoystickNumButtons(js)),
                                                  std::max(0, SDL_JoystickNumAxes(js)));
            c->joystick_ = js;
            c->instanceId_ = instance;
            // Must be set before Classify, which leaves a raw joystick's name alone because of it.
            c->mapTypeText_ = "joystick";
            c->rumbleCapable_ = SDL_JoystickHasRumble(js);
            InputService::Classify(*c, SDL_CONTROLLER_TYPE_UNKNOWN);
            s.arriving.push_back(std::move(c));
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL's button number is used directly as the element index, with no table in between.
            // The isMappedPad test keeps raw joysticks out of this path; they have their own
            // events below.
            if (Controller* c = s.ByInstance(e.cbutton.which); c && c->isMappedPad())
                c->SetButtonLive(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (Controller* c = s.ByInstance(e.caxis.which); c && c->isMappedPad())
                c->SetAxisLive(e.caxis.axis, AxisFromSdl(e.caxis.axis, e.caxis.value));
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (Controller* c = s.ByInstance(e.jbutton.which); c && c->mapTypeText() == "joystick")
                c->SetButtonLive(e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
            break;
        case SDL_JOYAXISMOTION:
            if (Controller* c = s.ByInstance(e.jaxis.which); c && c->mapTypeText() == "joystick")
                c->SetAxisLive(e.jaxis.axis, e.jaxis.value >= 0 ? e.jaxis.value / 32767.0f : e.jaxis.value / 32768.0f);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions from the top left. On a 1280 by 720 screen
            // (0.5, 0.25) becomes (640, 540), measured from the bottom like the mouse.
            Vec2 pos(e.tfinger.x * static_cast<float>(s.screenW), (1.0f - e.tfinger.y) * static_cast<float>(s.screenH));
            auto it = std::find_if(s.fingers.begin(), s.fingers.end(), [&](const auto& f) {
                // An ended finger stays in the list until the next Update. Should SDL use its id
                // again before then, the events must go to the new finger and not to the finished
                // one.
                return f.id == static_cast<long long>(e.tfinger.fingerId) && !f.ended;
            });
            if (e.type == SDL_FINGERDOWN) {
                InputService::Finger f;
                f.id = static_cast<long long>(e.tfinger.fingerId);
                f.pos = pos;
                f.began = true;
                s.fingers.push_back(f);
            } else if (it != s.fingers.end()) {
                it->pos = pos;
                if (e.type == SDL_FINGERUP) it->ended = true;
                else it->moved = true;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys released while the window is away never send their "up".
                s.keyboard->ReleaseAll();
                s.mouse->ReleaseAll();
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                s.screenW = e.window.data1;
                s.screenH = e.window.data2;
            }
            break;
        default: break;
    }
}

const std::vector<InputPlayer*>& Input::Players() { return InputService::Get().players; }
const std::vector<InputPlayer*>& Input::AllPlayers() { return InputService::Get().allPlayers; }
// The system player can be found here too, under InputPlayer::kSystemId. An unknown id gives null.
InputPlayer* Input::Player(int id) {
    for (auto* p : InputService::Get().allPlayers)
        if (p->id() == id) return p;
    return nullptr;
}
InputPlayer* Input::SystemPlayer() { return InputService::Get().allPlayers.back(); }

// Returns -1 for an unknown name. This walks the list and compares text, so code that asks every
// frame does better to keep the id.
int Input::ActionId(std::string_view name) {
    for (const auto& a : InputService::Get().actions)
        if (a.name == name) return a.id;
    return -1;
}
bool Input::HasAction(std::string_view name) { return ActionId(name) >= 0; }
// Works by position because ids are handed out as list positions during loading. An id out of
// range, including the -1 of a failed lookup, gives null.
const ActionInfo* Input::Action(int id) {
    auto& a = InputService::Get().actions;
    return (id >= 0 && id < static_cast<int>(a.size())) ? &a[id] : nullptr;
}
const std::vector<ActionInfo>& Input::Actions() { return InputService::Get().actions; }
int Input::CategoryId(std::string_view name) { return IdOf(InputService::Get().categories, name); }
int Input::LayoutId(std::string_view name) { return IdOf(InputService::Get().layouts, name); }
std::string_view Input::CategoryName(int id) { return NameOf(InputService::Get().categories, id); }
std::string_view Input::LayoutName(int id) { return NameOf(InputService::Get().layouts, id); }
const std::vector<NamedId>& Input::Categories() { return InputService::Get().categories; }
const std::vector<NamedId>& Input::Layouts() { return InputService::Get().layouts; }

// This is the live list, not a copy. Update changes it when pads come and go, so do not keep
// iterators across frames.
const std::vector<Controller*>& Input::Controllers() { return InputService::Get().controllers; }
Controller* Input::FindController(int id) { return InputService::Get().FindController(id); }
Controller* Input::KeyboardController() { return InputService::Get().keyboard; }
Controller* Input::MouseController() { return InputService::Get().mouse; }
// Gives both mapped pads and raw joysticks, as they share one type. The caller's vector is emptied
// first and can be reused without allocating again.
void Input::Joysticks(std::vector<Controller*>& out) {
    out.clear();
    for (auto* c : InputService::Get().controllers)
        if (c->type() == ControllerType::Joystick) out.push_back(c);
}
Controller* Input::LastActiveController() { return InputService::Get().lastActive; }
// Goes through the game's players only, so the system player keeps its pads, and the controllers
// themselves stay connected.
void Input::RemoveAllJoysticks() {
    for (auto* p : InputService::Get().players) p->RemoveAllJoysticks();
}

// The pad takes the same route as a real one and is announced at the next Update. The id is valid
// for DisconnectPad at once, although FindController does not know it until then.
int Input::ConnectVirtualPad(std::string_view name) {
    auto& s = InputService::Get();
    auto c = std::make_unique<Controller>(s.nextControllerId++, ControllerType::Joystick,
                                          name.empty() ? std::string("Virtual Pad") : std::string(name),
                                          static_cast<int>(PadButton::Count), static_cast<int>(PadAxis::Count));
    InputService::Classify(*c, SDL_CONTROLLER_TYPE_UNKNOWN);
    const int id = c->id();
    s.arriving.push_back(std::move(c));
    return id;
}

void Input::DisconnectPad(int controllerId) {
    auto& s = InputService::Get();
    // A pad that was not yet announced is simply dropped, and no event is raised because none
    // announced its arrival. An announced one is queued once, however often this is called before
    // the next Update.
    auto it =
        std::find_if(s.arriving.begin(), s.arriving.end(), [&](const auto& u) { return u->id() == controllerId; });
    if (it != s.arriving.end()) {
        s.arriving.erase(it);
        return;
    }
    if (s.FindController(controllerId) &&
        std::find(s.leaving.begin(), s.leaving.end(), controllerId) == s.leaving.end())
        s.leaving.push_back(controllerId);
}

// The events belong to the current service. Initialize and Shutdown destroy it with its
// subscriptions, so handlers have to be added again afterwards.
Event<const ControllerEventArgs&>& Input::OnControllerConnected() { return InputService::Get().connected; }
Event<const ControllerEventArgs&>& Input::OnControllerPreDisconnect() { return InputService::Get().preDisconnect; }
Event<const ControllerEventArgs&>& Input::OnControllerDisconnected() { return InputService::Get().disconnected; }

// Covers buttons of all connected controllers, mouse and pads included, whether or not they are
// assigned to a player.
bool Input::AnyKeyDown() {
    for (auto* c : InputService::Get().controllers)
        if (c->GetAnyButtonDown()) return true;
    return false;
}
bool Input::AnyKey() {
    for (auto* c : InputService::Get().controllers)
        if (c->GetAnyButton()) return true;
    return false;
}

void Input::SetMapsEnabledAll(bool enabled, std::string_view category, std::string_view layout) {
    // An empty layout is passed on as -1, while a layout name that is not known stops the call
    // with a warning. Without that distinction a misspelt layout would also arrive as -1.
    const int cat = CategoryId(category);
    const int lay = layout.empty() ? -1 : LayoutId(layout);
    if (cat < 0 || (!layout.empty() && lay < 0)) {
        Log::Warning("Input: unknown map category or layout " + std::string(category) + "/" + std::string(layout));
        return;
    }
    SetMapsEnabledAll(enabled, cat, lay);
}
void Input::SetMapsEnabledAll(bool enabled, int categoryId, int layoutId) {
    // Includes the system player, whose maps are switched along with the others.
    for (auto* p : InputService::Get().allPlayers) p->SetMapsEnabled(enabled, categoryId, layoutId);
}

// Map ids come from one counter for all players, so an id names at most one map. The player keeps
// ownership of the result.
ControllerMap* Input::FindMap(int mapId) {
    for (auto* p : InputService::Get().allPlayers)
        for (const auto& m : p->maps())
            if (m->id() == mapId) return m.get();
    return nullptr;
}

// Answers from the loaded templates, so a player's own remapping does not show here. An unknown
// kind, or an action without a binding there, gives an empty string.
std::string Input::DefaultElementName(std::string_view mapType, int categoryId, int layoutId, int actionId, Pole pole) {
    auto& s = InputService::Get();
    auto proto = s.Prototype(mapType);
    if (!proto) return {};
    for (const auto& t : s.templates) {
        if (t.mapType != mapType || t.categoryId != categoryId || t.layoutId != layoutId) continue;
        // When several bindings serve the same action and pole, the last one in the file is named.
        const TemplateBinding* last = nullptr;
        for (const auto& b : t.bindings)
            if (b.actionId == actionId && b.pole == pole) last = &b;
        if (last) return proto->ElementName(last->type, last->elementIndex);
    }
    return {};
}

bool Input::LoadScript(const std::string& path) {
    std::string text;
    if (!ReadTextInto(path, text)) {
        Log::Error("Input: cannot read input script " + path);
        return false;
    }
    return LoadScriptText(text, path);
}

// The script is kept in the service and applied at the start of each frame by BeginFrameNow.
// Replacing the service discards it, so load it after Initialize.
bool Input::LoadScriptText(std::string_view text, std::string_view sourceName) {
    InputService::Get().script.Load(text, sourceName);
    return true;
}

void Input::SetScreenSize(int width, int height) {
    auto& s = InputService::Get();
    // Zero or negative sizes leave the old value, each side on its own. The height is used to flip
    // mouse and touch positions, so it must stay meaningful.
    if (width > 0) s.screenW = width;
    if (height > 0) s.screenH = height;
}

int Input::NewMapId() { return InputService::Get().nextMapId++; }

// Makes a fresh map for one controller from the matching template, with its own id, so changing it
// leaves the template intact. The caller owns the result; null means that the content has no such
// map.
std::unique_ptr<ControllerMap> Input::BuildDefaultMap(const Controller& c, int categoryId, int layoutId) {
    auto& s = InputService::Get();
    for (const auto& t : s.templates) {
        // Compares the map type text and not the controller type, since gamepads and raw joysticks
        // have the same type.
        if (t.mapType != c.mapTypeText() || t.categoryId != categoryId || t.layoutId != layoutId) continue;
        auto m = std::make_unique<ControllerMap>(NewMapId(), c.type(), c.id(), categoryId, layoutId);
        for (const auto& tb : t.bindings) {
            Binding b;
            b.actionId = tb.actionId;
            b.elementIndex = tb.elementIndex;
            b.pole = tb.pole;
            b.range = tb.range;
            b.invert = tb.invert;
            b.elementType = tb.type;
            // Keys on an axis action are recorded as axis contributions, the way remapping documents name them.
            if (c.type() == ControllerType::Keyboard) {
                const ActionInfo* a = Action(tb.actionId);
                b.elementType = (a && a->type == ActionType::Axis) ? ElementType::Axis : ElementType::Button;
            }
            m->AddBinding(b);
        }
        // The starting state comes from the category. A map whose category is not in the list
        // starts enabled.
        bool enabled = true;
        for (const auto& cat : s.categories)
            if (cat.id == categoryId) enabled = cat.enabledAtStart;
        m->SetEnabled(enabled);
        return m;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Keyboard, Mouse, Touch

namespace {
// Mouse buttons share the KeyCode range with keys, so this picks the device and the index on it.
// KeyCode::Mouse2 gives the mouse with index 2, any other code gives the keyboard with the code
// itself as index. The index is set on both paths, so callers may leave it uninitialised.
Controller* KeySource(KeyCode code, int& index) {
    auto& s = InputService::Get();
    const int k = static_cast<int>(code);
    if (k >= static_cast<int>(KeyCode::Mouse0) && k <= static_cast<int>(KeyCode::Mouse6)) {
        index = k - static_cast<int>(KeyCode::Mouse0);
        return s.mouse;
    }
    index = k;
    return s.keyboard;
}
}  // namespace

bool Keyboard::GetKey(KeyCode code) {
    int i;
    Controller* c = KeySource(code, i);
    return c->GetButton(i);
}
bool Keyboard::GetKeyDown(KeyCode code) {
    int i;
    Controller* c = KeySource(code, i);
    return c->GetButtonDown(i);
}
bool Keyboard::GetKeyUp(KeyCode code) {
    int i;
    Controller* c = KeySource(code, i);
    return c->GetButtonUp(i);
}

void Keyboard::KeysHeld(std::vector<KeyCode>& out) {
    out.clear();
    Controller* k = InputService::Get().keyboard;
    // Starts at 1, so index 0 is not reported. Only the keyboard is read, and held mouse buttons
    // have to be asked for through GetKey or Mouse.
    for (int i = 1; i < k->buttonCount(); ++i)
        if (k->GetButton(i)) out.push_back(static_cast<KeyCode>(i));
}
void Keyboard::KeysDown(std::vector<KeyCode>& out) {
    out.clear();
    Controller* k = InputService::Get().keyboard;
    for (int i = 1; i < k->buttonCount(); ++i)
        if (k->GetButtonDown(i)) out.push_back(static_cast<KeyCode>(i));
}

Vec2 Mouse::Position() { return InputService::Get().mousePos; }
bool Mouse::GetButton(int b) { return InputService::Get().mouse->GetButton(b); }
bool Mouse::GetButtonDown(int b) { return InputService::Get().mouse->GetButtonDown(b); }
bool Mouse::GetButtonUp(int b) { return InputService::Get().mouse->GetButtonUp(b); }
float Mouse::ScrollDelta() { return InputService::Get().mouse->GetAxisRaw(static_cast<int>(MouseAxis::Wheel)); }

int Touch::Count() { return static_cast<int>(InputService::Get().touches.size()); }
// An index names a place in this frame's list, not a finger; follow a finger across frames by its
// id. An index out of range gives a cancelled point with id -1, so the caller need not check
// first.
TouchPoint Touch::Get(int index) {
    auto& t = InputService::Get().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return TouchPoint{-1, Vec2(), TouchPhase::Canceled};
    return t[index];
}
// The touch list is rebuilt in Update, so a change here shows from the next one on.
void Touch::SetMouseSimulation(bool on) { InputService::Get().mouseSimulation = on; }
bool Touch::mouseSimulation() { return InputService::Get().mouseSimulation; }

// The first use of a name creates the button in the released state, so its first press already
// counts as an edge.
void Touch::SetButton(std::string_view name, bool down) {
    auto& m = InputService::Get().touchButtons;
    auto it = m.find(name);
    if (it == m.end()) it = m.emplace(std::string(name), InputService::TouchButtonState{}).first;
    it->second.now = down;
}
// Reads the present value, so a change made by SetButton shows at once within the frame, unlike
// keys, which are latched. A name never set reads as released.
bool Touch::GetButton(std::string_view name) {
    auto& m = InputService::Get().touchButtons;
    auto it = m.find(name);
    return it != m.end() && it->second.now;
}
bool Touch::GetButtonDown(std::string_view name) {
    auto& m = InputService::Get().touchButtons;
    auto it = m.find(name);
    // Pressed now but not when the frame began. A button set during frame 5 reads as down for the
    // rest of that frame, and the snapshot at the start of frame 6 ends it.
    return it != m.end() && it->second.now && !it->second.atFrameStart;
}
bool Touch::GetButtonUp(std::string_view name) {
    auto& m = InputService::Get().touchButtons;
    auto it = m.find(name);
    return it != m.end() && !it->second.now && it->second.atFrameStart;
}
void Touch::SetAxis(std::string_view name, float value) {
    auto& m = InputService::Get().touchAxes;
    // A value that is not finite would pass through clamp or end at a limit, so it is replaced by
    // 0 first. A value of 1.5 becomes 1.
    const float v = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    auto it = m.find(name);
    if (it == m.end()) m.emplace(std::string(name), v);
    else it->second = v;
}
// The axis keeps its last value until it is set again; the start of a frame does not return it to
// 0.
float Touch::GetAxis(std::string_view name) {
    auto& m = InputService::Get().touchAxes;
    auto it = m.find(name);
    return it == m.end() ? 0.0f : it->second;
}
void Touch::ReleaseAll() {
    auto& s = InputService::Get();
    // Clears only the present value and keeps the snapshot, so buttons that were held when the
    // frame began still report GetButtonUp for the rest of it.
    for (auto& [n, b] : s.touchButtons) b.now = false;
    for (auto& [n, v] : s.touchAxes) v = 0;
}

}  // namespace eng

namespace eng {
// Input values are latched at the start of every frame, so they read the same for the whole frame. SDL
// events are fed in by the application's event pump before the frame starts.
static const World::HookToken kInputPass = World::AddHook(
    Phase::Input,
    [] {
        // Uses the engine's own frame number, so the frames that an input script refers to are
        // those of the game loop. It must precede Update, which would otherwise start a frame
        // under a number of its own.
        Input::BeginFrame(static_cast<std::uint64_t>(Time::Frame()));
        // Unscaled time lets vibration run out at its normal pace when the game's time is slowed
        // or stopped.
        Input::Update(Time::UnscaledDelta());
    },
    -100);
}  // namespace eng
