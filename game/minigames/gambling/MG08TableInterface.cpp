/*
 * Stages the card table: it deals, moves laid cards to their spots, marks who can win by cheating
 * and sends the round's cards to a pile. The longer sequences are routines that wait between
 * steps, hold a Ref to this object and stop if it has gone by the time they resume. StartCheating
 * fills playedCards with one entry per seat, and the glow, cheat and win steps read that list, so
 * it has to run before them. Seats and table positions are different numbers;
 * shuffledIndexTablePos leads from the first to the second.
 */
#include "game/minigames/gambling/MG08TableInterface.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/minigames/base/MG_Multiplayer_Arrow.h"
#include "game/minigames/gambling/MG08Player.h"
#include "game/minigames/gambling/MG08_Character.h"
#include "game/minigames/gambling/MGGambling.h"

namespace zot {

namespace {
bool NoDevice() { return !ControllerConnected(); }

// A missing card counts as a blank, so it never adds to a coloured type's count.
int TypeOf(const MG08Card* c) { return c ? static_cast<int>(c->cardType) : 4; }

// UpdatePlayerSelection follows the clearing so that the arrow takes in its now empty list.
void ClearArrows(const std::vector<eng::Ref<MG_Multiplayer_Arrow>>& arrows) {
    for (auto& a : arrows)
        if (a.Get()) {
            a->selectedByPlayers.clear();
            a->UpdatePlayerSelection();
        }
}
}  // namespace

// ---- the rule ----

bool MG08TableInterface::CanCheatToWin(const std::array<int, 4>& played, int type) {
    // Two cards are enough, because the cheat supplies the third: {2, 2, 0, 1} is true for type 2
    // and false for types 0 and 1.
    return std::count(played.begin(), played.end(), type) > 1;
}

// Returns table positions, not seats. With played {1, 0, 1, 3}, position {2, 0, 3, 1} and type 1,
// seats 1 and 3 hold other types, so the result is {0, 1}. It is empty when the type shows fewer
// than twice, and also when all four cards already have it.
std::vector<int> MG08TableInterface::MarkedPositions(const std::array<int, 4>& played,
                                                     const std::array<int, 4>& position, int type) {
    std::vector<int> out;
    if (!CanCheatToWin(played, type)) return out;
    for (std::size_t s = 0; s < 4; ++s)
        if (played[s] != type) out.push_back(position[s]);
    return out;
}

bool MG08TableInterface::CanCheatToWin(const MG08Player* p) const {
    if (!p) return false;
    // Starts from blanks, so before StartCheating has filled playedCards the answer is false for
    // the four coloured types.
    std::array<int, 4> played{4, 4, 4, 4};
    for (std::size_t s = 0; s < 4 && s < playedCards.size(); ++s) played[s] = TypeOf(playedCards[s].Get());
    return CanCheatToWin(played, p->PlayerCardType());
}

// ---- the parts ----

std::vector<eng::Ref<MG08Card>>* MG08TableInterface::Hand(int seat) {
    // Any number other than 1 to 3, negative ones included, falls to the first seat, so the
    // pointer is never null. HandStart and Prompts follow the same rule.
    switch (seat) {
        case 1: return &card2;
        case 2: return &card3;
        case 3: return &card4;
        default: return &card1;
    }
}

std::vector<eng::Ref<eng::Transform>>* MG08TableInterface::HandStart(int seat) {
    switch (seat) {
        case 1: return &card2start;
        case 2: return &card3start;
        case 3: return &card4start;
        default: return &card1start;
    }
}

std::vector<eng::Ref<eng::GameObject>>* MG08TableInterface::Prompts(int seat) {
    switch (seat) {
        case 1: return &p2_cards;
        case 2: return &p3_cards;
        case 3: return &p4_cards;
        default: return &p1_cards;
    }
}

// Uses the same fallback to the first seat, but the result is null when that seat's target is not
// set, so callers check it.
eng::Transform* MG08TableInterface::DealTarget(int seat) const {
    switch (seat) {
        case 1: return p2.Get();
        case 2: return p3.Get();
        case 3: return p4.Get();
        default: return p1.Get();
    }
}

std::vector<MG08Card*> MG08TableInterface::GetPlayerCardsById(int id) const {
    const auto& hand = id == 1 ? card2 : id == 2 ? card3 : id == 3 ? card4 : card1;
    std::vector<MG08Card*> out;
    // Empty slots are kept as nulls so that an index here stays the index in the hand.
    for (auto& c : hand) out.push_back(c.Get());
    return out;
}

void MG08TableInterface::SetPanelWinnerVisible(bool on) {
    _panelWinnerVisible = on;
    SetActive(panelWin, on);
}

void MG08TableInterface::SetPanelGameOverVisible(bool on) {
    _panelGameOverVisible = on;
    SetActive(panelGameover, on);
}

void MG08TableInterface::Start() {
    if (mazzo.Get() && startPos.Get()) mazzo->SetPosition(startPos->position());
    // The hand cards stay hidden until FillCardsRoutine puts them in their places.
    for (int s = 0; s < 4; ++s)
        for (auto& c : *Hand(s)) SetActive(c.Get(), false);
    // The dealing cards are stacked on the deck and become its children, so they travel with it.
    for (auto& t : cards)
        if (t.Get() && mazzo.Get()) {
            t->SetParent(mazzo.Get(), false);
            t->SetLocalPosition({});
            t->SetRotation(eng::Quat::identity());
        }
    for (auto& a : cardCheats) SetActive(a.Get(), false);
    InitButtons();
    HideTimeout();
    // Without a connected controller the arrows take the CARD form and their own scale.
    if (NoDevice())
        for (auto& a : selectionArrows)
            if (a.Get()) {
                a->SetArrowDirection(MG_Multiplayer_Arrow::ArrowDirection::CARD);
                a->SetScale(eng::Vec3(4.5f, 5, 1));
            }
}

void MG08TableInterface::InitButtons() {
    for (int s = 0; s < 4; ++s) HidePlayerInput(s);
}

// Entries 0 to 2 of a seat's prompts belong to laying a card and entry 3 to the cheat.
// HidePlayerInput clears them all.
void MG08TableInterface::ShowCardInput(int player, int) {
    auto* prompts = Prompts(player);
    for (int i = 0; i < 3; ++i) SetActive(RefAt(*prompts, i), true);
}

void MG08TableInterface::ShowCardCheatInput(int player, int) { SetActive(RefAt(*Prompts(player), 3), true); }

void MG08TableInterface::HidePlayerInput(int player) {
    for (auto& p : *Prompts(player)) SetActive(p.Get(), false);
}

void MG08TableInterface::ShowTimeout(int time) {
    SetActive(timeoutText.Get(), true);
    SetText(timeoutText.Get(), std::to_string(time));
}

void MG08TableInterface::HideTimeout() { SetActive(timeoutText.Get(), false); }

// ---- the deal ----

eng::Routine MG08TableInterface::ShuffleRoutine() {
    // The object can be destroyed during a wait. The Ref then reads as null, and the check after
    // each wait ends the routine before it touches a member.
    eng::Ref<MG08TableInterface> self(this);
    eng::Transform* deck = mazzo.Get();
    if (deck && startPos.Get() && endPos.Get()) {
        deck->SetPosition(startPos->position());
        for (auto& t : cards)
            if (t.Get()) {
                // Puts the cards back on the deck, as an earlier deal leaves them under
                // freeCardsContainer.
                t->SetParent(deck, false);
                t->SetLocalPosition({});
            }
        eng::Tweens::Move(deck, endPos->position() + eng::Random::InSphere() * 0.5f, 1.0f)
            .SetEase(eng::Ease::InOutSine);
    }
    // As long as the deck's move, so the first card is thrown once the deck has arrived.
    co_await eng::Seconds(1.0f);
    if (self == nullptr) co_return;
    // The cards leave the deck before they are thrown; as its children they would be dragged along
    // when it goes back.
    for (auto& t : cards)
        if (t.Get()) t->SetParent(freeCardsContainer.Get(), true);
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        // Three cards go to each seat in turn: 0 to 2 to the first, 3 to 5 to the second, and so
        // on. The cap sends any card past index 11 to the last seat. Throws start 0.2 s apart but
        // last 1 s, so several cards are in the air together.
        if (eng::Transform* target = DealTarget(std::min(i / 3, 3))) ThrowCard(i, target->position(), 1.0f);
        co_await eng::Seconds(0.2f);
        if (self == nullptr) co_return;
    }
    // FillCardsRoutine hides the thrown cards 1 s after this call. The last throw began 0.2 s
    // earlier and also takes 1 s, so it has landed by then.
    FillCards();
    co_await eng::Seconds(0.2f);
    if (self == nullptr) co_return;
    if (deck && startPos.Get()) eng::Tweens::Move(deck, startPos->position(), 1.0f).SetEase(eng::Ease::InOutSine);
}

