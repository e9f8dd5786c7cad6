/*
 * Runs a round of the choir maze on a grid of slots, each with a figure and a busy flag. InitMG
 * builds the grid, seats the players and fills the rest; the first update that finds the game
 * running starts the two audio instances. Their markers then drive play: song markers give beats
 * and move obstacles, choir markers open the mouths. A successful press raises a player's
 * intonation and, once it is full, MovePlayer swaps two figures. The song's end or the arrival of
 * the human players leads to CheckVictory, which scores the round once.
 */
#include "game/minigames/rhythmmaze/MGChorus.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/core/Game.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/base/MGPlayerUI.h"
#include "game/minigames/base/MGResults.h"
#include "game/minigames/rhythmmaze/MGChorister.h"
#include "game/minigames/rhythmmaze/MGChorusAI.h"
#include "game/minigames/rhythmmaze/MGChorusBar.h"
#include "game/minigames/rhythmmaze/MGChorusDynamicObstacle.h"
#include "game/minigames/rhythmmaze/MGChorusPlayer.h"
#include "game/minigames/rhythmmaze/MGChorusUIManager.h"
#include "game/save/Options.h"

namespace zot {

MGChorus* MGChorus::Current() {
    MGChorus* m = instance.Get();
    return m && Minigame::currentMinigame.Get() == m ? m : instance.Get();
}

void MGChorus::MyAwake() {
    Minigame::MyAwake();
    instance = this;
}

eng::Routine MGChorus::IntroCutscene_CR() { co_await eng::Seconds(STEP); }

eng::Routine MGChorus::OnMinigameEnd_ZephrunFixEverything_CR() { co_await eng::Seconds(STEP); }

eng::Routine MGChorus::OnMinigameEnd_ShowResults() {
    // The routines here keep a reference to their own object and test it after a wait, since the
    // game may have been destroyed before they resume.
    eng::Ref<MGChorus> self(this);
    co_await eng::Seconds(STEP);
    if (self == nullptr) co_return;
    if (MGResults* r = MGResults::Instance()) r->ShowResults(mgPlayers);
}

void MGChorus::OnInitializationEnd() {
    Minigame::OnInitializationEnd();
    InitMG();
}

// The index is a position in MGPlayers, which InitMG sorts by id, and not the id itself. Out of
// range gives null.
MGChorusPlayer* MGChorus::PlayerAt(int index) const {
    return index >= 0 && index < static_cast<int>(MGPlayers.size()) ? MGPlayers[static_cast<std::size_t>(index)].Get()
                                                                    : nullptr;
}

// Returns a fresh list without the empty references. It holds raw pointers, so the routines ask
// for it again after each wait.
std::vector<MGChorusPlayer*> MGChorus::LivePlayers() const {
    std::vector<MGChorusPlayer*> out;
    for (const auto& p : MGPlayers)
        if (p.Get()) out.push_back(p.Get());
    return out;
}

Minigame::MGDIFFICULTY MGChorus::GetDifficulty() const {
    const Options* o = Options::instance();
    // Without options, or with an index other than 1 or 2, the game is easy.
    switch (o ? o->difficultyIndex() : 0) {
        case 1: return MGDIFFICULTY::MEDIUM;
        case 2: return MGDIFFICULTY::HARD;
        default: return MGDIFFICULTY::EASY;
    }
}

// Copies the chosen set into the working values and creates the two audio instances without
// starting them. InitMG calls it before the players' Init, which receives the timing and precision
// set here.
void MGChorus::SetDifficultyParams(MGDIFFICULTY d) {
    const MGChorusDifficulty& p = d == MGDIFFICULTY::HARD     ? ParamsHard
                                  : d == MGDIFFICULTY::MEDIUM ? ParamsMedium
                                                              : ParamsEasy;
    intonationOnError = p.intonationOnError;
    intonationOnSuccess = p.intonationOnSuccess;
    timePreBeat = p.timePreBeat;
    timeCanPress = p.timeCanPress;
    AIprecision = p.AIPrecision;
    beatEventInstance = eng::Audio::CreateInstance(p.music);
    singEventInstance = eng::Audio::CreateInstance(SingEvt);
    // The audio layer hands markers over on the main thread, in timeline order.
    eng::Ref<MGChorus> self(this);
    beatEventInstance.SetTimedMarkerCallback([self](const std::string& m, double at) {
        if (self != nullptr) self->OnSongMarker(m, at);
    });
    singEventInstance.SetMarkerCallback([self](const std::string& m) {
        if (self != nullptr) self->OnChoirMarker(m);
    });
}

// Works both ways, so it can be called again when a controller comes or goes.
void MGChorus::ApplyTouchLayout(bool touch) {
    MGChorusUIManager* ui = MGUI.Get();
    if (!ui) return;
    for (auto& b : ui->playersBar)
        if (b.Get()) touch ? b->MobilePos(_mobileOffset) : b->ResetStartPos();
    for (auto& u : ui->playersUI)
        if (u.Get()) touch ? u->MobilePos(eng::Vec3(_mobileOffset, 0, 0)) : u->ResetStartPos();
}

// Builds the round in a fixed order. The grid comes before the players, who are placed on its
// positions; obstacles come before choristers, who fill what is left; the computer players' paths
// come after both, because they are read from the busy flags.
void MGChorus::InitMG() {
    instance = this;
    staticObstacles.clear();
    if (staticObstaclesContainer.Get())
        for (auto* c : staticObstaclesContainer->gameObject()->GetComponentsInChildren<MGChorister>(true))
            staticObstacles.emplace_back(c);
    choristers.clear();
    if (choristerContainer.Get())
        for (auto* c : choristerContainer->gameObject()->GetComponentsInChildren<MGChorister>(true))
            choristers.emplace_back(c);
    difficulty = GetDifficulty();
    SetDifficultyParams(difficulty);
    BuildGrid();
    if (!IsPartyGame) {
        // Going from 3 down to 2 keeps the second index valid after the first erase: four players
        // become three, then two. The positions are those of the list before it is sorted.
        for (int i : {3, 2})
            if (i < static_cast<int>(MGPlayers.size())) {
                MGChorusPlayer* p = MGPlayers[static_cast<std::size_t>(i)].Get();
                if (p) p->gameObject()->SetActive(false);
                MGPlayers.erase(MGPlayers.begin() + i);
                // The base ranks and shows its own list: the two left out leave it too.
                std::erase_if(mgPlayers, [p](const eng::Ref<MGPlayer>& m) { return m.Get() == p; });
            }
    }
    // Start row, start column and winning column for each player id. Player 2 starts at row 1,
    // column 15 and has to reach column 0.
    static constexpr int kStart[4][3] = {{0, 0, 15}, {3, 0, 15}, {1, 15, 0}, {3, 15, 0}};
    for (MGChorusPlayer* p : LivePlayers()) {
        if (p->id < 0 || p->id > 3) continue;
        const auto& s = kStart[p->id];
        p->Init(timePreBeat, timeCanPress, s[0], s[1], AIprecision);
        if (MGChorister* fig = p->playerDrawer.Get())
            fig->transform()->SetPosition(
                grid[static_cast<std::size_t>(s[0])][static_cast<std::size_t>(s[1])].slotPosition);
        p->winColumn = s[2];
        MGSlot& slot = grid[static_cast<std::size_t>(s[0])][static_cast<std::size_t>(s[1])];
        slot.busy = true;
        // This reference is what keeps SetupChoristers from putting another figure here, since
        // SetupObstacles later rewrites the busy flag from the layout. The layout therefore needs
        // code 0 on the start slots; an obstacle code would replace the player's figure.
        slot.chorister = p->playerDrawer;
        const Player* record = p->GetPlayer();
        // A player without a record is run by the computer.
        p->SetIsAI(!record || record->isCPU());
    }
    // Missing players count as 99 and go to the end. The position after this sort is the number
    // that the callbacks below capture and the interface receives, so the list must not be
    // reordered afterwards.
    std::stable_sort(MGPlayers.begin(), MGPlayers.end(),
                     [](const auto& a, const auto& b) { return (a.Get() ? a->id : 99) < (b.Get() ? b->id : 99); });
    for (int n = 0; n < std::min(4, static_cast<int>(MGPlayers.size())); ++n) {
        MGChorusPlayer* p = MGPlayers[static_cast<std::size_t>(n)].Get();
        if (!p) continue;
        eng::Ref<MGChorus> self(this);
        if (MGChorusPlayerControl* c = p->playerController.Get()) {
            // A new event drops earlier listeners, so running InitMG again does not make one
            // missed beat count twice.
            c->OnBeatExpired = MGChorusPlayerControl::BeatEvent();
            c->OnBeatExpired.Add([self, n](MGChorusPlayerControl::MGBeat* beat) {
                if (self != nullptr) self->PlayerFailed(n, beat);
            });
        }
        p->OnIntonationChanged = EventInt();
        p->OnIntonationChanged.Add([self, n](int v) {
            // Intonation runs from 0 to 100 and the interface gets it as a fraction: 45 becomes
            // 0.45.
            if (self != nullptr && self->MGUI.Get()) self->MGUI->ChangeIntonation(n, static_cast<float>(v) * 0.01f);
        });
        p->SetIntonation(0);
    }
    if (!MGUI.Get()) MGUI = gameObject()->GetComponentInChildren<MGChorusUIManager>(true);
    if (MGChorusUIManager* ui = MGUI.Get()) ui->InitUI(LivePlayers(), timePreBeat);
    // A count of at least 1 replaces the set layout number with a random one; otherwise the set
    // number is used.
    if (randomConfigFilesCount >= 1) obstaclesConfigFile = eng::Random::Int(0, randomConfigFilesCount);
    SetupObstacles(obstaclesConfigFile);
    SetupChoristers();
    SetupChorus();
    UpdateAIPaths();
    SetUpDirector();
    if (Game::TouchPlay()) ApplyTouchLayout(true);
}

// ---- states ----

void MGChorus::ChangeState(MGSTATE s) {
    _state = s;
    auto controls = [this](bool pause) {
        for (MGChorusPlayer* p : LivePlayers())
            if (MGChorusPlayerControl* c = p->playerController.Get()) c->_pause = pause;
    };
    switch (s) {
        case MGSTATE::RUNNING:
            // The first entry starts the audio and the moving obstacles. Later entries come from a
            // pause and must only unpause, or the song would begin again.
            if (_firstRun) {
                beatEventInstance.Start();
                singEventInstance.Start();
                _firstRun = false;
                for (auto& row : grid)
                    for (auto& slot : row)
                        if (MGChorister* c = slot.chorister.Get())
                            if (auto* o = c->gameObject()->GetComponent<MGChorusDynamicObstacle>()) o->Begin();
            } else {
                beatEventInstance.SetPaused(false);
                singEventInstance.SetPaused(false);
            }
            controls(false);
            break;
        case MGSTATE::PAUSE:
            beatEventInstance.SetPaused(true);
            singEventInstance.SetPaused(true);
            controls(true);
            break;
        case MGSTATE::SUCCESS:
        case MGSTATE::FAILED:
            // The song may fade out, but the choir's voices are cut at once.
            beatEventInstance.Stop(eng::AudioStopMode::AllowFadeout);
            singEventInstance.Stop(eng::AudioStopMode::Immediate);
            if (MGChorusUIManager* ui = MGUI.Get()) s == MGSTATE::SUCCESS ? ui->Victory() : ui->GameOver();
            break;
        case MGSTATE::INTRO: break;
    }
}

void MGChorus::MyUpdate() {
    // INTRO is left here, on the first update in which the base class reports the game as running.
    if (_state == MGSTATE::INTRO && IsRunning()) ChangeState(MGSTATE::RUNNING);
    // Without a song nothing would ever end the game: it ends as if the song had.
    if (_state == MGSTATE::RUNNING && !gameOver && !beatEventInstance.IsValid()) {
        if (!_noSongWarned) eng::Log::Warning("MINIGAME CHORUS: no song to follow, the game ends");
        _noSongWarned = true;
        DelayedGameOver();
    }
}

// Ignored during the intro and after the end, so that a pause cannot pull the game out of those
// states. The base class changes its paused flag first, and IsPaused then tells which way to go.
void MGChorus::TogglePause() {
    if (_state != MGSTATE::RUNNING && _state != MGSTATE::PAUSE) return;
    Minigame::TogglePause();
    ChangeState(IsPaused() ? MGSTATE::PAUSE : MGSTATE::RUNNING);
}

void MGChorus::OnControllerConnected(const eng::ControllerEventArgs* e) {
    Minigame::OnControllerConnected(e);
    // A controller alone does not decide the layout: the normal one returns only when touch play
    // is no longer in use.
    if (!Game::TouchPlay()) ApplyTouchLayout(false);
}

void MGChorus::OnControllerDisconnected(const eng::ControllerEventArgs* e) {
    Minigame::OnControllerDisconnected(e);
    if (Game::TouchPlay()) ApplyTouchLayout(true);
}

void MGChorus::MyOnDestroy() {
    for (eng::AudioInstance* i : {&beatEventInstance, &singEventInstance})
        if (i->IsValid()) {
            i->Stop(eng::AudioStopMode::AllowFadeout);
            i->Release();
        }
    for (MGChorusPlayer* p : LivePlayers()) {
        if (MGChorusPlayerControl* c = p->playerController.Get()) {
            c->OnNewBeat.RemoveAllListeners();
            c->OnBeatExpired.RemoveAllListeners();
        }
        p->OnIntonationChanged.RemoveAllListeners();
    }
    // Cleared only if it still points here, so that a newer game which has already registered
    // itself is kept.
    if (instance.Get() == this) instance = nullptr;
}

// ---- intonation and moves ----

void MGChorus::OnPlayerInputSuccess(int player, eng::Vec2 dir) {
    MGChorusPlayer* p = PlayerAt(player);
    if (!p) return;
    if (MGUI.Get() && MGUI->NextForceMove()) p->SetIntonation(100);
    if (p->Intonation() < 100) dir = {0, 0};
    p->SetIntonation(std::min(100, p->Intonation() + intonationOnSuccess));
    if (dir.SqrLength() > 0.0f) MovePlayer(p, dir);
}

// A miss lowers the intonation, never below 0, or clears it, depending on the setting. It also
// ends the player's claim to a faultless round, which CheckVictory rewards. Players whose
// controller is inactive lose nothing.
void MGChorus::OnPlayerInputFail(int player) {
    MGChorusPlayer* p = PlayerAt(player);
    if (!p || !p->playerController.Get() || !p->playerController->Active) return;
    p->SetIntonation(ClearIntonationOnError ? 0 : std::max(0, p->Intonation() - intonationOnError));
    p->FeedbackError();
    p->allSuccess = false;
}

void MGChorus::PlayerFailed(int n, MGChorusPlayerControl::MGBeat* beat) {
    OnPlayerInputFail(n);
    if (MGChorusUIManager* ui = MGUI.Get()) ui->PressFail(beat, n);
}

// Null means that the figure is an ordinary chorister or obstacle and not a player's.
MGChorusPlayer* MGChorus::GetPlayerFromDrawer(const MGChorister* figure) const {
    for (MGChorusPlayer* p : LivePlayers())
        if (p->playerDrawer.Get() == figure) return p;
    return nullptr;
}

// Moves a player one slot by swapping figures with whoever stands there. The grid changes at once,
// while the player's own row and column follow when the half-second tween ends. Until then both
// slots are busy and the target fields tell the others where the player is heading.
void MGChorus::MovePlayer(MGChorusPlayer* player, eng::Vec2 direction) {
    MGChorister* fig = player ? player->playerDrawer.Get() : nullptr;
    if (!fig || !fig->CAN_MOVE) return;
    // The intonation is spent before the move is checked, so a refused move costs it too unless
    // DontClearIntonationOnSlotBusy gives it back.
    player->SetIntonation(ClearIntonationOnMove ? 0 : 100);
    // (1, 1) is the stick's "just pushed" mark, never a direction. The choir's graph joins slots along
    // rows and columns only, so a computer player never asks for that diagonal.
    if (direction.SqrLength() < 1e-10f || (direction - eng::Vec2{1, 1}).SqrLength() < 1e-10f) return;
    const float len = direction.Length();
    // After scaling to length 1, a part counts as a step when it is beyond 0.5. The direction
    // (0.9, 0.3) becomes about (0.95, 0.32) and moves one column and no row.
    direction = {direction.x / len, direction.y / len};
    const int fromRow = player->currentRow(), fromColumn = player->currentColumn;
    int row = fromRow, column = fromColumn;
    if (direction.x > 0.5f) ++column;
    if (direction.x < -0.5f) --column;
    if (direction.y > 0.5f) ++row;
    if (direction.y < -0.5f) --row;
    // While set, the target makes IsSlotOccupiedByPlayer report the slot as taken, which keeps
    // obstacles out of it. The exits that do not move set it back to -1.
    player->targetRow = row;
    player->targetColumn = column;
    if (!IsFreeSlot(row, column) || !CanHinder(player, row, column)) {
        // The target must be cleared before the occupancy test below: the player would otherwise
        // be found through its own target, and the chorister in the way would not dodge.
        player->targetRow = player->targetColumn = -1;
        if (DontClearIntonationOnSlotBusy) player->SetIntonation(100);
        fig->SwitchOutro(direction, false, true, 0.0f);
        if (IsValidSlot(row, column) && !IsSlotOccupiedByPlayer(row, column))
            if (MGChorister* c = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].chorister.Get())
                c->Dodge();
        eng::Log::Warning("SLOT BUSY!");
        return;
    }
    MGSlot& from = grid[static_cast<std::size_t>(fromRow)][static_cast<std::size_t>(fromColumn)];
    MGSlot& to = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    MGChorister* dest = to.chorister.Get();
    // The figure there is still in a tween of its own. The move is given up without a failure
    // animation, and the intonation stays spent.
    if (dest && !dest->CAN_MOVE) {
        player->targetRow = player->targetColumn = -1;
        return;
    }
    // Entering the winning column counts at once, before the tween ends. The arrival order is
    // stored for the score bonus, and the check may end the round while the figure is still
    // walking.
    if (column == player->winColumn) {
        player->targetRow = player->targetColumn = -1;
        player->Win();
        playersPositionOrder.emplace_back(player);
        StartRoutine(MoveToVictory(player));
        CheckAllHumanPlayerArrived(false);
    }
    // In the same row the mover is drawn one step lower than before; across rows the two figures
    // exchange their orders. The mover gets its row's regular order back when it arrives.
    if (row == fromRow) {
        fig->SetSortingOrder(fig->sortingOrder() - 1);
    } else if (dest) {
        const int a = fig->sortingOrder();
        fig->SetSortingOrder(dest->sortingOrder());
        dest->SetSortingOrder(a);
    }
    to.chorister = fig;
    from.chorister = dest;
    // Busy on both slots keeps other moves out until the mover's tween clears the flags.
    to.busy = from.busy = true;
    fig->SwitchIntro(direction, true, 0.0f);
    eng::Ref<MGChorus> self(this);
    eng::Ref<MGChorusPlayer> mover(player);
    eng::Ref<MGChorister> figure(fig);
    eng::Tweens::Move(fig->transform(), to.slotPosition, 0.5f)
        .SetOwner(figure)
        .OnComplete([self, mover, figure, row, column, fromRow, fromColumn] {
            if (self == nullptr || mover == nullptr || figure == nullptr) return;
            figure->Idle();
            mover->SetCurrentRow(row);
            mover->currentColumn = column;
            mover->targetRow = mover->targetColumn = -1;
            self->grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].busy = false;
            self->grid[static_cast<std::size_t>(fromRow)][static_cast<std::size_t>(fromColumn)].busy = false;
            // By now the player stands in the new row, so the temporary order from the start of
            // the move is replaced.
            figure->SetSortingOrder(GetSortingOrder(row));
            mover->UpdateAIStartNode();
        });
    if (dest) {
        // The figure pushed aside may belong to another player, whose row and column must then
        // follow it to the slot the mover left.
        eng::Ref<MGChorusPlayer> pushed(GetPlayerFromDrawer(dest));
        eng::Ref<MGChorister> other(dest);
        // Keeps a pushed player from starting its own move before it has landed.
        dest->CAN_MOVE = false;
        const eng::Vec3 d3 = from.slotPosition - dest->transform()->position();
        eng::Vec2 d{d3.x, d3.y};
        const float dl = d.Length();
        dest->Taken(dl > 1e-5f ? eng::Vec2{d.x / dl, d.y / dl} : eng::Vec2{0, 0});
        eng::Tweens::Move(dest->transform(), from.slotPosition, 0.5f)
            .SetOwner(other)
            .OnComplete([other, pushed, fromRow, fromColumn] {
                if (other == nullptr) return;
                other->CAN_MOVE = true;
                if (pushed != nullptr) {
                    pushed->SetCurrentRow(fromRow);
                    pushed->currentColumn = fromColumn;
                    pushed->UpdateAIStartNode();
                }
                other->Idle();
            });
    }
}

