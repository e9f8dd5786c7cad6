/*
 * Carries a minigame from entry to exit, in the party and in a story level. Enter sets up the
 * slots and players and starts Enter_CR, which runs the tutorial and the intro and then sets
 * isStarted; from there Update and the pause check work. EndMinigame starts a second chain that
 * ranks the players, plays the win and lose animations and opens MGResults, which later calls
 * Exit. In a level the entry and exit coroutines run on the Game object, so they check that the
 * minigame still exists after waiting. The static currentMinigame is how the other screens find
 * the running game.
 */
#include "game/minigames/base/Minigame.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/UI.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/Analytics.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/ZotVARS.h"
#include "game/levels/logic/LMinigame.h"
#include "game/minigames/base/HUDPauseMinigame.h"
#include "game/minigames/base/MGPlayer.h"
#include "game/minigames/base/MGResults.h"
#include "game/minigames/party/PartyGameManager.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMGInput.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"

namespace zot {

namespace {
using CH = Player::CHARACTER;

// Takes the list by value, so the caller's order is untouched. std::sort is not stable: players
// with equal scores come out in no fixed order. The pointers must not be null.
std::vector<MGPlayer*> SortedByScore(std::vector<MGPlayer*> list, bool highestFirst) {
    std::sort(list.begin(), list.end(), [highestFirst](const MGPlayer* a, const MGPlayer* b) {
        return highestFirst ? a->score > b->score : a->score < b->score;
    });
    return list;
}
}  // namespace

// ---- queries ----

Player* Minigame::GetPlayer(int id) { return &PlayerManager::player(id); }

// The index is a position in mgPlayers, not a player id. An index out of range and a player that
// no longer exists both give null.
MGPlayer* Minigame::GetMinigamePlayer(int index) const {
    if (index < 0 || index >= static_cast<int>(mgPlayers.size())) return nullptr;
    return mgPlayers[static_cast<std::size_t>(index)].Get();
}

// Compares slot pointers, so pass the address of PlayerManager's own slot, such as GetPlayer
// returns; a copy of it would match nobody.
MGPlayer* Minigame::GetMinigamePlayer(const Player* player) const {
    for (const auto& p : mgPlayers)
        if (p.Get() && p->GetPlayer() == player) return p.Get();
    return nullptr;
}

int Minigame::GetPlayerCount_HUMAN() { return PlayerManager::GetPlayerCount_HUMAN(); }
int Minigame::GetPlayerCount_CPU() { return PlayerManager::GetPlayerCount_CPU(); }

// Gives null unless a minigame is current, it has its touch input and the game is in touch play,
// so callers can use this one check for all three.
MobileMGInput* Minigame::TouchInput() {
    Minigame* m = currentMinigame.Get();
    MobileMGInput* in = m ? m->MobileInput() : nullptr;
    return in && Game::TouchPlay() ? in : nullptr;
}

// A minigame run by itself, with no party and no Game, is not story mode either. Enter and Exit
// then handle it like a party game.
bool Minigame::IsStoryMode() const { return !IsPartyGame && Game::exists(); }

// Keeps the order of mgPlayers but closes the gaps, so positions here can differ from those in
// mgPlayers.
std::vector<MGPlayer*> Minigame::LivePlayers() const {
    std::vector<MGPlayer*> out;
    for (const auto& p : mgPlayers)
        if (p.Get()) out.push_back(p.Get());
    return out;
}

// ---- creation and entry ----

void Minigame::Awake() {
    // Set before MyAwake, so that hook can already rely on it. The flag is only ever switched on
    // here; a value of true from the scene stays.
    if (PartyGameManager::instance() != nullptr) IsPartyGame = true;
    MyAwake();
    // A game begun without a pad must not treat the missing pad as lost; ListenPauseInput and
    // TogglePause both look at this.
    _startedWithNoControllers = !Game::AnyGamepadConnected();
}

void Minigame::Start() { MyStart(); }

void Minigame::MyStart() {
    // In a story level nothing starts here: the minigame waits until Enter is called.
    if (IsPartyGame || !Game::exists()) Enter();
}

void Minigame::Enter() {
    // Set before anything else, because the coroutine and the setup below may look the minigame up
    // through it.
    currentMinigame = this;
    InitControllerEvents();
    const bool story = IsStoryMode();
    // InitBaseMinigame calls InitCPUs too. Running it twice does no harm: the humans' characters
    // are the same, so the computer slots are given the same ones again.
    if (!story) InitCPUs();
    if (story) {
        if (Game* game = Game::instance()) game->StartRoutine(Enter_CR());
    } else {
        StartRoutine(Enter_CR());
    }
    // Enter_CR makes this call as well. Whichever comes first does the work, and _baseInitialized
    // turns the other into a no-op.
    InitBaseMinigame();
}

void Minigame::InitControllerEvents() {
    // Entering again must not subscribe twice. The order of the three pushes matters, because
    // OnDestroy removes the tokens by position. The handlers capture this, so they have to be
    // removed before the object goes.
    if (!_controllerTokens.empty()) return;
    _controllerTokens.push_back(eng::Input::OnControllerConnected().Add(
        [this](const eng::ControllerEventArgs& e) { OnControllerConnected(&e); }));
    _controllerTokens.push_back(eng::Input::OnControllerPreDisconnect().Add(
        [this](const eng::ControllerEventArgs& e) { OnControllerPreDisconnect(&e); }));
    _controllerTokens.push_back(eng::Input::OnControllerDisconnected().Add(
        [this](const eng::ControllerEventArgs& e) { OnControllerDisconnected(&e); }));
}

void Minigame::InitBaseMinigame() {
    if (_baseInitialized) return;
    _baseInitialized = true;
    // The order counts: the computer slots need their characters before CheckForcedPlayers
    // compares them, and that check needs the player list. The hook that follows sees the finished
    // setup.
    InitCPUs();
    InitPlayers();
    if (!IsPartyGame || forcePlayerAlsoInPartyGame) CheckForcedPlayers();
    OnInitializationEnd();
    Analytics::SendMinigameStart(gameObject()->name());
}

// Gives computer slots the characters that no human has taken, in the order of the list. With
// humans as QUAB and QUAB_ALT, the first computer slot gets ORVANEL and the second ORVANEL_ALT.
void Minigame::InitCPUs() {
    std::vector<CH> free{CH::QUAB, CH::ORVANEL, CH::QUAB_ALT, CH::ORVANEL_ALT};
    const auto slots = PlayerManager::players();
    for (int i = 0; i < PlayerManager::kSlots; ++i) {
        Player* p = slots[static_cast<std::size_t>(i)];
        if (!p) {
            eng::Log::Error(" Character " + std::to_string(i) + " is NULL!", this);
            continue;
        }
        if (!p->isHuman()) continue;
        auto it = std::find(free.begin(), free.end(), p->character);
        // Two humans may hold the same character; the second search then finds nothing and there
        // is nothing to erase.
        if (it != free.end()) free.erase(it);
    }
    for (int i = 0; i < PlayerManager::kSlots; ++i) {
        Player* p = slots[static_cast<std::size_t>(i)];
        if (!p) {
            eng::Log::Error(" Character " + std::to_string(i) + " is NULL!", this);
            continue;
        }
        // When no character is left, the slot keeps the one it has.
        if (!p->isCPU() || free.empty()) continue;
        p->Bind(p->user, Player::CONTROLLER::CPU, free.front());
        free.erase(free.begin());
    }
}

void Minigame::InitPlayers() {
    // With more than two live players the list counts as already filled and is left alone.
    // Otherwise it is replaced by the players found in the world.
    if (LivePlayers().size() > 2) return;
    std::vector<MGPlayer*> found;
    for (MGPlayer* p : eng::World::FindAll<MGPlayer>()) found.push_back(p);
    // The scene's order is no promise; the slots' order reads best on the panels.
    std::stable_sort(found.begin(), found.end(), [](const MGPlayer* a, const MGPlayer* b) { return a->id < b->id; });
    InitPlayersList(found);
}

void Minigame::InitPlayersList(const std::vector<MGPlayer*>& list) {
    mgPlayers.clear();
    for (MGPlayer* p : list) mgPlayers.emplace_back(p);
}

// Brings players who are tied to a character to the slot that has it, by swapping ids. Say A has
// id 0 and wants QUAB, while B holds QUAB with id 1: A becomes 1 and B becomes 0. This settles
// only as long as GetCharacter follows the id.
void Minigame::CheckForcedPlayers() {
    const std::vector<MGPlayer*> players = LivePlayers();
    int swaps = 0;
    // The limits on passes and swaps end cases that cannot settle, such as two players forced to
    // the same character, who would take the id from each other forever.
    for (int pass = 0; pass < 10; ++pass) {
        MGPlayer* mismatched = nullptr;
        // The loop does not stop at the first hit, so the last mismatched player in the list is
        // handled first.
        for (MGPlayer* p : players)
            if (p->forceCharacterInStory != CH::AUTO && p->forceCharacterInStory != p->GetCharacter()) mismatched = p;
        if (!mismatched) return;
        if (swaps >= 9) return;
        const CH wanted = mismatched->forceCharacterInStory;
        const int oldId = mismatched->id;
        for (MGPlayer* holder : players) {
            // If nobody holds the wanted character, no swap happens and the remaining passes
            // change nothing.
            if (holder->GetCharacter() != wanted) continue;
            mismatched->id = holder->id;
            holder->id = oldId;
            ++swaps;
            break;
        }
    }
}

// Awaits each stage in turn. The reference is checked after each wait because this may run on the
// Game object, which can outlast the minigame.
eng::Routine Minigame::Enter_CR() {
    eng::Ref<Minigame> self(this);
    InitBaseMinigame();
    co_await eng::EndOfFrame;
    if (self == nullptr) co_return;
    co_await StartRoutine(Tutorial_CR());
    if (self == nullptr) co_return;
    co_await StartRoutine(IntroCutscene_CR());
    if (self == nullptr) co_return;
    // Opens Update and LateUpdate. Until this point neither the game's own update nor the pause
    // button does anything, so the tutorial and intro cannot be paused.
    isStarted = true;
    if (!gameStart_sfx.empty()) AudioManager::PlayOneShot(gameStart_sfx);
    if (HUDManager* hud = HUDManager::instance()) hud->IsVisible = true;
    ShowTouchControls();
}

void Minigame::ShowTouchControls() {
    MobileInputManager* touch = MobileInputManager::instance();
    if (!touch) return;
    touch->ShowMultiTouchButtons();
    touch->ShowAnalogicPad();
    touch->EnableMGInput();
    // Kept for later: ListenPauseInput reads the touch pause button through it and OnDestroy
    // switches the input off.
    _mobileInput = touch->mobileMGInput;
    if (MobileMGInput* in = _mobileInput.Get()) in->manager = touch;
    if (eng::Camera* cam = MobileMGCamera.Get()) touch->transform()->SetParent(cam->transform(), false);
}

eng::Routine Minigame::Tutorial_CR() {
    eng::GameObject* panel = tutorialGo.Get();
    if (!panel) {
        co_await eng::Seconds(STEP);
        co_return;
    }
    // The wait for a key has no time limit and the scene may go away meanwhile, so the panel is
    // held by reference and checked afterwards.
    eng::Ref<eng::GameObject> card(panel);
    panel->SetActive(true);
    // Input is not looked at during these two seconds, so a press made as the card opens does not
    // close it unread.
    co_await eng::Seconds(2.0f);
    // On the touch controls a finger on the screen is the key: there may be no other.
    while (!eng::Input::AnyKey() && !(Game::TouchPlay() && eng::Touch::Count() > 0)) co_await eng::Seconds(0.0f);
    if (card == nullptr) co_return;
    if (auto* sprite = card->GetComponent<eng::SpriteRendererBase>()) {
        eng::Ref<eng::SpriteRendererBase> s(sprite);
        // The tween can outlive the sprite, so both functions go through the reference. Only the
        // alpha changes; the colour is read afresh at each step.
        eng::Tweens::To<float>(
            sprite, [s] { return s == nullptr ? 0.0f : s->color().a; },
            [s](const float& a) {
                if (s != nullptr) s->SetColor(s->color().WithAlpha(a));
            },
            0.0f, STEP);
    }
    // Waits as long as the fade takes, so the card is switched off when it has become invisible.
    co_await eng::Seconds(STEP);
    if (card != nullptr) card->SetActive(false);
}

eng::Routine Minigame::IntroCutscene_CR() { co_await eng::Seconds(STEP); }

// ---- running ----

void Minigame::Update() {
    // Only the start is checked, not isEnded, so MyUpdate keeps running during the end sequence
    // and subclasses have to allow for that.
    if (!isStarted) return;
    if (_isPaused) MyPausedUpdate();
    else MyUpdate();
}

void Minigame::LateUpdate() {
    if (!isStarted || _isPaused) return;
    // The cooldown is tested first on purpose: while it runs, ListenPauseInput is not called, so a
    // lost pad is not marked as handled and still pauses the game afterwards.
    if (_pauseCooldown <= 0.0f && ListenPauseInput()) TogglePause();
    _pauseCooldown -= eng::Time::Delta();
}

bool Minigame::ListenPauseInput() {
    // The pad going pauses the game once; whoever resumes it plays on with the keyboard or the touch
    // controls until a pad is back, whose next loss pauses again.
    const bool padLost = !_startedWithNoControllers && !Game::AnyGamepadConnected();
    // True just when the pad goes from present to lost. While it stays away, _padLossPaused is
    // already set and the game is not paused again.
    const bool newPadLoss = padLost && !_padLossPaused;
    _padLossPaused = padLost;
    if (newPadLoss || _controllersChanged) {
        // Cleared as it is used, so one connection event pauses once. Connecting a pad sets the
        // flag as well as losing one.
        _controllersChanged = false;
        return true;
    }
    // Touch play pauses from the minigame's own touch button, which comes with its touch controls.
    if (Game::TouchPlay()) {
        // In touch play the answer comes from this button alone. Before ShowTouchControls has
        // stored the input there is no button, and the answer is false.
        MobileMultiTouchButtons* buttons = _mobileInput ? _mobileInput->mobileMultiTouchBtns.Get() : nullptr;
        return buttons && buttons->GetButtonUp("Pause");
    }
    if (!eng::Input::IsReady()) return false;
    const char* back = Main::invertedConfirmAbortButton ? "Menu_Confirm" : "Menu_Abort";
    for (const eng::InputPlayer* p : eng::Input::Players()) {
        if (p->GetButtonUp("OpenMenu")) return true;
        const eng::Controller* last = p->lastActiveController();
        // The back button pauses only when the minigame allows it and the player last used the
        // keyboard. On a pad the same action does not pause.
        if (PausesOnKeyboardBack() && last && last->type() == eng::ControllerType::Keyboard && p->GetButtonUp(back))
            return true;
    }
    return false;
}

void Minigame::TogglePause() {
    _isPaused = !_isPaused;
    if (_isPaused) {
        // A game that runs slowed or hurried (or a level whose base scale is not 1) goes on as it was.
        const float running = eng::Time::Scale();
        // A speed of 1.5 is saved and comes back on resuming. If time already stands at the paused
        // scale or below, the base scale is saved instead, or resuming would leave the world
        // frozen.
        _timeScaleBeforePause = running > PAUSED_TIME_SCALE ? running : ZotVARS::timeScaleBase;
        eng::Time::SetScale(PAUSED_TIME_SCALE);
        // Without its screen the minigame still pauses; only the menu is missing.
        eng::GameObject* screen = nullptr;
        if (eng::Resources::Exists(PAUSE_SCREEN))
            screen = eng::Instantiate(eng::Resources::Load<eng::Template>(PAUSE_SCREEN));
        if (!screen) eng::Log::Error(std::string("Minigame: no pause screen \"") + PAUSE_SCREEN + "\"", this);
        // The screen belongs to this minigame: it is destroyed on resuming, or in OnDestroy if the
        // minigame goes away while paused.
        _pauseScreen = screen;
        if (auto* menu = screen ? screen->GetComponent<HUDPauseMinigame>() : nullptr) menu->minigame = this;
        if (eng::GameObject* t = tutorialGo.Get()) t->SetActive(true);
    } else {
        eng::Time::SetScale(_timeScaleBeforePause);
        // Resumed without a pad: the player goes on without one.
        _padLossPaused = !_startedWithNoControllers && !Game::AnyGamepadConnected();
        // Holds the pause check back for a moment, so the press that resumed the game does not
        // pause it again.
        _pauseCooldown = PAUSE_COOLDOWN;
        if (eng::GameObject* s = _pauseScreen.Get()) eng::Destroy(s);
        _pauseScreen = nullptr;
        if (eng::GameObject* t = tutorialGo.Get()) t->SetActive(false);
    }
}

namespace {
// Copes with a missing event by logging the fixed text in without. The subscribed handlers pass a
// real event; null can come only from a direct call.
void LogController(const eng::ControllerEventArgs* e, const char* suffix, const char* without) {
    if (!e) {
        eng::Log::Info(without);
        return;
    }
    eng::Log::Info(e->name + " (" + std::string(eng::ControllerTypeName(e->type)) + ") - " +
                   std::to_string(e->controllerId) + suffix);
}
}  // namespace

void Minigame::OnControllerConnected(const eng::ControllerEventArgs* e) {
    LogController(e, " - CONNECTED", "SOME CONTROLLER CONNECTED");
    // Changes made while paused are ignored, since the flag would otherwise pause the game again
    // right after resuming.
    if (!_isPaused) _controllersChanged = true;
}

// Only logs. The pause comes from OnControllerDisconnected.
void Minigame::OnControllerPreDisconnect(const eng::ControllerEventArgs* e) {
    LogController(e, " - PRE-DISCONNECTED", "SOME CONTROLLER PRE-DISCONNECTED");
}

void Minigame::OnControllerDisconnected(const eng::ControllerEventArgs* e) {
    LogController(e, " - DISCONNECTED", "SOME CONTROLLER DISCONNECTED");
    if (!_isPaused) _controllersChanged = true;
}

void Minigame::OnDestroy() {
    // The list is empty if Enter was never called, and then there is nothing to unsubscribe.
    if (_controllerTokens.size() == 3) {
        eng::Input::OnControllerConnected().Remove(_controllerTokens[0]);
        eng::Input::OnControllerPreDisconnect().Remove(_controllerTokens[1]);
        eng::Input::OnControllerDisconnected().Remove(_controllerTokens[2]);
    }
    _controllerTokens.clear();
    // The subclass hook runs while currentMinigame still points here.
    MyOnDestroy();
    // Another minigame may already have become current, and its entry must stay.
    if (currentMinigame.Get() == this) currentMinigame = nullptr;
    // Awake, the minigame input would take the touch presses from the level's heroes for good.
    if (MobileMGInput* in = _mobileInput.Get()) in->SetEnabled(false);
    // A minigame that goes away paused must not leave the world frozen behind its screen.
    if (!_isPaused) return;
    _isPaused = false;
    // Whatever pace the game had set goes with it.
    eng::Time::SetScale(ZotVARS::timeScaleBase);
    if (eng::GameObject* s = _pauseScreen.Get()) eng::Destroy(s);
    _pauseScreen = nullptr;
}

// ---- end, winners and exit ----

void Minigame::EndMinigame() {
    // Some games mark themselves ended before they call this: the sequence is what runs once.
    if (_endSequenceStarted) return;
    _endSequenceStarted = true;
    isEnded = true;
    // The sequence runs on this object, unlike the entry and exit coroutines of a level.
    StartRoutine(OnMinigameEnd_CR());
    if (!gameEnd_sfx.empty()) AudioManager::PlayOneShot(gameEnd_sfx);
}

eng::Routine Minigame::OnMinigameEnd_CR() {
    eng::Ref<Minigame> self(this);
    // Ranking comes first because the later stages depend on it: the animations read the winner
    // list and playerVictory, and the results screen turns trophyID into points.
    InitWinnerListAndPlayerVictory(LivePlayers());
    co_await StartRoutine(OnMinigameEnd_ZephrunFixEverything_CR());
    if (self == nullptr) co_return;
    co_await StartRoutine(OnMinigameEnd_WinLooseAnims_CR());
    if (self == nullptr) co_return;
    co_await StartRoutine(OnMinigameEnd_ShowResults());
}

// Rebuilds the winner list from the highest score down, gives out the places and settles the team
// verdict for good.
void Minigame::InitWinnerListAndPlayerVictory(const std::vector<MGPlayer*>& players) {
    const std::vector<MGPlayer*> sorted = SortedByScore(players, true);
    mgPlayersWinnerList.clear();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        mgPlayersWinnerList.emplace_back(sorted[i]);
        // Equal scores share a place and the places after them are skipped: scores 9, 7, 7, 3 give
        // 0, 1, 1, 3.
        sorted[i]->trophyID = i == 0                                     ? 0
                              : sorted[i]->score == sorted[i - 1]->score ? sorted[i - 1]->trophyID
                                                                         : static_cast<int>(i);
    }
    playerVictory = IsPlayerWinner(players);
}