void MG08TableInterface::ThrowCard(int cardId, const eng::Vec3& targetPos, float duration) {
    eng::Transform* t = RefAt(cards, cardId);
    if (!t) return;
    // Scatters the landing point by up to 0.666 on both axes so the cards do not lie exactly on
    // one another, and puts it at depth 0 whatever the target's depth.
    const eng::Vec3 to(targetPos.x + eng::Random::Float(-0.666f, 0.666f),
                       targetPos.y + eng::Random::Float(-0.666f, 0.666f), 0);
    eng::Tweens::Move(t, to, duration).SetEase(eng::Ease::OutQuint);
    MG08Card* card = t->gameObject()->GetComponent<MG08Card>();
    MG08CardShadow* shadow = card ? card->myShadow.Get() : nullptr;
    SetActive(shadow, true);
    // The callback runs only when the turn ends, so it holds a Ref instead of a raw pointer to a
    // shadow that may be gone. The turn lasts as long as the move, so the shadow shows for the
    // whole flight.
    eng::Ref<MG08CardShadow> keep(shadow);
    eng::Tweens::Rotate(t, {0, 0, static_cast<float>(eng::Random::Int(-10, 10))}, duration)
        .SetEase(eng::Ease::OutQuint)
        .OnComplete([keep] { SetActive(keep.Get(), false); });
    AudioManager::PlayOneShot("event:/Minigames/Gambling/NewCards");
}

