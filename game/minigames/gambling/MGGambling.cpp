/*
 * Runs the card game as a state machine: intro, shuffle, then turns of choosing, laying, cheating,
 * scoring and refilling until a score or the clock ends it. ChangeState does the work of entering
 * a state, UpdateState polls the states that wait on seats or time, and the routines move on after
 * a fixed delay. A turn hangs on shared fields: CardsOnTable holds the laid cards by table
 * position, playerCheater the seat that cheated, and _t the time spent in the current state. The
 * rules themselves are static functions on plain values, apart from the scene objects.
 */
#include "game/minigames/gambling/MGGambling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/platform/Achievements.h"
#include "game/minigames/base/MG_Multiplayer_Arrow.h"
#include "game/minigames/gambling/MG08Player.h"
#include "game/minigames/gambling/MG08TableInterface.h"
#include "game/pools/ShuffleList.h"
#include "game/save/Options.h"

namespace zot {

namespace {
using S = MGGambling::MGSTATE;
using PS = MG08Player::PLAYERSTATE;

bool NoDevice() { return !ControllerConnected(); }
}  // namespace

// ---- the rules ----

std::vector<MGGambling::CardType> MGGambling::DeckFill(int n, bool easyStory, int seat0Type, int seat1Type) {
    // Integer division shapes the split. With n = 40 each suit gets ten cards; with n = 10 the
    // bounds are 2, 5 and 6, giving 2 rhombus, 3 star, 1 cross and 4 triangle.
    std::vector<CardType> deck;
    // The clamp matters because a negative n cast to size_t would ask for an enormous reservation.
    deck.reserve(static_cast<std::size_t>(std::max(n, 0) + 20));
    for (int i = 0; i < n; ++i) {
        CardType t = CardType::cross;
        if (i < n / 4) t = CardType::rhombus;
        else if (i < n / 2) t = CardType::star;
        else if (i >= (n / 4) * 3) t = CardType::triangle;
        deck.push_back(t);
    }
    // Ten more of each of the two types raise the odds of drawing them: a deck of 40 becomes 60,
    // still in order until it is shuffled.
    if (easyStory)
        for (int k = 0; k < 10; ++k) {
            deck.push_back(static_cast<CardType>(seat0Type));
            deck.push_back(static_cast<CardType>(seat1Type));
        }
    return deck;
}

int MGGambling::Count(const Table& table, int type) {
    return static_cast<int>(std::count(table.begin(), table.end(), type));
}

// Four places can hold at most one type three times, so the search order cannot affect the answer.
// Empty places count as 4 and lie outside the types tested, hence -1 for a bare table.
int MGGambling::TripleOf(const Table& table) {
    for (int k = 0; k < 4; ++k)
        if (Count(table, k) >= 3) return k;
    return -1;
}

// Changes one place of the table to the cheater's type t and returns that place, or -1 if nothing
// was changed. A chosen place from 0 to 3 is taken as it is; any other value lets the function
// pick.
int MGGambling::ApplyCheat(Table& table, int t, int chosen) {
    if (chosen >= 0 && chosen < 4) {
        table[static_cast<std::size_t>(chosen)] = t;
        return chosen;
    }
    // Breaking another type's triple comes first. With {1, 1, 1, 3} and t = 3, place 0 is turned
    // and the table becomes {3, 1, 1, 3}: nobody has three any more.
    for (int k = 0; k < 4; ++k) {
        if (k == t || Count(table, k) < 3) continue;
        for (std::size_t p = 0; p < 4; ++p)
            if (table[p] == k) {
                table[p] = t;
                return static_cast<int>(p);
            }
    }
    // With no rival triple, the first card of another type is turned: {1, 1, 2, 3} with t = 1
    // becomes {1, 1, 1, 3}. Only a table already full of t falls through to -1.
    for (std::size_t p = 0; p < 4; ++p)
        if (table[p] != t) {
            table[p] = t;
            return static_cast<int>(p);
        }
    return -1;
}

// The two results are independent. A cheat that leaves {3, 1, 1, 3} for cheater 3 has no winner
// and earns the penalty, since two of its type are not a triple; {1, 1, 1, 3} for cheater 1 wins
// without one. A negative cheater means nobody cheated and rules the penalty out.
MGGambling::TurnResult MGGambling::ScoreTurn(const Table& table, int cheater) {
    return {TripleOf(table), cheater >= 0 && Count(table, cheater) <= 2};
}

// Entry 0 decides between WIN and GAMEOVER. Scores are checked in order, so if entries 0 and 2
// have both reached the target, the result is WIN.
MGGambling::MGSTATE MGGambling::EndAfterResult(const std::vector<int>& scores, int pointsToWin, bool timerEnded) {
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (scores[i] >= pointsToWin) return i == 0 ? S::WIN : S::GAMEOVER;
    // When time is up a tie for the lead favours entry 0: {2, 2, 1} is a WIN, {1, 2, 0} a
    // GAMEOVER. CHECKRESULT as a return value means that play goes on.
    if (timerEnded && !scores.empty()) {
        const bool firstLeads = std::all_of(scores.begin(), scores.end(), [&](int s) { return s <= scores[0]; });
        return firstLeads ? S::WIN : S::GAMEOVER;
    }
    return S::CHECKRESULT;
}

// The comparison is strict and starts from 0, so the lowest index takes a tie and {0, 3, 3} gives
// 1. If no score is above zero, as penalties can bring about, seat 0 is returned.
int MGGambling::DisplayWinner(const std::vector<int>& scores) {
    int best = 0, seat = 0;
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (scores[i] > best) best = scores[i], seat = static_cast<int>(i);
    return seat;
}

// ---- the life cycle ----

void MGGambling::MyAwake() {
    Minigame::MyAwake();
    instance = this;
}

void MGGambling::MyStart() {
    Minigame::MyStart();
    if (!musicEvent.empty()) _musicEventInstance = AudioManager::PlayEvent(musicEvent, transform()->position(), 1.0f);
}

void MGGambling::Enter() {
    instance = this;
    Minigame::Enter();
    SyncTimerText();
}

void MGGambling::MyOnDestroy() {
    // Stopping comes before releasing, while the handle still controls the sound.
    _musicEventInstance.Stop(eng::AudioStopMode::Immediate);
    _musicEventInstance.Release();
    // Clears the shared pointer only if it still names this object, so a game that has since taken
    // it over keeps it.
    if (instance.Get() == this) instance = nullptr;
}

void MGGambling::InitPlayers() {
    std::vector<MGPlayer*> list;
    for (auto& p : players) list.push_back(p.Get());
    InitPlayersList(list);
}

void MGGambling::OnInitializationEnd() {
    Minigame::OnInitializationEnd();
    InitMG();
}

// The arrows go back to their directions when a controller arrives, and turn to CARD in the
// handler below once no controller is left; losing one of several changes nothing.
void MGGambling::OnControllerConnected(const eng::ControllerEventArgs* e) {
    Minigame::OnControllerConnected(e);
    if (Game::existing() && ControllerConnected() && tableInterface.Get())
        for (auto& a : tableInterface->selectionArrows)
            if (a.Get()) a->RevertDirection();
}

void MGGambling::OnControllerDisconnected(const eng::ControllerEventArgs* e) {
    Minigame::OnControllerDisconnected(e);
    if (NoDevice() && tableInterface.Get())
        for (auto& a : tableInterface->selectionArrows)
            if (a.Get()) a->SetArrowDirection(MG_Multiplayer_Arrow::ArrowDirection::CARD);
}

eng::Routine MGGambling::OnMinigameEnd_ZephrunFixEverything_CR() { co_await eng::Seconds(STEP); }

eng::Routine MGGambling::OnMinigameEnd_ShowResults() { return Minigame::OnMinigameEnd_ShowResults(); }

// The deck has to be ready and each seat initialised with its hand before INTRO is entered,
// because the states that follow deal and play from both.
void MGGambling::InitMG() {
    CardsDeck.clear();
    FillDeck();
    ShuffleDeck();
    MG08TableInterface* table = tableInterface.Get();
    for (std::size_t i = 0; i < players.size(); ++i) {
        MG08Player* seat = players[i].Get();
        if (!seat) continue;
        const Player* slot = seat->GetPlayer();
        // A seat without a player slot counts as AI, so an empty chair still plays its turns.
        const bool ai = !slot || slot->controller != Player::CONTROLLER::HUMAN;
        seat->Initialize(seat->id, ai,
                         table ? table->GetPlayerCardsById(static_cast<int>(i)) : std::vector<MG08Card*>{}, seat->id);
    }
    PreInitMG();
    ChangeState(S::INTRO);
}

// Paints each score panel in its seat's colour. Sprite names count from 1 while ids count from 0:
// id 0 shows "symbol_1_new".
void MGGambling::PreInitMG() {
    MG08TableInterface* table = tableInterface.Get();
    if (!table) return;
    for (int i = 0; i < 4; ++i) {
        const MG08Player* seat = GetPlayerByIndex(i);
        if (!seat) continue;
        const eng::Color c = MG08Card::TypeColor(seat->id);
        if (eng::ToolkitSprite* s = RefAt(table->pointPanels, i)) s->SetColor(c);
        if (eng::ToolkitSprite* s = RefAt(table->panelCardSuit, i)) {
            s->SetColor(c);
            s->SetSprite("symbol_" + std::to_string(seat->id + 1) + "_new");
        }
    }
}

void MGGambling::FillDeck() {
    const Options* options = Options::instance();
    // The extra cards belong to the story game at difficulty index 0; the party, or a game without
    // options, gets the plain deck.
    const bool easyStory = !IsPartyGame && options && options->difficultyIndex() == 0;
    const MG08Player* s0 = GetPlayerByIndex(0);
    const MG08Player* s1 = GetPlayerByIndex(1);
    // Every fill of an easy story game holds the same twenty extra cards: the deck does not grow with
    // each refill.
    CardsDeck = DeckFill(_cardDeckCount, easyStory, s0 ? s0->PlayerCardType() : 0, s1 ? s1->PlayerCardType() : 1);
}

void MGGambling::ShuffleDeck() { ShuffleList::Shuffle(CardsDeck); }

// Draws from the front and refills on demand, so dealing can go on for any number of turns. If
// even a fresh fill is empty, as with a deck count of zero, a rhombus is returned instead of
// reading an empty vector.
MGGambling::CardType MGGambling::TakeCardFromDeck() {
    if (CardsDeck.empty()) {
        FillDeck();
        ShuffleDeck();
    }
    if (CardsDeck.empty()) return CardType::rhombus;
    const CardType c = CardsDeck.front();
    CardsDeck.erase(CardsDeck.begin());
    return c;
}

MG08Player* MGGambling::GetPlayerByIndex(int i) const { return RefAt(players, i); }

// Searches the base class's list, which holds general players, so the match has to be cast and can
// come back null.
MG08Player* MGGambling::GetPlayerByID(int pid) const {
    for (auto& p : mgPlayers)
        if (p.Get() && p->id == pid) return dynamic_cast<MG08Player*>(p.Get());
    return nullptr;
}

// Links the winning type of a turn back to a seat; the first seat in order wins if two share a
// type.
MG08Player* MGGambling::GetPlayerByCardType(int type) const {
    for (auto& p : players)
        if (p.Get() && p->PlayerCardType() == type) return p.Get();
    return nullptr;
}

// Reads the types anew at each call, so a table read after a cheat shows the turned card. An empty
// place keeps 4, which no triple search looks for.
MGGambling::Table MGGambling::TableTypes() const {
    Table t{4, 4, 4, 4};
    for (std::size_t p = 0; p < 4; ++p)
        if (CardsOnTable[p].Get()) t[p] = static_cast<int>(CardsOnTable[p]->cardType);
    return t;
}

// A missing team adds 0 rather than being skipped, so the indexes keep their meaning:
// EndAfterResult treats entry 0 as the side that can win.
std::vector<int> MGGambling::TeamScores() const {
    std::vector<int> out;
    for (auto& t : teamList) out.push_back(t.Get() ? t->score : 0);
    return out;
}

// ---- the turn ----

void MGGambling::ChangeState(MGSTATE s) {
    // The state is stored before its entry work because that work may change state again.
    // OnTableState ends by entering CHEAT; storing ONTABLE afterwards would overwrite it.
    _state = s;
    switch (s) {
        case S::INTRO: StartRoutine(Intro_CR()); break;
        case S::SHUFFLE: StartRoutine(Shuffle_CR()); break;
        case S::FILLCARDS: StartRoutine(FillCards_CR()); break;
        case S::CANPLAY: CanPlayState(); break;
        case S::ONTABLE: OnTableState(); break;
        case S::CHEAT: CheatState(); break;
        case S::APPLYCHEAT: ApplyCheatState(); break;
        case S::CHECKRESULT: CheckResultState(); break;
        case S::WIN:
        case S::GAMEOVER: ShowVictoryScreen(); break;
        default: break;
    }
}

void MGGambling::MyUpdate() {
    if (!IsRunning()) return;
    if (isTimerStarted) {
        // The last subtraction can pass zero, for example 0.010 - 0.016 = -0.006. The next update
        // sets exactly 0, redraws and raises isTimerEnded once. The turn in progress is not cut
        // short: the flag is read only after its result has been shown.
        if (gameTimer > 0) {
            gameTimer -= eng::Time::Delta();
            SyncTimerText();
        } else if (!isTimerEnded) {
            gameTimer = 0;
            SyncTimerText();
            isTimerEnded = true;
        }
    }
    UpdateState();
}

void MGGambling::UpdateState() {
    switch (_state) {
        case S::INTRO:
            // The intro routine raises this panel flag after its delay, and that is the signal to
            // start shuffling.
            if (tableInterface.Get() && tableInterface->PanelTutorialVisible()) ChangeState(S::SHUFFLE);
            break;
        case S::CANPLAY: UpdateCanPlay(); break;
        case S::CHEAT: UpdateCheat(); break;
        case S::CHECKRESULT: UpdateCheckResult(); break;
        default: break;
    }
}

eng::Routine MGGambling::Intro_CR() {
    // Held across the wait and tested before any member is used, as the game may be destroyed in
    // the meantime. The other routines do the same.
    eng::Ref<MGGambling> self(this);
    co_await eng::Seconds(0.25f);
    if (self != nullptr && tableInterface.Get()) tableInterface->SetPanelTutorialVisible(true);
}

eng::Routine MGGambling::Shuffle_CR() {
    eng::Ref<MGGambling> self(this);
    if (MG08TableInterface* t = tableInterface.Get()) {
        t->SetPanelPointsVisible(true);
        t->SetPanelTutorialVisible(false);
        t->StartRoutine(t->ShuffleRoutine());
    }
    // The five seconds run alongside the table's shuffle routine and do not wait for it to finish,
    // so a longer deal needs a longer delay here.
    co_await eng::Seconds(5.0f);
    if (self == nullptr) co_return;
    ChangeState(S::CANPLAY);
    // The game clock starts with the first playable turn, leaving the intro and the opening deal
    // out of the playing time.
    isTimerStarted = true;
}

void MGGambling::CanPlayState() {
    _t = 0;
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        MG08Player* seat = players[static_cast<std::size_t>(i)].Get();
        if (!seat) continue;
        seat->CanPlayCard();
        if (!seat->IsAI && tableInterface.Get()) tableInterface->ShowCardInput(i);
    }
}

