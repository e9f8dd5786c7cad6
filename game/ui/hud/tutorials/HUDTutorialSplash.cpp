/*
 * Shows a tutorial card over a frozen game and takes it away on a key press. Show starts
 * ShowSequence, which waits out the delay, freezes time, fades the parts in and at last sets
 * _showDone; Update then lets a key call Hide, whose sequence thaws the game, fades out and
 * destroys the card. _hiding is the flag the sequences share, so that a card closed early is
 * neither frozen nor armed again. The derived cards add their own frame work through UpdateFxs,
 * and the baseball card also runs Demo, a timed script that sets _state for UpdateFxs to animate.
 */
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/localization/Localization.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {
namespace {

// The object's own sprite wins over one found in its children; null in gives null out.
eng::SpriteRendererBase* SpriteOf(eng::GameObject* go) {
    if (!go) return nullptr;
    if (auto* s = go->GetComponent<eng::SpriteRendererBase>()) return s;
    return go->GetComponentInChildren<eng::SpriteRendererBase>(true);
}

}  // namespace

// Time and the pause permission change together. Thawing sets the scale to exactly 1 and does not
// bring back an earlier slow motion.
void HUDTutorialSplash::FreezeGame(bool frozen) {
    eng::Time::SetScale(frozen ? FROZEN_TIME_SCALE : 1.0f);
    if (Game* g = Game::existing()) g->canPause = !frozen;
}

// Game is preferred so that a sequence does not depend on the card that started it. This is why
// the sequences take a Ref and fetch the pointer again after a wait.
eng::Component* HUDTutorialSplash::SequenceHost(eng::Component* fallback) {
    if (Game* g = Game::existing()) return g;
    return fallback;
}

void HUDTutorialSplash::Initialize(std::string_view titleID, std::string_view descriptionID, int player,
                                   float showDelay, std::string_view animationName) {
    // Must be stored before Show, since ShowSequence reads it to time the opening.
    _showDelay = showDelay;
    if (eng::TextMesh* t = titleText.Get()) t->SetText(Localization::GetParsedSentence(titleID, player, false));
    if (eng::TextMesh* d = descriptionText.Get())
        d->SetText(Localization::GetParsedSentence(descriptionID, player, true));
    if (eng::SpriteAnimator* pic = image.Get()) {
        if (animationName.empty()) pic->gameObject()->SetActive(false);
        else pic->Play(animationName);
    }
    Show();
}

void HUDTutorialSplash::Show() { SequenceHost(this)->StartRoutine(ShowSequence(eng::Ref<HUDTutorialSplash>(this))); }

void HUDTutorialSplash::Hide() {
    if (_hiding) return;
    // Set before the routine is started, so that a second call does nothing and a ShowSequence
    // still in its delay sees that it must not freeze the game.
    _hiding = true;
    SequenceHost(this)->StartRoutine(HideSequence(eng::Ref<HUDTutorialSplash>(this)));
}

// Any key counts, as well as the release of confirm or abort. The hero-switch notice uses the same
// test.
bool HUDTutorialSplash::OnPressBack() {
    return GUIManager::GetAbortUp() || GUIManager::GetConfirmUp() || eng::Input::AnyKey();
}

void HUDTutorialSplash::OnDestroy() {
    // A card taken away without its hide sequence (its scene unloads) must not leave the game frozen.
    if (!_hiding && eng::Time::Scale() == FROZEN_TIME_SCALE) FreezeGame(false);
}

void HUDTutorialSplash::Update() {
    UpdateFxs();
    // _showDone stays false until SHOWN_WAIT has passed, so a key pressed as the card opens does
    // not close it. lockHide turns this way of closing off.
    if (_showDone && !lockHide && OnPressBack()) Hide();
}

// Fades in from 0 when target is 1, and from full alpha for any other target. The object is
// switched on first and is left on after a fade to 0.
void HUDTutorialSplash::Fade(eng::GameObject* go, float target) {
    if (!go) return;
    go->SetActive(true);
    eng::SpriteRendererBase* s = SpriteOf(go);
    if (!s) return;
    s->SetColor(s->color().WithAlpha(target == 1.0f ? 0.0f : 1.0f));
    FadeAlpha(s, target, 1.0f).SetClock(eng::TweenClock::Unscaled);
}

eng::Routine HUDTutorialSplash::ShowSequence(eng::Ref<HUDTutorialSplash> self) {
    // Pausing is barred from the start of the delay, before time is frozen, so each way out of
    // this routine needs someone to allow it again.
    if (Game* g = Game::existing()) g->canPause = false;
    const float delay = self.Get() ? self->_showDelay : 0.0f;
    // Game time is still running here, so eng::Seconds will do. After FreezeGame the wait has to
    // be in real time.
    if (delay > 0.0f) co_await eng::Seconds(delay);
    HUDTutorialSplash* s = self.Get();
    // Gone before it ever showed: nothing else will open the pause menu again.
    if (!s) {
        if (Game* g = Game::existing()) g->canPause = true;
        co_return;
    }
    // Closed before it ever showed: the hide sequence already gave the clock back.
    if (s->_hiding) co_return;
    FreezeGame(true);
    if (eng::TextMesh* t = s->titleText.Get()) FadeAlpha(t, 1.0f, FADE_IN_TIME).SetClock(eng::TweenClock::Unscaled);
    if (eng::TextMesh* d = s->descriptionText.Get())
        FadeAlpha(d, 1.0f, FADE_IN_TIME).SetClock(eng::TweenClock::Unscaled);
    if (eng::SpriteRendererBase* bg = s->fadeBG.Get())
        FadeAlpha(bg, s->_fadeBGTargetAlpha, FADE_IN_TIME).SetClock(eng::TweenClock::Unscaled);
    if (eng::SpriteAnimator* pic = s->image.Get())
        if (eng::SpriteRendererBase* sprite = SpriteOf(pic->gameObject()))
            FadeAlpha(sprite, 0.9f, FADE_IN_TIME).SetClock(eng::TweenClock::Unscaled);
    co_await eng::RealSeconds(SHOWN_WAIT);
    // A Hide during the wait must not be followed by _showDone, which would let Update take keys
    // for a card on its way out.
    if (HUDTutorialSplash* again = self.Get(); again && !again->_hiding) again->_showDone = true;
}

eng::Routine HUDTutorialSplash::HideSequence(eng::Ref<HUDTutorialSplash> self) {
    HUDTutorialSplash* s = self.Get();
    if (!s) co_return;
    // Thawed first, because most of the fades and the wait before the destroy are not put on the
    // unscaled clock.
    FreezeGame(false);
    s->_showDone = false;
    if (eng::TextMesh* t = s->titleText.Get()) FadeAlpha(t, 0.0f, FADE_OUT_TIME);
    if (eng::TextMesh* d = s->descriptionText.Get()) FadeAlpha(d, 0.0f, FADE_OUT_TIME);
    if (eng::SpriteRendererBase* bg = s->fadeBG.Get()) FadeAlpha(bg, 0.0f, FADE_OUT_TIME);
    if (eng::SpriteAnimator* pic = s->image.Get())
        if (eng::SpriteRendererBase* sprite = SpriteOf(pic->gameObject()))
            FadeAlpha(sprite, 0.0f, FADE_OUT_TIME).SetClock(eng::TweenClock::Unscaled);
    co_await eng::Seconds(1.0f);
    if (HUDTutorialSplash* again = self.Get()) eng::Destroy(again->gameObject());
}

// ---- switch-character card ----

void HUDTutorialSplashSwitchCharacter::UpdateFxs() {
    if (eng::SpriteRendererBase* icon = iconSprite.Get())
        icon->material()->SetFloat("_Side", std::fabs(std::cos(float(eng::Time::UnscaledNow())) * 1.5f));
}

void HUDTutorialSplashSwitchCharacter::Hide() {
    // The base makes the same test, but it is needed here too so that a repeated call leaves the
    // icon alone.
    if (_hiding) return;
    // The base fades only its own texts, background and picture, so the icon's parent is switched
    // off at once.
    if (eng::SpriteRendererBase* icon = iconSprite.Get())
        if (eng::Transform* parent = icon->transform()->parent()) parent->gameObject()->SetActive(false);
    HUDTutorialSplash::Hide();
}

// ---- baseball card ----

namespace {

const eng::Vec3 kLeft{-1, 0, 0};
const eng::Vec3 kDown{0, -1, 0};
// The item's flight line: mostly left, a little down.
const eng::Vec3 kFlight = kLeft + kDown * 0.0666f;

// The drawer's hand 0 in card space: the frame point's offset is in pixels, the card draws 40 units each.
bool HandOffset(CharacterDrawer* d, eng::Vec3& out, std::optional<SpriteAnimationFramePoint>* point = nullptr) {
    if (!d) return false;
    eng::Vec3 world;
    auto p = d->GetHandPosition(0, world);
    // The offset is relative to the drawer, so callers can scale it before adding the position
    // back.
    out = world - d->transform()->position();
    if (point) *point = p;
    return true;
}

void PlayCustom(CharacterDrawer* d, const char* clip) {
    if (!d) return;
    // The clip name is bound to CUSTOM before the play call, which names only CUSTOM and not the
    // clip.
    d->SetAnimationClipName(CharacterAnimation::CUSTOM, clip, true);
    d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
}

void UnscaledAnimators(eng::GameObject* go) {
    if (!go) return;
    // A clock of their own: a drawer's play call puts animators that are not on one back on game time.
    for (eng::SpriteAnimator* a : go->GetComponentsInChildren<eng::SpriteAnimator>(true))
        a->SetClockFunction(&eng::Time::UnscaledDelta);
}

eng::GameObject* ObjectOf(eng::Component* c) { return c ? c->gameObject() : nullptr; }

}  // namespace

void HUDTutorialSplashBaseBall::Show() {
    // Set before the base call, as ShowSequence fades the background to this value.
    _fadeBGTargetAlpha = 0.95f;
    HUDTutorialSplash::Show();
    UnscaledAnimators(ObjectOf(quab.Get()));
    UnscaledAnimators(ObjectOf(orvanel.Get()));
    UnscaledAnimators(buttonIcon.Get());
    // Runs beside ShowSequence, not after it; Demo adds _showDelay to its first wait to stay in
    // step.
    SequenceHost(this)->StartRoutine(Demo(eng::Ref<HUDTutorialSplashBaseBall>(this)));
}

eng::Vec3 HUDTutorialSplashBaseBall::GetOrvanelHand() {
    CharacterDrawer* d = orvanel.Get();
    eng::Vec3 h;
    if (!HandOffset(d, h)) return {};
    // An offset of (0.5, 1, 0) puts the result 20 right of and 40 above the drawer, and 1 lower in
    // z. Without a drawer the result is the zero vector.
    return d->transform()->position() + h * 40.0f + eng::Vec3{0, 0, -1};
}

void HUDTutorialSplashBaseBall::PutItemOnQuabHand() {
    CharacterDrawer* d = quab.Get();
    eng::GameObject* it = item.Get();
    eng::Vec3 h;
    if (!it || !HandOffset(d, h)) return;
    // Same scaling as GetOrvanelHand but with x negated: an offset of 0.5 lands 20 to the left of
    // the drawer.
    it->transform()->SetPosition(d->transform()->position() + eng::Vec3{-h.x, h.y, h.z} * 40.0f + eng::Vec3{0, 0, -1});
}

void HUDTutorialSplashBaseBall::Fly(float stopX) {
    eng::GameObject* it = item.Get();
    if (!it) return;
    eng::Transform* t = it->transform();
    const float dt = eng::Time::UnscaledDelta();
    if (t->localPosition().x >= stopX) {
        // At dt = 0.016 the item moves 8 units left and about 0.53 down. The limit is tested
        // before the move, so the item can pass stopX by up to one frame's step.
        t->SetLocalPosition(t->localPosition() + kFlight * (500.0f * dt));
        t->Rotate({0, 0, 50.0f * dt});
    } else if (stopX == 0.0f) {
        transform()->SetLocalPosition({0, transform()->localPosition().y, transform()->localPosition().z});
    }
}

void HUDTutorialSplashBaseBall::UpdateFxs() {
    // _state is set by Demo's steps. Each case does one frame of motion on unscaled time, since
    // the game is frozen under the card.
    switch (_state) {
        case STATE::ITEM_IN_QUAB_HAND: PutItemOnQuabHand(); break;
        case STATE::ITEM_FLYING_PT1: Fly(0.0f); break;
        case STATE::ITEM_FLYING_PT2: Fly(-250.0f); break;
        case STATE::ITEM_BOUNCEBACK:
            if (eng::GameObject* it = item.Get()) {
                const float dt = eng::Time::UnscaledDelta();
                // The negative factor sends the item back up its own line, to the right and
                // slightly up, over three times as fast as it came.
                it->transform()->SetLocalPosition(it->transform()->localPosition() + kFlight * (-1666.0f * dt));
                it->transform()->Rotate({0, 0, 250.0f * dt});
            }
            break;
        case STATE::DONE:
            // lockHide is not looked at here, so a card that has it set can still be closed by a
            // key once the demo is done. If Update calls Hide in the same frame, _hiding absorbs
            // the second call.
            if (OnPressBack()) Hide();
            break;
    }
    if (eng::GameObject* bat = stick.Get()) {
        bat->transform()->SetPosition(GetOrvanelHand());
        std::optional<SpriteAnimationFramePoint> point;
        eng::Vec3 h;
        // Only a frame that carries a hand point turns the bat (angle 30 gives 150); on other
        // frames it keeps its last angle.
        if (HandOffset(orvanel.Get(), h, &point) && point)
            bat->transform()->SetLocalEulerAngles({0, 0, 180.0f - point->angle});
    }
    UpdateDots();
}

void HUDTutorialSplashBaseBall::CreateDots() {
    _dots.clear();
    _dotsSprite.clear();
    eng::GameObject* tpl = aimDotTemplate.Get();
    if (!tpl) return;
    eng::Transform* parent = tpl->transform()->parent();
    for (int i = 0; i < DOTS; ++i) {
        eng::GameObject* dot = eng::Instantiate(tpl, parent);
        if (!dot) continue;
        dot->SetActive(true);
        _dots.emplace_back(dot);
        // Added even when no sprite is found, so that both lists keep the same index for the same
        // dot.
        _dotsSprite.emplace_back(SpriteOf(dot));
    }
}

void HUDTutorialSplashBaseBall::UpdateDots() {
    // The list stays empty until Demo calls CreateDots, so earlier frames stop here.
    if (_dots.empty()) return;
    eng::GameObject* circle = aimCircle.Get();
    const eng::Vec3 from = GetOrvanelHand();
    // Without a circle all the dots gather at the hand.
    const eng::Vec3 to = circle ? circle->transform()->position() : from;
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        // Dot 0 sits on the hand and the last one falls a step short of the circle, as i stays
        // below DOTS.
        const float k = std::clamp(float(i) / float(DOTS), 0.0f, 1.0f);
        if (eng::GameObject* dot = _dots[i].Get()) {
            eng::Vec3 p = eng::Vec3::Lerp(from, to, k);
            p.z = -10.0f;
            dot->transform()->SetPosition(p);
        }
        // Used for colour and alpha alike: 0 at the hand, 0.475 halfway, just under 0.95 at the
        // far end.
        const float v = 0.95f * float(i) / float(DOTS);
        if (i < _dotsSprite.size())
            if (eng::SpriteRendererBase* s = _dotsSprite[i].Get()) s->SetColor(eng::Color{v, v, v, v});
    }
}