// Settles the new types at once and leaves the showing to FillCardsRoutine, which starts after a
// delay.
void MG08TableInterface::FillCards() {
    MGGambling* game = MGGambling::instance.Get();
    // Goes round the seats once per hand slot, so blanks draw from the deck one card per seat at a
    // time.
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < 4; ++s) {
            MG08Card* c = RefAt(*Hand(s), i);
            if (!c) continue;
            // A card laid in the last round is still a child of the table, where PlayCard put it.
            c->transform()->SetParent(freeCardsContainer.Get(), true);
            if (c->cardType == MG08Card::CardType::white && game) c->cardType = game->TakeCardFromDeck();
            c->SetCard(c->cardType);
        }
    for (auto& ref : players) {
        MG08Player* p = ref.Get();
        // A seat that has laid nothing has no card to replace.
        if (!p || p->IdCardPlayed() < 0) continue;
        if (MG08Card* c = p->PlayedCard(); c && game) {
            // The laid card still has its old colour, so the loop above, which draws only for
            // blanks, has passed it over.
            c->cardType = game->TakeCardFromDeck();
            c->SetCard(c->cardType);
        }
    }
    StartRoutine(FillCardsRoutine());
}

eng::Routine MG08TableInterface::FillCardsRoutine() {
    eng::Ref<MG08TableInterface> self(this);
    // Gives the thrown cards time to land: throws take 1 s in the opening deal and 0.5 s between
    // rounds.
    co_await eng::Seconds(1.0f);
    if (self == nullptr) co_return;
    for (auto& c : characters)
        if (c.Get()) c->Idle();
    // The thrown cards vanish just as the real hand cards begin to appear in their place.
    for (auto& t : cards) SetActive(t.Get() ? t->gameObject() : nullptr, false);
    // The first card of every hand appears together, then the second and the third, 0.1 s apart.
    for (int i = 0; i < 3; ++i) {
        for (int s = 0; s < 4; ++s) {
            MG08Card* c = RefAt(*Hand(s), i);
            eng::Transform* rest = RefAt(*HandStart(s), i);
            if (!c || !rest) continue;
            // Laying a card moved and turned it, so both position and rotation are restored from
            // the resting place.
            c->transform()->SetPosition(rest->position());
            c->transform()->SetRotation(rest->rotation());
            c->gameObject()->SetActive(true);
            c->SetCard(c->cardType);
        }
        co_await eng::Seconds(0.1f);
        if (self == nullptr) co_return;
    }
}

