/*
 * Runs a seat through one round as a small state machine: CanPlayCard opens the laying phase,
 * PlayCard ends it, and CanCheat opens or closes the cheat window. Update polls whoever drives the
 * seat, a person or the computer, while the game is running. Nothing is pushed to the table from
 * here; the outcome is left in _idCardPlayed, HasCheated and _idCheatedCard. The computer's
 * choices are static functions on plain type numbers, with 4 standing for a blank or absent card.
 */
#include "game/minigames/gambling/MG08Player.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/InputPlayer.h"
#include "engine/text/TextMesh.h"
#include "game/core/Utils.h"
#include "game/minigames/gambling/MG08TableInterface.h"
#include "game/minigames/gambling/MG08_Character.h"
#include "game/minigames/gambling/MGGambling.h"
#include "game/save/Options.h"
#include "game/ui/touch/MobileMGInput.h"

namespace zot {

namespace {
using PS = MG08Player::PLAYERSTATE;

// An empty slot reads as 4, the value of CardType::white, so it matches none of the four coloured
// types.
std::array<int, 3> TypesOf(const MG08Player::Hand& hand) {
    std::array<int, 3> out{4, 4, 4};
    for (std::size_t i = 0; i < 3; ++i)
        if (hand[i].Get()) out[i] = static_cast<int>(hand[i]->cardType);
    return out;
}
}  // namespace

// ---- teams ----

void MG08Team::UpdatePoints() {
    // Summed afresh on each call, so repeated calls do not count a player's score twice.
    score = 0;
    for (auto& p : playerList)
        if (p.Get()) score += p->score;
    SetText(scoreText.Get(), std::to_string(score));
}

// Compares by identity. Pass a real player: a null would match an empty entry of the list.
bool MG08Team::Has(const MG08Player* p) const {
    for (auto& q : playerList)
        if (q.Get() == p) return true;
    return false;
}

// ---- the decisions ----

int MG08Player::OwnTypeCard(const std::array<int, 3>& hand, int ownType) {
    // The loop runs on after a hit, so a later card wins: hand {1, 2, 1} with own type 1 gives 2,
    // where FirstCardOf gives 0.
    int found = -1;
    for (int i = 0; i < 3; ++i)
        if (hand[static_cast<std::size_t>(i)] == ownType) found = i;
    return found;
}

int MG08Player::FirstCardOf(const std::array<int, 3>& hand, int type) {
    for (int i = 0; i < 3; ++i)
        if (hand[static_cast<std::size_t>(i)] == type) return i;
    return -1;
}

// With hand {0, 2, 2}, own type 0 and partner's type 2, a played 2 is answered by index 1 and a
// played 0 by index 0. A played 1 gives -1, as does a wanted type that the hand lacks.
int MG08Player::CompanionAnswer(const std::array<int, 3>& hand, int ownType, int companionType, int played) {
    if (played == companionType) return FirstCardOf(hand, companionType);
    if (played == ownType) return FirstCardOf(hand, ownType);
    return -1;
}

float MG08Player::CheatDelay(int ownOnTable, float draw, bool humanCompanion, bool party, int difficulty) {
    if (ownOnTable != 2) return std::numeric_limits<float>::infinity();
    float t = draw;
    if (humanCompanion) t -= 0.1666f;
    if (!party && difficulty == 0) t += 0.3666f;
    if (!party && difficulty == 2) t -= 0.3f;
    return t;
}

// The axis with the larger deflection decides, and it must pass 0.5: (0.8, 0.3) gives 3 and (0.1,
// -0.9) gives 0. An exact diagonal such as (0.7, 0.7) gives -1.
int MG08Player::PointedPosition(float x, float y) {
    if (std::fabs(x) > std::fabs(y)) {
        if (x > 0.5f) return 3;
        if (x < -0.5f) return 1;
    } else if (std::fabs(x) < std::fabs(y)) {
        if (y > 0.5f) return 2;
        if (y < -0.5f) return 0;
    }
    return -1;
}

// ---- the seat ----

MG08Card* MG08Player::PlayedCard() const {
    // The range check covers -1, the value while no card is chosen. The result can still be null
    // when the chosen slot is empty.
    return _idCardPlayed >= 0 && _idCardPlayed < 3 ? _myCards[static_cast<std::size_t>(_idCardPlayed)].Get() : nullptr;
}

void MG08Player::Initialize(int IDPlayer, bool isAI, const std::vector<MG08Card*>& playerCards, int playerCardTypeID) {
    id = IDPlayer;
    IsAI = isAI;
    for (std::size_t i = 0; i < 3; ++i) _myCards[i] = i < playerCards.size() ? playerCards[i] : nullptr;
    _playerCheatCardID = playerCardTypeID;
    // Blank cards are what FillCards replaces, so this reset has to come before that call.
    for (auto& c : _myCards)
        if (c.Get()) c->cardType = MG08Card::CardType::white;
    _playerState = PS::IDLE;
    FillCards();
    // In an all-computer pair this cuts the partner's link back, so the partner lays as a lone
    // seat and this one answers it. With both links kept, each would wait for the other's first
    // card.
    if (IsAI && myCompanion.Get() && myCompanion->IsAI) myCompanion->myCompanion = nullptr;
}

void MG08Player::FillCards() {
    MGGambling* game = MGGambling::instance.Get();
    if (!game) return;
    // The card just laid is replaced whatever its type; the loop below draws only for blanks.
    if (MG08Card* played = PlayedCard()) played->cardType = game->TakeCardFromDeck();
    for (auto& c : _myCards)
        if (c.Get() && c->cardType == MG08Card::CardType::white) c->cardType = game->TakeCardFromDeck();
}

void MG08Player::CanPlayCard() {
    if (Human()) {
        // -1 tells a computer partner that this seat has not chosen yet.
        _idCardPlayed = -1;
        _playerState = PS::CANPLAY;
    } else if (myCompanion.Get()) {
        _playerState = PS::CANPLAY;
    } else {
        // A lone computer waits for nobody: the card is chosen here and CardPlayed() is true as
        // soon as this returns.
        const int own = OwnTypeCard(TypesOf(_myCards), _playerCheatCardID);
        _idCardPlayed = own >= 0 ? own : eng::Random::Int(0, 3);
        _playerState = PS::CARDPLAYED;
    }
}

void MG08Player::PlayCard(int idCard) {
    _idCardPlayed = idCard;
    _playerState = PS::CARDPLAYED;
}

void MG08Player::ForcePlay() { PlayCard(eng::Random::Int(0, 3)); }

void MG08Player::CanCheat(bool canCheat, const std::array<eng::Ref<MG08Card>, 4>& CardsOnTable) {
    HasCheated = false;
    _playerState = canCheat ? PS::CANCHEAT : PS::IDLE;
    if (Human()) return;
    int own = 0;
    for (auto& c : CardsOnTable)
        if (c.Get() && static_cast<int>(c->cardType) == id) ++own;
    const MGGambling* game = MGGambling::instance.Get();
    const Options* options = Options::instance();
    const bool humanCompanion = myCompanion.Get() && !myCompanion->IsAI;
    // Without options the difficulty counts as 1, which changes nothing. Any count other than two
    // gives an infinite delay, so the clock below needs a restart only for two.
    _AItimeToCheat = CheatDelay(own, eng::Random::Float(1.0666f, 1.2666f), humanCompanion, game && game->IsPartyGame,
                                options ? options->difficultyIndex() : 1);
    if (own == 2) _t = 0;
}

void MG08Player::Update() {
    const MGGambling* game = MGGambling::instance.Get();
    // The computer's cheat clock also stands still while the game is not running.
    if (!game || !game->IsRunning()) return;
    if (Human()) UpdateHumanPlayer();
    else if (myCompanion.Get()) UpdateCompanionAI();
    else UpdateGenericAI();
}

void MG08Player::UpdateHumanPlayer() {
    using BS = InputState::ButtonState;
    const eng::InputPlayer* input = GetInputPlayer();
    MobileMGInput* touch = Minigame::TouchInput();
    const MGGambling* game = MGGambling::instance.Get();
    if (_playerState == PS::CANPLAY && (input || touch)) {
        // The touch buttons are read first; a pad press of the same frame counts last.
        const char* cards[3] = {"Attack1", "Grab", "Block"};
        // The loop does not stop at a press, so of two buttons pressed in one frame the higher
        // index stands: Attack1 with Block lays card 2.
        for (int card = 0; card < 3 && touch; ++card)
            if (touch->ActionState(cards[card]) == BS::DOWN) PlayCard(card);
        for (int card = 0; card < 3 && input; ++card)
            if (input->GetButtonDown(cards[card])) PlayCard(card);
        // Lets a waiting partner answer in the same frame. Its own Update later finds CARDPLAYED
        // and lays nothing more.
        if (MG08Player* partner = myCompanion.Get(); partner && partner->IsAI) partner->UpdateCompanionAI();
    } else if (_playerState == PS::CANCHEAT && (input || touch) && game) {
        if (game->useMultipleCheatSystem) {
            // With touch input the pad is not read here, unlike in the laying phase. Without it,
            // the test above guarantees that input is not null.
            const eng::Vec2 stick = touch ? touch->Stick() : eng::Vec2{input->GetAxis("AxisX"), GetAxisY("AxisY")};
            const int pos = PointedPosition(stick.x, stick.y);
            // A centred stick leaves an earlier aim and HasCheated as they are.
            if (pos >= 0) {
                _idCheatedCard = pos;
                HasCheated = true;
            }
        } else if (touch ? touch->state().attack0 == BS::DOWN : input->GetButtonDown("Attack0")) {
            HasCheated = true;
        }
    }
}

void MG08Player::UpdateCompanionAI() {
    if (_playerState == PS::CANPLAY) {
        const MG08Player* partner = myCompanion.Get();
        // Stays in CANPLAY, trying again on each update, until the partner has chosen.
        if (!partner || partner->_idCardPlayed == -1) return;
        const MG08Card* c = partner->PlayedCard();
        const int played = c ? static_cast<int>(c->cardType) : 4;
        if (played == partner->_playerCheatCardID)
            eng::Log::Info("Il mio compagno " + partner->gameObject()->name() + " ha giocato la carta del suo colore",
                           this);
        else if (played == _playerCheatCardID)
            eng::Log::Info("Il mio compagno " + partner->gameObject()->name() + " ha giocato la carta del mio colore",
                           this);
        const int answer = CompanionAnswer(TypesOf(_myCards), _playerCheatCardID, partner->_playerCheatCardID, played);
        PlayCard(answer >= 0 ? answer : eng::Random::Int(0, 3));
        return;
    }
    // Outside the laying phase a partnered computer cheats by the same clock as a lone one.
    UpdateGenericAI();
}

void MG08Player::UpdateGenericAI() {
    if (_playerState != PS::CANCHEAT) return;
    _t += eng::Time::Delta();
    // An infinite delay is never exceeded, so such a seat does not signal.
    if (_t > _AItimeToCheat) HasCheated = true;
}

// The character is looked up by gelatoIndex, not by the seat's id; nothing happens when the game,
// the table or the character is absent.
void MG08Player::Win() {
    const MGGambling* game = MGGambling::instance.Get();
    MG08TableInterface* table = game ? game->tableInterface.Get() : nullptr;
    if (MG08_Character* c = table ? RefAt(table->characters, gelatoIndex) : nullptr) c->FinalWin();
}

void MG08Player::Lose() {
    const MGGambling* game = MGGambling::instance.Get();
    MG08TableInterface* table = game ? game->tableInterface.Get() : nullptr;
    if (MG08_Character* c = table ? RefAt(table->characters, gelatoIndex) : nullptr) c->FinalLose();
}

static const auto kRegTeam = eng::Register<MG08Team, eng::Component>("MG08Team")
                                 .Field("scoreText", &MG08Team::scoreText)
                                 .Field("playerList", &MG08Team::playerList);

// The hand, the card type and the round state are not registered, as Initialize and the round's
// calls set them.
static const auto kReg = eng::Register<MG08Player, MGPlayer>("MG08Player")
                             .Field("myTeam", &MG08Player::myTeam)
                             .Field("IsAI", &MG08Player::IsAI)
                             .Field("myCompanion", &MG08Player::myCompanion)
                             .Field("gelatoIndex", &MG08Player::gelatoIndex);

}  // namespace zot