eng::Routine MGChorus::MoveToVictory(MGChorusPlayer* player) {
    eng::Ref<MGChorusPlayer> p(player);
    // Longer than the half-second move into the winning column, so the two tweens do not pull at
    // the figure together.
    co_await eng::Seconds(2.0f);
    if (p == nullptr || !p->playerDrawer.Get()) co_return;
    MGChorister* fig = p->playerDrawer.Get();
    const eng::Vec3 at = fig->transform()->position();
    // Winners at column 15 leave to the right and those at column 0 to the left.
    const eng::Vec3 q = at + eng::Vec3(p->winColumn == 15 ? 9.375f : -9.375f, 0, 0);
    const float ql = eng::Vec2{q.x, q.y}.Length();
    fig->SwitchIntro(ql > 1e-5f ? eng::Vec2{q.x / ql, q.y / ql} : eng::Vec2{0, 0}, true, 0.0f);
    eng::Tweens::Move(fig->transform(), q, 1.0f).SetOwner(p).OnComplete([p] {
        if (p == nullptr) return;
        // The player object is switched off but stays in MGPlayers, so the scoring still counts
        // it.
        p->gameObject()->SetActive(false);
        p->SetIntonation(0);
    });
}

// ---- the end ----

void MGChorus::CheckAllHumanPlayerArrived(bool gameover) {
    if (gameover) {
        CheckVictory();
        return;
    }
    for (MGChorusPlayer* p : LivePlayers()) {
        const Player* record = p->GetPlayer();
        if (!record || !record->isHuman()) continue;
        if (std::none_of(playersPositionOrder.begin(), playersPositionOrder.end(),
                         [p](const auto& a) { return a.Get() == p; }))
            return;
    }
    CheckVictory();
}