// Ends the choice as soon as every present seat has played, or forces the rest once PlayCardTime
// has passed. A seat's prompt goes away as soon as it has played, while the others still choose.
void MGGambling::UpdateCanPlay() {
    _t += eng::Time::Delta();
    MG08TableInterface* table = tableInterface.Get();
    bool all = true;
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        MG08Player* seat = players[static_cast<std::size_t>(i)].Get();
        if (!seat) continue;
        if (seat->CardPlayed()) {
            if (table) table->HidePlayerInput(i);
        } else {
            all = false;
        }
    }
    if (!all) {
        // The countdown covers the last three seconds and rounds up. With PlayCardTime at 10, _t =
        // 7.2 shows 3 and _t = 9.5 shows 1.
        if (_t > PlayCardTime - 3 && table) table->ShowTimeout(static_cast<int>(PlayCardTime - _t) + 1);
        if (_t <= PlayCardTime) return;
        for (auto& p : players)
            if (p.Get() && !p->CardPlayed()) p->ForcePlay();
    }
    ChangeState(S::ONTABLE);
}

void MGGambling::OnTableState() {
    MG08TableInterface* table = tableInterface.Get();
    if (table) {
        table->HideTimeout();
        for (int i = 0; i < 4; ++i) table->HidePlayerInput(i);
        // Shuffled before the loop below reads it, so that a card's place does not give away its
        // seat. With {2, 0, 3, 1}, seat 0's card goes to position 2 and seat 1's to position 0.
        ShuffleList::Shuffle(table->shuffledIndexTablePos);
    }
    for (int seat = 0; seat < 4; ++seat) {
        const MG08Player* p = GetPlayerByIndex(seat);
        if (!p || !table) continue;
        const auto& order = table->shuffledIndexTablePos;
        const int pos = seat < static_cast<int>(order.size()) ? order[static_cast<std::size_t>(seat)] : seat;
        table->PlayCard(seat, p->IdCardPlayed());
        // Indexed by table position, not by seat: the cheat choice and the arrows use the same
        // positions.
        if (pos >= 0 && pos < 4) CardsOnTable[static_cast<std::size_t>(pos)] = p->PlayedCard();
    }
    StartRoutine(SetCardsArrows_CR());
    AudioManager::PlayOneShot("event:/Minigames/Gambling/SelectCard");
    // Has to come before CHEAT is entered, because it records the triple as laid, before any card
    // can be turned.
    SetupAchievementUnlock();
    ChangeState(S::CHEAT);
}