// Works out the verdict on the first call and returns the kept value afterwards, whatever list is
// passed. The first call therefore needs the full list of players.
bool Minigame::IsPlayerWinner(const std::vector<MGPlayer*>& players) {
    if (_playerVictoryInitialized) return playerVictory;
    playerVictory = false;
    // Sorted upwards, so the best player is last and the second best just before.
    const std::vector<MGPlayer*> sorted = SortedByScore(players, false);
    if (sorted.size() >= 2) {
        const MGPlayer* top = sorted[sorted.size() - 1];
        const MGPlayer* second = sorted[sorted.size() - 2];
        auto human = [](const MGPlayer* p) { return p->GetPlayer()->isHuman(); };
        const bool cpu0 = PlayerManager::player(0).isCPU(), cpu1 = PlayerManager::player(1).isCPU();
        // With a computer in slot 0 or 1, that slot counts as the human's partner. If slot 1 is
        // the computer, player 1 first and a human second is a victory; player 2 first is a
        // defeat. A human in first place wins in any case.
        if (cpu0 || cpu1) {
            const int partner = cpu0 ? 0 : 1;
            // Here slots 0 and 1 are both human, so normally the top two places must both go to
            // humans.
            playerVictory = human(top) || (human(second) && top->id == partner);
        } else if (human(top) && human(second)) {
            playerVictory = true;
        } else if (!IsPartyGame && difficulty == MGDIFFICULTY::EASY) {
            playerVictory = human(top) || human(second);
        }
    } else {
        eng::Log::Warning("Minigame: the victory rule needs two players", this);
    }
    // Kept even after the warning above, so a call with too few players fixes the answer at false.
    _playerVictoryInitialized = true;
    return playerVictory;
}