void MGChorus::CheckVictory() {
    // The last arrival and the end of the song can both lead here; the flag lets only the first
    // one score and close the round.
    if (_endChecked) return;
    _endChecked = true;
    CheckScoreEndMinigame();
    bool all = true;
    for (MGChorusPlayer* p : LivePlayers()) all = all && p->WIN();
    // A party game always ends as a success. Otherwise each live player must have won, computer
    // players included.
    ChangeState(IsPartyGame || all ? MGSTATE::SUCCESS : MGSTATE::FAILED);
    for (MGChorusPlayer* p : LivePlayers()) {
        const Player* record = p->GetPlayer();
        // One human without a miss is enough, and the loop stops there, so the achievement is
        // asked for once.
        if (!record || record->isCPU() || !p->allSuccess) continue;
        eng::Log::Info(" MINIGAME CHORUS " + p->gameObject()->name() + " never missed a beat");
        Achievements::UnlockAchievement("ACHIEVEMENT_31");
        break;
    }
}

// A winner gets 15 and any other player the number of columns covered. At column 6, a player
// heading for 15 has 6 points and one heading for 0 has 15 - 6 = 9. Arrivals then add 4, 3, 2 and
// 1 in order, so the first winner ends with 19.
void MGChorus::CheckScoreEndMinigame() {
    for (MGChorusPlayer* p : LivePlayers())
        p->score = p->WIN() ? 15 : (p->winColumn == 15 ? p->currentColumn : 15 - p->currentColumn);
    int k = 1;
    for (auto& a : playersPositionOrder)
        if (MGChorusPlayer* p = a.Get()) p->score += 5 - k++;
    EndMinigame();
}