void MG08TableInterface::DrawAndFillCards() {
    // Entry 4 is the pile that belongs to no seat, the one Win_CR uses when nobody wins.
    eng::Transform* pile = RefAt(winPos, 4);
    // One dealing card per seat is enough here, since a seat lays one card a round. Card s flies
    // to seat s, unlike the opening deal with its three in a row.
    for (int s = 0; s < 4; ++s) {
        eng::Transform* t = RefAt(cards, s);
        eng::Transform* target = DealTarget(s);
        if (!t || !pile || !target) continue;
        t->SetPosition(pile->position());
        t->SetRotation(pile->rotation());
        // FillCardsRoutine switched these cards off after the last deal. They are placed on the
        // pile first, so they do not flash up at their old spot.
        t->gameObject()->SetActive(true);
        ThrowCard(s, target->position(), 0.5f);
    }
    FillCards();
}

void MG08TableInterface::PlayCard(int player, int idCard) {
    MG08Card* c = RefAt(*Hand(player), idCard);
    eng::Transform* spot = nullptr;
    // The seat number picks a table position: with {2, 0, 3, 1}, seat 0 lays on cardsTable[2]. A
    // seat outside the list leaves the spot null and the card stays where it is.
    if (player >= 0 && player < static_cast<int>(shuffledIndexTablePos.size()))
        spot = RefAt(cardsTable, shuffledIndexTablePos[static_cast<std::size_t>(player)]);
    if (!c || !spot) return;
    // As a child of the table, the card shakes with it when CheatRoutine shakes the table.
    if (table.Get()) c->transform()->SetParent(table->transform(), true);
    // One drawn duration serves both tweens, so the slide and the turn end together.
    const float d = eng::Random::Float(0.333f, 0.4666f);
    eng::Tweens::Move(c->transform(), spot->position(), d).SetEase(eng::Ease::OutSine);
    eng::Tweens::Rotate(c->transform(), {0, 0, static_cast<float>(eng::Random::Int(-180, 180))}, d)
        .SetEase(eng::Ease::OutQuint);
    const MGGambling* game = MGGambling::instance.Get();
    // In the blind mode the laid card is turned face down.
    if (game && game->useBlindCheatSystem) c->CardFlipBackAnim();
}

// ---- the cheat window ----

void MG08TableInterface::StartCheating() {
    // Removes the marks of the round before; the loop below only adds seats to the arrows.
    ClearArrows(selectionArrows);
    playedCards.clear();
    std::array<int, 4> played{4, 4, 4, 4};
    for (std::size_t s = 0; s < 4; ++s) {
        MG08Player* p = RefAt(players, static_cast<int>(s));
        // A seat without a card still gets a null entry, because later code uses the index in
        // playedCards as the seat number.
        playedCards.emplace_back(p ? p->PlayedCard() : nullptr);
        played[s] = TypeOf(playedCards.back().Get());
    }
    // Seats beyond the end of the shuffled list keep their own number as position.
    std::array<int, 4> position{0, 1, 2, 3};
    for (std::size_t s = 0; s < 4 && s < shuffledIndexTablePos.size(); ++s) position[s] = shuffledIndexTablePos[s];
    for (int i = 0; i < 4; ++i) {
        MG08Player* seat = RefAt(players, i);
        MG08_Character* ch = RefAt(characters, i);
        if (!seat) continue;
        if (ch && ch->sleeveCard.Get())
            if (auto* s = ch->sleeveCard->gameObject()->GetComponent<eng::ToolkitSprite>())
                s->SetColor(seat->GetColor());
        const bool win = CanCheatToWin(played, seat->PlayerCardType());
        // Each character learns whether its seat can win, also when it cannot; the marking below
        // is only for those that can.
        if (ch) ch->StartCheating(win);
        if (!win) continue;
        // A faint glow on the cards that already count for this seat. The cards it would have to
        // change get the arrows instead.
        for (auto& c : playedCards)
            if (c.Get() && TypeOf(c.Get()) == seat->PlayerCardType()) c->SetGlowLevel(0.333f);
        // Several seats can mark at once. With types {0, 0, 1, 1} on the table, the seat of type 0
        // marks the last two cards and the seat of type 1 the first two.
        for (int pos : MarkedPositions(played, position, seat->PlayerCardType()))
            if (MG_Multiplayer_Arrow* a = RefAt(selectionArrows, pos)) a->selectedByPlayers.emplace_back(seat);
    }
    // Done once after all seats are in, so an arrow shared by several seats sees its full list.
    for (auto& a : selectionArrows)
        if (a.Get()) a->UpdatePlayerSelection();
}