eng::Routine MGGambling::SetCardsArrows_CR() {
    eng::Ref<MGGambling> self(this);
    // The arrows copy each card's position and rotation once, after this delay, and do not follow
    // it later; changing the delay changes where they may land.
    co_await eng::Seconds(0.666f);
    if (self != nullptr) SetCardsArrows();
}

void MGGambling::SetCardsArrows() {
    MG08TableInterface* table = tableInterface.Get();
    // Only play without a controller places arrows on the cards.
    if (!NoDevice() || !table) return;
    using D = MG_Multiplayer_Arrow::ArrowDirection;
    for (auto& ref : table->selectionArrows) {
        MG_Multiplayer_Arrow* a = ref.Get();
        if (!a) continue;
        const D d = a->GetPrevDirection();
        // Each direction stands for a fixed table position: down 0, left 1, up 2, right 3. Any
        // other direction gives -1 and leaves the arrow where it is.
        const int k = d == D::UP ? 2 : d == D::DOWN ? 0 : d == D::LEFT ? 1 : d == D::RIGHT ? 3 : -1;
        if (const MG08Card* c = k >= 0 ? CardsOnTable[static_cast<std::size_t>(k)].Get() : nullptr) {
            a->transform()->SetPosition(c->transform()->position());
            a->transform()->SetRotation(c->transform()->rotation());
        }
    }
}