bool MGChorus::IsPlayerWinner(const std::vector<MGPlayer*>& players) {
    if (IsPartyGame) return Minigame::IsPlayerWinner(players);
    // The game-over flag is set when the song ends or is absent. Without it the round was closed
    // by arrivals, which counts as a victory.
    if (!gameOver) {
        playerVictory = true;
        return true;
    }
    // After the song's end, one human who has not arrived is enough for a defeat; otherwise
    // playerVictory keeps the value it had.
    for (MGChorusPlayer* p : LivePlayers()) {
        const Player* record = p->GetPlayer();
        if (record && record->isHuman() &&
            std::none_of(playersPositionOrder.begin(), playersPositionOrder.end(),
                         [p](const auto& a) { return a.Get() == p; }))
            playerVictory = false;
    }
    return playerVictory;
}

// The flag is set before the wait, so a second end marker, or the next update without a song, does
// not start another countdown.
void MGChorus::DelayedGameOver() {
    if (gameOver) return;
    gameOver = true;
    StartRoutine(GameOverCR());
}

// Players can still arrive during this delay, and if the last human does, the round closes before
// it is over.
eng::Routine MGChorus::GameOverCR() {
    eng::Ref<MGChorus> self(this);
    co_await eng::Seconds(END_DELAY);
    if (self != nullptr) CheckAllHumanPlayerArrived(true);
}