eng::Routine HUDTutorialSplashBaseBall::Demo(eng::Ref<HUDTutorialSplashBaseBall> self) {
    // One step of the demo and the real-time wait after it. A card closed early ends its demo: the step
    // touches the card only while it still exists.
    struct Step {
        void (*act)(HUDTutorialSplashBaseBall&);
        float wait;
    };
    // The table is shared by all cards, so the lambdas capture nothing and get the card as an
    // argument. Adding up the waits, the throw starts at 4 s, the item flies from about 4.2 s, is
    // struck back at about 8.3 s and DONE comes at about 9.8 s, all plus _showDelay.
    static const Step kSteps[] = {
        {[](HUDTutorialSplashBaseBall&) {}, 2.0f},  // plus the card's own delay
        {[](HUDTutorialSplashBaseBall& s) {
             Fade(ObjectOf(s.quab.Get()), 1.0f);
             Fade(ObjectOf(s.orvanel.Get()), 1.0f);
             Fade(s.item.Get(), 1.0f);
             Fade(s.stick.Get(), 1.0f);
         },
         1.0f},
        {[](HUDTutorialSplashBaseBall& s) { PlayCustom(s.quab.Get(), "throw_R_charge"); }, 1.0f},
        {[](HUDTutorialSplashBaseBall& s) { PlayCustom(s.quab.Get(), "throw_R"); }, 0.21666f},
        {[](HUDTutorialSplashBaseBall& s) { s._state = STATE::ITEM_FLYING_PT1; }, 0.366f},
        {[](HUDTutorialSplashBaseBall& s) { SetActive(s.buttonIcon.Get(), true); }, 1.6f},
        {[](HUDTutorialSplashBaseBall& s) {
             SetActive(s.buttonIcon.Get(), false);
             Fade(ObjectOf(s.quab.Get()), 0.0f);
             // The dots appear while the item hangs at the end of its first flight, before
             // ITEM_FLYING_PT2 lets it move on.
             s.CreateDots();
             Fade(s.aimCircle.Get(), 1.0f);
         },
         1.5f},
        {[](HUDTutorialSplashBaseBall& s) {
             if (eng::GameObject* c = s.aimCircle.Get())
                 if (eng::Transform* p = c->transform()->parent()) p->gameObject()->SetActive(false);
             s._state = STATE::ITEM_FLYING_PT2;
         },
         0.2f},
        {[](HUDTutorialSplashBaseBall& s) { PlayCustom(s.orvanel.Get(), "baseball"); }, 0.433f},
        {[](HUDTutorialSplashBaseBall& s) { s._state = STATE::ITEM_BOUNCEBACK; }, 0.5f},
        {[](HUDTutorialSplashBaseBall& s) {
             // _state is still ITEM_BOUNCEBACK, so the item keeps flying off while the batter and
             // bat fade.
             Fade(ObjectOf(s.orvanel.Get()), 0.0f);
             Fade(s.stick.Get(), 0.0f);
         },
         1.0f},
        {[](HUDTutorialSplashBaseBall& s) { s._state = STATE::DONE; }, 0.0f},
    };
    bool first = true;
    for (const Step& step : kSteps) {
        HUDTutorialSplashBaseBall* s = self.Get();
        if (!s) co_return;
        step.act(*s);
        // Only the first step adds the card's delay. The final step has a wait of 0 and goes
        // straight on.
        const float wait = step.wait + (first ? s->_showDelay : 0.0f);
        first = false;
        if (wait > 0.0f) co_await eng::RealSeconds(wait);
    }
    co_await eng::NextFrame;
}

