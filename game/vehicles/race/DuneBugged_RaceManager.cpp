/*
 * Drives one race through the shared phase. Awake resets the state and starts the countdown
 * routine, which calls StartRace at its "GO!!!"; Update then counts lap time while the phase is
 * neither START nor FINISH. Timed messages and delayed steps run as coroutines that hold a Ref to
 * the manager and test it again after their waits, since it may be gone by then. SetupPlayers
 * binds the human drivers to their buggies, while CarList is only emptied, pruned and sorted here.
 * EndLevel and EndLevelGameOver shut each other out through isEnded.
 */
#include "game/vehicles/race/DuneBugged_RaceManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/StoryBoard.h"
#include "game/core/Utils.h"
#include "game/core/platform/Leaderboards.h"
#include "game/core/states/GameState_PAUSE.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDHpBar.h"
#include "game/vehicles/race/AutoCam.h"
#include "game/vehicles/race/CarUserControl.h"
#include "game/vehicles/race/DuneBugged_Car.h"
#include "game/vehicles/race/WaypointProgressTracker.h"

namespace zot {
namespace {

using Phase = DuneBugged_RaceState::RacePhase;
const eng::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const eng::Color kGreen{0, 1, 0, 1};
constexpr float kHudHidden = 800.0f;  // above the screen until the start

// Statics outlive a scene, so their first values are registered as a reset. The comma expression
// makes the call part of a constant's initialiser, which runs it at program start. TotalLaps is
// put back here and not in Awake.
const bool kReset = (eng::Statics::Register([] {
                         DuneBugged_RaceState::RaceStatus = Phase::START;
                         DuneBugged_RaceState::lastPlayerTime = 0.0f;
                         DuneBugged_RaceState::playerCount = 1;
                         DuneBugged_RaceState::IsStarted = false;
                         DuneBugged_RaceState::TotalLaps = 2;
                     }),
                     true);

// Null is allowed, so a caller can pass the result of Ref::Get() straight in.
void Show(eng::TextMesh* t, const std::string& text, const eng::Color& c) {
    if (!t) return;
    t->gameObject()->SetActive(true);
    t->SetText(text);
    t->SetColor(c);
}

// Any value but QUAB, NONE included, gives "Orvanel". The result also serves as the sprite name
// for the standings photo, so its spelling has to match the sprites.
const char* HeroName(Player::CHARACTER c) { return c == Player::CHARACTER::QUAB ? "Quab" : "Orvanel"; }

eng::Routine StartRaceRoutine(eng::Ref<DuneBugged_RaceManager> self) {
    const float s = eng::Time::Scale();
    co_await eng::Seconds(8.5f * s);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    eng::GameObject* instructions = eng::World::FindByName("RaceInstructions");
    if (eng::TextMesh* t = self->StartText.Get()) {
        Show(t, "Ready?!", kYellow);
        t->transform()->SetLocalScale({25, 25, 25});
    }
    co_await eng::Seconds(1.0f * s);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (instructions) {
        eng::Ref<eng::GameObject> ins(instructions);
        eng::Tweens::Scale(instructions->transform(), eng::Vec3{}, 0.5f).OnComplete([ins] {
            if (eng::GameObject* o = ins.Get()) o->SetActive(false);
        });
    }
    co_await eng::Seconds(3.0f * s);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (eng::Camera* cam = eng::Camera::main())
        AudioManager::PlayOneShot("event:/LEVELS/BUGGYRACE/CountDown", cam->gameObject());
    const char* counts[] = {"3", "2", "1"};
    const eng::Color colours[] = {{1, 0.30718955f, 0.0052287583f, 1}, {1, 0.46078432f, 0.007843138f, 1}, kYellow};
    // Each count jumps to size 50 and shrinks to 25. The text is looked up anew on every pass
    // because it may have been destroyed during the wait.
    for (int i = 0; i < 3; ++i) {
        if (eng::TextMesh* t = self->StartText.Get()) {
            Show(t, counts[i], colours[i]);
            t->transform()->SetLocalScale({50, 50, 50});
            eng::Tweens::Scale(t->transform(), 25.0f, 1.0f);
        }
        co_await eng::Seconds(1.0f * s);
        co_await Game::StopOnPause{};
        if (!self) co_return;
    }
    if (eng::TextMesh* t = self->StartText.Get()) {
        Show(t, "GO!!!", kGreen);
        t->transform()->SetLocalScale({50, 50, 50});
        eng::Tweens::Scale(t->transform(), 25.0f, 1.0f);
        eng::Tweens::PunchScale(t->transform(), {5, 5, 5}, 1.0f, 10, 1.0f);
    }
    // The phase turns to RACE as "GO!!!" appears; hiding the word and starting the music come
    // after the next wait.
    self->StartRace();
    co_await eng::Seconds(1.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (eng::TextMesh* t = self->StartText.Get()) t->gameObject()->SetActive(false);
    if (self->music.IsValid()) self->music.Start();
}

// The laps left are TotalLaps minus n: with 2 laps in all, n = 1 leaves 1 and shows "FINAL LAP!";
// with 3 it shows "2 LAPS LEFT!".
eng::Routine LapMessage(eng::Ref<DuneBugged_RaceManager> self, int n) {
    eng::TextMesh* t = self ? self->StartText.Get() : nullptr;
    if (!t) co_return;
    t->gameObject()->SetActive(true);
    t->transform()->SetLocalScale({50, 50, 50});
    eng::Tweens::Scale(t->transform(), 15.0f, 1.0f);
    co_await Game::StopOnPause{};
    // For n = 0 the routine ends before it writes any words, so the text keeps what it last held.
    if (n == 0 || !self) co_return;
    const int left = DuneBugged_RaceState::TotalLaps - n;
    Show(self->StartText.Get(), left == 1 ? "FINAL LAP!" : std::to_string(left) + " LAPS LEFT!", kYellow);
    co_await eng::Seconds(2.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (eng::TextMesh* s = self->StartText.Get()) s->gameObject()->SetActive(false);
}

// WaitForRespawn has already set WAIT_FOR_RESPAWN. After 5 seconds the phase becomes
// WAIT_FOR_SPEED_UP, after 3 more RACE, and 2 later the text is hidden. The lap clock goes on
// through both waiting phases, as Update does not stop it for them.
eng::Routine RespawnPause(eng::Ref<DuneBugged_RaceManager> self) {
    if (!self) co_return;
    if (eng::TextMesh* t = self->WaitForQuabdyText.Get()) {
        Show(t, "Wait for your QUABdy!!!", eng::Color{1, 0, 0, 1});
        t->transform()->SetLocalScale({25, 25, 25});
        eng::Tweens::Scale(t->transform(), 10.0f, 1.0f);
    }
    co_await eng::Seconds(5.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (eng::TextMesh* t = self->WaitForQuabdyText.Get()) {
        Show(t, "Ready?!", kYellow);
        eng::Tweens::PunchScale(t->transform(), {2, 2, 2}, 1.0f, 10, 1.0f);
    }
    // The teleport is called before the phase changes; a buggy destroyed during the wait is
    // skipped and the race still resumes.
    if (CarUserControl* c = self->carToRespawn.Get()) c->TeleportToFriend();
    DuneBugged_RaceState::RaceStatus = Phase::WAIT_FOR_SPEED_UP;
    co_await eng::Seconds(3.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    DuneBugged_RaceState::RaceStatus = Phase::RACE;
    if (eng::TextMesh* t = self->WaitForQuabdyText.Get()) {
        Show(t, "!!!GO!!!", kGreen);
        eng::Tweens::PunchScale(t->transform(), {10, 10, 10}, 1.0f, 10, 1.0f);
    }
    co_await eng::Seconds(2.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (eng::TextMesh* t = self->WaitForQuabdyText.Get()) t->gameObject()->SetActive(false);
}

// Calls a member function after a delay. If the manager is destroyed in the meantime the call is
// dropped, so a scene already left cannot trigger a level change or game over.
eng::Routine After(eng::Ref<DuneBugged_RaceManager> self, float seconds, void (DuneBugged_RaceManager::*then)()) {
    co_await eng::Seconds(seconds);
    co_await Game::StopOnPause{};
    if (DuneBugged_RaceManager* me = self.Get()) (me->*then)();
}

// The text is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
eng::Routine TextFor(eng::Ref<DuneBugged_RaceManager> self, std::string text) {
    eng::TextMesh* t = self ? self->StartText.Get() : nullptr;
    if (!t) co_return;
    Show(t, text, eng::Color{0, 1, 1, 1});
    t->transform()->SetLocalScale({50, 50, 50});
    eng::Tweens::Scale(t->transform(), 15.0f, 1.0f);
    co_await Game::StopOnPause{};
    co_await eng::Seconds(4.0f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (eng::TextMesh* s = self->StartText.Get()) s->gameObject()->SetActive(false);
}

}  // namespace

// Each manager starts with its own pool of 17 different names. TakeBackerName removes what it
// hands out, so no name from the pool is drawn twice in a race.
DuneBugged_RaceManager::DuneBugged_RaceManager()
    : backerNames{"Dusty_Rhodes",   "Sandy_Crank", "Big_Tumbleweed", "Mister_Gravel",  "Rusty_Axle",   "Lou_Dunefoot",
                  "Captain_Grit",   "Mad_Cactus",  "Nina_Sprocket",  "Old_Man_Piston", "Tiny_Mudflap", "Sal_Throttle",
                  "Baron_Von_Dust", "Kit_Spark",   "Doc_Camber",     "Granny_Turbo",   "Ziggy_Burnout"} {}

// Empty until Awake has run and again after OnDestroy, so callers have to test for null.
DuneBugged_RaceManager* DuneBugged_RaceManager::Instance() { return instance_.Get(); }

void DuneBugged_RaceManager::Awake() {
    instance_ = eng::Ref<DuneBugged_RaceManager>(this);
    IsStarted = false;
    RaceStatus = Phase::START;
    lastPlayerTime = 0.0f;
    WaypointProgressTracker::CircuitLenght = 0.0f;
    // Only y changes, which parks the HUD out of sight; StartRace slides it back to 0.
    if (eng::GameObject* hud = HUD.Get()) {
        const eng::Vec3 p = hud->transform()->localPosition();
        hud->transform()->SetLocalPosition({p.x, kHudHidden, p.z});
    }
    if (AutoCam* cam = AutoCam::Instance()) cam->FadeIn(4.0f);
    // This has to come before the countdown routine starts, since that routine multiplies its
    // waits by the scale it finds.
    eng::Time::SetScale(1.4f);
    SetupPlayers();
    timer = 0.0f;
    eng::Physics::SetGravity({0, -9.81f, 0});
    // Tags added before this point are lost, so buggies must enter the list after this Awake.
    CarList.clear();
    // 0.66 counts as a full bar: damage and repair clamp to the same ceiling.
    if (HUDHpBar* bar = HUD_HP_BAR.Get()) bar->Reset(0.66f);
    music = eng::Audio::GetEvent("event:/MUSIC/DuneBuggy_LOOP").CreateInstance();
    // The game is remembered together with the tokens because they belong to its events, and
    // OnDestroy must remove them from that same object. Without a game the race runs with no pause
    // handlers.
    if (Game* game = Game::existing()) {
        game_ = eng::Ref<Game>(game);
        pauseToken_ = game->OnPause.Add(this, &DuneBugged_RaceManager::hPause);
        resumeToken_ = game->OnResume.Add(this, &DuneBugged_RaceManager::hResume);
    }
    Game::RoutineHost(this)->StartRoutine(StartRaceRoutine(eng::Ref<DuneBugged_RaceManager>(this)));
}

// OnPause has to fire before the pause changes the time scale; otherwise the paused scale would be
// stored here and hResume would bring it back.
void DuneBugged_RaceManager::hPause() { scaleBeforePause_ = eng::Time::Scale(); }
void DuneBugged_RaceManager::hResume() { eng::Time::SetScale(scaleBeforePause_); }

// The race does not silence the engine's log: an error in the race must reach the console like any other.
void DuneBugged_RaceManager::OnEnable() {}
void DuneBugged_RaceManager::OnDisable() {}

// The handlers are removed so that the game does not call into a destroyed manager. The Ref covers
// the case where the game went first.
void DuneBugged_RaceManager::OnDestroy() {
    if (Game* game = game_.Get()) {
        game->OnPause.Remove(pauseToken_);
        game->OnResume.Remove(resumeToken_);
    }
    if (music.IsValid()) {
        music.Stop(eng::AudioStopMode::AllowFadeout);
        music.Release();
    }
    // Cleared only while it still points here, because a newer manager may have put itself there
    // in its Awake.
    if (instance_.Get() == this) instance_ = {};
}

void DuneBugged_RaceManager::ShowIn(PlayerView& view) {
    for (const eng::Ref<CarUserControl>& ref : playersCarsUserControls)
        if (CarUserControl* car = ref.Get(); car && car->gameObject()->activeInHierarchy()) car->ShowTheBuggy(view);
}

// Hands out cars to humans in order, not by slot number: with a CPU in slot 0 and a human in slot
// 1, the human gets player1Car, playerIndex 1 and a label starting with "P2". A missing car still
// takes its place in the list as an empty Ref, so the second car keeps index 1.
void DuneBugged_RaceManager::SetupPlayers() {
    playersCarsUserControls.clear();
    for (const auto& car : {player1Car, player2Car})
        playersCarsUserControls.push_back(
            eng::Ref<CarUserControl>(car.Get() ? car->GetComponent<CarUserControl>() : nullptr));
    Player& slot0 = PlayerManager::player(0);
    Player& slot1 = PlayerManager::player(1);
    // If either slot has a character, playerCount is worked out from the slots. If neither has, it
    // is read instead: 2 makes slot 1 a human, any other value a CPU.
    if (slot0.character != Player::CHARACTER::NONE || slot1.character != Player::CHARACTER::NONE) {
        playerCount = PlayerManager::AreBothPlayers() ? 2 : 1;
    } else {
        PlayerManager::Join(0, Player::CONTROLLER::HUMAN, Player::CHARACTER::QUAB);
        PlayerManager::Join(1, playerCount == 2 ? Player::CONTROLLER::HUMAN : Player::CONTROLLER::CPU,
                            Player::CHARACTER::ORVANEL);
    }
    std::size_t k = 0;
    for (int i = 0; i < 2; ++i) {
        Player& p = PlayerManager::player(i);
        if (p.isCPU()) continue;
        if (k >= playersCarsUserControls.size()) break;
        CarUserControl* control = playersCarsUserControls[k++].Get();
        if (!control) continue;
        control->playerIndex = i;
        control->gameObject()->SetActive(true);
        if (DuneBugged_Car* tag = control->gameObject()->GetComponentInChildren<DuneBugged_Car>(true)) {
            tag->btName = HeroName(p.character);
            // Slot 0 with QUAB reads "P1 Quab" until StartRace cuts it to "P1".
            tag->btShortName = "P" + std::to_string(i + 1) + " " + tag->btName;
            if (eng::TextMesh* t = tag->GetComponent<eng::TextMesh>()) t->SetText(tag->btShortName);
        }
    }
}

std::string DuneBugged_RaceManager::TakeBackerName() {
    // More opponents than names: the scene is wrong, but the race still runs with a plain name.
    if (backerNames.empty()) {
        eng::Log::Error("The race has more opponents than names", this);
        return "Racer";
    }
    // The index must stay below the size, so this relies on Int leaving out its upper bound. The
    // name is copied before erase moves the later ones down.
    const int i = eng::Random::Int(0, static_cast<int>(backerNames.size()));
    std::string name = backerNames[static_cast<std::size_t>(i)];
    backerNames.erase(backerNames.begin() + i);
    return name;
}

void DuneBugged_RaceManager::StartRace() {
    IsStarted = true;
    RaceStatus = Phase::RACE;
    controllerConnected = Game::AnyGamepadConnected();
    // This walk mirrors SetupPlayers: k has to advance for the same slots in both, or a tag would
    // get the other driver's number.
    std::size_t k = 0;
    for (int i = 0; i < 2; ++i) {
        Player& p = PlayerManager::player(i);
        if (p.isCPU() || k >= playersCarsUserControls.size()) continue;
        CarUserControl* control = playersCarsUserControls[k++].Get();
        DuneBugged_Car* tag = control ? control->gameObject()->GetComponentInChildren<DuneBugged_Car>(true) : nullptr;
        if (!tag) continue;
        tag->btShortName = "P" + std::to_string(i + 1);
        if (eng::TextMesh* t = tag->GetComponent<eng::TextMesh>()) t->SetText(tag->btShortName);
        tag->btName = HeroName(p.character);
    }
    if (eng::GameObject* hud = HUD.Get()) eng::Tweens::LocalMoveY(hud->transform(), 0.0f, 0.5f);
}

// Holds for places 1 to 20, where 11, 12 and 13 take "th" like the rest.
const char* DuneBugged_RaceManager::PositionSuffix(int position) {
    switch (position) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

void DuneBugged_RaceManager::UpdateStandings() {
    // Dead entries go first because the progress lambda dereferences its argument without a test.
    CarList.erase(std::remove_if(CarList.begin(), CarList.end(), [](const auto& c) { return !c.Get(); }),
                  CarList.end());
    auto progress = [](const eng::Ref<DuneBugged_Car>& c) {
        WaypointProgressTracker* t = c->btProgressionTraker.Get();
        return t ? t->progressDistance : 0.0f;
    };
    // A stable sort keeps equal distances in their earlier order, so tied buggies do not swap rows
    // at each refresh. A tag without a tracker counts as 0.
    std::stable_sort(CarList.begin(), CarList.end(),
                     [&](const auto& a, const auto& b) { return progress(a) > progress(b); });
    const eng::Ref<DuneBugged_GUI_Racer>* rows[] = {&gui_racer_1, &gui_racer_2, &gui_racer_3};
    for (std::size_t i = 0; i < 3 && i < CarList.size(); ++i) {
        DuneBugged_GUI_Racer* row = rows[i]->Get();
        DuneBugged_Car* tag = CarList[i].Get();
        // The shown name tells whether the row is out of date. The photo is renewed only together
        // with it, so short names have to tell the drivers apart.
        if (!row || !tag || !row->rName.Get() || row->rName->text() == tag->btShortName) continue;
        row->rName->SetText(tag->btShortName);
        if (eng::ToolkitSprite* photo = row->racerPhoto.Get()) photo->SetSprite(tag->btName);
    }
}

void DuneBugged_RaceManager::Update() {
    timer += eng::Time::Delta();
    // The timer goes back to 0 and not down by 0.1: with frames of 0.03 the sort comes on the
    // fourth, at 0.12, and the extra 0.02 is dropped. It stands before the return below, so
    // standings are refreshed in START and FINISH too.
    if (timer >= 0.1f) {
        UpdateStandings();
        timer = 0.0f;
    }
    if (RaceStatus == Phase::START || RaceStatus == Phase::FINISH || GameState_PAUSE::IsUp()) return;
    lapTimer += eng::Time::Delta();
    if (eng::TextMesh* t = LapTimer.Get()) t->SetText(Utils::FloatToTimerString(lapTimer));
}

void DuneBugged_RaceManager::Laps(int iLaps) {
    laps = iLaps;
    Game::RoutineHost(this)->StartRoutine(LapMessage(eng::Ref<DuneBugged_RaceManager>(this), iLaps));
}

// The finished lap's text stays as a record and a copy 30 lower becomes the running clock: from y
// = 100 the next ones go to 70, then 40. Without a text only the time is reset.
void DuneBugged_RaceManager::NewLap() {
    lapTimer = 0.0f;
    eng::TextMesh* old = LapTimer.Get();
    if (!old) return;
    eng::TextMesh* copy = eng::Instantiate(old, old->transform()->parent());
    if (!copy) return;
    LapTimer = eng::Ref<eng::TextMesh>(copy);
    eng::Tweens::ShakeScale(copy->transform(), 0.5f, 1.0f, 10, 90.0f);
    eng::Tweens::LocalMoveY(copy->transform(), old->transform()->localPosition().y - 30.0f, 0.25f);
    // Greyed only after the copy is made, or the new clock would start out grey as well.
    old->SetColor(eng::Color{0.5f, 0.5f, 0.5f, 1});
}

// An object in both lists ends up switched off, as the second loop runs last. FINISH freezes the
// lap clock.
void DuneBugged_RaceManager::EndRace() {
    for (const auto& o : ActivateOnEnd)
        if (eng::GameObject* g = o.Get()) g->SetActive(true);
    for (const auto& o : DeactivateOnEnd)
        if (eng::GameObject* g = o.Get()) g->SetActive(false);
    RaceStatus = Phase::FINISH;
}

// iWinnerIndex is the number of cars already home. The first three get a line and a punch of 5, 4
// and 3 seconds; a missing text loses its line but the car is still counted. The bound of 2 also
// keeps the index inside winnerPrefix.
void DuneBugged_RaceManager::ShowWinnerText(const std::string& winnerName, float winTime, eng::GameObject* carGO) {
    // Stored before the place is looked at, so the time is kept even for a car outside the first
    // three.
    if (carGO && carGO->name() == "DuneBuggy_PLAYER") lastPlayerTime = winTime;
    const std::size_t at = static_cast<std::size_t>(iWinnerIndex);
    if (iWinnerIndex <= 2) {
        if (at < winnersTexts.size())
            if (eng::TextMesh* t = winnersTexts[at].Get()) {
                t->SetText(winnerPrefix[at] + winnerName + " - " + Utils::FloatToTimerString(winTime));
                t->gameObject()->SetActive(true);
                eng::Tweens::PunchScale(t->transform(), {1, 1, 1}, 5.0f - float(iWinnerIndex), 1, 1.0f);
            }
    } else if (iWinnerIndex == 3 && !playerWin) {
        // Reached only by the fourth car home, and only while playerWin is false; later finishers
        // just raise the count.
        EndLevelGameOver();
    }
    ++iWinnerIndex;
}

void DuneBugged_RaceManager::EndLevel() {
    if (isEnded) return;
    isEnded = true;
    if (AutoCam* cam = AutoCam::Instance()) cam->FadeOut(5.0f);
    // The time is sent before the delayed jump, because AddTimeToLeaderboard compares the current
    // level's ID with the board. The jump waits 5.5 seconds against a fade of 5.
    AddTimeToLeaderboard();
    Game::RoutineHost(this)->StartRoutine(
        After(eng::Ref<DuneBugged_RaceManager>(this), 5.5f, &DuneBugged_RaceManager::LoadNextLevel));
}

void DuneBugged_RaceManager::LoadNextLevel() { StoryBoard::JumpToNextLevel(true); }

// Does nothing if EndLevel came first, and blocks it if it comes later. No time goes to the board
// on this path.
void DuneBugged_RaceManager::EndLevelGameOver() {
    if (isEnded) return;
    isEnded = true;
    if (AutoCam* cam = AutoCam::Instance()) cam->FadeOut(5.0f);
    Game::RoutineHost(this)->StartRoutine(
        After(eng::Ref<DuneBugged_RaceManager>(this), 5.5f, &DuneBugged_RaceManager::GameOver));
}

void DuneBugged_RaceManager::GameOver() {
    if (Game* game = Game::instance()) game->GameOverState();
}

void DuneBugged_RaceManager::AddTimeToLeaderboard() {
    // A time of 0 means no finish was recorded. The score is in whole hundredths, cut and not
    // rounded: 83.456 seconds becomes 8345.
    if (StoryBoard::GetCurrentLevelID() != kBoard || !(lastPlayerTime > 0.0f)) return;
    Leaderboards::AddScore(kBoard, static_cast<std::int64_t>(lastPlayerTime * 100.0f));
}

// The phase changes at once, ahead of the routine's own waits. The cars are kept as Refs because
// either may be destroyed before the routine gets to it.
void DuneBugged_RaceManager::WaitForRespawn(CarUserControl* respawn, CarUserControl* slowDown) {
    RaceStatus = Phase::WAIT_FOR_RESPAWN;
    carToRespawn = eng::Ref<CarUserControl>(respawn);
    carToSlowDown = eng::Ref<CarUserControl>(slowDown);
    Game::RoutineHost(this)->StartRoutine(RespawnPause(eng::Ref<DuneBugged_RaceManager>(this)));
}

// The bar never drops below 0.01, so damage alone does not empty it: 0.30 minus 0.50 gives 0.01.
// The smoke is updated afterwards because it reads the new value.
void DuneBugged_RaceManager::DamagePlayerCar(float damage) {
    if (HUDHpBar* bar = HUD_HP_BAR.Get()) bar->SetValue(std::clamp(bar->value() - damage, 0.01f, 0.66f));
    UpdateDamageParticles();
}

void DuneBugged_RaceManager::RepairPlayerCar(float repair) {
    if (HUDHpBar* bar = HUD_HP_BAR.Get()) bar->SetValue(std::clamp(bar->value() + repair, 0.01f, 0.66f));
    UpdateDamageParticles();
}

void DuneBugged_RaceManager::UpdateDamageParticles() {
    HUDHpBar* bar = HUD_HP_BAR.Get();
    eng::ParticleSystem* smoke = damageParticle.Get();
    if (!bar || !smoke) return;
    const float v = bar->value();
    if (v <= 0.5f) {
        smoke->emission.rateOverTime = (0.5f - v) * 110.0f + 11.0f;
        smoke->emission.rateOverDistance = (0.5f - v) * 55.0f + 5.5f;
        smoke->Play();
    } else {
        smoke->Stop();
    }
}

// The routine gets its own copy of the text, so a later call that overwrites textToShow does not
// change a message already running.
void DuneBugged_RaceManager::ShowText(const std::string& text) {
    textToShow = text;
    Game::RoutineHost(this)->StartRoutine(TextFor(eng::Ref<DuneBugged_RaceManager>(this), text));
}

static const auto kRegRow = eng::Register<DuneBugged_GUI_Racer, eng::Component>("DuneBugged_GUI_Racer")
                                .Field("rPosition", &DuneBugged_GUI_Racer::rPosition)
                                .Field("rName", &DuneBugged_GUI_Racer::rName)
                                .Field("racerPhoto", &DuneBugged_GUI_Racer::racerPhoto);
// Only the listed members are registered under these strings. CarList, playersCarsUserControls and
// the counters are run-time state and are left out.
static const auto kReg = eng::Register<DuneBugged_RaceManager, eng::Component>("DuneBugged_RaceManager")
                             .Order(-10)
                             .Field("player1Car", &DuneBugged_RaceManager::player1Car)
                             .Field("player2Car", &DuneBugged_RaceManager::player2Car)
                             .Field("player3Car", &DuneBugged_RaceManager::player3Car)
                             .Field("gui_racer_1", &DuneBugged_RaceManager::gui_racer_1)
                             .Field("gui_racer_2", &DuneBugged_RaceManager::gui_racer_2)
                             .Field("gui_racer_3", &DuneBugged_RaceManager::gui_racer_3)
                             .Field("HUD", &DuneBugged_RaceManager::HUD)
                             .Field("HUD_HP_BAR", &DuneBugged_RaceManager::HUD_HP_BAR)
                             .Field("damageParticle", &DuneBugged_RaceManager::damageParticle)
                             .Field("StartText", &DuneBugged_RaceManager::StartText)
                             .Field("WaitForQuabdyText", &DuneBugged_RaceManager::WaitForQuabdyText)
                             .Field("winnersTexts", &DuneBugged_RaceManager::winnersTexts)
                             .Field("LapTimer", &DuneBugged_RaceManager::LapTimer)
                             .Field("ActivateOnEnd", &DuneBugged_RaceManager::ActivateOnEnd)
                             .Field("DeactivateOnEnd", &DuneBugged_RaceManager::DeactivateOnEnd);

}  // namespace zot