// ---- the beat clock and the choir's cues ----

std::string MGChorus::MarkerKey(std::string_view name) {
    std::size_t a = 0, b = name.size();
    while (a < b && std::isspace(static_cast<unsigned char>(name[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(name[b - 1]))) --b;
    std::string key(name.substr(a, b - a));
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// A beat marker is a whole number and nothing else: "12" and "-3" pass, while "12b", an empty key
// and a number too big for 32 bits do not.
bool MGChorus::IsBeatKey(std::string_view key) {
    const char* first = key.data();
    const char* last = key.data() + key.size();
    // std::from_chars does not accept a leading plus, so it is skipped here and "+4" counts as 4.
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    return ec == std::errc() && end == last;
}

// Turns the song's markers into play. The name is noted even when another minigame is current, but
// nothing else happens then. Unknown names are ignored.
void MGChorus::OnSongMarker(const std::string& name, double seconds) {
    _marker = name;
    if (Minigame::currentMinigame.Get() != this) return;
    const std::string key = MarkerKey(name);
    // Each controller gets the marker's own time and not the time of this call, so a marker
    // delivered late still describes the right beat.
    auto beat = [this, seconds](bool forced) {
        for (MGChorusPlayer* p : LivePlayers())
            if (MGChorusPlayerControl* c = p->playerController.Get()) c->PreBeat(forced, seconds);
    };
    if (key == "pre move") {
        for (auto& o : MGDynamicObstacles)
            if (o.Get()) o->SwitchOnBeat();
    } else if (key == "quab_hey" || key == "quab_hey b") {
        // This cue is a beat as well: players get it as a forced beat, and the routine started
        // next credits their oldest open beat later on.
        beat(true);
        BhbhbHE();
    } else if (key == "end") {
        DelayedGameOver();
    } else if (IsBeatKey(key)) {
        beat(false);
    }
}

// Maps the choir's cues to a voice, a mouth animation and a part. The drawers decide for
// themselves whether a cue is meant for them.
void MGChorus::OnChoirMarker(const std::string& name) {
    _marker = name;
    if (Minigame::currentMinigame.Get() != this) return;
    const std::string key = MarkerKey(name);
    if (key == "allanim_stop") ChoristersSing(false, "STOP", false);
    else if (key == "female_lav1_start") ChoristersSing(false, "LAV1", false);
    else if (key == "female_lav2_start") ChoristersSing(false, "LAV2", false);
    else if (key == "female_lav3_start") ChoristersSing(false, "LAV3", false);
    else if (key == "male_aaa_start" || key == "male_aaav2_start") ChoristersSing(true, "AAA", true);
    else if (key == "male_bobom_start") ChoristersSing(true, "BOBOM", false);
}

// Goes through the slots rather than the players, so it reaches the players' figures, the
// obstacles and the choristers alike.
void MGChorus::ChoristersSing(bool isMale, const std::string& anim, bool isAAA) {
    for (auto& row : grid)
        for (auto& slot : row)
            if (MGChorister* c = slot.chorister.Get())
                if (MGChoristerDrawer* d = c->drawer.Get()) d->Sing(isMale, anim, isAAA);
}

void MGChorus::BhbhbHE() {
    StartRoutine(BhbhbHE_CR());
    // One call silences men and women, because Sing handles "STOP" before it looks at the voice.
    ChoristersSing(false, "STOP", false);
}

namespace {
void PlayClip(const eng::Ref<eng::SpriteAnimator>& a, const std::string& clip) {
    // A missing animator or clip is passed over, and whatever was playing goes on.
    if (a.Get() && a->GetClipByName(clip)) a->Play(clip);
}
}  // namespace

// Plays the choir's pause in steps measured from its start: "he" at 3.9 seconds, the beat credited
// at 4.18, the director and the piano back at 4.4, and normal conducting at 5.4. The players' "he"
// lasts 0.5 seconds, so they return to idle at 4.4 too.
eng::Routine MGChorus::BhbhbHE_CR() {
    eng::Ref<MGChorus> self(this);
    PlayClip(director, "director_stop");
    PlayPiano(false);
    for (MGChorusPlayer* p : LivePlayers()) {
        if (MGChorister* f = p->playerDrawer.Get()) f->PlayBhbhHe("bhbhbh");
        if (MGChorusPlayerControl* c = p->playerController.Get()) c->isEHqueued = true;
    }
    co_await eng::Seconds(3.9f);
    if (self == nullptr) co_return;
    for (MGChorusPlayer* p : LivePlayers())
        if (MGChorister* f = p->playerDrawer.Get()) f->PlayBhbhHe("he");
    co_await eng::Seconds(0.28f);
    if (self == nullptr) co_return;
    // A controller with no open beat is skipped; for the others the oldest beat is passed on as a
    // success.
    for (MGChorusPlayer* p : LivePlayers())
        if (MGChorusPlayerControl* c = p->playerController.Get(); c && c->Oldest())
            c->QueuedInputSuccess(c->Oldest(), true);
    co_await eng::Seconds(0.22f);
    if (self == nullptr) co_return;
    PlayClip(director, "director_afterHe");
    PlayPiano(true);
    co_await eng::Seconds(1.0f);
    if (self == nullptr) co_return;
    PlayClip(director, "director_direct");
}

void MGChorus::SetUpDirector() { StartRoutine(SetUpDirectorCR()); }

// Shows the director getting ready. One frame passes between the idle clip and the raised stick,
// then 1.75 and 3.25 seconds, so conducting and the piano begin about 5 seconds after setup.
eng::Routine MGChorus::SetUpDirectorCR() {
    eng::Ref<MGChorus> self(this);
    PlayClip(director, "director_idle");
    co_await eng::NextFrame;
    if (self == nullptr) co_return;
    PlayClip(director, "director_startStick");
    co_await eng::Seconds(1.75f);
    if (self == nullptr) co_return;
    PlayClip(director, "director_start");
    co_await eng::Seconds(3.25f);
    if (self == nullptr) co_return;
    PlayClip(director, "director_direct");
    PlayPiano(true);
}

// Stops the pending repeat before starting another, so that two piano loops never run side by
// side.
void MGChorus::PlayPiano(bool toggle) {
    if (eng::Routines::IsRunning(_pianoCR)) StopRoutine(_pianoCR);
    _pianoCR = {};
    if (!toggle) {
        if (pianist.Get()) pianist->Stop();
        if (piano.Get()) piano->Stop();
        return;
    }
    _pianoCR = StartRoutine(PianoCR());
}

eng::Routine MGChorus::PianoCR() {
    eng::Ref<MGChorus> self(this);
    // The number picks matching clips for the pianist and the piano, so it is drawn once and used
    // for both.
    const int n = eng::Random::Int(1, 4);
    const float v = eng::Random::Float(0.0f, 1.0f);
    PlayClip(pianist, std::string("pianist_") + (v > 0.5f ? "head" : "play") + std::to_string(n));
    PlayClip(piano, "piano" + std::to_string(n));
    co_await eng::Seconds(0.41f);
    if (self == nullptr) co_return;
    // Cleared before PlayPiano is called, because this routine is still running: PlayPiano would
    // otherwise find it in _pianoCR and stop it in the middle of its own restart.
    _pianoCR = {};
    PlayPiano(true);
}

// ---- the grid ----

void MGChorus::BuildGrid() {
    const eng::Vec3 c0 = startCorner.Get() ? startCorner->position() : transform()->position();
    for (int column = 0; column < MGChorusLayout::COLUMNS; ++column)
        for (int row = 0; row < MGChorusLayout::ROWS; ++row) {
            MGSlot& s = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            s = MGSlot{};
            const float r = static_cast<float>(row);
            s.slotPosition = {c0.x + gridSize * static_cast<float>(column), c0.y + gridSize * r + 0.4f - 0.1f * r,
                              c0.z - 0.4f + 0.1f * r};
        }
}

// The copy goes under the template's parent and is switched on explicitly, so the template may be
// inactive. Its place is set later by SetupChorus.
MGChorister* MGChorus::Copy(MGChorister* tpl) {
    if (!tpl) return nullptr;
    eng::GameObject* go = eng::Instantiate(tpl->gameObject(), tpl->transform()->parent());
    if (!go) return nullptr;
    go->SetActive(true);
    return go->GetComponent<MGChorister>();
}

MGChorister* MGChorus::InstanceRandomSingleChorister() {
    if (staticObstacles.empty()) return nullptr;
    return Copy(
        staticObstacles[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(staticObstacles.size())))].Get());
}

MGChorister* MGChorus::InstanceRandomSimpleChorister() {
    if (choristers.empty()) return nullptr;
    return Copy(choristers[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(choristers.size())))].Get());
}

