// The vote after each shuffle (sticks, the time-out vote, the computer players) and the reveal that turns
// the cards up and scores the votes in the order they were cast.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/core/platform/Achievements.h"
#include "game/devtools/StateDump.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/base/MG_Multiplayer_Arrow.h"
#include "game/minigames/shuffle/MG3Cards.h"
#include "game/minigames/shuffle/MG3Cards_Card.h"
#include "game/minigames/shuffle/MG3Cards_Hand.h"
#include "game/minigames/shuffle/MG3Cards_Player.h"
#include "game/minigames/shuffle/MG3Cards_Slot.h"
#include "game/minigames/shuffle/MG3Cards_TimeBar.h"
#include "game/ui/touch/MobileMGInput.h"
#include "game/ui/touch/MobileMoveButtons.h"
#include "game/ui/touch/MultiTouchButton.h"

namespace zot {

namespace {
using HA = MG3Cards_Hand::MGCardAnimation;
constexpr const char* PERFECT_ACHIEVEMENT = "ACHIEVEMENT_28";
constexpr int PERFECT_SCORE = 12;

// A display card's colour to `color` and, when there, back to white.
void TintAndBack(eng::ToolkitSprite* sprite, const eng::Color& color, float in, float out) {
    if (!sprite) return;
    // The sprite may be destroyed during the first tween, so the completion tests a Ref rather
    // than the raw pointer.
    eng::Ref<eng::ToolkitSprite> t(sprite);
    eng::Tweens::Member<eng::Color>(sprite, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor, color, in)
        .OnComplete([t, out] {
            if (t != nullptr)
                eng::Tweens::Member<eng::Color>(t.Get(), &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor,
                                                eng::Color::white(), out);
        });
}
}  // namespace

// Finds where the player's winning card lies now. An unknown player, a missing card or a card
// without a slot gives 0, which callers cannot tell from the real slot 0.
int MG3Cards::VictorySlot(int player) const {
    if (player < 0 || player >= static_cast<int>(victoryCardList.size())) return 0;
    const MG3Cards_Card* card = victoryCardList[static_cast<std::size_t>(player)].Get();
    const MG3Cards_Slot* slot = card ? card->mySlot.Get() : nullptr;
    return slot ? slot->slotID : 0;
}

bool MG3Cards::HasVoted(int player) const {
    return std::any_of(PlayerVoteList.begin(), PlayerVoteList.end(),
                       [player](const PlayerVote& v) { return v.player == player; });
}

// Starts the countdown at once, so the time bar already runs while the arrows are being set up.
// Without touch, arrows and buttons go back to their starting places. With touch, the arrows stay
// hidden for 0.4 s, are laid over the cards' faces and then shown.
eng::Routine MG3Cards::StartSelect_CR() {
    if (MG3Cards_TimeBar* bar = timeBar.Get()) {
        bar->gameObject()->SetActive(true);
        bar->InitAndStart(cardSelectionTime);
    }
    const bool touch = TouchMode();
    if (touch) ForEachArrow([](MG_Multiplayer_Arrow& a) { a.gameObject()->SetActive(false); });
    co_await eng::Seconds(0.1f);
    if (!touch) {
        ForEachArrow([](MG_Multiplayer_Arrow& a) { a.ResetStartTransform(); });
        if (MobileMGInput* in = MobileInput())
            if (MobileMoveButtons* arrows = in->mobileMoveBtns.Get())
                for (MultiTouchButton* b :
                     {arrows->btnLeft.Get(), arrows->btnRight.Get(), arrows->btnUp.Get(), arrows->btnDown.Get()})
                    UnlinkButton(b);
        co_return;
    }
    co_await eng::Seconds(0.3f);
    for (int i = 0; i < static_cast<int>(selectionArrows.size()); ++i) {
        MG_Multiplayer_Arrow* arrow = RefAt(selectionArrows, i);
        const MG3Cards_Card* card = CardInSlot(i);
        if (!arrow || !card) continue;
        const eng::Transform* face =
            card->mySpriteRenderer.Get() ? card->mySpriteRenderer->transform() : card->transform();
        arrow->transform()->SetPositionAndRotation(face->position(), face->rotation());
        arrow->SetScale({2.45f, 2.45f, 2.45f});
    }
    // Has to follow the loop above, because the buttons copy the positions the arrows have just
    // been given.
    Update_MobileCards();
    ForEachArrow([](MG_Multiplayer_Arrow& a) { a.gameObject()->SetActive(true); });
}

void MG3Cards::Update_MobileCards() {
    MobileMGInput* in = MobileInput();
    MobileMoveButtons* arrows = in ? in->mobileMoveBtns.Get() : nullptr;
    if (!TouchMode() || !arrows) return;
    // Indexed by slot: 0 left, 1 up, 2 down, 3 right.
    MultiTouchButton* buttons[4] = {arrows->btnLeft.Get(), arrows->btnUp.Get(), arrows->btnDown.Get(),
                                    arrows->btnRight.Get()};
    for (int i = 0; i < 4; ++i)
        if (MG_Multiplayer_Arrow* arrow = RefAt(selectionArrows, i)) LinkButton(buttons[i], arrow->transform());
}

// Copies the position once and does not attach the button, so it must be called again if the
// target moves.
void MG3Cards::LinkButton(MultiTouchButton* button, const eng::Transform* target) {
    if (button && target) button->transform()->SetPosition(target->position());
}

void MG3Cards::UnlinkButton(MultiTouchButton* button) {
    if (button) button->transform()->SetPosition(button->startBtnPos);
}

// Collects the human votes; the computer players vote from their own routines. The count is tested
// before the sticks are read, so the vote that completes the list starts the reveal on the next
// call. cardSelected then keeps the reveal from being started twice.
void MG3Cards::Update_SELECT() {
    if (cardSelected) return;
    if (static_cast<int>(PlayerVoteList.size()) >= PlayerManager::kSlots) {
        StartRoutine(AllCardSelected_CR());
        cardSelected = true;
        return;
    }
    const MG3Cards_TimeBar* bar = timeBar.Get();
    const auto slots = PlayerManager::players();
    for (int id = 0; id < PlayerManager::kSlots; ++id) {
        const Player* p = slots[static_cast<std::size_t>(id)];
        if (!p || !p->isHuman() || HasVoted(id)) continue;
        const eng::InputPlayer* input = eng::Input::Player(id);
        const MG3Cards_Player* mp = PlayerById(id);
        MobileMGInput* touch = Minigame::TouchInput();
        float x = input ? input->GetAxis("AxisX") : 0.0f;
        float y = mp ? mp->GetAxisY("AxisY") : (input ? input->GetAxis("AxisY") : 0.0f);
        if (touch) {
            x = touch->state().moveVector.x;
            y = touch->state().moveVector.z;
        }
        // A negative slot means the stick picks no card. The stick is tried before the time-out,
        // so a direction held at the deadline still counts and the random card is the fallback.
        const int slot = SlotForStick(x, y);
        if (slot >= 0) PlayerSelectCard(id, slot);
        else if (bar && bar->timedOut) PlayerSelectCard(id, eng::Random::Int(0, 4));
    }
}

// Does not test for an earlier vote, so callers check HasVoted first; a second call would use up
// another place in the list. Votes are appended because the reveal scores them in list order. The
// vote counts even when the slot has no arrow to mark.
void MG3Cards::PlayerSelectCard(int player, int slot) {
    MG_Multiplayer_Arrow* arrow = RefAt(selectionArrows, slot);
    eng::Log::Info("-----------   player  " + std::to_string(player) + "    ---  card id  " + std::to_string(slot) +
                   "  arrow " + (arrow ? arrow->gameObject()->name() : std::string("none")));
    StateDump::NoteMilestone("card vote of seat " + std::to_string(player));
    if (arrow) {
        if (MG3Cards_Player* p = PlayerById(player)) arrow->selectedByPlayers.emplace_back(p);
    }
    PlayerVoteList.push_back({player, slot});
    AudioManager::PlayOneShot("event:/Minigames/3Cards/SelectCard");
}

eng::Routine MG3Cards::CPUSelectCard_CR(int player) {
    eng::Ref<MG3Cards> self(this);
    const MGDIFFICULTY d = difficulty;
    co_await eng::Seconds(eng::Random::Float(CPUDelayMin(d), CPUDelayMax(d, cardSelectionTime)));
    // The object is tested before its members are read. After the delay the vote may be over, or
    // this seat may have voted already.
    if (self == nullptr || state != MG3CardsState::SELECT || HasVoted(player)) co_return;
    const float roll = eng::Random::Float(0.0f, 100.0f);
    const int randomSlot = eng::Random::Int(0, 4);
    PlayerSelectCard(player, CPUChoice(d, roll, VictorySlot(player), randomSlot));
}

// A computer partner that follows its human's result. `1 - player` pairs seats 0 and 1 and no
// others. If seat 0 votes slot 2 and its winning card lies there, seat 1 votes for its own winning
// slot; if seat 0 is wrong or has not voted, seat 1 picks at random.
eng::Routine MG3Cards::CPUPlayerSelectCard_CR(int player) {
    eng::Ref<MG3Cards> self(this);
    const int partner = 1 - player;
    auto partnerVote = [this, partner]() -> const PlayerVote* {
        for (const PlayerVote& v : PlayerVoteList)
            if (v.player == partner) return &v;
        return nullptr;
    };
    // Polls every 0.1 s and gives up once the bar's multiplier is down to 0.1, which leaves time
    // to vote before it runs out.
    while (self != nullptr && !partnerVote() && timeBar.Get() && timeBar->TimeBarMultiplier() > 0.1f)
        co_await eng::Seconds(0.1f);
    if (self == nullptr || HasVoted(player)) co_return;
    if (const PlayerVote* v = partnerVote()) {
        // Copied before voting, because PlayerSelectCard appends to the list and may move its
        // storage, leaving `v` dangling.
        const int voted = v->cardSlot;
        if (voted == VictorySlot(partner)) {
            PlayerSelectCard(player, VictorySlot(player));
            eng::Log::Info("Player ha vinto! Votando: " + std::to_string(voted));
            eng::Log::Info(std::to_string(VictorySlot(player)));
        } else {
            PlayerSelectCard(player, eng::Random::Int(0, 4));
            eng::Log::Info("Player ha perso votando" + std::to_string(voted));
        }
    } else {
        PlayerSelectCard(player, eng::Random::Int(0, 4));
        eng::Log::Info("Player non ha votato!");
    }
}

// Clears what the last vote left behind. Resetting cardSelected lets Update_SELECT take votes
// again, so the list must be emptied with it or the old votes would start a new reveal.
void MG3Cards::PlayerDeselectCards() {
    cardSelected = false;
    PlayerVoteList.clear();
    SetActive(inputSpritesRoot, false);
    ForEachArrow([](MG_Multiplayer_Arrow& a) { a.selectedByPlayers.clear(); });
    if (MG3Cards_TimeBar* bar = timeBar.Get()) {
        bar->Reset();
        bar->gameObject()->SetActive(false);
    }
}

void MG3Cards::PlayerSelectTheRightCard(int /*player*/) {
    cardSelected = true;
    state = MG3CardsState::OUTRO;
    SetActive(inputSpritesRoot, false);
}

void MG3Cards::PlayerSelectTheWrongCard(int /*player*/, int slot) {
    if (MG3Cards_Card* c = CardInSlot(slot)) c->FlipReveal();
    // The method is named by text, so this spelling has to match the name it is found under.
    Invoke("DeleyedRevealCard", 0.666f);
    cardSelected = true;
    state = MG3CardsState::OUTRO;
    SetActive(inputSpritesRoot, false);
}

// Turns the cards up, sends the hands home and then scores the votes one at a time. Both hands
// start together but only the right one is awaited, as its script is the longer. Each vote takes
// 0.333 + 0.3333 s, about 2.7 s for four.
eng::Routine MG3Cards::AllCardSelected_CR() {
    eng::Ref<MG3Cards> self(this);
    co_await eng::Seconds(0.1f);
    if (self == nullptr) co_return;
    MobileToggleCards(false);
    StartRoutine(LeftHand_RevealCards_Routine());
    co_await StartRoutine(RightHand_RevealCards_Routine());
    co_await eng::Seconds(0.4f);
    if (MG3Cards_Hand* h = rightHand.Get()) {
        h->MoveTo(rightHandStartPosition, 0.666f);
        h->SetHandAnimation(HA::REST);
    }
    co_await eng::Seconds(0.1f);
    if (MG3Cards_Hand* h = leftHand.Get()) {
        h->MoveTo(leftHandStartPosition, 0.666f);
        h->SetHandAnimation(HA::REST);
    }
    co_await eng::Seconds(0.7f);
    if (self == nullptr) co_return;
    MobileToggleCards(true);
    // Lives outside the loop so that one count is carried through the votes into PointsFor.
    int given = 0;
    // A copy, so that clearing or changing the list during the waits below cannot upset the loop.
    const std::vector<PlayerVote> votes = PlayerVoteList;
    for (int i = 0; i < PlayerManager::kSlots && i < static_cast<int>(votes.size()); ++i) {
        co_await eng::Seconds(0.333f);
        if (self == nullptr) co_return;
        const PlayerVote& v = votes[static_cast<std::size_t>(i)];
        MG3Cards_Player* voter = PlayerById(v.player);
        const MG3Cards_Card* inSlot = CardInSlot(v.cardSlot);
        // Compares the card itself, not a slot number. A missing voter or an empty slot counts as
        // wrong, so `voter` can be used freely when this is true.
        const bool right = voter && inSlot && inSlot == voter->myVictoryCard.Get();
        const int points = PointsFor(right, given);
        MG3Cards_Card* ui = voter ? voter->myUICard.Get() : nullptr;
        eng::ToolkitSprite* tint = ui ? ui->mySpriteRenderer.Get() : nullptr;
        if (right) {
            voter->score += points;
            AudioManager::PlayOneShot("event:/Minigames/3Cards/ReceivePoints");
            if (ui) eng::Tweens::PunchPosition(ui->transform(), TableVector({0, 0.666f, 0}), 0.666f, 6, 0.666f);
            TintAndBack(tint, eng::Color{0, 1, 0, 1}, 0.333f, 0.333f);
        } else {
            AudioManager::PlayOneShot("event:/Minigames/3Cards/NoPoints");
            if (ui)
                eng::Tweens::ShakePosition(ui->transform(), 0.666f, 0.666f * TableVector({1, 0, 0}).x, 8, 66.0f, false,
                                           true);
            TintAndBack(tint, eng::Color{1, 0, 0, 1}, 0.222f, 0.111f);
        }
        co_await eng::Seconds(0.3333f);
    }
    co_await eng::Seconds(1.666f);
    if (self == nullptr) co_return;
    // Read before EndRound, so a value of 1 means the round just scored was the last.
    if (roundsToPlay - 1 <= 0) {
        EndRound();
        for (const auto& ref : playerList) {
            const MG3Cards_Player* p = ref.Get();
            // The score must be exactly 12, and computer players are passed over.
            if (p && p->score == PERFECT_SCORE && p->GetPlayer()->isHuman())
                Achievements::UnlockAchievement(PERFECT_ACHIEVEMENT);
        }
        co_return;
    }
    EndRound();
}

}  // namespace zot
