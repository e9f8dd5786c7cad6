/*
 * Shows a playing card and its shadow. SetCard derives cardID from the card's type, and cardID
 * chooses the colour and sprite of the face; a reveal or cheat jump plays a flip clip and ends in
 * SetCard, which puts the face back. The timed parts are routines that hold a Ref and test it
 * after waiting, as the object may be destroyed meanwhile. The shadow lives beside the card and
 * copies its frame, place and sorting order in Update.
 */
#include "game/minigames/gambling/MG08Card.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"

namespace zot {

// ---- the card ----

eng::Color MG08Card::TypeColor(int type) {
    if (type < 0 || type > 3) return eng::Color::white();
    return ZotCONSTS::Get().PLAYER_COLORS[static_cast<std::size_t>(type)];
}

eng::Color MG08Card::GetColor() const { return TypeColor(cardID); }

std::string MG08Card::GetSpriteName() const {
    return cardID >= 0 && cardID < 4 ? cardSpriteNames[static_cast<std::size_t>(cardID)] : std::string();
}

void MG08Card::SetFaceColor(const eng::Color& c) {
    if (eng::ToolkitSprite* s = CardSprite.Get()) s->SetColor(c);
}

void MG08Card::Play(const char* clip) {
    if (eng::ToolkitSprite* s = CardSprite.Get())
        if (auto* a = s->gameObject()->GetComponent<eng::SpriteAnimator>()) a->Play(clip);
}

// The animator is stopped first so that a running clip can't write its frames over the new sprite.
// A type without a sprite name changes only the colour and keeps the old picture.
void MG08Card::SetCard(CardType type) {
    cardType = type;
    cardID = static_cast<int>(type);
    eng::ToolkitSprite* s = CardSprite.Get();
    if (!s) return;
    if (auto* a = s->gameObject()->GetComponent<eng::SpriteAnimator>()) a->Stop();
    s->SetColor(GetColor());
    if (const std::string name = GetSpriteName(); !name.empty()) s->SetSprite(name);
}

void MG08Card::SetGlowLevel(float level) {
    eng::ToolkitSprite* g = glowSprite.Get();
    if (!g) return;
    const eng::Color c = GetColor();
    glowColor = {c.r * 1.666f, c.g * 1.666f, c.b * 1.666f, level};
    g->SetColor(glowColor);
}

// The routine uses glowSprite without a test of its own, so this check has to come first.
void MG08Card::VictoryGlow(const eng::Color& color) {
    if (glowSprite.Get()) StartRoutine(VictoryGlow_CR(color));
}

// The colour is taken by value because the routine outlives the call. The glow goes up to 1, down
// to 0.5, up to 1 and out, about 0.94 s in all: 0.642 s of waits and the last fade of 0.3 s.
eng::Routine MG08Card::VictoryGlow_CR(eng::Color color) {
    eng::ToolkitSprite* g = glowSprite.Get();
    eng::Ref<eng::ToolkitSprite> keep(g);
    glowColor = {color.r, color.g, color.b, 0};
    g->SetColor(glowColor);
    const auto fade = [&](float a, float t) {
        if (keep != nullptr)
            eng::Tweens::MemberAlpha(g, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor, a, t);
    };
    fade(1, 0.3f);
    co_await eng::Seconds(0.22f);
    fade(0.5f, 0.2f);
    co_await eng::Seconds(0.2f);
    fade(1, 0.2f);
    co_await eng::Seconds(0.222f);
    fade(0, 0.3f);
}

void MG08Card::CardFlipBackAnim() {
    Play("card_flip_back");
    SetFaceColor(eng::Color::white());
}

void MG08Card::CardFlipRevealAnim() {
    Play("card_flip");
    SetFaceColor(GetColor());
}

void MG08Card::RevealCard() {
    SetCard(cardType);
    StartRoutine(Reveal_CR());
}

// This second SetCard stops the flip clip after 0.0666 s and puts the face on, so the clip is seen
// only for that moment.
eng::Routine MG08Card::Reveal_CR() {
    eng::Ref<MG08Card> self(this);
    Play("card_flip");
    co_await eng::Seconds(0.0666f);
    if (self == nullptr) co_return;
    SetCard(cardType);
}

void MG08Card::CardFlipAndBack(eng::Transform* targetPos, int sortingLayer) {
    Play("card_flip_back");
    StartRoutine(FlipAndBack_CR(targetPos, sortingLayer));
}

// The target is held as a Ref since it can vanish in the 0.4 s before the move; the card then
// stays where it is. Hiding and the new sorting order wait for the move to end, so the card keeps
// its old order in flight.
eng::Routine MG08Card::FlipAndBack_CR(eng::Ref<eng::Transform> target, int order) {
    eng::Ref<MG08Card> self(this);
    co_await eng::Seconds(0.05f);
    if (self == nullptr) co_return;
    SetFaceColor(eng::Color::white());
    co_await eng::Seconds(0.35f);
    if (self == nullptr || target == nullptr) co_return;
    eng::Tweens::Move(transform(), target->position(), 0.25f).SetEase(eng::Ease::OutSine).OnComplete([self, order] {
        if (self == nullptr) return;
        self->gameObject()->SetActive(false);
        self->SetSortingLayer(order);
    });
    eng::Tweens::Rotate(transform(), target->eulerAngles(), 0.25f).SetEase(eng::Ease::OutSine);
    co_await eng::Seconds(0.4f);
    if (self == nullptr) co_return;
    if (eng::ToolkitSprite* s = CardSprite.Get())
        eng::Tweens::Virtual(1, 0, 0.15f, [keep = eng::Ref<eng::ToolkitSprite>(s)](float a) {
            if (keep != nullptr) keep->SetColor({1, 1, 1, a});
        });
}

void MG08Card::CheatCard(int newCardType) { StartRoutine(CheatCardRoutine(newCardType)); }

// Gives a unit direction in the XY plane: (3, 4, 0) becomes (-0.6, -0.8, 0). The origin itself has
// no direction, so it yields a zero vector.
eng::Vec3 MG08Card::TowardsOrigin(const eng::Vec3& p) {
    const eng::Vec3 d(-p.x, -p.y, 0);
    return p.Length() <= 1e-5f ? eng::Vec3() : d.Normalized();
}

// Lifts by h plus 0.2 in z and moves away from the origin by h / 0.666. From (3, 4, 0) with h =
// 0.666 that is one unit outwards: (3.6, 4.8, 0.866).
eng::Vec3 MG08Card::JumpPosition(const eng::Vec3& p, float h) {
    const eng::Vec3 d = TowardsOrigin(p);
    const float c = h / 0.666f;
    return eng::Vec3(p.x - c * d.x, p.y - c * d.y, p.z + 0.2f - c * d.z) + eng::Vec3(0, 0, 1) * h;
}

eng::Vec3 MG08Card::CalculateJumpPos(float jumpHeight) const {
    return JumpPosition(transform()->position(), jumpHeight);
}

// Place and scale are read before the tweens change them. The card rises with half the random
// offset and lands with all of it, so it comes down up to 0.666 from its start in x and in y. With
// h = 2 it grows by 1 + 2 / 6.666, about 1.3.
eng::Routine MG08Card::CheatCardRoutine(int newCardType) {
    eng::Ref<MG08Card> self(this);
    eng::Transform* t = transform();
    const eng::Vec3 scale = t->localScale(), pos = t->position();
    const float h = eng::Random::Float(1.0f, 2.666f);
    const eng::Vec3 o(eng::Random::Float(-0.666f, 0.666f), eng::Random::Float(-0.666f, 0.666f), 0);
    eng::Vec3 angles = t->eulerAngles();
    angles.z += eng::Random::Float(-180.0f, 180.0f);
    eng::Tweens::Rotate(t, angles, JUMP_TIME, eng::RotateMode::FullRange).SetEase(rotationEase);
    eng::Tweens::Scale(t, scale * (1 + h / 6.666f), RISE_TIME);
    eng::Tweens::Move(t, CalculateJumpPos(h) + o * 0.5f, RISE_TIME);
    SetFaceColor(eng::Color::white());
    Play("card_flip");
    co_await eng::Seconds(RISE_TIME);
    if (self == nullptr) co_return;
    eng::Tweens::Move(t, pos + o, 0.2f).SetEase(eng::Ease::Linear);
    eng::Tweens::Scale(t, scale, 0.15f);
    co_await eng::Seconds(0.2f);
    if (self == nullptr) co_return;
    eng::Tweens::KillFor(t);
    SetCard(newCardType);
}

int MG08Card::GetSortingLayer() const { return CardSprite.Get() ? CardSprite->sortingOrder() : 0; }

void MG08Card::SetSortingLayer(int order) {
    if (eng::ToolkitSprite* s = CardSprite.Get()) s->SetSortingOrder(order);
}

// ---- the shadow ----

eng::Vec3 MG08CardShadow::ShadowPosition(const eng::Vec3& card) {
    // The offset runs towards the origin with the slope JumpPosition uses outwards: a card at (3,
    // 4, 0.666) has its shadow at (2.4, 3.2, 0.866).
    const eng::Vec3 d = MG08Card::TowardsOrigin(card);
    return eng::Vec3(card.x, card.y, card.z + 0.2f) + d * (card.z / 0.666f);
}

// Only a negative depth fades the shadow: a start of 0.5 gives about 0.286 at depth -1 and the
// floor of 0.0666 at -3. The start must not be below 0.0666, because std::clamp needs its low
// bound no higher than the high one.
float MG08CardShadow::ShadowAlpha(float start, float cardDepth) {
    return std::clamp(start + cardDepth / 4.6666f, 0.0666f, start);
}

void MG08CardShadow::Start() {
    // The card is looked up through the parent before SetParent moves the shadow out beside it;
    // from then on mycard is the link between them.
    if (!mycard.Get() && transform()->parent()) mycard = transform()->parent()->gameObject()->GetComponent<MG08Card>();
    MG08Card* card = mycard.Get();
    if (card) {
        card->myShadow = this;
        transform()->SetParent(card->transform()->parent(), true);
    }
    mySpriteRenderer = gameObject()->GetComponent<eng::ToolkitSprite>();
    if (eng::ToolkitSprite* s = mySpriteRenderer.Get()) {
        myColor = s->color();
        startingAlpha = myColor.a;
    }
}

void MG08CardShadow::SyncFrame() {
    eng::ToolkitSprite* s = mySpriteRenderer.Get();
    const eng::ToolkitSprite* sync = syncAnimation.Get();
    if (s && sync && sync->spriteId() != s->spriteId() && sync->collection() == s->collection())
        s->SetSprite(sync->spriteId());
}

void MG08CardShadow::Update() {
    eng::ToolkitSprite* s = mySpriteRenderer.Get();
    const MG08Card* card = mycard.Get();
    if (!s || !card) return;
    const eng::ToolkitSprite* sync = syncAnimation.Get();
    // No longer a child of the card, the shadow isn't hidden along with it and has to copy the
    // visibility; without a syncAnimation it stays hidden.
    s->SetEnabled(sync && sync->enabled() && sync->gameObject()->activeInHierarchy());
    const eng::Vec3 c = card->transform()->position();
    shadowPos = ShadowPosition(c);
    xyDirection = MG08Card::TowardsOrigin(c);
    transform()->SetPosition(shadowPos);
    const float k = ShadowScale(shadowPos.z);
    transform()->SetLocalScale({k, k, k});
    transform()->SetRotation(card->transform()->rotation());
    SyncFrame();
    s->SetColor({myColor.r, myColor.g, myColor.b, ShadowAlpha(startingAlpha, c.z)});
    const int face = card->GetSortingLayer();
    // Keeps the shadow three orders under the face: 10 for the card gives 7.
    if (face != s->sortingOrder() + 3) s->SetSortingOrder(face - 3);
}

// A second sync in the frame catches a sprite change made after Update.
void MG08CardShadow::LateUpdate() { SyncFrame(); }

// Update doesn't run while disabled, so the sprite is switched off here; the next Update decides
// its visibility again.
void MG08CardShadow::OnDisable() {
    if (eng::ToolkitSprite* s = mySpriteRenderer.Get()) s->SetEnabled(false);
}

static const bool kEnums =
    (eng::RegisterEnum<MG08Card::CardType>("MG08Card.CardType", {{"rhombus", MG08Card::CardType::rhombus},
                                                                 {"star", MG08Card::CardType::star},
                                                                 {"cross", MG08Card::CardType::cross},
                                                                 {"triangle", MG08Card::CardType::triangle},
                                                                 {"white", MG08Card::CardType::white}}),
     true);

static const auto kReg = eng::Register<MG08Card, eng::Component>("MG08Card")
                             .Field("cardType", &MG08Card::cardType)
                             .Field("glowSprite", &MG08Card::glowSprite)
                             .Field("CardSprite", &MG08Card::CardSprite);

static const auto kRegShadow = eng::Register<MG08CardShadow, eng::Component>("MG08CardShadow")
                                   .Field("mycard", &MG08CardShadow::mycard)
                                   .Field("syncAnimation", &MG08CardShadow::syncAnimation);

}  // namespace zot