MGChorister* MGChorus::InstanceDynamicChorister(int index) {
    if (index < 0 || index >= static_cast<int>(dynamicObstacles.size())) return nullptr;
    MGChorister* c = Copy(dynamicObstacles[static_cast<std::size_t>(index)].Get());
    if (c)
        if (auto* o = c->gameObject()->GetComponent<MGChorusDynamicObstacle>()) MGDynamicObstacles.emplace_back(o);
    return c;
}

// Reads the layout into the grid: 0 is free, 1 a random standing obstacle, and 2 to 5 a moving
// one, so code 4 takes template 2. Another code makes the slot busy without a figure. A busy slot
// blocks players and the computer's paths even when no template was found.
void MGChorus::SetupObstacles(int config) {
    const MGChorusLayout::Codes codes = MGChorusLayout::Load(config);
    for (int row = 0; row < MGChorusLayout::ROWS; ++row)
        for (int column = 0; column < MGChorusLayout::COLUMNS; ++column) {
            const int code = codes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            MGSlot& slot = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            slot.busy = code != 0;
            if (code == 1) {
                slot.chorister = InstanceRandomSingleChorister();
            } else if (code >= 2 && code <= 5) {
                MGChorister* c = InstanceDynamicChorister(code - 2);
                slot.chorister = c;
                if (auto* o = c ? c->gameObject()->GetComponent<MGChorusDynamicObstacle>() : nullptr) {
                    o->mg = this;
                    // The obstacle needs its own place in the grid, because SwitchObstacle works
                    // with rows and columns and not with figures.
                    o->_startLine = o->_currentLine = row;
                    o->_startColumn = o->_currentColumn = column;
                    if (!o->chorister.Get()) o->chorister = c;
                }
            }
        }
}