eng::Routine Minigame::OnMinigameEnd_ZephrunFixEverything_CR() { co_await eng::Seconds(STEP); }

eng::Routine Minigame::OnMinigameEnd_WinLooseAnims_CR() {
    co_await eng::Seconds(STEP);
    // The two ranges do not overlap: winners get a value of at most 0.222, losers at least 0.444.
    // Drawing at random gives the players within a group different values.
    auto win = [](MGPlayer* p) { p->Win(eng::Random::Float(0.111f, 0.222f)); };
    auto lose = [](MGPlayer* p) { p->Lose(eng::Random::Float(0.444f, 0.666f)); };
    if (IsPartyGame) {
        MGPlayer* best = mgPlayersWinnerList.empty() ? nullptr : mgPlayersWinnerList.front().Get();
        for (MGPlayer* p : LivePlayers()) {
            // Compares scores instead of taking the first entry, so all players tied for the best
            // score celebrate.
            if (best && p->score == best->score) win(p);
            else lose(p);
        }
        co_return;
    }
    auto byId = [this](int id) -> MGPlayer* {
        // Gives null for an id that is not in play, so the calls below also work with fewer than
        // four players.
        for (MGPlayer* p : LivePlayers())
            if (p->id == id) return p;
        return nullptr;
    };
    // Outside the party the sides are fixed by id: 0 and 1 against 2 and 3. Individual scores no
    // longer matter here, only playerVictory.
    const int winners[2] = {playerVictory ? 0 : 2, playerVictory ? 1 : 3};
    const int losers[2] = {playerVictory ? 2 : 0, playerVictory ? 3 : 1};
    for (int id : winners)
        if (MGPlayer* p = byId(id)) win(p);
    for (int id : losers)
        if (MGPlayer* p = byId(id)) lose(p);
}

