/*
 * Seats players as their devices are first used, lets each one choose a hero that nobody else has
 * confirmed, and starts the party once every seated player has confirmed. A seat is one index
 * shared by the PlayerManager slot, the input player, the join sign and the hero panel, and an
 * active panel is what marks the seat as taken for the update passes. Confirmed heroes are tracked
 * in SelectedCharacters. When all are ready, SEQUENCE mode counts down here; otherwise the
 * carousel opens and this component sleeps until OnLevelSelected or OnLevelSelectedCancel is
 * called and it is enabled again.
 */
#include "game/minigames/party/PartyGame_PlayerSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "game/audio/AudioManager.h"
#include "game/core/StoryBoard.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/platform/Achievements.h"
#include "game/devtools/StateDump.h"
#include "game/minigames/party/PartyGameManager.h"
#include "game/minigames/party/PartyGameMenuPanels.h"
#include "game/minigames/party/PartyGame_MinigameSelection.h"
#include "game/ui/menu/GUIManager.h"
#include "game/ui/prompts/MGButtonHint.h"

namespace zot {

namespace {
using CH = Player::CHARACTER;
using KM = Player::KEYBOARDMAP;

// Hero values 2 to 5 become list indices 0 to 3, so 4 gives 2. Values outside that range fall on
// the nearest end, which keeps the result usable as an index.
int HeroIndex(CH c) { return std::clamp(static_cast<int>(c) - 2, 0, 3); }
bool AnySlotHas(KM map) {
    for (Player* p : PlayerManager::players())
        if (p->keyboardMap == map) return true;
    return false;
}
bool NoHumanYet() { return PlayerManager::GetPlayerCount_HUMAN() == 0; }
// -1 once every seat has its person: a further device joins nobody.
int FirstUnassigned() {
    for (Player* p : PlayerManager::players())
        if (!p->isHuman()) return p->ID;
    return -1;
}
}  // namespace

// Null for an index out of range and for a seat whose panel could not be made, so callers test the
// result.
PartyGameMenu_SelectCharacter* PartyGame_PlayerSelection::Panel(int slot) const {
    return slot >= 0 && slot < static_cast<int>(playerSelectionGo.size())
               ? playerSelectionGo[static_cast<std::size_t>(slot)].Get()
               : nullptr;
}

void PartyGame_PlayerSelection::Start() {
    _preDisconnectToken = eng::Input::OnControllerPreDisconnect().Add(
        [this](const eng::ControllerEventArgs& e) { OnControllerPreDisconnected(e); });
    PartyGameManager::DestroyInstance();
    // Has to run before playerAlreadyAssigned is tested below, since it sets that flag when it
    // finds humans still seated.
    ClearAllControllersAndMaps();
    GUIManager::EnableMenuInputs();
    eng::GameObject* tmpl = playerSelectionTemplate.Get();
    for (std::size_t i = 0; i < playerJoinGO.size(); ++i) {
        PartyGameMenu_Join* join = playerJoinGO[i].Get();
        // The seat's caption in the player's language, before the hero panel copies it.
        if (join) join->Init(static_cast<int>(i));
        PartyGameMenu_SelectCharacter* panel = nullptr;
        if (tmpl && join) {
            eng::GameObject* copy = eng::Instantiate(tmpl, join->transform()->parent());
            copy->SetName("PlayerSelection" + std::to_string(i + 1));
            // The panel stands exactly where the join sign is, because the two take turns:
            // ShowPanel swaps the sign for the panel and RemovePlayer swaps them back.
            copy->transform()->SetPosition(join->transform()->position());
            panel = copy->GetComponent<PartyGameMenu_SelectCharacter>();
            // Hidden until somebody takes the seat. An active panel would be counted by
            // UpdateStartGame as a player who has not confirmed.
            copy->SetActive(false);
        }
        if (panel) {
            if (panel->playerText.Get() && join->playerText.Get()) panel->playerText->SetText(join->playerText->text());
            panel->Init(static_cast<int>(i), ZotCONSTS::Get().PLAYER_COLORS[i % 4]);
        }
        // Added even when null, so that the index in this list remains the seat number.
        playerSelectionGo.emplace_back(panel);
    }
    if (playerAlreadyAssigned) StartRoutine(SetAlreadyAssegnedPlayers_CR());
    Achievements::UnlockAchievement("ACHIEVEMENT_15");
}

void PartyGame_PlayerSelection::OnDestroy() {
    // The callback holds this, so it must not outlive the component. A token of 0 means there is
    // nothing to remove.
    if (_preDisconnectToken) eng::Input::OnControllerPreDisconnect().Remove(_preDisconnectToken);
    _preDisconnectToken = 0;
}

// Strips the input of every seat without a person and rebuilds the maps of the seats that still
// have one, so that people coming back from a minigame need not join again.
void PartyGame_PlayerSelection::ClearAllControllersAndMaps() {
    const int category = eng::Input::CategoryId(categoryName);
    for (Player* p : PlayerManager::players()) {
        eng::InputPlayer* in = eng::Input::Player(p->ID);
        if (!in) continue;
        std::vector<eng::LayoutRule> rules{
            {eng::ControllerType::Keyboard, category,
             eng::Input::LayoutId(p->keyboardMap == KM::ALTERNATIVE ? "Alternative" : "Default")}};
        if (!p->isHuman()) {
            in->ClearAllMaps();
            in->ClearAllControllers();
            continue;
        }
        // Back from a minigame: the player keeps seat and device.
        if (eng::Controller* c = p->inputController()) {
            in->ClearAllMaps();
            // A keyboard is not taken away from the other seats, since two people may share it;
            // any other device is.
            in->AddController(c, c->type() != eng::ControllerType::Keyboard);
            // The alternative layout applies only when the device is a keyboard; a pad gets the
            // default maps whatever keyboardMap says.
            const bool alternative = c->type() == eng::ControllerType::Keyboard && p->keyboardMap == KM::ALTERNATIVE;
            in->AddMap(c, categoryName, alternative ? "Alternative" : "Default", true);
            in->AddMap(c, "Menu", alternative ? "Alternative" : "Default", true);
            in->SetLayoutRules(rules);
        }
        playerAlreadyAssigned = true;
    }
}

// Brings back the panels of players who were already seated, one frame after Start made them.
// Their last hero is shown but not confirmed, so each of them has to press confirm again.
eng::Routine PartyGame_PlayerSelection::SetAlreadyAssegnedPlayers_CR() {
    co_await eng::NextFrame;
    for (Player* p : PlayerManager::players()) {
        if (!p->isHuman()) continue;
        ShowPanel(p->ID, p->inputController());
        SelectCharacter(p->ID, p->character);
    }
    co_await eng::NextFrame;
}

// Joins come first, then the seated players' input. The greying and the start check come last, so
// they already see the choices made in this frame.
void PartyGame_PlayerSelection::Update() {
    ListeInputAndAssigns();
    ListenAssignedInput();
    UpdateAssinedCharacters();
    UpdateStartGame();
}

void PartyGame_PlayerSelection::ListeInputAndAssigns() {
    eng::Controller* keyboard = eng::Input::KeyboardController();
    if (keyboard && !_keyboardProbe) {
        // An input player that belongs to no seat and carries both keyboard layouts, so that a key
        // can be noticed before anyone has joined with it. It is made once, when a keyboard is
        // first found.
        _keyboardProbe = std::make_unique<eng::InputPlayer>(-1);
        _keyboardProbe->AddMap(keyboard, categoryName, "Default", true);
        _keyboardProbe->AddMap(keyboard, categoryName, "Alternative", true);
    }
    struct Layout {
        const char* name;
        KM map;
    };
    for (const Layout& l : {Layout{"Default", KM::DEFAULT}, Layout{"Alternative", KM::ALTERNATIVE}}) {
        // Each layout can hold one seat, so a layout in use is skipped and its keys no longer
        // cause a join.
        if (!keyboard || AnySlotHas(l.map)) continue;
        eng::ControllerMap* map = _keyboardProbe->KeyboardMap(categoryName, l.name);
        if (!map || map->FirstKeyDown() == eng::KeyCode::None) continue;
        // Asked before AssignController, which seats a person and would make the answer false.
        const bool first = NoHumanYet();
        const int s = AssignController(keyboard, first, -1);
        if (s < 0) continue;
        eng::InputPlayer* in = eng::Input::Player(s);
        in->ClearAllMaps();
        in->AddController(keyboard, false);
        // The seat gets this layout alone, so two people on one keyboard each react to their own
        // keys.
        in->AddMap(keyboard, categoryName, l.name, true);
        // The menu actions (confirm, back, browse) live in the menu map of the same layout.
        in->AddMap(keyboard, "Menu", l.name, true);
        in->SetLayoutRules(
            {{eng::ControllerType::Keyboard, eng::Input::CategoryId(categoryName), eng::Input::LayoutId(l.name)}});
        // Marks the layout as taken for the test above, and lets ClearAllControllersAndMaps and
        // AddMenuMaps give the player the same keys again later.
        PlayerManager::player(s).keyboardMap = l.map;
        // The first press on this screen may be the back button, which should leave the screen and
        // not take a seat.
        if (first) StartRoutine(CheckQuitOneFrameLater(s));
        eng::Log::Info(std::string(l.map == KM::DEFAULT ? "DEFAULT  LAYOUT" : "ALTERNATIVE LAYOUT") +
                       " KEY PRESSED... Assign to Player " + std::to_string(s));
        StateDump::NoteMilestone(std::string(l.map == KM::DEFAULT ? "default" : "alternative") + " keys joined seat " +
                                 std::to_string(s));
        if (l.map == KM::DEFAULT) return;  // a default-layout join takes the whole frame
    }
    for (eng::Controller* c : eng::Input::Controllers()) {
        if (!c || c->type() == eng::ControllerType::Mouse || c->type() == eng::ControllerType::Keyboard) continue;
        bool held = false;
        // A device that already has a seat must not take a second one with its next press.
        for (Player* p : PlayerManager::players()) held = held || p->inputControllerId == c->id();
        if (held || !c->GetAnyButtonDown()) continue;
        const bool first = NoHumanYet();
        const int s = AssignController(c, first, -1);
        // All seats are taken, so the press is ignored. Unlike a default-layout join, a pad's join
        // does not end the pass, so several pads can join in one frame.
        if (s < 0) continue;
        eng::Log::Info(" PARTYGAME LISTEN - P:" + std::to_string(s) +
                       " ASSIGNED controller:" + std::to_string(c->id()));
        eng::InputPlayer* in = eng::Input::Player(s);
        in->AddMap(c, categoryName, "Default", true);
        in->AddMap(c, "Menu", "Default", true);
        if (first) StartRoutine(CheckQuitOneFrameLater(s));
    }
}

// Gives the device a seat and returns its number, or -1 when none is free. A negative
// forcePlayerIndex means the first seat without a person. The caller adds the maps afterwards,
// since this clears whatever the seat had.
int PartyGame_PlayerSelection::AssignController(eng::Controller* c, bool isFirstAssignment, int forcePlayerIndex) {
    const int slot = forcePlayerIndex < 0 ? FirstUnassigned() : forcePlayerIndex;
    eng::InputPlayer* in = slot >= 0 ? eng::Input::Player(slot) : nullptr;
    if (!in) return -1;
    in->ClearAllMaps();
    in->ClearAllControllers();
    // The two keyboard layouts are two seats on one keyboard: only a pad moves from seat to seat.
    in->AddController(c, c->type() != eng::ControllerType::Keyboard);
    Player& p = PlayerManager::player(slot);
    PlayerManager::Join(slot, Player::CONTROLLER::HUMAN, _defaultCharacters[static_cast<std::size_t>(slot)]);
    p.SetInputController(c);
    if (isFirstAssignment) {
        // The first player's panel waits until CheckQuitOneFrameLater has decided whether the
        // press meant quitting; everyone after that gets a panel at once.
        StartRoutine(DelayedPlayerJoin(slot));
    } else {
        ShowPanel(slot, c);
        // Each seat begins on its own hero: seat 0 on value 2, which is index 0, and seat 3 on
        // value 5, which is index 3.
        SelectCharacter(slot, static_cast<CH>(slot + 2));
    }
    return slot;
}

void PartyGame_PlayerSelection::ShowPanel(int slot, eng::Controller* c) {
    if (slot >= 0 && slot < static_cast<int>(playerJoinGO.size()))
        if (PartyGameMenu_Join* j = playerJoinGO[static_cast<std::size_t>(slot)].Get())
            j->gameObject()->SetActive(false);
    PartyGameMenu_SelectCharacter* panel = Panel(slot);
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    if (eng::ToolkitSprite* s = panel->inputSprite.Get(); s && c) {
        // A device that is neither a keyboard nor a joystick gives an empty name, and the panel's
        // icon is then left as it is.
        const std::string& icon = c->type() == eng::ControllerType::Keyboard   ? keyboard_Sprite
                                  : c->type() == eng::ControllerType::Joystick ? controllerPS_Sprite
                                                                               : std::string();
        if (!icon.empty()) s->SetSprite(std::string_view(icon));
    }
}

eng::Routine PartyGame_PlayerSelection::DelayedPlayerJoin(int slot) {
    // Two frames, against the one frame that the quit check waits, so isQuitInProgress is settled
    // by the time it is read below.
    co_await eng::NextFrame;
    co_await eng::NextFrame;
    if (isQuitInProgress) co_return;
    Player& p = PlayerManager::player(slot);
    // The seat joined two frames ago; joining it again would only be refused.
    if (!p.isHuman())
        PlayerManager::Join(slot, Player::CONTROLLER::HUMAN, _defaultCharacters[static_cast<std::size_t>(slot)]);
    ShowPanel(slot, p.inputController());
    SelectCharacter(slot, static_cast<CH>(slot + 2));
}

// Decides whether the very first press was meant as "back". The seat's maps were added in the
// frame of the join, so one frame later its own Menu_Abort action can be asked. isCheckingQuit
// lets one check run at a time, and it stays set once the quit has begun.
eng::Routine PartyGame_PlayerSelection::CheckQuitOneFrameLater(int player) {
    if (isCheckingQuit) co_return;
    isCheckingQuit = true;
    co_await eng::NextFrame;
    eng::InputPlayer* in = eng::Input::Player(player);
    if (in && in->GetButton("Menu_Abort")) {
        isQuitInProgress = true;
        RemovePlayer(0);
        PlayerManager::ClearAndDestroyInput();
        StoryBoard::BackToMainMenu();
        co_return;
    }
    isCheckingQuit = false;
    // The join sound waits for this point, so leaving with the back button does not play it.
    AudioManager::PlayOneShot("event:/UI/Confirm");
}

// Shows a hero on the seat's panel and stores it in the player. It does not reserve the hero: that
// happens when the player confirms, so two seats may look at the same one.
void PartyGame_PlayerSelection::SelectCharacter(int slot, CH c) {
    AudioManager::PlayOneShot("event:/UI/ButtonOver");
    PlayerManager::player(slot).character = c;
    const int index = HeroIndex(c);
    // The stick has to return to the middle before it can change the hero again, including right
    // after joining.
    canChangeCharacter[static_cast<std::size_t>(slot)] = false;
    PartyGameMenu_SelectCharacter* panel = Panel(slot);
    if (!panel) return;
    SetSpriteByName(panel->avatarSprite.Get(), avatarSprites, index);
    SetSpriteByName(panel->characterSprite.Get(), characterSprites, index);
    const auto& names = ZotCONSTS::Get().characterNames_Minigames;
    if (eng::TextMesh* t = panel->characterName.Get(); t && index < static_cast<int>(names.size()))
        t->SetText(names[static_cast<std::size_t>(index)]);
    panel->myCharacter = _defaultCharacters[static_cast<std::size_t>(index)];
}

// Steps through the values 2 to 5 and wraps at both ends: from 3 the next is 4 and the previous 2,
// from 5 the next is QUAB, and from 2 the previous is ORVANEL_ALT. Heroes already taken are not
// skipped.
void PartyGame_PlayerSelection::StepCharacter(int slot, bool next) {
    const int v = static_cast<int>(PlayerManager::player(slot).character);
    const CH to =
        next ? (v >= 5 ? CH::QUAB : static_cast<CH>(v + 1)) : (v - 1 <= 1 ? CH::ORVANEL_ALT : static_cast<CH>(v - 1));
    SelectCharacter(slot, to);
}

bool PartyGame_PlayerSelection::IsCharacterSelectable(CH c) const {
    return !SelectedCharacters[static_cast<std::size_t>(HeroIndex(c))];
}

void PartyGame_PlayerSelection::ListenAssignedInput() {
    for (int slot = 0; slot < PlayerManager::kSlots; ++slot) {
        PartyGameMenu_SelectCharacter* panel = Panel(slot);
        eng::InputPlayer* in = eng::Input::Player(slot);
        // Seats without a visible panel have nobody to listen to, and a locked panel ignores its
        // player for now.
        if (!panel || panel->inputLocked || !in || !panel->gameObject()->activeInHierarchy()) continue;
        const bool confirm = in->GetButtonDown("Menu_Confirm"), abort = in->GetButtonDown("Menu_Abort");
        if (!panel->isSelected) {
            if (confirm) {
                if (IsCharacterSelectable(panel->myCharacter)) {
                    panel->SelectCharacter();
                    // Marked within the loop, so when two seats confirm the same hero in one frame
                    // the lower seat gets it and the other is refused.
                    SelectedCharacters[static_cast<std::size_t>(HeroIndex(panel->myCharacter))] = true;
                    AudioManager::PlayOneShot("event:/UI/Confirm");
                }
            } else if (abort) {
                AudioManager::PlayOneShot("event:/UI/Back");
                // Backing out before confirming gives up the seat itself; after confirming it only
                // takes back the hero, further down.
                RemovePlayer(slot);
            } else {
                const float x = in->GetAxis("Menu_AxisX");
                bool& can = canChangeCharacter[static_cast<std::size_t>(slot)];
                // The stick steps beyond 0.3 but is armed again only within 0.1 of the middle. A
                // push to 0.35 moves one hero however long it is held, and easing back to 0.2
                // changes nothing yet.
                if (can && (x > 0.3f || x < -0.3f)) {
                    StepCharacter(slot, x > 0.3f);
                    eng::Log::Info("canChangeCharacter = false: " + std::to_string(x));
                } else if (!can && x > -0.1f && x < 0.1f) {
                    can = true;
                    eng::Log::Info("canChangeCharacter = true: " + std::to_string(x));
                }
            }
        } else if (abort && !confirm) {
            panel->DeselectCharacter();
            // Frees the hero, so the panels greyed out because of it light up again in
            // UpdateAssinedCharacters.
            SelectedCharacters[static_cast<std::size_t>(HeroIndex(panel->myCharacter))] = false;
        }
    }
}

void PartyGame_PlayerSelection::UpdateAssinedCharacters() {
    for (int slot = 0; slot < static_cast<int>(playerSelectionGo.size()); ++slot) {
        PartyGameMenu_SelectCharacter* panel = Panel(slot);
        // A confirmed panel is left out because its hero is marked as taken by its own player, and
        // it would grey itself out.
        if (!panel || panel->inputLocked || panel->isSelected) continue;
        const bool free = IsCharacterSelectable(panel->myCharacter);
        MGButtonHint* hint = panel->selectButton.Get();
        // The button hint doubles as the memory of whether the panel is greyed, so a visible panel
        // with a hint is recoloured only when that changes. It also means that shown is true only
        // if the hint exists, which the last branch relies on.
        const bool shown = hint && hint->gameObject()->activeInHierarchy();
        if (free && !shown) {
            if (auto* s = panel->characterSprite.Get()) s->SetColor({1, 1, 1, 1});
            if (auto* s = panel->avatarSprite.Get()) s->SetColor({1, 1, 1, 1});
            if (hint) hint->gameObject()->SetActive(true);
        } else if (!free && shown) {
            if (auto* s = panel->characterSprite.Get()) s->SetColor({0, 0, 0, 0.666f});
            if (auto* s = panel->avatarSprite.Get()) s->SetColor({0.333f, 0.333f, 0.333f, 0.666f});
            hint->gameObject()->SetActive(false);
        }
    }
}

void PartyGame_PlayerSelection::UpdateStartGame() {
    if (isGameStarting) {
        startGameTimer += eng::Time::Delta();
        // The cast drops the fraction: with a time of 5 seconds and 1.2 elapsed the text reads 3,
        // and it reads 0 during the last second.
        if (eng::TextMesh* t = startGameNumber_text.Get())
            t->SetText(std::to_string(static_cast<int>(startGameTime - startGameTimer)));
        if (startGameTimer > startGameTime) {
            // The menu maps are added before the party manager wakes up, and this component is
            // then disabled so that the countdown cannot fire twice.
            AddMenuMaps();
            if (PartyGameManager* m = partyGameManager.Get()) m->gameObject()->SetActive(true);
            SetEnabled(false);
            return;
        }
        for (auto& p : playerSelectionGo) {
            // A player who takes a hero back, or one who has just joined and not chosen yet, stops
            // the countdown and resets it.
            if (p.Get() && p->gameObject()->activeInHierarchy() && !p->isSelected) {
                isGameStarting = false;
                startGameTimer = 0.0f;
                if (eng::GameObject* s = startGameContainer.Get()) s->SetActive(false);
                break;
            }
        }
        return;
    }
    // This counts the panels that were made, not the people, so one person who has confirmed can
    // start alone.
    if (playerSelectionGo.size() < 2) return;
    // The flag ends up true only if at least one panel is visible and all visible ones are
    // confirmed. With nobody seated it stays false.
    for (auto& p : playerSelectionGo) {
        if (!p.Get() || !p->gameObject()->activeInHierarchy()) continue;
        if (!p->isSelected) {
            isGameStarting = false;
            break;
        }
        isGameStarting = true;
    }
    if (!isGameStarting) return;
    if (PartyGameManager::partyGameMode == PartyGameManager::MODE::SEQUENCE) {
        if (eng::GameObject* s = startGameContainer.Get()) s->SetActive(true);
        startGameTimer = 0.0f;
    } else {
        // Nothing is counted yet, but isGameStarting stays true while this component is disabled,
        // so the countdown runs as soon as the carousel has a minigame and enables it again.
        if (PartyGame_MinigameSelection* carousel = minigameSelectionMenu.Get())
            carousel->gameObject()->SetActive(true);
        SetEnabled(false);
    }
}

void PartyGame_PlayerSelection::AddMenuMaps() {
    for (eng::InputPlayer* in : eng::Input::Players()) {
        eng::Controller* last = in->lastActiveController();
        // A player who has not touched a device yet still gets the maps for the first one
        // attached; a seat without any device is skipped.
        if (!last && !in->controllers().empty()) last = in->controllers().front();
        if (!last) continue;
        const bool alternative = PlayerManager::player(in->id()).keyboardMap == KM::ALTERNATIVE;
        in->AddMap(last, "Menu", alternative ? "Alternative" : "Default", true);
    }
}

void PartyGame_PlayerSelection::OnLevelSelected() {
    if (eng::GameObject* s = startGameContainer.Get()) s->SetActive(true);
    // The countdown starts from zero in the next update, with isGameStarting still set from before
    // the carousel opened. The chosen scene has to reach the manager before the timer runs out and
    // activates it.
    startGameTimer = 0.0f;
    if (PartyGameManager* m = partyGameManager.Get())
        if (PartyGame_MinigameSelection* carousel = minigameSelectionMenu.Get())
            m->singleScene = carousel->selectedMinigame;
}

// Backing out of the carousel takes back the hero of the first human, who is the one steering it.
// That leaves a seat unconfirmed, and UpdateStartGame cancels the pending start; the other players
// keep their choice.
void PartyGame_PlayerSelection::OnLevelSelectedCancel() {
    Player* first = PlayerManager::GetFirstHumanPlayer();
    PartyGameMenu_SelectCharacter* panel = first ? Panel(first->ID) : nullptr;
    if (!panel) return;
    panel->DeselectCharacter();
    SelectedCharacters[static_cast<std::size_t>(HeroIndex(panel->myCharacter))] = false;
}

// Empties a seat: input, panel and PlayerManager slot, with the join sign shown again. It does not
// free a confirmed hero in SelectedCharacters, so a caller has to do that first, as
// OnControllerPreDisconnected does.
void PartyGame_PlayerSelection::RemovePlayer(int slot) {
    if (eng::InputPlayer* in = eng::Input::Player(slot)) {
        in->ClearAllMaps();
        in->ClearAllControllers();
    }
    if (slot >= 0 && slot < static_cast<int>(playerJoinGO.size()))
        if (PartyGameMenu_Join* j = playerJoinGO[static_cast<std::size_t>(slot)].Get())
            j->gameObject()->SetActive(true);
    // The panel is hidden, not destroyed, and the next person in this seat gets the same one.
    if (PartyGameMenu_SelectCharacter* p = Panel(slot)) p->gameObject()->SetActive(false);
    PlayerManager::Leave(slot);
}

// Also called while this component is disabled behind the carousel, because the subscription lasts
// until OnDestroy.
void PartyGame_PlayerSelection::OnControllerPreDisconnected(const eng::ControllerEventArgs& e) {
    eng::Log::Info("A controller was disconnected! Name = " + e.name + " Id = " + std::to_string(e.controllerId) +
                   " Type = " + std::string(eng::ControllerTypeName(e.type)));
    // The loop goes on after a match, since one keyboard can hold two seats and both have to be
    // emptied.
    for (Player* p : PlayerManager::players()) {
        if (p->inputControllerId != e.controllerId) continue;
        if (PartyGameMenu_SelectCharacter* panel = Panel(p->ID); panel && panel->isSelected) {
            panel->DeselectCharacter();
            SelectedCharacters[static_cast<std::size_t>(HeroIndex(panel->myCharacter))] = false;
        }
        RemovePlayer(p->ID);
    }
    // Any disconnection stops a running countdown, even that of a device without a seat. If those
    // who remain are all confirmed, UpdateStartGame begins again from zero.
    isGameStarting = false;
    if (eng::GameObject* s = startGameContainer.Get()) s->SetActive(false);
    startGameTimer = 0.0f;
}

using PPS = PartyGame_PlayerSelection;
// The list of hero panels is not among the fields because Start fills it from the template.
static const auto kReg = eng::Register<PPS, eng::Component>("PartyGame_PlayerSelection")
                             .Field("partyGameManager", &PPS::partyGameManager)
                             .Field("minigameSelectionMenu", &PPS::minigameSelectionMenu)
                             .Field("playerJoinGO", &PPS::playerJoinGO)
                             .Field("playerSelectionTemplate", &PPS::playerSelectionTemplate)
                             .Field("categoryName", &PPS::categoryName)
                             .Field("keyboard_Sprite", &PPS::keyboard_Sprite)
                             .Field("controllerPS_Sprite", &PPS::controllerPS_Sprite)
                             .Field("characterSprites", &PPS::characterSprites)
                             .Field("avatarSprites", &PPS::avatarSprites)
                             .Field("startGameContainer", &PPS::startGameContainer)
                             .Field("startGameNumber_text", &PPS::startGameNumber_text)
                             .Field("startGameTime", &PPS::startGameTime)
                             .Method("OnLevelSelected", &PPS::OnLevelSelected)
                             .Method("OnLevelSelectedCancel", &PPS::OnLevelSelectedCancel);

}  // namespace zot