void MGChorus::SetupChoristers() {
    for (int row = 0; row < MGChorusLayout::ROWS; ++row)
        for (int column = 0; column < MGChorusLayout::COLUMNS; ++column) {
            MGSlot& slot = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // The second test skips the players' start slots, which are not busy but already hold
            // a figure.
            if (slot.busy || slot.chorister.Get()) continue;
            MGChorister* c = InstanceRandomSimpleChorister();
            slot.chorister = c;
            // Men in columns 8 and up sing the "AAA" part and the others "BOBOM". The part belongs
            // to the figure and stays with it when a swap carries it to the other half.
            if (c && c->drawer.Get() && c->drawer->isMale) c->drawer->isAAA = column >= 8;
        }
}

// Puts the figures where the grid says they are. It comes after the other setup steps because the
// copies still stand where their templates do.
void MGChorus::SetupChorus() {
    for (int row = 0; row < MGChorusLayout::ROWS; ++row)
        for (auto& slot : grid[static_cast<std::size_t>(row)])
            if (MGChorister* c = slot.chorister.Get()) {
                c->transform()->SetPosition(slot.slotPosition);
                c->SetSortingOrder(GetSortingOrder(row));
            }
}

bool MGChorus::IsValidSlot(int row, int column) {
    return row >= 0 && row < MGChorusLayout::ROWS && column >= 0 && column < MGChorusLayout::COLUMNS;
}

bool MGChorus::IsFreeSlot(int row, int column) const {
    // A slot outside the grid is not free, so the edges act as walls. The range test must come
    // first, as it guards the array access.
    return IsValidSlot(row, column) && !grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].busy;
}

// Present places are checked before targets. A player in the middle of a move therefore holds two
// slots, the one it leaves and the one it is heading for.
MGChorusPlayer* MGChorus::IsSlotOccupiedByPlayer(int row, int column) const {
    for (MGChorusPlayer* p : LivePlayers())
        if (p->currentRow() == row && p->currentColumn == column) return p;
    for (MGChorusPlayer* p : LivePlayers())
        if (p->targetRow == row && p->targetColumn == column) return p;
    return nullptr;
}

// Outside a party game, a computer player may not push a human who has not won yet. Humans are not
// limited here, and in a party game nobody is.
bool MGChorus::CanHinder(const MGChorusPlayer* player, int row, int column) const {
    if (IsPartyGame || !player || !player->isAI()) return true;
    const MGChorusPlayer* there = IsSlotOccupiedByPlayer(row, column);
    return !(there && !there->isAI() && !there->WIN());
}