void MGGambling::CheatState() {
    _t = 0;
    // Reset on every turn. If the window closes with no cheat it is still -1, which
    // ApplyCheatState reads as an honest turn.
    playerCheater = -1;
    MG08TableInterface* table = tableInterface.Get();
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        MG08Player* seat = players[static_cast<std::size_t>(i)].Get();
        if (!seat) continue;
        seat->CanCheat(true, CardsOnTable);
        // The single cheat prompt is for human seats only; the multiple system uses its shared
        // input root instead.
        if (!useMultipleCheatSystem && !seat->IsAI && table) table->ShowCardCheatInput(i);
    }
    if (table) {
        table->StartCheating();
        if (NoDevice() && useMultipleCheatSystem)
            for (auto& a : table->selectionArrows)
                if (a.Get()) a->SetScale(eng::Vec3(4.5f, 5, 1));
    }
    if (useMultipleCheatSystem) SetActive(cheatInputRoot, true);
}

void MGGambling::UpdateCheat() {
    _t += eng::Time::Delta();
    // Time is checked before the seats, so a cheat first seen in the update that passes the limit
    // does not count.
    if (_t > CheatTime) {
        if (tableInterface.Get()) tableInterface->StopCheating();
        ChangeState(S::APPLYCHEAT);
        return;
    }
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        const MG08Player* seat = players[static_cast<std::size_t>(i)].Get();
        if (!seat || !seat->HasCheated) continue;
        // One cheat per turn: the lowest seat index wins if two act in the same update, and
        // cheating is then closed for all seats before the state changes.
        playerCheater = i;
        for (auto& p : players)
            if (p.Get()) p->CanCheat(false, CardsOnTable);
        ChangeState(S::APPLYCHEAT);
        return;
    }
}

