/*
 * Drives the game through its rounds and answers the questions hands and cards ask about speed and
 * scale. The state field gates the work: during INTRO, coroutines move the dealer's hands and
 * MyUpdate does nothing, while SHUFFLE and SELECT have per-frame updates. IntroCutscene_CR opens
 * the first round; EndRound lowers roundsToPlay, then ends the game or sends the table through
 * ReShuffleRoutine. The same counter picks the speed factor. Hands and cards reach the running
 * game through the static instance, set in MyAwake and cleared in MyOnDestroy.
 */
#include "game/minigames/shuffle/MG3Cards.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/minigames/base/MGResults.h"
#include "game/minigames/base/MG_Multiplayer_Arrow.h"
#include "game/minigames/shuffle/MG3Cards_Card.h"
#include "game/minigames/shuffle/MG3Cards_Hand.h"
#include "game/minigames/shuffle/MG3Cards_Player.h"
#include "game/minigames/shuffle/MG3Cards_Slot.h"
#include "game/minigames/shuffle/MG3Cards_TimeBar.h"
#include "game/save/Options.h"

namespace zot {

namespace {
using HA = MG3Cards_Hand::MGCardAnimation;
using AD = MG_Multiplayer_Arrow::ArrowDirection;
}  // namespace

// ---- rules ----

std::array<float, 3> MG3Cards::SpeedList(MGDIFFICULTY d) {
    // One factor per round, slowest first. Durations are divided by it, so a larger factor means
    // quicker hands and cards.
    switch (d) {
        case MGDIFFICULTY::EASY: return {0.666f, 0.7666f, 0.8666f};
        case MGDIFFICULTY::MEDIUM: return {0.7666f, 0.9666f, 1.1666f};
        case MGDIFFICULTY::HARD: return {0.9666f, 1.0666f, 1.1666f};
    }
    // Reached only by a value outside the three cases; a factor of 1 leaves durations as they are.
    return {1, 1, 1};
}

// The counter runs down while the list index runs up: 3 rounds left gives index 0, 2 gives 1, and
// 1 gives 2. On EASY the last round thus plays at 0.8666. Both clamps keep odd input inside the
// table.
float MG3Cards::SpeedFor(bool party, float partySpeed, int difficulty, int rounds) {
    if (party) return partySpeed;
    const auto list = SpeedList(static_cast<MGDIFFICULTY>(std::clamp(difficulty, 0, 2)));
    return list[static_cast<std::size_t>(std::clamp(3 - rounds, 0, 2))];
}

int MG3Cards::CPUThreshold(MGDIFFICULTY d) {
    switch (d) {
        case MGDIFFICULTY::EASY: return 33;
        case MGDIFFICULTY::MEDIUM: return 66;
        case MGDIFFICULTY::HARD: return 99;
    }
    return 66;
}

// The comparison is strict: on EASY a roll of 32.9 names the right slot and a roll of 33 takes the
// random one.
int MG3Cards::CPUChoice(MGDIFFICULTY d, float roll, int rightSlot, int randomSlot) {
    return roll < static_cast<float>(CPUThreshold(d)) ? rightSlot : randomSlot;
}

// The caller keeps one counter for all votes of a round, since a right vote raises it after
// reading it: given 0 scores 4 and leaves 1, so the next right vote scores 3. A wrong vote leaves
// the counter alone.
int MG3Cards::PointsFor(bool right, int& given) {
    if (!right) return 0;
    return 4 - given++;
}

// The stronger axis decides and must pass 0.5. For example (0.8, 0.3) gives 3, (0.2, 0.9) gives 1,
// and (0.6, 0.6) gives -1 because neither axis is stronger.
int MG3Cards::SlotForStick(float x, float y) {
    const float ax = std::abs(x), ay = std::abs(y);
    if (ax > ay && (x > 0.5f || x < -0.5f)) return x > 0.5f ? 3 : 0;
    if (ax < ay && (y > 0.5f || y < -0.5f)) return y > 0.5f ? 1 : 2;
    return -1;
}

// Read afresh on each call, so the factor follows roundsToPlay and the current option. Without an
// Options object the difficulty index is 1.
float MG3Cards::MgSpeedMultiplier() const {
    const Options* o = Options::instance();
    return SpeedFor(IsPartyGame, mgSpeedMultiplier, o ? o->difficultyIndex() : 1, roundsToPlay);
}

// Callers divide by this, so a factor of zero or less is replaced by 1.
float MG3Cards::SpeedMultiplier() {
    const MG3Cards* g = instance.Get();
    const float m = g ? g->MgSpeedMultiplier() : 1.0f;
    return m > 0.0f ? m : 1.0f;
}

// Scales x and y by the table's world scale and passes z through, so depth offsets keep their
// size. On a table scaled by 2, (1, 1, -0.1) becomes (2, 2, -0.1).
eng::Vec3 MG3Cards::TableVector(const eng::Vec3& v) {
    const MG3Cards* g = instance.Get();
    if (!g) return v;
    const eng::Vec3 s = g->transform()->lossyScale();
    return {v.x * s.x, v.y * s.y, v.z};
}

// Both points are taken into the table's local space first: 4 world units on a table scaled evenly
// by 2 measure 2. Without a running game the world distance is returned.
float MG3Cards::TableDistance(const eng::Vec3& a, const eng::Vec3& b) {
    const MG3Cards* g = instance.Get();
    if (!g) return eng::Vec3::Distance(a, b);
    return eng::Vec3::Distance(g->transform()->InverseTransformPoint(a), g->transform()->InverseTransformPoint(b));
}

MG3Cards_Card* MG3Cards::CardInSlot(int slot) const {
    MG3Cards_Slot* s = RefAt(cardSlotList, slot);
    return s ? s->myCard.Get() : nullptr;
}

MG3Cards_Player* MG3Cards::PlayerById(int id) const { return RefAt(playerList, id); }

bool MG3Cards::TouchMode() const { return Game::TouchPlay(); }

void MG3Cards::ForEachArrow(const std::function<void(MG_Multiplayer_Arrow&)>& fn) const {
    for (const auto& a : selectionArrows)
        if (a.Get()) fn(*a.Get());
}

// ---- life cycle ----

void MG3Cards::MyAwake() { instance = this; }

// The music handle is kept so that MyOnDestroy can stop and release it.
void MG3Cards::MyStart() {
    Minigame::MyStart();
    if (!musicEvent.empty()) _musicEventInstance = AudioManager::PlayEvent(musicEvent, transform()->position(), 1.0f);
    if (TouchMode()) ForEachArrow([](MG_Multiplayer_Arrow& a) { a.SetArrowDirection(AD::CARD); });
}

void MG3Cards::Enter() {
    const Options* o = Options::instance();
    // A party game ignores the saved option and plays on MEDIUM.
    difficulty =
        IsPartyGame ? MGDIFFICULTY::MEDIUM : static_cast<MGDIFFICULTY>(std::clamp(o ? o->difficultyIndex() : 1, 0, 2));
    difficultiesMultiplierList = {SpeedList(MGDIFFICULTY::EASY), SpeedList(MGDIFFICULTY::MEDIUM),
                                  SpeedList(MGDIFFICULTY::HARD)};
    Minigame::Enter();
    state = MG3CardsState::INTRO;
}

void MG3Cards::MyUpdate() {
    if (!IsRunning()) return;
    if (state == MG3CardsState::SHUFFLE) Update_SHUFFLE();
    else if (state == MG3CardsState::SELECT) Update_SELECT();
}

// Touch mode is asked again after the base class has handled the event; the arrows get their own
// directions back only if touch play is over.
void MG3Cards::OnControllerConnected(const eng::ControllerEventArgs* e) {
    Minigame::OnControllerConnected(e);
    if (!TouchMode()) ForEachArrow([](MG_Multiplayer_Arrow& a) { a.RevertDirection(); });
}

void MG3Cards::OnControllerDisconnected(const eng::ControllerEventArgs* e) {
    Minigame::OnControllerDisconnected(e);
    if (TouchMode()) ForEachArrow([](MG_Multiplayer_Arrow& a) { a.SetArrowDirection(AD::CARD); });
}

void MG3Cards::MyOnDestroy() {
    if (_musicEventInstance.IsValid()) {
        _musicEventInstance.Stop(eng::AudioStopMode::Immediate);
        _musicEventInstance.Release();
    }
    // Another game may have put itself in instance since, so only the own entry is cleared.
    if (instance.Get() == this) instance = nullptr;
}

void MG3Cards::MobileToggleCards(bool on) {
    if (!TouchMode()) return;
    ForEachArrow([on](MG_Multiplayer_Arrow& a) { a.gameObject()->SetActive(on); });
}

eng::Routine MG3Cards::OnMinigameEnd_ZephrunFixEverything_CR() { co_await eng::Seconds(0.1f); }

eng::Routine MG3Cards::OnMinigameEnd_ShowResults() {
    eng::Ref<MG3Cards> self(this);
    co_await eng::Seconds(0.1f);
    // The game can be destroyed during the wait; the Ref then compares equal to null and no member
    // is touched.
    if (self == nullptr) co_return;
    if (MGResults* results = MGResults::Instance()) results->ShowResults(mgPlayers);
}

// ---- intro and rounds ----

void MG3Cards::AssignVictoryCards() {
    // Cards come from originalCardList because the shuffle reorders cardList. With the permutation
    // 1, 2, 0, 3, player 0 follows card 1 and player 2 follows card 0; myUICard is the duplicate
    // with the same index.
    for (std::size_t k = 0; k < VICTORY_PERMUTATION.size(); ++k) {
        const int card = VICTORY_PERMUTATION[k];
        victoryCardList[k] = RefAt(originalCardList, card);
        if (MG3Cards_Player* p = RefAt(playerList, static_cast<int>(k))) {
            p->myVictoryCard = RefAt(originalCardList, card);
            p->myUICard = RefAt(dupesCardList, card);
            p->myVictoryCardID = card;
        }
    }
}

namespace {
void HomeHand(MG3Cards_Hand* hand, const eng::Vec3& home, float seconds, HA sprite) {
    if (!hand) return;
    hand->MoveTo(home, seconds);
    hand->SetHandAnimation(sprite);
}
}  // namespace

eng::Routine MG3Cards::IntroCutscene_CR() {
    eng::Ref<MG3Cards> self(this);
    // Recorded before the hands first move. ReShuffleRoutine sends them back to these same places
    // in later rounds.
    if (MG3Cards_Hand* h = leftHand.Get()) leftHandStartPosition = h->transform()->position();
    if (MG3Cards_Hand* h = rightHand.Get()) rightHandStartPosition = h->transform()->position();
    AssignVictoryCards();
    co_await eng::Seconds(1.0f);
    co_await StartRoutine(Intro_GiveCard_Routine());
    co_await eng::Seconds(0.3666f);
    // The left hand's routine is started without waiting and the right one is awaited, so both
    // hands work at once and the scene goes on when the right hand is done.
    StartRoutine(LeftHand_HideFirstCard_Routine());
    co_await StartRoutine(RightHand_HideFirstCard_Routine());
    co_await eng::Seconds(0.4f);
    HomeHand(rightHand.Get(), rightHandStartPosition, 0.666f, HA::FREE);
    co_await eng::Seconds(0.1f);
    HomeHand(leftHand.Get(), leftHandStartPosition, 0.666f, HA::FREE);
    StartRoutine(UpdateRounds_CR());
    // The left hand needs 0.666 s to get home, so this wait lets it arrive before the shuffle
    // begins.
    co_await eng::Seconds(0.7f);
    state = MG3CardsState::SHUFFLE;
}

// Same closing steps as the intro, but start positions and victory cards are kept: each player
// follows one card through the whole game.
eng::Routine MG3Cards::ReShuffleRoutine() {
    StartRoutine(LeftHand_HideFirstCard_Reshuffle_Routine());
    co_await StartRoutine(RightHand_HideFirstCard_Reshuffle_Routine());
    co_await eng::Seconds(0.4f);
    HomeHand(rightHand.Get(), rightHandStartPosition, 0.666f, HA::FREE);
    co_await eng::Seconds(0.1f);
    HomeHand(leftHand.Get(), leftHandStartPosition, 0.666f, HA::FREE);
    StartRoutine(UpdateRounds_CR());
    co_await eng::Seconds(0.7f);
    state = MG3CardsState::SHUFFLE;
}

eng::Routine MG3Cards::UpdateRounds_CR() {
    eng::TextMesh* text = remaningRounds_text.Get();
    if (!text) co_return;
    eng::Ref<eng::TextMesh> t(text);
    const eng::Vec3 scale = text->transform()->localScale();
    eng::Tweens::Member<eng::Color>(text, &eng::TextMesh::color, &eng::TextMesh::SetColor, eng::Color{1, 0, 0, 1},
                                    0.333f);
    co_await eng::Seconds(0.333f);
    // The label may vanish during a wait, so it is checked again before the raw pointer is used.
    if (t == nullptr) co_return;
    eng::Tweens::Member<eng::Color>(text, &eng::TextMesh::color, &eng::TextMesh::SetColor, eng::Color::white(), 0.333f);
    co_await eng::Seconds(0.333f);
    if (t == nullptr) co_return;
    text->transform()->SetLocalScale(scale);
    eng::Tweens::PunchScale(text->transform(), scale * -0.333f, 0.666f, 6, 1.0f);
    // Shows the rounds left after the one now starting: "2/3" in the first round, "1/3" in the
    // second and "0/3" in the last.
    text->SetText(std::to_string(roundsToPlay - 1) + "/3");
}

// Starting from 3, two calls lead to a reshuffle and the third ends the game. The counter drops
// first because the speed, the number of moves and the label of the next round are read from it.
void MG3Cards::EndRound() {
    --roundsToPlay;
    if (roundsToPlay <= 0) {
        EndMinigame();
        return;
    }
    shuffleCount = 0;
    endShufflePhaseQueued = false;
    PlayerDeselectCards();
    // INTRO stops the per-frame updates while the hands turn the cards; ReShuffleRoutine sets
    // SHUFFLE when they are home.
    state = MG3CardsState::INTRO;
    StartRoutine(ReShuffleRoutine());
}

using MS = MG3Cards::MG3CardsState;
// The comma expression runs the registration during static initialisation and yields true just to
// fill the constant.
static const bool kEnums =
    (eng::RegisterEnum<MS>(
         "MG3Cards.MG3CardsState",
         {{"INTRO", MS::INTRO}, {"SHUFFLE", MS::SHUFFLE}, {"SELECT", MS::SELECT}, {"OUTRO", MS::OUTRO}}),
     true);
static const auto kReg = eng::Register<MG3Cards, Minigame>("MG3Cards")
                             .Field("playerList", &MG3Cards::playerList)
                             .Field("leftHand", &MG3Cards::leftHand)
                             .Field("rightHand", &MG3Cards::rightHand)
                             .Field("cardSlotList", &MG3Cards::cardSlotList)
                             .Field("cardList", &MG3Cards::cardList)
                             .Field("originalCardList", &MG3Cards::originalCardList)
                             .Field("dupesCardList", &MG3Cards::dupesCardList)
                             .Field("randomTimeMin", &MG3Cards::randomTimeMin)
                             .Field("randomTimeMax", &MG3Cards::randomTimeMax)
                             .Field("mgSpeedMultiplier", &MG3Cards::mgSpeedMultiplier)
                             .Field("endAfterShuffles", &MG3Cards::endAfterShuffles)
                             .Field("cardSelectionTime", &MG3Cards::cardSelectionTime)
                             .Field("timeBar", &MG3Cards::timeBar)
                             .Field("flipSprites", &MG3Cards::flipSprites)
                             .Field("selectionArrows", &MG3Cards::selectionArrows)
                             .Field("remaningRounds_text", &MG3Cards::remaningRounds_text)
                             .Field("inputSpritesRoot", &MG3Cards::inputSpritesRoot)
                             .Method("DeleyedRevealCard", &MG3Cards::DeleyedRevealCard);

}  // namespace zot