// Swaps an obstacle with the figure in a neighbouring slot and returns whether the swap began. A
// player standing on the end slot, or heading for it, stops it. The figures change slots in the
// grid at once and the tweens only catch up.
bool MGChorus::SwitchObstacle(int startRow, int startColumn, int endRow, int endColumn) {
    // An obstacle whose neighbour lies outside the choir has nowhere to go.
    if (!IsValidSlot(startRow, startColumn) || !IsValidSlot(endRow, endColumn)) return false;
    if (IsSlotOccupiedByPlayer(endRow, endColumn)) return false;
    MGSlot& start = grid[static_cast<std::size_t>(startRow)][static_cast<std::size_t>(startColumn)];
    MGSlot& end = grid[static_cast<std::size_t>(endRow)][static_cast<std::size_t>(endColumn)];
    MGChorister* startC = start.chorister.Get();
    MGChorister* destC = end.chorister.Get();
    if (startRow != endRow && startC && destC) {
        const int a = startC->sortingOrder();
        startC->SetSortingOrder(destC->sortingOrder());
        destC->SetSortingOrder(a);
    }
    eng::Ref<MGChorus> self(this);
    // Both tweens call this and the result is the same each time. The start slot becomes free, the
    // end slot stays busy because the obstacle now stands there, and the paths are computed again.
    auto done = [self, startRow, startColumn, endRow, endColumn] {
        if (self == nullptr) return;
        self->grid[static_cast<std::size_t>(startRow)][static_cast<std::size_t>(startColumn)].busy = false;
        self->grid[static_cast<std::size_t>(endRow)][static_cast<std::size_t>(endColumn)].busy = true;
        self->UpdateAIPaths();
    };
    // Both positions are read before either tween starts, as each figure travels to the place
    // where the other one was.
    const eng::Vec3 startPos = startC ? startC->transform()->position() : start.slotPosition;
    const eng::Vec3 endPos = destC ? destC->transform()->position() : end.slotPosition;
    if (destC) {
        eng::Ref<MGChorister> d(destC);
        destC->CAN_MOVE = false;
        const eng::Vec3 v = startPos - destC->transform()->position();
        const float l = eng::Vec2{v.x, v.y}.Length();
        destC->Taken(l > 1e-5f ? eng::Vec2{v.x / l, v.y / l} : eng::Vec2{0, 0});
        eng::Tweens::Move(destC->transform(), startPos, 0.5f).SetOwner(d).OnComplete([d, done] {
            if (d == nullptr) return;
            d->CAN_MOVE = true;
            done();
            d->Idle();
        });
    }
    if (startC) {
        eng::Ref<MGChorister> s(startC);
        startC->CAN_MOVE = false;
        eng::Tweens::Move(startC->transform(), endPos, 0.5f).SetOwner(s).OnComplete([s, done, endRow] {
            if (s == nullptr) return;
            s->CAN_MOVE = true;
            done();
            s->SetSortingOrder(GetSortingOrder(endRow));
        });
    }
    // Both slots are blocked during the swap, and the call below lets the computer players route
    // around them until the tweens finish.
    start.busy = end.busy = true;
    end.chorister = startC;
    start.chorister = destC;
    UpdateAIPaths();
    return true;
}

// Gives the path finder two callbacks: one moves the players' start nodes once the graph exists,
// the other tells which slots are blocked. The second indexes the grid directly, so it must be
// asked only about slots inside it. It has to be called again whenever busy flags change for
// longer than a player's move.
void MGChorus::UpdateAIPaths() {
    MGChorusAI* ai = MGAI.Get();
    if (!ai) return;
    eng::Ref<MGChorus> self(this);
    ai->InitGridAI(
        [self](Graph*) {
            if (self == nullptr) return;
            for (MGChorusPlayer* p : self->LivePlayers()) p->UpdateAIStartNode();
        },
        [self](int row, int column) {
            return self != nullptr && self->grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].busy;
        });
}

namespace {
using ST = MGChorus::MGSTATE;
// The comma expression exists to run the registration while static objects are initialised; the
// constant itself is simply true.
const bool kEnums = (eng::RegisterEnum<ST>("MGChorus.MGSTATE", {{"INTRO", ST::INTRO},
                                                                {"RUNNING", ST::RUNNING},
                                                                {"PAUSE", ST::PAUSE},
                                                                {"SUCCESS", ST::SUCCESS},
                                                                {"FAILED", ST::FAILED}}),
                     true);
const auto kRegDifficulty = eng::RegisterRecord<MGChorusDifficulty>("MGChorusDifficulty")
                                .Field("intonationOnError", &MGChorusDifficulty::intonationOnError)
                                .Field("intonationOnSuccess", &MGChorusDifficulty::intonationOnSuccess)
                                .Field("timePreBeat", &MGChorusDifficulty::timePreBeat)
                                .Field("timeCanPress", &MGChorusDifficulty::timeCanPress)
                                .Field("AIPrecision", &MGChorusDifficulty::AIPrecision)
                                .Field("music", &MGChorusDifficulty::music);
// The two intonation values registered here are overwritten in InitMG by those of the chosen
// difficulty. The grid, the state and the audio instances are left out because they are built anew
// for a round.
const auto kReg = eng::Register<MGChorus, Minigame>("MGChorus")
                      .Field("ParamsEasy", &MGChorus::ParamsEasy)
                      .Field("ParamsMedium", &MGChorus::ParamsMedium)
                      .Field("ParamsHard", &MGChorus::ParamsHard)
                      .Field("intonationOnError", &MGChorus::intonationOnError)
                      .Field("intonationOnSuccess", &MGChorus::intonationOnSuccess)
                      .Field("ClearIntonationOnMove", &MGChorus::ClearIntonationOnMove)
                      .Field("ClearIntonationOnError", &MGChorus::ClearIntonationOnError)
                      .Field("DontClearIntonationOnSlotBusy", &MGChorus::DontClearIntonationOnSlotBusy)
                      .Field("obstaclesConfigFile", &MGChorus::obstaclesConfigFile)
                      .Field("randomConfigFilesCount", &MGChorus::randomConfigFilesCount)
                      .Field("SingEvt", &MGChorus::SingEvt)
                      .Field("MGPlayers", &MGChorus::MGPlayers)
                      .Field("startCorner", &MGChorus::startCorner)
                      .Field("staticObstaclesContainer", &MGChorus::staticObstaclesContainer)
                      .Field("dynamicObstacles", &MGChorus::dynamicObstacles)
                      .Field("choristerContainer", &MGChorus::choristerContainer)
                      .Field("director", &MGChorus::director)
                      .Field("pianist", &MGChorus::pianist)
                      .Field("piano", &MGChorus::piano)
                      .Field("MGUI", &MGChorus::MGUI)
                      .Field("MGAI", &MGChorus::MGAI)
                      .Field("_mobileOffset", &MGChorus::_mobileOffset)
                      .Method("DelayedGameOver", &MGChorus::DelayedGameOver);
}  // namespace

}  // namespace zot