eng::Routine Minigame::OnMinigameEnd_ShowResults() {
    eng::Ref<Minigame> self(this);
    co_await eng::Seconds(STEP);
    if (self == nullptr) co_return;
    // Hands over mgPlayers itself, which the screen sorts by id in place. Positions in the list
    // can therefore change here.
    if (MGResults* results = MGResults::Instance()) results->ShowResults(mgPlayers);
}

void Minigame::Exit() {
    if (IsStoryMode()) {
        // Runs on the Game object because the routine switches this minigame's own object off at
        // its end.
        if (Game* game = Game::instance()) game->StartRoutine(ExitStoryMode_Routine());
    } else {
        StartRoutine(ExitPartyGame_Routine());
    }
    if (eng::GameObject* p = placeholder.Get()) p->SetActive(false);
    if (!musicEvent.empty() && _musicEventInstance.IsValid()) {
        // Stopped first and released second, because the handle is given up with the release. An
        // empty event name or an invalid instance skips both.
        _musicEventInstance.Stop(eng::AudioStopMode::AllowFadeout);
        _musicEventInstance.Release();
    }
}

// Fades to black, resumes the level and reports the result to it, then retires the minigame.
eng::Routine Minigame::ExitStoryMode_Routine() {
    eng::Ref<Minigame> self(this);
    if (eng::Camera* cam = MGCamera.Get()) {
        if (auto* image = cam->gameObject()->GetComponentInChildren<eng::UIImage>(true)) {
            eng::Ref<eng::UIImage> img(image);
            eng::Tweens::To<eng::Color>(
                image, [img] { return img == nullptr ? eng::Color::black() : img->color(); },
                [img](const eng::Color& c) {
                    if (img != nullptr) img->SetColor(c);
                },
                eng::Color(0, 0, 0, 1), fadeDuration);
        }
    }
    CameraManager* cm = CameraManager::existing();
    // The camera fade gets twice fadeDuration, but the routine waits just one, so the fade is at
    // half its time when it goes on.
    if (cm) cm->FadeOut(fadeDuration * 2.0f);
    co_await eng::Seconds(fadeDuration);
    co_await Game::StopOnPause{};
    if (self == nullptr) co_return;
    // The level is resumed before OnExit and the result are delivered, so their handlers act on a
    // running game.
    if (Game* game = Game::instance()) game->Resume();
    if (fadeInOnExit)
        if (CameraManager* c = CameraManager::existing()) c->FadeIn(fadeDuration);
    OnExit.Invoke();
    if (LMinigame* item = LMinigame::current()) {
        if (playerVictory) item->OnSuccess();
        else item->OnFail();
    }
    // Handlers called above may have destroyed the minigame, so this is checked again before its
    // object is touched.
    if (self == nullptr) co_return;
    if (currentMinigame.Get() == this) currentMinigame = nullptr;
    gameObject()->SetActive(false);
}