// ---- registration ----

static const auto kReg = eng::Register<HUDTutorialSplash, eng::Component>("HUDTutorialSplash")
                             .Field("fadeBG", &HUDTutorialSplash::fadeBG)
                             .Field("titleText", &HUDTutorialSplash::titleText)
                             .Field("descriptionText", &HUDTutorialSplash::descriptionText)
                             .Field("image", &HUDTutorialSplash::image)
                             .Field("_showDelay", &HUDTutorialSplash::_showDelay)
                             .Field("_fadeBGTargetAlpha", &HUDTutorialSplash::_fadeBGTargetAlpha)
                             .Field("lockHide", &HUDTutorialSplash::lockHide)
                             .Method("Show", &HUDTutorialSplash::Show)
                             .Method("Hide", &HUDTutorialSplash::Hide);

// Names HUDTutorialSplash as its base and lists only the field this card adds.
static const auto kRegSwitch =
    eng::Register<HUDTutorialSplashSwitchCharacter, HUDTutorialSplash>("HUDTutorialSplashSwitchCharacter")
        .Field("iconSprite", &HUDTutorialSplashSwitchCharacter::iconSprite);

static const auto kRegBaseBall =
    eng::Register<HUDTutorialSplashBaseBall, HUDTutorialSplash>("HUDTutorialSplashBaseBall")
        .Field("quab", &HUDTutorialSplashBaseBall::quab)
        .Field("orvanel", &HUDTutorialSplashBaseBall::orvanel)
        .Field("item", &HUDTutorialSplashBaseBall::item)
        .Field("stick", &HUDTutorialSplashBaseBall::stick)
        .Field("buttonIcon", &HUDTutorialSplashBaseBall::buttonIcon)
        .Field("aimCircle", &HUDTutorialSplashBaseBall::aimCircle)
        .Field("aimDotTemplate", &HUDTutorialSplashBaseBall::aimDotTemplate);

}  // namespace zot