// ApplyCheat works on a copy of the types, and only the place it reports is written back to a real
// card. That write is what later scoring sees.
void MGGambling::CheatCardsOnTable(int idCheater, int) {
    const MG08Player* cheater = GetPlayerByIndex(idCheater);
    if (!cheater) return;
    Table t = TableTypes();
    // Only the multiple system lets the cheater pick a card; -1 hands the choice to ApplyCheat.
    const int chosen = useMultipleCheatSystem ? cheater->IdCheatedCard() : -1;
    const int changed = ApplyCheat(t, cheater->PlayerCardType(), chosen);
    if (changed >= 0)
        if (MG08Card* c = CardsOnTable[static_cast<std::size_t>(changed)].Get())
            c->cardType = static_cast<CardType>(cheater->PlayerCardType());
}

void MGGambling::ApplyCheatState() {
    MG08TableInterface* table = tableInterface.Get();
    if (table)
        for (int i = 0; i < 4; ++i) table->HidePlayerInput(i);
    float wait = 0;
    if (playerCheater >= 0) {
        // The type is changed before the table animates the cheat, so the routine receives cards
        // that already hold their final types.
        CheatCardsOnTable(playerCheater, 0);
        if (table) table->StartRoutine(table->CheatRoutine(playerCheater, CardsOnTable));
        wait = 1.666f;
    } else if (useBlindCheatSystem) {
        for (auto& c : CardsOnTable)
            if (c.Get()) c->RevealCard();
        wait = 0.9666f;
    }
    if (useMultipleCheatSystem) SetActive(cheatInputRoot, false);
    StartRoutine(ApplyCheat_CR(wait));
}

