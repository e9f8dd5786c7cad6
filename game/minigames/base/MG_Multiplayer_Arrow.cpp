/*
 * Draws a selector that several players can share. Other code sets the direction and fills
 * selectedByPlayers; Update compares both with the last applied state and calls SetArrowDirection
 * or UpdatePlayerSelection when they differ. The first swaps the sprites on all the rings, the
 * second shows the root for the current number of selectors and colours its segments. OnEnable may
 * start a scale effect towards startingScale, and a white pulse can run on the first ring while
 * someone is selecting.
 */
#include "game/minigames/base/MG_Multiplayer_Arrow.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/minigames/base/MGPlayer.h"

namespace zot {

namespace {
using AD = MG_Multiplayer_Arrow::ArrowDirection;
// Brightens by two thirds and replaces the alpha instead of scaling it. Channels are not capped:
// 0.9 becomes about 1.5.
eng::Color Bright(const eng::Color& c, float alpha) { return {c.r * 1.666f, c.g * 1.666f, c.b * 1.666f, alpha}; }
// Gives a at t = 0 and b at t = 1. It does not limit t, so callers pass a value between 0 and 1.
eng::Color Lerp(const eng::Color& a, const eng::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Each list of renderers walks its own length; a missing sprite name leaves the renderer as it is.
void Apply(std::vector<eng::Ref<eng::ToolkitSprite>>& renderers, const std::vector<std::string>* sprites) {
    if (!sprites) return;
    for (std::size_t i = 0; i < renderers.size(); ++i)
        SetSpriteByName(renderers[i].Get(), *sprites, static_cast<int>(i));
}
}  // namespace

// Pastes n into the member names and collects pointers to them. The five sprite lists must stay in
// the order of ArrowDirection, because SetArrowDirection uses the enum's value as the index.
#define ZOT_RING(n)                                                                                        \
    Ring {                                                                                                 \
        &border_##n##_renderers, &border_##n##_renderers_glow, &border_##n##_ps,                           \
            {&border_##n##_sprite_UP, &border_##n##_sprite_DOWN, &border_##n##_sprite_LEFT,                \
             &border_##n##_sprite_RIGHT, &border_##n##_sprite_CARD},                                       \
            {&border_##n##_sprite_UP_glow, &border_##n##_sprite_DOWN_glow, &border_##n##_sprite_LEFT_glow, \
             &border_##n##_sprite_RIGHT_glow, &border_##n##_sprite_CARD_glow},                             \
    }

// The returned Ring holds only pointers into this component's own lists, so copying it is cheap
// and writing through it changes the component. Numbers other than 1 to 3 give ring 4.
MG_Multiplayer_Arrow::Ring MG_Multiplayer_Arrow::RingOf(int n) {
    switch (n) {
        case 1: return ZOT_RING(1);
        case 2: return ZOT_RING(2);
        case 3: return ZOT_RING(3);
        default: return ZOT_RING(4);
    }
}
#undef ZOT_RING

void MG_Multiplayer_Arrow::Start() {
    SetArrowDirection(direction);
    UpdatePlayerSelection();
    // Keeps the pose that ResetStartTransform goes back to, so that method is meaningful only
    // after Start. Position and rotation are kept separately from the local scale.
    _startPos = transform()->position();
    _startRot = transform()->rotation();
    _startScale = transform()->localScale();
}

void MG_Multiplayer_Arrow::Init() {
    // The resting scale is taken once, before the first effect. Taken again on a later enable, it
    // could catch the object halfway through a tween and make that size the new target.
    startingScale = transform()->localScale();
    initialized = true;
}

void MG_Multiplayer_Arrow::OnEnable() {
    if (!initialized) Init();
    // popAfterScale only chooses the kind of effect; without doScaleWhenEnabled neither one runs.
    if (!doScaleWhenEnabled) return;
    if (popAfterScale) DoPopFx();
    else DoScaleFx();
}

void MG_Multiplayer_Arrow::DoScaleFx() {
    // An effect still running is stopped first, or two tweens would write the same scale. The
    // start value of 1 / 0.9, about 1.11, is absolute and not relative to startingScale.
    twScale.Kill();
    transform()->SetLocalScale(eng::Vec3(1 / 0.9f, 1 / 0.9f, 1 / 0.9f));
    twScale = eng::Tweens::Scale(transform(), startingScale, doScaleFxTime).SetEase(eng::Ease::OutBack);
}

// Splits doScaleFxTime in two: a third to reach startingScale, then two thirds for the punch. With
// the default 0.3666 that is about 0.122 and 0.244 seconds.
void MG_Multiplayer_Arrow::DoPopFx() {
    twScale.Kill();
    transform()->SetLocalScale(eng::Vec3(1 / 0.9f, 1 / 0.9f, 1 / 0.9f));
    eng::Ref<MG_Multiplayer_Arrow> self(this);
    twScale =
        eng::Tweens::Scale(transform(), startingScale, doScaleFxTime / 3).SetEase(eng::Ease::Linear).OnComplete([self] {
            // The callback runs later, when the component may be gone, so it goes through a
            // reference instead of this.
            if (self == nullptr) return;
            // Kept in twScale as well, so the next effect can stop the punch just like the first
            // half.
            self->twScale = eng::Tweens::PunchScale(self->transform(), eng::Vec3(6.666f, 6.666f, 6.666f),
                                                    self->doScaleFxTime * 2 / 3, 0, 1.0f);
        });
}

// Switches the sprites to dir and records what was there before. From UP to CARD in touch play,
// _prevDirection stays UP, also when CARD is applied again. In the other cases it takes the old
// direction: UP to LEFT leaves UP there, the next Update sees the difference and applies LEFT once
// more, and then both are LEFT.
void MG_Multiplayer_Arrow::SetArrowDirection(AD dir) {
    const Game* game = Game::existing();
    // Without a Game object the selector behaves as in touch play.
    const bool touchPlay = !game || !game->controllerConnected;
    if (dir == AD::CARD && touchPlay) {
        // Touch play keeps the last real direction to come back to.
        if (direction != AD::CARD) _prevDirection = direction;
    } else {
        _prevDirection = direction;
    }
    direction = dir;
    const int d = static_cast<int>(dir);
    // There are four button sprites but five directions. CARD has the value 4 and no entry here,
    // which is why the button is disabled for it.
    const std::vector<std::string> buttons{spriteUP, spriteDOWN, spriteLEFT, spriteRIGHT};
    if (eng::ToolkitSprite* b = buttonSprite.Get()) {
        b->SetEnabled(dir != AD::CARD);
        SetSpriteByName(b, buttons, d);
    }
    // All four rings get the new sprites, not just the visible one, so UpdatePlayerSelection can
    // show another ring without touching sprites.
    for (int n = 1; n <= 4; ++n) {
        Ring r = RingOf(n);
        Apply(*r.renderers, r.sprites[d]);
        Apply(*r.glows, r.glowSprites[d]);
        if (n == 1) {
            Apply(border_0_renderers, r.sprites[d]);
            Apply(border_0_renderers_glow, r.glowSprites[d]);
        }
    }
}

void MG_Multiplayer_Arrow::UpdatePlayerSelection() {
    // The position in this list is the number of selecting players. With more than four selectors
    // no root is shown at all.
    const std::vector<eng::GameObject*> roots{unselected_root.Get(), selectedByOne_root.Get(), selectedByTwo_root.Get(),
                                              selectedByThree_root.Get(), selectedByForth_root.Get()};
    for (eng::GameObject* root : roots) SetActive(root, false);
    const int k = static_cast<int>(selectedByPlayers.size());
    if (k == 0) SetActive(roots[0], true);
    if (k >= 1 && k <= 4) {
        SetActive(roots[static_cast<std::size_t>(k)], true);
        Ring r = RingOf(k);
        // Segment i belongs to selector i, and the loop stops at the shorter list. A selector that
        // is gone leaves its segment's colour unchanged.
        for (std::size_t i = 0; i < r.renderers->size() && i < selectedByPlayers.size(); ++i) {
            MGPlayer* p = selectedByPlayers[i].Get();
            if (!p) continue;
            const eng::Color c = p->GetColor();
            if (eng::ToolkitSprite* s = (*r.renderers)[i].Get()) s->SetColor(c);
            if (i < r.ps->size())
                if (eng::ParticleSystem* ps = (*r.ps)[i].Get()) ps->main.startColor = Bright(c, 0.333f);
            // A lone selector gets a faint glow, with the same alpha of 0.333 that the pulse uses;
            // shared rings glow at full alpha.
            if (i < r.glows->size())
                if (eng::ToolkitSprite* g = (*r.glows)[i].Get()) g->SetColor(Bright(c, k == 1 ? 0.333f : 1.0f));
        }
    }
    // Restarting the pulse makes it set out from the player's own colour. Storing the count last
    // tells Update that this selection has been applied.
    _pulseT = 0.0f;
    lerpingToWhite = true;
    _playersCount = k;
}

void MG_Multiplayer_Arrow::Update() {
    if (_prevDirection != direction) SetArrowDirection(direction);
    // Only a change in the number of players is noticed here. Code that replaces one player with
    // another has to call UpdatePlayerSelection itself.
    if (_playersCount != static_cast<int>(selectedByPlayers.size())) UpdatePlayerSelection();
    if (pulseWhite && _playersCount > 0) UpdatePulseWhite();
}

void MG_Multiplayer_Arrow::UpdatePulseWhite() {
    // Works on the first selector and the first segment of ring 1, and does nothing when either is
    // missing.
    MGPlayer* first = selectedByPlayers.empty() ? nullptr : selectedByPlayers.front().Get();
    eng::ToolkitSprite* segment = border_1_renderers.empty() ? nullptr : border_1_renderers.front().Get();
    if (!first || !segment) return;
    // At 3.333 per second one direction takes about 0.3 seconds, so the way to white and back
    // takes about 0.6.
    _pulseT += eng::Time::Delta() * 3.333f;
    // The clamp makes the last frame of each half land exactly on its end colour, even when
    // _pulseT has run past 1.
    const float t = std::clamp(_pulseT, 0.0f, 1.0f);
    const eng::Color c = first->GetColor(), white = eng::Color::white();
    eng::ToolkitSprite* glow = border_1_renderers_glow.empty() ? nullptr : border_1_renderers_glow.front().Get();
    if (lerpingToWhite) {
        segment->SetColor(Lerp(c, white, t));
        if (glow) glow->SetColor(Bright(segment->color(), 0.333f));
    } else {
        segment->SetColor(Lerp(white, c, t));
        if (glow) glow->SetColor(Bright(c, 0.333f));
    }
    if (_pulseT >= 1.0f) {
        lerpingToWhite = !lerpingToWhite;
        _pulseT = 0.0f;
    }
}

void MG_Multiplayer_Arrow::ResetStartTransform() {
    transform()->SetPosition(_startPos);
    transform()->SetRotation(_startRot);
    transform()->SetLocalScale(_startScale);
}

void MG_Multiplayer_Arrow::SetScale(const eng::Vec3& newScale) {
    // Changing startingScale too makes later scale effects end at the new size instead of the old
    // one.
    startingScale = newScale;
    transform()->SetLocalScale(newScale);
}

using MMA = MG_Multiplayer_Arrow;
// Registers the thirteen fields of one ring. #n turns the number into text and the neighbouring
// literals join, giving names such as "border_2_sprite_UP". The macro has no closing semicolon
// because it sits inside a chain of calls.
#define ZOT_RING_FIELDS(n)                                                              \
    .Field("border_" #n "_renderers", &MMA::border_##n##_renderers)                     \
        .Field("border_" #n "_sprite_UP", &MMA::border_##n##_sprite_UP)                 \
        .Field("border_" #n "_sprite_DOWN", &MMA::border_##n##_sprite_DOWN)             \
        .Field("border_" #n "_sprite_LEFT", &MMA::border_##n##_sprite_LEFT)             \
        .Field("border_" #n "_sprite_RIGHT", &MMA::border_##n##_sprite_RIGHT)           \
        .Field("border_" #n "_renderers_glow", &MMA::border_##n##_renderers_glow)       \
        .Field("border_" #n "_sprite_UP_glow", &MMA::border_##n##_sprite_UP_glow)       \
        .Field("border_" #n "_sprite_DOWN_glow", &MMA::border_##n##_sprite_DOWN_glow)   \
        .Field("border_" #n "_sprite_LEFT_glow", &MMA::border_##n##_sprite_LEFT_glow)   \
        .Field("border_" #n "_sprite_RIGHT_glow", &MMA::border_##n##_sprite_RIGHT_glow) \
        .Field("border_" #n "_ps", &MMA::border_##n##_ps)                               \
        .Field("border_" #n "_sprite_CARD", &MMA::border_##n##_sprite_CARD)             \
        .Field("border_" #n "_sprite_CARD_glow", &MMA::border_##n##_sprite_CARD_glow)

// The comma expression runs the registration and leaves true as the value. Statics in one source
// file are initialised from top to bottom, so the enum is known before kReg below registers the
// direction field.
static const bool kEnums =
    (eng::RegisterEnum<AD>(
         "MG_Multiplayer_Arrow.ArrowDirection",
         {{"UP", AD::UP}, {"DOWN", AD::DOWN}, {"LEFT", AD::LEFT}, {"RIGHT", AD::RIGHT}, {"CARD", AD::CARD}}),
     true);
static const auto kReg = eng::Register<MMA, eng::Component>("MG_Multiplayer_Arrow")
                             .Field("direction", &MMA::direction)
                             .Field("unselected_root", &MMA::unselected_root)
                             .Field("selectedByOne_root", &MMA::selectedByOne_root)
                             .Field("selectedByTwo_root", &MMA::selectedByTwo_root)
                             .Field("selectedByThree_root", &MMA::selectedByThree_root)
                             .Field("selectedByForth_root", &MMA::selectedByForth_root)
                             .Field("buttonSprite", &MMA::buttonSprite)
                             .Field("glowSprite", &MMA::glowSprite)
                             .Field("spriteUP", &MMA::spriteUP)
                             .Field("spriteDOWN", &MMA::spriteDOWN)
                             .Field("spriteLEFT", &MMA::spriteLEFT)
                             .Field("spriteRIGHT", &MMA::spriteRIGHT)
                             .Field("border_0_renderers", &MMA::border_0_renderers)
                             .Field("border_0_renderers_glow", &MMA::border_0_renderers_glow) ZOT_RING_FIELDS(1)
                                 ZOT_RING_FIELDS(2) ZOT_RING_FIELDS(3) ZOT_RING_FIELDS(4)
                             .Field("doScaleWhenEnabled", &MMA::doScaleWhenEnabled)
                             .Field("popAfterScale", &MMA::popAfterScale)
                             .Field("pulseWhite", &MMA::pulseWhite)
                             .Field("doScaleFxTime", &MMA::doScaleFxTime);
#undef ZOT_RING_FIELDS

}  // namespace zot