// Leaves playedCards filled, because Win_CR still needs the round's cards.
void MG08TableInterface::StopCheating() {
    for (auto& c : characters)
        if (c.Get()) c->StopCheating();
    for (auto& c : playedCards)
        if (c.Get()) c->SetGlowLevel(0);
    ClearArrows(selectionArrows);
}

// The winner of the race and the cards come by value, so the routine owns its copies and they
// outlive the caller's across the waits.
eng::Routine MG08TableInterface::CheatRoutine(int player, std::array<eng::Ref<MG08Card>, 4> tableCards) {
    eng::Ref<MG08TableInterface> self(this);
    for (auto& c : playedCards)
        if (c.Get()) c->SetGlowLevel(0);
    ClearArrows(selectionArrows);
    for (int i = 0; i < static_cast<int>(characters.size()); ++i)
        if (MG08_Character* ch = RefAt(characters, i)) {
            if (i == player) ch->CheatPunch();
            else ch->StopCheating();
        }
    SetActive(RefAt(cardCheats, player), false);
    // Leaves half a second for the punch before the sounds, the shaking and the card jumps, which
    // then start together.
    co_await eng::Seconds(0.5f);
    if (self == nullptr) co_return;
    AudioManager::PlayOneShot("event:/Minigames/Gambling/Punch");
    AudioManager::PlayOneShot("event:/Minigames/Gambling/TurnCards");
    if (table.Get()) eng::Tweens::ShakePosition(table->transform(), 0.3666f, 1.0f, 20, 90.0f, false, true);
    if (mazzo.Get())
        eng::Tweens::ShakePosition(mazzo.Get(), 0.3f, 1.0f, 20, 90.0f, false, true).SetEase(eng::Ease::InOutBack);
    // The type is read only now, after the wait, so a card changed by the cheat must have its new
    // cardType by this point. The other cards jump too and land showing what they already were.
    for (auto& c : tableCards)
        if (c.Get()) c->CheatCard(static_cast<int>(c->cardType));
    co_await eng::Seconds(0.25f);
    if (self == nullptr) co_return;
    if (MG08_Character* ch = RefAt(characters, player)) ch->Idle();
}

// An empty winner means a round nobody won: the glow, its wait and the characters' reactions are
// skipped.
eng::Routine MG08TableInterface::Win_CR(eng::Ref<MG08Player> winner) {
    eng::Ref<MG08TableInterface> self(this);
    MG08Player* w = winner.Get();
    if (w) {
        for (auto& c : playedCards)
            if (c.Get() && TypeOf(c.Get()) == w->PlayerCardType()) c->VictoryGlow(w->GetColor());
        co_await eng::Seconds(0.8666f);
        if (self == nullptr) co_return;
    }
    // A winner's cards go to the pile of its gelatoIndex, an unwon round's to pile 4.
    eng::Transform* pile = RefAt(winPos, w ? w->gelatoIndex : 4);
    // Fixed orders, rising with the seat, keep the four cards in a steady stack while they fly to
    // the same place.
    const int orders[4] = {-9, -7, -5, -3};
    for (int s = 0; s < 4; ++s) {
        MG08Card* c = RefAt(playedCards, s);
        if (!c) continue;
        c->transform()->SetParent(freeCardsContainer.Get(), true);
        // Read before the next line overwrites it, as the card's former order is handed on to
        // CardFlipAndBack.
        const int keep = c->GetSortingLayer();
        c->SetSortingLayer(orders[s]);
        c->CardFlipAndBack(pile, keep);
    }
    if (w) {
        const MGGambling* game = MGGambling::instance.Get();
        const MG08Player* owner = game ? RefAt(players, w->gelatoIndex) : nullptr;
        // The reaction goes by team, so the winner's partner celebrates as well.
        const MG08Team* team = owner ? owner->myTeam.Get() : nullptr;
        for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
            MG08_Character* ch = RefAt(characters, i);
            const MG08Player* seat = RefAt(players, i);
            if (!ch) continue;
            if (team && seat && team->Has(seat)) ch->TurnWin();
            else ch->TurnLose();
        }
        AudioManager::PlayOneShot("event:/Minigames/Gambling/PointAssignment");
    }
    AudioManager::PlayOneShot("event:/Minigames/Gambling/TurnCards");
}

