/*
 * Acts out the dealer's hand: fetching one or two cards, dropping, throwing, and trading places
 * with the other hand. Each public action sets the state and, where it takes cards, books them at
 * once, then starts a coroutine that moves the hand and leaves it in its next state. A hand
 * holding cards ends in READY_TO_DROP and an empty one in FREE. SwitchCard_CR is the exception,
 * since two hands meet there in READY_TO_SWITCH and continue together. Durations are random and
 * divided by the game's speed factor.
 */
#include "game/minigames/shuffle/MG3Cards_Hand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/minigames/shuffle/MG3Cards.h"
#include "game/minigames/shuffle/MG3Cards_Card.h"
#include "game/minigames/shuffle/MG3Cards_Slot.h"

namespace zot {

namespace {
using HS = MG3Cards_Hand::MGCardHandtate;
using HA = MG3Cards_Hand::MGCardAnimation;
using SS = MG3Cards_Slot::MGCardSlotState;

constexpr const char* MIX_SFX = "event:/Minigames/3Cards/MixCards";
constexpr const char* FLIP_SFX = "event:/Minigames/3Cards/FlipCard";
constexpr const char* ASSIGNED_SFX = "event:/Minigames/3Cards/AssignedCard";

float Speed() { return MG3Cards::SpeedMultiplier(); }
// A vector given in table units, in world units.
eng::Vec3 Table(const eng::Vec3& v) { return MG3Cards::TableVector(v); }
// Only a FREE slot is booked; a slot in another state is left as it is.
void BookToReceive(MG3Cards_Slot* slot) {
    if (slot && slot->state == SS::FREE) slot->state = SS::BOOKED_TO_RECEIVE;
}
}  // namespace

void MG3Cards_Hand::Awake() {
    // The two lists are paired by index, and entries beyond the shorter one are ignored. If an
    // animation is listed twice, the first sprite stays.
    const std::size_t n = std::min(mgCardAnimations.size(), mgCardAnimSprites.size());
    for (std::size_t i = 0; i < n; ++i) cardAnimationsDictionary.emplace(mgCardAnimations[i], mgCardAnimSprites[i]);
    // The starting x is where the arm stands upright; Update leans it by the distance from here.
    pivotX = transform()->position().x;
    if (eng::ToolkitSprite* s = handSpriteRenderer.Get()) _baseOrder = s->sortingOrder();
}

// The distance has no sign, so the side is worked out separately: left of the pivot gives a
// negative angle, right a positive one. Height plays no part because y and z are passed as 0.
void MG3Cards_Hand::Update() {
    // In table units, so a scaled table turns the arm as much as a plain one.
    rotationZ = MG3Cards::TableDistance({transform()->position().x, 0, 0}, {pivotX, 0, 0}) *
                (transform()->position().x < pivotX ? -1.0f : 1.0f) * ARM_DEGREES_PER_UNIT;
    if (eng::GameObject* arm = armTransform.Get()) arm->transform()->SetEulerAngles({0, 0, rotationZ});
}

// Passes over Refs whose card is gone. After a double take this is the second card, since Hold
// puts that one in front.
MG3Cards_Card* MG3Cards_Hand::FirstCard() const {
    for (const auto& c : cardsInHand)
        if (c.Get()) return c.Get();
    return nullptr;
}

// An animation without a sprite logs a warning and keeps the picture shown before.
void MG3Cards_Hand::SetHandAnimation(MGCardAnimation animation) {
    auto it = cardAnimationsDictionary.find(animation);
    eng::ToolkitSprite* s = handSpriteRenderer.Get();
    if (it == cardAnimationsDictionary.end()) {
        eng::Log::Warning("MG3Cards_Hand: no sprite for hand animation " + std::to_string(static_cast<int>(animation)),
                          this);
        return;
    }
    if (s) s->SetSprite(it->second);
}

// The seconds are used as given, so callers divide by Speed() themselves.
void MG3Cards_Hand::MoveTo(const eng::Vec3& position, float seconds) {
    eng::Tweens::Move(transform(), position, seconds);
}

void MG3Cards_Hand::TakeCard(MG3Cards_Card* card) {
    if (!card) return;
    // State and booking are set here rather than in the coroutine's later steps, so anyone looking
    // right after the call finds the hand busy and the card spoken for.
    state = HS::TAKING_CARD;
    card->BookCard();
    StartRoutine(TakeCard_CR(card));
}

void MG3Cards_Hand::TakeDoubleCard(MG3Cards_Card* card1, MG3Cards_Card* card2) {
    if (!card1 || !card2) return;
    state = HS::TAKING_CARD;
    card1->BookCard();
    // The second card is booked now although the hand reaches it only after fetching the first.
    card2->BookCard();
    StartRoutine(TakeDoubleCard_CR(card1, card2));
}

void MG3Cards_Hand::DropCard(MG3Cards_Card* card, MG3Cards_Slot* slot) {
    state = HS::DROPPING;
    StartRoutine(DropCard_CR(card, slot));
}

void MG3Cards_Hand::ThrowCard(MG3Cards_Card* card, MG3Cards_Slot* slot) {
    state = HS::DROPPING;
    StartRoutine(ThrowCard_CR(card, slot));
}

// Both hands must be sent, since each waits for the other. A null card still starts the routine,
// so the partner is not left waiting for this hand.
void MG3Cards_Hand::SwitchCards(MG3Cards_Card* card, MG3Cards_Slot* slot) {
    state = HS::TAKING_CARD;
    if (card) card->BookCard();
    StartRoutine(SwitchCard_CR(card, slot));
}

// Starts a small random move and returns its length, so the caller can wait for it. The pull along
// z is 0.333 to 0.666 and does not grow with the table.
float MG3Cards_Hand::Jiggle() {
    const float t = eng::Random::Float(0.111f, 0.333f) / Speed();
    const eng::Vec2 c = eng::Random::InCircle();
    const float r = eng::Random::Float(0.333f, 0.666f);
    MoveTo(transform()->position() + Table({c.x, c.y, 0}) + eng::Vec3{0, 0, -r}, t);
    return t;
}

void MG3Cards_Hand::Hold(MG3Cards_Card* card, bool atFront) {
    if (atFront) cardsInHand.insert(cardsInHand.begin(), eng::Ref<MG3Cards_Card>(card));
    else cardsInHand.emplace_back(card);
    card->TakeCard(this);
}

// Clears out Refs to destroyed cards as well, so that the emptiness test in SettleAfterRelease
// counts live cards.
void MG3Cards_Hand::Release(MG3Cards_Card* card) {
    std::erase_if(cardsInHand, [card](const eng::Ref<MG3Cards_Card>& c) { return c.Get() == card || c == nullptr; });
}

// Must follow Release, as it judges by what is left: one card of two remaining gives GRAB1 and
// READY_TO_DROP, none gives FREE.
void MG3Cards_Hand::SettleAfterRelease() {
    if (!cardsInHand.empty()) {
        SetHandAnimation(HA::GRAB1);
        state = HS::READY_TO_DROP;
    } else {
        SetHandAnimation(HA::FREE);
        state = HS::FREE;
    }
}

eng::Routine MG3Cards_Hand::TakeCard_CR(eng::Ref<MG3Cards_Card> card) {
    float t = eng::Random::Float(0.333f, 0.666f) / Speed();
    if (card != nullptr) MoveTo(card->transform()->position() + eng::Vec3{0, 0, -0.1f}, t);
    co_await eng::Seconds(t / 2);
    co_await eng::Seconds(t / 2);
    // The card vanished on the way. Settling here keeps the hand from being stuck in TAKING_CARD.
    if (card == nullptr) {
        SettleAfterRelease();
        co_return;
    }
    Hold(card.Get(), false);
    SetHandAnimation(HA::GRAB1);
    AudioManager::PlayOneShot(MIX_SFX);
    co_await eng::Seconds(0.1f / Speed());
    t = Jiggle();
    // The card is a child of the hand by now, so this tilt of up to 3.666 degrees is relative to
    // the hand.
    if (card != nullptr) card->transform()->SetLocalEulerAngles({0, 0, eng::Random::Float(-3.666f, 3.666f)});
    co_await eng::Seconds(t);
    state = HS::READY_TO_DROP;
}

eng::Routine MG3Cards_Hand::TakeDoubleCard_CR(eng::Ref<MG3Cards_Card> card1, eng::Ref<MG3Cards_Card> card2) {
    float t = eng::Random::Float(0.333f, 0.666f) / Speed();
    if (card1 != nullptr) MoveTo(card1->transform()->position() + eng::Vec3{0, 0, -0.1f}, t);
    co_await eng::Seconds(t / 2);
    co_await eng::Seconds(t / 2);
    // If the first card is gone, the hand still goes on to the second.
    if (card1 != nullptr) {
        Hold(card1.Get(), false);
        AudioManager::PlayOneShot(MIX_SFX);
        SetHandAnimation(HA::GRAB1);
    }
    co_await eng::Seconds(0.1f / Speed());
    Jiggle();
    if (card1 != nullptr) card1->transform()->SetLocalEulerAngles({0, 0, eng::Random::Float(-3.666f, 3.666f)});
    // The way to the second card is started over the jiggle: it is the last move started, so it wins and
    // the hand arrives at the card.
    t = eng::Random::Float(0.333f, 0.666f) / Speed();
    if (card2 != nullptr) MoveTo(card2->transform()->position() + eng::Vec3{0, 0, -0.1f}, t);
    AudioManager::PlayOneShot(MIX_SFX);
    co_await eng::Seconds(t);
    if (card2 != nullptr) {
        // Placed in front, so FirstCard offers the card picked up last.
        Hold(card2.Get(), true);
        SetHandAnimation(HA::GRAB2);
    }
    t = Jiggle();
    if (card2 != nullptr) card2->transform()->SetLocalEulerAngles({0, 0, eng::Random::Float(-3.666f, 3.666f)});
    co_await eng::Seconds(t);
    // Both cards may have vanished on the way; the hand is then free again.
    state = cardsInHand.empty() ? HS::FREE : HS::READY_TO_DROP;
}

eng::Routine MG3Cards_Hand::DropCard_CR(eng::Ref<MG3Cards_Card> card, eng::Ref<MG3Cards_Slot> slot) {
    const float t = eng::Random::Float(0.333f, 0.666f) / Speed();
    // Booked before the hand sets off, so the slot is marked as taken during the whole trip.
    BookToReceive(slot.Get());
    if (slot != nullptr) MoveTo(slot->transform()->position(), t);
    co_await eng::Seconds(t);
    if (card != nullptr && slot != nullptr) card->DropCard(slot.Get());
    Release(card.Get());
    AudioManager::PlayOneShot(FLIP_SFX);
    SetHandAnimation(HA::FREE);
    SettleAfterRelease();
}

eng::Routine MG3Cards_Hand::ThrowCard_CR(eng::Ref<MG3Cards_Card> card, eng::Ref<MG3Cards_Slot> slot) {
    float t = eng::Random::Float(0.333f, 0.444f) / Speed();
    BookToReceive(slot.Get());
    // Lifts the hand by 2.111 to 2.666 table units before the toss.
    MoveTo(transform()->position() + Table({0, eng::Random::Float(2.111f, 2.666f), 0}), t);
    co_await eng::Seconds(t);
    t = eng::Random::Float(0.1666f, 0.6666f) / Speed();
    if (slot != nullptr) {
        // The punch swings the hand one unit away from the slot, as a wind-up for the throw.
        const eng::Vec3 away = (transform()->position() - slot->transform()->position()).Normalized();
        eng::Tweens::PunchPosition(transform(), away, t, 3, 0.666f);
    }
    // The card leaves at 0.5666 of the punch, and the wait after the toss brings the total to
    // 1.1666 of it. With t = 0.5 the card goes at 0.28 s and the hand settles at 0.58 s, after the
    // punch has ended.
    co_await eng::Seconds(t * 0.5666f);
    if (card != nullptr && slot != nullptr) {
        // The sprite follows the direction of flight: a card at x = 3 bound for a slot at x = 1
        // gives TOSS_L. Equal x gives TOSS_R.
        SetHandAnimation(card->transform()->position().x > slot->transform()->position().x ? HA::TOSS_L : HA::TOSS_R);
        card->ThrowCard(slot.Get());
    }
    Release(card.Get());
    AudioManager::PlayOneShot(ASSIGNED_SFX);
    co_await eng::Seconds(t * 0.6f);
    SettleAfterRelease();
}

eng::Routine MG3Cards_Hand::SwitchCard_CR(eng::Ref<MG3Cards_Card> card, eng::Ref<MG3Cards_Slot> slot) {
    const eng::Vec3 up = Table({0, 1, 0});
    float t = eng::Random::Float(0.333f, 0.666f) / Speed();
    if (card != nullptr) MoveTo(card->transform()->position() + up + eng::Vec3{0, 0, -0.1f}, t);
    co_await eng::Seconds(t);
    if (card != nullptr) Hold(card.Get(), false);
    SetHandAnimation(eng::Random::Int(0, 3) < 2 ? HA::DRAG : HA::HOLD);
    const float d = eng::Random::Float(0.111f, 0.333f) / Speed();
    const eng::Vec2 c = eng::Random::InCircle();
    const float r = eng::Random::Float(0.333f, 0.666f);
    MoveTo(transform()->position() + up + Table({c.x * r, c.y * r, 0}), d);
    transform()->SetLocalEulerAngles({0, 0, eng::Random::Float(-1.666f, 1.666f)});
    co_await eng::Seconds(d);
    MG3Cards_Hand* other = otherHand.Get();
    // Read on arrival: the hand that comes second finds its partner waiting. This one answer sets
    // both the drawing order and the side of the arc, so the two hands get opposite values.
    const bool firstHandReady = other && other->state == HS::READY_TO_SWITCH;
    sortingOrder = firstHandReady ? 1 : 2;
    // Added to the order saved in Awake, so repeated switches do not pile up: a base of 10 gives
    // 11 for the second hand and 12 for the first.
    if (eng::ToolkitSprite* s = handSpriteRenderer.Get()) s->SetSortingOrder(_baseOrder + sortingOrder);
    state = HS::READY_TO_SWITCH;
    // The other hand may never come (gone with its scene): then this one lays its card where it is bound.
    while (otherHand != nullptr && otherHand->state != HS::READY_TO_SWITCH) co_await eng::NextFrame;
    BookToReceive(slot.Get());
    AudioManager::PlayOneShot(MIX_SFX);
    if (slot != nullptr) {
        const eng::Vec3 target = slot->transform()->position() + up;
        const float distance = MG3Cards::TableDistance(transform()->position(), target);
        // Time grows with the square root of the distance: 2 units take 0.311 to 0.333 s at speed
        // 1, and 8 units only twice that.
        const float duration = eng::Random::Float(0.1555f, 0.1666f) * std::sqrt(2.0f * distance) / Speed();
        // One hand arcs upwards and the other downwards, so they pass on different sides. The
        // state stays READY_TO_SWITCH during the jump, which lets the waiting partner see it on
        // its next frame.
        eng::Tweens::Jump(transform(), target, (firstHandReady ? 1.666f : -1.666f) * Table({0, 1, 0}).y, 1, duration);
        co_await eng::Seconds(duration);
    }
    if (card != nullptr && slot != nullptr) card->DropCard(slot.Get());
    Release(card.Get());
    SetHandAnimation(HA::FREE);
    state = HS::FREE;
}

// Ties the enum names to their values during static initialisation; the comma expression ends in
// true to fill the constant.
static const bool kEnums =
    (eng::RegisterEnum<HA>("MG3Cards_Hand.MGCardAnimation", {{"REST", HA::REST},
                                                             {"FREE", HA::FREE},
                                                             {"DRAG", HA::DRAG},
                                                             {"GRAB1", HA::GRAB1},
                                                             {"GRAB2", HA::GRAB2},
                                                             {"HOLD", HA::HOLD},
                                                             {"FLIP", HA::FLIP},
                                                             {"TOSS_L", HA::TOSS_L},
                                                             {"TOSS_R", HA::TOSS_R},
                                                             {"FLIP_SIDE", HA::FLIP_SIDE}}),
     eng::RegisterEnum<HS>("MG3Cards_Hand.MGCardHandtate", {{"FREE", HS::FREE},
                                                            {"TAKING_CARD", HS::TAKING_CARD},
                                                            {"READY_TO_DROP", HS::READY_TO_DROP},
                                                            {"DROPPING", HS::DROPPING},
                                                            {"READY_TO_SWITCH", HS::READY_TO_SWITCH}}),
     true);
static const auto kReg = eng::Register<MG3Cards_Hand, eng::Component>("MG3Cards_Hand")
                             .Field("mgCardAnimations", &MG3Cards_Hand::mgCardAnimations)
                             .Field("mgCardAnimSprites", &MG3Cards_Hand::mgCardAnimSprites)
                             .Field("otherHand", &MG3Cards_Hand::otherHand)
                             .Field("handSpriteRenderer", &MG3Cards_Hand::handSpriteRenderer)
                             .Field("armTransform", &MG3Cards_Hand::armTransform);

}  // namespace zot