eng::Routine MGGambling::ApplyCheat_CR(float wait) {
    eng::Ref<MGGambling> self(this);
    if (wait > 0) co_await eng::Seconds(wait);
    if (self != nullptr) ChangeState(S::CHECKRESULT);
}

// Scores the table as the cheat left it. The cheater's penalty and the winner's point are applied
// separately, so one turn can take a point from the cheater and give one to another seat.
void MGGambling::CheckResultState() {
    _t = 0;
    MG08TableInterface* table = tableInterface.Get();
    if (useMultipleCheatSystem) SetActive(cheatInputRoot, false);
    if (table)
        for (int i = 0; i < 4; ++i) table->HidePlayerInput(i);
    MG08Player* cheater = GetPlayerByIndex(playerCheater);
    const TurnResult r = ScoreTurn(TableTypes(), cheater ? cheater->id : -1);
    if (cheater && r.cheaterPenalty) {
        cheater->score -= 1;
        if (table) table->SetPLayerPoints(cheater->gelatoIndex, cheater->score);
    }
    MG08Player* winner = nullptr;
    if (r.winnerType >= 0)
        if ((winner = GetPlayerByCardType(r.winnerType))) {
            winner->score += 1;
            if (table) table->SetPLayerPoints(winner->gelatoIndex, winner->score);
        }
    // Runs while the table still holds this turn's cards, which it compares with the triple noted
    // before the cheat.
    CheckAchievementUnlock();
    if (table) table->StartRoutine(table->Win_CR(winner));
}

void MGGambling::UpdateCheckResult() {
    _t += eng::Time::Delta();
    // The result stays up for two seconds before the end is judged or the next deal begins.
    if (_t <= 2) return;
    const S end = EndAfterResult(TeamScores(), PointsToWin, isTimerEnded);
    if (end != S::CHECKRESULT) {
        ChangeState(end);
        return;
    }
    ChangeState(S::FILLCARDS);
}

eng::Routine MGGambling::FillCards_CR() {
    eng::Ref<MGGambling> self(this);
    if (MG08TableInterface* t = tableInterface.Get()) t->DrawAndFillCards();
    co_await eng::Seconds(2.0f);
    if (self != nullptr) ChangeState(S::CANPLAY);
}

// Notes whether the cards formed a triple before anyone cheated, and of which type.
void MGGambling::SetupAchievementUnlock() {
    const int k = TripleOf(TableTypes());
    pointAlreadyOnTable = k >= 0;
    achievementWinnerCardType = k >= 0 ? static_cast<CardType>(k) : CardType::white;
}

// Unlocks when a triple that lay on the table has been broken. {1, 1, 1, 3} turned into {3, 1, 1,
// 3} leaves two of type 1 and qualifies; four of a kind reduced to three does not.
void MGGambling::CheckAchievementUnlock() {
    if (pointAlreadyOnTable && Count(TableTypes(), static_cast<int>(achievementWinnerCardType)) <= 2)
        Achievements::UnlockAchievement(ACHIEVEMENT);
}