eng::Routine Minigame::ExitPartyGame_Routine() {
    // Only the registration is cleared and the scene stays open. MGResults is still on screen and
    // loads whatever comes next.
    currentMinigame = nullptr;
    co_await eng::Seconds(0.1f);
}

using MGD = Minigame::MGDIFFICULTY;
using MGM = Minigame::MGMODE;
// Both enums are registered ahead of kReg below, whose difficulty and MGMode fields use them.
static const bool kEnums = (eng::RegisterEnum<MGD>("Minigame.MGDIFFICULTY",
                                                   {{"EASY", MGD::EASY}, {"MEDIUM", MGD::MEDIUM}, {"HARD", MGD::HARD}}),
                            eng::RegisterEnum<MGM>("Minigame.MGMODE", {{"STORY1PL", MGM::STORY1PL},
                                                                       {"STORY2PL", MGM::STORY2PL},
                                                                       {"MG1PL_1CPU", MGM::MG1PL_1CPU},
                                                                       {"MG1PL_2CPU", MGM::MG1PL_2CPU},
                                                                       {"MG1PL_3CPU", MGM::MG1PL_3CPU},
                                                                       {"MG2PL", MGM::MG2PL},
                                                                       {"MG2PL_1CPU", MGM::MG2PL_1CPU},
                                                                       {"MG2PL_2CPU", MGM::MG2PL_2CPU},
                                                                       {"MG3PL", MGM::MG3PL},
                                                                       {"MG3PL_1CPU", MGM::MG3PL_1CPU},
                                                                       {"MG4PL", MGM::MG4PL}}),
                            true);