// ---- points and the end ----

void MG08TableInterface::SetPLayerPoints(int player, int points) {
    // A seat outside 0 to 3 changes no points, but the display is still refreshed.
    if (player >= 0 && player < 4) Points[static_cast<std::size_t>(player)] = points;
    UpdatePointsInHUD();
}

void MG08TableInterface::UpdatePointsInHUD() {
    for (int i = 0; i < 4; ++i) SetText(RefAt(pointTexts, i), std::to_string(Points[static_cast<std::size_t>(i)]));
    // Team totals come from the players' own score fields and not from Points, so those must be up
    // to date before this call.
    if (const MGGambling* game = MGGambling::instance.Get())
        for (auto& t : game->teamList)
            if (t.Get()) t->UpdatePoints();
}

// Swaps the hand cards of the seats outside the winning team for dealing cards laid in the same
// place and at the same angle. When the winner is not a valid seat, or has no team, this applies
// to all seats.
void MG08TableInterface::FinalScorePlayers(int winner) {
    const MG08Player* w = RefAt(players, winner);
    const MG08Team* team = w ? w->myTeam.Get() : nullptr;
    int next = 0;
    for (int s = 0; s < 4; ++s) {
        const MG08Player* seat = RefAt(players, s);
        if (!seat || (team && team->Has(seat))) continue;
        for (auto& c : *Hand(s)) {
            if (!c.Get()) continue;
            c->gameObject()->SetActive(false);
            // The counter runs on across seats, so no dealing card is used twice: two losing seats
            // with full hands take cards 0 to 5. If they run out, the hand card is hidden with
            // nothing in its place.
            if (eng::Transform* back = RefAt(cards, next++)) {
                back->SetPosition(c->transform()->position());
                back->SetRotation(c->transform()->rotation());
                back->gameObject()->SetActive(true);
            }
        }
    }
}

// The list of laid cards and the points are not registered, as they are filled during play.
static const auto kReg = eng::Register<MG08TableInterface, eng::Component>("MG08TableInterface")
                             .Field("players", &MG08TableInterface::players)
                             .Field("characters", &MG08TableInterface::characters)
                             .Field("cardCheats", &MG08TableInterface::cardCheats)
                             .Field("table", &MG08TableInterface::table)
                             .Field("mazzo", &MG08TableInterface::mazzo)
                             .Field("cards", &MG08TableInterface::cards)
                             .Field("startPos", &MG08TableInterface::startPos)
                             .Field("endPos", &MG08TableInterface::endPos)
                             .Field("p1", &MG08TableInterface::p1)
                             .Field("p2", &MG08TableInterface::p2)
                             .Field("p3", &MG08TableInterface::p3)
                             .Field("p4", &MG08TableInterface::p4)
                             .Field("card1", &MG08TableInterface::card1)
                             .Field("card2", &MG08TableInterface::card2)
                             .Field("card3", &MG08TableInterface::card3)
                             .Field("card4", &MG08TableInterface::card4)
                             .Field("card1start", &MG08TableInterface::card1start)
                             .Field("card2start", &MG08TableInterface::card2start)
                             .Field("card3start", &MG08TableInterface::card3start)
                             .Field("card4start", &MG08TableInterface::card4start)
                             .Field("cardsTable", &MG08TableInterface::cardsTable)
                             .Field("selectionArrows", &MG08TableInterface::selectionArrows)
                             .Field("winPos", &MG08TableInterface::winPos)
                             .Field("freeCardsContainer", &MG08TableInterface::freeCardsContainer)
                             .Field("pointPanels", &MG08TableInterface::pointPanels)
                             .Field("panelCardSuit", &MG08TableInterface::panelCardSuit)
                             .Field("panelWin", &MG08TableInterface::panelWin)
                             .Field("panelGameover", &MG08TableInterface::panelGameover)
                             .Field("pointTexts", &MG08TableInterface::pointTexts)
                             .Field("timeoutText", &MG08TableInterface::timeoutText)
                             .Field("p1_cards", &MG08TableInterface::p1_cards)
                             .Field("p2_cards", &MG08TableInterface::p2_cards)
                             .Field("p3_cards", &MG08TableInterface::p3_cards)
                             .Field("p4_cards", &MG08TableInterface::p4_cards);

}  // namespace zot