void MGGambling::ShowVictoryScreen() {
    std::vector<int> scores;
    for (auto& p : players) {
        if (!p.Get()) continue;
        // The team's total replaces the seat's own score, so the final display ranks seats by
        // their teams' results.
        if (p->myTeam.Get()) p->score = p->myTeam->score;
        scores.push_back(p->score);
    }
    if (MG08TableInterface* t = tableInterface.Get()) t->FinalScorePlayers(DisplayWinner(scores));
    EndMinigame();
}

void MGGambling::SyncTimerText() {
    int minutes = 0, seconds = 0;
    // Nothing is redrawn when ClockTick returns false, so this can be called on every update.
    if (!ClockTick(gameTimer, timerMinutes, timerSeconds, minutes, seconds)) return;
    SetClockDigits(timerSprite_minutes_tens.Get(), timerSprite_minutes_units.Get(), timerSprite_seconds_tens.Get(),
                   timerSprite_seconds_units.Get(), timerSprites, minutes, seconds);
    eng::TextMesh* text = timer_text.Get();
    if (!text) return;
    const int whole = static_cast<int>(std::floor(gameTimer));
    // The colour changes on one whole second and then stays: 10.9 floors to 10 and switches it,
    // and no later value sets it back. A clock that starts below 59 keeps its earlier colour until
    // 10.
    if (whole == 10) text->SetColor({1, 0.25882354f, 0, 1});
    else if (whole == 59) text->SetColor({1, 0.6509804f, 0, 1});
    text->SetText(Utils::ClockText(gameTimer));
}

// The comma expression yields true whatever the registration returns, which lets a static constant
// run it during program start-up. IDLE, PAIR, WINHAND and PAUSE are registered too, though
// ChangeState has no entry work for them.
static const bool kEnums = (eng::RegisterEnum<S>("MGGambling.MGSTATE", {{"IDLE", S::IDLE},
                                                                        {"INTRO", S::INTRO},
                                                                        {"SHUFFLE", S::SHUFFLE},
                                                                        {"FILLCARDS", S::FILLCARDS},
                                                                        {"CANPLAY", S::CANPLAY},
                                                                        {"ONTABLE", S::ONTABLE},
                                                                        {"CHEAT", S::CHEAT},
                                                                        {"APPLYCHEAT", S::APPLYCHEAT},
                                                                        {"PAIR", S::PAIR},
                                                                        {"WINHAND", S::WINHAND},
                                                                        {"CHECKRESULT", S::CHECKRESULT},
                                                                        {"WIN", S::WIN},
                                                                        {"GAMEOVER", S::GAMEOVER},
                                                                        {"PAUSE", S::PAUSE}}),
                            true);

// Timings, the target score and the two cheat switches are registered fields, while per-turn
// values such as _t and playerCheater are left out because the states reset them.
static const auto kReg = eng::Register<MGGambling, Minigame>("MGGambling")
                             .Field("teamList", &MGGambling::teamList)
                             .Field("PlayCardTime", &MGGambling::PlayCardTime)
                             .Field("CheatTime", &MGGambling::CheatTime)
                             .Field("PointsToWin", &MGGambling::PointsToWin)
                             .Field("tableInterface", &MGGambling::tableInterface)
                             .Field("players", &MGGambling::players)
                             .Field("useMultipleCheatSystem", &MGGambling::useMultipleCheatSystem)
                             .Field("cheatInputRoot", &MGGambling::cheatInputRoot)
                             .Field("useBlindCheatSystem", &MGGambling::useBlindCheatSystem)
                             .Field("gameTimer", &MGGambling::gameTimer)
                             .Field("timerSprites", &MGGambling::timerSprites)
                             .Field("timerSprite_minutes_tens", &MGGambling::timerSprite_minutes_tens)
                             .Field("timerSprite_minutes_units", &MGGambling::timerSprite_minutes_units)
                             .Field("timerSprite_seconds_tens", &MGGambling::timerSprite_seconds_tens)
                             .Field("timerSprite_seconds_units", &MGGambling::timerSprite_seconds_units)
                             .Field("timer_text", &MGGambling::timer_text);

}  // namespace zot