static const auto kReg = eng::Register<Minigame, eng::Component>("Minigame")
                             .Field("placeholder", &Minigame::placeholder)
                             .Field("IsPartyGame", &Minigame::IsPartyGame)
                             .Field("MGCamera", &Minigame::MGCamera)
                             .Field("MobileMGCamera", &Minigame::MobileMGCamera)
                             .Field("fadeDuration", &Minigame::fadeDuration)
                             .Field("fadeInOnExit", &Minigame::fadeInOnExit)
                             .Field("OnExit", &Minigame::OnExit)
                             .Field("difficulty", &Minigame::difficulty)
                             .Field("MGMode", &Minigame::MGMode)
                             .Field("tutorialGo", &Minigame::tutorialGo)
                             .Field("musicEvent", &Minigame::musicEvent)
                             .Field("gameStart_sfx", &Minigame::gameStart_sfx)
                             .Field("gameEnd_sfx", &Minigame::gameEnd_sfx)
                             .Field("playerColorList", &Minigame::playerColorList)
                             .Field("mgPlayers", &Minigame::mgPlayers)
                             .Field("forcePlayerAlsoInPartyGame", &Minigame::forcePlayerAlsoInPartyGame)
                             .Method("TogglePause", &Minigame::TogglePause)
                             .Method("EndMinigame", &Minigame::EndMinigame)
                             .Method("Exit", &Minigame::Exit);

}  // namespace zot
