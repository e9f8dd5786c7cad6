/*
 * Fills the four player slots from whatever devices are pressed, then switches the minigame on.
 * Start either hands over at once or leaves the table up, and Update then polls the keyboard
 * layouts and pads. A join goes through AssignController, which empties the slot's InputPlayer
 * before giving it the device and marking the slot human. The slot number ties both sides
 * together: it indexes PlayerManager's players as well as the engine's input players, so a change
 * to one has to be matched in the other.
 */
#include "game/devtools/TempMinigamePlayerSelection.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/platform/DebugGui.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/Main.h"
#include "game/core/platform/Platform.h"

namespace zot {

using KM = Player::KEYBOARDMAP;

namespace {

// The map alone does not decide: a pad player whose keyboardMap still reads ALTERNATIVE gets
// "Default", as the slot must also hold a keyboard.
const char* LayoutOf(const Player& p, const eng::InputPlayer& in) {
    return in.hasKeyboard() && p.keyboardMap == KM::ALTERNATIVE ? "Alternative" : "Default";
}

// The platform user's name of a slot that has one; empty otherwise.
std::string UserName(const Player& p) {
    const eng::PlatformServices* services = p.user ? Platform::services() : nullptr;
    return services ? services->user().displayName : std::string();
}

}  // namespace

int TempMinigamePlayerSelection::GetFirstUnassignedPlayer() {
    for (Player* p : PlayerManager::players())
        if (p->isCPU()) return p->ID;
    return 0;
}

// CPU slots are skipped, so a map value left on one does not keep that layout from joining.
bool TempMinigamePlayerSelection::IsKeyboardMapAlreadyUsed(KM keybMap) {
    for (Player* p : PlayerManager::players())
        if (p->isHuman() && p->keyboardMap == keybMap) return true;
    return false;
}

// Compared by id, not by pointer, against the human slots; null counts as not used.
bool TempMinigamePlayerSelection::IsControllerAlreadyUsed(const eng::Controller* controller) {
    if (!controller) return false;
    for (Player* p : PlayerManager::players())
        if (p->isHuman() && p->inputControllerId == controller->id()) return true;
    return false;
}

// Steps by enum value, so ORVANEL_ALT has to stay the last hero: a value added after it would be
// skipped by the wrap to NONE.
Player::CHARACTER TempMinigamePlayerSelection::NextCharacter(Player::CHARACTER c) {
    const int next = static_cast<int>(c) + 1;
    return next > static_cast<int>(Player::CHARACTER::ORVANEL_ALT) ? Player::CHARACTER::NONE
                                                                   : static_cast<Player::CHARACTER>(next);
}

void TempMinigamePlayerSelection::Start() {
    const int category = eng::Input::CategoryId(categoryName);
    // The rules hold the category's id, not its name, so a categoryName changed after Start would
    // not reach them.
    defalutRuleSets = {{eng::ControllerType::Keyboard, category, eng::Input::LayoutId("Default")}};
    alternativeRuleSets = {{eng::ControllerType::Keyboard, category, eng::Input::LayoutId("Alternative")}};
    for (Player* p : PlayerManager::players()) {
        eng::InputPlayer* in = p->GetInputPlayer();
        if (!in) continue;
        // Slots without a human give up their maps and devices, so a pad press is read as a join
        // and not as play in that slot.
        if (!p->isHuman()) {
            in->ClearAllMaps();
            in->ClearAllControllers();
            continue;
        }
        // The device used last wins; the one bound to the slot is the fallback when the input
        // player has no active one yet.
        eng::Controller* c = in->lastActiveController();
        if (!c) c = p->inputController();
        if (c) in->AddMap(c, categoryName, LayoutOf(*p, *in), true);
        // One human is enough to skip the table, even one for whom no device was found above.
        playerAlreadyAssigned = true;
    }
    const Main* app = Main::instance();
    if (playerAlreadyAssigned || (app && app->isFromMenu)) HandOver();
}

// With no minigame set, this only switches the screen itself off.
void TempMinigamePlayerSelection::HandOver() {
    if (eng::GameObject* m = minigame.Get()) m->SetActive(true);
    gameObject()->SetActive(false);
}

void TempMinigamePlayerSelection::Update() { ListeInputAndAssigns(); }

// Keys are read through keyboardProbe_, which ListeInputAndAssigns must have made first. All
// checks come before AssignController, so a frame without a press leaves the slots untouched.
bool TempMinigamePlayerSelection::JoinKeyboard(const char* layout, KM map, const std::vector<eng::LayoutRule>& rules) {
    eng::Controller* keyboard = eng::Input::KeyboardController();
    if (!keyboard || IsKeyboardMapAlreadyUsed(map)) return false;
    eng::ControllerMap* keys = keyboardProbe_->KeyboardMap(categoryName, layout);
    if (!keys || keys->FirstKeyDown() == eng::KeyCode::None) return false;
    const int slot = AssignController(keyboard, -1);
    if (slot < 0) return false;
    eng::InputPlayer* in = eng::Input::Player(slot);
    in->ClearAllMaps();
    in->AddController(keyboard, false);
    in->AddMap(keyboard, categoryName, layout, true);
    in->SetLayoutRules(rules);
    // Set once the slot is human, as IsKeyboardMapAlreadyUsed looks at both: from the next call
    // on, this layout is refused and its keys cannot take a second slot.
    PlayerManager::player(slot).keyboardMap = map;
    eng::Log::Info(std::string(map == KM::DEFAULT ? "DEFAULT  LAYOUT" : "ALTERNATIVE LAYOUT") +
                   " KEY PRESSED... Assign to Player " + std::to_string(slot));
    return true;
}

void TempMinigamePlayerSelection::ListeInputAndAssigns() {
    if (eng::Controller* keyboard = eng::Input::KeyboardController(); keyboard && !keyboardProbe_) {
        // Made once, when a keyboard is first seen, and given both layouts' maps so that
        // JoinKeyboard can ask for either by name.
        keyboardProbe_ = std::make_unique<eng::InputPlayer>(-1);
        keyboardProbe_->AddMap(keyboard, categoryName, "Default", true);
        keyboardProbe_->AddMap(keyboard, categoryName, "Alternative", true);
    }
    if (!keyboardProbe_) return;
    if (JoinKeyboard("Default", KM::DEFAULT, defalutRuleSets)) return;  // a default join takes the frame
    // The result is not needed: unlike a default join, this one lets pads join in the same frame.
    JoinKeyboard("Alternative", KM::ALTERNATIVE, alternativeRuleSets);
    for (eng::Controller* c : eng::Input::Controllers()) {
        if (!c || c->type() == eng::ControllerType::Keyboard || c->type() == eng::ControllerType::Mouse) continue;
        // Asks for a button going down in this frame, so one held since earlier does not join.
        if (IsControllerAlreadyUsed(c) || !c->GetAnyButtonDown()) continue;
        const int slot = AssignController(c, -1);
        if (slot < 0) continue;
        eng::Input::Player(slot)->AddMap(c, categoryName, "Default", true);
    }
}

// A negative forcePlayerIndex takes the slot from GetFirstUnassignedPlayer. Returns the slot, or
// -1 with nothing changed when there is no input player or no device. The slot also indexes
// _defaultCharacters, so a forced one must lie in 0 to 3.
int TempMinigamePlayerSelection::AssignController(eng::Controller* controller, int forcePlayerIndex) {
    const int slot = forcePlayerIndex < 0 ? GetFirstUnassignedPlayer() : forcePlayerIndex;
    eng::InputPlayer* in = eng::Input::Player(slot);
    if (!in || !controller) return -1;
    in->ClearAllMaps();
    in->ClearAllControllers();
    // The flag is false for the keyboard, which two slots may hold at once, one for each layout;
    // for a pad it is true.
    in->AddController(controller, controller->type() != eng::ControllerType::Keyboard);
    PlayerManager::Join(slot, Player::CONTROLLER::HUMAN, _defaultCharacters[static_cast<std::size_t>(slot)]);
    PlayerManager::player(slot).SetInputController(controller);
    return slot;
}

void TempMinigamePlayerSelection::RemovePlayer(int playerIndex) {
    if (eng::InputPlayer* in = eng::Input::Player(playerIndex)) {
        in->ClearAllMaps();
        in->ClearAllControllers();
    }
    PlayerManager::Leave(playerIndex);
}

// Adds the "Menu" map on top of the maps a slot has, without clearing them. Slots with no active
// device are passed over.
void TempMinigamePlayerSelection::StartMinigame() {
    for (int id = 0; id < PlayerManager::kSlots; ++id) {
        eng::InputPlayer* in = eng::Input::Player(id);
        eng::Controller* c = in ? in->lastActiveController() : nullptr;
        if (!c) continue;
        in->AddMap(c, "Menu", LayoutOf(PlayerManager::player(id), *in), true);
    }
    HandOver();
}

void TempMinigamePlayerSelection::OnGUI() {
    eng::Gui::Spacing(20.0f);
    for (Player* p : PlayerManager::players()) {
        eng::Gui::BeginRow();
        eng::Gui::Box(100.0f, " " + std::to_string(p->ID));
        eng::Gui::Box(100.0f, std::string(" ") + Player::ControllerName(p->controller));
        if (eng::Gui::Button(100.0f, std::string(" ") + Player::CharacterName(p->character)))
            p->character = NextCharacter(p->character);
        eng::Gui::Box(100.0f, " " + UserName(*p));
        // The button is drawn for human slots only, as the test before it cuts the call short. Its
        // press is kept until the row is closed, so RemovePlayer does not run in the middle of a
        // row.
        const bool drop = p->isHuman() && eng::Gui::Button(60.0f, "DROP");
        eng::Gui::EndRow();
        if (drop) RemovePlayer(p->ID);
    }
    if (eng::Gui::Button(0.0f, "START")) StartMinigame();
}

static const auto kReg = eng::Register<TempMinigamePlayerSelection, eng::Component>("TempMinigamePlayerSelection")
                             .Field("minigame", &TempMinigamePlayerSelection::minigame)
                             .Field("categoryName", &TempMinigamePlayerSelection::categoryName);

}  // namespace zot
